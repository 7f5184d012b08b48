/*
 * Makes the lucky-draw machine component creatable in QML from Kelmo 1.0.
 */
#include <QQmlEngine>

#include "shop/drawmachine/LuckyDrawMachine.h"

namespace shop {

void RegisterDrawMachineTypes() {
  qmlRegisterType<LuckyDrawMachine>("Kelmo", 1, 0, "LuckyDrawMachine");
}

}  // namespace shop
