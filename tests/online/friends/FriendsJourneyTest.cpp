// Two players on two data folders befriend each other through one kelmo-services, through the board's
// friends button and the real windows and dialogs; and a window that stays usable while the server is
// stalled or gone.
#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QDir>

#include "CannedGameServer.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "online/friends/FriendsPopup.h"
#include "save/load/SaveLoadManager.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/ShellText.h"
#include "support/JourneyTest.h"
#include "support/LocalServices.h"
#include "support/LogCapture.h"
#include "support/PreparedSave.h"

using kelmo::test::ExpectLog;
using kelmo::test::JourneyTest;
using kelmo::test::PreparedSave;

namespace {

constexpr int32_t kAnnaId = 111'222'333;
constexpr int32_t kBoraId = 444'555'666;

class FriendsJourney : public ::testing::Test {
 protected:
  FriendsJourney() {
    JourneyTest::ToleratesLateTimeSources();
    if (!services.Start({})) throw std::runtime_error(services.Problem().toStdString());
  }
  ~FriendsJourney() override { driver.reset(); }

  // Starts the game of one player (its own data folder, made on the first start) and waits for the board.
  void Play(const QString& who, int32_t pseudoId, int level) {
    save::SaveLoadManager::ForgetProcessMemory();
    const QString data = folder.filePath(who);
    if (!QDir(data).exists()) {
      PreparedSave save;
      save.record.userPseudoId = core::QelInt(pseudoId);
      save.Items(level, 1);
      save.WriteInto(data);
    }
    driver::Driver::Options options;
    options.configuration.randomSeed = 7;
    options.configuration.dataFolder = data;
    options.configuration.preferencesFile = folder.filePath(who + ".preferences.json");
    const QString time = services.Url(QStringLiteral("/time/"));
    options.configuration.ntpHosts = {QStringLiteral("127.0.0.1")};
    options.configuration.ntpPort = services.Port();
    options.configuration.timeWebAddresses = {time + "4", time + "5", time + "6"};
    options.configuration.noticeFileAddress = QStringLiteral("http://127.0.0.1:1/notice.json");
    options.configuration.documentDatabaseBase = QStringLiteral("http://127.0.0.1:1/");
    options.configuration.gameServerBase = services.Url(QString());
    driver = std::make_unique<driver::Driver>(std::move(options));
    driver->Start();
    driver->WaitFor(QStringLiteral("mainScene"));
    driver->Advance(0.5);
  }
  void Quit() {
    driver->Game().GetLoop().Quit();
    driver.reset();
  }

