/*
 * Getters for the texts shown around ads, sign-in and the network clock; they are const and return
 * the text by value, so a caller that keeps the string holds the wording as it was at the call.
 */
#pragma once

#include <QtCore/QString>

namespace platform {

// The localised texts that the platform layer shows.
class IPlatformText {
 public:
  virtual ~IPlatformText() = default;

  virtual QString Str_InternetRequiredForAds() const = 0;
  virtual QString Str_AdsAborted() const = 0;
  virtual QString Str_AdMobError() const = 0;
  virtual QString Str_FacebookAdsError() const = 0;
  virtual QString Str_SearchingAds() const = 0;
  virtual QString ConfirmMessage() const = 0;
  virtual QString LoginErrorMessage() const = 0;
  virtual QString LoginErrorTitle() const = 0;
  // Takes the step first and the total second; a pass at its second of five servers asks for (2,
  // 5).
  virtual QString GetNetworkTimeQueryProgressText(int oneBasedIndex, int totalCount) const = 0;
};

}  // namespace platform
