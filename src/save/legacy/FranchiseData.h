#pragma once

#include <memory>
#include <tuple>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "save/record/SaveCollections.h"

namespace save::legacy {

// A chain of a retired feature. Old streams may still hold it; nothing reads its content.
struct FranchiseChainData {
  // How a chain moved its items; never stored.
  enum class TransportPolicy : int32_t { NoTransport = 0, Immediately = 1, AtFull = 2 };

  DictOf<core::QelInt, core::QelInt> kelmoLevelDict = std::map<core::QelInt, core::QelInt>{};

  static constexpr auto Fields() {
    return std::tuple{core::Field<&FranchiseChainData::kelmoLevelDict>{"kelmoLevelDict"}};
  }
};

// The retired feature's record: its chains by id. Kept so that the streams that contain it stay
// readable.
struct FranchiseData {
  core::QelInt chainIdCounter = 0;
  DictOf<core::QelInt, std::shared_ptr<FranchiseChainData>> franchiseChainDictionary =
      std::map<core::QelInt, std::shared_ptr<FranchiseChainData>>{};

  static constexpr auto Fields() {
    using R = FranchiseData;
    return std::tuple{
        core::Field<&R::chainIdCounter>{"chainIdCounter"},
        core::Field<&R::franchiseChainDictionary>{"franchiseChainDictionary"},
    };
  }
};

}  // namespace save::legacy
