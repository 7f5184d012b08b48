/*
 * Shows and hides a titled banner and its separate cancel strip through their subcanvases.
 * ShowAndWait only opens and returns a wait, so the caller decides when to Close. The strip's
 * button actions are stored here and run through a guard that logs standard exceptions.
 */
#include "shell/message/ModalBannerPopup.h"

#include <exception>

#include "engine/Log.h"

namespace shell {

namespace {
void Run(const platform::Action& action) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("Banner button failed: %1").arg(QString::fromUtf8(e.what())));
  }
}
}  // namespace

engine::WaitCondition ModalBannerPopup::ShowAndWait(const QString& titleText, float waitTime) {
  if (subcanvas) subcanvas->Open();
  if (title_ != titleText) {
    title_ = titleText;
    emit titleChanged();
  }
  return engine::Seconds(waitTime);
}

void ModalBannerPopup::Close() {
  if (subcanvas) subcanvas->Close();
}

void ModalBannerPopup::ShowCancelButton(platform::Action inOnCancel, platform::Action inOnFastforwardButton) {
  if (modalBannerCancelCanvas) {
    if (modalBannerCancelCanvas->subcanvas) modalBannerCancelCanvas->subcanvas->Open();
    // An empty fast-forward action converts to false and hides that button.
    modalBannerCancelCanvas->SetFastforwardButtonVisible(static_cast<bool>(inOnFastforwardButton));
  }
  onCancel_ = std::move(inOnCancel);
  onFastforwardButton_ = std::move(inOnFastforwardButton);
}

void ModalBannerPopup::HideCancelButton() {
  // Both stored actions stay set until the next ShowCancelButton replaces them.
  if (modalBannerCancelCanvas && modalBannerCancelCanvas->subcanvas) modalBannerCancelCanvas->subcanvas->Close();
}

void ModalBannerPopup::OnCancelButton() {
  // Runs a copy, so an action that calls ShowCancelButton can replace the stored one mid-call.
  Run(platform::Action(onCancel_));
}

void ModalBannerPopup::OnFastforwardButton() {
  Run(platform::Action(onFastforwardButton_));
}

void ModalBannerPopup::OpenPopup() {
  if (blockCanvasGroup) blockCanvasGroup->setEnabled(false);
  emit appear();
}

void ModalBannerPopup::ClosePopup() {
  if (blockCanvasGroup) blockCanvasGroup->setEnabled(true);
}

}  // namespace shell
