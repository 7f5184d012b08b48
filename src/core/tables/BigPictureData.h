#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/tables/ShopProductType.h"

namespace core {

// One goal line of a collection picture; rows with the same id form one picture, titled by the
// first row's name.
struct BigPictureData {
  QelString id;
  QelString name;
  QelString condition;
  ShopProductType conditionType = {};
  QelInt condArg1;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&BigPictureData::id>{"id"},
        Field<&BigPictureData::name>{"name"},
        Field<&BigPictureData::condition>{"condition"},
        Field<&BigPictureData::conditionType>{"conditionType"},
        Field<&BigPictureData::condArg1>{"condArg1"},
    };
  }
};

}  // namespace core
