#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "automation/merger/MergerRules.h"
#include "board/features/IAutoMerger.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/features/MergeCandidate.h"
#include "board/hub/InterfaceRef.h"
#include "core/masked/Masked.h"
#include "engine/Component.h"

namespace board {
class IKelmoSpawner;
class Kelmo;
}  // namespace board

namespace automation {

// One automatic merge machine on the special-features bar: a cooldown refills its charges one at a
// time, and while it is switched on and no fever runs it spends a charge to walk a group of 2^k equal
// items to a meeting point and turn them into one item k levels higher. A tap's fast merge spends its
// charges too. It sits on the root of the machine's widget, which the bar copies from its template.
class AutoMerger : public engine::Component, public board::IAutoMerger {
  Q_OBJECT
  // Wiring, set in the template: the overlay shown while the player has switched the machine off.
  Q_PROPERTY(QQuickItem* disabledImage MEMBER disabledImage)
  // What the widget shows.
  Q_PROPERTY(bool activated READ IsActivated NOTIFY activatedChanged)
  Q_PROPERTY(QString stackText READ StackText NOTIFY displayChanged)
  Q_PROPERTY(QString cooltimeText READ CooltimeText NOTIFY displayChanged)
  // The slider of the remaining cooldown, 0 (charged) to 1 (just started).
  Q_PROPERTY(double cooltimeFraction READ CooltimeFraction NOTIFY displayChanged)
  Q_PROPERTY(bool narrow READ Narrow NOTIFY layoutChanged)
  Q_PROPERTY(double infoWidth READ InfoWidth NOTIFY layoutChanged)
  // A group is walking to its meeting point.
  Q_PROPERTY(bool merging READ Merging NOTIFY mergingChanged)

 public:
  static constexpr int kCandidateSizes = 8;  // groups of 2, 4, ... 256

  explicit AutoMerger(QObject* parent = nullptr);

  // --- state the bar writes at creation and reads back for the save ---
  core::QelLong cooltimeRemainUsec = MergerTuning::kDefaultCooltimeUsec;
  // COOLTIME_DISABLED marks a disabled machine.
  core::QelLong cooltimeTotalUsec = MergerTuning::kDefaultCooltimeUsec;
  core::QelLong updateCooltimeIntervalUsec = MergerTuning::kTickUsec;
  core::QelLong updateCooltimeRemainUsec = 0;
  // The largest group a charge may merge, a power of two up to 256.
  core::QelInt maxGatherCountCapacity = MergerTuning::kDefaultGatherCapacity;
  QPointer<QQuickItem> disabledImage;
  // The bar that holds the machine and sets the most charges it may hold; none: one charge.
  board::InterfaceRef<board::ISpecialFeaturesGroup> bar;

  // --- charges and switch ---
  core::QelInt Stack() const { return stack; }
  void SetStack(core::QelInt value);
  int MaxStack() const;
  // The overlay exists and is not shown.
  bool IsActivated() const { return disabledImage && !disabledShown; }
  bool IsCooltimeDisabled() const;
  Q_INVOKABLE void SetActivated(bool activated);
  // The player's switch: flips the machine and clicks.
  Q_INVOKABLE void Toggle();
  // The click of the switch, silent while the save is still being restored.
  void PlayToggleSound();
  Q_INVOKABLE void MakeNarrow();
  Q_INVOKABLE void MakeWide();

  // --- what the board uses (IAutoMerger) ---
  bool IsReadyToExecuteMerger() const override;
  // Flashes the eyes for a tap's fast merge, which also shows the bar's fast-merge sign.
  void PlayFlashEyelights() override;
  void DecreaseStack() override;
  void RefillCooltime() override;
  void InvalidateLastKelmoPoolerStateCounterDict() override;
  core::QelLong CooltimeRemainUsec() const override { return cooltimeRemainUsec; }
  void SetCooltimeRemainUsec(core::QelLong usec) override { cooltimeRemainUsec = usec; }

  // --- merging ---
  // Starts one walking merge; true when a group set off.
  bool ExecuteMerger();
  // Marks the group and sends it walking; true when it set off.
  bool AutoMergePowerOfTwoKelmo(board::MergeCandidate& group);
  bool Merging() const { return walking != nullptr; }

  // The smooth time of items walking to a meeting point, from the hub's walking speed (per mille).
  static float RoamingSmoothTime();
  // The level with the most candidates and the group size for it (see ChooseMergeLevel); without a
  // hub, nothing.
  static MergeLevelChoice GetMergeCandidateKelmoGroupCountOnly(int maxGatherCountCapacity,
                                                               bool ignoreAutoMergeCooltime);
  // The walking group is whole: every item still on the board, marked and of the group's level.
  bool CheckMergeCandidateValidity(const board::MergeCandidate& group) const;
  // Merges the group once all its items have arrived; true when it merged.
  bool WaitForGatherAndExecuteAutoMergePowerOfTwoTick(board::MergeCandidate& group);
  void ExecuteAutoMergePowerOfTwo(board::MergeCandidate& group);

  QString StackText() const { return stackText; }
  QString CooltimeText() const { return cooltimeText; }
  double CooltimeFraction() const { return cooltimeFraction; }
  bool Narrow() const { return narrow; }
  double InfoWidth() const { return narrow ? MergerTuning::kNarrowInfoWidth : MergerTuning::kWideInfoWidth; }

 signals:
  void activatedChanged();
  void displayChanged();
  void layoutChanged();
  void mergingChanged();
  // The eyes light up: a group sets off or a tap spent a charge.
  void flashEyelights();
  // A tap spent one of this machine's charges on its fast merge.
  void fastMergeUsed();
  // A walking group became one item of `level`.
  void merged(int level);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Tick();
  void RefreshDisplay();
  // Lets go of a walking group that can no longer merge, so that the machine goes on working.
  void DropWalkingGroup();
  void SetWalking(board::MergeCandidate* group);

  core::QelInt stack = 0;
  bool disabledShown = false;
  bool narrow = false;
  std::array<board::MergeCandidate, kCandidateSizes> candidates;
  std::array<std::optional<int64_t>, kCandidateSizes> candidateStateCounters;
  board::MergeCandidate* walking = nullptr;
  // The walking group's items, held weakly: an item that leaves the pool reads as gone.
  std::vector<QPointer<board::Kelmo>> walkers;
  QString stackText;
  QString cooltimeText;
  double cooltimeFraction = 0;
};

}  // namespace automation
