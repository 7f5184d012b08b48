#pragma once

#include <QString>
#include <QStringList>

#include "engine/Component.h"

namespace gallery {

// Opens each dialog variant, the toast, the progress message and the banner of the gallery scene
// with sample texts in the current language; the gallery's buttons and the screenshot tool call it.
class DialogGalleryDriver : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QStringList shots READ Shots CONSTANT)
  Q_PROPERTY(QObject* layer MEMBER layer)
  Q_PROPERTY(QObject* banner MEMBER banner)

 public:
  using engine::Component::Component;

  QObject* layer = nullptr;
  QObject* banner = nullptr;

  static QStringList Shots();
  // Closes whatever is open, then shows `shot`.
  Q_INVOKABLE void Show(const QString& shot);
  Q_INVOKABLE void CloseAll();
};

}  // namespace gallery
