#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "board/hub/IKelmoSpawner.h"
#include "save/apply/SaveApply.h"
#include "save/codec/SaveCodec.h"
#include "save/load/SaveSteps.h"

namespace save::test {

// Small stand-ins for the save steps, so that the ring and the loader can be driven through every
// case with files the test writes itself. A record is told apart by its play time, which the board
// keeps too; a file is a header, the version and the play time, filler to give it a size, and a
// trailer, so that a file cut anywhere or written over does not read.
struct StandInSteps {
  static constexpr char kHead[4] = {'K', 'S', 'V', '1'};
  static constexpr char kTail[4] = {'E', 'N', 'D', '.'};

  int fillerBytes = 2000;
  int applied = 0;
  int gathered = 0;
  // Migration brings versions from 1 up to the latest, except this one, where it stops short.
  int stuckVersion = -1;

  static KelmoSaveData2 Record(int playTimeSec, int version = KelmoSaveData2::LatestVersion) {
    KelmoSaveData2 data;
    data.version = version;
    data.playTimeSec = playTimeSec;
    return data;
  }

  std::vector<uint8_t> Encode(const KelmoSaveData2& data) const {
    std::vector<uint8_t> bytes(kHead, kHead + 4);
    auto put = [&bytes](int32_t value) {
      const auto* p = reinterpret_cast<const uint8_t*>(&value);
      bytes.insert(bytes.end(), p, p + 4);
    };
    put(data.version.ToInt());
    put(data.playTimeSec.ToInt());
    put(fillerBytes);
    for (int i = 0; i < fillerBytes; ++i)
      bytes.push_back(static_cast<uint8_t>(i * 7 + data.playTimeSec.ToInt()));
    bytes.insert(bytes.end(), kTail, kTail + 4);
    return bytes;
  }

  static KelmoSaveData2 Decode(std::span<const uint8_t> bytes) {
    auto get = [&bytes](size_t at) {
      int32_t value;
      std::memcpy(&value, bytes.data() + at, 4);
      return value;
    };
    if (bytes.size() < 20 || std::memcmp(bytes.data(), kHead, 4) != 0) throw SaveFormatError("no save header");
    const int32_t filler = get(12);
    if (filler < 0 || bytes.size() != 20 + static_cast<size_t>(filler) ||
        std::memcmp(bytes.data() + bytes.size() - 4, kTail, 4) != 0) {
      throw SaveFormatError("cut short or too long");
    }
    KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
    data.version = get(4);
    data.playTimeSec = get(8);
    return data;
  }

  SaveSteps Steps() {
    return {
        .serialize = [this](const KelmoSaveData2& data) { return Encode(data); },
        .deserialize = Decode,
        .migrate =
            [this](KelmoSaveData2& data) {
              const int version = data.version.ToInt();
              if (version >= 1 && version < KelmoSaveData2::LatestVersion && version != stuckVersion) {
                data.version = KelmoSaveData2::LatestVersion;
              }
            },
        .check =
            [](const KelmoSaveData2& data) {
              if (data.playTimeSec.ToInt() < 0) throw SaveRecordError("a negative play time");
            },
        .apply =
            [this](const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
              ++applied;
              spawner.SetPlayTimeSec(data.playTimeSec);
              spawner.SetSaveFileLoaded(true);
              spawner.SetLoadedAtLeastOnce(true);
            },
        .gather =
            [this](board::IKelmoSpawner& spawner, const KelmoSaveData2*) {
              ++gathered;
              return Record(spawner.PlayTimeSec().ToInt());
            },
    };
  }
};

}  // namespace save::test
