#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "core/tables/QuizData.h"

namespace progression {

class KelmoQuizScreen;

// One question of the item quiz: the item to find among the levels offered, its points, its time and
// what the screen shows of the item. The two kinds differ only in how they show it.
class KelmoQuiz {
 public:
  // Picks the answer among the choices and reads its name, one of its lines and its picture.
  KelmoQuiz(std::vector<int> choices, int score, int bonusScore, float solveTime);
  virtual ~KelmoQuiz() = default;
  KelmoQuiz(const KelmoQuiz&) = delete;
  KelmoQuiz& operator=(const KelmoQuiz&) = delete;

  int answerKelmoLevel = -1;
  std::vector<int> kelmoChoices;
  int score = 0;
  int bonusScore = 0;
  float solveTime = 0;
  QString talkStr;
  QString nameStr;
  QString kelmoSprite;

  bool IsClear() const { return isClear; }
  void SetClear(bool clear) { isClear = clear; }
  bool IsAnswer(int level) const { return level == answerKelmoLevel; }

  virtual core::KelmoQuizType Kind() const = 0;
  // The points the question's header announces, whatever the row gives.
  virtual int DefaultScore() const = 0;
  virtual void ShowStartUI(KelmoQuizScreen& screen) const = 0;
  // The hint once the time ran out.
  virtual void ShowTimeEndUI(KelmoQuizScreen& screen) const = 0;
  // The answer revealed.
  virtual void ShowEndUI(KelmoQuizScreen& screen, bool isSessionEnd) const;

 private:
  bool isClear = false;
};

// A zoomed part of the item; the whole of it when the time runs out.
class KelmoQuizPart : public KelmoQuiz {
 public:
  using KelmoQuiz::KelmoQuiz;
  core::KelmoQuizType Kind() const override { return core::KelmoQuizType::Part; }
  int DefaultScore() const override { return 10; }
  void ShowStartUI(KelmoQuizScreen& screen) const override;
  void ShowTimeEndUI(KelmoQuizScreen& screen) const override;
};

// One of the item's lines in a speech bubble; its black silhouette when the time runs out.
class KelmoQuizTalk : public KelmoQuiz {
 public:
  using KelmoQuiz::KelmoQuiz;
  core::KelmoQuizType Kind() const override { return core::KelmoQuizType::Talk; }
  int DefaultScore() const override { return 15; }
  void ShowStartUI(KelmoQuizScreen& screen) const override;
  void ShowTimeEndUI(KelmoQuizScreen& screen) const override;
};

// Builds questions. `removeCandidates` holds the answers of the session's earlier questions, which
// are left out of the choices while enough other levels remain.
class KelmoQuizFactory {
 public:
  KelmoQuizFactory() = delete;

  static std::unique_ptr<KelmoQuiz> MakeQuiz(const core::QuizData& row, int selectCount,
                                             const std::vector<int>& removeCandidates);
  // A question with the built-in points: Part 10 + 10, Talk 15 + 15, 5 s each.
  static std::unique_ptr<KelmoQuiz> MakeQuiz(int minValue, int maxValue, int selectCount, core::KelmoQuizType quizType,
                                             const std::vector<int>& removeCandidates);

  // The levels offered, in button order: lo..hi without the earlier answers, shuffled, repeating
  // levels when there are fewer than `selectCount`.
  static std::vector<int> MakeChoices(int minValue, int maxValue, int selectCount,
                                      const std::vector<int>& removeCandidates);

  static constexpr int kPartScore = 10;
  static constexpr int kTalkScore = 15;
  static constexpr float kBuiltInSolveTimeSec = 5;
};

}  // namespace progression
