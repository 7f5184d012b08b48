#pragma once

#include <QImage>
#include <QString>

#include "ArtPack.h"

namespace artpack {

// Labelled sheets of the hand-drawn pictures, rendered as the game renders them, for an artist to judge
// the set: every icon and ui picture at shop size and at 32 px with the shop's skin previews, every
// background, every floor with its stripes and a few creatures on it, and every background with its floor
// as the board scene shows them. `creatureDir` is the folder of the built whole creature pictures
// (share/kelmo/art/kelm); without it the floors stand empty.
QImage IconSheet(const ArtPack& pack);
QImage BackgroundSheet(const ArtPack& pack);
QImage FloorSheet(const ArtPack& pack, const QString& creatureDir);
QImage SceneSheet(const ArtPack& pack, const QString& creatureDir);

// The floor a background is shown with in the scene sheet.
int FloorForBackground(int background);

}  // namespace artpack
