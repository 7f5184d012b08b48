#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// One mutant variant: its bit in an item level's mutant field (bit id - 1) and its body sprite.
struct MutantKelmoData {
  QelInt id = QelInt(0);
  QelString sprite;
  QelString name;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&MutantKelmoData::id>{"id"},
        Field<&MutantKelmoData::sprite>{"sprite"},
        Field<&MutantKelmoData::name>{"name"},
    };
  }
};

}  // namespace core
