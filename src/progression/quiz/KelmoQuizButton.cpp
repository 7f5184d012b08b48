/*
 * Turns a level into a named choice and hands a tap on it to the published quiz popup, whose
 * verdict decides whether the choice stays tappable.
 */
#include "progression/quiz/KelmoQuizButton.h"

#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "core/text/LocalizedTextUtil.h"
#include "progression/quiz/KelmoQuizPopup.h"

namespace progression {

void KelmoQuizButton::SetKelmoLevel(int level) {
  kelmoLevel = level;
  kelmoName.clear();
  const auto& tables = core::Data::DataSet;
  try {
    if (const core::KelmoData* row = tables ? tables->GetKelmoData(level) : nullptr)
      kelmoName = QString::fromStdString(core::LocalizedTextUtil::Localized(row->name));
  } catch (const std::exception&) {
    kelmoName = QStringLiteral("???");
  }
  emit changed();
}

void KelmoQuizButton::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  emit changed();
}

void KelmoQuizButton::SelectKelmo() {
  if (!interactable) return;
  KelmoQuizPopup* popup = KelmoQuizPopup::Instance.Get();
  if (popup && !popup->OnSelectKelmo(kelmoLevel)) SetInteractable(false);
}

}  // namespace progression
