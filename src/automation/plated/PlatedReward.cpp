/*
 * Turns a granted reward into a plate with a picture and glow, then pays it out when touched. A
 * setter stores the kind with its level or amount and rebuilds the look, which the scene reads
 * after lookChanged. Unplate later uses the same stored values to grant the reward through the
 * hub, log it, show a toast and remove the plate. Items take their own path, because a full board
 * can refuse them; the other kinds share the ending.
 */
#include "automation/plated/PlatedReward.h"

#include <limits>
#include <stdexcept>

#include <QQuickItem>

#include "automation/plated/PlatedRewardLook.h"
#include "board/effects/PuffPool.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"
#include "board/placement/BoardSpace.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "online/playlog/KelmoLogManager.h"
#include "shell/atlas/Atlas.h"
#include "shell/message/ShortMessage.h"

namespace automation {

namespace {

using Kind = board::IPlatedReward::RewardType;
using LogType = online::KelmoLogEntry::Type;

QColor ToColor(PlatedRewardLook::Rgba c) {
  return QColor(c.r, c.g, c.b, c.a);
}

// Turns the exception for an unknown level into null, so that callers can fall back to the missing
// picture or an empty name.
const core::KelmoData* RecordOf(int level) {
  const auto& tables = core::Data::DataSet;
  if (!tables) return nullptr;
  try {
    return tables->GetKelmoData(level);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

QUrl AmountPicture(Kind type) {
  switch (type) {
    case Kind::Rice:
      return shell::Atlas().spriteUrl(QStringLiteral("Sprites/Icons/rice_claim"));
    case Kind::Gem:
      return shell::Atlas().spriteUrl(QStringLiteral("Sprites/Icons/gem_claim"));
    case Kind::FreeLuckyDrawTicket:
      return shell::Atlas().spriteUrl(QStringLiteral("Sprites/Icons/ticket_free"));
    case Kind::FreeLuckyDrawRefillTicket:
      return shell::Atlas().spriteUrl(QStringLiteral("Sprites/Icons/ticket_refill"));
    case Kind::FreeLuckyDrawDoubleTicket:
      return shell::Atlas().spriteUrl(QStringLiteral("Sprites/Icons/ticket_double"));
    case Kind::Kelmo:
      break;
  }
  return shell::Atlas::MissingSpriteUrl();
}

void ShowToast(const std::string& text) {
  shell::Toast(QString::fromStdString(text));
}

// A ticket counter plus a granted amount, clamped to what the counter holds.
core::QelLong AddTickets(core::QelLong counter, int64_t add) {
  int64_t sum = 0;
  // The added amount is never negative here, so an overflow can only be upward and the largest
  // value is the right limit.
  if (__builtin_add_overflow(counter.ToLong(), add, &sum)) sum = std::numeric_limits<int64_t>::max();
  return core::QelLong(sum);
}

// Pairs the log entry type with the toast pattern of a kind; {0} receives the item's name or the
// amount.
struct AmountKind {
  LogType log;
  const char* toast;
};

AmountKind KindOf(Kind type) {
  switch (type) {
    case Kind::Rice:
      return {LogType::RiceAddPlated, "\\에너지 {0:n0}개 획득!"};
    case Kind::Gem:
      return {LogType::GemAddPlated, "\\와사비 보석 {0:n0}개 획득!"};
    case Kind::FreeLuckyDrawTicket:
      return {LogType::FreeLuckyDrawTicketAddPlated, "\\코인 {0:n0}개 획득!"};
    case Kind::FreeLuckyDrawRefillTicket:
      return {LogType::FreeLuckyDrawRefillTicketAddPlated, "\\리셋 코인 {0:n0}개 획득!"};
    case Kind::FreeLuckyDrawDoubleTicket:
      return {LogType::FreeLuckyDrawDoubleTicketAddPlated, "\\또받기 쿠폰 {0}장 획득!"};
    case Kind::Kelmo:
      break;
  }
  return {LogType::KelmoSpawnPlated, "\\{0} 획득!"};
}

}  // namespace

// --- the look ---

void PlatedReward::SetLevel(int value) {
  // Set before the image is updated, since the look and AmountText depend on the kind. The amount
  // is left alone, as items do not use it.
  rewardType = Kind::Kelmo;
  level = value;
  UpdateKelmoImage();
}

void PlatedReward::SetAmount(Kind type, core::UInt128 value) {
  amount = core::QelUInt128(value);
  rewardType = type;
  UpdateAmountImage();
}

void PlatedReward::UpdateKelmoImage() {
  // A level without a record still makes a plate, with the missing picture.
  const core::KelmoData* record = RecordOf(level);
  picture = record ? shell::Atlas().spriteUrl(QString::fromStdString(record->sprite.ToString()))
                   : shell::Atlas::MissingSpriteUrl();
  pictureHeight = PlatedRewardLook::kKelmoImageHeight;
  // Taken once: the plate keeps this look until a load makes it again.
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  // Without a hub the highest level counts as 0 and no legend as seen.
  const int last = hub ? hub->LastKelmoLevel() : 0;
  // Levels of 0 and below are looked up in the set of legends spawned at least once, as the
  // highest level says nothing about them.
  const bool legendSeen = hub && level <= 0 && hub->AtLeastOnceSpawnedLegendKelmoSet().contains(core::QelInt(level));
  pictureTint = PlatedRewardLook::IsSilhouette(level, last, legendSeen) ? QColor(0, 0, 0, 128) : QColor(Qt::white);
  const PlatedRewardLook::Glow glow = PlatedRewardLook::LevelGlow(level);
  glowBack = ToColor(glow.back);
  glowFront = ToColor(glow.front);
  emit lookChanged();
}

void PlatedReward::UpdateAmountImage() {
  // Reads rewardType, so SetAmount has to store the kind before calling.
  picture = AmountPicture(rewardType);
  pictureHeight = PlatedRewardLook::kAmountImageHeight;
  pictureTint = Qt::white;
  const PlatedRewardLook::Glow glow = PlatedRewardLook::KindGlow(rewardType);
  glowBack = ToColor(glow.back);
  glowFront = ToColor(glow.front);
  emit lookChanged();
}

QString PlatedReward::AmountText() const {
  // An item has no amount to show, so the text is empty.
  if (rewardType == Kind::Kelmo) return {};
  return QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount.ToUInt128()));
}

void PlatedReward::Start() {
  auto* plate = qobject_cast<QQuickItem*>(Owner());
  // The puff is only decoration: without a pool, or with an owner that is no visual item, the
  // plate appears without it.
  if (board::PoofPooler* puffs = board::PoofPooler::Instance.Get(); puffs && plate) {
    const QPointF at = board::BoardSpace::WorldCentre(plate);
    puffs->Spawn(QVector3D(static_cast<float>(at.x()), static_cast<float>(at.y()), 0), plate);
  }
}

// --- the touch ---

void PlatedReward::Unplate() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  // Nothing is granted without a hub, and the plate stays for a later touch.
  if (!hub) return;
  const core::UInt128 value = amount.ToUInt128();
  // Ticket counters and the log take 64 bits, so they get the clamped amount, while rice and gems
  // are granted in full from value.
  const int64_t clamped = core::BigIntegerUtil::ToClampedLong(value);
  const AmountKind kind = KindOf(rewardType);
  switch (rewardType) {
    case Kind::Kelmo: {
      // Asked before popups are closed or anything is spawned, so a refusal changes nothing but
      // the warning shown.
      if (!hub->CanSpawnKelmo(false)) {
        hub->ShowCannotSpawnKelmoByCapacityWarning(false);
        return;
      }
      hub->CloseAllPopups();
      hub->SpawnKelmo(level, board::KelmoSpawnType::CreateNew, 0, 1, false);
      online::KelmoLogManager::Add(kind.log, level, hub->RiceGatheringAmountPerSecInMillionsClampedLong());
      const core::KelmoData* record = RecordOf(level);
      // An unknown level leaves the name empty in the toast; the item has already been spawned and
      // logged by then.
      ShowToast(core::LocalizedTextUtil::Localized(
          kind.toast, {record ? core::LocalizedTextUtil::Localized(record->name) : std::string()}));
      Remove();
      // Returns here because the shared ending below logs an amount, whereas an item is logged
      // with its level and the current rice rate.
      return;
    }
    case Kind::Rice:
      hub->CloseAllPopups();
      hub->AddRiceSafe(value);
      break;
    case Kind::Gem:
      hub->CloseAllPopups();
      hub->AddFreeGem(value);
      break;
    case Kind::FreeLuckyDrawTicket:
      hub->CloseAllPopups();
      // The setter replaces the counter, so the sum is formed first. With 3 tickets held and 2
      // granted it receives 5.
      hub->SetFreeLuckyDrawTicket(AddTickets(hub->FreeLuckyDrawTicket(), clamped));
      break;
    case Kind::FreeLuckyDrawRefillTicket:
      hub->CloseAllPopups();
      hub->SetFreeLuckyDrawRefillTicket(AddTickets(hub->FreeLuckyDrawRefillTicket(), clamped));
      break;
    case Kind::FreeLuckyDrawDoubleTicket:
      hub->CloseAllPopups();
      hub->SetFreeLuckyDrawDoubleTicket(AddTickets(hub->FreeLuckyDrawDoubleTicket(), clamped));
      break;
    // Reached by a number outside the listed kinds. Returning keeps the plate and skips the log,
    // for which KindOf would have supplied the item's entry.
    default:
      engine::Log::Error(QStringLiteral("Unknown reward type"));
      return;
  }
  // The level slot is 0, since these kinds have none.
  online::KelmoLogManager::Add(kind.log, 0, clamped);
  Remove();
  // Works from the local kind and value, so it needs nothing from the plate that was just removed.
  ShowToast(core::LocalizedTextUtil::Localized(kind.toast, {core::LocalizedTextUtil::Postfixed(value)}));
}

void PlatedReward::Remove() {
  QObject* plate = Owner();
  if (auto* item = qobject_cast<QQuickItem*>(plate)) item->setParentItem(nullptr);
  // Destroying the owner takes the whole plate away; a component without an owner destroys only
  // itself.
  engine::Destroy(plate ? plate : this);
}

}  // namespace automation
