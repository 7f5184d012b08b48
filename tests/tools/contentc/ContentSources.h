/*
 * Builds a miniature content project in memory, writes it out as real files in a temporary folder
 * and runs the content compiler over that folder. The small helper functions make single rows and
 * tables, and Sources joins them into one tree whose fields a test can change before use. The
 * fixture creates the folders first, then Write must put a tree on disk before Compile reads it.
 * The fixture keeps only the folder path, so a change to a Sources object after Write has no
 * effect until it is written again. Tables, texts, code, art and audio refer to each other by
 * name, so renaming one means renaming its users.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "ContentCompiler.h"
#include "core/tables/DataLookupGroups.h"

namespace contentc::test {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// All prices, rewards and the condition start at zero, so a caller sets only what its case needs.
// The price multiplier is 1, yet the rice price stays 0 * 1 = 0. The name is a reference, a
// backslash followed by the key 확인, which must exist in Sources::strings.
inline Json ShopRow(int id, const char* productId, int64_t oldValue, int64_t newValue) {
  return Json{{"id", id},
              {"hidden", false},
              {"sprite", "Sprites/Icons/x"},
              {"name", "\\확인"},
              {"desc", nullptr},
              {"productId", productId},
              {"ricePriceBase", 0},
              {"ricePriceMultiplier", 1},
              {"gemPrice", 0},
              {"cooltime", 0},
              {"rewardGem", 0},
              {"rewardRiceBase", 0},
              {"rewardRiceMultiplier", 0},
              {"oldValue", oldValue},
              {"newValue", newValue},
              {"condArg1", 0},
              {"rewardGatherStored", 0}};
}

// All six parameters have the same type, so swapped languages still compile. The order is key,
// Korean, Japanese, Simplified Chinese, Traditional Chinese, English.
inline Json Texts(const char* key, const char* ko, const char* ja, const char* hans, const char* hant, const char* en) {
  return Json{{"key", key}, {"ko", ko}, {"ja", ja}, {"zh-Hans", hans}, {"zh-Hant", hant}, {"en", en}};
}

// The row's id and condition arguments are strings naming variables, not values; the numbers come
// from the ladder. Only the condition differs between tables made here.
inline Json AchievementTiers(const char* condition) {
  return Json{{"defaults",
               {{"sprite", "Sprites/Icons/x"},
                {"name", "\\확인"},
                {"desc", "\\확인"},
                {"condition", condition},
                {"rewardGemMultiplier", 1},
                {"rewardGem", 5},
                {"isPlatformAchievement", false},
                {"androidAchievementKey", nullptr},
                {"iosAchievementKey", nullptr}}},
              {"ladder", {{"values", {0, 5, 10, 20}}}},
              {"row", {{"id", "n"}, {"conditionOldArg", "old"}, {"conditionNewArg", "new"}}}};
}

// A small source tree that passes every check: texts, the item tables in full, the 35 ladders, the
// free and fever-time products and two achievement tables; with code, art and audio beside it.
struct Sources {
  // The other sources depend on these keys. The range 1 to 121 has to cover every KelmoData level,
  // because each of those rows names its own text. 예 has two variants in each language, which the
  // reference \예#2 in KelmoData needs.
  Json strings = Json::array({
      Texts("확인", "확인", "OK", "确定", "確定", "OK"),
      Json{{"range", {{"var", "n"}, {"from", 1}, {"to", 121}}},
           {"key", "$켈모 {n}$"},
           {"ko", "켈모 {n}"},
           {"ja", "ケルモ {n}"},
           {"zh-Hans", "凯尔莫 {n}"},
           {"zh-Hant", "凱爾莫 {n}"},
           {"en", "Kelmo {n}"}},
      Texts("{0}개 받기", "{0:n0}개 받기", "{0:n0}個もらう", "领取{0:n0}个", "領取{0:n0}個", "Get {0:n0}"),
      Json{{"key", "예"},
           {"ko", {"예", "네"}},
           {"ja", {"はい", "うん"}},
           {"zh-Hans", {"是", "对"}},
           {"zh-Hant", {"是", "對"}},
           {"en", {"Yes", "Yep"}}},
  });
  // In nested braces the JSON library makes an object only when every element is a pair starting
  // with a string; other lists become arrays. Strings such as "2 * level" are expressions over the
  // range variable, so level 121 gives 242. The sprite patterns must produce the names the
  // constructor puts in the manifest: {level-1:D3} turns level 1 into 000 and level 121 into 120.
  Json items = Json{
      {"KelmoData",
       {{"range", {{"var", "level"}, {"from", 1}, {"to", 121}}},
        {"row",
         {{"id", "level"},
          {"sprite", "Sprites/kelm/kelm_00_{level-1:D3}"},
          {"name", "\\$켈모 {level}$"},
          {"desc", "\\확인"},
          {"talk", {"\\확인", "\\예#2"}},
          {"mutantRevealRewardGem", "2 * level"}}}}},
      {"LegendKelmoData",
       {{"range", {{"var", "n"}, {"from", 1}, {"to", 11}}},
        {"row",
         {{"id", "-n"},
          {"sprite", "Sprites/kelm/kelm_-{n+1:D2}"},
          {"name", "\\확인"},
          {"desc", "\\확인"},
          {"talk", {"\\확인", "\\예"}},
          {"mutantRevealRewardGem", 0},
          {"hidden", false},
          {"openKelmoLevel", "10 * n"},
          {"openMahjongLevel", 0},
          {"detailsText", nullptr}}}}},
      {"MutantKelmoData",
       {{"range", {{"var", "n"}, {"from", 1}, {"to", 11}}},
        {"row", {{"id", "n"}, {"sprite", "Sprites/kelm_parts/kelm_mutant_{n:D2}"}, {"name", "\\확인"}}}}},
      {"CostumeData",
       {{"range", {{"var", "n"}, {"from", 1}, {"to", 74}}},
        {"row",
         {{"id", "n"},
          {"sprite", "Sprites/kelm/kelm_costume_{n:D3}"},
          {"name", "\\확인"},
          {"desc", "\\확인"},
          {"talk", {"\\확인", "\\예"}},
          {"mutantRevealRewardGem", 0},
          {"level", "n"},
          {"ricePriceBase", 1000},
          {"ricePriceMultiplier", "n"},
          {"ricePriceMultiplier2", 1},
          {"hidden", false},
          {"unlockLevel", 0}}}}},
      {"AchievementData_MaxKelmoLevel", AchievementTiers("maxKelmoLevel")},
      {"AchievementData_RiceRate", AchievementTiers("riceRate")},
      {"DailyRewardData", Json::array({{{"day", 1},
                                        {"rewardType", "Gem"},
                                        {"desc", "\\확인"},
                                        {"notificationDesc", "\\{0}개 받기"},
                                        {"amount", 10},
                                        {"sprite", "Sprites/Icons/x"},
                                        {"hidden", false},
                                        {"stashedRedeemed", false}}})},
      {"OrderData", Json::array({{{"id", 1},
                                  {"level", {3, 0, 4}},
                                  {"minKelmoLevel", 5},
                                  {"maxKelmoLevel", 121},
                                  {"rewardGem", 3},
                                  {"timeLimitSec", 120},
                                  {"weight", 1},
                                  {"blink", false}}})},
      {"LabData",
       {{"defaults", {{"level", {1, 2}}}},
        {"rows",
         {{{"id", 1}, {"targetKelmoLevel", -1}, {"progress", 40}},
          {{"id", 2}, {"targetKelmoLevel", -2}, {"progress", 100}},
          {{"id", 3}, {"targetKelmoLevel", -1}, {"progress", 100}}}}}},
      {"BigPictureData",
       {{"defaults", {{"name", "\\확인"}, {"condition", "\\확인"}, {"conditionType", 0}, {"condArg1", 1}}},
        {"rows", {{{"id", "a"}}, {{"id", "a"}}, {{"id", "b"}}}}}},
  };
  // Filled by the constructor, which runs after these initializers.
  Json shop = Json::object();
  // What the art build made: the creature pictures by manifest, the icons as files.
  Json manifest = Json::object();
  // Rows that use Sprites/Icons/x depend on this entry, which Write turns into art/icons/x.svg.
  std::vector<std::string> icons = {"x"};
  // Must contain the file name that the QML below gives to buttonClick.
  std::vector<std::string> clips = {"click.wav"};
  // After this literal's own escapes the file holds "\\확인" with two backslashes, which C++ reads
  // as the reference \확인. The QML below names the same key without a backslash.
  std::string cpp = "const char* kOk = \"\\\\확인\";\n";
  std::string qml = "Item {\n  LocalizedText { strRef: \"확인\" }\n  Sound { buttonClick: \"click.wav\" }\n}\n";

  Sources() {
    for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables) {
      // This row becomes the table's defaults. The three erased fields are the ones each ladder
      // row supplies for itself.
      Json row = ShopRow(0, upgrade.id, 0, 0);
      row.erase("oldValue");
      row.erase("newValue");
      row.erase("id");
      shop[upgrade.tableName] = Json{{"defaults", row},
                                     {"ladder", {{"values", {1, 2, 4}}}},
                                     {"row", {{"id", "100 + i"}, {"oldValue", "old"}, {"newValue", "new"}}}};
    }
    // Json::array keeps the single row inside an array; bare braces around one JSON value may just
    // copy the object, depending on the compiler.
    shop["ShopProductData_Free"] = Json::array({ShopRow(1, "free", 0, 0)});
    Json video = ShopRow(2, "rewardVideo", 0, 0);
    // Set before the row goes into the array, which takes a copy.
    video["rewardGem"] = 1;
    shop["ShopProductData_RewardVideo"] = Json::array({video});
    Json sprites = Json::array();
    // Reused for every name, since each push copies the text. The longest name, such as
    // Sprites/kelm_parts/kelm_mutant_11, has 33 characters and fits.
    char name[64];
    for (int level = 1; level <= 121; ++level) {
      std::snprintf(name, sizeof name, "Sprites/kelm/kelm_00_%03d", level - 1);
      sprites.push_back({{"sprite", name}});
    }
    // Legend pictures are numbered one above n, so 1 to 11 gives -02 to -12, while mutants use n
    // itself, 01 to 11. Both match the patterns in items.
    for (int n = 1; n <= 11; ++n) {
      std::snprintf(name, sizeof name, "Sprites/kelm/kelm_-%02d", n + 1);
      sprites.push_back({{"sprite", name}});
      std::snprintf(name, sizeof name, "Sprites/kelm_parts/kelm_mutant_%02d", n);
      sprites.push_back({{"sprite", name}});
    }
    for (int n = 1; n <= 74; ++n) {
      std::snprintf(name, sizeof name, "Sprites/kelm/kelm_costume_%03d", n);
      sprites.push_back({{"sprite", name}});
    }
    // Despite the key, the list holds legends, mutants and costumes too: 121 + 22 + 74 = 217
    // sprites.
    manifest["levels"] = sprites;
  }
};

// A temporary folder holding the sources; every option of the build is given, with nothing pending.
class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps tests that run at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("kelmo-content-" + std::to_string(std::random_device{}()));
    // Opening an output stream does not create folders, so each one Write uses must exist
    // beforehand.
    for (const char* folder : {"tables", "strings", "src", "art/icons", "audio"})
      fs::create_directories(root_ / folder);
  }
  // Runs after a failed assertion as well, so failed tests do not leave their folders behind.
  void TearDown() override { fs::remove_all(root_); }

  // Replaces files of the same name but deletes none. After a second call with an icon or clip
  // removed from the lists, its earlier file is still on disk.
  void Write(const Sources& s) {
    WriteText("strings/texts.json", s.strings.dump(2));
    WriteText("tables/items.json", s.items.dump(2));
    WriteText("tables/shop.json", s.shop.dump(2));
    WriteText("art/creatures.json", s.manifest.dump(2));
    for (const auto& icon : s.icons)
      WriteText("art/icons/" + icon + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    for (const auto& clip : s.clips)
      WriteText("audio/" + clip, "RIFF");
    WriteText("src/Labels.cpp", s.cpp);
    WriteText("src/Scene.qml", s.qml);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // compiler reads it.
  void WriteText(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }

  // Returns a fresh copy on each call, so a test can alter one option and pass the result to
  // CompileContent itself.
  CompileOptions Options() const {
    CompileOptions options;
    options.tablesFolder = root_ / "tables";
    options.stringsFolder = root_ / "strings";
    options.codeFolders = {root_ / "src"};
    options.artFolder = root_ / "art";
    options.audioFolder = root_ / "audio";
    return options;
  }
  CompiledContent Compile() { return CompileContent(Options()); }

  fs::path root_;
};

}  // namespace contentc::test
