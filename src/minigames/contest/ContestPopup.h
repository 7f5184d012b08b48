#pragma once

#include <QPointer>
#include <QString>

#include "engine/Component.h"
#include "shell/popup/Subcanvas.h"

namespace minigames {

// The contest's panel: the time left, the highest level reached and the orders filled, as the contest
// writes them. It opens with the contest.
class ContestPopup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(QString remainTimeText READ RemainTimeText WRITE SetRemainTimeText NOTIFY textsChanged)
  Q_PROPERTY(QString lastKelmoLevelText READ LastKelmoLevelText WRITE SetLastKelmoLevelText NOTIFY textsChanged)
  Q_PROPERTY(QString checkpointText READ CheckpointText WRITE SetCheckpointText NOTIFY textsChanged)

 public:
  using engine::Component::Component;

  QPointer<shell::Subcanvas> subcanvas;

  QString RemainTimeText() const { return remainTimeText; }
  void SetRemainTimeText(const QString& text);
  QString LastKelmoLevelText() const { return lastKelmoLevelText; }
  void SetLastKelmoLevelText(const QString& text);
  QString CheckpointText() const { return checkpointText; }
  void SetCheckpointText(const QString& text);

  Q_INVOKABLE void Open();
  // The popup base tells its components when it opens and closes; the panel has nothing to do then.
  Q_INVOKABLE void OpenPopup() {}
  Q_INVOKABLE void ClosePopup() {}

 signals:
  void textsChanged();

 private:
  QString remainTimeText;
  QString lastKelmoLevelText;
  QString checkpointText;
};

}  // namespace minigames
