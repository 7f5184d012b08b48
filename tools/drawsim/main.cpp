// kelmo-drawsim: plays seeded lucky draws on the machine's real pieces and prints the figures that
// tell whether its geometry holds: machines filled to 40 balls and drawn down to the last one, both
// directions, at time scale 1 and 10, with shakes between draws.
//
//   kelmo-drawsim [--draws N] [--seed S]
#include <algorithm>
#include <cstdio>
#include <random>

#include <QtCore/QCommandLineParser>
#include <QtGui/QGuiApplication>

#include "DrawMachineRig.h"
#include "core/util/GlobalRandom.h"
#include "engine/Time.h"
#include "shop/drawmachine/DrawMachineGeometry.h"

namespace {

using Direction = shop::DrawRoller::RotationDirectionType;
namespace geometry = shop::DrawMachineGeometry;

struct Figures {
  int draws = 0;
  int releasedOne = 0;
  int releasedTwo = 0;
  int timeOuts = 0;
  int escaped = 0;
  int fellWhileFillingOrShaking = 0;
  int machines = 0;
  double totalSeconds = 0;
  double worstSeconds = 0;
};

// Counts balls that are somewhere no ball can be; each ball once.
void CountEscapes(drawsim::DrawMachineRig& rig, std::vector<const shop::DrawBall*>& escapedBalls, Figures& f) {
  for (const shop::DrawBall* ball : rig.Balls()) {
    if (rig.InsidePlay(ball) || std::find(escapedBalls.begin(), escapedBalls.end(), ball) != escapedBalls.end())
      continue;
    escapedBalls.push_back(ball);
    ++f.escaped;
  }
}

// Frames for `seconds` of game time, watching for escapes.
void Watch(drawsim::DrawMachineRig& rig, double seconds, std::vector<const shop::DrawBall*>& escaped, Figures& f) {
  const double until = engine::Time::time + seconds - 1e-9;
  while (engine::Time::time < until) {
    rig.Frame();
    CountEscapes(rig, escaped, f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"draws", "How many draws to play.", "N", "1000"});
  parser.addOption({"seed", "The seed of the draws' choices.", "S", "1"});
  parser.process(app);
  const int draws = parser.value("draws").toInt();
  const uint64_t seed = parser.value("seed").toULongLong();

  core::GlobalRandom::Seed(seed);
  std::mt19937_64 random(seed);
  Figures f;
  while (f.draws < draws) {
    drawsim::DrawMachineRig rig;
    std::vector<const shop::DrawBall*> escaped;
    // Every other machine runs at ten times speed.
    const double scale = (f.machines % 2 == 0) ? 1 : 10;
    ++f.machines;
    rig.SetTimeScale(scale);
    rig.MoveRollerToRest();
    for (int i = 0; i < 40; ++i) {
      rig.AddBall(geometry::kSpawnPoint);
      Watch(rig, 0.12, escaped, f);
    }
    Watch(rig, 1.5, escaped, f);
    f.fellWhileFillingOrShaking += int(rig.Fallen().size());
    rig.ClearFallen();

    int failedInARow = 0;
    while (!rig.Balls().empty() && f.draws < draws && failedInARow < 3) {
      // Now and then the player shakes first, one to three times.
      if (random() % 3 == 0) {
        const int shakes = 1 + int(random() % 3);
        for (int s = 0; s < shakes; ++s) {
          rig.ShakeAll(int(random() % 3) - 1);
          Watch(rig, 0.4, escaped, f);
        }
        Watch(rig, 1.0, escaped, f);
        f.fellWhileFillingOrShaking += int(rig.Fallen().size());
        for (const shop::DrawBall* ball : std::vector<shop::DrawBall*>(rig.Fallen()))
          rig.RemoveBall(const_cast<shop::DrawBall*>(ball));
      }
      const Direction direction = random() % 2 ? Direction::Clockwise : Direction::Counterclockwise;
      const drawsim::DrawMachineRig::DrawResult result = rig.Draw(direction);
      CountEscapes(rig, escaped, f);
      ++f.draws;
      if (result.timedOut) {
        ++f.timeOuts;
        ++failedInARow;
        continue;
      }
      failedInARow = 0;
      if (result.released == 1) ++f.releasedOne;
      if (result.released >= 2) ++f.releasedTwo;
      f.totalSeconds += result.seconds;
      f.worstSeconds = std::max(f.worstSeconds, result.seconds);
    }
  }

  const int released = f.releasedOne + f.releasedTwo;
  std::printf("machines                     %d\n", f.machines);
  std::printf("draws                        %d\n", f.draws);
  std::printf("released one                 %d (%.2f%%)\n", f.releasedOne,
              100.0 * f.releasedOne / std::max(1, f.draws));
  std::printf("released two                 %d\n", f.releasedTwo);
  std::printf("time-outs                    %d\n", f.timeOuts);
  std::printf("escaped the case             %d\n", f.escaped);
  std::printf("fell while filling/shaking   %d\n", f.fellWhileFillingOrShaking);
  std::printf("time to release, mean        %.2f s\n", released ? f.totalSeconds / released : 0.0);
  std::printf("time to release, worst       %.2f s\n", f.worstSeconds);
  return 0;
}
