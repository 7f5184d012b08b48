#pragma once

namespace shop {

// What a purchase and a daily reward ask of the shop popup that showed them: rebuilding a tab so that
// its rows offer the next steps, and replaying the popup's opening.
class IShopTabs {
 public:
  virtual ~IShopTabs() = default;

  virtual void OpenItemShopTab() = 0;
  virtual void OpenRiceShopTab() = 0;
  virtual void OpenGemShopTab() = 0;
  virtual void OpenSkinShopTab() = 0;
  virtual void OnOpenPopup() = 0;
  virtual void OnClosePopup() = 0;
};

}  // namespace shop
