#pragma once

#include <QPointer>

#include "engine/Component.h"
#include "shell/behaviours/SkipRenderGraphic.h"
#include "shell/popup/BackButtonHandler.h"

namespace shell {

// Sits on the open list of the settings popup's language dropdown, which exists only while the list is
// open. While it lives, the blocker behind the list catches touches and the back key closes the list;
// when the list goes, both are undone.
class LanguageDropdownContent : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool backButtonHandlerPushed READ BackButtonHandlerPushed)
  // Found at creation by its name when not set.
  Q_PROPERTY(shell::SkipRenderGraphic* dropdownBlocker READ DropdownBlocker WRITE SetDropdownBlocker)

 public:
  // The object name of the blocker behind the list.
  static inline const QString kBlockerName = QStringLiteral("Language Dropdown Blocker");

  ~LanguageDropdownContent() override;

  bool BackButtonHandlerPushed() const { return backButtonHandlerPushed_; }
  SkipRenderGraphic* DropdownBlocker() const { return dropdownBlocker_; }
  void SetDropdownBlocker(SkipRenderGraphic* blocker) { dropdownBlocker_ = blocker; }

  // Closes the list: hides the dropdown found among its parents.
  Q_INVOKABLE void HideDropdown();

  // Hides a dropdown: any object with a Hide() (or QML hide()) method. False when it has none.
  static bool Hide(QObject* dropdown);
  // The first object with a hide method among the parents of `from` (visual parents first).
  static QObject* FindDropdown(QObject* from);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { Release(); }

 private:
  void Release();

  QPointer<SkipRenderGraphic> dropdownBlocker_;
  bool backButtonHandlerPushed_ = false;
  QPointer<BackButtonHandler> stack_;
  BackButtonHandler::Token backKeyEntry_ = 0;
};

}  // namespace shell
