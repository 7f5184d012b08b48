/*
 * Shows one costume in a cell and lets the player buy it, switch it on or off, or open its
 * details. UpdateCostumeData works out what the cell shows from the costume's row, the highest
 * level reached and the ownership asked from the board, then emits refreshed. A tap goes to Open,
 * which leads to the detail popup or, through a yes/no question, to Purchase. The switch goes to
 * Toggle, which also keeps a detail popup opened from this cell in step.
 */
#include "progression/costumes/CostumeEntry.h"

#include <algorithm>

#include <QPointer>

#include "board/features/CostumeRules.h"
#include "board/features/INewKelmoPopup.h"
#include "board/hub/KelmoSpawner.h"
#include "core/numbers/UInt128.h"
#include "core/tables/CostumeData.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "online/playlog/KelmoLogManager.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/sound/Sound.h"

namespace progression {

namespace {

constexpr const char* kUnknownName = "???";
constexpr const char* kSpecialNameText = "\\스페셜{0}";
constexpr const char* kPurchaseQuestionText =
    "\\{0}상품을 에너지 {1:n0}개로 구매하시겠습니까?\\n\\n{2}의 특별한 모습을 확인할 수 있습니다!";
constexpr const char* kNotEnoughRiceText = "\\에너지가 부족합니다.";
constexpr const char* kPurchasedText = "\\구매했습니다.";

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The resolved name of an item level's own row (not of its costume).
std::string ItemName(int level) {
  const auto& tables = core::Data::DataSet;
  if (!tables) return kUnknownName;
  try {
    if (const core::KelmoData* row = tables->GetKelmoData(level)) return core::LocalizedTextUtil::Localized(row->name);
  } catch (const std::out_of_range&) {
    // A costume of a level the table does not have reads as unknown.
  }
  return kUnknownName;
}

// Without a hub this is 0, so a costume that asks for level 1 or more counts as locked.
int LastLevel() {
  board::IKelmoSpawner* hub = Hub();
  return hub ? hub->LastKelmoLevel() : 0;
}

void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) dialog->Close();
}

void ShowToast(const char* reference, bool isError) {
  shell::Toast(Text(core::LocalizedTextUtil::Localized(reference)), isError);
}

}  // namespace

void CostumeEntry::SetCurrentCostumeData(const core::CostumeData* costume) {
  currentCostumeData = costume;
  UpdateCostumeData();
}

int CostumeEntry::CostumeId() const {
  return currentCostumeData ? currentCostumeData->id.ToInt() : 0;
}

bool CostumeEntry::IsPurchased() const {
  board::IKelmoSpawner* hub = Hub();
  return currentCostumeData && hub && board::CostumeRules::IsPurchasedCostumeId(*hub, CostumeId());
}

bool CostumeEntry::IsEnabled() const {
  return IsPurchased() && IsEnabledCostumeId(CostumeId());
}

// Needs a current costume; the callers test for null first. Both limits must be met: with
// unlockLevel 30 and level 25, a player at 27 still finds it locked.
bool CostumeEntry::Locked() const {
  const int needed = std::max(currentCostumeData->unlockLevel.ToInt(), currentCostumeData->level.ToInt());
  return LastLevel() < needed;
}

QString CostumeEntry::PurchasableName() const {
  return Text(core::LocalizedTextUtil::Localized(kSpecialNameText, {ItemName(currentCostumeData->level.ToInt())}));
}

void CostumeEntry::UpdateCostumeData() {
  if (!currentCostumeData) return;
  const core::CostumeData& costume = *currentCostumeData;
  imageSprite = Text(costume.sprite.ToString());
  const bool owned = IsPurchased();
  // An owned costume needs only its item's level, not unlockLevel: with level 25 and unlockLevel
  // 30, an owner at 27 sees the picture and name. The open padlock below is therefore left to
  // costumes that are unlocked but not owned.
  if (LastLevel() >= costume.level.ToInt() && owned) {
    silhouetteVisible = false;
    nameText = Text(core::LocalizedTextUtil::Localized(costume.name));
    lockLockedVisible = false;
    lockOpenedVisible = false;
  } else {
    silhouetteVisible = true;
    const bool locked = Locked();
    nameText = locked ? QString::fromLatin1(kUnknownName) : PurchasableName();
    lockLockedVisible = locked;
    lockOpenedVisible = !locked;
  }
  // The whole price, however large, in digit groups.
  priceText = Text(costume.RicePrice().ToString("n0"));
  purchaseButtonVisible = !owned;
  toggleButtonVisible = owned;
  skipToggleCallback = true;
  toggleOn = IsEnabled();
  // The signal has to go out while the flag is set: the view's switch follows toggleOn and hands
  // its change to Toggle, which would otherwise click and switch the costume again.
  emit refreshed();
  skipToggleCallback = false;
}

