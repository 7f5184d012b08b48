/*
 * Holds the state of one sheet and a line of banners, and announces changes through sheetChanged
 * and bannerChanged. Awake makes the component the one that Current() hands out. A sheet ends by a
 * pick, a close or a replacement, and each of these goes through Answer. Banners come from
 * ShowBanner and, on each Update, from the notifications that fell due; both join waiting_, and
 * MoveBanners shows them one at a time.
 */
#include "platform/local/LocalServicesScreen.h"

#include <QtCore/QVariantMap>

#include "engine/Time.h"
#include "platform/local/LocalNotificationCenter.h"
#include "platform/sdk/Sdk.h"

namespace platform {

LocalServicesScreen::~LocalServicesScreen() {
  // Only the current screen clears the pointer, so one that goes away late can't unset its
  // successor.
  if (current_ == this) current_ = nullptr;
}

LocalServicesScreen* LocalServicesScreen::Current() {
  return current_;
}

void LocalServicesScreen::Awake() {
  current_ = this;
}

void LocalServicesScreen::OnDestroy() {
  if (current_ == this) current_ = nullptr;
}

void LocalServicesScreen::ShowSheet(const QString& title, const QString& note, std::vector<Row> rows,
                                    PickCallback onPicked) {
  // The old callback must be answered before it is overwritten below, or its caller would never
  // hear back.
  if (onPicked_) Answer(std::nullopt);
  sheetShown_ = true;
  sheetTitle_ = title;
  sheetNote_ = note;
  rows_ = std::move(rows);
  onPicked_ = std::move(onPicked);
  emit sheetChanged();
}

void LocalServicesScreen::CloseSheet() {
  if (!sheetShown_) return;
  sheetShown_ = false;
  emit sheetChanged();
  Answer(std::nullopt);
}

void LocalServicesScreen::PickRow(int row) {
  if (!sheetShown_ || !onPicked_ || row < 0 || row >= static_cast<int>(rows_.size())) return;
  // The sheet is hidden before the callback runs, so a callback that opens another sheet finds its
  // new one still shown afterwards.
  sheetShown_ = false;
  emit sheetChanged();
  Answer(row);
}

void LocalServicesScreen::Answer(std::optional<int> row) {
  // Emptied before the call: the callback may store a new one through ShowSheet, and the old one
  // can't be answered twice.
  PickCallback answer = std::exchange(onPicked_, {});
  if (answer) answer(row);
}

QVariantList LocalServicesScreen::SheetRows() const {
  QVariantList list;
  for (const Row& row : rows_)
    list << QVariantMap{{QStringLiteral("title"), row.title}, {QStringLiteral("detail"), row.detail}};
  return list;
}

void LocalServicesScreen::ShowBanner(const QString& title, const QString& body, const QString& icon) {
  waiting_.push_back({title, body, icon});
  // Zero elapsed time shows the banner at once when none is up, without shortening one that is.
  MoveBanners(0);
}

void LocalServicesScreen::Update() {
  for (const LocalNotification& due : LocalNotificationCenter::Instance().TakeDue(Sdk::LocalNow())) {
    const QString icon = due.largeIcon.isEmpty() ? QString() : QStringLiteral("Sprites/kelm/") + due.largeIcon;
    waiting_.push_back({due.title, due.text, icon});
  }
  MoveBanners(engine::Time::unscaledDeltaTime);
}

void LocalServicesScreen::MoveBanners(double elapsedSec) {
  bool changed = false;
  if (banner_) {
    // Overshoot isn't carried over: with 0.1 s left and a frame of 0.5 s, the next banner still
    // gets its full 4 s.
    bannerLeftSec_ -= elapsedSec;
    if (bannerLeftSec_ <= 0) {
      banner_.reset();
      changed = true;
    }
  }
  if (!banner_ && !waiting_.empty()) {
    banner_ = waiting_.front();
    waiting_.pop_front();
    bannerLeftSec_ = kBannerSec;
    changed = true;
  }
  if (changed) emit bannerChanged();
}

}  // namespace platform
