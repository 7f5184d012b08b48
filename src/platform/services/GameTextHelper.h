#pragma once

#include "core/text/TextHelper.h"
#include "platform/services/IPlatformTextHelper.h"

namespace platform {

// The game's text table as the platform layer reads it, for the service table's textHelper.
class GameTextHelper final : public IPlatformTextHelper {
 public:
  QString GetText(const QString& s) override { return QString::fromStdString(helper.GetText(s.toStdString())); }

 private:
  core::TextHelper helper;
};

}  // namespace platform
