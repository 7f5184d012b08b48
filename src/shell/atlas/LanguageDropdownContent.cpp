/*
 * Ties the open list to two ways of closing it. Awake finds the blocker, Start turns on its touch
 * catching and pushes a back-key action, and Release undoes both. The back key leads to
 * HideDropdown, which climbs from the owner to an object with a hide method and calls it by name,
 * so no dropdown type is needed here.
 */
#include "shell/atlas/LanguageDropdownContent.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>

#include "shell/popup/BackButtonHandler.h"

namespace shell {

namespace {

SkipRenderGraphic* FindBlocker(QObject* from) {
  QObject* root = from;
  // An item in a window is searched for from the window's content root; otherwise the climb ends
  // at the topmost object parent.
  if (auto* item = qobject_cast<QQuickItem*>(from); item && item->window()) {
    root = item->window()->contentItem();
  } else {
    while (root && root->parent())
      root = root->parent();
  }
  if (!root) return nullptr;
  if (auto* self = qobject_cast<SkipRenderGraphic*>(root);
      self && self->objectName() == LanguageDropdownContent::kBlockerName) {
    return self;
  }
  // Items hang under their visual parents, which need not be their object parents.
  QList<QObject*> open{root};
  // Breadth-first search, so a match nearer the root wins.
  while (!open.isEmpty()) {
    QObject* o = open.takeFirst();
    if (auto* blocker = qobject_cast<SkipRenderGraphic*>(o);
        blocker && blocker->objectName() == LanguageDropdownContent::kBlockerName) {
      return blocker;
    }
    for (QObject* child : o->children())
      open.append(child);
    if (auto* item = qobject_cast<QQuickItem*>(o)) {
      for (QQuickItem* child : item->childItems()) {
        // Children whose object parent is this item were queued by the loop above.
        if (child->parent() != o) open.append(child);
      }
    }
  }
  return nullptr;
}

}  // namespace

LanguageDropdownContent::~LanguageDropdownContent() {
  // The list may be torn down by its dropdown directly, without the engine's destroy step.
  Release();
}

void LanguageDropdownContent::Awake() {
  if (!dropdownBlocker_) dropdownBlocker_ = FindBlocker(Owner());
}

void LanguageDropdownContent::Start() {
  if (dropdownBlocker_) dropdownBlocker_->SetRaycastTarget(true);
  stack_ = BackButtonHandler::Instance.Get();
  if (stack_) {
    // The guarded pointer turns the action into a no-op if the list is destroyed before the entry
    // runs.
    backKeyEntry_ = stack_->PushAction([self = QPointer<LanguageDropdownContent>(this)] {
      if (self) self->HideDropdown();
    });
  }
  backButtonHandlerPushed_ = true;
}

// Can run twice, from OnDestroy and then the destructor; the flag limits the entry's removal to
// one time.
void LanguageDropdownContent::Release() {
  if (dropdownBlocker_) dropdownBlocker_->SetRaycastTarget(false);
  if (backButtonHandlerPushed_) {
    // Its own entry, wherever it stands by now: something may have opened above the list.
    if (stack_) stack_->RemoveAction(backKeyEntry_);
    backButtonHandlerPushed_ = false;
  }
}

void LanguageDropdownContent::HideDropdown() {
  if (QObject* dropdown = FindDropdown(Owner())) Hide(dropdown);
}

bool LanguageDropdownContent::Hide(QObject* dropdown) {
  if (!dropdown) return false;
  const QMetaObject* meta = dropdown->metaObject();
  for (const char* name : {"Hide()", "hide()"}) {
    const int index = meta->indexOfMethod(name);
    // The direct call finishes before Hide returns, and its result tells whether the invocation
    // worked.
    if (index >= 0) return meta->method(index).invoke(dropdown, Qt::DirectConnection);
  }
  return false;
}

QObject* LanguageDropdownContent::FindDropdown(QObject* from) {
  const auto hasHide = [](QObject* o) {
    return o->metaObject()->indexOfMethod("Hide()") >= 0 || o->metaObject()->indexOfMethod("hide()") >= 0;
  };
  // The search begins with `from` itself, so an object that can hide is its own answer.
  for (QObject* o = from; o;) {
    if (hasHide(o)) return o;
    auto* item = qobject_cast<QQuickItem*>(o);
    o = item && item->parentItem() ? item->parentItem() : o->parent();
  }
  return nullptr;
}

}  // namespace shell
