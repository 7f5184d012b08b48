// kelmo-drawsim: plays seeded lucky draws and prints the figures that tell whether the machine's
// geometry holds: machines filled to 40 balls and drawn down to the last one, both directions, at time
// scale 1 and 10, with shakes between draws.
//
//   kelmo-drawsim [--draws N] [--seed S] [--pieces] [--screenshots DIR]
//
// By default the draws are played on the real scene through its controls, half of them at each time
// scale; with --pieces, on the bare pieces (faster, for tuning the geometry).
#include <cstdio>

#include <QtCore/QCommandLineParser>
#include <QtGui/QGuiApplication>

#include "MachineSim.h"
#include "core/tables/StrBaseData.h"
#include "driver/DriveError.h"

int main(int argc, char** argv) {
  // On a display the pictures are drawn as the game draws them; without one, offscreen.
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
  qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Kelmo"));
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"draws", "How many draws to play.", "N", "1000"});
  parser.addOption({"seed", "The seed of the draws' choices.", "S", "1"});
  parser.addOption({"pieces", "Play on the bare pieces instead of the scene."});
  parser.addOption({"screenshots", "Only take pictures of the scene in English and Japanese into DIR.", "DIR"});
  parser.process(app);
  const int draws = parser.value("draws").toInt();
  const uint64_t seed = parser.value("seed").toULongLong();

  try {
    if (parser.isSet("screenshots")) {
      const QString folder = parser.value("screenshots");
      drawsim::TakeScreenshots(folder, QStringLiteral("en"), int(core::KelmoLanguageCode::En));
      drawsim::TakeScreenshots(folder, QStringLiteral("ja"), int(core::KelmoLanguageCode::Ja));
      return 0;
    }
    if (parser.isSet("pieces")) {
      std::printf("pieces, %d draws, seed %llu\n", draws, static_cast<unsigned long long>(seed));
      drawsim::RunPieceDraws(draws, seed).Print();
      return 0;
    }
    drawsim::Figures all;
    for (double scale : {1.0, 10.0}) {
      const int share = scale == 1.0 ? draws / 2 : draws - draws / 2;
      std::printf("machine at time scale %.0f, %d draws, seed %llu\n", scale, share,
                  static_cast<unsigned long long>(seed));
      const drawsim::Figures figures = drawsim::RunMachineDraws(share, scale, seed);
      figures.Print();
      all.Add(figures);
    }
    std::printf("all\n");
    all.Print();
  } catch (const driver::DriveError& e) {
    std::fprintf(stderr, "kelmo-drawsim: %s\n", qPrintable(e.Message()));
    return 1;
  }
  return 0;
}
