#pragma once

namespace automation {

// The short message that a legend shows when it has done something on the player's behalf: never in
// the error style.
namespace LegendToast {

// Shows the localised text of a reference ("\\key"); nothing without the message area.
void Show(const char* textReference);

}  // namespace LegendToast
}  // namespace automation
