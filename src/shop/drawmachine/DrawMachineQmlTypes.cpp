#include <QQmlEngine>

namespace shop {

void RegisterDrawMachineTypes() {}

}  // namespace shop