  void OpenFriends() {
    driver->Tap(QStringLiteral("friendsButton"));
    driver->WaitFor(QStringLiteral("friendsPopupBody"));
    driver->Advance(0.6);
  }
  // The empty card's add button, the digits typed into the dialog, and its confirm button.
  void Invite(const QString& digits) {
    driver->Tap(QStringLiteral("friendAddButton0"));
    driver->WaitFor(QStringLiteral("dialogInputField"));
    driver->Advance(0.4);
    driver->Tap(QStringLiteral("dialogInputField"));
    driver->Type(digits);
    driver->Tap(QStringLiteral("dialogButton1"));
  }
  // Waits, a frame at a time, until a text shows.
  void WaitForText(const QString& text, int frames = 600) {
    driver->WaitUntil([&] { return driver->IsTextVisible(text); }, QStringLiteral("the text ") + text, frames);
  }
  static QString T(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
    return shell::LocalizedText(reference, args);
  }
  static QString FriendsSinceToday() {
    return T("\\{0}부터 친구", {QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
  }
  bool ToastShown() const {
    auto* toast = dynamic_cast<shell::ShortMessage*>(shell::ShortMessage::Instance.Get());
    return toast && toast->Shown();
  }

  LocalServices services;
  QTemporaryDir folder;
  std::unique_ptr<driver::Driver> driver;
};

TEST_F(FriendsJourney, TwoPlayersBecomeFriendsAndOneOfThemEndsIt) {
  services.SeedPlayer(QStringLiteral("111-222-333"), QStringLiteral("Anna"), 5);
  services.SeedPlayer(QStringLiteral("444-555-666"), QStringLiteral("Bora"), 7);

  // Anna invites herself by mistake: the server's verdict comes back as a toast. Then she invites
  // Bora by the nine digits of Bora's id.
  Play(QStringLiteral("anna"), kAnnaId, 5);
  OpenFriends();
  EXPECT_TRUE(driver->IsShown(QStringLiteral("friendAddButton0"))) << "no friends yet";
  Invite(QStringLiteral("111222333"));
  WaitForText(QStringLiteral("That is your own ID."));
  EXPECT_TRUE(ToastShown());
  EXPECT_TRUE(driver->IsShown(QStringLiteral("friendAddButton0")));
  driver->Advance(4);
  Invite(QStringLiteral("444555666"));
  WaitForText(T("\\초대장 보냄"));
  EXPECT_TRUE(driver->IsTextVisible(QStringLiteral("Bora")));
  EXPECT_FALSE(ToastShown()) << "an accepted invitation says nothing";
  EXPECT_FALSE(driver->IsShown(QStringLiteral("friendAcceptButton0")));
  Quit();

  // Bora finds the invitation and accepts it.
  Play(QStringLiteral("bora"), kBoraId, 7);
  OpenFriends();
  WaitForText(T("\\친구해요~"));
  EXPECT_TRUE(driver->IsTextVisible(QStringLiteral("Anna")));
  driver->Tap(QStringLiteral("friendAcceptButton0"));
  WaitForText(FriendsSinceToday());
  EXPECT_FALSE(driver->IsShown(QStringLiteral("friendAcceptButton0")));
  Quit();

  // Anna sees the friendship too, and deletes it.
  Play(QStringLiteral("anna"), kAnnaId, 5);
  OpenFriends();
  WaitForText(FriendsSinceToday());
  EXPECT_TRUE(driver->IsTextVisible(QStringLiteral("Bora")));
  driver->Tap(QStringLiteral("friendDeleteButton0"));
  driver->WaitFor(QStringLiteral("dialogButton1"));
  driver->Advance(0.4);
  EXPECT_TRUE(driver->IsTextVisible(T("\\친구 목록에서 삭제합니다.")));
  driver->Tap(QStringLiteral("dialogButton1"));
  driver->WaitFor(QStringLiteral("friendAddButton0"));
  EXPECT_FALSE(driver->IsTextVisible(QStringLiteral("Bora")));
  EXPECT_FALSE(driver->IsShown(QStringLiteral("friendDeleteButton0")));
  driver->Tap(QStringLiteral("friendsCloseButton"));
  driver->Advance(0.5);
  EXPECT_FALSE(driver->IsShown(QStringLiteral("friendsPopupBody")));
  Quit();
}

TEST_F(FriendsJourney, AStalledOrStoppedServerLeavesTheWindowUsableAndSaysNothing) {
  ExpectLog("Network request result: ConnectionError");
  services.SeedPlayer(QStringLiteral("111-222-333"), QStringLiteral("Anna"), 5);
  services.SeedPlayer(QStringLiteral("444-555-666"), QStringLiteral("Bora"), 7);
  Play(QStringLiteral("anna"), kAnnaId, 5);

  // Stalled: the invitation hangs for its five seconds while the window, the board and the close
  // button go on.
  services.SetFault(QStringLiteral("game"), QStringLiteral("stall"));
  OpenFriends();
  Invite(QStringLiteral("444555666"));
  driver->Advance(1);
  EXPECT_TRUE(driver->IsShown(QStringLiteral("friendAddButton0")));
  driver->Tap(QStringLiteral("friendsCloseButton"));
  driver->Advance(0.5);
  EXPECT_FALSE(driver->IsShown(QStringLiteral("friendsPopupBody")));
  OpenFriends();
  driver->Advance(6);
  EXPECT_FALSE(ToastShown());
  EXPECT_TRUE(driver->IsShown(QStringLiteral("friendAddButton0")));

  // The game closes with a request of the window still waiting, and starts again.
  driver->Tap(QStringLiteral("friendsCloseButton"));
  driver->Advance(0.5);
  OpenFriends();
  Quit();
  Play(QStringLiteral("anna"), kAnnaId, 5);

  // Gone: the same, at once.
  services.Stop();
  OpenFriends();
  Invite(QStringLiteral("444555666"));
  for (int i = 0; i < 120; ++i) {
    driver->Frame();
    ASSERT_FALSE(ToastShown()) << "frame " << i;
  }
  EXPECT_TRUE(driver->IsShown(QStringLiteral("friendAddButton0")));
  driver->Tap(QStringLiteral("friendsCloseButton"));
  driver->Advance(0.5);
  EXPECT_FALSE(driver->IsShown(QStringLiteral("friendsPopupBody")));
  Quit();
}

}  // namespace

namespace {

// Pictures of the window with a friend in every state, in English and Japanese, for docs/screenshots.
// Run from the repository root under a display:
//   DISPLAY=:92 QT_QPA_PLATFORM=xcb build/bin/kelmo_online_friends_journeys_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'   (one line)
TEST(FriendsWindow, DISABLED_Screenshots) {
  JourneyTest::ToleratesLateTimeSources();
  LocalServices services;
  ASSERT_TRUE(services.Start({}));
  CannedGameServer server;
  const auto ticksAgo = [](int64_t seconds) {
    return QByteArray::number(621'355'968'000'000'000 + (QDateTime::currentSecsSinceEpoch() - seconds) * 10'000'000);
  };
  const QByteArray since = QByteArray::number(QDateTime::currentSecsSinceEpoch() - 86400 * 40);
  const QByteArrayList entries{
      R"({"userId":"1","socialId":"222-333-444","nickname":"Mochi","lastKelmoLevel":12,"lastSeen":)" +
          ticksAgo(3 * 3600) + R"(,"friendSince":)" + since + R"(,"status":1})",
      R"({"userId":"2","socialId":"333-444-555","nickname":"Dango the Great","lastKelmoLevel":-3,"lastSeen":)" +
          ticksAgo(86400 * 30) + R"(,"friendSince":)" + since + R"(,"status":1})",
      R"({"userId":"3","socialId":"444-555-666","nickname":"Yuzu","lastKelmoLevel":7,"status":3})",
      R"({"userId":"4","socialId":"555-666-777","nickname":"Kinako","lastKelmoLevel":30,"status":2})",
      R"({"userId":"5","socialId":"666-777-888","nickname":"Matcha","lastKelmoLevel":55,"status":4})",
      R"({"userId":"6","socialId":"777-888-999","nickname":"???","lastKelmoLevel":200,"status":9})",
  };
  server.Set("/friends/list", {.body = "{\"list\":[" + entries.join(',') + "]}"});

  driver::Driver::Options options;
  options.configuration.randomSeed = 7;
  // A phone's games service signs the player in, so that the own card shows them.
  options.configuration.runtimePlatform = 11;
  const QString time = services.Url(QStringLiteral("/time/"));
  options.configuration.ntpHosts = {QStringLiteral("127.0.0.1")};
  options.configuration.ntpPort = services.Port();
  options.configuration.timeWebAddresses = {time + "4", time + "5", time + "6"};
  options.configuration.noticeFileAddress = QStringLiteral("http://127.0.0.1:1/notice.json");
  options.configuration.documentDatabaseBase = QStringLiteral("http://127.0.0.1:1/");
  options.configuration.gameServerBase = server.Base();
  QTemporaryDir folder;
  PreparedSave save;
  save.record.userPseudoId = core::QelInt(kAnnaId);
  save.Items(24, 1);
  save.WriteInto(folder.filePath("data"));
  options.configuration.dataFolder = folder.filePath("data");
  options.configuration.preferencesFile = folder.filePath("preferences.json");
  driver::Driver driver(std::move(options));
  driver.Start();
  driver.WaitFor(QStringLiteral("mainScene"));
  driver.Advance(3);
  for (const char* language : {"en", "ja"}) {
    core::Data::Instance->SetCurrentLanguageCode(QString::fromLatin1(language) == "en" ? core::KelmoLanguageCode::En
                                                                                       : core::KelmoLanguageCode::Ja);
    core::FontManager::Instance->NotifyLanguageChanged();
    driver.Advance(0.5);
    driver.Screenshot(QStringLiteral("docs/screenshots/friends-button-%1.png").arg(QLatin1String(language)));
    driver.Tap(QStringLiteral("friendsButton"));
    driver.Advance(1.5);
    driver.Screenshot(QStringLiteral("docs/screenshots/friends-%1.png").arg(QLatin1String(language)));
    driver.DragAt({270, 820}, {270, 300}, 0.4);
    driver.Advance(1);
    driver.Screenshot(QStringLiteral("docs/screenshots/friends-%1-end.png").arg(QLatin1String(language)));
    driver.DragAt({270, 300}, {270, 900}, 0.4);
    driver.Advance(1);
    driver.Tap(QStringLiteral("friendsCloseButton"));
    driver.Advance(0.5);
  }
  driver.Game().GetLoop().Quit();
}

}  // namespace
