// Support's gifts as a player receives them: the settings window's service button fetches the
// player's service document from a stand-in database of the test's own.

#include <gtest/gtest.h>

#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "online/SupportJourney.h"
#include "shell/config/ConfigPopup.h"
#include "shell/scene/Splash.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

// Expected texts go through the same lookup as the gift's item name below, so the checks compare
// messages without fixing a language.
QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

class ServiceGiftJourney : public kelmo::test::JourneyTest {
 protected:
  ServiceGiftJourney() {
    // The game asks the test's own stand-in for its documents, which holds no notice.
    kelmo::test::ExpectLog("Notice JSON 'fields' deserialization failed");
    shell::ConfigPopup::SetBaseUrl(services.DocumentBase());
    ReachBoard();
    DismissWelcome();
  }

  // Looks the board up on each call and keeps no reference, since going through the splash
  // replaces the board in the middle of a test.
  static board::IKelmoSpawner& Hub() { return *board::KelmoSpawner::Instance.Get(); }
  void SeedGifts(const QByteArray& fields) {
    // The document is stored under the player's own service id, the name the game asks for; fields
    // holds the members without their braces.
    services.SeedDocument(QStringLiteral("service"), shell::ConfigPopup::ServiceId(), "{\"fields\": {" + fields + "}}");
  }
  int Plates() const {
    return static_cast<int>(driver.FindAll([](QQuickItem* i) { return i->objectName() == "platedReward"; }).size());
  }

  kelmo::test::SupportScreens screens{driver};
};

// Entry 1 with two gifts, 500 gems and a level-5 item. The numbers are written as text, as the
// gift rules require.
constexpr const char* kGemAndLevel =
    R"("1": {"mapValue": {"fields": {"gem": {"integerValue": "500"}, "platedKelmoLevel": {"integerValue": "5"}}}})";

TEST_F(ServiceGiftJourney, AGiftArrivesOnPlatesOnceAndTheIdLineCountsIt) {
  SeedGifts(kGemAndLevel);
  const core::UInt128 gemBefore = Hub().Gem();
  screens.OpenSettings();
  EXPECT_TRUE(screens.IdLine().contains(shell::ConfigPopup::ServiceId() + QStringLiteral("-000")));
  screens.PressService();

  ASSERT_TRUE(screens.DialogShown());
  const QString message = screens.DialogMessage();
  EXPECT_TRUE(message.startsWith(Text("\\다음 항목을 받았습니다.") + "\n\n")) << message.toStdString();
  EXPECT_TRUE(message.contains(Text("\\와사비 보석 {0:n0}개", {int64_t{500}}))) << message.toStdString();
  EXPECT_TRUE(message.contains(
      QString::fromStdString(core::LocalizedTextUtil::Localized(core::Data::DataSet->GetKelmoData(5)->name))))
      << message.toStdString();
  screens.TapDialogButton(1);
  screens.CloseSettings();
  EXPECT_EQ(Plates(), 2) << "the gem and the level-5 item wait on plates";
  EXPECT_EQ(Hub().Gem(), gemBefore) << "nothing is paid before a plate is touched";
  // The index moves to 1 when the gift is put on plates, not when a plate is touched, and this
  // keeps a second press from granting it again.
  EXPECT_EQ(Hub().LastConsumedServiceIndex().ToInt(), 1);

  screens.OpenSettings();
  EXPECT_TRUE(screens.IdLine().contains(shell::ConfigPopup::ServiceId() + QStringLiteral("-001")))
      << screens.IdLine().toStdString();
  screens.PressService();
  // Entry 1 is no longer above the saved index, so the same document now yields a toast and not a
  // dialog.
  EXPECT_FALSE(screens.DialogShown()) << "nothing new";
  EXPECT_EQ(screens.ToastText(), Text("\\모든 서비스 항목이 처리됐습니다."));
  EXPECT_EQ(Plates(), 2);
}

TEST_F(ServiceGiftJourney, AMalformedEntryAfterAGoodOneGrantsNothing) {
  kelmo::test::ExpectLog("ServiceGifts:");
  // The amount in entry 2 is not a decimal number, so reading fails before entry 1 is applied, and
  // the index stays at 0.
  SeedGifts(QByteArray(kGemAndLevel) + R"(, "2": {"mapValue": {"fields": {"rice": {"integerValue": "lots"}}}})");
  screens.OpenSettings();
  screens.PressService();
  EXPECT_EQ(screens.DialogMessage(), Text("\\받은 서비스 항목이 없습니다."));
  screens.TapDialogButton(1);
  EXPECT_EQ(Plates(), 0);
  EXPECT_EQ(Hub().LastConsumedServiceIndex().ToInt(), 0) << "a mended document grants every gift once";
}

// Every way the database can fail ends in the toast or the dialog, with nothing granted and the game
// going on.
TEST_F(ServiceGiftJourney, AFailingDatabaseEndsInAToastOrADialog) {
  kelmo::test::ExpectLog("ServiceGifts:");
  SeedGifts(kGemAndLevel);
  struct Case {
    const char* fault;
    bool toast;
  };
  // The toast stands for no complete answer: refused, stalled or cut off. The dialog follows an
  // answer that did arrive but gave no usable document.
  const Case cases[] = {
      {"refuse", true},   {"stall", true}, {"cut", true},         {"status:500", false},
      {"notjson", false}, {"huge", false}, {"wrongtypes", false},
  };
  screens.OpenSettings();
  for (const Case& c : cases) {
    // The good document stays seeded under each fault, so a gift granted by mistake would show as
    // a plate or a moved index.
    services.SetFault(QStringLiteral("db:service"), QString::fromLatin1(c.fault));
    screens.PressService(1200);
    EXPECT_FALSE(screens.ProgressShown()) << c.fault;
    if (c.toast) {
      EXPECT_EQ(screens.ToastText(), Text("\\서비스 정보 수신에 실패했습니다.")) << c.fault;
      // A toast left on screen would satisfy the next round's check without a new one.
      screens.WaitOutToast();
    } else {
      EXPECT_EQ(screens.DialogMessage(), Text("\\받은 서비스 항목이 없습니다.")) << c.fault;
      screens.TapDialogButton(1);
    }
    EXPECT_EQ(Plates(), 0) << c.fault;
    EXPECT_EQ(Hub().LastConsumedServiceIndex().ToInt(), 0) << c.fault;
  }
}

TEST_F(ServiceGiftJourney, AStalledCheckEndsWithItsBoardWhenThePlayerLeaves) {
  SeedGifts(kGemAndLevel);
  services.SetFault(QStringLiteral("db:service"), QStringLiteral("stall"));
  screens.OpenSettings();
  screens.TapRow(QStringLiteral("serviceButton"));
  driver.Advance(1);
  EXPECT_TRUE(screens.ProgressShown());
  // The game goes back through the splash (a cloud load does this) while the answer is on its way.
  shell::Splash::LoadSplashScene();
  ReachBoard();
  // Gives the old check time to run out on the new board, where it must leave no progress, gift
  // message, toast or plate behind.
  driver.Advance(8);
  EXPECT_FALSE(screens.ProgressShown());
  // The new board greets the player as any new game does; nothing speaks of gifts.
  EXPECT_FALSE(screens.DialogMessage().contains(Text("\\받은 서비스 항목이 없습니다.")));
  EXPECT_FALSE(screens.DialogMessage().contains(Text("\\다음 항목을 받았습니다.")));
  EXPECT_FALSE(screens.ToastShown());
  EXPECT_EQ(Plates(), 0);
  EXPECT_EQ(Hub().LastConsumedServiceIndex().ToInt(), 0);
}

}  // namespace
