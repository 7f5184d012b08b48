#pragma once

#include <memory>
#include <vector>

#include "core/tables/QuizData.h"
#include "progression/quiz/KelmoQuiz.h"

namespace progression {

class KelmoQuizScreen;

// One run of the item quiz: its questions, the running total, the current question's timer and the
// picks. The quiz popup owns it and builds a new one for every run.
class KelmoQuizSession {
 public:
  // The questions of the table rows for the highest level, in table order; without rows two zoomed
  // parts and two speech lines over levels 1..highest. No answer repeats while enough levels remain.
  KelmoQuizSession(int selectCount, int lastKelmoLevel, const std::vector<core::QuizData>* rows);

  int phase = 0;
  int totalScore = 0;

  int MaxPhase() const { return static_cast<int>(quizzes.size()); }
  int SelectCount() const { return selectCount; }
  // None once every question was played.
  KelmoQuiz* CurrentQuiz() const;
  const KelmoQuiz& Quiz(int index) const { return *quizzes.at(static_cast<size_t>(index)); }

  // One pick: a right one ends the question with its points; a wrong one costs the time left, or
  // ends the question with nothing when no time was left. True for the right level.
  bool OnSelect(int level);
  // The points of the current question so far: its score, with the bonus while time is left.
  int CurrentQuizResultScore() const;
  bool IsCurrentQuizEnd() const { return isCurrentQuizEnd; }

  float RemainTime() const { return remainTime; }
  void SetRemainTime(float seconds) { remainTime = seconds > 0 ? seconds : 0; }
  void ResetTime();
  void DecreaseTime(float seconds) { SetRemainTime(remainTime - seconds); }

  void ProgressPhase();
  bool IsSessionEnd() const { return phase >= MaxPhase(); }

  // --- the screen ---
  void ShowStartUI(KelmoQuizScreen& screen) const;
  void UpdateUI(KelmoQuizScreen& screen) const;
  void ShowTimerUI(KelmoQuizScreen& screen) const;
  void ShowTimeEndUI(KelmoQuizScreen& screen) const;

  static constexpr int kBuiltInPartCount = 2;
  static constexpr int kBuiltInTalkCount = 2;

 private:
  int selectCount;
  std::vector<std::unique_ptr<KelmoQuiz>> quizzes;
  float remainTime = 0;
  bool isCurrentQuizEnd = false;
};

}  // namespace progression
