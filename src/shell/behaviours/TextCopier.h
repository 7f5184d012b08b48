#pragma once

#include <QPointer>

#include "engine/Component.h"

namespace shell {

// Keeps one text showing what another shows, copied after every frame's steps (a shadow or outline
// label that must never lag its original).
class TextCopier : public engine::Component {
  Q_OBJECT
  // Any two items with a `text` property.
  Q_PROPERTY(QObject* text MEMBER text)
  Q_PROPERTY(QObject* originalText MEMBER originalText)

 public:
  QPointer<QObject> text;
  QPointer<QObject> originalText;

 protected:
  void LateUpdate() override;
};

}  // namespace shell
