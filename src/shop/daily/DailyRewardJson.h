#pragma once

#include <optional>

#include <QtCore/QString>

#include "core/tables/DailyRewardData.h"

namespace shop {

// The text form of a calendar row kept in a stash slot: one JSON object with the record's eight field
// names as keys. Masked fields keep their masked form ({"value": word} for a number, {"value": [bytes]}
// for a text), so a slot reads back only under the masks it was written with.
namespace DailyRewardJson {

QString ToJsonText(const core::DailyRewardData& data);
// A key that is absent leaves the field at its default; nothing when the text is no JSON object.
std::optional<core::DailyRewardData> FromJsonText(const QString& text);

}  // namespace DailyRewardJson

}  // namespace shop
