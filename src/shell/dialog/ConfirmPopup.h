#pragma once

#include <functional>

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "shell/dialog/GenericPopupRequest.h"
#include "shell/popup/Subcanvas.h"

namespace shell {

// The game's one modal dialog. Every way of opening it ends in `OpenGenericPopup`, which lays out
// the title, message, pictures, input field, up to five buttons and a countdown; opening it again
// while open replaces the content. Button handlers only run the caller's action: callers close the
// dialog themselves. The QML view binds to the content properties and calls the handlers.
class ConfirmPopup : public engine::Component, public platform::IPlatformConfirmPopup {
  Q_OBJECT
  // Scene-set parts.
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(QQuickItem* button1 MEMBER button1)
  Q_PROPERTY(QQuickItem* button2 MEMBER button2)
  Q_PROPERTY(QQuickItem* claimButton MEMBER claimButton)
  Q_PROPERTY(QQuickItem* claimImage MEMBER claimImage)
  Q_PROPERTY(QQuickItem* inputField MEMBER inputField)
  Q_PROPERTY(QString riceClaimImageSprite MEMBER riceClaimImageSprite)
  Q_PROPERTY(QString riceClaimButtonImageSprite MEMBER riceClaimButtonImageSprite)
  Q_PROPERTY(QString gemClaimImageSprite MEMBER gemClaimImageSprite)
  Q_PROPERTY(QString gemClaimButtonImageSprite MEMBER gemClaimButtonImageSprite)

