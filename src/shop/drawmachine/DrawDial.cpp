#include "shop/drawmachine/DrawDial.h"

namespace shop {

void DrawDial::LateUpdate() {
  if (!rectTransform || !roller) return;
  // The picture turns the screen's way: counter-clockwise in the world is a negative item rotation.
  rectTransform->setRotation(-roller->Rotation() * rotationMultiplier);
}

}  // namespace shop
