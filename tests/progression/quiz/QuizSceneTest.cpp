// The item quiz on the board as a player meets it: the row's button starts a session in the quiz
// popup, the choices are tapped, the notice, the points and the answer show, the last next button
// pays the total in a claim dialog and on a plate, and the row counts the cooldown down. A running
// session survives the back key and the idle blur.
#include <memory>

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/IPlatedReward.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Loop.h"
#include "progression/quiz/KelmoQuizAchievement.h"
#include "progression/quiz/KelmoQuizButton.h"
#include "progression/quiz/KelmoQuizEntry.h"
#include "progression/quiz/KelmoQuizPopup.h"
#include "progression/quiz/KelmoQuizShowUI.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/skin/PostprocessingBlur.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using core::KelmoQuizType;
using kelmo::test::JourneyTest;
using kelmo::test::PreparedSave;
using progression::KelmoQuizAchievement;
using progression::KelmoQuizPopup;

constexpr int kRiceMinutesForPerfect = 20;
constexpr int kRiceMinutesOtherwise = 1;

// The shipped tables without quiz rows, so that the built-in four questions run, and with two reward
// tiers at level 18 of our own: exactly 100 earns 20 minutes of income, anything else one.
class QuizTables {
 public:
  QuizTables() {
    core::Data::ResetSharedDataSetForTests();
    auto tables = std::make_shared<core::DataSet>(*core::Data::LoadSharedDataSet());
    tables->QuizData = std::vector<core::QuizData>{};
    const auto tier = [](int threshold, bool equal, int minutes) {
      core::QuizRewardData row;
      row.level = core::QelInt(18);
      row.threshold = core::QelInt(threshold);
      row.shouldBeEqual = equal;
      row.timeUnit = core::QuizRewardTimeUnit::Minute;
      row.timeRewardValue = core::QelInt(minutes);
      return row;
    };
    tables->QuizRewardData = std::vector<core::QuizRewardData>{tier(100, true, kRiceMinutesForPerfect),
                                                               tier(0, false, kRiceMinutesOtherwise)};
    core::Data::AssignDataSet(std::move(tables));
  }
  ~QuizTables() { core::Data::ResetSharedDataSetForTests(); }
  QuizTables(const QuizTables&) = delete;
  QuizTables& operator=(const QuizTables&) = delete;
};

// Highest level 18, the quiz ready.
PreparedSave ReadyForTheQuiz() {
  PreparedSave save;
  save.Items(18, 1).Items(12, 2);
  save.record.quizCooltimeSec = core::QelInt(0);
  return save;
}

class QuizJourney : public QuizTables, public JourneyTest {
 protected:
  QuizJourney() : JourneyTest(ReadyForTheQuiz()) { ReachSavedBoard(); }

  static board::IKelmoSpawner& Hub() { return *board::KelmoSpawner::Instance.Get(); }
  static KelmoQuizAchievement& Quiz() { return *KelmoQuizAchievement::Instance.Get(); }
  static KelmoQuizPopup& Popup() { return *KelmoQuizPopup::Instance.Get(); }
  static progression::KelmoQuizShowUI& Screen() { return *Popup().showUI; }
  static const progression::KelmoQuiz& Current() { return *Popup().Session()->CurrentQuiz(); }
  static QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
    return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
  }

  // The quiz row as the achievement list holds it, placed along the bottom of the scene, shown.
  void PlaceRow() {
    QQuickItem* scene = driver.Find(QStringLiteral("mainScene"));
    ASSERT_TRUE(scene);
    QQmlComponent component(qmlEngine(scene),
                            QUrl(QStringLiteral("qrc:/kelmo/progression/quiz/KelmoQuizEntryView.qml")));
    row.reset(qobject_cast<QQuickItem*>(component.create(qmlContext(scene))));
    ASSERT_TRUE(row) << component.errorString().toStdString();
    row->setParentItem(scene);
    row->setWidth(scene->width());
    row->setZ(4000);
    driver.Advance(0.1);
    Quiz().ShowQuizEntry(Hub().LastKelmoLevel() > 17);
    Quiz().UpdateRewardText();
    driver.Frame();
    row->setY(scene->height() - row->height());
    driver.Advance(1.1);
  }
  progression::KelmoQuizEntry& Row() const { return *row->findChild<progression::KelmoQuizEntry*>(); }

  // The name of a choice button still to be tapped that offers a level, or one that does not.
  QString ChoiceOf(int level, bool offering = true) const {
    for (int i = 0; i < 4; ++i) {
      const QString name = QStringLiteral("quizChoice%1").arg(i);
      QQuickItem* button = driver.Find(name);
      const auto* choice = button ? button->findChild<progression::KelmoQuizButton*>() : nullptr;
      if (choice && choice->Interactable() && (choice->KelmoLevel() == level) == offering) return name;
    }
    ADD_FAILURE() << "no choice for level " << level;
    return {};
  }
  void PickRight() {
    driver.Tap(ChoiceOf(Current().answerKelmoLevel));
    driver.Advance(0.1);
  }
  QString PickWrong() {
    const QString name = ChoiceOf(Current().answerKelmoLevel, false);
    driver.Tap(name);
    driver.Advance(0.1);
    return name;
  }
  void Next() {
    driver.Tap(QStringLiteral("quizNextButton"));
    driver.Advance(0.4);
  }
  // The plate of rice on the board, if any.
  static const board::IPlatedReward* RicePlate() {
    for (const board::IPlatedReward* plate : Hub().GetPlatedRewardList()) {
      if (plate->Type() == board::IPlatedReward::RewardType::Rice) return plate;
    }
    return nullptr;
  }
  static core::UInt128 PerfectCount() { return Hub().AchievementGathered()->KelmoQuizPerfectPlayCount(); }

  std::unique_ptr<QQuickItem> row;
};

