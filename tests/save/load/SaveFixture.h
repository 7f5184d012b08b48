#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include "StandInSteps.h"
#include "TestHub.h"
#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/tables/Data.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "online/QmlTypes.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/support/ErrorReporter.h"
#include "platform/QmlTypes.h"
#include "platform/backend/PlatformInterface.h"
#include "save/QmlTypes.h"
#include "save/autosave/AutoSaver.h"
#include "save/load/SaveLoadManager.h"
#include "shell/QmlTypes.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "support/LogCapture.h"
#include "ui/QmlTypes.h"

namespace save::test {

// A stepped board scene on a fresh data folder with the stand-in save steps, its managers published
// as the registry would, and helpers to lay out the ring and to read what the game did.
class SaveFixture : public ::testing::Test {
 protected:
  using Type = online::KelmoLogEntry::Type;

  static void SetUpTestSuite() {
    // googletest calls this once for each suite, and several suites derive from this fixture, so
    // the flag keeps the registration to once per process.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ui::RegisterQmlTypes();
    platform::RegisterQmlTypes();
    online::RegisterQmlTypes();
    shell::RegisterQmlTypes();
    save::RegisterQmlTypes();
    qmlRegisterType<TestHub>("KelmoSaveTest", 1, 0, "TestHub");
    // A new player starts from the first step of each upgrade.
    core::Data::AssignSharedDataSetConditional();
    engine::Scenes::Register("Save Test", QUrl("qrc:/savetest/SaveScene.qml"));
  }

  void SetUp() override {
    core::KelmoApplication::SetPaths({.dataFolder = folder.filePath("data"),
                                      .cacheFolder = folder.filePath("cache"),
                                      .preferenceFile = folder.filePath("preferences.json")});
    // The installed steps hold a pointer to standIn, so a test can change stuckVersion or read the
    // counters at any time without installing them again.
    SaveSteps::Current() = standIn.Steps();
    StartScene();
  }

  void TearDown() override {
    StopScene();
    SaveSteps::Current() = SaveSteps::Game();
    SaveLoadManager::ForgetProcessMemory();
  }

  // --- the scene ---
  void StartScene() {
    // The manager's remembered state is static and outlives a Game object. Forgetting it makes a
    // restart inside one process act like a new process, which is why equal contents are written
    // again after Restart.
    SaveLoadManager::ForgetProcessMemory();
    game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
    auto load = game->GetScenes().LoadAsync("Save Test", engine::LoadSceneMode::Single);
    // Loading advances only as frames are stepped. The limit of 60 frames, one second of game
    // time, turns a load that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 60 && !load->IsDone(); ++i)
      Frame();
    ASSERT_EQ(load->GetStatus(), engine::SceneLoad::Status::Succeeded);
    root = load->GetScene()->Root();
    // Lookup is by object name and type, so these strings must match the names in the scene;
    // findChild gives null where nothing matches.
    hub = root->findChild<TestHub*>("hub");
    manager = root->findChild<SaveLoadManager*>("saveLoadManager");
    autoSaver = root->findChild<AutoSaver*>("autoSaver");
    auto* layer = root->findChild<QQuickItem*>("popupLayer");
    dialog = qvariant_cast<shell::ConfirmPopup*>(layer->property("confirmPopup"));
    auto* progress = qvariant_cast<shell::ProgressMessage*>(layer->property("progressMessage"));
    toast = qvariant_cast<shell::ShortMessage*>(layer->property("shortMessage"));
    shell::BackButtonHandler::Instance = qvariant_cast<shell::BackButtonHandler*>(layer->property("backButtonHandler"));
    shell::ConfirmPopup::Instance = dialog;
    shell::ProgressMessage::Instance = progress;
    shell::ShortMessage::Instance = toast;
    board::KelmoSpawner::Instance = hub;
    SaveLoadManager::Instance = manager;
    // The same manager also answers as the incident flow, so both pointers must change together
    // whenever a scene starts.
    online::ISaveIncidentFlow::Instance = manager;
    AutoSaver::Instance = autoSaver;
    online::ErrorReporter::Instance = root->findChild<online::ErrorReporter*>("errorReporter");
    auto* table = root->findChild<platform::PlatformInterface*>("platformInterface");
    platform::PlatformInterface::Instance = table;
    // The platform table keeps its own pointers beside the static ones; both have to name the
    // objects of the current scene.
    table->confirmPopup = dialog;
    table->progressMessage = progress;
    table->shortMessage = toast;
    table->saveLoadManager = manager;
    // A request to quit is counted instead of ending the test process. Unlike toasts, the count is
    // not cleared by a new scene, so it adds up over restarts.
    shell::BackButtonHandler::quitApplication = [this] { ++quits; };
    shell::ShortMessage::playErrorSound = [] {};
    toasts.clear();
    // The signal can come without a new text, so the last text is kept inside the lambda. The
    // texts A, A, empty, A record two toasts: the repeat is skipped, and the empty text lets the
    // same message count again. With toast as the context object, the connection ends when it is
    // destroyed.
    QObject::connect(toast, &shell::ShortMessage::changed, toast, [this, shownText = QString()]() mutable {
      if (toast->Text() == shownText) return;
      shownText = toast->Text();
      if (!shownText.isEmpty()) toasts << shownText;
    });
    Frame();
  }

