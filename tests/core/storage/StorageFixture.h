/*
 * Storage paths are process-wide state, so SetUp replaces them before each test body and TearDown
 * resets them to empty ones afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"

// Points the storage facade at fresh folders under a temporary root for one test.
class StorageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion leaves SetUp here and the test body is skipped, so no test runs with
    // paths under an invalid root.
    ASSERT_TRUE(root.isValid());
    core::KelmoApplication::SetPaths({.dataFolder = root.filePath("data"),
                                      .cacheFolder = root.filePath("cache"),
                                      .preferenceFile = root.filePath("config/preferences.json")});
    core::KelmoApplication::SetRuntimePlatform(core::runtime_platform::kBuildTarget);
    core::KelmoApplication::SetIsEditor(false);
  }
  // Runs before the member root is destroyed, so the facade lets go of the folders while they
  // still exist.
  void TearDown() override { core::KelmoApplication::SetPaths({}); }

  QString DataFile(const QString& name) const { return core::KelmoApplication::PersistentDataPath() + "/" + name; }
  QStringList DataFolderEntries() const {
    return QDir(core::KelmoApplication::PersistentDataPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

  QTemporaryDir root;
};
