#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/codec/Fields.h"
#include "core/util/UDateTime.h"

namespace online {

// The notice last shown and the two live-event multipliers that outlive a session: lucky-draw rice
// rewards and stain gem rewards, each with its UTC window. The hub keeps one and the save stores it. A
// multiplier counts only inside its window and only when it is at least 2.
struct NoticeData {
  std::string title;
  std::string text;  // as fetched
  std::string detailUrl;
  int32_t eventDrawRiceRateRatio = 1;
  int32_t eventStainGemRatio = 1;
  core::UDateTime eventDrawRiceRateRatioBegin;
  core::UDateTime eventDrawRiceRateRatioEnd;
  core::UDateTime eventStainGemRatioBegin;
  core::UDateTime eventStainGemRatioEnd;

  static constexpr auto Fields() {
    using R = NoticeData;
    return std::tuple{
        core::Field<&R::title>{"title"},
        core::Field<&R::text>{"text"},
        core::Field<&R::detailUrl>{"detailUrl"},
        core::Field<&R::eventDrawRiceRateRatio>{"eventDrawRiceRateRatio"},
        core::Field<&R::eventStainGemRatio>{"eventStainGemRatio"},
        core::Field<&R::eventDrawRiceRateRatioBegin>{"eventDrawRiceRateRatioBegin"},
        core::Field<&R::eventDrawRiceRateRatioEnd>{"eventDrawRiceRateRatioEnd"},
        core::Field<&R::eventStainGemRatioBegin>{"eventStainGemRatioBegin"},
        core::Field<&R::eventStainGemRatioEnd>{"eventStainGemRatioEnd"},
    };
  }
};

}  // namespace online
