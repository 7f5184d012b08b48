#pragma once

#include <vector>

#include <QPointer>
#include <QVariantList>

#include "core/tables/QuizRewardData.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "progression/features/IKelmoQuizAchievement.h"
#include "progression/quiz/KelmoQuizEntry.h"

namespace progression {

// The item quiz's place on the board: from the highest level 18 on, the quiz row of the achievement
// list offers a session whenever the cooldown (kept and saved by the hub) has run out. Starting puts
// the quiz on its cooldown; the end pays the total as rice worth a stretch of the board's income, in
// a claim dialog and on a plate, and a perfect 100 counts in the achievements.
class KelmoQuizAchievement : public engine::Component, public IKelmoQuizAchievement {
  Q_OBJECT
  Q_PROPERTY(progression::KelmoQuizEntry* quizEntry READ QuizEntry WRITE SetQuizEntry)
  // The tiers used when the table has none for the current level: maps of threshold, shouldBeEqual,
  // timeUnit ("Hour", "Minute", "Second") and timeRewardValue.
  Q_PROPERTY(QVariantList defaultQuizRewards READ DefaultQuizRewardsList WRITE SetDefaultQuizRewards)
  Q_PROPERTY(int quizCooltimeSeconds MEMBER quizCooltimeSeconds)
  Q_PROPERTY(double updateIntervalTime MEMBER updateIntervalTime)
  Q_PROPERTY(bool isQuizPlaying READ IsQuizPlaying NOTIFY stateChanged)

 public:
  enum class QuizState : int32_t { None = 0, CanPlay = 1, Waiting = 2 };
  Q_ENUM(QuizState)

  using engine::Component::Component;

  static inline engine::Published<KelmoQuizAchievement> Instance;
  static constexpr int kMinKelmoLevel = 18;

  // --- what the achievements popup asks ---
  bool IsNewImageShow() const override;
  void ShowQuizEntry(bool show) override;
  void UpdateUI() override;
  void UpdateRewardText() override;

  // --- the session ---
  bool IsQuizPlaying() const { return isQuizPlaying; }
  QuizState CurrentQuizState() const;
  bool CanPlayNextQuiz() const { return RemainQuizCooltimeSec() <= 0; }
  // The hub's saved cooldown; 0 without a hub.
  int RemainQuizCooltimeSec() const;
  void SetRemainQuizCooltimeSec(int seconds);
  void UpdateButtonState();
  // The row's button: starts a session when one can be played.
  Q_INVOKABLE void OnQuizButtonClick();
  void PlayQuiz();
  // The total after the last question.
  void OnQuizEnd(int score);
  void GetReward(int score);
  void ResetData();

  // The reward tiers of the current level, or the fallback ones.
  std::vector<core::QuizRewardData> RewardTiers() const;
  const std::vector<core::QuizRewardData>& DefaultQuizRewards() const { return defaultQuizRewards; }

  KelmoQuizEntry* QuizEntry() const;
  void SetQuizEntry(KelmoQuizEntry* entry) { quizEntry = entry; }
  QVariantList DefaultQuizRewardsList() const { return defaultQuizRewardsList; }
  void SetDefaultQuizRewards(const QVariantList& tiers);

  int quizCooltimeSeconds = 1800;
  double updateIntervalTime = 1;

 signals:
  void stateChanged();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  QPointer<KelmoQuizEntry> quizEntry;
  QVariantList defaultQuizRewardsList;
  std::vector<core::QuizRewardData> defaultQuizRewards;
  double updateRemainTime = 0;
  bool isQuizPlaying = false;
};

}  // namespace progression
