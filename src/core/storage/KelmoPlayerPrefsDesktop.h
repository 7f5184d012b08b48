#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include "core/storage/IKelmoPlayerPrefs.h"

namespace core {

// Preferences kept in one JSON object file, read once and replaced atomically on Save.
class KelmoPlayerPrefsDesktop final : public IKelmoPlayerPrefs {
 public:
  // A missing file is an empty store; an unreadable one is logged and read as empty.
  explicit KelmoPlayerPrefsDesktop(QString filePath);
  // Writes pending changes.
  ~KelmoPlayerPrefsDesktop() override;

  void SetInt(const QString& key, int32_t value) override;
  int32_t GetInt(const QString& key, int32_t defaultValue) const override;
  QString GetString(const QString& key, const QString& defaultValue) const override;
  void SetString(const QString& key, const QString& value) override;
  // Raises FileError when the file cannot be written; the changes stay pending.
  void Save() override;
  bool HasKey(const QString& key) const override;

 private:
  QString filePath;
  QJsonObject values;
  bool dirty = false;
};

}  // namespace core
