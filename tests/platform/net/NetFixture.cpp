/*
 * Sets up the loop, clock and service table that the network tests share, and offers two ways to
 * let time pass. SetUp points global instances at the fixture's own members, so TearDown must
 * clear them before those members go.
 */
#include "NetFixture.h"

#include "core/text/LocalizedTextUtil.h"

QString StringTableText::GetNetworkTimeQueryProgressText(int oneBasedIndex, int totalCount) const {
  // {0} is the total and {1} the index, so the total is passed first.
  return QString::fromStdString(core::LocalizedTextUtil::Localized(
      "\\오늘 날짜 확인중...\\n(서버 {0}개 중 {1}개 확인)\\n\\n잠시만 기다려 주십시오.", {totalCount, oneBasedIndex}));
}

void NetFixture::SetUp() {
  StorageFixture::SetUp();
  engine::Time::Reset();
  table.logger = &logger;
  table.text = &text;
  platform::PlatformInterface::Instance = &table;
  core::FontManager::Instance = &fontManager;
}

void NetFixture::TearDown() {
  // Replies that ended early wind down before the test's stand-in goes away.
  StepRealTime([] { return false; }, 0.2);
  data.reset();
  core::FontManager::Instance = nullptr;
  platform::PlatformInterface::Instance = nullptr;
  StorageFixture::TearDown();
}

bool NetFixture::StepRealTime(const std::function<bool()>& done, double maxSec) {
  QElapsedTimer wall;
  wall.start();
  qint64 last = 0;
  while (!done()) {
    if (wall.elapsed() > maxSec * 1000) return false;
    QThread::msleep(5);
    const qint64 now = wall.elapsed();
    // A pass that took 12 ms steps the loop by 0.012 s, keeping engine time level with the wall
    // clock.
    loop.Step(static_cast<double>(now - last) / 1000.0);
    last = now;
  }
  return true;
}

bool NetFixture::StepFast(const std::function<bool()>& done, double maxLoopSec, double dtSec) {
  for (double t = 0; !done(); t += dtSec) {
    if (t > maxLoopSec) return false;
    // Each frame costs about half a millisecond of wall time, whatever dtSec says.
    QThread::usleep(500);
    loop.Step(dtSec);
  }
  return true;
}

void NetFixture::LoadTexts() {
  data = std::make_unique<core::Data>();
  // The instance is set before the component registers and takes its first step.
  core::Data::Instance = data.get();
  data->Register();
  loop.Step(0);
}
