#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "core/numbers/UInt128.h"
#include "platform/services/IPlatformSaveUtil.h"

namespace save::cloud {

// The account summary a cloud blob carries beside the save file, compared with the running game
// before a cloud step overwrites either side.
struct CloudMetadata {
  int32_t level = -1;
  int32_t levelExp = -1;
  core::UInt128 gem;
  core::UInt128 riceRate;
  int64_t saveDate = -1;  // local wall-clock ticks at writing
};

// The keys of the summary entries.
inline constexpr const char* ACCOUNT_LEVEL_KEY = "__accountLevel";
inline constexpr const char* ACCOUNT_LEVEL_EXP_KEY = "__accountLevelExp";
inline constexpr const char* ACCOUNT_GEM_KEY = "__accountGem";
inline constexpr const char* ACCOUNT_RICE_RATE_KEY = "__accountRiceRate";
inline constexpr const char* SAVE_DATE_KEY = "__saveDate";

using BlobEntries = std::vector<std::pair<QString, QByteArray>>;

// The blob of named entries, in the given order: a string-to-bytes dictionary in the object-graph format.
QByteArray EncodeBlob(const BlobEntries& entries);
// The entries of a blob. Nothing for no bytes, a malformed stream, another root type or a repeated key;
// a stream error is logged.
std::optional<platform::IPlatformSaveUtil::Entries> DecodeBlob(const QByteArray& bytes);

// The value encodings of the summary entries.
QByteArray EncodeInt32(int32_t v);
QByteArray EncodeInt64(int64_t v);
// The shortest two's-complement little-endian bytes of the amount: 0 is 00, 128 is 80 00.
QByteArray EncodeAmount(core::UInt128 v);

// The summary of decoded entries. An absent level, level exp or date reads -1 and an absent amount 0.
// Nothing when a present value has the wrong length, or an amount is negative or 2^128 or more: a blob
// that holds such a value is not one of ours and must not be compared, let alone applied.
std::optional<CloudMetadata> MetadataOf(const platform::IPlatformSaveUtil::Entries& entries);
// Level, level exp and date are all present.
bool IsValid(const CloudMetadata& m);

// Loading the cloud's summary over the current one loses progress in some value.
bool IsLoadRollback(const CloudMetadata& cloud, const CloudMetadata& current);
// Saving the current summary over the cloud's loses progress in some value.
bool IsSaveRollback(const CloudMetadata& cloud, const CloudMetadata& current);

// A key that names a plain file of the data folder: not empty, no folder separator, no parent reference.
bool IsPlainFileName(const QString& key);

}  // namespace save::cloud
