#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "core/tables/ShopProductData.h"

namespace platform {

// What one rewarded video pays for, handed back unchanged to the reward handler: the product, and the
// shop row that asked (absent when the tile game asks for its coin).
struct KelmoAdContext {
  KelmoAdContext(QObject* shopProductEntry, core::ShopProductData shopProductData)
      : shopProductData(std::move(shopProductData)), shopProductEntry(shopProductEntry) {}

  core::ShopProductData shopProductData;
  QPointer<QObject> shopProductEntry;
};

}  // namespace platform
