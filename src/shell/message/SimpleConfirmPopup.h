/*
 * Implements the confirm-dialog interface for callers that must run where no dialog can be drawn.
 * Openings that are accepted write to consoleText and give their answer inside the call, not on a
 * later click. Close and the queries describe a dialog that is never open. The remaining
 * operations end in an error and never return normally. Opened messages and the text kept by
 * SetMessageText do not meet: the first go to the console item, the second stays in a field.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"
#include "platform/services/IPlatformConfirmPopup.h"

namespace shell {

// The dialog of scenes without the real one: messages become lines of an on-screen text, a two-button
// question is answered at once with the first button, and every other kind of opening is refused.
class SimpleConfirmPopup : public engine::Component, public platform::IPlatformConfirmPopup {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* consoleText MEMBER consoleText)

 public:
  using engine::Component::Component;

  // The scene's item that receives the lines; this class does not own it. The QPointer turns null
  // by itself when the item is destroyed, so no dangling pointer reaches AppendConsoleLine.
  QPointer<QQuickItem> consoleText;

  // Only writes the line; there is no action to answer with.
  void Open(const QString& msg) override;
  // Writes the line, then treats the message as confirmed and calls onYes before returning.
  void Open(const QString& msg, platform::Action onYes) override;
  // Of these arguments, the four texts and onBtn1 have an effect. Callers cannot reach the onBtn2
  // or onCloseBtn branch through this class.
  void OpenTwoButtonPopup(const QString& msg, platform::Action onBtn1, platform::Action onBtn2,
                          const QString& titleText, const QString& btn1Text, const QString& btn2Text,
                          platform::Header header, platform::ShowPosition showPosition, platform::Action onCloseBtn,
                          bool allowTouchEventsOutsidePopup) override;
  // Nothing stays open after an opening returns, so there is nothing to undo. Lines already
  // written to the console remain there.
  void Close() override {}
  // There is no claim image, so a caller must check for null before using the result.
  QObject* ClaimImageGameObject() const override { return nullptr; }
  // No input field exists here; the text is empty whatever the caller did before.
  QString InputFieldText() const override { return {}; }
  // Gives back what SetMessageText last stored, not the message last opened, and is empty until
  // the first store.
  QString MessageText() const { return messageText_; }
  // Stores the text without writing it to the console.
  void SetMessageText(const QString& text) override { messageText_ = text; }
  // Stays false even while onYes or onBtn1 is running, so code that waits for the dialog to open
  // by polling this would wait forever.
  bool IsOpen() const override { return false; }

  // Refused.
  void OpenYesNoPopup(const QString& msg, platform::Action onYes, platform::Action onNo) override;
  void OpenTwoButtonPopup_Update(const QString& text, platform::Action close, platform::Action action) override;
  void OpenYesNoImagePopup(const QString& textTitle, const QString& msg, platform::Action onYes,
                           const QString& sprite) override;
  void OpenYesNoImagePopup(const QString& titleText, const QString& sprite, const QString& msg, const QString& btn1Text,
                           const QString& btn2Text, platform::Action onBtn1, platform::Action onBtn2) override;
  void OpenOneButtonPopup(const QString& msg, platform::Action onYes, const QString& titleText,
                          const QString& confirmText, platform::Header header) override;
  void OpenInputFieldPopup(const QString& msg, platform::Action onYes, platform::Action onNo, const QString& titleText,
                           platform::Header header, const QString& inputFieldText, const QString& inputFieldPlaceholder,
                           platform::CharacterValidation validation) override;
  // Adding a title and header to an Open call selects this refused overload instead of the console
  // one, so the message is not written either.
  void Open(const QString& msg, platform::Action onYes, const QString& titleText, platform::Header header) override;
  void OpenRiceClaimPopup(const QString& msg, const QString& claimBtnText, platform::Action onClaim,
                          const QString& titleText, platform::Header header, int autoCloseSec) override;
  // None of the five button actions, the close action or the core index callback is called, and
  // autoCloseSec starts no countdown.
  void OpenGenericPopup(const QString& msg, platform::Action onBtn1, platform::Action onBtn2, platform::Action onBtn3,
                        const QString& titleText, platform::Header header, const QString& btn1Text,
                        const QString& btn2Text, const QString& btn3Text, const QString& inputFieldText,
                        const QString& inputFieldPlaceholder, bool showInputField, const QString& popupSprite,
                        const QString& topImageSprite, platform::WidthType widthType, float popupImageTopOffset,
                        platform::ShowPosition showPosition, platform::Action onCloseBtn,
                        bool allowTouchEventsOutsidePopup, int autoCloseSec, const QString& titleMessageFont,
                        const QString& claimImageSprite, const QString& claimBackgroundImageSprite,
                        bool showGatherButtonConfigGroup, bool showCoreIndexSelection,
                        platform::CoreIndexSelectionMode coreIndexSelectionMode,
                        std::function<void(int coreIndex)> coreIndexSelectionCallback, platform::Action onBtn4,
                        platform::Action onBtn5, const QString& btn4Text, const QString& btn5Text) override;
  void OpenYesImagePopup(const QString& titleText, const QString& msg, platform::Action onYes,
                         const QString& sprite) override;
  void OpenCoreIndexSelectionPopup(const QString& msg, const QString& titleText, const QString& btn1Text,
                                   std::function<void(int coreIndex)> buttonCallback) override;
  void OpenGatherButtonPowerDownPopup() override;
  void OpenCustomSpawnAtOncePopup() override;
  void ActivatePopupImage(const QString& popupSprite, float popupImageTopOffset, int popupImageHeight) override;
  void ActivateTopImage(const QString& sprite) override;
  void OpenGemClaimPopup(const QString& msg, const QString& claimBtnText, platform::Action onClaim,
                         const QString& titleText, platform::Header header, int autoCloseSec) override;
  void OpenYesNoThirdImagePopup(const QString& titleText, const QString& sprite, const QString& msg,
                                const QString& btn1Text, const QString& btn2Text, const QString& btn4Text,
                                platform::Action onBtn1, platform::Action onBtn2, platform::Action onBtn4);

 private:
  // Written by SetMessageText alone; the openings leave it as it is.
  QString messageText_;
};

}  // namespace shell
