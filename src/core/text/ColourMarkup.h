#pragma once

#include <QtCore/QString>

namespace core {

// The game's texts mark coloured words with <color=NAME>...</color> (a name or #RRGGBB). This turns
// such a text into the styled markup a text item shows: the tags become font colours, everything else
// is shown exactly as written (escaped), and line breaks stay line breaks.
QString ColourTagsToMarkup(const QString& text);

}  // namespace core
