// kelmo-artgen: composes the creature pictures of content/art/creatures into the game's art folder.
//   kelmo-artgen SOURCE OUT              compose (fails with file:line: reason on a bad row or missing part)
//   kelmo-artgen SOURCE OUT --sheet DIR  also render the contact sheets into DIR
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "ArtSet.h"
#include "ContactSheet.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--sheet") == 0)) {
    std::cerr << "usage: kelmo-artgen SOURCE OUT [--sheet DIR]\n";
    return 2;
  }
  // Composing needs no display; the contact sheets draw text, so they need a (headless) GUI application.
  bool sheets = argc == 5;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::unique_ptr<QCoreApplication> app;
  if (sheets)
    app = std::make_unique<QGuiApplication>(argc, argv);
  else
    app = std::make_unique<QCoreApplication>(argc, argv);
  std::string source = argv[1], out = argv[2];
  auto art = artgen::ArtSet::Build(source);
  if (!art.errors.empty()) {
    for (const auto& error : art.errors)
      std::cerr << "content/art/creatures/" << error << "\n";
    std::cerr << "kelmo-artgen: " << art.errors.size() << " fault(s); no pictures written\n";
    return 1;
  }
  std::string failure;
  if (!art.Write(out, failure)) {
    std::cerr << "kelmo-artgen: " << failure << "\n";
    return 1;
  }
  if (sheets) {
    const auto& table = art.table;
    QString dir = QString::fromLocal8Bit(argv[4]);
    if (!artgen::CreatureSheet(table, art, 88).save(dir + "/contact-sheet.png") ||
        !artgen::CreatureSheet(table, art, 88, true).save(dir + "/contact-sheet-happy.png") ||
        !artgen::CostumeSheet(table, art, 88).save(dir + "/contact-sheet-costumes.png")) {
      std::cerr << "kelmo-artgen: cannot write the contact sheets into " << argv[4] << "\n";
      return 1;
    }
  }
  std::cout << "kelmo-artgen: " << art.files.size() << " files in " << out << "\n";
  return 0;
}
