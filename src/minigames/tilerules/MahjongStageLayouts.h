#pragma once

#include <span>
#include <string_view>

namespace minigames {

// The stage layouts as drawn text, one entry a stage in stage order: rows separated by line breaks,
// '#' a tile position, 'o' a stone, '.' empty. The stage table parses them on first use.
std::span<const std::string_view> StageLayoutTexts();

}  // namespace minigames
