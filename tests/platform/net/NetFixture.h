#pragma once

#include <functional>
#include <memory>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include "../PlatformFakes.h"
#include "LocalServices.h"
#include "core/storage/StorageFixture.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/services/IPlatformText.h"

// The progress text as the game's text service gives it, straight from the string table.
class StringTableText : public platform::IPlatformText {
 public:
  QString Str_InternetRequiredForAds() const override { return {}; }
  QString Str_AdsAborted() const override { return {}; }
  QString Str_AdMobError() const override { return {}; }
  QString Str_FacebookAdsError() const override { return {}; }
  QString Str_SearchingAds() const override { return {}; }
  QString ConfirmMessage() const override { return {}; }
  QString LoginErrorMessage() const override { return {}; }
  QString LoginErrorTitle() const override { return {}; }
  QString GetNetworkTimeQueryProgressText(int oneBasedIndex, int totalCount) const override;
};

// A loop, fresh storage, a service table with a recording logger, and ways to let time pass.
class NetFixture : public StorageFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps as the game does, each frame as long as the wall clock took, until `done` or `maxSec` have
  // passed. For exchanges that get answers.
  bool StepRealTime(const std::function<bool()>& done, double maxSec);
  // Steps `dtSec` frames with hardly any wall time between them, until `done` or `maxLoopSec` of loop
  // time. Only for waits where no answer comes, so that nothing races the wall clock.
  bool StepFast(const std::function<bool()>& done, double maxLoopSec, double dtSec = 0.1);

  engine::Loop loop;
  platform::PlatformInterface table;
  FakeLogger logger;
  StringTableText text;
  // Loads the game tables as a scene's data component does, so that texts resolve in Korean.
  void LoadTexts();

  core::FontManager fontManager;
  std::unique_ptr<core::Data> data;
};
