#pragma once

#include <functional>

#include <QString>

#include "platform/services/Action.h"
#include "platform/services/PopupOptions.h"

namespace shell {

// Everything one opening of the dialog asks for. The defaults are what every variant passes unless it
// says otherwise: one plain title, no buttons, width 480 in the centre, touches outside blocked, no
// countdown, the language font, the rice claim pictures and neither production-line row.
struct GenericPopupRequest {
  QString msg;
  platform::Action onBtn1, onBtn2;
  platform::Action onBtn3;  // the claim button
  QString titleText;
  platform::Header header = platform::Header::Normal;
  QString btn1Text, btn2Text, btn3Text;
  QString inputFieldText, inputFieldPlaceholder;
  bool showInputField = false;
  QString popupSprite, topImageSprite;
  platform::WidthType widthType = platform::WidthType::Normal;
  float popupImageTopOffset = 0;
  platform::ShowPosition showPosition = platform::ShowPosition::Center;
  platform::Action onCloseBtn;
  bool allowTouchEventsOutsidePopup = false;
  int autoCloseSec = -1;
  QString titleMessageFont;                              // empty: the current language's font
  QString claimImageSprite, claimBackgroundImageSprite;  // empty: the rice pictures
  bool showGatherButtonConfigGroup = false;
  bool showCoreIndexSelection = false;
  platform::CoreIndexSelectionMode coreIndexSelectionMode = platform::CoreIndexSelectionMode::DontCare;
  std::function<void(int coreIndex)> coreIndexSelectionCallback;
  platform::Action onBtn4, onBtn5;
  QString btn4Text, btn5Text;
};

}  // namespace shell
