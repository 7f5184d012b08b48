#pragma once

#include <cstdint>

#include <QtCore/QString>

namespace core {

// A small key-value store of integers and texts that survives restarts.
class IKelmoPlayerPrefs {
 public:
  virtual ~IKelmoPlayerPrefs() = default;

  virtual void SetInt(const QString& key, int32_t value) = 0;
  virtual int32_t GetInt(const QString& key, int32_t defaultValue) const = 0;
  virtual QString GetString(const QString& key, const QString& defaultValue) const = 0;
  virtual void SetString(const QString& key, const QString& value) = 0;
  // Writes pending changes to permanent storage now.
  virtual void Save() = 0;
  virtual bool HasKey(const QString& key) const = 0;
};

}  // namespace core
