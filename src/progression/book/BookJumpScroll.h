#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace progression {

// Scrolls the item book once, the first time it opens, so that the row of the highest level reached
// stands near the bottom of the view. Later openings leave the scroll where the player put it.
//
// `bookViewport` is the book's Flickable, `gridLayoutGroup` its grid of cells, which carries
// `cellWidth` and `cellHeight` beside its spacings and paddings; `entryGroup` is the scrolled content.
class BookJumpScroll : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* entryGroup MEMBER entryGroup)
  Q_PROPERTY(QQuickItem* bookViewport MEMBER bookViewport)
  Q_PROPERTY(QQuickItem* gridLayoutGroup MEMBER gridLayoutGroup)
  Q_PROPERTY(bool isJumped READ IsJumped)

 public:
  using engine::Component::Component;

  struct Layout {
    double gridWidth = 0;
    double paddingLeft = 0;
    double paddingRight = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    double spacingX = 0;
    double spacingY = 0;
    double viewportHeight = 0;
  };
  // Where the content's top should go for the highest level reached, or the error number (1..3) of a
  // layout that cannot be measured.
  struct Target {
    int error = 0;
    double y = 0;
  };
  static Target JumpTarget(const Layout& layout, int lastKelmoLevel, int cellCount);

  bool IsJumped() const { return isJumped; }
  Q_INVOKABLE void JumpScroll();

  QPointer<QQuickItem> entryGroup;
  QPointer<QQuickItem> bookViewport;
  QPointer<QQuickItem> gridLayoutGroup;

 private:
  Layout MeasureLayout() const;

  bool isJumped = false;
};

}  // namespace progression
