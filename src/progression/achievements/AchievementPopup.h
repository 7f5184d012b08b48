#pragma once

#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "board/features/IAchievementPopup.h"
#include "engine/Component.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/GameObjectToggle.h"
#include "shell/popup/BackButtonHandler.h"

namespace progression {

class AchievementEntry;
class BigPictureEntry;

// The achievements: a big popup of the board with two tabs. The achievement tab lists, for every
// achievement group, the tier whose gems can be taken now and the tier in progress, under the item
// quiz's row; the big-picture tab lists long-term goals with the lines already met in green. Every
// counter write refreshes its group here, also while the popup is hidden, which keeps the badge of
// the menu button current. Rows are a pool that only grows, copying the template; rows not needed
// are hidden. The tab last used stays for the scene's life, and while it is the big-picture tab the
// counters refresh nothing.
class AchievementPopup : public engine::Component, public board::IAchievementPopup {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* achievementEntryParent MEMBER achievementEntryParent)
  Q_PROPERTY(QQmlComponent* achievementEntryTemplate MEMBER achievementEntryTemplate)
  Q_PROPERTY(QQuickItem* bigPictureEntryParent MEMBER bigPictureEntryParent)
  Q_PROPERTY(QQmlComponent* bigPictureEntryTemplate MEMBER bigPictureEntryTemplate)
  // The two lists' containers and their Flickables.
  Q_PROPERTY(QQuickItem* achievementScrollViewRect MEMBER achievementScrollViewRect)
  Q_PROPERTY(QQuickItem* bigPictureScrollViewRect MEMBER bigPictureScrollViewRect)
  Q_PROPERTY(QObject* achievementScrollView MEMBER achievementScrollView)
  Q_PROPERTY(QObject* bigPictureScrollView MEMBER bigPictureScrollView)
  Q_PROPERTY(shell::CanvasGroup* canvasGroup MEMBER canvasGroup)
  Q_PROPERTY(shell::GameObjectToggle* gameObjectToggle MEMBER gameObjectToggle)
  // 0 the achievement tab, 1 the big-picture tab.
  Q_PROPERTY(int lastTabIndex READ LastTabIndex NOTIFY tabChanged)

 public:
  using engine::Component::Component;
  ~AchievementPopup() override;

  QPointer<QQuickItem> achievementEntryParent;
  QPointer<QQmlComponent> achievementEntryTemplate;
  QPointer<QQuickItem> bigPictureEntryParent;
  QPointer<QQmlComponent> bigPictureEntryTemplate;
  QPointer<QQuickItem> achievementScrollViewRect;
  QPointer<QQuickItem> bigPictureScrollViewRect;
  QPointer<QObject> achievementScrollView;
  QPointer<QObject> bigPictureScrollView;
  QPointer<shell::CanvasGroup> canvasGroup;
  QPointer<shell::GameObjectToggle> gameObjectToggle;

  int LastTabIndex() const { return lastTabIndex_; }
  bool IsShown() const;
  const std::vector<QPointer<AchievementEntry>>& Rows() const { return achievementEntryList_; }
  const std::vector<QPointer<BigPictureEntry>>& Cells() const { return bigPictureEntryList_; }

  // board::IAchievementPopup
  void UpdateAchievementTab(const QString& updateGroupKey) override;
  Q_INVOKABLE void OnNewImage() override;
  Q_INVOKABLE void Close() override;

  Q_INVOKABLE void OpenAchievementTab();
  Q_INVOKABLE void OpenBigPictureTab();
  // Sent by the toggle.
  Q_INVOKABLE void OnOpenPopup();
  Q_INVOKABLE void OnClosePopup();
  // The menu button, the close button and the back key.
  Q_INVOKABLE void Toggle();
  Q_INVOKABLE void StopScrolling();

 signals:
  void tabChanged();
  // Opened while no other big popup was: spring in.
  void bigPopupAppear();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Gather();
  void ShowList(bool achievements);
  void SetBadge(bool shown);
  bool BadgeShown() const;

  std::vector<QPointer<AchievementEntry>> achievementEntryList_;
  std::vector<QPointer<BigPictureEntry>> bigPictureEntryList_;
  bool gathered_ = false;
  int lastTabIndex_ = 0;
  shell::BackButtonHandler::Token backToken_ = 0;
};

// The achievement list's scroll view: enabled by its tab, it shows itself alone among its siblings
// and opens the achievement tab.
class AchievementScrollView : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(progression::AchievementPopup* achievementPopup MEMBER achievementPopup)
  // The list's container; by default the scene object this sits on.
  Q_PROPERTY(QQuickItem* scrollViewRect MEMBER scrollViewRect)

 public:
  using engine::Component::Component;
  QPointer<AchievementPopup> achievementPopup;
  QPointer<QQuickItem> scrollViewRect;

  Q_INVOKABLE void Enable();
};

// The same for the big-picture list.
class BigPictureScrollView : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(progression::AchievementPopup* achievementPopup MEMBER achievementPopup)
  // The list's container; by default the scene object this sits on.
  Q_PROPERTY(QQuickItem* scrollViewRect MEMBER scrollViewRect)

 public:
  using engine::Component::Component;
  QPointer<AchievementPopup> achievementPopup;
  QPointer<QQuickItem> scrollViewRect;

  Q_INVOKABLE void Enable();
};

}  // namespace progression
