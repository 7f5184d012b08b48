#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/services/Action.h"
#include "shell/message/ModalBannerCancelCanvas.h"
#include "shell/popup/Subcanvas.h"

namespace shell {

// A title strip that blocks the board's input for a while (fever, contest, the whack-a-cat game).
class ModalBannerPopup : public engine::Component {
  Q_OBJECT
  // Made non-interactable while the banner is shown.
  Q_PROPERTY(QQuickItem* blockCanvasGroup MEMBER blockCanvasGroup)
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(shell::ModalBannerCancelCanvas* modalBannerCancelCanvas MEMBER modalBannerCancelCanvas)
  Q_PROPERTY(QString title READ Title NOTIFY titleChanged)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> blockCanvasGroup;
  QPointer<Subcanvas> subcanvas;
  QPointer<ModalBannerCancelCanvas> modalBannerCancelCanvas;

  // Opens the banner with the title and gives a wait of `waitTime` seconds of game time for the
  // caller's routine: `co_await banner->ShowAndWait(title, 2)`. The banner stays until `Close`.
  engine::WaitCondition ShowAndWait(const QString& titleText, float waitTime);
  Q_INVOKABLE void Close();
  // The fast-forward button shows only when its action is given.
  void ShowCancelButton(platform::Action inOnCancel, platform::Action inOnFastforwardButton);
  Q_INVOKABLE void HideCancelButton();
  Q_INVOKABLE void OnCancelButton();
  Q_INVOKABLE void OnFastforwardButton();

  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup();

  QString Title() const { return title_; }

 signals:
  void titleChanged();
  // Plays the banner's spring-in.
  void appear();

 private:
  QString title_;
  platform::Action onCancel_, onFastforwardButton_;
};

}  // namespace shell
