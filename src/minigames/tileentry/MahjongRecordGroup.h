#pragma once

#include <string>
#include <vector>

#include <QStringList>

#include "engine/Component.h"

namespace minigames {

// The record lines under the stage buttons: one entry for each group of stages that is complete. The
// scene makes one record entry from its template for every text here.
class MahjongRecordGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QStringList recordTexts READ RecordTexts NOTIFY changed)

 public:
  using engine::Component::Component;

  // Replaces the lines with the texts of the list that are not empty, in order.
  void SetRecordTextList(const std::vector<std::string>& recordTextList);
  QStringList RecordTexts() const { return recordTexts; }

 signals:
  void changed();

 private:
  QStringList recordTexts;
};

// The highlight of the page buttons: it flashes when the stage to play next lies on the next page.
class MahjongStageNavigationGroup : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  Q_INVOKABLE void TriggerFlash() { emit flash(); }
  Q_INVOKABLE void TriggerIdle() { emit idle(); }

 signals:
  void flash();
  void idle();
};

}  // namespace minigames
