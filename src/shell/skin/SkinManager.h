#pragma once

#include <QPointer>
#include <set>

#include "core/masked/Masked.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "shell/sound/MusicSelector.h"

namespace shell {

// The board's cosmetic skins: the chosen background, cutting-board floor and music, and the skins of
// each kind the player owns. The first skin of each kind is always owned. The shop adds what is bought
// and the save stores the three choices and the three sets. The scene shows the background and floor
// pictures of the chosen indices (an index past the pictures shows none); the music choice goes to
// the scene's music selector.
class SkinManager : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(shell::MusicSelector* musicSelector MEMBER musicSelector)
  Q_PROPERTY(int background READ Background WRITE SetBackground NOTIFY skinChanged)
  Q_PROPERTY(int floor READ Floor WRITE SetFloor NOTIFY skinChanged)
  Q_PROPERTY(int music READ Music WRITE SelectMusic NOTIFY skinChanged)

 public:
  using SkinSet = std::set<core::QelLong>;

  static inline engine::Published<SkinManager> Instance;

  using engine::Component::Component;

  QPointer<MusicSelector> musicSelector;

  SkinSet purchasedBackgroundSet{core::QelLong(0)};
  SkinSet purchasedFloorSet{core::QelLong(0)};
  SkinSet purchasedMusicSet{core::QelLong(0)};

  int Background() const { return background; }
  void SetBackground(int value) {
    if (value == background) return;
    background = value;
    emit skinChanged();
  }
  int Floor() const { return floor; }
  void SetFloor(int value) {
    if (value == floor) return;
    floor = value;
    emit skinChanged();
  }
  // The music selector's choice, or the one kept here without a selector.
  int Music() const;
  // Makes a piece the normal music (through the selector, which tells the sound) and keeps the choice.
  void SelectMusic(int value);

 signals:
  void skinChanged();

 private:
  int background = 0;
  int floor = 0;
  int music = 0;
};

}  // namespace shell
