#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// One research step of a recipe in the lab: the item levels it asks for and the progress it gives.
struct LabData {
  QelInt id;
  QelInt targetKelmoLevel;
  std::optional<std::vector<QelInt>> level;
  QelInt progress;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&LabData::id>{"id"},
        Field<&LabData::targetKelmoLevel>{"targetKelmoLevel"},
        Field<&LabData::level>{"level"},
        Field<&LabData::progress>{"progress"},
    };
  }
};

}  // namespace core
