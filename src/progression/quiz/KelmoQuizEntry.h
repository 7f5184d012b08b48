#pragma once

#include <vector>

#include <QString>

#include "core/tables/QuizRewardData.h"
#include "engine/Component.h"
#include "engine/Published.h"

namespace progression {

// The quiz's row at the head of the achievement list: its button (enter, or the time left) and the
// reward tiers of the current level.
class KelmoQuizEntry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool shown READ Shown NOTIFY changed)
  Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)
  Q_PROPERTY(bool buttonInteractable READ ButtonInteractable NOTIFY changed)
  Q_PROPERTY(QString rewardText READ RewardText NOTIFY changed)

 public:
  using engine::Component::Component;

  // The row of the scene's achievement list, which the quiz finds it by.
  static inline engine::Published<KelmoQuizEntry> Instance;

  // One line a tier.
  void SetRewardText(const std::vector<core::QuizRewardData>& tiers);
  void SetButtonText(const QString& text);
  void SetButtonInteractable(bool interactable);
  void SetShown(bool show);

  bool Shown() const { return shown; }
  QString ButtonText() const { return buttonText; }
  bool ButtonInteractable() const { return buttonInteractable; }
  QString RewardText() const { return rewardText; }

  Q_INVOKABLE void OnQuizButtonClick();

 signals:
  void changed();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool shown = false;
  QString buttonText;
  bool buttonInteractable = false;
  QString rewardText;
};

}  // namespace progression
