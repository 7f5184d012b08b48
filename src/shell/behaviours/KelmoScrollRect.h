#pragma once

#include <QPointer>

#include "engine/Component.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/WeakList.h"

namespace shell {

// A scroll view that sleeps while any of the groups it lies in is fully invisible, so hidden lists
// cost nothing. Decided after every frame's steps: an alpha of exactly 0 puts it to sleep, any other
// value keeps it scrolling.
class KelmoScrollRect : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<shell::CanvasGroup> parentCanvasGroupList READ ParentList)
  // The scroll view it governs (a Flickable); its `interactive` follows `scrolling` when set.
  Q_PROPERTY(QObject* scrollView MEMBER scrollView)
  Q_PROPERTY(bool scrolling READ IsScrolling NOTIFY scrollingChanged)

 public:
  WeakList<CanvasGroup> parentCanvasGroupList;
  QPointer<QObject> scrollView;

  bool IsScrolling() const { return scrolling_; }

 signals:
  void scrollingChanged();

 protected:
  void LateUpdate() override;

 private:
  QQmlListProperty<CanvasGroup> ParentList() { return parentCanvasGroupList.Property(this); }

  bool scrolling_ = true;
};

}  // namespace shell
