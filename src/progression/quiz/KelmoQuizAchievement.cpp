/*
 * Runs the quiz's row in the achievement list and one quiz session from the click to the reward.
 * The cooldown is kept in the hub; this code reads it, sets it at the start of a session and
 * refreshes the button at intervals. PlayQuiz raises isQuizPlaying, which halts those refreshes
 * and blocks a second start until OnQuizEnd or ResetData lowers it. OnQuizEnd then counts a
 * perfect score, refreshes the row and offers the reward, which reaches the board only when the
 * player claims it.
 */
#include "progression/quiz/KelmoQuizAchievement.h"

#include <QVariantMap>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/IAchievementPopup.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "core/tables/EnumNames.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "progression/quiz/KelmoQuizEntry.h"
#include "progression/quiz/KelmoQuizPopup.h"
#include "progression/quiz/QuizRewardRules.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/sound/Sound.h"

namespace progression {

namespace {

using core::LocalizedTextUtil::Localized;

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// The component is registered twice, under its own type and under the interface.
void KelmoQuizAchievement::Awake() {
  Instance = this;
  IKelmoQuizAchievement::Instance = this;
}

void KelmoQuizAchievement::OnDestroy() {
  // Each pointer is cleared only while it still names this object, so a successor that has already
  // registered keeps its place.
  if (Instance.Get() == this) Instance = nullptr;
  if (IKelmoQuizAchievement::Instance.Get() == this) IKelmoQuizAchievement::Instance = nullptr;
}

void KelmoQuizAchievement::Update() {
  if (isQuizPlaying) return;
  // This timer only spaces out the refreshes; it does not count down the quiz cooldown.
  updateRemainTime -= engine::Time::deltaTime;
  if (updateRemainTime > 0) return;
  UpdateUI();
  updateRemainTime = updateIntervalTime;
}

// An entry wired to this component takes precedence over the registered one; the result can be
// null, so callers test it.
KelmoQuizEntry* KelmoQuizAchievement::QuizEntry() const {
  return quizEntry ? quizEntry.data() : KelmoQuizEntry::Instance.Get();
}

void KelmoQuizAchievement::SetDefaultQuizRewards(const QVariantList& tiers) {
  defaultQuizRewardsList = tiers;
  // The parsed list is rebuilt from nothing, so setting the tiers twice does not add them up. A
  // missing number reads as 0, and a missing unit as Minute.
  defaultQuizRewards.clear();
  for (const QVariant& value : tiers) {
    const QVariantMap map = value.toMap();
    core::QuizRewardData tier;
    tier.threshold = core::QelInt(map.value(QStringLiteral("threshold")).toInt());
    tier.shouldBeEqual = map.value(QStringLiteral("shouldBeEqual")).toBool();
    const std::string unit = map.value(QStringLiteral("timeUnit"), QStringLiteral("Minute")).toString().toStdString();
    const auto parsed = core::EnumFromName<core::QuizRewardTimeUnit>(unit);
    // An unknown unit is logged and the tier is kept, counted in minutes.
    if (!parsed) engine::Log::Error(QStringLiteral("Kelmo quiz: unknown reward unit %1").arg(Q(unit)));
    tier.timeUnit = parsed.value_or(core::QuizRewardTimeUnit::Minute);
    tier.timeRewardValue = core::QelInt(map.value(QStringLiteral("timeRewardValue")).toInt());
    defaultQuizRewards.push_back(tier);
  }
}

// --- state ---

int KelmoQuizAchievement::RemainQuizCooltimeSec() const {
  const board::IKelmoSpawner* hub = Hub();
  return hub ? hub->QuizCooltimeSec().ToInt() : 0;
}

void KelmoQuizAchievement::SetRemainQuizCooltimeSec(int seconds) {
  if (board::IKelmoSpawner* hub = Hub()) hub->SetQuizCooltimeSec(core::QelInt(seconds));
}

bool KelmoQuizAchievement::IsNewImageShow() const {
  const board::IKelmoSpawner* hub = Hub();
  // The hub is tested itself because the cooldown reads 0 without one, which would otherwise look
  // like a quiz that is ready.
  return hub && hub->LastKelmoLevel() >= kMinKelmoLevel && !isQuizPlaying && RemainQuizCooltimeSec() <= 0;
}

KelmoQuizAchievement::QuizState KelmoQuizAchievement::CurrentQuizState() const {
  if (isQuizPlaying) return QuizState::None;
  return CanPlayNextQuiz() ? QuizState::CanPlay : QuizState::Waiting;
}

// --- the row ---

void KelmoQuizAchievement::ShowQuizEntry(bool show) {
  if (KelmoQuizEntry* entry = QuizEntry()) entry->SetShown(show);
}

void KelmoQuizAchievement::UpdateUI() {
  UpdateButtonState();
  // The button is brought up to date in any case; only the popup's new mark depends on this test.
  if (!IsNewImageShow()) return;
  if (board::IAchievementPopup* popup = board::IAchievementPopup::Instance.Get()) popup->OnNewImage();
}

void KelmoQuizAchievement::UpdateButtonState() {
  KelmoQuizEntry* entry = QuizEntry();
  if (isQuizPlaying || !entry) return;
  const int remain = RemainQuizCooltimeSec();
  if (remain <= 0) {
    entry->SetButtonText(Q(Localized("\\입장")));
    entry->SetButtonInteractable(true);
  } else {
    // Minutes are not wrapped into hours and two digits are a minimum: 125 s gives 02:05, 3700 s
    // gives 61:40.
    entry->SetButtonText(
        QStringLiteral("%1:%2").arg(remain / 60, 2, 10, QLatin1Char('0')).arg(remain % 60, 2, 10, QLatin1Char('0')));
    entry->SetButtonInteractable(false);
  }
}

void KelmoQuizAchievement::UpdateRewardText() {
  const board::IKelmoSpawner* hub = Hub();
  KelmoQuizEntry* entry = QuizEntry();
  if (!entry) return;
  entry->SetRewardText(QuizRewardRules::TiersOfLevel(core::Data::DataSet.get(), hub ? hub->LastKelmoLevel() : 0));
}

// --- the session ---

void KelmoQuizAchievement::OnQuizButtonClick() {
  // The state is tested again here, because the button's look is refreshed only at intervals and
  // can lag behind the cooldown.
  if (isQuizPlaying || RemainQuizCooltimeSec() > 0) return;
  PlayQuiz();
  shell::Sound::PlayButtonClick();
}

void KelmoQuizAchievement::PlayQuiz() {
  KelmoQuizPopup* popup = KelmoQuizPopup::Instance.Get();
  // Tested before anything changes, so a scene without the popup neither starts the cooldown nor
  // leaves the session marked as playing.
  if (!popup) {
    engine::Log::Error(QStringLiteral("Kelmo quiz: no quiz popup in this scene."));
    return;
  }
  // Set before the signal, so that listeners asking for the state already see a running session.
  isQuizPlaying = true;
  emit stateChanged();
  popup->OpenWithTestFlag(false);
  // The cooldown runs from the start of the session.
  SetRemainQuizCooltimeSec(quizCooltimeSeconds);
  if (board::IAchievementPopup* achievements = board::IAchievementPopup::Instance.Get()) {
    achievements->UpdateAchievementTab(QString());
    achievements->Close();
  }
}

void KelmoQuizAchievement::OnQuizEnd(int score) {
  // This has to come before UpdateUI below, since UpdateButtonState does nothing while a quiz is
  // playing.
  isQuizPlaying = false;
  emit stateChanged();
  // Only a score of exactly 100 adds to the perfect plays.
  if (score == 100) {
    if (board::IKelmoSpawner* hub = Hub()) {
      if (const auto gathered = hub->AchievementGathered()) {
        // The addition throws once the count is at its limit. Catching it here keeps the count and
        // lets the method go on to the reward.
        try {
          gathered->SetKelmoQuizPerfectPlayCount(gathered->KelmoQuizPerfectPlayCount() + core::UInt128(1));
        } catch (const core::OverflowError&) {
          // The count is at its largest already.
        }
      }
    }
    shell::Sound::PlayLongTada();
  } else {
    shell::Sound::PlayTadaA();
  }
  UpdateUI();
  GetReward(score);
}

std::vector<core::QuizRewardData> KelmoQuizAchievement::RewardTiers() const {
  const board::IKelmoSpawner* hub = Hub();
  std::vector<core::QuizRewardData> tiers =
      QuizRewardRules::TiersOfLevel(core::Data::DataSet.get(), hub ? hub->LastKelmoLevel() : 0);
  // The tiers set on this component count only when the tables give none for the player's level.
  return tiers.empty() ? defaultQuizRewards : tiers;
}

void KelmoQuizAchievement::GetReward(int score) {
  board::IKelmoSpawner* hub = Hub();
  core::UInt128 income;
  // An income too large to represent is taken as the largest value, so the player still gets a
  // reward offer.
  try {
    income = hub ? hub->TotalRiceGatheringAmountPerSec() : core::UInt128();
  } catch (const core::OverflowError&) {
    income = core::UInt128::MaxValue();
  }
  const QuizRewardRules::Reward reward = QuizRewardRules::RewardFor(RewardTiers(), score, income);
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) {
    engine::Log::Error(QStringLiteral("Kelmo quiz: no dialog to pay the reward."));
    return;
  }
  // The claim comes after this method has returned, so the callback carries its own copy of the
  // amount and nothing of this object.
  const core::UInt128 amount = reward.amount;
  dialog->OpenRiceClaimPopup(
      Q(Localized("\\퀴즈에서 총 {0}점을 획득하였습니다! 보상을 받으세요. 에너지 보상: {1}", {score, reward.text})),
      Q(core::LocalizedTextUtil::Postfixed(amount)),
      [amount] {
        // The hub is fetched anew at the claim, as it may have gone since the dialog opened. A
        // reward of 0 puts no plate on the board, yet the dialog still closes.
        if (board::IKelmoSpawner* hub = Hub(); hub && amount > core::UInt128()) hub->SpawnPlatedRice(amount);
        if (platform::IPlatformConfirmPopup* open = shell::ConfirmPopup::Instance.Get()) open->Close();
      },
      Q(Localized("\\퀴즈 보상")), platform::Header::Normal, -1);
}

// Ends a running session without a reward or a counted perfect play, and makes the next one
// available at once.
void KelmoQuizAchievement::ResetData() {
  SetRemainQuizCooltimeSec(0);
  isQuizPlaying = false;
  emit stateChanged();
}

}  // namespace progression
