#pragma once

#include "engine/Component.h"

namespace shell {

// Chooses which normal music piece the scene's sound plays: a cosmetic the player can buy.
class MusicSelector : public engine::Component {
  Q_OBJECT
  // The scene's choice, selected at creation.
  Q_PROPERTY(MusicType music MEMBER music)

 public:
  enum class MusicType { Normal = 0, Summer = 1, WhacACat = 2, Lucky = 3, Fever = 4, Lab = 5 };
  Q_ENUM(MusicType)

  using engine::Component::Component;

  MusicType Music() const { return music; }
  // Selects the piece, then keeps the choice.
  void SetMusic(MusicType value);
  // Makes `type` the normal piece of `Sound::Instance`.
  void Select(MusicType type);

  MusicType music = MusicType::Normal;

 protected:
  void Awake() override { Select(music); }
};

}  // namespace shell