TEST_F(QuizJourney, AllRightAtLevel18PaysAHundredOnAPlateAndTheRowCountsDown) {
  ASSERT_EQ(progression::IKelmoQuizAchievement::Instance.Get(), &Quiz()) << "what the achievements popup asks";
  PlaceRow();
  ASSERT_TRUE(driver.IsShown(QStringLiteral("quizEntryButton")));
  EXPECT_EQ(Row().ButtonText(), Localized("\\입장"));
  EXPECT_TRUE(Row().ButtonInteractable());
  EXPECT_TRUE(Quiz().IsNewImageShow());
  EXPECT_EQ(Row().RewardText().count('\n'), 1) << "one line a tier of the level";
  EXPECT_TRUE(Row().RewardText().startsWith(QStringLiteral("100"))) << Row().RewardText().toStdString();

  driver.Tap(QStringLiteral("quizEntryButton"));
  driver.Advance(0.4);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("kelmoQuizPopup")));
  EXPECT_TRUE(Quiz().IsQuizPlaying());
  EXPECT_FALSE(Quiz().IsNewImageShow());
  EXPECT_GE(Hub().QuizCooltimeSec().ToInt(), 1799) << "the cooldown starts with the session";
  row->setVisible(false);

  for (int question = 0; question < 4; ++question) {
    SCOPED_TRACE(question);
    const bool part = question < 2;
    ASSERT_EQ(Current().Kind(), part ? KelmoQuizType::Part : KelmoQuizType::Talk);
    EXPECT_TRUE(driver.IsTextVisible(Localized("\\문제 {0} ({1}점)", {question + 1, part ? 10 : 15})));
    EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("???")));
    EXPECT_TRUE(Screen().ScoreNotificationVisible()) << "the bonus still to win";
    if (part) {
      // A zoomed, still copy of the item's own template.
      ASSERT_TRUE(Screen().KelmoObject());
      const board::Kelmo* picture = board::Kelmo::Of(Screen().KelmoObject());
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->Level(), Current().answerKelmoLevel);
      EXPECT_FALSE(picture->IsEnabled()) << "it neither walks nor earns";
      EXPECT_DOUBLE_EQ(Screen().MaskScale(), 1.7);
      EXPECT_FALSE(driver.IsShown(QStringLiteral("quizTalkBubble")));
    } else {
      EXPECT_FALSE(Screen().KelmoObject()) << "no picture to give it away";
      EXPECT_TRUE(driver.IsShown(QStringLiteral("quizTalkBubble")));
      EXPECT_TRUE(driver.IsTextVisible(Current().talkStr));
    }
    PickRight();
    EXPECT_TRUE(driver.IsTextVisible(Localized("\\정답입니다!")));
    EXPECT_FALSE(driver.IsShown(QStringLiteral("quizChoices")));
    const int points = part ? 10 : 15;
    EXPECT_TRUE(driver.IsTextVisible(Localized("\\{0}점 + 보너스 {1}점 획득!", {points, points})));
    EXPECT_TRUE(driver.IsTextVisible(Current().nameStr));
    ASSERT_TRUE(Screen().KelmoObject()) << "the answer revealed";
    EXPECT_DOUBLE_EQ(Screen().MaskScale(), 1.0);
    driver.Advance(1.2);
    EXPECT_FALSE(driver.IsShown(QStringLiteral("quizNotice"))) << "the notice faded";
    Next();
  }

  EXPECT_FALSE(driver.IsShown(QStringLiteral("kelmoQuizPopup")));
  EXPECT_FALSE(Quiz().IsQuizPlaying());
  EXPECT_EQ(PerfectCount(), core::UInt128(1));
  const core::UInt128 income = Hub().TotalRiceGatheringAmountPerSec();
  ASSERT_GT(income, core::UInt128());
  const core::UInt128 reward = income * core::UInt128(kRiceMinutesForPerfect * 60);
  driver.WaitFor(QStringLiteral("dialogClaimButton"), 60);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\퀴즈 보상")));
  EXPECT_TRUE(driver.IsTextVisible(QString::fromStdString(core::LocalizedTextUtil::Postfixed(reward))));
  EXPECT_EQ(RicePlate(), nullptr) << "nothing is paid before the claim";
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("dialogClaimButton"));
  driver.Advance(0.5);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialogClaimButton")));
  const board::IPlatedReward* plate = RicePlate();
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->Amount(), reward);

  // The row refreshes about once a second and counts down from the session's start.
  row->setVisible(true);
  driver.Advance(1.1);
  const int left = Hub().QuizCooltimeSec().ToInt();
  EXPECT_TRUE(left > 1700 && left < 1800) << left;
  EXPECT_TRUE(Row().ButtonText().startsWith(QStringLiteral("29:"))) << Row().ButtonText().toStdString();
  EXPECT_FALSE(Row().ButtonInteractable());
  driver.Tap(QStringLiteral("quizEntryButton"));
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("kelmoQuizPopup"))) << "no second session while cooling down";
}

