/*
 * Sets up the data folder that a walk through the screens starts from. The start decides between
 * leaving the folder alone, writing a save built in memory and stamped with the language, and
 * writing a file that is no save. Failures are thrown as exceptions, so a walk does not begin on a
 * folder that was only half prepared.
 */
#include "PreparedGames.h"

#include <map>
#include <stdexcept>

#include <QDir>
#include <QFile>

#include "PreparedSave.h"

namespace screens {

namespace {

// A board some days into the game: a spread of levels to fill the collection book, room to spawn,
// gems and rice to spend, tile-game coins and lucky-draw tickets, and a legend to aim for in the lab.
kelmo::test::PreparedSave PlayedGame() {
  kelmo::test::PreparedSave save;
  save.Items(40, 1, 900).Items(12, 1, 300).Items(9, 2, 200).Items(7, 2, 120).Items(5, 3, 60).Items(3, 2, 20);
  auto& r = save.record;
  r.maxSpawnCount = core::QelLong(14);
  r.riceQelUInt128 = core::QelUInt128(core::UInt128(2'500'000'000ULL));
  r.freeGemQelUInt128 = core::QelUInt128(core::UInt128(350));
  r.mahjongCoinAmount = core::QelInt(5);
  r.freeLuckyDrawTicket = core::QelLong(3);
  r.targetLegendKelmoLevel = core::QelInt(-1);
  r.labProgressDict.emplace();
  r.playTimeSec = core::QelInt(4 * 3600);
  return save;
}

kelmo::test::PreparedSave VeteranGame() {
  // Builds on the played board, so a change to that one reaches this one as well.
  kelmo::test::PreparedSave save = PlayedGame();
  save.Items(60, 1, 1200);
  return save;
}

core::KelmoLanguageCode LanguageOf(const QString& code) {
  static const std::map<QString, core::KelmoLanguageCode> kCodes{{"ko", core::KelmoLanguageCode::Ko},
                                                                 {"ja", core::KelmoLanguageCode::Ja},
                                                                 {"zh-Hans", core::KelmoLanguageCode::Ch},
                                                                 {"zh-Hant", core::KelmoLanguageCode::Tw},
                                                                 {"en", core::KelmoLanguageCode::En}};
  const auto found = kCodes.find(code);
  // An unknown code throws and does not fall back to some language, which would give screenshots
  // in the wrong one.
  if (found == kCodes.end()) throw std::invalid_argument("no language " + code.toStdString());
  return found->second;
}

// The save is taken by value, so the language is set on this function's own copy.
void Write(kelmo::test::PreparedSave save, const QString& languageCode, const QString& dataFolder) {
  save.record.languageCode = LanguageOf(languageCode);
  save.WriteInto(dataFolder);
}

}  // namespace

void PrepareDataFolder(Start start, const QString& languageCode, const QString& dataFolder) {
  switch (start) {
    case Start::NewGame:
      // Neither the folder nor the language code is touched here, so the code has no effect on a
      // new game.
      return;
    case Start::Played:
      Write(PlayedGame(), languageCode, dataFolder);
      return;
    case Start::Veteran:
      Write(VeteranGame(), languageCode, dataFolder);
      return;
    case Start::Damaged: {
      // mkpath also succeeds when the folder is already there.
      if (!QDir().mkpath(dataFolder)) throw std::runtime_error("cannot make " + dataFolder.toStdString());
      QFile file(QDir(dataFolder).filePath(QStringLiteral("save.dat")));
      // QFile::write returns -1 on an error, hence the test for a negative count.
      if (!file.open(QIODevice::WriteOnly) || file.write("not a save of this game, but a torn page") < 0) {
        throw std::runtime_error("cannot write a damaged save into " + dataFolder.toStdString());
      }
      return;
    }
  }
}

}  // namespace screens
