/*
 * Fills the popup's texts and picture for one item and opens its subcanvas. Open stores what to
 * show, and UpdateKelmoData then finds the table row, draws a talk line and has the texts built. A
 * language change enters later, at UpdateTexts, and so keeps the row and the talk line already
 * chosen. Level 0 stands for nothing shown yet.
 */
#include "board/popups/NewKelmoPopup.h"

#include <stdexcept>

#include "board/hub/KelmoSpawner.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "online/playlog/KelmoLogManager.h"
#include "shell/atlas/Atlas.h"
#include "shell/sound/Sound.h"

namespace board {

namespace {
constexpr const char* kPerSecondText = "\\+{0:n0}/초";
constexpr const char* kSecondsText = "\\{0:n0}초";

// What one item of a normal level earns a second: 2^(level - 1); nothing for legends.
core::UInt128 BaseRicePerSec(int level) {
  if (level < 1 || level > core::DataSet::KelmoDataCount) return {};
  // Level 5 earns 1 << 4 = 16; level 121 earns 2^120, which needs the 128-bit type.
  return core::UInt128::One() << (level - 1);
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}
}  // namespace

void NewKelmoPopup::Awake() {
  if (subcanvas) connect(subcanvas, &shell::Subcanvas::stateChanged, this, &NewKelmoPopup::openChanged);
  // A popup left open while the player picks another language speaks the new one at once.
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) {
    // Passing this as the context ends the connection when the popup is destroyed, so the lambda
    // never runs on a dead object.
    connect(fonts, &core::FontManager::languageChanged, this, [this] {
      if (level != 0) UpdateTexts();
    });
  }
}

void NewKelmoPopup::Open(int level, bool first, int currentCostumeId, progression::CostumeEntry* costumeEntry,
                         progression::LegendKelmoEntry* legendKelmoEntry, progression::KelmoBookEntry* kelmoBookEntry) {
  if (level == 0) return;
  // The fields are set before UpdateKelmoData, because the lookup and the texts read them instead
  // of taking arguments.
  this->level = level;
  this->first = first;
  currentCostumeDataId = currentCostumeId;
  currentCostumeEntry = costumeEntry;
  currentLegendKelmoEntry = legendKelmoEntry;
  currentKelmoBookEntry = kelmoBookEntry;
  UpdateKelmoData();
  if (first) online::KelmoLogManager::Add(online::KelmoLogEntry::Type::KelmoNewLevel, 0, level);
}

// Returns a pointer into the loaded tables, not a copy, or null when there is no row. With a
// costume applied, the costume table is searched by level, and a miss there gives null rather than
// the item's ordinary row. The ordinary row is used when no costume applies or the costume table
// is absent.
const core::KelmoData* NewKelmoPopup::FindRecord() const {
  const auto& tables = core::Data::DataSet;
  if (!tables) return nullptr;
  if (CostumeApplied() && tables->CostumeData) {
    for (const core::CostumeData& costume : *tables->CostumeData) {
      if (costume.level.ToInt() == level) return &costume;
    }
    return nullptr;
  }
  try {
    return tables->GetKelmoData(level);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

void NewKelmoPopup::UpdateKelmoData() {
  currentKelmoData = FindRecord();
  const core::KelmoData* record = currentKelmoData;
  kelmoSprite = record ? shell::Atlas().spriteUrl(QString::fromStdString(record->sprite.ToString())) : QUrl();
  const size_t lines = record && record->talk ? record->talk->size() : 0;
  // Drawn here and not in UpdateTexts, so that a language change translates the same line instead
  // of picking another.
  talkIndex = lines > 0 ? core::KelmoRandom::Range(0, static_cast<int32_t>(lines)) : 0;
  UpdateTexts();
  UpdateMaxAge();
  if (subcanvas) subcanvas->Open();
}

void NewKelmoPopup::UpdateTexts() {
  const core::KelmoData* record = currentKelmoData;
  kelmoName = Text(record ? GetKelmoBookEntryName(*record) : GetKelmoBookEntryName(level));
  kelmoDesc = record ? Text(core::LocalizedTextUtil::Localized(record->desc)) : QString();
  // The index is 0 when there are no lines, and this size check then leaves the talk text empty.
  const bool talks = record && record->talk && static_cast<size_t>(talkIndex) < record->talk->size();
  talkText =
      talks ? Text(core::LocalizedTextUtil::Localized((*record->talk)[static_cast<size_t>(talkIndex)])) : QString();
  gatherRiceText = Text(
      core::LocalizedTextUtil::Localized(kPerSecondText, {core::LocalizedTextUtil::Postfixed(BaseRicePerSec(level))}));
  emit kelmoChanged();
  // Emptied so that UpdateMaxAge sees a difference and emits its signal even if the new text
  // equals the old one.
  maxAgeText.clear();
  UpdateMaxAge();
}

void NewKelmoPopup::UpdateMaxAge() {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  // Without a hub, or before the first opening, the age reads as 0 seconds.
  const int age = hub && level != 0 ? hub->GetKelmoMaxAge(level) : 0;
  const QString text = Text(core::LocalizedTextUtil::Localized(kSecondsText, {age}));
  // Repeated calls with an unchanged age stop here and emit nothing.
  if (text == maxAgeText) return;
  maxAgeText = text;
  emit maxAgeTextChanged();
}

void NewKelmoPopup::CloseSubcanvas() {
  if (subcanvas) subcanvas->Close();
}

void NewKelmoPopup::PlayButtonClick() {
  shell::Sound::PlayButtonClick();
}

}  // namespace board
