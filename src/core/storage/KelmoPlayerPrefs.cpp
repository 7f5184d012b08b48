/*
 * Keeps one preference store behind static calls: the first call builds it from the preference
 * path then in force, and later calls reuse it until Reload drops it.
 */
#include "core/storage/KelmoPlayerPrefs.h"

#include <memory>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefsDesktop.h"

namespace core {

namespace {

// A function of its own, so that Reload can reach the pointer without creating a store.
std::unique_ptr<IKelmoPlayerPrefs>& Store() {
  static std::unique_ptr<IKelmoPlayerPrefs> store;
  return store;
}

}  // namespace

IKelmoPlayerPrefs& KelmoPlayerPrefs::Instance() {
  auto& store = Store();
  if (!store) store = std::make_unique<KelmoPlayerPrefsDesktop>(KelmoApplication::PreferenceFilePath());
  return *store;
}

void KelmoPlayerPrefs::Reload() {
  // Destroying the store is what saves it: its destructor writes pending changes to the path it
  // was built with, not to a newly set one.
  Store().reset();
}

int32_t KelmoPlayerPrefs::GetInt(const QString& key, int32_t defaultValue) {
  return Instance().GetInt(key, defaultValue);
}

void KelmoPlayerPrefs::SetInt(const QString& key, int32_t value) {
  Instance().SetInt(key, value);
}

QString KelmoPlayerPrefs::GetString(const QString& key, const QString& defaultValue) {
  return Instance().GetString(key, defaultValue);
}

void KelmoPlayerPrefs::SetString(const QString& key, const QString& value) {
  Instance().SetString(key, value);
}

bool KelmoPlayerPrefs::HasKey(const QString& key) {
  return Instance().HasKey(key);
}

void KelmoPlayerPrefs::Save() {
  Instance().Save();
}

}  // namespace core
