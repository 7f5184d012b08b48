#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include <QDir>
#include <QFile>
#include <QString>

#include "board/achievements/AchievementRecord5.h"
#include "core/tables/Data.h"
#include "save/codec/SaveCodec.h"
#include "save/record/KelmoSaveData2.h"

namespace kelmo::test {

// A game as a player might have left it, for journeys that start further on than a new board: a new
// player's record with the board's items and whatever members a journey sets on `record` itself.
// Written into a data folder before the game starts, it is the newest save the game loads.
class PreparedSave {
 public:
  PreparedSave() {
    record.version = save::KelmoSaveData2::LatestVersion;
    record.languageCode = core::KelmoLanguageCode::En;
    // Ten production lines, the first one open and full as on a new board.
    std::vector<board::KelmoCoreData> lines(10);
    lines[0] = board::KelmoCoreData{3, 3, 0, 20'000'000, 1, 1, false};
    record.coreList = std::move(lines);
    record.achievementGathered5 = std::make_shared<board::AchievementRecord5>(false);
    record.achievementRedeemed5 = std::make_shared<board::AchievementRecord5>(false);
    record.mahjongClearTimeList.emplace();
  }

  // `count` items of `level` on the board, each `ageSec` old.
  PreparedSave& Items(int level, int count, int ageSec = 0) {
    auto& levels = record.kelmoLevelList ? *record.kelmoLevelList : record.kelmoLevelList.emplace();
    auto& ages = record.kelmoAgeList ? *record.kelmoAgeList : record.kelmoAgeList.emplace();
    for (int i = 0; i < count; ++i) {
      levels.push_back(core::QelInt(level));
      ages.push_back(core::QelInt(ageSec));
    }
    return *this;
  }

  // The record as the newest save of `dataFolder`, which is made when missing.
  void WriteInto(const QString& dataFolder) const {
    if (!QDir().mkpath(dataFolder)) throw std::runtime_error("cannot make " + dataFolder.toStdString());
    const std::vector<uint8_t> bytes = save::SerializeKelmoSaveData2(WithStartingBarValues(record));
    QFile file(QDir(dataFolder).filePath(QStringLiteral("save.dat")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
      throw std::runtime_error("cannot write the prepared save into " + dataFolder.toStdString());
    }
  }

  save::KelmoSaveData2 record;

  // A new player's save holds empty widget lists for the bar and the upgrades' starting cooldowns;
  // any other cooldown would read as an older save holding one machine or one box.
  static save::KelmoSaveData2 WithStartingBarValues(save::KelmoSaveData2 data) {
    core::Data::AssignSharedDataSetConditional();
    const auto start = [](core::QelLong& total, const char* upgrade) {
      if (total.ToLong() == 0) total = core::QelLong(core::DataSet::GetShopProductIdInitialValue(upgrade));
    };
    start(data.autoMergerCooltimeTotalMsec, "autoMergerCooltimeTotalMsec");
    start(data.lootBoxCooltimeTotalMsec, "lootBoxCooltimeTotalMsec");
    start(data.lootBox2CooltimeTotalMsec, "lootBox2CooltimeTotalMsec");
    if (!data.autoMergerCooltimeRemainMsecList) data.autoMergerCooltimeRemainMsecList.emplace();
    if (!data.lootBoxCooltimeRemainMsecList) data.lootBoxCooltimeRemainMsecList.emplace();
    if (!data.lootBox2CooltimeRemainMsecList) data.lootBox2CooltimeRemainMsecList.emplace();
    return data;
  }
};

}  // namespace kelmo::test
