/*
 * Fills and drives the detail popup of one item, which is a normal level (above 0), a legend
 * (below 0) or a costume. Open stores what to show and who asked for it, and UpdateKelmoData then
 * looks up the table record, derives pictures, texts and switches from it, announces them and
 * opens the panel. Upgrade only asks the player; ExecuteUpgrade pays and runs the same refresh
 * again. Switch changes go to the hub or the entry classes, and the book cell that opened the
 * popup is refreshed with it.
 */
#include "progression/details/NewKelmoPopup.h"

#include <stdexcept>

#include "automation/fever/FeverManager.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/KelmoArt.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/input/KelmoInputSystem.h"
#include "progression/book/BookPopup.h"
#include "progression/details/DetailRules.h"
#include "shell/atlas/Atlas.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/sound/Sound.h"
#include "shop/events/FirstAnniversaryUtil.h"

namespace progression {

namespace {
constexpr const char* kPerSecondText = "\\+{0:n0}/초";
constexpr const char* kSecondsText = "\\{0:n0}초";
constexpr const char* kUpgradeText = "\\도감 보너스 업그레이드\\n({0}회 남음)";
constexpr const char* kUpgradeFinishedText = "\\도감 보너스 업그레이드 완료";
constexpr const char* kUpgradeConfirmText = "\\$도감 보너스 업그레이드를 진행 확인 메시지$";
constexpr const char* kNotEnoughGemText = "\\와사비 보석이 부족합니다.";
constexpr const char* kSpecialEffectText = "\\특수 효과";
constexpr const char* kStainDoubleSpawnText = "\\물방울 두 개씩 생성";
constexpr const char* kFeverRiceIncomeBonusText = "\\피버 타임 보너스 획득 에너지 증가";
constexpr const char* kFeverFastforwardText = "\\광고 후 피버 타임 빨리감기 버튼 추가";
constexpr const char* kLockedEffectText = "\\??? (최상위 켈모 {0}레벨 시 적용)";
constexpr const char* kSpawnIntervalText = "\\생성 시간\\n{0:msec3}초";

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

std::string Postfixed(core::UInt128 amount) {
  return core::LocalizedTextUtil::Postfixed(amount);
}

void Toast(const char* reference) {
  shell::Toast(Text(core::LocalizedTextUtil::Localized(reference)), true);
}

// The record of a negative level is a legendary item's: the tables hand those out by sign.
const core::LegendKelmoData* AsLegend(const core::KelmoData* record, bool legendLevel) {
  // The cast is unchecked, so the flag must be false for a costume: its record is another type and
  // would be misread as a legend's.
  return record && legendLevel ? static_cast<const core::LegendKelmoData*>(record) : nullptr;
}
}  // namespace

void NewKelmoPopup::Awake() {
  if (subcanvas) connect(subcanvas, &shell::Subcanvas::stateChanged, this, &NewKelmoPopup::openChanged);
  // A popup left open while the player picks another language speaks the new one at once.
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) {
    connect(fonts, &core::FontManager::languageChanged, this, [this] {
      // Level 0 means that nothing has been shown yet. Only the parts with text are rebuilt;
      // talkIndex is kept, so the same spoken line appears in the new language.
      if (level == 0) return;
      UpdateTexts();
      UpdateUpgrade();
      UpdateAutoServingGroup();
      emit kelmoChanged();
    });
  }
}

// --- opening ---

void NewKelmoPopup::Open(int level, bool first, int currentCostumeId, CostumeEntry* costumeEntry,
                         LegendKelmoEntry* legendKelmoEntry, KelmoBookEntry* kelmoBookEntry) {
  // No item has level 0, and the popup keeps whatever it showed before.
  if (level == 0) return;
  this->level = level;
  this->first = first;
  currentCostumeDataId = currentCostumeId;
  currentCostumeEntry = costumeEntry;
  currentLegendKelmoEntry = legendKelmoEntry;
  currentKelmoBookEntry = kelmoBookEntry;
  // Reads the level, costume id and entry pointers stored above, so they must all be set first.
  UpdateKelmoData();
  if (first) online::KelmoLogManager::Add(online::KelmoLogEntry::Type::KelmoNewLevel, 0, level);
  if (platform::KelmoInputSystem* input = platform::KelmoInputSystem::Instance.data(); input && confirmPopupButton)
    input->SetSelectedGameObject(confirmPopupButton);
}

