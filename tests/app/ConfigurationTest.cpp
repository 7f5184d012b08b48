/*
 * Checks how JSON settings are laid over the defaults of Configuration and how bad input is
 * reported. Most tests go through FromJson, which applies a literal without touching the disk; the
 * last one uses Load with a real file in a temporary folder. Problems are collected as texts, so
 * each test looks at both the list and the resulting values.
 */
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "app/config/Configuration.h"

namespace {

// The file name is only a label that the messages repeat. Malformed JSON would become an empty
// object here and look like a file without settings, so the literals must be valid.
app::Configuration FromJson(const char* json) {
  app::Configuration c;
  c.Apply(QJsonDocument::fromJson(json).object(), "kelmo.json");
  return c;
}

TEST(Configuration, FileOverlaysTheDefaults) {
  const app::Configuration c = FromJson(R"({"randomSeed": 42, "developmentBuild": true, "ntpHosts": ["a", "b"]})");
  EXPECT_TRUE(c.problems.isEmpty());
  EXPECT_EQ(c.randomSeed, 42u);
  EXPECT_TRUE(c.developmentBuild);
  EXPECT_FALSE(c.editor) << "untouched keys keep their defaults";
  EXPECT_EQ(c.ntpHosts, (QStringList{"a", "b"}));
}

TEST(Configuration, ThePlatformsKeysReachItsSettings) {
  const app::Configuration c = FromJson(
      R"({"supportMailAddress": "help@kelmo.example", "internetReachable": false, "localSignIn": "stall",
          "localSavedGamesFailure": "TimeoutError", "localAdSeconds": 2})");
  EXPECT_TRUE(c.problems.isEmpty()) << c.problems.join("; ").toStdString();
  EXPECT_EQ(c.platform.supportMailAddress, "help@kelmo.example");
  EXPECT_FALSE(c.platform.internetReachable);
  EXPECT_EQ(c.platform.localSignIn, platform::LocalOutcome::Stall);
  EXPECT_EQ(c.platform.localSavedGamesFailure, "TimeoutError");
  EXPECT_EQ(c.platform.localAdSeconds, 2);
  EXPECT_EQ(c.platform.localAdShow, platform::LocalOutcome::Succeed) << "untouched keys keep their defaults";
}

// Each entry has one bad setting and the exact message expected for it.
TEST(Configuration, BadEntriesAreNamedAndLeaveTheDefault) {
  struct Case {
    const char* json;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"randomSeed": -1})", "Setting 'randomSeed' in kelmo.json must be a whole number of zero or more"},
      {R"({"editor": "yes"})", "Setting 'editor' in kelmo.json must be true or false"},
      {R"({"ntpPort": 12.5})", "Setting 'ntpPort' in kelmo.json must be a whole number"},
      {R"({"ntpHosts": ["a", 3]})", "Setting 'ntpHosts' in kelmo.json must be a list of texts"},
      {R"({"colour": "red"})", "Unknown setting 'colour' in kelmo.json"},
      {R"({"localAdShow": "maybe"})", "Setting 'localAdShow' in kelmo.json must be \"succeed\", \"fail\" or \"stall\""},
      {R"({"localSavedGamesFailure": "Success"})",
       "Setting 'localSavedGamesFailure' in kelmo.json must be one of \"TimeoutError\", \"InternalError\", "
       "\"AuthenticationError\" or \"BadInputError\""},
      {R"({"androidLeaderboardIds": ["a"]})",
       "Setting 'androidLeaderboardIds' in kelmo.json must be a list of 19 texts"},
  };
  for (const Case& c : cases) {
    const app::Configuration config = FromJson(c.json);
    // Comparing the whole list also catches a second, unwanted message.
    EXPECT_EQ(config.problems, QStringList{c.problem}) << c.json;
    // Checked for every case, so a rejected value must not reach these two settings, whichever key
    // was wrong.
    EXPECT_FALSE(config.randomSeed.has_value());
    EXPECT_FALSE(config.editor);
  }
}

TEST(Configuration, UnreadableFileGivesOneClearProblem) {
  QTemporaryDir dir;
  const QString path = dir.filePath("kelmo.json");
  // Load runs before the file exists: a missing file leaves the defaults and is not a problem.
  EXPECT_TRUE(app::Configuration::Load(path).problems.isEmpty()) << "no file is fine";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Cut off in the middle of "true", so the parser fails on the file as a whole and not on one
  // setting.
  file.write("{\"editor\": tru");
  file.close();
  const app::Configuration c = app::Configuration::Load(path);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(c.problems.size(), 1);
  EXPECT_TRUE(c.problems[0].startsWith("Settings file " + path + " is not valid JSON")) << c.problems[0].toStdString();
}

}  // namespace
