// A player with live events: the events button lights while the notice raises rice income and lists
// every running event with its window on the device's clock; a stain event alone lists but does not
// light; no event and no internet each get their own dialog.

#include <QQuickItem>

#include "NoticeHost.h"
#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "online/notice/NoticeData.h"
#include "support/JourneyTest.h"

namespace {

using kelmo::test::NoticeHost;
using kelmo::test::PreparedSave;

QString Localized(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// The notice comes over loopback HTTP while the game steps as fast as it can: on a loaded machine the
// answer may take many frames.
constexpr int kNoticeFrames = 60 * 120;

PreparedSave EarningBoard() {
  PreparedSave save;
  save.Items(5, 2, 60).Items(3, 1, 60);
  return save;
}

class EventsJourney : protected NoticeHost, public kelmo::test::JourneyTest {
 protected:
  explicit EventsJourney(const QByteArray& notice, driver::Driver::Options options = JourneyOptions())
      : NoticeHost(notice, {}), JourneyTest(EarningBoard(), Point(std::move(options), false)) {}

  bool BadgeOn() const {
    QQuickItem* button = driver.Find(QStringLiteral("currentEventButton"));
    return button && button->property("badgeVisible").toBool();
  }
  QString DialogMessage() const {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return driver.IsShown("dialog") && message ? message->property("text").toString() : QString();
  }
  // The address of the picture in the dialog; empty while it shows none.
  QString DialogPicture() const {
    QQuickItem* frame = driver.Find(QStringLiteral("dialogPopupImage"));
    if (!frame || !driver.IsShown(frame) || frame->childItems().isEmpty()) return {};
    return frame->childItems().front()->property("source").toUrl().toString();
  }
  void OpenEvents() {
    driver.Tap(QStringLiteral("currentEventButton"));
    driver.Advance(0.5);
    ASSERT_TRUE(driver.IsShown("dialog"));
  }
  void CloseWithOk() {
    driver.Tap(QStringLiteral("dialogButton1"));
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsShown("dialog"));
  }
  // The notice's values reach the board once both sources have had their turn.
  void WaitForNotice(const std::function<bool(const online::NoticeData&)>& arrived) {
    driver.WaitUntil(
        [&] {
          board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
          return hub && hub->NoticeData() && arrived(*hub->NoticeData());
        },
        QStringLiteral("the notice"), kNoticeFrames);
  }
};

class RiceEventJourney : public EventsJourney {
 protected:
  RiceEventJourney() : EventsJourney(Document(Event("eventRiceRateRatio", "eventRiceRateRatio3", 3))) {}
};

TEST_F(RiceEventJourney, ANoticeWithRiceTimesThreeLightsTheBadgeAndListsTheWindowInLocalTime) {
  ReachSavedBoard();
  EXPECT_FALSE(driver.IsShown("eventRiceRateRatio")) << "nothing is raised before the notice arrives";
  driver.WaitUntil([&] { return driver.IsShown("eventRiceRateRatio"); }, QStringLiteral("the rice event"),
                   kNoticeFrames);
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("x3"))) << "the board's income shows the event";
  driver.Advance(0.2);
  EXPECT_TRUE(BadgeOn());
  EXPECT_TRUE(driver.IsShown("eventBalloon"));

  OpenEvents();
  const QString message = DialogMessage();
  EXPECT_TRUE(message.contains(QStringLiteral("×3"))) << message.toStdString();
  EXPECT_TRUE(message.contains(Shown(WindowBegin()))) << message.toStdString();
  EXPECT_TRUE(message.contains(Shown(WindowEnd()))) << message.toStdString();
  EXPECT_FALSE(message.contains(QLatin1Char('{'))) << "every argument is filled in";
  EXPECT_TRUE(DialogPicture().contains(QStringLiteral("event_on"))) << DialogPicture().toStdString();
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\현재 진행 중인 이벤트")));
  CloseWithOk();
}

