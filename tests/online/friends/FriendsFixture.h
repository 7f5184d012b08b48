/*
 * Runs the friends window without a scene against a loopback server, all on the test's thread.
 * SetUp installs the shared instances, then a test calls StartClient or StartWindow and steps the
 * loop, which carries requests out and answers back. The scripted dialog and the recorded toasts
 * catch what the window would show, and the test plays the player by setting the typed text and
 * calling the stored yes or no action.
 */
#pragma once

#include <memory>
#include <vector>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include "CannedGameServer.h"
#include "core/storage/StorageFixture.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "online/friends/FriendsPopup.h"
#include "online/friends/KelmoClient.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/message/SimpleConfirmPopup.h"

// The dialog as the friends window uses it: the text field and the yes/no question, answered by the test.
class ScriptedDialog : public shell::SimpleConfirmPopup {
 public:
  // Stores the actions without running them. The typed text is not cleared, so a text set for an
  // earlier opening is still there.
  void OpenInputFieldPopup(const QString&, platform::Action onYes, platform::Action onNo, const QString&,
                           platform::Header, const QString&, const QString&, platform::CharacterValidation) override {
    open = true;
    yes = std::move(onYes);
    no = std::move(onNo);
    ++openings;
  }
  void OpenYesNoPopup(const QString&, platform::Action onYes, platform::Action onNo) override {
    open = true;
    yes = std::move(onYes);
    no = std::move(onNo);
    ++openings;
  }
  // Runs neither action, and both stay stored until the next opening replaces them.
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  QString InputFieldText() const override { return typed; }

  bool open = false;
  int openings = 0;
  QString typed;
  platform::Action yes, no;
};

class RecordedToasts : public QObject, public platform::IPlatformShortMessage {
 public:
  void Show(const QString& msg, bool isError) override { shown.push_back({msg, isError}); }
  std::vector<std::pair<QString, bool>> shown;
};

// A loop with the game's tables, a client pointed at a canned server and, when asked, the friends
// window with its ten cards and the player's own.
class FriendsFixture : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    engine::Time::Reset();
    // Phones do not poll; the tests that want the poll say so.
    core::KelmoApplication::SetRuntimePlatform(core::runtime_platform::kAndroid);
    core::FontManager::Instance = &fontManager;
    data = std::make_unique<core::Data>();
    core::Data::Instance = data.get();
    data->Register();
    loop.Step(0);
    shell::ConfirmPopup::Instance = &dialog;
    shell::ShortMessage::Instance = &toasts;
    // The server listens from its construction, so its port is already known here. Base() ends
    // without a slash, hence the one added.
    online::KelmoClient::SetServerUrl(server.Base() + "/");
  }
  void TearDown() override {
    // The window holds plain pointers to the cards and the client, so it goes first.
    popup.reset();
    cards.clear();
    client.reset();
    // Lets connections and deferred work wind down while the dialog and toasts are still
    // installed.
    StepFor(0.2);
    shell::ConfirmPopup::Instance = nullptr;
    shell::ShortMessage::Instance = nullptr;
    data.reset();
    core::FontManager::Instance = nullptr;
    StorageFixture::TearDown();
  }

  online::KelmoClient& StartClient() {
    client = std::make_unique<online::KelmoClient>();
    online::KelmoClient::Instance = client.get();
    client->Register();
    loop.Step(1.0 / 60);
    return *client;
  }
  // Starts the client itself, so a test calls this or StartClient, not both.
  online::FriendsPopup& StartWindow() {
    StartClient();
    popup = std::make_unique<online::FriendsPopup>();
    online::FriendsPopup::Instance = popup.get();
    popup->kelmoClient = client.get();
    // Card 0 is the player's own and the other ten fill profileList, so Card(0) is the one made at
    // i = 1.
    for (int i = 0; i < 11; ++i) {
      auto card = std::make_unique<online::FriendProfile>();
      // The cards keep plain pointers to their buttons. These stay valid as the vector grows,
      // since only the unique_ptrs move.
      card->buttonGroup.append(buttons.emplace_back(std::make_unique<online::FriendProfileButton>()).get());
      card->deleteButton = buttons.emplace_back(std::make_unique<online::FriendProfileButton>()).get();
      card->Register();
      if (i == 0) {
        popup->myProfile = card.get();
      } else {
        popup->profileList.append(card.get());
      }
      cards.push_back(std::move(card));
    }
    // Registered after the cards are linked, so the window has its full list from its first step.
    popup->Register();
    loop.Step(1.0 / 60);
    return *popup;
  }
  online::FriendProfile& Card(int i) { return *popup->profileList[i]; }

  // Steps in wall-clock time, as the game does, until `done` or `maxSec`.
  bool StepUntil(const std::function<bool()>& done, double maxSec = 5) {
    // The condition is tested before the first step, so one that already holds costs no time. Each
    // step gets the wall time since the last: 5 ms passed make a step of 0.005.
    QElapsedTimer wall;
    wall.start();
    qint64 last = 0;
    while (!done()) {
      if (wall.elapsed() > maxSec * 1000) return false;
      QThread::msleep(2);
      const qint64 now = wall.elapsed();
      loop.Step(static_cast<double>(now - last) / 1000.0);
      last = now;
    }
    return true;
  }
  void StepFor(double sec) {
    // The condition never holds, so the timeout is the normal end and the false result is ignored.
    StepUntil([] { return false; }, sec);
  }
  // Loop time without wall time: for waits in which nothing answers.
  void StepFast(double loopSec, double dtSec = 0.1) {
    // Rounding can add a step: ten additions of 0.1 stay just under 1, so StepFast(1) makes 11
    // steps.
    for (double t = 0; t < loopSec; t += dtSec) {
      QThread::usleep(300);
      loop.Step(dtSec);
    }
  }

  // Declared first and so destroyed last, after the server, client and window that run on it.
  engine::Loop loop;
  core::FontManager fontManager;
  std::unique_ptr<core::Data> data;
  CannedGameServer server;
  ScriptedDialog dialog;
  RecordedToasts toasts;
  std::unique_ptr<online::KelmoClient> client;
  std::unique_ptr<online::FriendsPopup> popup;
  std::vector<std::unique_ptr<online::FriendProfile>> cards;
  std::vector<std::unique_ptr<online::FriendProfileButton>> buttons;
};
