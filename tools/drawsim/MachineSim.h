#pragma once

#include <cstdint>

#include <QtCore/QString>

namespace drawsim {

// What a run of draws showed.
struct Figures {
  int machines = 0;
  int draws = 0;
  int releasedOne = 0;
  int releasedTwo = 0;
  int timeOuts = 0;
  int escaped = 0;
  int fellWhileFillingOrShaking = 0;
  int shakes = 0;
  int stuck = 0;  // runs that stopped early
  double totalSeconds = 0;
  double worstSeconds = 0;

  void Add(const Figures& other);
  void Print() const;
};

// Draws on the real game: the scene "Lucky Draw" entered from a prepared board with plenty of coins,
// played through its own controls (the dial, the dialogs' buttons, the arrows and the shake buttons)
// with real pointer events; every new machine is filled to 40 and drawn down to its last ball. The
// machine runs at `timeScale` (the save's lucky-draw speed). Throws when the scene stops answering.
Figures RunMachineDraws(int draws, double timeScale, uint64_t seed);

// Pictures of the scene for looking at it: a full machine, a turning roller and a presented prize, as
// NAME-full.png, NAME-turning.png and NAME-prize.png in `folder`, in the language given by its code.
void TakeScreenshots(const QString& folder, const QString& name, int languageCode);

// The same on the bare pieces (no controller, no scene), for tuning the geometry quickly.
Figures RunPieceDraws(int draws, uint64_t seed);

}  // namespace drawsim
