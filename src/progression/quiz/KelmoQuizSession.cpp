/*
 * Builds the list of questions and keeps the score, the time and the position in it. For each
 * question the caller resets the time, shows the start, drains the time and passes in picks until
 * the question ends, then moves on with ProgressPhase. The display methods change nothing in the
 * session; they translate its state into calls on the screen.
 */
#include "progression/quiz/KelmoQuizSession.h"

#include "progression/quiz/KelmoQuizScreen.h"

namespace progression {

KelmoQuizSession::KelmoQuizSession(int selectCount, int lastKelmoLevel, const std::vector<core::QuizData>* rows)
    : selectCount(selectCount) {
  std::vector<int> removeCandidates;
  const auto add = [&](std::unique_ptr<KelmoQuiz> quiz) {
    // MakeQuiz has already run when this body starts, so each question is given the answers of the
    // earlier ones to avoid, not its own.
    removeCandidates.push_back(quiz->answerKelmoLevel);
    quizzes.push_back(std::move(quiz));
  };
  if (rows) {
    for (const core::QuizData& row : *rows) {
      if (row.level.ToInt() == lastKelmoLevel) add(KelmoQuizFactory::MakeQuiz(row, selectCount, removeCandidates));
    }
  }
  // The built-in questions also step in when the table has rows but none for this level.
  if (!quizzes.empty()) return;
  for (int i = 0; i < kBuiltInPartCount; ++i)
    add(KelmoQuizFactory::MakeQuiz(1, lastKelmoLevel, selectCount, core::KelmoQuizType::Part, removeCandidates));
  for (int i = 0; i < kBuiltInTalkCount; ++i)
    add(KelmoQuizFactory::MakeQuiz(1, lastKelmoLevel, selectCount, core::KelmoQuizType::Talk, removeCandidates));
}

KelmoQuiz* KelmoQuizSession::CurrentQuiz() const {
  return phase >= 0 && phase < MaxPhase() ? quizzes[static_cast<size_t>(phase)].get() : nullptr;
}

bool KelmoQuizSession::OnSelect(int level) {
  KelmoQuiz* quiz = CurrentQuiz();
  if (!quiz || isCurrentQuizEnd) return false;
  if (quiz->IsAnswer(level)) {
    // Marked as cleared before the score is taken, since CurrentQuizResultScore gives 0 for a
    // question that is not cleared. With score 20 and bonus 5, a right first pick adds 25, a right
    // pick after a wrong one adds 20, and two wrong picks add 0.
    quiz->SetClear(true);
    isCurrentQuizEnd = true;
    totalScore += CurrentQuizResultScore();
    return true;
  }
  if (remainTime > 0) {
    remainTime = 0;
  } else {
    isCurrentQuizEnd = true;
  }
  return false;
}

int KelmoQuizSession::CurrentQuizResultScore() const {
  const KelmoQuiz* quiz = CurrentQuiz();
  if (!quiz || !quiz->IsClear()) return 0;
  return quiz->score + (remainTime > 0 ? quiz->bonusScore : 0);
}

void KelmoQuizSession::ResetTime() {
  const KelmoQuiz* quiz = CurrentQuiz();
  SetRemainTime(quiz ? quiz->solveTime : 0);
}

void KelmoQuizSession::ProgressPhase() {
  isCurrentQuizEnd = false;
  // After the last question phase equals MaxPhase, so CurrentQuiz returns null and IsSessionEnd
  // turns true. The time is left as it was; ResetTime must follow for the next question.
  ++phase;
}

// --- the screen ---

void KelmoQuizSession::ShowStartUI(KelmoQuizScreen& screen) const {
  screen.DeleteKelmoAnimated();
  if (const KelmoQuiz* quiz = CurrentQuiz()) quiz->ShowStartUI(screen);
}

void KelmoQuizSession::UpdateUI(KelmoQuizScreen& screen) const {
  const KelmoQuiz* quiz = CurrentQuiz();
  if (!quiz) return;
  if (!isCurrentQuizEnd) {
    screen.SetCurrentQuizInfo(phase, quiz->DefaultScore());
    screen.SetButtonGroups(true, false);
    return;
  }
  screen.SetButtonGroups(false, phase < MaxPhase());
  screen.SetScoreText(quiz->IsClear() ? quiz->score : 0, quiz->IsClear() && remainTime > 0 ? quiz->bonusScore : 0);
  screen.ShowTimeBar(false);
  quiz->ShowEndUI(screen, phase >= MaxPhase());
}

void KelmoQuizSession::ShowTimerUI(KelmoQuizScreen& screen) const {
  const KelmoQuiz* quiz = CurrentQuiz();
  // The share of time left: 4 of 10 seconds gives 0.4. A question without a solve time gives 0
  // instead of dividing by zero.
  screen.SetTimeBar(quiz && quiz->solveTime > 0 ? remainTime / quiz->solveTime : 0);
}

void KelmoQuizSession::ShowTimeEndUI(KelmoQuizScreen& screen) const {
  if (const KelmoQuiz* quiz = CurrentQuiz()) quiz->ShowTimeEndUI(screen);
}

}  // namespace progression
