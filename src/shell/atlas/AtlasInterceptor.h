#pragma once

#include "engine/Component.h"
#include "shell/atlas/SpriteAtlases.h"

namespace shell {

// Listens, while enabled, for requests of atlases the build does not list and only logs them: every
// atlas the game uses is part of the build, so such a request names a picture that went astray.
class AtlasInterceptor : public engine::Component {
  Q_OBJECT

 public:
  // Logs "RequestAtlas: " and the tag; never hands an atlas back.
  static void RequestAtlas(const QString& tag, const SpriteAtlases::DeliverFolder& callback);

  ~AtlasInterceptor() override { OnDisable(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int subscription_ = 0;
};

}  // namespace shell
