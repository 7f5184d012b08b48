/*
 * Reads a Qt Quick scene from outside: it flattens the item tree, works out where an item shows
 * and extracts the text it displays. Item kinds and their values are looked up through class names
 * and property names given as strings, so no private Qt Quick header is needed. The functions keep
 * no state about items, and only ItemsInPaintOrder accepts a null pointer.
 */
#include "driver/ItemTree.h"

#include <algorithm>

#include <QQuickItem>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace driver {

namespace {

// Below this an item is as good as invisible.
constexpr double kMinOpacity = 0.01;

// Values of Text.textFormat.
constexpr int kPlainText = 0;
constexpr int kRichText = 1;
constexpr int kStyledText = 3;

void Collect(QQuickItem* item, std::vector<QQuickItem*>& out) {
  out.push_back(item);
  QList<QQuickItem*> children = item->childItems();
  // The sort must be stable so that siblings of equal z keep their childItems() order: z values 0,
  // 1, 0 come out as first, third, second.
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (QQuickItem* child : children)
    Collect(child, out);
}

bool IsTextItem(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

}  // namespace

QRectF WindowRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

std::vector<QQuickItem*> ItemsInPaintOrder(QQuickItem* root) {
  std::vector<QQuickItem*> items;
  if (root) Collect(root, items);
  return items;
}

std::optional<ItemPlacement> ShownPlacement(const QQuickItem* item, const QRectF& window) {
  if (!item->isVisible()) return std::nullopt;
  double opacity = 1;
  QRectF clip = window;
  // Opacity multiplies down the ancestors, so 0.1 inside 0.05 gives 0.005 and counts as hidden.
  // The item's own clip is skipped because it could only cut to the item's own rectangle.
  for (const QQuickItem* i = item; i; i = i->parentItem()) {
    opacity *= i->opacity();
    if (i != item && i->clip()) clip &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
  }
  if (opacity < kMinOpacity) return std::nullopt;
  const QRectF rect = WindowRect(item);
  // Intersecting a rectangle without area gives nothing, so such an item is judged by its top-left
  // corner, with the clip's edges counted as inside.
  if (rect.isEmpty()) {
    const QPointF at = rect.topLeft();
    const bool inside =
        at.x() >= clip.left() && at.x() <= clip.right() && at.y() >= clip.top() && at.y() <= clip.bottom();
    if (!inside) return std::nullopt;
    return ItemPlacement{rect, QRectF(at, QSizeF(0, 0))};
  }
  const QRectF visible = rect & clip;
  if (visible.isEmpty()) return std::nullopt;
  return ItemPlacement{rect, visible};
}

std::optional<QString> ShownTextOf(const QQuickItem* item) {
  if (!IsTextItem(item)) return std::nullopt;
  if (item->inherits("QQuickTextInput")) return item->property("displayText").toString();
  const QString text = item->property("text").toString();
  const int format = item->property("textFormat").toInt();
  // Formats other than plain, rich and styled are decided by the content itself. Plain text keeps
  // its tags as literal characters.
  const bool rich = format == kRichText || format == kStyledText || (format != kPlainText && Qt::mightBeRichText(text));
  return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

bool IsTextTruncated(const QQuickItem* item) {
  return item->inherits("QQuickText") && item->property("truncated").toBool();
}

QString TypeName(const QObject* object) {
  static const QRegularExpression qmlSuffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
  QString name = QString::fromLatin1(object->metaObject()->className());
  name.remove(qmlSuffix);
  // The size check keeps a class called just "QQuick" from ending up with an empty name.
  if (name.startsWith(QLatin1String("QQuick")) && name.size() > 6) name.remove(0, 6);
  const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
  if (scope >= 0) name.remove(0, scope + 2);
  return name;
}

}  // namespace driver
