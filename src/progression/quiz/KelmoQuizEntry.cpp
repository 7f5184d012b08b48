/*
 * Holds what the quiz row displays and signals its changes, while the decisions stay with
 * KelmoQuizAchievement. On Awake the row publishes itself and asks the quiz to refresh it; a click
 * on its button goes straight back to the quiz.
 */
#include "progression/quiz/KelmoQuizEntry.h"

#include <QStringList>

#include "progression/quiz/KelmoQuizAchievement.h"
#include "progression/quiz/QuizRewardRules.h"

namespace progression {

void KelmoQuizEntry::Awake() {
  // Published before the quiz is called, so the quiz can already find this row through Instance.
  // Without a quiz the row keeps its defaults: hidden, with a disabled button.
  Instance = this;
  if (KelmoQuizAchievement* quiz = KelmoQuizAchievement::Instance.Get()) {
    quiz->UpdateUI();
    quiz->UpdateRewardText();
  }
}

void KelmoQuizEntry::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void KelmoQuizEntry::SetRewardText(const std::vector<core::QuizRewardData>& tiers) {
  QStringList lines;
  for (const core::QuizRewardData& tier : tiers)
    lines << QString::fromStdString(QuizRewardRules::ToString(tier));
  rewardText = lines.join(QLatin1Char('\n'));
  emit changed();
}

void KelmoQuizEntry::SetButtonText(const QString& text) {
  // An unchanged text emits nothing, so repeated calls do not make the bindings evaluate again.
  if (buttonText == text) return;
  buttonText = text;
  emit changed();
}

void KelmoQuizEntry::SetButtonInteractable(bool interactable) {
  if (buttonInteractable == interactable) return;
  buttonInteractable = interactable;
  emit changed();
}

void KelmoQuizEntry::SetShown(bool show) {
  if (shown == show) return;
  shown = show;
  emit changed();
}

void KelmoQuizEntry::OnQuizButtonClick() {
  if (KelmoQuizAchievement* quiz = KelmoQuizAchievement::Instance.Get()) quiz->OnQuizButtonClick();
}

}  // namespace progression
