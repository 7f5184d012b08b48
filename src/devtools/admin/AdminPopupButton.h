#pragma once

#include <QPointer>

#include "devtools/admin/Admin.h"
#include "engine/Component.h"

namespace devtools {

// The round button that opens the admin panel. It shows only in editor mode, and hides while the left
// Shift key is held, so that a recording of the board can be taken without it.
class AdminPopupButton : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(devtools::Admin* admin MEMBER admin)
  Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)

 public:
  using engine::Component::Component;

  QPointer<Admin> admin;

  bool Shown() const { return shown; }
  Q_INVOKABLE void OnClick();
  // The panel opens only by the button.
  Q_INVOKABLE void EnableAdminPopup() {}

 signals:
  void shownChanged();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override { HideConditional(); }

 private:
  void HideConditional();
  void SetShown(bool value);

  bool available = false;
  bool shown = false;
};

}  // namespace devtools