const core::KelmoData* NewKelmoPopup::FindRecord() const {
  const auto& tables = core::Data::DataSet;
  if (!tables) return nullptr;
  if (CostumeApplied()) {
    if (!tables->CostumeData) return nullptr;
    for (const core::CostumeData& costume : *tables->CostumeData) {
      // The loop runs by reference, so the address handed back is that of the table's row and not
      // of a loop variable that is about to end.
      if (costume.level.ToInt() == level) return &costume;
    }
    return nullptr;
  }
  try {
    return tables->GetKelmoData(level);
  } catch (const std::out_of_range&) {
    // A level outside the table gives a null record rather than an exception; the methods that
    // read currentKelmoData test for it and fall back to empty texts and pictures.
    return nullptr;
  }
}

// Rebuilds everything for the stored level, on opening and again after an upgrade. The record
// comes first because the later steps read it, and the signal and the panel come last so that the
// view finds finished values.
void NewKelmoPopup::UpdateKelmoData() {
  currentKelmoData = FindRecord();
  const core::KelmoData* record = currentKelmoData;
  kelmoSprite = record ? board::KelmoArt::UrlOf(QString::fromStdString(record->sprite.ToString())) : QUrl();
  UpdateKelmoImageAnimated();
  const size_t lines = record && record->talk ? record->talk->size() : 0;
  // Drawn before UpdateTexts, which uses it. With no lines the index is 0, and UpdateTexts tests
  // it against the size before reading.
  talkIndex = lines > 0 ? core::KelmoRandom::Range(0, static_cast<int32_t>(lines)) : 0;
  UpdateTexts();
  UpdateUpgrade();
  // A costume has its switch wherever the popup was opened from; a legend has one only when opened
  // from its own cell.
  toggleCostumeVisible = CostumeApplied() || (level < 0 && currentLegendKelmoEntry);
  UpdateToggleMergeGroup();
  UpdateToggles();
  UpdateAutoServingGroup();
  // Ends a blink left from an earlier upgrade or item. ExecuteUpgrade starts its own after this
  // refresh.
  if (bonusGatherRiceTextBlinker) bonusGatherRiceTextBlinker->StopBlink();
  // An upgrade may just have been the level's last, which gives the book cell its finished frame.
  if (currentKelmoBookEntry) currentKelmoBookEntry->UpdateFrame();
  const core::LegendKelmoData* legend = AsLegend(record, !CostumeApplied() && level < 0);
  // Both the reference and its resolved text must be non-empty, so the details button does not
  // lead to an empty dialog.
  detailsVisible = legend && !legend->detailsText.ToString().empty() &&
                   !core::LocalizedTextUtil::Localized(legend->detailsText).empty();
  emit kelmoChanged();
  if (subcanvas) subcanvas->Open();
}

