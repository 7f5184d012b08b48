#pragma once

#include <QUrl>

namespace progression {

// The table picture of an item level; none for 0 or a level without a row.
QUrl SpriteOfLevel(int level);

}  // namespace progression