  // Content of the current opening.
  // The dialog body's width in canvas units.
  Q_PROPERTY(int bodyWidth READ BodyWidth NOTIFY contentChanged)
  // Anchored at the bottom centre instead of the centre.
  Q_PROPERTY(bool atBottom READ AtBottom NOTIFY contentChanged)
  Q_PROPERTY(bool closeButtonVisible READ CloseButtonVisible NOTIFY contentChanged)
  // The invisible catcher of touches outside the dialog.
  Q_PROPERTY(bool blocksTouchesOutside READ BlocksTouchesOutside NOTIFY contentChanged)
  Q_PROPERTY(bool topImageVisible READ TopImageVisible NOTIFY contentChanged)
  Q_PROPERTY(QString topImageSprite READ TopImageSprite NOTIFY contentChanged)
  // The header style shown (Header).
  Q_PROPERTY(int headerStyle READ HeaderStyle NOTIFY contentChanged)
  Q_PROPERTY(QString titleText READ TitleText NOTIFY contentChanged)
  Q_PROPERTY(QString decoratedTitleText READ DecoratedTitleText NOTIFY contentChanged)
  Q_PROPERTY(QString decorated2TitleText READ Decorated2TitleText NOTIFY contentChanged)
  Q_PROPERTY(QString decorated3TitleText READ Decorated3TitleText NOTIFY contentChanged)
  Q_PROPERTY(bool titleVisible READ TitleVisible NOTIFY contentChanged)
  Q_PROPERTY(bool decoratedHeaderVisible READ DecoratedHeaderVisible NOTIFY contentChanged)
  Q_PROPERTY(bool decorated2HeaderVisible READ Decorated2HeaderVisible NOTIFY contentChanged)
  Q_PROPERTY(bool decorated3HeaderVisible READ Decorated3HeaderVisible NOTIFY contentChanged)
  // Negative for the headers that stand out above the body.
  Q_PROPERTY(int titleTopPadding READ TitleTopPadding NOTIFY contentChanged)
  Q_PROPERTY(bool messageVisible READ MessageVisible NOTIFY contentChanged)
  // Font of the message and the plain title; empty: the language's font.
  Q_PROPERTY(QString titleMessageFont READ TitleMessageFont NOTIFY contentChanged)
  Q_PROPERTY(bool popupImageVisible READ PopupImageVisible NOTIFY contentChanged)
  Q_PROPERTY(QString popupImageSprite READ PopupImageSprite NOTIFY contentChanged)
  // How far the picture reaches above its frame.
  Q_PROPERTY(double popupImageTopOffset READ PopupImageTopOffset NOTIFY contentChanged)
  Q_PROPERTY(int popupImageHeight READ PopupImageHeight NOTIFY contentChanged)
  Q_PROPERTY(bool button1Visible READ Button1Visible NOTIFY contentChanged)
  Q_PROPERTY(QString button1Text READ Button1Text NOTIFY contentChanged)
  Q_PROPERTY(bool button2Visible READ Button2Visible NOTIFY contentChanged)
  Q_PROPERTY(QString button2Text READ Button2Text NOTIFY contentChanged)
  Q_PROPERTY(bool claimButtonVisible READ ClaimButtonVisible NOTIFY contentChanged)
  Q_PROPERTY(QString claimButtonText READ ClaimButtonText NOTIFY contentChanged)
  Q_PROPERTY(QString claimImageSprite READ ClaimImageSprite NOTIFY contentChanged)
  Q_PROPERTY(QString claimButtonImageSprite READ ClaimButtonImageSprite NOTIFY contentChanged)
  Q_PROPERTY(bool secondRowVisible READ SecondRowVisible NOTIFY contentChanged)
  Q_PROPERTY(bool button4Visible READ Button4Visible NOTIFY contentChanged)
  Q_PROPERTY(QString button4Text READ Button4Text NOTIFY contentChanged)
  Q_PROPERTY(bool button5Visible READ Button5Visible NOTIFY contentChanged)
  Q_PROPERTY(QString button5Text READ Button5Text NOTIFY contentChanged)
  Q_PROPERTY(bool inputFieldVisible READ InputFieldVisible NOTIFY contentChanged)
  Q_PROPERTY(QString inputFieldPlaceholder READ InputFieldPlaceholder NOTIFY contentChanged)
  // The field takes digits only and asks for the number pad.
  Q_PROPERTY(bool inputFieldIntegerOnly READ InputFieldIntegerOnly NOTIFY contentChanged)
  // The row of per-line stop toggles.
  Q_PROPERTY(bool gatherButtonConfigGroupVisible READ GatherButtonConfigGroupVisible NOTIFY contentChanged)
  // The row of per-line buttons.
  Q_PROPERTY(bool customSpawnAtOnceButtonGroupVisible READ CustomSpawnAtOnceButtonGroupVisible NOTIFY contentChanged)
  // Production lines that can spawn: as many toggles or buttons show.
  Q_PROPERTY(int spawnableLineCount READ SpawnableLineCount NOTIFY contentChanged)
  // How the per-line buttons behave (a `platform::CoreIndexSelectionMode`): each button sets itself up by it.
  Q_PROPERTY(int coreIndexSelectionMode READ CoreIndexSelectionModeValue NOTIFY contentChanged)
  Q_PROPERTY(QString messageText READ MessageText WRITE SetMessageText NOTIFY contentChanged)
  // The message as shown: with its colour tags as styled markup when it has any.
  Q_PROPERTY(QString messageMarkup READ MessageMarkup NOTIFY contentChanged)
  Q_PROPERTY(bool messageHasMarkup READ MessageHasMarkup NOTIFY contentChanged)
  // The view writes what the player types back here.
  Q_PROPERTY(QString inputFieldText READ InputFieldText WRITE SetInputFieldText NOTIFY inputFieldTextChanged)
  Q_PROPERTY(int autoCloseRemainSec READ AutoCloseRemainSec WRITE SetAutoCloseRemainSec NOTIFY autoCloseChanged)
  Q_PROPERTY(QString autoCloseText READ AutoCloseText NOTIFY autoCloseChanged)
  Q_PROPERTY(bool autoCloseVisible READ AutoCloseVisible NOTIFY autoCloseChanged)
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)

 public:
  using engine::Component::Component;

  // Published by the scene registry; scenes without the dialog publish the console fallback.
  static inline engine::Published<platform::IPlatformConfirmPopup> Instance;

  QPointer<Subcanvas> subcanvas;
  QPointer<QQuickItem> button1, button2, claimButton, claimImage, inputField;
  QString riceClaimImageSprite, riceClaimButtonImageSprite, gemClaimImageSprite, gemClaimButtonImageSprite;