TEST_F(QuizJourney, MistakesAndTimeCostTheBonusThenThePointsAndTheTimerShowsAHint) {
  Quiz().OnQuizButtonClick();
  driver.Advance(0.4);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("kelmoQuizPopup")));

  // A wrong pick in time: the error, the notice, a greyed button, and at once the hint of a timer run out.
  const QString wrong = PickWrong();
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\오답입니다!")));
  EXPECT_FALSE(driver.Find(wrong)->findChild<progression::KelmoQuizButton*>()->Interactable());
  EXPECT_TRUE(driver.IsShown(QStringLiteral("quizChoices"))) << "the question goes on";
  EXPECT_EQ(Screen().TimeFill(), 0.0);
  EXPECT_FALSE(Screen().ScoreNotificationVisible()) << "the bonus is lost";
  EXPECT_DOUBLE_EQ(Screen().MaskScale(), 1.0) << "the whole item as the hint";
  // A second wrong pick right after restarts the notice fully opaque and ends the question with nothing.
  driver.Advance(0.7);
  ASSERT_LT(Screen().NoticeAlpha(), 1.0);
  PickWrong();
  EXPECT_DOUBLE_EQ(Screen().NoticeAlpha(), 1.0);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\점수 획득 실패!")));
  EXPECT_TRUE(driver.IsTextVisible(Current().nameStr)) << "the answer is still shown";
  Next();

  // The time runs out: the whole item; a right pick then scores without the bonus.
  driver.Advance(5.2);
  EXPECT_DOUBLE_EQ(Screen().MaskScale(), 1.0);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("quizChoices")));
  PickRight();
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\{0}점 획득!", {10})));
  Next();

  // A speech question run out of time shows the black silhouette.
  driver.Advance(5.2);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("quizSilhouette")));
  EXPECT_FALSE(Screen().SilhouetteWhite());
  PickRight();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("quizSilhouette")));
  Next();

  // Leaving the game for a moment costs the running question its time and bonus.
  driver.Advance(0.5);
  engine::Loop::Current()->SetApplicationPaused(true);
  engine::Loop::Current()->SetApplicationPaused(false);
  driver.Advance(0.1);
  EXPECT_EQ(Popup().Session()->RemainTime(), 0.0f);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("quizChoices")));
  PickRight();
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\{0}점 획득!", {15})));
  Next();
  EXPECT_EQ(Popup().Session()->totalScore, 0 + 10 + 15 + 15);
  EXPECT_EQ(PerfectCount(), core::UInt128(0));
  driver.WaitFor(QStringLiteral("dialogClaimButton"), 60);
  const core::UInt128 reward = Hub().TotalRiceGatheringAmountPerSec() * core::UInt128(kRiceMinutesOtherwise * 60);
  EXPECT_TRUE(driver.IsTextVisible(QString::fromStdString(core::LocalizedTextUtil::Postfixed(reward))));
}

