/*
 * Holds the preferences as a JSON object in memory, filled from the file by the constructor and
 * written back whole by Save. Setters change only memory and raise the dirty flag; while it is
 * down, Save and the destructor write nothing. After a failed read the store starts empty, and the
 * first save after a change then replaces the old file.
 */
#include "core/storage/KelmoPlayerPrefsDesktop.h"

#include <cstdio>

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>

#include "core/storage/FileError.h"
#include "core/storage/KelmoFileDesktop.h"

namespace core {

KelmoPlayerPrefsDesktop::KelmoPlayerPrefsDesktop(QString filePath) : filePath(std::move(filePath)) {
  // The parameter was moved from in the initializer, so the body has to name the member through
  // this->.
  QFile file(this->filePath);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning().noquote() << "Preferences: cannot read" << this->filePath << "-" << file.errorString()
                         << "- starting with defaults.";
    return;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    qWarning().noquote() << "Preferences:" << this->filePath << "is not a JSON object"
                         << (error.error != QJsonParseError::NoError ? "(" + error.errorString() + ")" : QString())
                         << "- starting with defaults.";
    return;
  }
  values = document.object();
}

KelmoPlayerPrefsDesktop::~KelmoPlayerPrefsDesktop() {
  if (!dirty) return;
  // An exception leaving a destructor would end the program, so a failed write is only reported.
  try {
    Save();
  } catch (const FileError& e) {
    // Straight to stderr: the last store is destroyed with the statics, when the game's log may be gone.
    std::fprintf(stderr, "Preferences: changes lost: %s\n", e.what());
  }
}

void KelmoPlayerPrefsDesktop::SetInt(const QString& key, int32_t value) {
  values.insert(key, value);
  dirty = true;
}

int32_t KelmoPlayerPrefsDesktop::GetInt(const QString& key, int32_t defaultValue) const {
  const QJsonValue value = values.value(key);
  // JSON has a single number type, hence the test for a double. A fraction or a number outside the
  // int range also gives the default: a stored 2.5 with default 7 reads as 7.
  return value.isDouble() ? value.toInt(defaultValue) : defaultValue;
}

QString KelmoPlayerPrefsDesktop::GetString(const QString& key, const QString& defaultValue) const {
  const QJsonValue value = values.value(key);
  return value.isString() ? value.toString() : defaultValue;
}

void KelmoPlayerPrefsDesktop::SetString(const QString& key, const QString& value) {
  values.insert(key, value);
  dirty = true;
}

void KelmoPlayerPrefsDesktop::Save() {
  if (!dirty) return;
  // The atomic write puts its temporary file beside the target, so the folder must exist first.
  QDir().mkpath(QFileInfo(filePath).absolutePath());
  // Straight to the desktop files rather than the facade: the store may save while statics are torn down.
  KelmoFileDesktop().WriteAllBytesAtomically(filePath, QJsonDocument(values).toJson(QJsonDocument::Indented));
  // Reached only if the write did not throw, so a later Save can try again.
  dirty = false;
}

bool KelmoPlayerPrefsDesktop::HasKey(const QString& key) const {
  return values.contains(key);
}

}  // namespace core
