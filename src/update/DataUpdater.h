#pragma once

#include <functional>
#include <memory>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "engine/Component.h"

namespace update {

// Checks the static file host for a newer game-table file, keeps what it downloads in the cache, and
// tells the player through the progress message and the dialog; new data restarts the game from the
// splash. A control in a scene calls OpenDataUpdater; the game's table loader never reads the cache.
class DataUpdater : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // The host's base address; the configuration sets it at start.
  static void SetFileHostBase(const QString& base);
  // base + "/" + the game's version + "/Kelmo.bytes".
  static QString DownloadAddress();
  static QString VersionText();

  Q_INVOKABLE void OpenDataUpdater();

  struct Handlers {
    std::function<void(double progress)> onProgress;
    std::function<void(bool updated)> onSuccess;
    std::function<void(const QString& message)> onNetworkFail;
    std::function<void()> onCacheCorrupt;
  };
  // One conditional download; exactly one of the three ends is called.
  engine::Routine GetCachedOrDownloadKelmoData(Handlers handlers);

  // The cached file, or the built-in copy when the cache cannot be read (the cache is then dropped).
  static QByteArray GetKelmoDataStream();
  static QByteArray GetBuiltInKelmoDataStream();

 private:
  engine::Routine UpdateKelmoDataCoro();
};

}  // namespace update
