#pragma once

#include <QtCore/QString>

class QObject;
class QQuickItem;

namespace board {

class IKelmoSpawner;

// The picture of a claimed reward: made under the hub's layer of flying counters, over the claim
// dialog's picture, for `IncreaseRiceAnimated` or `IncreaseGemAnimated` to fly to its counter. Nothing
// when the scene cannot make it; the amount is then credited without a flight.
QQuickItem* LaunchClaimIcon(IKelmoSpawner& hub, QObject* claimImage, const QString& sprite);

}  // namespace board
