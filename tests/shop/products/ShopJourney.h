#pragma once

#include <vector>

#include <QtCore/QObject>

#include "ShopFixtures.h"
#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "online/playlog/KelmoLogManager.h"
#include "shop/products/IShopRow.h"
#include "shop/products/IShopTabs.h"
#include "support/JourneyTest.h"

namespace shop::test {

// A shop row and its popup as a purchase sees them: the product, the cooldown it starts in the hub,
// and the tabs it asks to be rebuilt.
class TestRow : public QObject, public IShopRow, public IShopTabs {
 public:
  explicit TestRow(core::ShopProductData shown) : product(std::move(shown)) {}

  const core::ShopProductData& Product() const override { return product; }
  IShopTabs* Popup() const override { return const_cast<TestRow*>(this); }
  void SetCooltime(int64_t sec) override {
    if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get())
      hub->RegisterShopProductCooltime(product.id, core::QelInt(static_cast<int32_t>(sec)), nullptr);
  }

  void OpenItemShopTab() override { ++itemTabs; }
  void OpenRiceShopTab() override { ++riceTabs; }
  void OpenGemShopTab() override { ++gemTabs; }
  void OpenSkinShopTab() override { ++skinTabs; }
  void OnOpenPopup() override { ++reopened; }
  void OnClosePopup() override {}

  core::ShopProductData product;
  int itemTabs = 0, riceTabs = 0, gemTabs = 0, skinTabs = 0, reopened = 0;
};

// The pinned tables, published before the game starts so that it loads them.
class PublishedTables : public ShopTables {
 protected:
  explicit PublishedTables(const std::function<void(ShopTables&)>& pin) {
    pin(*this);
    Publish();
  }
};

// The real game on a prepared save with the tables a test pins, and a row to buy through.
class ShopJourney : public PublishedTables, public kelmo::test::JourneyTest {
 protected:
  ShopJourney(const std::function<void(ShopTables&)>& pin, const kelmo::test::PreparedSave& save)
      : PublishedTables(pin), JourneyTest(save) {
    ReachSavedBoard();
  }

  static board::KelmoSpawner& Hub() {
    auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
    if (!hub) throw std::runtime_error("no board hub");
    return *hub;
  }
  // The first step of an upgrade from the loaded tables.
  static core::ShopProductData Step(const char* upgrade, int64_t oldValue) {
    const auto* steps = core::Data::nonpurchaseProductGroup.Find(core::QelString(upgrade));
    if (!steps) throw std::runtime_error(std::string("no upgrade ") + upgrade);
    const core::ShopProductData* const* step = steps->Find(core::QelLong(oldValue));
    if (!step) throw std::runtime_error(std::string("no step of ") + upgrade);
    return **step;
  }
  static QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
    return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
  }
  // The last `n` entries of the play log, oldest first.
  static std::vector<online::KelmoLogEntry> LastLogEntries(int n) {
    online::KelmoLogManager::Instance->Flush();
    const int count = online::KelmoLogManager::Count();
    return online::KelmoLogManager::Read(0, std::max(0, count - n), n);
  }
  QString Shown(const char* objectName) const {
    QQuickItem* item = driver.Find(QString::fromLatin1(objectName));
    return item && driver.IsShown(item) ? item->property("text").toString() : QString();
  }
  QString DialogMessage() const {
    return driver.IsShown(QStringLiteral("dialog")) ? Shown("dialogMessage") : QString();
  }
  QString ToastText() const { return Shown("toastText"); }
  // Taps a dialog button once the dialog has sprung in.
  void TapDialog(const char* button) {
    driver.Advance(0.4);
    driver.Tap(QString::fromLatin1(button));
    driver.Advance(0.3);
  }
};

}  // namespace shop::test
