#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace shell {

// The see-through and touch state of a part of the interface: its alpha, whether its controls respond
// and whether it catches touches at all. Declared inside an item, it drives that item (or `target`):
// opacity follows `alpha`; the item takes input only while it is both interactable and blocking, so a
// group that stops blocking lets touches through to what lies beneath.
class CanvasGroup : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(double alpha READ Alpha WRITE SetAlpha NOTIFY alphaChanged)
  Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
  Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts WRITE SetBlocksRaycasts NOTIFY blocksRaycastsChanged)
  // The item it drives; the enclosing item unless set.
  Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY targetChanged)

 public:
  explicit CanvasGroup(QObject* parent = nullptr);

  double Alpha() const { return alpha_; }
  void SetAlpha(double alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks);
  QQuickItem* Target() const { return target_; }
  void SetTarget(QQuickItem* target);

  // Shown and catching touches, or invisible and letting them through; the item stays alive either way.
  Q_INVOKABLE void SetActiveCheap(bool active);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void alphaChanged();
  void interactableChanged();
  void blocksRaycastsChanged();
  void targetChanged();

 private:
  void Apply();

  double alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  QPointer<QQuickItem> target_;
};

namespace CanvasGroupUtil {
// Alpha 1 and touch blocking on when `active`, alpha 0 and touch blocking off otherwise.
void SetActiveCheap(CanvasGroup* group, bool active);
}  // namespace CanvasGroupUtil

}  // namespace shell
