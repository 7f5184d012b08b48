/*
 * Runs a quiz session between the player and the question area. Opening builds a session and
 * starts its first question; a timer routine then drains the time frame by frame while picks
 * arrive through OnSelectKelmo. The session decides points and the end of a question, and this
 * class adds sounds, notices and redraws. The next button either starts the following question or
 * closes the popup and reports the total.
 */
#include "progression/quiz/KelmoQuizPopup.h"

#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "core/text/CompositeFormat.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Time.h"
#include "platform/backend/PlatformInterface.h"
#include "progression/quiz/KelmoQuizAchievement.h"
#include "progression/quiz/KelmoQuizShowUI.h"
#include "shell/popup/Subcanvas.h"
#include "shell/sound/Sound.h"

namespace progression {

void KelmoQuizPopup::Awake() {
  Instance = this;
}

void KelmoQuizPopup::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

bool KelmoQuizPopup::IsOpen() const {
  return subcanvas && subcanvas->IsOpen();
}

void KelmoQuizPopup::OpenWithTestFlag(bool test) {
  isTest = test;
  if (subcanvas) subcanvas->Open();
  PrepareQuiz();
  StartQuiz();
}

void KelmoQuizPopup::PrepareQuiz() {
  // The routine reads quizSession on each frame, so it is stopped before the session is replaced;
  // otherwise an old timer would drain the new session's time.
  if (timerRoutine) StopRoutine(timerRoutine);
  timerRoutine = {};
  const board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  const auto& tables = core::Data::DataSet;
  const std::vector<core::QuizData>* rows = tables && tables->QuizData ? &*tables->QuizData : nullptr;
  // Without a hub the highest level counts as 1; without table rows the session makes up its own
  // questions.
  quizSession = std::make_unique<KelmoQuizSession>(selectCount, hub ? hub->LastKelmoLevel() : 1, rows);
  emit sessionChanged();
  UpdateStaticUI();
}

void KelmoQuizPopup::StartQuiz() {
  if (!quizSession || !showUI) return;
  // The time is filled before the routine starts, because the routine's loop ends at once when it
  // finds no time left.
  quizSession->ResetTime();
  quizSession->ShowStartUI(*showUI);
  UpdateStaticUI();
  if (timerRoutine) StopRoutine(timerRoutine);
  timerRoutine = StartRoutine(TimerRoutine());
  emit sessionChanged();
}

void KelmoQuizPopup::UpdateStaticUI() {
  if (quizSession && showUI) quizSession->UpdateUI(*showUI);
}

engine::Routine KelmoQuizPopup::TimerRoutine() {
  if (showUI) showUI->ShowTimeBar(true);
  // Three things end the loop: the time runs out, a wrong pick or a pause sets it to zero, or the
  // question ends.
  while (quizSession && quizSession->RemainTime() > 0 && !quizSession->IsCurrentQuizEnd()) {
    if (showUI) quizSession->ShowTimerUI(*showUI);
    quizSession->DecreaseTime(static_cast<float>(engine::Time::deltaTime));
    co_await engine::NextFrame();
  }
  timerRoutine = {};
  // Time left here means the question was answered in time, so the time-out sound and display are
  // skipped.
  if (!quizSession || quizSession->RemainTime() > 0) co_return;
  shell::Sound::PlayError();
  if (showUI) {
    quizSession->ShowTimerUI(*showUI);
    quizSession->ShowTimeEndUI(*showUI);
  }
}

bool KelmoQuizPopup::OnSelectKelmo(int level) {
  if (!quizSession) return false;
  const bool correct = quizSession->OnSelect(level);
  if (correct) {
    shell::Sound::PlayJingleAchievement();
    if (showUI)
      showUI->ShowNoticeMessage(QString::fromStdString(core::LocalizedTextUtil::Localized("\\정답입니다!")), true);
  } else {
    shell::Sound::PlayError();
    if (showUI)
      showUI->ShowNoticeMessage(QString::fromStdString(core::LocalizedTextUtil::Localized("\\오답입니다!")), false);
  }
  UpdateStaticUI();
  return correct;
}

void KelmoQuizPopup::OnNextPhaseButton() {
  // Ignored until the current question has ended, so a question cannot be skipped.
  if (!quizSession || !quizSession->IsCurrentQuizEnd()) return;
  quizSession->ProgressPhase();
  emit sessionChanged();
  if (!quizSession->IsSessionEnd()) {
    emit appear();
    StartQuiz();
    return;
  }
  const int total = quizSession->totalScore;
  Close();
  if (!isTest) {
    if (KelmoQuizAchievement* owner = KelmoQuizAchievement::Instance.Get()) owner->OnQuizEnd(total);
  } else {
    platform::PlatformInterface::Toast(
        QString::fromStdString(core::CompositeFormat("테스트 퀴즈 결과: {0}점", {total})), false);
  }
}

void KelmoQuizPopup::OpenPopup() {
  // Covers the opening of the popup; for later questions OnNextPhaseButton emits the signal
  // itself.
  emit appear();
}

void KelmoQuizPopup::Close() {
  if (subcanvas) subcanvas->Close();
}

void KelmoQuizPopup::OnApplicationPause(bool paused) {
  // The timer routine sees the zero when it next resumes and shows the time-out; the question
  // stays open for a pick without the bonus.
  if (paused && quizSession) quizSession->SetRemainTime(0);
}

}  // namespace progression
