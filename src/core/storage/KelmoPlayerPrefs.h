#pragma once

#include <cstdint>

#include <QtCore/QString>

namespace core {

class IKelmoPlayerPrefs;

// The preference store for all game code: integers and texts by key, kept apart from the save folder.
class KelmoPlayerPrefs {
 public:
  KelmoPlayerPrefs() = delete;

  // A missing key, or a key that holds the other kind of value, gives the default.
  static int32_t GetInt(const QString& key, int32_t defaultValue = 0);
  static void SetInt(const QString& key, int32_t value);
  static QString GetString(const QString& key, const QString& defaultValue = {});
  static void SetString(const QString& key, const QString& value);
  static bool HasKey(const QString& key);

  // Writes the store to disk now; changes are otherwise written when the store is reloaded or the game ends.
  static void Save();

 private:
  friend class KelmoApplication;
  // Saves pending changes and drops the store, so the next call loads from the current preference file.
  static void Reload();
  static IKelmoPlayerPrefs& Instance();
};

}  // namespace core
