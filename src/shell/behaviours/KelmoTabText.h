#pragma once

#include <QColor>
#include <QPointer>

#include "engine/Component.h"

namespace shell {

// Colours a tab's label by whether its tab is the chosen one.
class KelmoTabText : public engine::Component {
  Q_OBJECT
  // The label: any item with a `color` property.
  Q_PROPERTY(QObject* text MEMBER text)
  Q_PROPERTY(QColor activeColor MEMBER activeColor)
  Q_PROPERTY(QColor inactiveColor MEMBER inactiveColor)

 public:
  QPointer<QObject> text;
  QColor activeColor = QColor::fromRgbF(1, 1, 1, 1);
  QColor inactiveColor = QColor::fromRgbF(0.7529412f, 0.58431375f, 0.4745098f, 1);

  Q_INVOKABLE void SetColor(bool active);
};

}  // namespace shell
