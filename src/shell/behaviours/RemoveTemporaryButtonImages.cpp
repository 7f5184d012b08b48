/*
 * Clears three of the button's pictures at creation on Android and iPhone, and leaves the button
 * alone elsewhere.
 */
#include "shell/behaviours/RemoveTemporaryButtonImages.h"

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"

namespace shell {

bool RemoveTemporaryButtonImages::IsMobilePlatform(int runtimePlatform) {
  return runtimePlatform == core::runtime_platform::kAndroid || runtimePlatform == core::runtime_platform::kIPhone;
}

void RemoveTemporaryButtonImages::Awake() {
  if (!button || !IsMobilePlatform(core::KelmoApplication::RuntimePlatform())) return;
  for (const char* name : {"highlightedSprite", "selectedSprite", "disabledSprite"}) {
    const QVariant sprite = button->property(name);
    // A null value of the same type empties the picture. The validity check matters because
    // setProperty on an unknown name would add a dynamic property.
    if (sprite.isValid()) button->setProperty(name, QVariant(sprite.metaType()));
  }
}

}  // namespace shell
