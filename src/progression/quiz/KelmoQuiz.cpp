/*
 * Builds quiz questions and drives the screen through their start, time-out and reveal. The
 * factory first makes the list of levels offered; the question's constructor then draws the answer
 * from that list and loads its texts and picture. The show methods only read what the constructor
 * stored, so a question can be shown without another table lookup here. Both kinds share the
 * reveal and differ in the opening and the hint.
 */
#include "progression/quiz/KelmoQuiz.h"

#include <algorithm>

#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "progression/quiz/KelmoQuizScreen.h"

namespace progression {

namespace {

const QString kUnknownName = QStringLiteral("???");

QString Resolved(const core::QelString& text) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(text));
}

}  // namespace

KelmoQuiz::KelmoQuiz(std::vector<int> choices, int score, int bonusScore, float solveTime)
    : kelmoChoices(std::move(choices)), score(score), bonusScore(bonusScore), solveTime(solveTime) {
  // The parameter has been moved from, so only the member may be read. With no choices the answer
  // stays -1 and the texts stay empty.
  if (kelmoChoices.empty()) {
    engine::Log::Error(QStringLiteral("Kelmo quiz is made by empty array"));
    return;
  }
  answerKelmoLevel =
      kelmoChoices[static_cast<size_t>(core::KelmoRandom::Range(0, static_cast<int>(kelmoChoices.size())))];
  const auto& tables = core::Data::DataSet;
  const core::KelmoData* row = nullptr;
  // A failed lookup is logged and leaves row null; the question then keeps its answer level but
  // has no name, line or picture.
  try {
    row = tables ? tables->GetKelmoData(answerKelmoLevel) : nullptr;
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("Kelmo quiz: no item of level %1: %2").arg(answerKelmoLevel).arg(e.what()));
  }
  if (!row) return;
  // An item without lines leaves talkStr empty.
  if (row->talk && !row->talk->empty()) {
    const auto& lines = *row->talk;
    talkStr = Resolved(lines[static_cast<size_t>(core::KelmoRandom::Range(0, static_cast<int>(lines.size())))]);
  }
  nameStr = Resolved(row->name);
  kelmoSprite = QString::fromStdString(row->sprite.ToString());
}

void KelmoQuiz::ShowEndUI(KelmoQuizScreen& screen, bool) const {
  screen.RevealKelmoAnimated(answerKelmoLevel);
  screen.SetNameText(nameStr);
  screen.ShowPlate(true);
}

void KelmoQuizPart::ShowStartUI(KelmoQuizScreen& screen) const {
  screen.InitButtons();
  screen.SpawnKelmo(answerKelmoLevel);
  screen.ShowExpandKelmo(true, true);
  screen.ShowTalkText(false);
  screen.SetNameText(kUnknownName);
  screen.SetButtonGroups(true, false);
  screen.SetChoices(kelmoChoices);
  // A plate under a zoomed part would tell its size away.
  screen.ShowPlate(false);
}

void KelmoQuizPart::ShowTimeEndUI(KelmoQuizScreen& screen) const {
  // Only the second flag differs from the call at the start.
  screen.ShowExpandKelmo(true, false);
}

void KelmoQuizTalk::ShowStartUI(KelmoQuizScreen& screen) const {
  screen.InitButtons();
  screen.ShowSilhouette(false, false, false);
  screen.ShowTalkText(true);
  screen.SetTalkText(talkStr);
  screen.SetNameText(kUnknownName);
  screen.SetButtonGroups(true, false);
  screen.SetChoices(kelmoChoices);
  screen.ShowPlate(true);
}

void KelmoQuizTalk::ShowTimeEndUI(KelmoQuizScreen& screen) const {
  screen.SetSilhouetteSprite(kelmoSprite);
  screen.ShowSilhouette(false, true, false);
}

// --- the factory ---

std::vector<int> KelmoQuizFactory::MakeChoices(int minValue, int maxValue, int selectCount,
                                               const std::vector<int>& removeCandidates) {
  // The range is forced to hold at least one level from 1 up: -5..3 becomes 1..3, and 8..5 becomes
  // 8..8. The padding below relies on this.
  const int lo = std::max(1, minValue);
  const int hi = std::max(lo, maxValue);
  std::vector<int> candidates;
  candidates.reserve(static_cast<size_t>(hi - lo + 1));
  for (int level = lo; level <= hi; ++level)
    candidates.push_back(level);
  const auto count = static_cast<size_t>(std::max(0, selectCount));
  for (int removed : removeCandidates) {
    // Removal stops as soon as just enough levels are left. For 1..5 with four buttons and earlier
    // answers 2 and 3, 2 goes and 3 stays on offer.
    if (candidates.size() <= count) break;
    if (auto it = std::ranges::find(candidates, removed); it != candidates.end()) candidates.erase(it);
  }
  // Shuffling before the padding makes it random which levels repeat. For 1..2 and four buttons,
  // an order of 2, 1 grows to 2, 1, 2, 1. The list grows with i, so the index stays inside it.
  if (candidates.size() < count) {
    core::KelmoRandom::Shuffle(candidates);
    for (size_t i = 0; candidates.size() < count; ++i)
      candidates.push_back(candidates[i]);
  }
  // Mixes the repeats in and makes the cut below a random selection. A level may sit on several
  // buttons; IsAnswer compares levels, so each of them is right.
  core::KelmoRandom::Shuffle(candidates);
  candidates.resize(std::min(candidates.size(), count));
  return candidates;
}

std::unique_ptr<KelmoQuiz> KelmoQuizFactory::MakeQuiz(const core::QuizData& row, int selectCount,
                                                      const std::vector<int>& removeCandidates) {
  std::vector<int> choices =
      MakeChoices(row.minKelmoLevel.ToInt(), row.maxKelmoLevel.ToInt(), selectCount, removeCandidates);
  const int score = row.score.ToInt();
  const int bonus = row.bonusScore.ToInt();
  const auto time = static_cast<float>(row.solveTime.ToInt());
  // Any type other than Part becomes a Talk question.
  if (row.quizType == core::KelmoQuizType::Part)
    return std::make_unique<KelmoQuizPart>(std::move(choices), score, bonus, time);
  return std::make_unique<KelmoQuizTalk>(std::move(choices), score, bonus, time);
}

std::unique_ptr<KelmoQuiz> KelmoQuizFactory::MakeQuiz(int minValue, int maxValue, int selectCount,
                                                      core::KelmoQuizType quizType,
                                                      const std::vector<int>& removeCandidates) {
  std::vector<int> choices = MakeChoices(minValue, maxValue, selectCount, removeCandidates);
  // The same constant serves as score and bonus, so a Part question carries 10 and 10.
  if (quizType == core::KelmoQuizType::Part)
    return std::make_unique<KelmoQuizPart>(std::move(choices), kPartScore, kPartScore, kBuiltInSolveTimeSec);
  return std::make_unique<KelmoQuizTalk>(std::move(choices), kTalkScore, kTalkScore, kBuiltInSolveTimeSec);
}

}  // namespace progression
