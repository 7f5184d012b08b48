/*
 * Forwards a click on its owner to the dropdown's hide method; an owner that is not a
 * SkipRenderGraphic gets no connection, and a cleared dropdown is ignored.
 */
#include "shell/atlas/LanguageDropdownBlocker.h"

#include "shell/atlas/LanguageDropdownContent.h"
#include "shell/behaviours/SkipRenderGraphic.h"

namespace shell {

void LanguageDropdownBlocker::Awake() {
  if (auto* blocker = qobject_cast<SkipRenderGraphic*>(Owner())) {
    connect(blocker, &SkipRenderGraphic::clicked, this, &LanguageDropdownBlocker::OnPointerClick);
  }
}

void LanguageDropdownBlocker::OnPointerClick() {
  if (dropdown) LanguageDropdownContent::Hide(dropdown);
}

}  // namespace shell