  // --- IPlatformConfirmPopup ---
  void OpenYesNoPopup(const QString& msg, platform::Action onYes, platform::Action onNo) override;
  void Open(const QString& msg) override;
  void Close() override;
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
  void Open(const QString& msg, platform::Action onYes, const QString& titleText, platform::Header header) override;
  void OpenRiceClaimPopup(const QString& msg, const QString& claimBtnText, platform::Action onClaim,
                          const QString& titleText, platform::Header header, int autoCloseSec) override;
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
  void OpenTwoButtonPopup(const QString& msg, platform::Action onBtn1, platform::Action onBtn2,
                          const QString& titleText, const QString& btn1Text, const QString& btn2Text,
                          platform::Header header, platform::ShowPosition showPosition, platform::Action onCloseBtn,
                          bool allowTouchEventsOutsidePopup) override;
  void OpenCoreIndexSelectionPopup(const QString& msg, const QString& titleText, const QString& btn1Text,
                                   std::function<void(int coreIndex)> buttonCallback) override;
  void Open(const QString& msg, platform::Action onYes) override;
  void OpenGatherButtonPowerDownPopup() override;
  void OpenCustomSpawnAtOncePopup() override;
  void ActivatePopupImage(const QString& popupSprite, float popupImageTopOffset, int popupImageHeight) override;
  void ActivateTopImage(const QString& sprite) override;
  void OpenGemClaimPopup(const QString& msg, const QString& claimBtnText, platform::Action onClaim,
                         const QString& titleText, platform::Header header, int autoCloseSec) override;
  QObject* ClaimImageGameObject() const override { return claimImage; }
  QString InputFieldText() const override { return inputFieldText_; }
  void SetMessageText(const QString& text) override;
  bool IsOpen() const override { return subcanvas && subcanvas->IsOpen(); }

  // --- the class's own openings ---
  void OpenYesNoPopup(const QString& msg, platform::Action onYes, platform::Action onNo, const QString& titleText,
                      platform::Header header);
  void OpenYesImagePopup(const QString& titleText, const QString& sprite, const QString& msg, const QString& btn1Text,
                         platform::Action onBtn1);
  void OpenYesNoThirdImagePopup(const QString& titleText, const QString& sprite, const QString& msg,
                                const QString& btn1Text, const QString& btn2Text, const QString& btn4Text,
                                platform::Action onBtn1, platform::Action onBtn2, platform::Action onBtn4);
  // The one opening behind all the others.
  void OpenGenericPopup(const GenericPopupRequest& request);
  void UpdateTitle(const QString& titleText, platform::Header header);
  void SetPopupImageHeight(int height);

  QString MessageText() const { return messageText_; }
  bool MessageHasMarkup() const;
  QString MessageMarkup() const;
  void SetInputFieldText(const QString& text);
  // Seconds left of the countdown; -1 when there is none.
  int AutoCloseRemainSec() const { return autoCloseRemainSec_; }
  void SetAutoCloseRemainSec(int seconds);
  QString AutoCloseText() const { return autoCloseText_; }
  bool AutoCloseVisible() const { return autoCloseRemainSec_ > 0; }

  int BodyWidth() const { return bodyWidth_; }
  bool AtBottom() const { return atBottom_; }
  bool CloseButtonVisible() const { return closeButtonVisible_; }
  bool BlocksTouchesOutside() const { return blocksTouchesOutside_; }
  bool TopImageVisible() const { return topImageVisible_; }
  const QString& TopImageSprite() const { return topImageSprite_; }
  int HeaderStyle() const { return headerStyle_; }
  const QString& TitleText() const { return titleText_; }
  const QString& DecoratedTitleText() const { return decoratedTitleText_; }
  const QString& Decorated2TitleText() const { return decorated2TitleText_; }
  const QString& Decorated3TitleText() const { return decorated3TitleText_; }
  bool TitleVisible() const { return titleVisible_; }
  bool DecoratedHeaderVisible() const { return decoratedHeaderVisible_; }
  bool Decorated2HeaderVisible() const { return decorated2HeaderVisible_; }
  bool Decorated3HeaderVisible() const { return decorated3HeaderVisible_; }
  int TitleTopPadding() const { return titleTopPadding_; }
  bool MessageVisible() const { return messageVisible_; }
  const QString& TitleMessageFont() const { return titleMessageFont_; }
  bool PopupImageVisible() const { return popupImageVisible_; }
  const QString& PopupImageSprite() const { return popupImageSprite_; }
  double PopupImageTopOffset() const { return popupImageTopOffset_; }
  int PopupImageHeight() const { return popupImageHeight_; }
  bool Button1Visible() const { return button1Visible_; }
  const QString& Button1Text() const { return button1Text_; }
  bool Button2Visible() const { return button2Visible_; }
  const QString& Button2Text() const { return button2Text_; }
  bool ClaimButtonVisible() const { return claimButtonVisible_; }
  const QString& ClaimButtonText() const { return claimButtonText_; }
  const QString& ClaimImageSprite() const { return claimImageSprite_; }
  const QString& ClaimButtonImageSprite() const { return claimButtonImageSprite_; }
  bool SecondRowVisible() const { return secondRowVisible_; }
  bool Button4Visible() const { return button4Visible_; }
  const QString& Button4Text() const { return button4Text_; }
  bool Button5Visible() const { return button5Visible_; }
  const QString& Button5Text() const { return button5Text_; }
  bool InputFieldVisible() const { return inputFieldVisible_; }
  const QString& InputFieldPlaceholder() const { return inputFieldPlaceholder_; }
  bool InputFieldIntegerOnly() const { return inputFieldIntegerOnly_; }
  bool GatherButtonConfigGroupVisible() const { return gatherButtonConfigGroupVisible_; }
  bool CustomSpawnAtOnceButtonGroupVisible() const { return customSpawnAtOnceButtonGroupVisible_; }
  int SpawnableLineCount() const { return spawnableLineCount_; }
  int CoreIndexSelectionModeValue() const { return coreIndexSelectionMode_; }

