// kelmo-artpack CONTENT_ART OUT_DIR [--sheet DOCS_DIR [--creatures KELM_DIR]]
// Checks the hand-drawn icons, backgrounds, floors and ui pictures and writes them where the game reads
// them; with --sheet it also renders docs/art-sheet-*.png.
#include <QGuiApplication>
#include <cstdio>

#include "ArtPack.h"
#include "ArtSheet.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: kelmo-artpack CONTENT_ART OUT_DIR [--sheet DOCS_DIR [--creatures KELM_DIR]]\n");
    return 2;
  }
  artpack::ArtPack pack = artpack::ArtPack::Build(args[1]);
  bool ok = pack.errors.empty() && pack.Write(args[2]);
  for (const std::string& error : pack.errors)
    std::fprintf(stderr, "%s\n", error.c_str());

  // Sheets are drawn even from a faulty set, so that the faults can be seen.
  const qsizetype sheetAt = args.indexOf("--sheet"), creaturesAt = args.indexOf("--creatures");
  if (sheetAt > 0 && sheetAt + 1 < args.size()) {
    const QString docs = args[sheetAt + 1];
    const QString creatures = creaturesAt > 0 && creaturesAt + 1 < args.size() ? args[creaturesAt + 1] : QString();
    const bool saved = artpack::IconSheet(pack).save(docs + "/art-sheet-icons.png") &&
                       artpack::BackgroundSheet(pack).save(docs + "/art-sheet-backgrounds.png") &&
                       artpack::FloorSheet(pack, creatures).save(docs + "/art-sheet-floors.png") &&
                       artpack::SceneSheet(pack, creatures).save(docs + "/art-sheet-scenes.png");
    if (!saved) {
      std::fprintf(stderr, "%s: the art sheets cannot be written\n", qPrintable(docs));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
