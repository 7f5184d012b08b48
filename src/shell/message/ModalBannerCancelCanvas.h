#pragma once

#include <QPointer>

#include "engine/Component.h"
#include "shell/popup/Subcanvas.h"

namespace shell {

// The cancel strip under a modal banner, with an optional fast-forward button; it opens and closes
// on its own, independently of the banner.
class ModalBannerCancelCanvas : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(bool fastforwardButtonVisible READ FastforwardButtonVisible NOTIFY changed)

 public:
  using engine::Component::Component;

  QPointer<Subcanvas> subcanvas;

  bool FastforwardButtonVisible() const { return fastforwardButtonVisible_; }
  void SetFastforwardButtonVisible(bool visible) {
    if (fastforwardButtonVisible_ == visible) return;
    fastforwardButtonVisible_ = visible;
    emit changed();
  }

 signals:
  void changed();

 private:
  bool fastforwardButtonVisible_ = false;
};

}  // namespace shell
