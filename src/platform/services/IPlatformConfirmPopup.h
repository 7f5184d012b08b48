#pragma once

#include <functional>

#include <QtCore/QObject>
#include <QtCore/QString>

#include "platform/services/Action.h"
#include "platform/services/PopupOptions.h"

namespace platform {

// The modal dialog. A button shows only when its action is given; every open replaces the content.
// Pictures are sprite names and fonts are font family names; an empty name means none.
class IPlatformConfirmPopup {
 public:
  virtual ~IPlatformConfirmPopup() = default;

  virtual void OpenYesNoPopup(const QString& msg, Action onYes, Action onNo) = 0;
  // One confirm button that only closes.
  virtual void Open(const QString& msg) = 0;
  virtual void Close() = 0;
  // The second button offers the update.
  virtual void OpenTwoButtonPopup_Update(const QString& text, Action close, Action action) = 0;
  virtual void OpenYesNoImagePopup(const QString& textTitle, const QString& msg, Action onYes,
                                   const QString& sprite) = 0;
  virtual void OpenYesNoImagePopup(const QString& titleText, const QString& sprite, const QString& msg,
                                   const QString& btn1Text, const QString& btn2Text, Action onBtn1, Action onBtn2) = 0;
  virtual void OpenOneButtonPopup(const QString& msg, Action onYes, const QString& titleText,
                                  const QString& confirmText, Header header) = 0;
  virtual void OpenInputFieldPopup(const QString& msg, Action onYes, Action onNo, const QString& titleText,
                                   Header header, const QString& inputFieldText, const QString& inputFieldPlaceholder,
                                   CharacterValidation validation) = 0;
  // One button running onYes.
  virtual void Open(const QString& msg, Action onYes, const QString& titleText, Header header) = 0;
  // autoCloseSec -1: no countdown.
  virtual void OpenRiceClaimPopup(const QString& msg, const QString& claimBtnText, Action onClaim,
                                  const QString& titleText, Header header, int autoCloseSec) = 0;
  // The general form behind every variant.
  virtual void OpenGenericPopup(const QString& msg, Action onBtn1, Action onBtn2, Action onBtn3,
                                const QString& titleText, Header header, const QString& btn1Text,
                                const QString& btn2Text, const QString& btn3Text, const QString& inputFieldText,
                                const QString& inputFieldPlaceholder, bool showInputField, const QString& popupSprite,
                                const QString& topImageSprite, WidthType widthType, float popupImageTopOffset,
                                ShowPosition showPosition, Action onCloseBtn, bool allowTouchEventsOutsidePopup,
                                int autoCloseSec, const QString& titleMessageFont, const QString& claimImageSprite,
                                const QString& claimBackgroundImageSprite, bool showGatherButtonConfigGroup,
                                bool showCoreIndexSelection, CoreIndexSelectionMode coreIndexSelectionMode,
                                std::function<void(int coreIndex)> coreIndexSelectionCallback, Action onBtn4,
                                Action onBtn5, const QString& btn4Text, const QString& btn5Text) = 0;
  virtual void OpenYesImagePopup(const QString& titleText, const QString& msg, Action onYes, const QString& sprite) = 0;
  virtual void OpenTwoButtonPopup(const QString& msg, Action onBtn1, Action onBtn2, const QString& titleText,
                                  const QString& btn1Text, const QString& btn2Text, Header header,
                                  ShowPosition showPosition, Action onCloseBtn, bool allowTouchEventsOutsidePopup) = 0;
  virtual void OpenCoreIndexSelectionPopup(const QString& msg, const QString& titleText, const QString& btn1Text,
                                           std::function<void(int coreIndex)> buttonCallback) = 0;
  // One button running onYes.
  virtual void Open(const QString& msg, Action onYes) = 0;
  virtual void OpenGatherButtonPowerDownPopup() = 0;
  virtual void OpenCustomSpawnAtOncePopup() = 0;
  virtual void ActivatePopupImage(const QString& popupSprite, float popupImageTopOffset, int popupImageHeight) = 0;
  virtual void ActivateTopImage(const QString& sprite) = 0;
  virtual void OpenGemClaimPopup(const QString& msg, const QString& claimBtnText, Action onClaim,
                                 const QString& titleText, Header header, int autoCloseSec) = 0;

  // The scene object of the claim button's picture, which claim actions copy for a flying icon.
  virtual QObject* ClaimImageGameObject() const = 0;
  virtual QString InputFieldText() const = 0;
  // Replaces the message of the open dialog.
  virtual void SetMessageText(const QString& text) = 0;
  virtual bool IsOpen() const = 0;
};

}  // namespace platform