// The item's own layers, as the board draws it, without its behaviour; a costume dresses the body's
// pictures and puts its topping on.
void NewKelmoPopup::UpdateKelmoImageAnimated() {
  // Cleared first, so that the early returns below leave no layers of the item shown before.
  layers = {};
  const core::KelmoData* record = currentKelmoData;
  if (!record) return;
  const auto& tables = core::Data::DataSet;
  const core::KelmoData* levelRecord = nullptr;
  if (tables) {
    try {
      // The body is built from the level's own row even under a costume, whose record supplies
      // only the topping.
      levelRecord = tables->GetKelmoData(level);
    } catch (const std::out_of_range&) {
    }
  }
  const QString levelSprite =
      levelRecord ? QString::fromStdString(levelRecord->sprite.ToString()) : board::KelmoArt::WholeSpriteOfLevel(level);
  const QString parts = board::KelmoArt::PartsOf(levelSprite);
  // Without a parts name no layer address can be formed, so the layers stay empty.
  if (parts.isEmpty()) return;
  const auto layer = [&parts](const char* name) { return board::KelmoArt::UrlOf(parts + QLatin1String(name)); };
  layers.back = layer("_back");
  layers.body = layer("_body");
  layers.pattern = layer("_pattern");
  layers.face = layer("_face_a");
  layers.faceBlink = layer("_face_b");
  layers.front = layer("_front");
  if (CostumeApplied())
    layers.topping =
        board::KelmoArt::UrlOf(board::KelmoArt::ToppingOf(QString::fromStdString(record->sprite.ToString())));
}

// Sets the fields without announcing them; the callers emit kelmoChanged once the other parts are
// ready too.
void NewKelmoPopup::UpdateTexts() {
  const core::KelmoData* record = currentKelmoData;
  // A level or a legend is named as the book names it; a costume by its own name alone, since its id
  // is no level and the book's numbered form ("33. ...") would name the wrong item.
  if (CostumeApplied() && record) {
    kelmoName = Text(core::LocalizedTextUtil::Localized(record->name));
  } else {
    // With no record the name is formed from the level number alone, so the title is still filled.
    kelmoName = Text(record ? BookPopup::GetKelmoBookEntryName(*record) : BookPopup::GetKelmoBookEntryName(level));
  }
  kelmoDesc = record ? Text(core::LocalizedTextUtil::Localized(record->desc) + SpecialEffectLines()) : QString();
  const bool talks = record && record->talk && static_cast<size_t>(talkIndex) < record->talk->size();
  talkText =
      talks ? Text(core::LocalizedTextUtil::Localized((*record->talk)[static_cast<size_t>(talkIndex)])) : QString();
  gatherRiceText =
      Text(core::LocalizedTextUtil::Localized(kPerSecondText, {Postfixed(DetailRules::GatherRiceTotal(level))}));

  board::IKelmoSpawner* hub = Hub();
  // Only normal levels have upgrades; for a legend the count stays 0 and so does the bonus.
  const int count = hub && level > 0 ? hub->GetKelmoUpgradeCount(level) : 0;
  const core::UInt128 portion = DetailRules::GatherRiceUpgradePortion(level, count);
  const int64_t multiplier = hub ? hub->KelmoGatherRiceUpgradePortionMultiplier().ToLong() : 1;
  std::string bonus = Postfixed(portion);
  // The multiplier is written beside the portion and not multiplied in: a portion of 6 with
  // multiplier 3 shows the 6 followed by " x3". A zero bonus gets no suffix.
  if (portion > 0 && multiplier > 1) bonus += " x" + std::to_string(multiplier);
  bonusGatherRiceText = Text(bonus);

  // Emptied so that UpdateMaxAge finds a difference and emits its signal even when the new item's
  // age equals the last one's.
  maxAgeText.clear();
  UpdateMaxAge();
}

std::string NewKelmoPopup::SpecialEffectLines() const {
  if (!CostumeApplied() || !currentKelmoData) return {};
  const int id = currentKelmoData->id.ToInt();
  // Each line brings its own leading line break. An effect not yet active shows the locked text
  // with the level it needs, in place of its description.
  const auto line = [](bool active, const char* activeText, int level) {
    return "\n" + (active ? core::LocalizedTextUtil::Localized(activeText)
                          : core::LocalizedTextUtil::Localized(kLockedEffectText, {level}));
  };
  std::string lines;
  if (id == kFirstAnniversaryCostumeId) {
    lines += line(shop::FirstAnniversaryUtil::StainDoubleSpawnEnabled(), kStainDoubleSpawnText, kStainDoubleSpawnLevel);
    lines += line(shop::FirstAnniversaryUtil::FeverRiceIncomeBonusEnabled(), kFeverRiceIncomeBonusText,
                  kFeverRiceIncomeBonusLevel);
  } else if (id == kThirdAnniversaryCostumeId) {
    lines +=
        line(automation::FeverManager::FeverTimeFastforwardEnabled(), kFeverFastforwardText, kFeverFastforwardLevel);
  } else {
    // Other costumes return before the heading is added, so their description ends without an
    // empty effects section.
    return {};
  }
  return "\n\n" + core::LocalizedTextUtil::Localized(kSpecialEffectText) + lines;
}

