#pragma once

#include <QString>

#include "engine/Component.h"

namespace board {

// The switch of the line settings dialog that stops one production line: on means stopped. A stopped
// line keeps refilling but gives nothing to taps. Its line is its position among its sibling rows
// unless the row says otherwise.
class GatherButtonPowerDownToggle : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int coreIndex READ CoreIndex WRITE SetCoreIndex NOTIFY textChanged)
  Q_PROPERTY(QString text READ Text NOTIFY textChanged)
  // The switch shows the line's stop flag when the dialog opens.
  Q_PROPERTY(bool isOn READ IsOn NOTIFY textChanged)

 public:
  using engine::Component::Component;

  int CoreIndex() const;
  void SetCoreIndex(int value);
  QString Text() const { return text_; }
  bool IsOn() const;

  // "Stop line {n}".
  Q_INVOKABLE void UpdateText();
  // The switch's change handler.
  Q_INVOKABLE void EnableGatherButton(bool b);

 signals:
  void textChanged();

 protected:
  void Start() override { UpdateText(); }

 private:
  int coreIndex_ = -1;
  QString text_;
};

}  // namespace board
