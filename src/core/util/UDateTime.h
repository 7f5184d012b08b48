#pragma once

#include <string>

#include "core/util/DateTime.h"

namespace core {

// A UTC date-time that travels through serialised objects as its network-time text
// ("yyyy-MM-ddTHH:mm:ssZ"); the live value is dateTime.
class UDateTime {
 public:
  UDateTime() = default;
  UDateTime(DateTime value) : dateTime(value) {}  // NOLINT: converts like the date-time it holds
  operator DateTime() const { return dateTime; }  // NOLINT

  // Before the object is written: the text takes the value (whole seconds).
  void OnBeforeSerialize() { dateTimeText = ToNetworkTimeText(dateTime); }
  // After the object is read: the value takes the text; the date-time minimum when it does not parse.
  void OnAfterDeserialize() { dateTime = ParseNetworkTimeUtc(dateTimeText); }

  const std::string& SerializedText() const { return dateTimeText; }
  void SetSerializedText(std::string text) { dateTimeText = std::move(text); }

  DateTime dateTime;

 private:
  std::string dateTimeText;
};

}  // namespace core