void CostumeEntry::OpenDetailPopup() {
  if (board::IKelmoSpawner* hub = Hub())
    hub->OpenNewKelmoPopup(currentCostumeData->level.ToInt(), false, CostumeId(), this, nullptr, nullptr);
}

void CostumeEntry::Open() {
  shell::Sound::PlayButtonClick();
  if (!currentCostumeData) return;
  const int level = currentCostumeData->level.ToInt();
  if (IsPurchased() && LastLevel() >= level) {
    OpenDetailPopup();
    return;
  }
  // An owned costume whose level is not reached also stops here, so the question below is only
  // asked about one not yet owned.
  if (Locked()) return;
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  const std::string price = core::LocalizedTextUtil::Postfixed(currentCostumeData->RicePrice());
  const QString question = Text(core::LocalizedTextUtil::Localized(
      kPurchaseQuestionText, {PurchasableName().toStdString(), price, ItemName(level)}));
  // The answer comes after this method has returned, when the cell may be gone; the guarded
  // pointer then reads null and nothing is bought.
  QPointer<CostumeEntry> self(this);
  dialog->OpenYesNoPopup(
      question,
      [self] {
        // Only a successful purchase closes the question from here; after a failed one this
        // handler leaves it alone.
        if (self && self->Purchase()) CloseDialog();
      },
      [] { CloseDialog(); });
}

// Expects a costume that is unlocked and not yet owned, which Open has tested; here only the price
// is checked, before anything is changed.
bool CostumeEntry::Purchase() {
  board::IKelmoSpawner* hub = Hub();
  if (!currentCostumeData || !hub) return false;
  const core::UInt128 price = currentCostumeData->RicePrice();
  if (hub->Rice() < price) {
    ShowToast(kNotEnoughRiceText, true);
    return false;
  }
  hub->SubtractRice(price);
  // The log takes a signed 64-bit amount, so a larger price is clamped for the record while the
  // full price is subtracted.
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::RiceSubtractCostume, CostumeId(),
                               core::BigIntegerUtil::ToClampedLong(price));
  // The id joins the list before the refresh, which asks again whether the costume is owned and
  // swaps the buy button for the switch.
  hub->PurchasedCostumeList().push_back(core::QelInt(CostumeId()));
  shell::Sound::PlayTadaA();
  UpdateCostumeData();
  ShowToast(kPurchasedText, false);
  OpenDetailPopup();
  return true;
}

void CostumeEntry::Toggle(bool on) {
  if (skipToggleCallback || !currentCostumeData) return;
  shell::Sound::PlayButtonClick();
  ToggleCostumeId(CostumeId(), on);
  toggleOn = IsEnabled();
  emit refreshed();
  if (board::IKelmoSpawner* hub = Hub()) {
    board::INewKelmoPopup* popup = hub->NewKelmoPopup();
    // The popup shows the same switch, but may belong to another cell; only the one opened from
    // this cell follows.
    if (popup && popup->CurrentCostumeEntry() == this) popup->SetToggleCostumeOrLegendKelmoIsOn(on);
  }
}

bool CostumeEntry::IsEnabledCostumeId(int id) {
  board::IKelmoSpawner* hub = Hub();
  return hub && board::CostumeRules::IsEnabledCostumeId(*hub, id);
}

bool CostumeEntry::IsEnabledCostumeKelmoLevel(int level) {
  return board::CostumeRules::IsEnabledCostumeKelmoLevel(level);
}

void CostumeEntry::ToggleCostumeId(int id, bool on) {
  if (board::IKelmoSpawner* hub = Hub()) board::CostumeRules::ToggleCostumeId(*hub, id, on);
}

}  // namespace progression
