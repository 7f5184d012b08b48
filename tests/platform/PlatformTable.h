/*
 * Gives platform tests a whole scene without a device. Setup fills the service table with fakes,
 * publishes it through a static pointer and opens an SDK scope over fake services; teardown undoes
 * this. Choose builds a facade for a given platform code and steps the loop once, after which a
 * test drives the chosen back-end and reads what the fakes recorded. The settings and the table
 * pointer are process-wide, so a derived fixture that overrides setup or teardown must call these
 * versions too.
 */
#pragma once

#include <memory>

#include "PlatformFakes.h"
#include "core/storage/StorageFixture.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "platform/backend/Platform.h"
#include "platform/sdk/INotificationCenter.h"
#include "platform/services/PlatformSettings.h"
#include "support/LogCapture.h"

// The phone's notification scheduler and Java side, recording what they are asked.
class FakeNotificationCenter : public platform::INotificationCenter {
 public:
  std::vector<platform::NotificationChannel> channels;
  std::map<int, std::pair<platform::LocalNotification, QString>> scheduled;
  bool fails = false;
  void RegisterChannel(const platform::NotificationChannel& channel) override { channels.push_back(channel); }
  void SendNotification(const platform::LocalNotification& n, const QString& channel, int id) override {
    // Thrown before anything is stored, so a failed send leaves the earlier entries as they were.
    if (fails) throw platform::JavaBridgeError("no notification plug-in");
    // Keyed by id: sending id 5 twice leaves one entry, with the second notification and channel.
    scheduled[id] = {n, channel};
  }
  void CancelAllScheduledNotifications() override { scheduled.clear(); }
};

class FakeJavaBridge : public platform::IJavaBridge {
 public:
  struct Call {
    QString className;
    QString method;
    QVariantList args;
  };
  std::vector<Call> calls;
  void CallStatic(const QString& className, const QString& method, const QVariantList& args) override {
    calls.push_back({className, method, args});
  }
};

// A scene's platform objects on a stepped loop: the service table filled with fakes, the device's
// services replaced by fakes, and the five back-ends behind a facade that picks one.
class PlatformTable : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    engine::Time::Reset();
    settingsBefore = platform::PlatformSettings::Current();
    table.textHelper = &texts;
    table.logger = &logger;
    table.confirmPopup = &dialog;
    table.progressMessage = &progress;
    table.shortMessage = &toast;
    table.logManager = &playLog;
    table.logEntryType = &codes;
    table.saveUtil = &codec;
    table.saveLoadManager = &saves;
    table.board = &board;
    table.ads = &ads;
    table.backgroundTimeCompensator = &compensator;
    platform::PlatformInterface::Instance = &table;
    sdk = std::make_unique<platform::Sdk::Scope>(platform::SdkServices{
        .gamesServices = &games, .notificationCenter = &notifications, .javaBridge = &java, .localNow = [this] {
          // Read at each call, so a test moves the services' clock by assigning to now.
          return now;
        }});
  }
  void TearDown() override {
    sdk.reset();
    facade.reset();
    platform::PlatformInterface::Instance = nullptr;
    platform::PlatformSettings::Use(settingsBefore);
    StorageFixture::TearDown();
  }

  // Starts a facade on this runtime platform and answers the back-end it chose.
  platform::IPlatformBase* Choose(int runtimePlatform, bool inEditor = false) {
    core::KelmoApplication::SetRuntimePlatform(runtimePlatform);
    core::KelmoApplication::SetIsEditor(inEditor);
    // The new facade is built before the old one is destroyed, so in a second Choose both exist
    // for a moment.
    facade = std::make_unique<platform::Platform>();
    facade->platformEditor = &editor;
    facade->platformAndroid = &android;
    facade->platformIos = &ios;
    facade->platformSwitch = &console;
    facade->platformDesktop = &desktop;
    facade->platformInterface = &table;
    // The list type is spelled out because the pointers have different types, from which a braced
    // list cannot deduce one.
    for (engine::Component* c : std::initializer_list<engine::Component*>{facade.get(), &editor, &android, &ios})
      c->Register();
    Step();
    return platform::Platform::Instance();
  }
  void Step(double seconds = 1.0 / 60) { loop.Step(seconds); }
  // Steps in frames of 1/60 s.
  void Advance(double seconds) {
    // The slack absorbs rounding in the summed frames: 0.5 s gives 30 steps and not a 31st. A span
    // of 0.01 s still takes one whole frame, and zero takes none.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
      Step();
  }
  void Settings(const std::function<void(platform::PlatformSettings&)>& change) {
    platform::PlatformSettings s = platform::PlatformSettings::Current();
    change(s);
    platform::PlatformSettings::Use(s);
  }

  engine::Loop loop;
  platform::PlatformInterface table;
  FakeTextHelper texts;
  FakeLogger logger;
  FakeConfirmPopup dialog;
  FakeProgressMessage progress;
  FakeShortMessage toast;
  FakeLogManager playLog;
  FakeLogEntryType codes;
  FakeSaveUtil codec;
  FakeSaveLoadManager saves;
  FakeBoard board;
  QStringList events;
  FakeAds ads{events};
  FakeCompensator compensator{events};
  FakeGamesServices games;
  FakeNotificationCenter notifications;
  FakeJavaBridge java;
  // 08:30 at UTC+9 is 23:30 on 10 June in UTC, so the local and UTC dates differ.
  QDateTime now{QDate(2024, 6, 11), QTime(8, 30), Qt::OffsetFromUTC, 9 * 3600};
  std::unique_ptr<platform::Sdk::Scope> sdk;
  platform::PlatformSettings settingsBefore;

  platform::PlatformEditor editor;
  platform::PlatformAndroid android;
  platform::PlatformIos ios;
  platform::PlatformSwitch console;
  platform::PlatformDesktop desktop;
  // Declared after the back-ends, so it is destroyed before the objects it points to.
  std::unique_ptr<platform::Platform> facade;
};
