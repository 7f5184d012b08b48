// The critical-error dialogs: every button leads to another dialog or back to the first, the back key
// never closes them, and the support desk, when it cannot reach its service, returns to them.

#include <QThread>

#include "SaveFixture.h"
#include "core/text/LocalizedTextUtil.h"
#include "online/support/SaveIncident.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/services/PlatformSettings.h"

namespace save::test {
namespace {

QString Text(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

const QString kCritical = Text(
    "\\켈모나라 저장 파일을 불러오는 중 오류가 발생했습니다.\\n더 심각한 데이터 유실을 막기 위해 게임 플레이는 "
    "중단됐습니다.\\n문제 해결을 위해서는 게임 진행 상황이 모두 담긴 파일을 업로드해야 합니다.\\n문제 분석 및 수정이 "
    "되면 게임을 재개할 수 있습니다.\\n업로드를 진행하시겠습니까?\\n\\n(인터넷 연결이 필요합니다.)");
const QString kAskAgain = Text(
    "\\진행 상황을 업로드하지 않으면 더이상 게임을 진행할 수 없습니다.\\n\\n업로드가 불가한 증상의 경우 공식 카페로 "
    "이동하여 해결 방법에 대해 문의해 주시기 바랍니다.");
const QString kRecoveryCode = Text("\\안내 받은 복구 코드를 입력해 주십시오.");

class CriticalDialogs : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    for (const char* expected : {"load failed", "All save files cannot be loaded", "Load: "})
      kelmo::test::ExpectLog(expected);
    kelmo::test::ExpectLog("ErrorReporter:");
    // The support service listens nowhere on this machine; the community page is only noted.
    online::SupportIdentity::Current().documentDatabaseBase = [] { return QStringLiteral("http://127.0.0.1:1"); };
    platform::SystemAddressOpener() = [this](const QString& address) { opened << address; };
    WriteFile(0, "not a save");
    WriteFile(1, QByteArray(500, '\0'));
    SetNewestSlot(1);
    before = {Read(0), Read(1)};
    Load();
    ASSERT_TRUE(DialogOpen());
    ASSERT_EQ(DialogMessage(), kCritical);
  }
  void TearDown() override {
    online::SupportIdentity::Current() = {};
    platform::SystemAddressOpener() = nullptr;
    SaveFixture::TearDown();
  }
  // Steps until the support desk's request has ended and its progress message closed.
  void UntilProgressCloses() {
    for (int i = 0; i < 600 && shell::ProgressMessage::Instance->IsOpen(); ++i) {
      Frame();
      QThread::msleep(2);
    }
    Frame(20);
  }
  void Back() {
    shell::BackButtonHandler::Instance->CallBackButtonAction();
    Frame(20);
  }
  std::vector<QByteArray> before;
  QStringList opened;
};

TEST_F(CriticalDialogs, EveryWayThroughTheDialogsComesBackToTheFirstAndTheFilesStayAsTheyWere) {
  EXPECT_EQ(dialog->TitleText(), Text("\\중대한 오류 발생"));
  EXPECT_EQ(dialog->Button1Text(), Text("\\예"));
  EXPECT_EQ(dialog->Button2Text(), Text("\\아니요"));
  EXPECT_FALSE(dialog->CloseButtonVisible());
  EXPECT_TRUE(dialog->BlocksTouchesOutside());

  // No: the second dialog. Its first button visits the community and returns.
  dialog->OnButton2();
  EXPECT_EQ(DialogMessage(), kAskAgain);
  EXPECT_EQ(dialog->Button1Text(), Text("\\공식 카페 이동"));
  dialog->OnButton1();
  EXPECT_EQ(DialogMessage(), kCritical);
  EXPECT_EQ(opened, QStringList{platform::PlatformSettings::Current().communityPageUrl});

  // No, recovery code, Cancel: back at the first dialog, which logs itself again.
  dialog->OnButton2();
  dialog->OnButton2();
  EXPECT_EQ(DialogMessage(), kRecoveryCode);
  EXPECT_TRUE(dialog->InputFieldVisible());
  dialog->OnButton2();
  EXPECT_EQ(DialogMessage(), kCritical);
  EXPECT_EQ(Count(Type::GameCriticalError), 3);

  // The back key walks the same buttons (No, recovery code, Cancel) and never leaves the player
  // without a dialog.
  const QString cycle[] = {kAskAgain, kRecoveryCode, kCritical};
  for (int i = 0; i < 6; ++i) {
    Back();
    EXPECT_TRUE(DialogOpen()) << "after " << i + 1 << " presses";
    EXPECT_EQ(DialogMessage(), cycle[i % 3]) << "after " << i + 1 << " presses";
  }

  // Yes: the upload tries, cannot reach the support service, and returns.
  dialog->OnButton1();
  EXPECT_TRUE(shell::ProgressMessage::Instance->IsOpen());
  UntilProgressCloses();
  EXPECT_FALSE(shell::ProgressMessage::Instance->IsOpen());
  EXPECT_EQ(toasts, QStringList{"ConnectionError"});
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(DialogMessage(), kCritical);

  // A recovery code: the service cannot be reached either, and the player is back at the start.
  dialog->OnButton2();
  dialog->OnButton2();
  dialog->SetInputFieldText("E4KM-TQ3");
  dialog->OnButton1();
  UntilProgressCloses();
  EXPECT_EQ(toasts.value(1), Text("\\복구 정보 수신에 실패했습니다."));
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(DialogMessage(), kCritical);

  // Pause and quit save through the board, which has loaded nothing.
  kelmo::test::ExpectLog("Save() called before first Load()");
  EXPECT_FALSE(manager->Save(*hub));
  EXPECT_EQ((std::vector<QByteArray>{Read(0), Read(1)}), before);
  EXPECT_EQ(DataFiles(), (QStringList{"save.dat", "save1.dat"}));
}

}  // namespace
}  // namespace save::test
