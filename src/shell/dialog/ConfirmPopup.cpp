/*
 * Runs one reusable dialog whose content is replaced at each opening. The variants only choose
 * texts, sprites and actions; they all end in the request form of OpenGenericPopup, which
 * overwrites the stored content and then opens the subcanvas. Button handlers, the back key and a
 * once-a-second countdown later run the stored actions through Run. They run copies, because an
 * action may open the next content and so replace the very member it was started from. Whether an
 * action is present also decides whether its button shows, so an empty action means no button.
 */
#include "shell/dialog/ConfirmPopup.h"

#include <exception>
#include <stdexcept>

#include "core/text/ColourMarkup.h"
#include "engine/Log.h"
#include "platform/input/KelmoInputSystem.h"
#include "shell/popup/ShellText.h"

namespace shell {

using platform::Action;
using platform::CoreIndexSelectionMode;
using platform::Header;
using platform::ShowPosition;
using platform::WidthType;

namespace {

// These texts are handed to LocalizedText exactly as written, leading backslash included, each
// time a variant opens.
constexpr const char* kOk = "\\확인";
// A question's title: the same word as the OK button in Korean, but not in every language.
constexpr const char* kQuestionTitle = "\\$질문 제목$";
constexpr const char* kYes = "\\예";
constexpr const char* kNo = "\\아니요";
constexpr const char* kCancel = "\\취소";
constexpr const char* kReceive = "\\받기";
// SetAutoCloseRemainSec puts the remaining seconds in place of {0}.
constexpr const char* kAutoClose = "\\{0}초후 자동으로 닫힙니다.";
constexpr const char* kPowerDownMessage =
    "\\작동을 정지시킬 켈모 생산 라인을 선택하세요. 모두 정지시키는 경우 켈모이 생성되지 않습니다.";
constexpr const char* kPowerDownTitle = "\\켈모 생산 라인 정지";
constexpr const char* kSpawnAtOnceMessage =
    "\\한번 터치 생성 수량을 변경할 켈모 생산 라인을 선택하세요. 업그레이드한 범위 내에서 자유롭게 정할 수 있습니다.";
constexpr const char* kSpawnAtOnceTitle = "\\한번 터치 생성 수량";

// Decorated2 and Decorated3 stand out above the body, so the title group moves up by this much.
constexpr int kRaisedHeaderPadding = -33;
// The popup image's layout height when the generic opening shows one.
constexpr int kGenericPopupImageHeight = 80;

}  // namespace

// --- life cycle ---

void ConfirmPopup::Awake() {
  // Setting the value to itself looks pointless, but it builds the countdown text from the field
  // and signals it. The unique connection below keeps a second Awake from relaying each state
  // change twice.
  SetAutoCloseRemainSec(autoCloseRemainSec_);
  if (subcanvas) {
    connect(subcanvas, &Subcanvas::stateChanged, this, &ConfirmPopup::openChanged, Qt::UniqueConnection);
  }
}

void ConfirmPopup::Start() {
  // One loop serves every opening. Opening only sets the remaining seconds, so no further routine
  // is started and two countdowns can't run side by side.
  StartRoutine(AutoClose());
}

engine::Routine ConfirmPopup::AutoClose() {
  for (;;) {
    // The tick keeps its own rhythm and does not restart when a dialog opens, so the first step
    // comes at some point within the first second: a countdown of 5 ends after about 4 to 5
    // seconds.
    co_await engine::Seconds(1);
    // Zero or less means no countdown, and a closed dialog keeps its count where it stood.
    if (autoCloseRemainSec_ > 0 && IsOpen()) {
      SetAutoCloseRemainSec(autoCloseRemainSec_ - 1);
      // A count of 3 goes to 2, 1 and 0 on successive ticks, and the action runs on the last. The
      // check above then stops it from running again, unless the action opened content with a
      // countdown of its own.
      if (autoCloseRemainSec_ == 0) {
        // The countdown ends as the gentlest button would: close, else first, else second, else claim.
        for (const Action* action : {&onCloseButton_, &onButton1_, &onButton2_, &onClaimButton_}) {
          if (*action) {
            // The copy stays alive even if the action reopens the dialog and overwrites the member
            // that the pointer refers to. The break matters for the same reason: going on would
            // run actions of the new content.
            Run(Action(*action), "auto close");
            break;
          }
        }
      }
    }
  }
}

// --- helpers ---

void ConfirmPopup::Run(const Action& action, const char* what) {
  // An empty action is quietly skipped, so callers need no check of their own. An exception
  // derived from std::exception is logged and goes no further, which keeps a failing action from
  // ending the countdown loop; other thrown types pass through.
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error(
        QStringLiteral("ConfirmPopup %1 failed: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
  }
}

Action ConfirmPopup::CloseAction() {
  // QPointer turns null when the dialog is destroyed, so the returned action may outlive the
  // dialog and then does nothing.
  QPointer<ConfirmPopup> self(this);
  return [self] {
    if (self) self->Close();
  };
}

void ConfirmPopup::Select(QQuickItem* control) {
  // Without an input system the focus request is dropped, and opening carries on.
  if (platform::KelmoInputSystem* input = platform::KelmoInputSystem::Instance) input->SetSelectedGameObject(control);
}

// --- the generic opening ---

void ConfirmPopup::OpenGenericPopup(const GenericPopupRequest& r) {
  // A bad mode is refused before anything changes, so the dialog stays as it was.
  const auto mode = static_cast<int>(r.coreIndexSelectionMode);
  // The mode is checked only when the line selection is shown; otherwise it is stored as given.
  // SimpleButton is the highest value accepted, so a mode added after it needs this limit moved.
  if (r.showCoreIndexSelection && (mode < 0 || mode > static_cast<int>(CoreIndexSelectionMode::SimpleButton))) {
    throw std::out_of_range("coreIndexSelectionMode");
  }

  // 1. Width and position.
  bodyWidth_ = static_cast<int>(r.widthType);
  atBottom_ = r.showPosition == ShowPosition::Bottom;
  // 2. Close button.
  closeButtonVisible_ = static_cast<bool>(r.onCloseBtn);
  // The action is stored even when empty, which clears the one from the previous content. The
  // countdown and the back key go by actions, not by visible flags, so an old action left here
  // could still run.
  onCloseButton_ = r.onCloseBtn;
  // 3. Touches outside.
  blocksTouchesOutside_ = !r.allowTouchEventsOutsidePopup;
  // 4. Top image.
  topImageVisible_ = !r.topImageSprite.isEmpty();
  topImageSprite_ = r.topImageSprite;
  // 5. Title.
  UpdateTitle(r.titleText, r.header);
  // 6. Message.
  messageText_ = r.msg;
  messageVisible_ = !r.msg.isEmpty();
  // 7. Font of the message and the plain title.
  titleMessageFont_ = r.titleMessageFont;
  // 8. Popup image.
  if (!r.popupSprite.isEmpty()) {
    ActivatePopupImage(r.popupSprite, r.popupImageTopOffset, kGenericPopupImageHeight);
  } else {
    // Only the flag is cleared. The last sprite, offset and height stay stored until another image
    // replaces them.
    popupImageVisible_ = false;
  }
  // 9. First row.
  button1Visible_ = static_cast<bool>(r.onBtn1);
  // A hidden button keeps its old label, which does no harm while it is hidden; its action is
  // replaced below in every case.
  if (button1Visible_) button1Text_ = r.btn1Text;
  button2Visible_ = static_cast<bool>(r.onBtn2);
  if (button2Visible_) button2Text_ = r.btn2Text;
  onButton1_ = r.onBtn1;
  onButton2_ = r.onBtn2;
  claimButtonVisible_ = static_cast<bool>(r.onBtn3);
  if (claimButtonVisible_) {
    claimButtonText_ = r.btn3Text;
    // An empty sprite in the request falls back to the rice picture, and the background below does
    // the same on its own.
    claimImageSprite_ = r.claimImageSprite.isEmpty() ? riceClaimImageSprite : r.claimImageSprite;
    claimButtonImageSprite_ =
        r.claimBackgroundImageSprite.isEmpty() ? riceClaimButtonImageSprite : r.claimBackgroundImageSprite;
  }
  // 10. Keyboard focus on the first shown button of the first row.
  if (button1Visible_) {
    // At most one control gets the focus. With no button in the first row the selection stays
    // where it was, even if a close button or a second row is shown.
    Select(button1);
  } else if (button2Visible_) {
    Select(button2);
  } else if (claimButtonVisible_) {
    Select(claimButton);
  }
  // 11. Second row, then the claim action.
  button4Visible_ = static_cast<bool>(r.onBtn4);
  if (button4Visible_) button4Text_ = r.btn4Text;
  button5Visible_ = static_cast<bool>(r.onBtn5);
  if (button5Visible_) button5Text_ = r.btn5Text;
  onButton4_ = r.onBtn4;
  onButton5_ = r.onBtn5;
  // The row appears if either of its buttons has an action, so one alone is enough.
  secondRowVisible_ = button4Visible_ || button5Visible_;
  onClaimButton_ = r.onBtn3;
  // 12. Input field.
  inputFieldVisible_ = r.showInputField;
  // The text and the integer rule are reset on every opening, so nothing carries over from an
  // earlier input dialog. OpenInputFieldPopup sets the integer rule again after this method
  // returns.
  SetInputFieldText(r.inputFieldText);
  inputFieldPlaceholder_ = r.inputFieldPlaceholder;
  inputFieldIntegerOnly_ = false;
  // 13. Countdown.
  SetAutoCloseRemainSec(r.autoCloseSec);
  // 14 and 15. Production-line rows: as many toggles or buttons as lines can spawn.
  spawnableLineCount_ = CanSpawnGatherButtonCount();
  gatherButtonConfigGroupVisible_ = r.showGatherButtonConfigGroup;
  customSpawnAtOnceButtonGroupVisible_ = r.showCoreIndexSelection;
  coreIndexSelectionMode_ = mode;
  // Replaced even when empty, so a selection without a callback can't reach the one from an
  // earlier dialog.
  coreIndexSelectionCallback_ = r.coreIndexSelectionCallback;
  // UpdateTitle and ActivatePopupImage have already signalled while the content was half replaced.
  // This signal follows the last field, so listeners can read the complete content before the
  // subcanvas is asked to open.
  emit contentChanged();
  // 16. Open; when already open the new content has simply replaced the old.
  if (subcanvas) subcanvas->Open();
}

// Clears all four title flags and then sets exactly one, so two title styles never show together.
// The texts of the other styles are left as they were.
void ConfirmPopup::UpdateTitle(const QString& titleText, Header header) {
  titleVisible_ = decoratedHeaderVisible_ = decorated2HeaderVisible_ = decorated3HeaderVisible_ = false;
  switch (header) {
    case Header::Decorated3:
      decorated3TitleText_ = titleText;
      decorated3HeaderVisible_ = true;
      titleTopPadding_ = kRaisedHeaderPadding;
      break;
    case Header::Decorated2:
      decorated2TitleText_ = titleText;
      decorated2HeaderVisible_ = true;
      titleTopPadding_ = kRaisedHeaderPadding;
      break;
    case Header::Decorated:
      decoratedTitleText_ = titleText;
      decoratedHeaderVisible_ = true;
      titleTopPadding_ = 0;
      break;
    // Normal and any value without a case of its own end up here as the plain title.
    default:
      titleText_ = titleText;
      titleVisible_ = true;
      titleTopPadding_ = 0;
      break;
  }
  // Follows the title actually shown rather than the argument: a header value that fell to the
  // default branch is stored as Normal.
  headerStyle_ = titleVisible_ ? static_cast<int>(Header::Normal) : static_cast<int>(header);
  emit contentChanged();
}

// The height goes last because SetPopupImageHeight sends the signal, so one contentChanged covers
// all four fields.
void ConfirmPopup::ActivatePopupImage(const QString& popupSprite, float popupImageTopOffset, int popupImageHeight) {
  popupImageVisible_ = true;
  popupImageSprite_ = popupSprite;
  popupImageTopOffset_ = popupImageTopOffset;
  SetPopupImageHeight(popupImageHeight);
}

void ConfirmPopup::SetPopupImageHeight(int height) {
  popupImageHeight_ = height;
  emit contentChanged();
}

// Call this after opening: OpenGenericPopup sets the top image from its own request and would undo
// an earlier call.
void ConfirmPopup::ActivateTopImage(const QString& sprite) {
  topImageVisible_ = true;
  topImageSprite_ = sprite;
  emit contentChanged();
}

void ConfirmPopup::OpenGenericPopup(const QString& msg, Action onBtn1, Action onBtn2, Action onBtn3,
                                    const QString& titleText, Header header, const QString& btn1Text,
                                    const QString& btn2Text, const QString& btn3Text, const QString& inputFieldText,
                                    const QString& inputFieldPlaceholder, bool showInputField,
                                    const QString& popupSprite, const QString& topImageSprite, WidthType widthType,
                                    float popupImageTopOffset, ShowPosition showPosition, Action onCloseBtn,
                                    bool allowTouchEventsOutsidePopup, int autoCloseSec,
                                    const QString& titleMessageFont, const QString& claimImageSprite,
                                    const QString& claimBackgroundImageSprite, bool showGatherButtonConfigGroup,
                                    bool showCoreIndexSelection, CoreIndexSelectionMode coreIndexSelectionMode,
                                    std::function<void(int)> coreIndexSelectionCallback, Action onBtn4, Action onBtn5,
                                    const QString& btn4Text, const QString& btn5Text) {
  // Designated initialisers must follow the order in which GenericPopupRequest declares its
  // fields, so reordering that struct breaks this call and the variants below. The actions arrive
  // by value and are moved on, not copied again.
  OpenGenericPopup(GenericPopupRequest{
      .msg = msg,
      .onBtn1 = std::move(onBtn1),
      .onBtn2 = std::move(onBtn2),
      .onBtn3 = std::move(onBtn3),
      .titleText = titleText,
      .header = header,
      .btn1Text = btn1Text,
      .btn2Text = btn2Text,
      .btn3Text = btn3Text,
      .inputFieldText = inputFieldText,
      .inputFieldPlaceholder = inputFieldPlaceholder,
      .showInputField = showInputField,
      .popupSprite = popupSprite,
      .topImageSprite = topImageSprite,
      .widthType = widthType,
      .popupImageTopOffset = popupImageTopOffset,
      .showPosition = showPosition,
      .onCloseBtn = std::move(onCloseBtn),
      .allowTouchEventsOutsidePopup = allowTouchEventsOutsidePopup,
      .autoCloseSec = autoCloseSec,
      .titleMessageFont = titleMessageFont,
      .claimImageSprite = claimImageSprite,
      .claimBackgroundImageSprite = claimBackgroundImageSprite,
      .showGatherButtonConfigGroup = showGatherButtonConfigGroup,
      .showCoreIndexSelection = showCoreIndexSelection,
      .coreIndexSelectionMode = coreIndexSelectionMode,
      .coreIndexSelectionCallback = std::move(coreIndexSelectionCallback),
      .onBtn4 = std::move(onBtn4),
      .onBtn5 = std::move(onBtn5),
      .btn4Text = btn4Text,
      .btn5Text = btn5Text,
  });
}

// --- the variants ---

void ConfirmPopup::OpenYesNoPopup(const QString& msg, Action onYes, Action onNo) {
  OpenYesNoPopup(msg, std::move(onYes), std::move(onNo), LocalizedText(kQuestionTitle), Header::Normal);
}

void ConfirmPopup::OpenYesNoPopup(const QString& msg, Action onYes, Action onNo, const QString& titleText,
                                  Header header) {
  // The empty close action means no close button, and false blocks touches outside. With both
  // answers given, the back key runs onNo, because the second button comes before the first there.
  OpenTwoButtonPopup(msg, std::move(onYes), std::move(onNo), titleText, LocalizedText(kYes), LocalizedText(kNo), header,
                     ShowPosition::Center, {}, false);
}

void ConfirmPopup::Open(const QString& msg) {
  // The explicit empty Action picks the two-argument overload, which puts a closing action in its
  // place.
  Open(msg, Action{});
}

void ConfirmPopup::Open(const QString& msg, Action onYes) {
  // An empty action would hide the only button, so closing stands in for it. The four-argument
  // form below makes no such replacement: an empty onYes there gives a dialog without a first
  // button.
  if (!onYes) onYes = CloseAction();
  Open(msg, std::move(onYes), LocalizedText(kOk), Header::Normal);
}

void ConfirmPopup::Open(const QString& msg, Action onYes, const QString& titleText, Header header) {
  OpenGenericPopup({.msg = msg,
                    .onBtn1 = std::move(onYes),
                    .titleText = titleText,
                    .header = header,
                    .btn1Text = LocalizedText(kOk)});
}

void ConfirmPopup::Close() {
  // The content and actions stay stored after closing; it is the IsOpen checks in the handlers
  // that keep them from running.
  if (IsOpen()) subcanvas->Close();
}

void ConfirmPopup::OpenTwoButtonPopup_Update(const QString& text, Action close, Action action) {
  // The second button offers the update; its label stays as it is in every language.
  OpenTwoButtonPopup(text, std::move(close), std::move(action), LocalizedText(kOk), LocalizedText(kOk),
                     QStringLiteral("Update"), Header::Normal, ShowPosition::Center, {}, false);
}

void ConfirmPopup::OpenYesNoImagePopup(const QString& textTitle, const QString& msg, Action onYes,
                                       const QString& sprite) {
  // The overloads order their texts differently: here the message is second and the sprite last,
  // in the longer form the sprite is second and the message third. All are QString, so swapped
  // arguments still compile.
  OpenYesNoImagePopup(textTitle, sprite, msg, LocalizedText(kReceive), LocalizedText(kCancel), std::move(onYes),
                      CloseAction());
}

void ConfirmPopup::OpenYesNoImagePopup(const QString& titleText, const QString& sprite, const QString& msg,
                                       const QString& btn1Text, const QString& btn2Text, Action onBtn1, Action onBtn2) {
  OpenGenericPopup({.msg = msg,
                    .onBtn1 = std::move(onBtn1),
                    .onBtn2 = std::move(onBtn2),
                    .titleText = titleText,
                    .btn1Text = btn1Text,
                    .btn2Text = btn2Text,
                    .popupSprite = sprite});
}

void ConfirmPopup::OpenYesNoThirdImagePopup(const QString& titleText, const QString& sprite, const QString& msg,
                                            const QString& btn1Text, const QString& btn2Text, const QString& btn4Text,
                                            Action onBtn1, Action onBtn2, Action onBtn4) {
  // The third choice sits in the second row as button 4. Neither the countdown nor the back key
  // looks at that row, so onBtn4 runs only from its own button.
  OpenGenericPopup({.msg = msg,
                    .onBtn1 = std::move(onBtn1),
                    .onBtn2 = std::move(onBtn2),
                    .titleText = titleText,
                    .btn1Text = btn1Text,
                    .btn2Text = btn2Text,
                    .popupSprite = sprite,
                    .onBtn4 = std::move(onBtn4),
                    .btn4Text = btn4Text});
}

void ConfirmPopup::OpenOneButtonPopup(const QString& msg, Action onYes, const QString& titleText,
                                      const QString& confirmText, Header header) {
  OpenGenericPopup(
      {.msg = msg, .onBtn1 = std::move(onYes), .titleText = titleText, .header = header, .btn1Text = confirmText});
}

void ConfirmPopup::OpenInputFieldPopup(const QString& msg, Action onYes, Action onNo, const QString& titleText,
                                       Header header, const QString& inputFieldText,
                                       const QString& inputFieldPlaceholder, platform::CharacterValidation validation) {
  OpenGenericPopup({.msg = msg,
                    .onBtn1 = std::move(onYes),
                    .onBtn2 = std::move(onNo),
                    .titleText = titleText,
                    .header = header,
                    .btn1Text = LocalizedText(kOk),
                    .btn2Text = LocalizedText(kCancel),
                    .inputFieldText = inputFieldText,
                    .inputFieldPlaceholder = inputFieldPlaceholder,
                    .showInputField = true});
  // This has to follow the generic opening, which resets the flag to false. Integer is the only
  // validation told apart here; any other leaves the flag off.
  inputFieldIntegerOnly_ = validation == platform::CharacterValidation::Integer;
  // The opening sent its signal before the flag was set, so listeners need another one.
  emit contentChanged();
  // Moves the focus from the first-row button, which the generic opening has just selected, to the
  // input field.
  Select(inputField);
  emit inputFieldActivated();
}

void ConfirmPopup::OpenRiceClaimPopup(const QString& msg, const QString& claimBtnText, Action onClaim,
                                      const QString& titleText, Header header, int autoCloseSec) {
  OpenClaimPopup(msg, claimBtnText, std::move(onClaim), titleText, header, autoCloseSec, riceClaimImageSprite,
                 riceClaimButtonImageSprite);
}

void ConfirmPopup::OpenGemClaimPopup(const QString& msg, const QString& claimBtnText, Action onClaim,
                                     const QString& titleText, Header header, int autoCloseSec) {
  // If the gem sprites are empty, the generic opening shows the rice ones instead.
  OpenClaimPopup(msg, claimBtnText, std::move(onClaim), titleText, header, autoCloseSec, gemClaimImageSprite,
                 gemClaimButtonImageSprite);
}

void ConfirmPopup::OpenClaimPopup(const QString& msg, const QString& claimBtnText, Action onClaim,
                                  const QString& titleText, Header header, int autoCloseSec, const QString& claimImage,
                                  const QString& claimBackground) {
  // The claim action is the only one given, so the claim button takes the focus, and both the back
  // key and the end of the countdown claim. With autoCloseSec 3 the reward is claimed on the third
  // tick unless the player acts first.
  OpenGenericPopup({.msg = msg,
                    .onBtn3 = std::move(onClaim),
                    .titleText = titleText,
                    .header = header,
                    .btn3Text = claimBtnText,
                    .autoCloseSec = autoCloseSec,
                    .claimImageSprite = claimImage,
                    .claimBackgroundImageSprite = claimBackground});
}

void ConfirmPopup::OpenYesImagePopup(const QString& titleText, const QString& msg, Action onYes,
                                     const QString& sprite) {
  // As with the yes/no image dialog, the sprite moves from last place here to second place in the
  // longer overload.
  OpenYesImagePopup(titleText, sprite, msg, LocalizedText(kOk), std::move(onYes));
}

void ConfirmPopup::OpenYesImagePopup(const QString& titleText, const QString& sprite, const QString& msg,
                                     const QString& btn1Text, Action onBtn1) {
  OpenGenericPopup(
      {.msg = msg, .onBtn1 = std::move(onBtn1), .titleText = titleText, .btn1Text = btn1Text, .popupSprite = sprite});
}

void ConfirmPopup::OpenTwoButtonPopup(const QString& msg, Action onBtn1, Action onBtn2, const QString& titleText,
                                      const QString& btn1Text, const QString& btn2Text, Header header,
                                      ShowPosition showPosition, Action onCloseBtn, bool allowTouchEventsOutsidePopup) {
  OpenGenericPopup({.msg = msg,
                    .onBtn1 = std::move(onBtn1),
                    .onBtn2 = std::move(onBtn2),
                    .titleText = titleText,
                    .header = header,
                    .btn1Text = btn1Text,
                    .btn2Text = btn2Text,
                    .showPosition = showPosition,
                    .onCloseBtn = std::move(onCloseBtn),
                    .allowTouchEventsOutsidePopup = allowTouchEventsOutsidePopup});
}

void ConfirmPopup::OpenCoreIndexSelectionPopup(const QString& msg, const QString& titleText, const QString& btn1Text,
                                               std::function<void(int)> buttonCallback) {
  // Choosing a line runs the callback and nothing more. The dialog stays open until the callback
  // closes it or opens other content, or the player uses the first button or the close button.
  OpenGenericPopup({.msg = msg,
                    .onBtn1 = CloseAction(),
                    .titleText = titleText,
                    .btn1Text = btn1Text,
                    .onCloseBtn = CloseAction(),
                    .showCoreIndexSelection = true,
                    .coreIndexSelectionMode = CoreIndexSelectionMode::SimpleButton,
                    .coreIndexSelectionCallback = std::move(buttonCallback)});
}

void ConfirmPopup::OpenGatherButtonPowerDownPopup() {
  OpenGenericPopup({.msg = LocalizedText(kPowerDownMessage),
                    .onBtn1 = CloseAction(),
                    .titleText = LocalizedText(kPowerDownTitle),
                    .btn1Text = LocalizedText(kOk),
                    .onCloseBtn = CloseAction(),
                    .showGatherButtonConfigGroup = true});
}

void ConfirmPopup::OpenCustomSpawnAtOncePopup() {
  // No callback is given, so OnCoreIndexSelected does nothing for this dialog.
  OpenGenericPopup({.msg = LocalizedText(kSpawnAtOnceMessage),
                    .onBtn1 = CloseAction(),
                    .titleText = LocalizedText(kSpawnAtOnceTitle),
                    .btn1Text = LocalizedText(kOk),
                    .onCloseBtn = CloseAction(),
                    .showCoreIndexSelection = true,
                    .coreIndexSelectionMode = CoreIndexSelectionMode::CustomSpawnAtOnce});
}

// --- texts of the open dialog ---

bool ConfirmPopup::MessageHasMarkup() const {
  // The match is case-sensitive and needs the equals sign: "<color=red>" counts as markup,
  // "<Color=red>" does not. A message without the tag skips the conversion and is returned
  // unchanged.
  return messageText_.contains(QLatin1String("<color="));
}

QString ConfirmPopup::MessageMarkup() const {
  return MessageHasMarkup() ? core::ColourTagsToMarkup(messageText_) : messageText_;
}

void ConfirmPopup::SetMessageText(const QString& text) {
  // An unchanged text sends no signal. Whether the message shows is left as the last opening
  // decided it.
  if (messageText_ == text) return;
  messageText_ = text;
  emit contentChanged();
}

void ConfirmPopup::SetInputFieldText(const QString& text) {
  // The early return also means that a field writing back the value it was just given starts no
  // endless round of signals.
  if (inputFieldText_ == text) return;
  inputFieldText_ = text;
  emit inputFieldTextChanged();
}

void ConfirmPopup::SetAutoCloseRemainSec(int seconds) {
  // Unlike the text setters, this signals even when the value is the same, which Awake relies on.
  // The text is empty for zero or less, so a finished or cancelled countdown shows none.
  autoCloseRemainSec_ = seconds;
  autoCloseText_ = seconds > 0 ? LocalizedText(kAutoClose, {seconds}) : QString();
  emit autoCloseChanged();
}

// --- handlers ---

void ConfirmPopup::OnButton1() {
  // The open check drops a press that arrives after closing. Pressing does not close the dialog by
  // itself; the stored action has to do that, and the other handlers below work the same way.
  if (IsOpen()) Run(Action(onButton1_), "button 1");
}
void ConfirmPopup::OnButton2() {
  if (IsOpen()) Run(Action(onButton2_), "button 2");
}
void ConfirmPopup::OnClaimButton() {
  if (IsOpen()) Run(Action(onClaimButton_), "claim button");
}
void ConfirmPopup::OnButton4() {
  if (IsOpen()) Run(Action(onButton4_), "button 4");
}
void ConfirmPopup::OnButton5() {
  if (IsOpen()) Run(Action(onButton5_), "button 5");
}
void ConfirmPopup::OnCloseButton() {
  if (IsOpen()) Run(Action(onCloseButton_), "close button");
}

void ConfirmPopup::OnAutoCloseTextClick() {
  // A tap on the countdown cancels it. The value -1 fails the loop's test for more than zero, so
  // no action runs by itself and the dialog waits for the player.
  if (autoCloseRemainSec_ > 0) SetAutoCloseRemainSec(-1);
}

void ConfirmPopup::OnCoreIndexSelected(int coreIndex) {
  if (!IsOpen() || !coreIndexSelectionCallback_) return;
  // A copy: the caller's action usually opens the next content, which replaces the callback.
  const std::function<void(int)> callback = coreIndexSelectionCallback_;
  // Holding the copy by reference is enough, since Run calls the lambda at once, while the copy
  // still exists.
  Run([&callback, coreIndex] { callback(coreIndex); }, "line button");
}

void ConfirmPopup::OpenPopup() {
  // Only sends the signal; neither the content nor the open state changes here.
  emit appear();
}

void ConfirmPopup::ExecuteClosePopupDefaultAction() {
  // A closed dialog ignores the key without logging an error.
  if (!IsOpen()) return;
  // The order differs from the countdown's: claim, close, second, first. With only the first and
  // second actions set, the back key runs the second, while the countdown would run the first. One
  // action at most runs for each key press.
  for (const Action* action : {&onClaimButton_, &onCloseButton_, &onButton2_, &onButton1_}) {
    if (*action) {
      Run(Action(*action), "back key");
      return;
    }
  }
  // Reached when none of the four actions is set, even if the second row has buttons; the dialog
  // then stays open.
  engine::Log::Error(QStringLiteral("Could not handle back button!"));
}

}  // namespace shell