void NewKelmoPopup::UpdateMaxAge() {
  board::IKelmoSpawner* hub = Hub();
  const int age = hub && level != 0 ? hub->GetKelmoMaxAge(level) : 0;
  const QString text = Text(core::LocalizedTextUtil::Localized(kSecondsText, {age}));
  // Repeated calls with an unchanged age stop here, so the view is told only of a new text.
  if (text == maxAgeText) return;
  maxAgeText = text;
  emit maxAgeTextChanged();
}

void NewKelmoPopup::UpdateUpgrade() {
  board::IKelmoSpawner* hub = Hub();
  // Without a hub, or for a legend, nothing remains: the button is disabled and carries the
  // finished text.
  const int remaining = hub && level > 0 ? hub->GetKelmoUpgradeRemainCount(level) : 0;
  upgradeInteractable = remaining > 0;
  upgradeText = Text(upgradeInteractable ? core::LocalizedTextUtil::Localized(kUpgradeText, {remaining})
                                         : core::LocalizedTextUtil::Localized(kUpgradeFinishedText));
}

void NewKelmoPopup::UpdateToggleMergeGroup() {
  board::IKelmoSpawner* hub = Hub();
  const board::ISpecialFeaturesGroup* machines = hub ? hub->SpecialFeatureGroup() : nullptr;
  const int machineCount = machines ? machines->GetAutoMergerCount() : 0;
  // The merge switches need at least one auto merger, a normal level and the hub's consent;
  // costumes and legends do not get them.
  const bool visible = machineCount > 0 && !CostumeApplied() && level > 0 && hub && hub->ShowNoMerge();
  if (visible == toggleMergeVisible) return;
  toggleMergeVisible = visible;
  emit togglesChanged();
}

// Reads the state that fits the kind of item shown and leaves the other fields as they were, since
// those switches do not belong to this kind.
void NewKelmoPopup::UpdateToggles() {
  board::IKelmoSpawner* hub = Hub();
  if (CostumeApplied()) {
    toggleCostumeOrLegendKelmo = CostumeEntry::IsEnabledCostumeId(currentCostumeDataId);
  } else if (level < 0) {
    toggleCostumeOrLegendKelmo = LegendKelmoEntry::IsLegendKelmoLevelSpawned(level);
  } else if (hub) {
    toggleAutoMerger = hub->GetSkipAutoMerger(level);
    toggleManualMerge = hub->GetSkipManualMerge(level);
  }
  emit togglesChanged();
}

// Called by the costume cell when its own switch changes. The flag is up during the signal because
// the view's switch may hand the new value to ToggleCostume, which would then apply the change a
// second time.
void NewKelmoPopup::SetToggleCostumeOrLegendKelmoIsOn(bool on) {
  skipCostumeToggleCallback = true;
  toggleCostumeOrLegendKelmo = on;
  emit togglesChanged();
  skipCostumeToggleCallback = false;
}

