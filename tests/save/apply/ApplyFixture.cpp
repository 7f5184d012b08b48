/*
 * Sets up the board the save tests run on and compares saved records member by member. SetUp puts
 * the random seed, storage paths, shared tables and device clock in place before it loads a scene,
 * so that no scene code runs without them. LoadFreshScene steps a new game until the scene is
 * loaded and publishes its objects through static instances, which TearDown clears again before it
 * destroys the game. DifferingMembers walks the fields of two records and leaves each value to
 * Same, which recurses through nested records and collections.
 */
#include "ApplyFixture.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include <QQmlEngine>

#include "board/QmlTypes.h"
#include "board/achievements/AchievementRecord5.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoOrderedSet.h"
#include "core/storage/KelmoApplication.h"
#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"
#include "core/text/TextQmlTypes.h"
#include "core/util/GlobalRandom.h"
#include "core/util/UDateTime.h"
#include "engine/Scenes.h"
#include "engine/audio/TestAudio.h"
#include "online/QmlTypes.h"
#include "online/notice/NoticeData.h"
#include "save/apply/DeviceClock.h"
#include "save/load/SaveLoadManager.h"
#include "save/record/AchievementRecord2.h"
#include "save/record/AchievementRecord3.h"
#include "save/record/AchievementRecord4.h"
#include "save/record/LocalUserData.h"
#include "shell/QmlTypes.h"
#include "shop/luckydraw/LuckyDrawMachineSaveData.h"
#include "ui/QmlTypes.h"

