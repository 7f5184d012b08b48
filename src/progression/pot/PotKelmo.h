#pragma once

#include <optional>
#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "board/item/IPotKelmo.h"
#include "board/item/Kelmo.h"

namespace progression {

// The magic pot (legend -9): it stands still on the board and swallows the ordinary items dropped
// into it. After 10 to 14 of them it gives back one item of a swallowed level in a random mutant look;
// revealing a level's last look pays that level's mutant reward. While it is out, the board dims what
// the pot would refuse; its label shows the highest level it takes. What it has swallowed lives only
// as long as the pot: a reload starts with an empty pot.
class PotKelmo : public board::Kelmo, public board::IPotKelmo {
  Q_OBJECT
  // Wiring, set in the template: the lid, shown while it is closed and nothing goes in.
  Q_PROPERTY(QQuickItem* lidImage MEMBER lidImage)
  // What the template shows: "Lv." and the highest level the pot takes.
  Q_PROPERTY(QString coreEfficiencyText READ CoreEfficiencyText NOTIFY coreEfficiencyTextChanged)

 public:
  static constexpr int Id = -9;
  // A refused item keeps the lid shut this long.
  static constexpr float kLidClosedSec = 2;
  // The put that yields a mutant is drawn from [kMinPutCount, kMaxPutCount].
  static constexpr int kMinPutCount = 10;
  static constexpr int kMaxPutCount = 14;

  using board::Kelmo::Kelmo;

  void Put(board::Kelmo* kelmo) override;

  QString CoreEfficiencyText() const { return coreEfficiencyText; }
  bool LidClosed() const { return lidImage && lidImage->isVisible(); }
  float LidClosedRemainTime() const { return lidClosedRemainTime; }
  // Levels swallowed since the last mutant, in order of arrival.
  const std::vector<int>& KelmoList() const { return kelmoList; }

  QPointer<QQuickItem> lidImage;

 signals:
  void coreEfficiencyTextChanged();
  // A mutant came out: the pot's puff.
  void poof();

 protected:
  // The pot neither roams, talks nor ages, and is never dimmed itself.
  void Update() override;
  void OnDestroy() override;

 private:
  void CloseLid();
  void SetCoreEfficiencyText(const QString& text);
  void GiveMutant(board::IKelmoSpawner& hub);

  std::vector<int> kelmoList;
  float lidClosedRemainTime = 0;
  QString coreEfficiencyText;
  // The level the label was last written for, so that it is written once per change.
  std::optional<int> shownLevel;
};

}  // namespace progression
