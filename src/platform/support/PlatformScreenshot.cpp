/*
 * Shares a picture of the window in a routine that runs past the button press, and keeps a
 * process-wide list of handlers to call afterwards. Handlers run only when the share call returned
 * without an exception.
 */
#include "platform/support/PlatformScreenshot.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include "engine/Game.h"
#include "engine/Log.h"
#include "platform/backend/Platform.h"

namespace platform {

PlatformScreenshot::ScreenShotEvent PlatformScreenshot::screenShotEvent;

// Ids start at 1 and are not reused, so a stale id passed to Remove matches nothing.
PlatformScreenshot::ScreenShotEvent::Id PlatformScreenshot::ScreenShotEvent::Add(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void PlatformScreenshot::ScreenShotEvent::Remove(Id id) {
  std::lock_guard lock(mutex_);
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

// Handlers are copied under the lock and called outside it, so a handler may call Add or Remove
// without deadlocking. One removed during the raise may still be called from the copy.
void PlatformScreenshot::ScreenShotEvent::Raise() {
  std::vector<std::function<void()>> handlers;
  {
    std::lock_guard lock(mutex_);
    for (const auto& entry : handlers_)
      handlers.push_back(entry.second);
  }
  for (const auto& handler : handlers)
    handler();
}

void PlatformScreenshot::SharePngByteArrayOnUiThread() {
  StartRoutine(ShareAfterFrame());
}

engine::Routine PlatformScreenshot::ShareAfterFrame() {
  co_await engine::EndOfFrame();
  // Looked up after the wait, as either may have changed or gone by the end of the frame.
  engine::Game* game = engine::Game::Current();
  IPlatformBase* backend = Platform::Instance();
  if (!game || !backend) co_return;
  // RGB888 drops the alpha channel, so the PNG is opaque; a null grab stays null and is caught
  // below.
  const QImage picture = game->Grab().convertToFormat(QImage::Format_RGB888);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (picture.isNull() || !picture.save(&buffer, "PNG")) {
    engine::Log::Error(QStringLiteral("PlatformScreenshot: the screen could not be read."));
    co_return;
  }
  try {
    backend->ShareScreenshot(png);
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("PlatformScreenshot: ") + QString::fromUtf8(e.what()));
    co_return;
  }
  screenShotEvent.Raise();
}

}  // namespace platform