  // The production lines able to spawn, which the dialog's per-line rows show; the scene that has a board
  // tells the dialog how to count them, and without one there are none.
  static inline std::function<int()> spawnableLineCountSource;

  // --- handlers wired in the view ---
  Q_INVOKABLE void OnButton1();
  Q_INVOKABLE void OnButton2();
  Q_INVOKABLE void OnClaimButton();
  Q_INVOKABLE void OnButton4();
  Q_INVOKABLE void OnButton5();
  Q_INVOKABLE void OnCloseButton();
  // Tapping the countdown stops it.
  Q_INVOKABLE void OnAutoCloseTextClick();
  // A per-line button in the simple mode: hands the line to the caller's action, while the dialog is open.
  Q_INVOKABLE void OnCoreIndexSelected(int coreIndex);

  // --- popup messages ---
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup() {}
  // The back key: claim, else close, else the second, else the first button.
  Q_INVOKABLE void ExecuteClosePopupDefaultAction();

 signals:
  void contentChanged();
  void inputFieldTextChanged();
  void autoCloseChanged();
  void openChanged();
  // Plays the dialog's spring-in.
  void appear();
  // Puts the keyboard into the input field.
  void inputFieldActivated();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The rice and gem claim popups: only the claim pictures differ.
  void OpenClaimPopup(const QString& msg, const QString& claimBtnText, platform::Action onClaim,
                      const QString& titleText, platform::Header header, int autoCloseSec, const QString& claimImage,
                      const QString& claimBackground);
  engine::Routine AutoClose();
  platform::Action CloseAction();
  // Runs a caller's action; a failure is logged and the game goes on.
  static void Run(const platform::Action& action, const char* what);
  static int CanSpawnGatherButtonCount() { return spawnableLineCountSource ? spawnableLineCountSource() : 0; }
  void Select(QQuickItem* control);

  platform::Action onButton1_, onButton2_, onClaimButton_, onButton4_, onButton5_, onCloseButton_;
  // Kept for the per-line buttons, which the board's production lines fill in.
  std::function<void(int)> coreIndexSelectionCallback_;
  int coreIndexSelectionMode_ = 0;
  QString messageText_;
  QString inputFieldText_;
  int autoCloseRemainSec_ = -1;
  QString autoCloseText_;
  int bodyWidth_ = 480;
  bool atBottom_ = false;
  bool closeButtonVisible_ = false;
  bool blocksTouchesOutside_ = true;
  bool topImageVisible_ = false;
  QString topImageSprite_;
  int headerStyle_ = 0;
  QString titleText_;
  QString decoratedTitleText_;
  QString decorated2TitleText_;
  QString decorated3TitleText_;
  bool titleVisible_ = true;
  bool decoratedHeaderVisible_ = false;
  bool decorated2HeaderVisible_ = false;
  bool decorated3HeaderVisible_ = false;
  int titleTopPadding_ = 0;
  bool messageVisible_ = false;
  QString titleMessageFont_;
  bool popupImageVisible_ = false;
  QString popupImageSprite_;
  double popupImageTopOffset_ = 0;
  int popupImageHeight_ = 80;
  bool button1Visible_ = false;
  QString button1Text_;
  bool button2Visible_ = false;
  QString button2Text_;
  bool claimButtonVisible_ = false;
  QString claimButtonText_;
  QString claimImageSprite_;
  QString claimButtonImageSprite_;
  bool secondRowVisible_ = false;
  bool button4Visible_ = false;
  QString button4Text_;
  bool button5Visible_ = false;
  QString button5Text_;
  bool inputFieldVisible_ = false;
  QString inputFieldPlaceholder_;
  bool inputFieldIntegerOnly_ = false;
  bool gatherButtonConfigGroupVisible_ = false;
  bool customSpawnAtOnceButtonGroupVisible_ = false;
  int spawnableLineCount_ = 0;
};

}  // namespace shell