TEST_F(QuizJourney, TheBackKeyAndTheIdleBlurLeaveARunningSessionOpen) {
  Quiz().OnQuizButtonClick();
  driver.Advance(0.4);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("kelmoQuizPopup")));

  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("kelmoQuizPopup")));

  // Ten idle seconds blur the screen and close whatever popups can close.
  auto* blur = driver.Find(QStringLiteral("mainScene"))->findChild<shell::PostprocessingBlur*>();
  ASSERT_TRUE(blur);
  blur->ActivateWatchdog();
  driver.Advance(10.5);
  ASSERT_TRUE(blur->EnableBlur());
  EXPECT_TRUE(Popup().IsOpen());
  EXPECT_TRUE(Quiz().IsQuizPlaying());
  driver.TapAt(driver.CentreOf(QStringLiteral("kelmoQuizPopupBody")));  // wakes the screen
  driver.Advance(0.3);
  ASSERT_FALSE(blur->EnableBlur());
  blur->DeactivateWatchdog();

  // The session still runs to its end and pays.
  for (int question = 0; question < 4; ++question) {
    PickRight();
    Next();
  }
  EXPECT_FALSE(Quiz().IsQuizPlaying());
  EXPECT_TRUE(driver.IsShown(QStringLiteral("dialogClaimButton")));
}

TEST_F(QuizJourney, OnlyExactlyAHundredCountsAsPerfect) {
  for (int score : {99, 110, 100}) {
    Quiz().OnQuizEnd(score);
    driver.Advance(0.3);
    ASSERT_TRUE(driver.IsShown(QStringLiteral("dialogClaimButton"))) << score;
    EXPECT_TRUE(driver.IsTextVisible(Localized(
        "\\퀴즈에서 총 {0}점을 획득하였습니다! 보상을 받으세요. 에너지 보상: {1}",
        {score, core::LocalizedTextUtil::Localized("\\{0}{1} 동안 얻을 수 있는 에너지",
                                                   {score == 100 ? kRiceMinutesForPerfect : kRiceMinutesOtherwise,
                                                    core::LocalizedTextUtil::Localized("\\분")})})))
        << score;
    driver.Tap(QStringLiteral("dialogClaimButton"));
    driver.Advance(0.3);
  }
  EXPECT_EQ(PerfectCount(), core::UInt128(1));
}

// The whole way a player takes: the achievements button, the quiz row at the head of its list, the
// session, the reward, and the row counting down when the list is opened again.
TEST_F(QuizJourney, ThroughTheAchievementsPopup) {
  driver.Tap(QStringLiteral("achievementButton"));
  driver.WaitFor(QStringLiteral("achievementPopup"), 60);
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("quizEntryButton"));
  driver.Advance(0.4);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("achievementPopup"))) << "the list closes for the quiz";
  ASSERT_TRUE(driver.IsShown(QStringLiteral("kelmoQuizPopup")));
  for (int question = 0; question < 4; ++question) {
    EXPECT_EQ(Current().solveTime, 5.0f);
    EXPECT_EQ(Current().Kind(), question < 2 ? KelmoQuizType::Part : KelmoQuizType::Talk);
    PickRight();
    Next();
  }
  EXPECT_EQ(PerfectCount(), core::UInt128(1));
  driver.WaitFor(QStringLiteral("dialogClaimButton"), 60);
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("dialogClaimButton"));
  driver.Advance(0.5);
  ASSERT_TRUE(RicePlate());
  driver.Tap(QStringLiteral("achievementButton"));
  driver.WaitFor(QStringLiteral("quizEntryButton"), 60);
  driver.Advance(1.2);
  const QQuickItem* button = driver.Find(QStringLiteral("quizEntryButton"));
  EXPECT_TRUE(button->property("text").toString().startsWith(QStringLiteral("29:")));
}

}  // namespace