void NewKelmoPopup::UpdateAutoServingGroup() {
  if (level == kAutoSpawningLevel && simpleParameterGroup1) {
    // Looks the hub up at each press and holds nothing of the popup, so the callbacks do not
    // depend on the popup's lifetime.
    const auto step = [](int stepMsec) {
      board::IKelmoSpawner* hub = Hub();
      if (!hub) return;
      // The shop's starting value is the slowest interval allowed. With a current 1000 ms and a
      // maximum of 1020, a step of +50 ends at 1020.
      const int maxMsec = static_cast<int>(core::DataSet::GetShopProductIdInitialValue("autoSpawnCooltimeTotalMsec"));
      hub->SetAutoSpawnCooltimeTotalMsec(core::QelInt(DetailRules::SteppedSpawnInterval(
          hub->AutoSpawnCooltimeTotalMsec().ToInt(), stepMsec, hub->AutoSpawnCooltimeTotalMsecMin().ToInt(), maxMsec)));
    };
    // The first callback lengthens the interval, the second shortens it, and the third gives the
    // text for the current value.
    simpleParameterGroup1->SetCallbacks([step] { step(DetailRules::kSpawnIntervalStepMsec); },
                                        [step] { step(-DetailRules::kSpawnIntervalStepMsec); },
                                        [] {
                                          board::IKelmoSpawner* hub = Hub();
                                          const int msec = hub ? hub->AutoSpawnCooltimeTotalMsec().ToInt() : 0;
                                          return Text(core::LocalizedTextUtil::Localized(kSpawnIntervalText, {msec}));
                                        });
  }
  if (autoServingGroup) autoServingGroup->UpdateAutoServingText();
}

int NewKelmoPopup::PlateIndex() const {
  return DetailRules::PlateIndex(level);
}

// --- the book-bonus upgrade ---

void NewKelmoPopup::Upgrade() {
  // Nothing is spent here: this works out the gain and price for the question and leaves the
  // payment to ExecuteUpgrade.
  board::IKelmoSpawner* hub = Hub();
  if (level <= 0 || !hub || !hub->CanKelmoUpgrade(level)) {
    engine::Log::Error(QStringLiteral("Level is 0 or less."));
    return;
  }
  const int old = hub->GetKelmoUpgradeCount(level);
  // Taken from the current count, because truncation can make one upgrade of a level worth more
  // than another.
  const core::UInt128 gain = DetailRules::GatherRiceUpgradePortionDiff(level, old, old + 1);
  const core::UInt128 price = DetailRules::UpgradeGem(level);
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  const QString message = Text(core::LocalizedTextUtil::Localized(
      kUpgradeConfirmText, {Postfixed(gain), Postfixed(price), hub->GetKelmoUpgradeRemainCount(level)}));
  // The popup may be destroyed while the question is open; the guarded pointer then turns the
  // answer into nothing.
  QPointer<NewKelmoPopup> self(this);
  dialog->OpenYesNoPopup(
      message,
      [self] {
        if (self) self->ExecuteUpgrade();
      },
      [] {
        if (platform::IPlatformConfirmPopup* open = shell::ConfirmPopup::Instance.Get()) open->Close();
      });
}

void NewKelmoPopup::ExecuteUpgrade() {
  board::IKelmoSpawner* hub = Hub();
  // Tested again because the level shown and the upgrades left may have changed between the
  // question and the answer.
  if (level <= 0 || !hub || !hub->CanKelmoUpgrade(level)) return;
  const core::UInt128 price = DetailRules::UpgradeGem(level);
  // Checked before any change, so a shortage leaves both gems and upgrade count untouched.
  if (hub->Gem() < price) {
    Toast(kNotEnoughGemText);
    return;
  }
  hub->SubtractGem(price);
  // The log entry carries the price cut to the signed 64-bit range, while the hub was charged in
  // full.
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::GemSubtractBonusRiceGatheringUpgrade, level,
                               DetailRules::UpgradeGemForLog(price));
  hub->UpgradeKelmo(level);
  // Has to follow UpgradeKelmo, so that the bonus, the remaining count and the book cell's frame
  // reflect the new count.
  UpdateKelmoData();
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) dialog->Close();
  // Must come after UpdateKelmoData, which stops the blinker and would end the blink at once.
  if (bonusGatherRiceTextBlinker) bonusGatherRiceTextBlinker->StartBlink();
  // Asked after the upgrade: if another one is possible the mild sound plays, otherwise the bigger
  // one.
  if (hub->CanKelmoUpgrade(level))
    shell::Sound::PlayCorrectlyFinishedMild();
  else
    shell::Sound::PlayTadaG();
}