  void StopScene() {
    // These hooks are static, and the quit hook holds this fixture, so both are emptied before the
    // game goes.
    shell::BackButtonHandler::quitApplication = {};
    shell::ShortMessage::playErrorSound = {};
    game.reset();
    root = nullptr;
  }

  // The game ends and starts again on the same folder: the preferences are read from their file.
  // With `wipe`, the data folder and the preferences are gone first, as on a fresh install.
  void Restart(bool wipe = false) {
    StopScene();
    if (wipe) {
      // The slot is set to 0 in memory as well as on disk. The files go only after Save, which
      // would otherwise write the preference file again.
      core::KelmoPlayerPrefs::SetInt(SaveLoadManager::saveDataSlotKey, 0);
      core::KelmoPlayerPrefs::Save();
      QDir(folder.filePath("data")).removeRecursively();
      QFile::remove(folder.filePath("preferences.json"));
    }
    core::KelmoApplication::SetPaths({.dataFolder = folder.filePath("data"),
                                      .cacheFolder = folder.filePath("cache"),
                                      .preferenceFile = folder.filePath("preferences.json")});
    StartScene();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      game->Step(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames and steps 20, where plain
  // truncation would step 19.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }

  void Load() { manager->Load(*hub); }

  // --- the ring on disk ---
  static QString PathOf(int slot) { return SaveLoadManager::GetSaveLoadFilePathName(slot); }
  void WriteFile(int slot, const QByteArray& bytes) {
    QFile file(PathOf(slot));
    // Truncating means that a shorter file leaves no tail of the one it replaces.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // Uses the same encoder as the installed serialize step, so a file written by the game can be
  // compared byte for byte.
  QByteArray Bytes(const KelmoSaveData2& data) const {
    const std::vector<uint8_t> bytes = standIn.Encode(data);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  }
  // A good file of the given play time in `slot`.
  void WriteSave(int slot, int playTimeSec, int version = KelmoSaveData2::LatestVersion) {
    WriteFile(slot, Bytes(StandInSteps::Record(playTimeSec, version)));
  }
  static QByteArray Read(int slot) {
    QFile file(PathOf(slot));
    // A missing file and an empty one both read as no bytes; tell them apart with DataFiles.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void SetNewestSlot(int slot) {
    // Only the pointer moves; no save file is written, so the named slot may well be empty.
    core::KelmoPlayerPrefs::SetInt(SaveLoadManager::saveDataSlotKey, slot);
    core::KelmoPlayerPrefs::Save();
  }
  // The slot as the preference file holds it, not as the running game remembers it.
  QString PreferencesOnDisk() const {
    QFile file(folder.filePath("preferences.json"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Names of the files in the data folder, sorted, without the play log.
  QStringList DataFiles() const {
    QStringList names = QDir(folder.filePath("data")).entryList(QDir::Files, QDir::Name);
    names.removeAll(QStringLiteral("kelmo.log"));
    return names;
  }

  // --- what the game did ---
  std::vector<online::KelmoLogEntry> PlayLog() const {
    online::KelmoLogManager::Instance->Flush();
    return online::KelmoLogManager::Read(0, 0, online::KelmoLogManager::Count());
  }
  std::vector<int> PlayLogTypes() const {
    std::vector<int> types;
    for (const auto& entry : PlayLog())
      types.push_back(entry.type);
    return types;
  }
  int Count(Type type) const {
    int n = 0;
    for (const auto& entry : PlayLog())
      n += entry.type == static_cast<int>(type);
    return n;
  }
  int PlayTime() const { return hub->PlayTimeSec().ToInt(); }
  bool DialogOpen() const { return dialog->IsOpen(); }
  QString DialogMessage() const { return dialog->MessageText(); }

  // Removed with its contents when the fixture object is destroyed. It is declared before game, so
  // it is also destroyed after it.
  QTemporaryDir folder;
  StandInSteps standIn;
  std::unique_ptr<engine::Game> game;
  QQuickItem* root = nullptr;
  TestHub* hub = nullptr;
  SaveLoadManager* manager = nullptr;
  AutoSaver* autoSaver = nullptr;
  shell::ConfirmPopup* dialog = nullptr;
  shell::ShortMessage* toast = nullptr;
  int quits = 0;
  // Every toast shown, in order.
  QStringList toasts;
};

}  // namespace save::test
