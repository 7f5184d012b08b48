#pragma once

#include <QString>

#include "engine/Component.h"

namespace minigames {

// The ball board's own effects, played over the scene's sound when the player's hand links, pops and
// knocks out balls. Files are read from the sound's audio folder.
class BallBoardSounds : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString linkSound MEMBER linkSound)
  Q_PROPERTY(QString popSound MEMBER popSound)
  Q_PROPERTY(QString hammerSound MEMBER hammerSound)

 public:
  using engine::Component::Component;

  QString linkSound;
  QString popSound;
  QString hammerSound;

  Q_INVOKABLE void PlayLink() const { Play(linkSound); }
  Q_INVOKABLE void PlayPop() const { Play(popSound); }
  Q_INVOKABLE void PlayHammer() const { Play(hammerSound); }

 private:
  static void Play(const QString& file);
};

}  // namespace minigames
