#pragma once

#include <QString>
#include <QVariantList>

#include "engine/Component.h"
#include "progression/achievements/AchievementRules.h"

namespace progression {

// One big-picture goal cell: its title and its lines, those already met in green. `bigPictureDesc`
// is the lines as one text with colour tags; `lines` gives the view each line with its mark.
class BigPictureEntry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int rowIndex READ RowIndex NOTIFY changed)
  Q_PROPERTY(QString bigPictureName READ BigPictureName NOTIFY changed)
  Q_PROPERTY(QString bigPictureDesc READ BigPictureDesc NOTIFY changed)
  // Each line as {text, met}.
  Q_PROPERTY(QVariantList lines READ Lines NOTIFY changed)
  Q_PROPERTY(int metCount READ MetCount NOTIFY changed)
  // Every line holds.
  Q_PROPERTY(bool complete READ Complete NOTIFY changed)
  // "2 / 4", or "Done!" once complete.
  Q_PROPERTY(QString tallyText READ TallyText NOTIFY changed)

 public:
  using engine::Component::Component;

  void Fill(int index, const BigPictureGoal& goal);
  void Hide();

  int RowIndex() const { return rowIndex_; }
  QString BigPictureName() const { return bigPictureName_; }
  QString BigPictureDesc() const { return bigPictureDesc_; }
  QVariantList Lines() const { return lines_; }
  int MetCount() const { return metCount_; }
  bool Complete() const { return !lines_.isEmpty() && metCount_ == lines_.size(); }
  QString TallyText() const { return tallyText_; }

 signals:
  void changed();

 private:
  int rowIndex_ = -1;
  QString bigPictureName_;
  QString bigPictureDesc_;
  QVariantList lines_;
  int metCount_ = 0;
  QString tallyText_;
};

}  // namespace progression