namespace save::test {

namespace {

// The initializer does the work: it registers the environment before main starts, and GoogleTest
// then owns and deletes the object.
const auto* const silent = ::testing::AddGlobalTestEnvironment(new kelmo::test::SilentAudio);

// SetUp calls this for every test, but QML registration holds for the whole process, so the static
// flag lets only the first call through. It has to come before the scene load, which finds the
// scene by the name registered here.
void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  ui::RegisterQmlTypes();
  core::RegisterTextQmlTypes();
  core::RegisterDataQmlTypes();
  online::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  board::RegisterQmlTypes();
  qmlRegisterType<PlatedRewardsHub>("KelmoSaveTest", 1, 0, "PlatedRewardsHub");
  engine::Scenes::Register(QStringLiteral("SaveApplyTest"), QUrl(QStringLiteral("qrc:/test/saveapply/ApplyScene.qml")));
}

// One upgrade step that raises the value by one: Upgrade("free", 0) goes from 0 to 1.
core::ShopProductData Upgrade(const char* productId, int64_t oldValue) {
  core::ShopProductData row;
  row.productId = productId;
  row.oldValue = core::QelLong(oldValue);
  row.newValue = core::QelLong(oldValue + 1);
  return row;
}

// The refill time is in microseconds, so 20'000'000 is 20 s. An id not named here gets 10.
int64_t StartingValueOf(std::string_view id) {
  if (id == "maxSpawnCount" || id == "maxGatherStored") return 3;
  if (id == "gatherRefillUsec") return 20'000'000;
  if (id == "spawnAtOnceCount" || id == "spawnKelmoLevel") return 1;
  return 10;
}

// Compares two values of a record member.
template <class T>
bool Same(const T& a, const T& b);

// Every field is visited, but after the first difference the && keeps Same from being called
// again.
template <class R>
bool SameFields(const R& a, const R& b) {
  bool same = true;
  core::ForEachField<R>([&](size_t, auto field) { same = same && Same(field.Of(a), field.Of(b)); });
  return same;
}

// The first matching branch decides, so their order matters. An optional map, for example, goes
// through the collection branch to the range branch, then entry by entry through the pair branch.
// Strings are kept out of the range branch and end at the plain ==.
template <class T>
bool Same(const T& a, const T& b) {
  // Pointers compare by what they point to, not by address; two null ones are equal, and a null
  // one differs from any record.
  if constexpr (requires { typename T::element_type; }) {  // a nested record, or none
    return (!a && !b) || (a && b && SameFields(*a, *b));
  } else if constexpr (requires {
                         a.has_value();
                         *a;
                       }) {  // a collection, or none
    // A missing collection is not the same as an empty one: only two missing ones, or two present
    // ones with equal contents, match.
    return (!a && !b) || (a && b && Same(*a, *b));
  } else if constexpr (core::FieldRecord<T>) {
    return SameFields(a, b);
  } else if constexpr (requires {
                         a.first;
                         a.second;
                       }) {  // a dictionary entry
    return a.first == b.first && Same(a.second, b.second);
  } else if constexpr (!std::is_same_v<T, std::string> && requires {
                         a.begin();
                         a.size();
                       }) {
    // The sizes must be compared first, because std::equal reads as many elements from b as a has.
    // Order counts here.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return Same(x, y); });
  } else if constexpr (std::is_same_v<T, core::QelFloat>) {
    return a.value == b.value;
  } else if constexpr (std::is_same_v<T, core::UDateTime>) {
    return a.dateTime == b.dateTime;
  } else {
    return a == b;
  }
}

// Joins the two parallel lists by index. A level without an age gets -1, so levels {3, 1} with
// ages {4} give (1, -1) and (3, 4). A missing level list gives the same result as an empty one.
std::vector<std::pair<int, int>> ItemPairs(const KelmoSaveData2& data) {
  std::vector<std::pair<int, int>> pairs;
  if (!data.kelmoLevelList) return pairs;
  for (size_t i = 0; i < data.kelmoLevelList->size(); ++i) {
    const int age = data.kelmoAgeList && i < data.kelmoAgeList->size() ? (*data.kelmoAgeList)[i].ToInt() : -1;
    pairs.emplace_back((*data.kelmoLevelList)[i].ToInt(), age);
  }
  // Sorting makes the order irrelevant, while duplicates still count.
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace

std::shared_ptr<core::DataSet> SaveTestTables() {
  auto set = std::make_shared<core::DataSet>();
  set->KelmoData.emplace();
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    core::KelmoData row;
    row.id = level;
    char sprite[32];
    // Picture numbers start at zero and have three digits: level 1 uses kelm_00_000 and level 121
    // uses kelm_00_120.
    std::snprintf(sprite, sizeof sprite, "Sprites/kelm/kelm_00_%03d", level - 1);
    row.sprite = sprite;
    row.name = "Kelmo " + std::to_string(level);
    row.talk = std::vector<core::QelString>{"Hello " + std::to_string(level)};
    set->KelmoData->push_back(row);
  }
  set->LegendKelmoData.emplace();
  // Legendary items have negative ids, counted down from -1.
  for (int level = -1; level >= -core::DataSet::LegendKelmoDataCount; --level) {
    core::LegendKelmoData row;
    row.id = level;
    row.name = "Legend " + std::to_string(-level);
    set->LegendKelmoData->push_back(row);
  }
  set->CostumeData.emplace();
  for (int level : {2, 5, 7}) {
    core::CostumeData costume;
    // The size is read before the row is added, so levels 2, 5 and 7 get the ids 1, 2 and 3.
    costume.id = static_cast<int32_t>(set->CostumeData->size()) + 1;
    costume.level = level;
    set->CostumeData->push_back(costume);
  }
  // Each entry holds a pointer to the table member it fills, so an upgrade added to kUpgradeTables
  // gets its row here as well.
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables)
    (*set).*upgrade.table = std::vector<core::ShopProductData>{Upgrade(upgrade.id, StartingValueOf(upgrade.id))};
  set->ShopProductData_Free = std::vector<core::ShopProductData>{Upgrade("free", 0)};
  // Present but without rows, which is not the same as a missing table.
  set->ShopProductData_GemToRice.emplace();
  return set;
}