// --- switches ---

void NewKelmoPopup::ToggleCostume(bool on) {
  // The change came from SetToggleCostumeOrLegendKelmoIsOn and is already in effect, so it is not
  // applied again.
  if (skipCostumeToggleCallback) return;
  toggleCostumeOrLegendKelmo = on;
  if (CostumeApplied()) {
    CostumeEntry::ToggleCostumeId(currentCostumeDataId, on);
    // A costume not owned stays off whatever the switch says.
    toggleCostumeOrLegendKelmo = CostumeEntry::IsEnabledCostumeId(currentCostumeDataId);
    // The cell behind the popup has its own copy of the switch, which is read anew here.
    if (currentCostumeEntry) currentCostumeEntry->UpdateCostumeData();
  } else if (level < 0) {
    if (!LegendKelmoEntry::ToggleLegendKelmoLevel(level, on)) {
      // The legend could not be switched, so the view's switch is put back to off under the guard.
      // The call emits togglesChanged itself, hence the early return.
      SetToggleCostumeOrLegendKelmoIsOn(false);
      return;
    }
    if (currentLegendKelmoEntry) currentLegendKelmoEntry->UpdateLegendKelmoData();
  }
  emit togglesChanged();
}

void NewKelmoPopup::ToggleSkipAutoMerger(bool on) {
  board::IKelmoSpawner* hub = Hub();
  if (CostumeApplied() || !hub) return;
  hub->SetSkipAutoMerger(level, on);
  // Read back from the hub, so the switch shows what was stored and not merely what was asked for.
  toggleAutoMerger = hub->GetSkipAutoMerger(level);
  emit togglesChanged();
}

void NewKelmoPopup::ToggleSkipManualMerge(bool on) {
  board::IKelmoSpawner* hub = Hub();
  if (CostumeApplied() || !hub) return;
  hub->SetSkipManualMerge(level, on);
  toggleManualMerge = hub->GetSkipManualMerge(level);
  emit togglesChanged();
}

// --- the rest ---

void NewKelmoPopup::ShareScreenshot() {
  if (board::IKelmoSpawner* hub = Hub()) hub->ShareScreenshot();
}

void NewKelmoPopup::OnDetailsButton() {
  // Gives null for costumes and normal levels, which have no details text, and the dialog is then
  // not opened.
  const core::LegendKelmoData* legend = AsLegend(currentKelmoData, !CostumeApplied() && level < 0);
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!legend || !dialog) return;
  dialog->OpenYesImagePopup(
      Text(core::LocalizedTextUtil::Localized(legend->name)),
      Text(core::LocalizedTextUtil::Localized(legend->detailsText)),
      [] {
        if (platform::IPlatformConfirmPopup* open = shell::ConfirmPopup::Instance.Get()) open->Close();
      },
      QString::fromStdString(legend->sprite.ToString()));
}

void NewKelmoPopup::CloseSubcanvas() {
  if (subcanvas) subcanvas->Close();
}

void NewKelmoPopup::PlayButtonClick() {
  shell::Sound::PlayButtonClick();
}

// The effect is switched on with the panel's appearance and off again in ClosePopup, so it does
// not stay active behind a closed popup.
void NewKelmoPopup::OpenPopup() {
  emit appear();
  SetEffectActive(true);
}

void NewKelmoPopup::ClosePopup() {
  SetEffectActive(false);
}

void NewKelmoPopup::SetEffectActive(bool active) {
  // The signal marks a real change only; opening twice in a row does not announce the effect
  // again.
  if (effectActive == active) return;
  effectActive = active;
  emit effectActiveChanged();
}

}  // namespace progression
