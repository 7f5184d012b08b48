#pragma once

#include "engine/Published.h"

namespace progression {

// What the achievements popup asks of the item quiz, whose entry row heads the achievement list.
class IKelmoQuizAchievement {
 public:
  virtual ~IKelmoQuizAchievement() = default;

  // A quiz can be started now: the badge of the achievements button shows for it.
  virtual bool IsNewImageShow() const = 0;
  virtual void ShowQuizEntry(bool show) = 0;
  // Refreshes the row's button (and raises the badge when a quiz can be played).
  virtual void UpdateUI() = 0;
  virtual void UpdateRewardText() = 0;

  // The quiz of the running main scene; absent elsewhere.
  static inline engine::Published<IKelmoQuizAchievement> Instance;
};

}  // namespace progression
