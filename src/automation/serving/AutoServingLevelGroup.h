#pragma once

#include <QString>

#include "automation/serving/ServingRules.h"
#include "engine/Component.h"

namespace automation {

// The range buttons of the serving item's detail: the lowest and highest order level it serves, each
// raised and lowered by its pair of buttons, and the three-line text that names both ends.
class AutoServingLevelGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString autoServingText READ AutoServingText NOTIFY autoServingTextChanged)
  // The serving item's own name, for the card's title.
  Q_PROPERTY(QString servingItemName READ ServingItemName NOTIFY autoServingTextChanged)
  Q_PROPERTY(int minLevel READ MinLevel NOTIFY autoServingTextChanged)
  Q_PROPERTY(int maxLevel READ MaxLevel NOTIFY autoServingTextChanged)
  // A serving item stands on the board, so the range matters.
  Q_PROPERTY(bool servingItemOnBoard READ ServingItemOnBoard NOTIFY servingItemOnBoardChanged)

 public:
  using engine::Component::Component;

  QString AutoServingText() const { return autoServingText; }
  QString ServingItemName() const { return servingItemName; }
  int MinLevel() const;
  int MaxLevel() const;
  bool ServingItemOnBoard() const { return servingItemOnBoard; }

  Q_INVOKABLE void UpdateAutoServingText();
  Q_INVOKABLE void PlayButtonClick();
  Q_INVOKABLE void IncreaseMinAutoServingLevel();
  Q_INVOKABLE void DecreaseMinAutoServingLevel();
  Q_INVOKABLE void IncreaseMaxAutoServingLevel();
  Q_INVOKABLE void DecreaseMaxAutoServingLevel();

 signals:
  void autoServingTextChanged();
  void servingItemOnBoardChanged();

 protected:
  // The text follows the display language.
  void OnEnable() override;
  void Update() override;

 private:
  using Button = ServingRange (*)(ServingRange, int);
  void Press(Button button);

  QString autoServingText;
  QString servingItemName;
  bool servingItemOnBoard = false;
};

}  // namespace automation
