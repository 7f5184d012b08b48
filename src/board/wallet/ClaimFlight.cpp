/*
 * Builds the icon from its QML template with the engine of the hub's flying layer, then centres it
 * over the claim picture; a missing layer, engine or icon gives null.
 */
#include "board/wallet/ClaimFlight.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include "board/effects/BoardSpace.h"
#include "board/hub/IKelmoSpawner.h"
#include "engine/Log.h"

namespace board {

QQuickItem* LaunchClaimIcon(IKelmoSpawner& hub, QObject* claimImage, const QString& sprite) {
  QQuickItem* parent = hub.AnimatedIncrementParent();
  QQmlEngine* engine = parent ? qmlEngine(parent) : nullptr;
  if (!engine) return nullptr;
  QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/kelmo/board/wallet/ClaimIcon.qml")));
  auto* icon = qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"sprite", sprite}}));
  if (!icon) {
    engine::Log::Error(QStringLiteral("The claimed reward's picture cannot be made: ") + component.errorString());
    return nullptr;
  }
  // The QObject parent owns the icon, while the parent item makes it part of the visual scene;
  // both are needed.
  icon->setParent(parent);
  icon->setParentItem(parent);
  // Without a picture to start from, the icon stays where its template puts it.
  if (auto* from = qobject_cast<QQuickItem*>(claimImage))
    BoardSpace::SetWorldCentre(icon, BoardSpace::WorldCentre(from));
  return icon;
}

}  // namespace board
