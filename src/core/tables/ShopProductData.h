#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// One shop row or one step of an upgrade. Only the first 17 members are stored; the rest belong to
// the shop's per-line copies and keep their construction values in a row read from the tables. The
// numbers start at 0, and a row stored with fewer elements reads 0 for the missing ones.
struct ShopProductData {
  static constexpr bool kMissingFieldsKeepConstructionValues = true;

  QelInt id = 0;
  bool hidden = false;
  QelString sprite;
  QelString name;
  QelString desc;
  QelString productId;
  QelLong ricePriceBase = 0;
  QelLong ricePriceMultiplier = 0;
  QelLong gemPrice = 0;
  QelLong cooltime = 0;
  QelLong rewardGem = 0;
  QelLong rewardRiceBase = 0;
  QelLong rewardRiceMultiplier = 0;
  QelLong oldValue = 0;
  QelLong newValue = 0;
  QelLong condArg1 = 0;
  QelLong rewardGatherStored = 0;

  // Not stored: price factors of a per-line copy, the row it was copied from, and the tile-game
  // controller that a coin video row reports to.
  int64_t ricePriceRuntimeMultiplier = 1;
  int64_t gemPriceRuntimeMultiplier = 1;
  const ShopProductData* original = nullptr;
  QPointer<QObject> mahjong;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&ShopProductData::id>{"id"},
        Field<&ShopProductData::hidden>{"hidden"},
        Field<&ShopProductData::sprite>{"sprite"},
        Field<&ShopProductData::name>{"name"},
        Field<&ShopProductData::desc>{"desc"},
        Field<&ShopProductData::productId>{"productId"},
        Field<&ShopProductData::ricePriceBase>{"ricePriceBase"},
        Field<&ShopProductData::ricePriceMultiplier>{"ricePriceMultiplier"},
        Field<&ShopProductData::gemPrice>{"gemPrice"},
        Field<&ShopProductData::cooltime>{"cooltime"},
        Field<&ShopProductData::rewardGem>{"rewardGem"},
        Field<&ShopProductData::rewardRiceBase>{"rewardRiceBase"},
        Field<&ShopProductData::rewardRiceMultiplier>{"rewardRiceMultiplier"},
        Field<&ShopProductData::oldValue>{"oldValue"},
        Field<&ShopProductData::newValue>{"newValue"},
        Field<&ShopProductData::condArg1>{"condArg1"},
        Field<&ShopProductData::rewardGatherStored>{"rewardGatherStored"},
    };
  }
};

}  // namespace core
