#include <QQmlEngine>

namespace shop {

void RegisterDrawPieceTypes() {}

}  // namespace shop
