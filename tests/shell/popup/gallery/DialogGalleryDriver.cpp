/*
 * Puts the popups into named poses with sample texts in the current language, so that they can be
 * looked at one by one. Show first closes what the previous pose left open, then picks a branch by
 * name and makes the same opening calls that game code would. It uses the globally published
 * popups and needs all three of them, while the banner comes from the driver itself and is
 * optional.
 */
#include "gallery/DialogGalleryDriver.h"

#include <map>

#include "core/text/DisplaySettings.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ModalBannerPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/ShellText.h"

namespace gallery {

namespace {

using platform::Header;

// Sample texts a caller would pass, long enough to show wrapping and shrinking.
struct Samples {
  // The map below fills these by position, and all of them are strings, so a new or moved field
  // has to change in each language's entry in the same way; the compiler does not notice a swap.
  QString title, longMessage, shortMessage, claimMessage, collect, later, video, code, placeholder, toast, warning,
      progress, banner, lab;
};

const Samples& SamplesOf(core::KelmoLanguageCode language) {
  // Built on first use and kept until the program ends, so the references handed out stay valid.
  static const std::map<core::KelmoLanguageCode, Samples> samples = {
      {core::KelmoLanguageCode::En,
       {"Cloud save",
        "Your cloud save was made by a newer version of the game. Update the game before you load it, or keep "
        "playing with the save on this device.",
        "Your game was saved to the cloud.",
        "You found a sack of rice while you were away! Collect it before the countdown ends.", "Collect", "Maybe later",
        "Watch a video for double", "Recovery code", "Enter the 12 digits", "Saved to the cloud",
        "Not enough gems for this upgrade yet", "Talking to the cloud, please wait a moment...", "FEVER TIME!",
        "Pick a recipe to research in the lab"}},
      {core::KelmoLanguageCode::Ja,
       {"クラウドセーブ",
        "クラウドのセーブデータは新しいバージョンのゲームで作られています。読み込む前にゲームを更新するか、"
        "この端末のデータで遊び続けてください。",
        "ゲームをクラウドに保存しました。",
        "留守の間にお米をひと袋見つけました！カウントダウンが終わる前に受け取りましょう。", "受け取る", "あとで",
        "動画を見て2倍にする", "復旧コード", "12桁の数字を入力", "クラウドに保存しました",
        "このアップグレードにはジェムが足りません", "クラウドと通信しています。少々お待ちください…",
        "フィーバータイム！", "研究所で研究するレシピを選んでください"}},
      {core::KelmoLanguageCode::Ko,
       {"클라우드 저장",
        "클라우드 저장 데이터는 더 새로운 버전의 게임에서 만들어졌습니다. 불러오기 전에 게임을 업데이트하거나 이 "
        "기기의 데이터로 계속 플레이하세요.",
        "게임을 클라우드에 저장했습니다.", "자리를 비운 사이 쌀 한 자루를 찾았어요! 카운트다운이 끝나기 전에 받으세요.",
        "받기", "나중에", "동영상 보고 두 배 받기", "복구 코드", "12자리 숫자 입력", "클라우드에 저장했습니다",
        "이 업그레이드에 필요한 보석이 부족합니다", "클라우드와 통신 중입니다. 잠시만 기다려 주세요...", "피버 타임!",
        "연구소에서 연구할 레시피를 고르세요"}},
  };
  const auto it = samples.find(language);
  // A language without its own entry gets the English texts, so that entry must stay or at()
  // throws.
  return it != samples.end() ? it->second : samples.at(core::KelmoLanguageCode::En);
}

const QString kRice = QStringLiteral("qrc:/kelmo/shell/dialog/art/RiceBowl.svg");
const QString kGem = QStringLiteral("qrc:/kelmo/shell/dialog/art/Gem.svg");

}  // namespace

QStringList DialogGalleryDriver::Shots() {
  // Each name is matched by a branch in Show, except "widgets", for which Show only closes the
  // popups.
  return {"widgets", "yesno",  "ok",    "decorated", "decorated2", "decorated3", "image",  "input",
          "third",   "bottom", "lines", "progress",  "banner",     "toast",      "warning"};
}

// Returns to a state with no dialog, progress message or banner, and skips whichever is not there.
// A toast is left alone, as it goes by itself after about three seconds.
void DialogGalleryDriver::CloseAll() {
  if (auto* dialog = shell::ConfirmPopup::Instance.Get()) dialog->Close();
  if (auto* progress = shell::ProgressMessage::Instance.Get()) {
    // The progress pose turns on the close button, so it is turned off again here before closing.
    progress->DisableCloseButton();
    progress->Close();
  }
  // The cast gives null for a missing banner as well as for an object of another type, and both
  // are skipped.
  if (auto* b = qobject_cast<shell::ModalBannerPopup*>(banner)) {
    b->HideCancelButton();
    b->Close();
  }
}

void DialogGalleryDriver::Show(const QString& shot) {
  CloseAll();
  // The instance may hold another kind of confirm popup, and the cast then gives null, which ends
  // Show below.
  auto* dialog = dynamic_cast<shell::ConfirmPopup*>(shell::ConfirmPopup::Instance.Get());
  auto* progress = shell::ProgressMessage::Instance.Get();
  auto* toast = shell::ShortMessage::Instance.Get();
  // Checked for every pose, even one that uses a single popup, so the branches need no checks of
  // their own.
  if (!dialog || !progress || !toast) return;
  const Samples& s = SamplesOf(core::DisplaySettings::Current().CurrentLanguageCode);
  // Buttons leave the closing to the caller, so without this action a pressed button would leave
  // the dialog open.
  const platform::Action close = [dialog] { dialog->Close(); };

  if (shot == "yesno") {
    dialog->OpenYesNoPopup(shell::LocalizedText("\\켈모나라를 종료하시겠습니까?"), close, close);
  } else if (shot == "ok") {
    // Passes no action, so the back key closes the dialog by itself.
    dialog->Open(s.longMessage);
  } else if (shot == "decorated") {
    dialog->Open(s.shortMessage, close, s.title, Header::Decorated);
  } else if (shot == "decorated2") {
    // Counts down from 5 and runs the close action at the end, so this pose goes away by itself;
    // decorated3 passes -1 instead.
    dialog->OpenRiceClaimPopup(s.claimMessage, s.collect, close, s.title, Header::Decorated2, 5);
  } else if (shot == "decorated3") {
    dialog->OpenGemClaimPopup(s.claimMessage, s.collect, close, s.title, Header::Decorated3, -1);
  } else if (shot == "image") {
    dialog->OpenYesNoImagePopup(s.title, kRice, s.claimMessage, s.collect, s.later, close, close);
    // The top picture is added after opening, so this pose shows it together with the rice picture
    // passed above.
    dialog->ActivateTopImage(kGem);
  } else if (shot == "input") {
    dialog->OpenInputFieldPopup(s.shortMessage, close, close, s.code, Header::Normal, "", s.placeholder,
                                platform::CharacterValidation::Integer);
  } else if (shot == "third") {
    dialog->OpenYesNoThirdImagePopup(s.lab, kRice, s.claimMessage, s.collect, s.later, s.video, close, close, close);
  } else if (shot == "bottom") {
    // Uses the generic call because the pose combines a narrow body at the bottom, two buttons, a
    // close button and touches let through outside the popup.
    dialog->OpenGenericPopup({.msg = s.shortMessage,
                              .onBtn1 = close,
                              .onBtn2 = close,
                              .titleText = s.title,
                              .btn1Text = s.collect,
                              .btn2Text = s.later,
                              .widthType = platform::WidthType::Narrow,
                              .showPosition = platform::ShowPosition::Bottom,
                              .onCloseBtn = close,
                              .allowTouchEventsOutsidePopup = true});
  } else if (shot == "lines") {
    dialog->OpenGatherButtonPowerDownPopup();
  } else if (shot == "toast") {
    toast->Show(s.toast, false);
  } else if (shot == "warning") {
    toast->Show(s.warning, true);
  } else if (shot == "progress") {
    // The dialog is opened first so that the progress message lies over it, with the long text
    // beneath.
    dialog->OpenYesNoPopup(s.longMessage, close, close);
    progress->ForceBackButtonActive();
    progress->Open(s.progress);
    progress->CloseButtonPopup();
  } else if (shot == "banner") {
    // Without a banner this pose shows nothing.
    if (auto* b = qobject_cast<shell::ModalBannerPopup*>(banner)) {
      (void)b->ShowAndWait(s.banner, 2);
      // Both actions do nothing, but they are not empty, and an empty one would hide its button.
      // This way cancel and fast-forward are both seen.
      b->ShowCancelButton([] {}, [] {});
    }
  }
}

}  // namespace gallery
