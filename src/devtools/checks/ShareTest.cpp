/*
 * Grabs the finished frame, encodes it as PNG in memory and hands the bytes to the platform
 * backend.
 */
#include "devtools/checks/ShareTest.h"

#include <QBuffer>
#include <QImage>

#include "engine/Game.h"
#include "platform/backend/IPlatformBase.h"
#include "platform/backend/Platform.h"

namespace devtools {

void ShareTest::ShareImage() {
  StartRoutine(ShareAfterFrame());
}

engine::Routine ShareTest::ShareAfterFrame() {
  co_await engine::EndOfFrame();
  engine::Game* game = engine::Game::Current();
  platform::IPlatformBase* backend = platform::Platform::Instance();
  if (!game || !backend) co_return;
  // RGB888 has no alpha channel, so the shared picture carries no transparency.
  const QImage picture = game->Grab().convertToFormat(QImage::Format_RGB888);
  QByteArray png;
  // Writes go into png; no file is involved.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  backend->ShareScreenshot(png);
}

}  // namespace devtools
