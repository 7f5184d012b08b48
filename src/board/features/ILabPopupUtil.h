#pragma once

namespace core {
struct LabRewardData;
struct LegendKelmoData;
}  // namespace core

namespace board {

// The main scene's way into the recipe lab: it checks the recipe's open conditions, asks, refuses while
// plated rewards or stains remain, then saves and leaves for the lab.
class ILabPopupUtil {
 public:
  virtual ~ILabPopupUtil() = default;

  virtual void OpenEnterConfirmPopup(const core::LegendKelmoData& target) = 0;
  virtual void OpenEnterConfirmPopup(const core::LabRewardData& target) = 0;
};

}  // namespace board
