/*
 * Copies one goal into the cell's properties, counts the met lines, and shows or hides the item
 * that owns the component.
 */
#include "progression/achievements/BigPictureEntry.h"

#include <QQuickItem>
#include <QVariantMap>

#include "core/text/LocalizedTextUtil.h"

namespace progression {

void BigPictureEntry::Fill(int index, const BigPictureGoal& goal) {
  rowIndex_ = index;
  bigPictureName_ = QString::fromStdString(goal.name);
  bigPictureDesc_ = QString::fromStdString(goal.desc);
  lines_.clear();
  metCount_ = 0;
  for (const BigPictureLine& line : goal.lines) {
    lines_.append(
        QVariantMap{{QStringLiteral("text"), QString::fromStdString(line.text)}, {QStringLiteral("met"), line.met}});
    if (line.met) ++metCount_;
  }
  // Complete() reads lines_ and metCount_, so this must follow the loop. A goal without lines is
  // not complete and reads "0 / 0".
  tallyText_ = Complete() ? QString::fromStdString(core::LocalizedTextUtil::Localized("\\$큰 그림 완성$"))
                          : QStringLiteral("%1 / %2").arg(metCount_).arg(lines_.size());
  if (auto* cell = qobject_cast<QQuickItem*>(Owner())) cell->setVisible(true);
  // Emitted once, after every field is set, so bindings do not see a half-filled cell.
  emit changed();
}

void BigPictureEntry::Hide() {
  if (auto* cell = qobject_cast<QQuickItem*>(Owner())) cell->setVisible(false);
}

}  // namespace progression
