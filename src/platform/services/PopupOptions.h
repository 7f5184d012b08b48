#pragma once

#include <cstdint>

namespace platform {

// The dialog's title style.
enum class Header : int32_t { Normal = 0, Decorated = 1, Decorated2 = 2, Decorated3 = 3 };

// The dialog's width; the value is the width in layout units.
enum class WidthType : int32_t { Normal = 480, Narrow = 380 };

// Where the dialog stands on the screen.
enum class ShowPosition : int32_t { Center = 0, Bottom = 1 };

// What the dialog's row of production-line buttons does.
enum class CoreIndexSelectionMode : int32_t { DontCare = 0, CustomSpawnAtOnce = 1, SimpleButton = 2 };

// Which characters the dialog's input field accepts; Integer also brings up the number pad.
enum class CharacterValidation : int32_t { None = 0, Integer = 1 };

}  // namespace platform
