#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QString>

class QObject;
class QQuickItem;

namespace driver {

// Where an item shows in the window: its whole rectangle and the part left after clipping ancestors
// and the window's edges, both in window pixels.
struct ItemPlacement {
  QRectF rect;
  QRectF visibleRect;
};

// The item's own rectangle (not its content's) in window pixels.
QRectF WindowRect(const QQuickItem* item);

// The item and everything under it in paint order (children by z, then declaration order).
std::vector<QQuickItem*> ItemsInPaintOrder(QQuickItem* root);

// The item's placement if a person could see it: visible, not fully transparent, and not clipped away
// or outside `window` (a zero-size item counts by its position).
std::optional<ItemPlacement> ShownPlacement(const QQuickItem* item, const QRectF& window);

// The text a text item shows, tags removed and passwords masked; nothing for other items.
std::optional<QString> ShownTextOf(const QQuickItem* item);
// Whether a text item had to cut its text short.
bool IsTextTruncated(const QQuickItem* item);

// The QML type name: "KButton" rather than "KButton_QMLTYPE_3", "Text" rather than "QQuickText".
QString TypeName(const QObject* object);

}  // namespace driver
