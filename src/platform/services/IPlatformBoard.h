#pragma once

namespace platform {

// What the platform layer reads of the running board: whether scores may be reported.
class IPlatformBoard {
 public:
  virtual ~IPlatformBoard() = default;

  // Whether a board (the main one, the contest's or the tile game's) runs in this scene; the others
  // answer nothing meaningful without one.
  virtual bool IsPresent() const = 0;
  virtual bool CheatMode() const = 0;
};

}  // namespace platform
