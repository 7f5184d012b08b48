/*
 * Writes only when the texts differ, and does nothing while either item is null.
 */
#include "shell/behaviours/TextCopier.h"

#include <QVariant>

namespace shell {

void TextCopier::LateUpdate() {
  if (!text || !originalText) return;
  const QVariant value = originalText->property("text");
  if (text->property("text") != value) text->setProperty("text", value);
}

}  // namespace shell
