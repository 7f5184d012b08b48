/*
 * Subscribes to atlas requests while enabled; since the handler leaves the callback uncalled, the
 * request still fails unless another listener delivers a folder.
 */
#include "shell/atlas/AtlasInterceptor.h"

#include "engine/Log.h"

namespace shell {

void AtlasInterceptor::RequestAtlas(const QString& tag, const SpriteAtlases::DeliverFolder& callback) {
  (void)callback;
  engine::Log::Info(QStringLiteral("RequestAtlas: ") + tag);
}

void AtlasInterceptor::OnEnable() {
  if (subscription_ == 0) subscription_ = SpriteAtlases::AddAtlasRequested(&AtlasInterceptor::RequestAtlas);
}

// Zeroing the id makes a second call harmless, as when the destructor follows a disable.
void AtlasInterceptor::OnDisable() {
  if (subscription_ != 0) SpriteAtlases::RemoveAtlasRequested(std::exchange(subscription_, 0));
}

}  // namespace shell