void BoardScene::SetUp() {
  RegisterOnce();
  core::GlobalRandom::Seed(20240611);
  ASSERT_TRUE(storage.isValid());
  core::KelmoApplication::SetPaths({.dataFolder = storage.filePath("data"),
                                    .cacheFolder = storage.filePath("cache"),
                                    .preferenceFile = storage.filePath("preferences.json")});
  core::Data::ResetSharedDataSetForTests();
  core::Data::AssignDataSet(SaveTestTables());
  // Every reading gives the same instant, so two gathers of one board cannot differ by the time
  // between them.
  DeviceClock::fixedUtcNowTicks = [] { return kNowTicks; };
  LoadFreshScene();
}

// The static instances point into the scene, so they are cleared before game.reset() destroys it.
void BoardScene::TearDown() {
  board::KelmoSpawner::Instance = nullptr;
  shell::Sound::Instance = nullptr;
  shell::SkinManager::Instance = nullptr;
  shell::ConfigPopup::Instance = nullptr;
  game.reset();
  DeviceClock::fixedUtcNowTicks = nullptr;
  core::Data::ResetSharedDataSetForTests();
  core::KelmoApplication::SetPaths({});
}

// Pointers a test took from the previous scene, such as items of its hub, are dangling after this
// call.
void BoardScene::LoadFreshScene() {
  // A game of its own, so that nothing of the previous board outlives it.
  hub = nullptr;
  // Without this reset, the assignment below would build the new game while the old one still
  // existed.
  game.reset();
  game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
  auto load = game->GetScenes().LoadAsync(QStringLiteral("SaveApplyTest"), engine::LoadSceneMode::Single);
  // Loading advances with the game's steps. The limit of 600 steps, ten seconds of game time,
  // turns a stuck load into a failed assertion instead of a hang.
  for (int i = 0; i < 600 && !load->IsDone(); ++i)
    game->Step(1.0 / 60);
  ASSERT_TRUE(load->IsDone());
  root = load->GetScene()->Root();
  ASSERT_TRUE(root);
  // A name the root does not have gives a null pointer, which the joint assertion below catches.
  const auto child = [this](const char* name) { return root->property(name).value<QObject*>(); };
  hub = qobject_cast<PlatedRewardsHub*>(child("hub"));
  sound = qobject_cast<shell::Sound*>(child("sound"));
  skins = qobject_cast<shell::SkinManager*>(child("skins"));
  config = qobject_cast<shell::ConfigPopup*>(child("config"));
  musicSelector = qobject_cast<shell::MusicSelector*>(child("musicSelector"));
  ASSERT_TRUE(hub && sound && skins && config && musicSelector);
  board::KelmoSpawner::PublishFirstPresent(hub, nullptr, nullptr);
  shell::Sound::Instance = sound;
  shell::SkinManager::Instance = skins;
  shell::ConfigPopup::Instance = config;
  Frames(1);
}

void BoardScene::StartNewPlayer() {
  SaveLoadManager::ProcessNewUser(*hub);
}

void BoardScene::Frames(int count) {
  for (int i = 0; i < count; ++i)
    game->Step(1.0 / 60);
}

// Sorted by level, then age, so legendary items with their negative levels come first.
std::vector<std::pair<int, int>> BoardScene::Items() const {
  std::vector<std::pair<int, int>> items;
  for (const board::Kelmo* kelmo : hub->GetKelmoList())
    items.emplace_back(kelmo->Level(), kelmo->Age());
  std::sort(items.begin(), items.end());
  return items;
}

// The two item lists are skipped in the field walk, where their order would count, and compared
// afterwards as sorted pairs. A difference in either is reported once, under the joined name.
std::vector<std::string> DifferingMembers(const KelmoSaveData2& a, const KelmoSaveData2& b) {
  std::vector<std::string> differing;
  core::ForEachField<KelmoSaveData2>([&](size_t, auto field) {
    if (field.name == "kelmoLevelList" || field.name == "kelmoAgeList") return;
    if (!Same(field.Of(a), field.Of(b))) differing.emplace_back(field.name);
  });
  if (ItemPairs(a) != ItemPairs(b)) differing.emplace_back("kelmoLevelList/kelmoAgeList");
  return differing;
}

}  // namespace save::test
