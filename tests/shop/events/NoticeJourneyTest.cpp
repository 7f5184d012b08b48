// A player and the operators' notice: a quiet fetch of a changed notice lights the settings' badges;
// opening the notice from the settings shows it with its picture and link and puts the badges out. A
// broken answer from the database falls to the static file, which is then asked first.

#include <QImage>
#include <QQuickItem>

#include "NoticeHost.h"
#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "online/notice/NoticeData.h"
#include "online/notice/NoticeManager.h"
#include "platform/backend/UserReviewPage.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::NoticeHost;
using kelmo::test::PreparedSave;

// Cheat mode shows the settings' extra group, where the notice button lives, on any system language.
PreparedSave CheatingBoard() {
  PreparedSave save;
  save.Items(3, 2, 60);
  save.record.cheatMode = true;
  return save;
}

QByteArray SpringNotice(const NoticeHost& host) {
  return NoticeHost::Document({
      NoticeHost::Field("title", "stringValue", QStringLiteral("Spring news")),
      NoticeHost::Field("text", "stringValue", QStringLiteral("Hello\\\\nfriends")),
      NoticeHost::Field("url", "stringValue", QStringLiteral("https://kelmo.example/spring")),
      NoticeHost::Field("topImageUrl", "stringValue", host.services.Url(QStringLiteral("/files/top.png"))),
      // Without a height the popup picture is not even fetched.
      NoticeHost::Field("popupImageUrl", "stringValue", host.services.Url(QStringLiteral("/files/missing.png"))),
  });
}

// The database's answer has an integer written as a number: unreadable, so the file is asked.
const QByteArray kBrokenDocument = NoticeHost::Document({R"("eventRiceRateRatio3": {"integerValue": 3})"});

class NoticeJourney : protected NoticeHost, public kelmo::test::JourneyTest {
 protected:
  NoticeJourney()
      : NoticeHost({}, kBrokenDocument),
        JourneyTest((SeedPictureAndNotice(*this), CheatingBoard()), Point(JourneyOptions())) {}

  static void SeedPictureAndNotice(NoticeHost& host) {
    kelmo::test::ExpectLog(QStringLiteral("Notice exception"));
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::yellow);
    picture.save(host.folder.filePath(QStringLiteral("top.png")), "PNG");
    host.WriteFile(QStringLiteral("notice.json"), SpringNotice(host));
  }
  static int FirstSource() {
    return core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(online::NoticeManager::NoticeUrlQueryStartIndexKey), 0);
  }
  static online::NoticeData& Saved() { return *board::KelmoSpawner::Instance.Get()->NoticeData(); }
  void TapNoticeButton() {
    driver.Tap(QStringLiteral("configButton"));
    driver.Advance(0.4);
    ASSERT_TRUE(driver.IsShown("configPopup"));
    QQuickItem* list = driver.Find(QStringLiteral("configList"));
    ASSERT_TRUE(list);
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    for (int attempt = 0; attempt < 30; ++attempt) {
      QQuickItem* row = driver.Find(QStringLiteral("noticeButton"));
      ASSERT_TRUE(row);
      if (shown.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height())))) break;
      driver.DragAt(shown.center(), shown.center() - QPointF(0, std::min(250.0, shown.height() / 3)), 0.3);
      driver.Advance(0.6);
    }
    driver.Tap(QStringLiteral("noticeButton"));
  }
};

TEST_F(NoticeJourney, AChangedNoticeLightsTheBadgeUntilItIsOpened) {
  QStringList opened;
  platform::SystemAddressOpener() = [&](const QString& address) { opened << address; };
  ReachSavedBoard();
  driver.WaitUntil([&] { return driver.IsShown("configButtonNewImage"); }, QStringLiteral("the notice badge"), 60 * 20);
  EXPECT_EQ(FirstSource(), 1) << "the file answered after the database's broken document";
  EXPECT_EQ(Saved().title, "") << "a quiet fetch only lights the badge";

  TapNoticeButton();
  driver.WaitUntil([&] { return driver.IsShown("dialog") && driver.IsTextVisible(QStringLiteral("Spring news")); },
                   QStringLiteral("the notice"), 60 * 20);
  QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
  ASSERT_TRUE(message);
  EXPECT_EQ(message->property("text").toString(), QStringLiteral("Hello\nfriends"));
  driver.WaitUntil([&] { return driver.IsShown("dialogTopImage"); }, QStringLiteral("the top picture"), 60 * 20);
  EXPECT_TRUE(driver.Find(QStringLiteral("dialogTopImage"))->property("source").toUrl().isLocalFile());
  EXPECT_FALSE(driver.IsShown("dialogPopupImage")) << "no height, no popup picture";
  EXPECT_EQ(Saved().title, "Spring news");
  EXPECT_EQ(Saved().text, "Hello\\nfriends") << "stored as fetched";
  EXPECT_EQ(Saved().detailUrl, "https://kelmo.example/spring");
  EXPECT_FALSE(driver.IsShown("configButtonNewImage"));

  driver.Tap(QStringLiteral("dialogButton2"));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QStringLiteral("https://kelmo.example/spring"));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.5);
  EXPECT_FALSE(driver.IsShown("dialog"));
  platform::SystemAddressOpener() = nullptr;
}

}  // namespace
