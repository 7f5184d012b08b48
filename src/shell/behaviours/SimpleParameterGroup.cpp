/*
 * Passes increase and decrease requests to supplied callbacks and shows the text that another
 * callback returns. Both requests end in RefreshText, which asks for the text again, so the
 * callbacks need not report what they changed.
 */
#include "shell/behaviours/SimpleParameterGroup.h"

namespace shell {

void SimpleParameterGroup::SetCallbacks(std::function<void()> onIncrease, std::function<void()> onDecrease,
                                        std::function<QString()> onUpdateParameterText) {
  onIncrease_ = std::move(onIncrease);
  onDecrease_ = std::move(onDecrease);
  onUpdateParameterText_ = std::move(onUpdateParameterText);
  RefreshText();
}

void SimpleParameterGroup::Increase() {
  if (onIncrease_) onIncrease_();
  RefreshText();
}

void SimpleParameterGroup::Decrease() {
  if (onDecrease_) onDecrease_();
  RefreshText();
}

void SimpleParameterGroup::PlayButtonClick() {
  if (playButtonClickSound) playButtonClickSound();
}

// Without a text callback the last text stays, and an unchanged text emits nothing.
void SimpleParameterGroup::RefreshText() {
  if (!onUpdateParameterText_) return;
  const QString text = onUpdateParameterText_();
  if (text == text_) return;
  text_ = text;
  emit textChanged();
}

}  // namespace shell