class StainEventJourney : public EventsJourney {
 protected:
  StainEventJourney() : EventsJourney(Document(Event("eventStainGemRatio", "eventStainGemRatio3", 2))) {}
};

TEST_F(StainEventJourney, AStainEventAloneIsListedButLightsNoBadge) {
  ReachSavedBoard();
  WaitForNotice([](const online::NoticeData& n) { return n.eventStainGemRatio == 2; });
  driver.Advance(1);
  EXPECT_FALSE(BadgeOn());
  EXPECT_FALSE(driver.IsShown("eventRiceRateRatio"));

  OpenEvents();
  const QString message = DialogMessage();
  EXPECT_TRUE(message.contains(QStringLiteral("×2"))) << message.toStdString();
  EXPECT_TRUE(message.contains(Shown(WindowBegin()))) << message.toStdString();
  EXPECT_EQ(message.count(QStringLiteral("×")), 1) << "one event, one line: " << message.toStdString();
  EXPECT_TRUE(DialogPicture().contains(QStringLiteral("event_on")));
  CloseWithOk();
}

// An old event's notice: a ratio of 5 whose window closed yesterday runs nothing.
class NoEventJourney : public EventsJourney {
 protected:
  NoEventJourney()
      : EventsJourney(Document({Field("eventRiceRateRatio3", "integerValue", QStringLiteral("5")),
                                Field("eventRiceRateRatioEnd", "timestampValue",
                                      WindowBegin().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")))})) {}
};

TEST_F(NoEventJourney, WithNoEventRunningTheDialogSaysSo) {
  ReachSavedBoard();
  driver.Advance(3);
  EXPECT_FALSE(BadgeOn());
  OpenEvents();
  EXPECT_EQ(DialogMessage(), Localized("\\$진행중인 이벤트가 없을때$"));
  EXPECT_TRUE(DialogPicture().contains(QStringLiteral("event_off"))) << DialogPicture().toStdString();
  CloseWithOk();
}

class OfflineJourney : public EventsJourney {
 protected:
  static driver::Driver::Options Offline() {
    driver::Driver::Options options = JourneyOptions();
    options.configuration.platform.internetReachable = false;
    return options;
  }
  OfflineJourney() : EventsJourney(Document(Event("eventRiceRateRatio", "eventRiceRateRatio3", 3)), Offline()) {}
};

TEST_F(OfflineJourney, WithoutInternetTheDialogAsksForAConnectionEvenWithEventsKnown) {
  ReachSavedBoard();
  driver.WaitUntil([&] { return BadgeOn(); }, QStringLiteral("the rice event"), kNoticeFrames);
  OpenEvents();
  EXPECT_EQ(DialogMessage(), Localized("\\$인터넷 연결 필요 문구$"));
  EXPECT_TRUE(DialogPicture().contains(QStringLiteral("event_wait"))) << DialogPicture().toStdString();
  CloseWithOk();
}

// A first start asks for the notice after the last welcome dialog; the lucky-draw event it brings is
// kept with the new player's saved notice and lights the badge.
class NewPlayerEventJourney : protected NoticeHost, public kelmo::test::JourneyTest {
 protected:
  NewPlayerEventJourney()
      : NoticeHost(Document(Event("eventDrawRiceRateRatio", "eventDrawRiceRateRatio3", 2)), {}),
        JourneyTest(Point(JourneyOptions(), false)) {}
};

TEST_F(NewPlayerEventJourney, TheLastWelcomeDialogFetchesTheNotice) {
  ReachBoard();
  DismissWelcome();
  driver.WaitUntil(
      [&] {
        QQuickItem* button = driver.Find(QStringLiteral("currentEventButton"));
        return button && button->property("badgeVisible").toBool();
      },
      QStringLiteral("the lucky-draw event"), kNoticeFrames);
  const std::shared_ptr<online::NoticeData> saved = board::KelmoSpawner::Instance.Get()->NoticeData();
  ASSERT_TRUE(saved) << "a new player has a notice record";
  EXPECT_EQ(saved->eventDrawRiceRateRatio, 2);
}

}  // namespace
