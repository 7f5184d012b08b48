/*
 * Builds the save of a player at a chosen stage and writes it to disk. ShapeOf holds the figures
 * of each stage, StageRecord spreads them over the record's fields and lists, and WriteStageSave
 * serializes the result into save.dat. StageNamed and NameOf translate between a stage and its
 * name on the command line and in messages.
 */
#include "monkey/StageSave.h"

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>

#include "board/achievements/AchievementRecord5.h"
#include "core/tables/Data.h"
#include "save/codec/SaveCodec.h"

// The starting values of a new player's record come from the journeys' prepared saves.
#include "PreparedSave.h"

namespace monkey {

namespace {

using core::QelInt;
using core::QelLong;
using core::QelUInt128;

// ShapeOf fills this by position, so a field added or moved here must be added or moved in each of
// its lists as well.
struct Shape {
  int openLines;
  int capacity;
  // Items on the board: (level, count).
  std::vector<std::pair<int, int>> items;
  uint64_t rice;
  uint64_t gems;
  int machines;
  // Legendary levels (negative) seen at least once; the first is also on the board.
  std::vector<int> legends;
  int tileStagesCleared;
  int tileCoins;
  int luckyTickets;
  int playTimeSec;
};

// Items must fit the capacity, counting the one legend on the board: 6 of 8 early, 17 + 1 of 40 in
// the middle, 40 + 1 of 150 late.
Shape ShapeOf(Stage stage) {
  switch (stage) {
    case Stage::Early:
      return {1, 8, {{1, 3}, {2, 2}, {3, 1}}, 1'200, 15, 0, {}, 0, 0, 0, 1'800};
    case Stage::Middle:
      return {4, 40, {{6, 6}, {8, 5}, {10, 4}, {12, 2}}, 4'000'000'000ULL, 900, 2, {-1}, 30, 5, 3, 9 * 3'600};
    case Stage::Late:
      break;
  }
  // Late is returned after the switch, so that each path through the function returns a value. Its
  // rice still fits a uint64_t, which ends near 18.4 * 10^18.
  return {10,
          150,
          {{20, 10}, {28, 10}, {35, 8}, {42, 6}, {50, 4}, {60, 2}},
          9'000'000'000'000'000'000ULL,
          250'000,
          8,
          {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11},
          150,
          40,
          12,
          60 * 3'600};
}

}  // namespace

// The match is exact, so "Early" with a capital gives no stage.
std::optional<Stage> StageNamed(const QString& name) {
  if (name == QLatin1String("early")) return Stage::Early;
  if (name == QLatin1String("middle")) return Stage::Middle;
  if (name == QLatin1String("late")) return Stage::Late;
  return std::nullopt;
}

// Gives back the names that StageNamed accepts; the two must be changed together.
QString NameOf(Stage stage) {
  switch (stage) {
    case Stage::Early:
      return QStringLiteral("early");
    case Stage::Middle:
      return QStringLiteral("middle");
    case Stage::Late:
      break;
  }
  return QStringLiteral("late");
}

save::KelmoSaveData2 StageRecord(Stage stage) {
  const Shape shape = ShapeOf(stage);
  save::KelmoSaveData2 record;
  record.version = save::KelmoSaveData2::LatestVersion;
  record.languageCode = core::KelmoLanguageCode::En;
  // Each stage has its own player id, so their saves cannot be taken for the same player.
  record.userPseudoId = QelInt(stage == Stage::Early    ? 310'000'001
                               : stage == Stage::Middle ? 320'000'002
                                                        : 330'000'003);

  // Ten production lines; the open ones full, each making items a few levels above the one before.
  std::vector<board::KelmoCoreData> lines(10);
  // The 1 + 2 * i gives 1, 3, 5, 7 for four open lines. Lines past openLines keep their default
  // values.
  for (int i = 0; i < shape.openLines; ++i)
    lines[i] = board::KelmoCoreData{3, 3, 0, 20'000'000, 1, 1 + 2 * i, false};
  record.coreList = std::move(lines);
  record.maxSpawnCount = QelLong(shape.capacity);

  // Levels and ages are parallel lists: a push to one needs a push to the other, or later items
  // get the wrong age.
  auto& levels = record.kelmoLevelList.emplace();
  auto& ages = record.kelmoAgeList.emplace();
  for (const auto& [level, count] : shape.items) {
    for (int i = 0; i < count; ++i) {
      levels.push_back(QelInt(level));
      // Higher levels are given a greater age: 3'600 for level 6.
      ages.push_back(QelInt(600 * level));
    }
  }
  // Only the first legend becomes an item, while all of them enter the set of those seen. Without
  // legends the set is not created here.
  if (!shape.legends.empty()) {
    levels.push_back(QelInt(shape.legends.front()));
    ages.push_back(QelInt(3'600));
    auto& seen = record.atLeastOnceSpawnedLegendKelmoSet.emplace();
    for (int legend : shape.legends)
      seen.insert(QelInt(legend));
  }

  record.riceQelUInt128 = QelUInt128(shape.rice);
  record.freeGemQelUInt128 = QelUInt128(shape.gems);
  record.playTimeSec = QelInt(shape.playTimeSec);
  record.mahjongLastClearedStageId = QelInt(shape.tileStagesCleared);
  auto& clearTimes = record.mahjongClearTimeList.emplace();
  // One time per cleared stage, running from 40 to 56 and then starting again at 40 with the
  // eighteenth.
  for (int i = 0; i < shape.tileStagesCleared; ++i)
    clearTimes.push_back(core::QelFloat(40.0f + static_cast<float>(i % 17)));
  record.mahjongCoinAmount = QelInt(shape.tileCoins);
  record.freeLuckyDrawTicket = QelLong(shape.luckyTickets);

  record.achievementGathered5 = std::make_shared<board::AchievementRecord5>(false);
  record.achievementRedeemed5 = std::make_shared<board::AchievementRecord5>(false);
  // Has to come before the machines: the cooldown list they append to is not created in this
  // function and must exist by then.
  record = kelmo::test::PreparedSave::WithStartingBarValues(std::move(record));
  // Machines in their resting state: charged, switched on, no cooldown left.
  auto& stacks = record.autoMergerStackCountList.emplace();
  auto& activated = record.autoMergerActivatedList.emplace();
  for (int i = 0; i < shape.machines; ++i) {
    record.autoMergerCooltimeRemainMsecList->push_back(QelLong(0));
    stacks.push_back(QelInt(1));
    activated.push_back(true);
  }
  return record;
}

// An existing save.dat is replaced, so a caller that wants to keep one has to look for it first.
bool WriteStageSave(Stage stage, const QString& dataFolder, QString* problem) {
  if (!QDir().mkpath(dataFolder)) {
    *problem = QStringLiteral("cannot make the data folder %1").arg(dataFolder);
    return false;
  }
  const std::vector<uint8_t> bytes = save::SerializeKelmoSaveData2(StageRecord(stage));
  QFile file(QDir(dataFolder).filePath(QStringLiteral("save.dat")));
  // A short write counts as a failure too, since a cut-off save could not be loaded whole.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    *problem =
        QStringLiteral("cannot write the %1 save into %2: %3").arg(NameOf(stage), dataFolder, file.errorString());
    return false;
  }
  return true;
}

}  // namespace monkey
