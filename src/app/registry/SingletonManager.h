/*
 * Gives QML one component on which to set a scene's managers and lets the C++ side read them back.
 * Each single-object property writes straight into the QPointer field of the same name, while the
 * two notch offset lists are list properties that QML fills by appending to a QList. The fields
 * have to be set before Awake runs, because that step is what hands them on. The properties have
 * no NOTIFY signal and no setter, so a later write changes the field alone: no binding is told of
 * it and nothing is published again. The registry owns none of these objects.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QQmlListProperty>

#include "automation/away/BackgroundTimeCompensator.h"
#include "automation/fever/FeverManager.h"
#include "board/effects/GatherRicePooler.h"
#include "board/effects/PuffPool.h"
#include "board/hub/KelmoSpawner.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/placement/KelmoCamera.h"
#include "board/stain/StainSpawner.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "engine/Component.h"
#include "online/friends/FriendsPopup.h"
#include "online/friends/KelmoClient.h"
#include "online/notice/NoticeManager.h"
#include "online/support/ErrorReporter.h"
#include "platform/ads/PlatformAdMobAds.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/device/Vibration.h"
#include "platform/input/KelmoInputSystem.h"
#include "platform/leaderboard/SocialScoreReporter.h"
#include "platform/notch/BottomNotchOffsetGroup.h"
#include "platform/notch/TopNotchOffsetGroup.h"
#include "save/autosave/AutoSaver.h"
#include "save/load/SaveLoadManager.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/message/SimpleConfirmPopup.h"
#include "shell/message/SimpleProgressMessage.h"
#include "shell/message/SimpleShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/Sound.h"

namespace app {

// The scene registry: one per scene. Its creation step runs before every other component of the
// scene and publishes the scene's managers into their static `Instance` references (an empty field
// publishes an absent manager), then fills the platform layer's service table.
class SingletonManager : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(core::Data* data MEMBER data)
  Q_PROPERTY(board::KelmoSpawner* kelmoSpawner MEMBER kelmoSpawner)
  Q_PROPERTY(board::KelmoSpawnerBase* contestKelmoSpawner MEMBER contestKelmoSpawner)
  Q_PROPERTY(board::KelmoSpawnerBase* mahjongKelmoSpawner MEMBER mahjongKelmoSpawner)
  Q_PROPERTY(save::SaveLoadManager* saveLoadManager MEMBER saveLoadManager)
  Q_PROPERTY(save::AutoSaver* autoSaver MEMBER autoSaver)
  Q_PROPERTY(online::ErrorReporter* errorReporter MEMBER errorReporter)
  Q_PROPERTY(board::PoofPooler* poofPooler MEMBER poofPooler)
  Q_PROPERTY(board::PoofLightningPooler* poofLightningPooler MEMBER poofLightningPooler)
  Q_PROPERTY(board::GatherRicePooler* gatherRicePooler MEMBER gatherRicePooler)
  Q_PROPERTY(board::StainSpawner* stainSpawner MEMBER stainSpawner)
  Q_PROPERTY(shell::Sound* sound MEMBER sound)
  Q_PROPERTY(shell::ConfigPopup* configPopup MEMBER configPopup)
  Q_PROPERTY(shell::SkinManager* skinManager MEMBER skinManager)
  Q_PROPERTY(core::FontManager* fontManager MEMBER fontManager)
  Q_PROPERTY(board::KelmoCamera* kelmoCamera MEMBER kelmoCamera)
  Q_PROPERTY(platform::Vibration* vibration MEMBER vibration)
  Q_PROPERTY(platform::PlatformInterface* platformInterface MEMBER platformInterface)
  Q_PROPERTY(platform::KelmoInputSystem* kelmoInputSystem MEMBER kelmoInputSystem)
  Q_PROPERTY(platform::SocialScoreReporter* socialScoreReporter MEMBER socialScoreReporter)
  Q_PROPERTY(platform::PlatformAdMobAdsInit* platformAdMobAdsInit MEMBER platformAdMobAdsInit)
  Q_PROPERTY(platform::PlatformAdMobAds* platformAdMobAds MEMBER platformAdMobAds)
  Q_PROPERTY(QObject* configButtonNewImage MEMBER configButtonNewImage)
  Q_PROPERTY(shell::BackButtonHandler* backButtonHandler MEMBER backButtonHandler)
  Q_PROPERTY(board::KelmoAutoPlacementRect* kelmoAutoPlacementRect MEMBER kelmoAutoPlacementRect)
  Q_PROPERTY(shell::ConfirmPopup* confirmPopup MEMBER confirmPopup)
  Q_PROPERTY(shell::SimpleConfirmPopup* simpleConfirmPopup MEMBER simpleConfirmPopup)
  Q_PROPERTY(shell::ProgressMessage* progressMessage MEMBER progressMessage)
  Q_PROPERTY(shell::SimpleProgressMessage* simpleProgressMessage MEMBER simpleProgressMessage)
  Q_PROPERTY(shell::ShortMessage* shortMessage MEMBER shortMessage)
  Q_PROPERTY(shell::SimpleShortMessage* simpleShortMessage MEMBER simpleShortMessage)
  // fever
  Q_PROPERTY(automation::FeverManager* feverManager MEMBER feverManager)
  // Time away: the board scene's background-time compensator.
  Q_PROPERTY(automation::BackgroundTimeCompensator* backgroundTimeCompensator MEMBER backgroundTimeCompensator)
  // Notices and live events.
  Q_PROPERTY(online::NoticeManager* noticeManager MEMBER noticeManager)
  // Friends: the game server's client and the friends window.
  Q_PROPERTY(online::KelmoClient* kelmoClient MEMBER kelmoClient)
  Q_PROPERTY(online::FriendsPopup* friendsPopup MEMBER friendsPopup)
  Q_PROPERTY(QQmlListProperty<platform::TopNotchOffsetGroup> topNotchOffsetGroupList READ TopNotchList)
  Q_PROPERTY(QQmlListProperty<platform::BottomNotchOffsetGroup> bottomNotchOffsetGroupList READ BottomNotchList)

 public:
  // The default argument makes the class default-constructible, which QML requires of a type it
  // creates itself.
  explicit SingletonManager(QObject* parent = nullptr);

  // Being `static inline`, this is one variable for the whole program, defined here without a line
  // in a .cpp file. It starts out null and turns null again by itself when the registry it points
  // to is destroyed, so code that may run between two scenes has to check it.
  static inline QPointer<SingletonManager> Instance;

  // The fields from here down to friendsPopup are QPointers: they start null, do not keep their
  // object alive, and go back to null when it is destroyed. A scene that sets just `data` and
  // `sound` leaves the others null, so a reader has to allow for null in each of them.
  QPointer<core::Data> data;
  QPointer<board::KelmoSpawner> kelmoSpawner;
  // This field and the next are typed as the base class, so a scene can assign any spawner derived
  // from KelmoSpawnerBase. Code that reads them reaches the base's members alone unless it casts.
  QPointer<board::KelmoSpawnerBase> contestKelmoSpawner;
  QPointer<board::KelmoSpawnerBase> mahjongKelmoSpawner;
  QPointer<save::SaveLoadManager> saveLoadManager;
  QPointer<save::AutoSaver> autoSaver;
  QPointer<online::ErrorReporter> errorReporter;
  QPointer<board::PoofPooler> poofPooler;
  QPointer<board::PoofLightningPooler> poofLightningPooler;
  QPointer<board::GatherRicePooler> gatherRicePooler;
  QPointer<board::StainSpawner> stainSpawner;
  QPointer<shell::Sound> sound;
  QPointer<shell::ConfigPopup> configPopup;
  QPointer<shell::SkinManager> skinManager;
  QPointer<core::FontManager> fontManager;
  QPointer<board::KelmoCamera> kelmoCamera;
  QPointer<platform::Vibration> vibration;
  QPointer<platform::PlatformInterface> platformInterface;
  QPointer<platform::KelmoInputSystem> kelmoInputSystem;
  QPointer<platform::SocialScoreReporter> socialScoreReporter;
  QPointer<platform::PlatformAdMobAdsInit> platformAdMobAdsInit;
  QPointer<platform::PlatformAdMobAds> platformAdMobAds;
  // Typed as a bare QObject, so the scene may assign an item of whatever QML type it likes. Code
  // that wants more than QObject offers has to cast it or go through its properties by name.
  QPointer<QObject> configButtonNewImage;
  QPointer<shell::BackButtonHandler> backButtonHandler;
  QPointer<board::KelmoAutoPlacementRect> kelmoAutoPlacementRect;
  QPointer<shell::ConfirmPopup> confirmPopup;
  QPointer<shell::SimpleConfirmPopup> simpleConfirmPopup;
  QPointer<shell::ProgressMessage> progressMessage;
  QPointer<shell::SimpleProgressMessage> simpleProgressMessage;
  QPointer<shell::ShortMessage> shortMessage;
  QPointer<shell::SimpleShortMessage> simpleShortMessage;
  // fever
  QPointer<automation::FeverManager> feverManager;
  // Time away.
  QPointer<automation::BackgroundTimeCompensator> backgroundTimeCompensator;
  // Notices and live events.
  QPointer<online::NoticeManager> noticeManager;
  // Friends.
  QPointer<online::KelmoClient> kelmoClient;
  QPointer<online::FriendsPopup> friendsPopup;
  // The elements of these two lists stay plain pointers because QQmlListProperty is built over a
  // QList<T*>. The order is the one in which QML appended the groups, and a scene that declares
  // none leaves the list empty.
  QList<platform::TopNotchOffsetGroup*> topNotchOffsetGroupList;
  QList<platform::BottomNotchOffsetGroup*> bottomNotchOffsetGroupList;

  // The QPointer is turned into a plain pointer here: null when the scene set no image or the
  // image is already gone.
  QObject* ConfigButtonNewImage() const { return configButtonNewImage; }
  // Both list accessors return a reference to the member, not a copy. The caller sees groups
  // appended later, and must not hold the reference longer than the registry lives.
  const QList<platform::TopNotchOffsetGroup*>& TopNotchOffsetGroupList() const { return topNotchOffsetGroupList; }
  const QList<platform::BottomNotchOffsetGroup*>& BottomNotchOffsetGroupList() const {
    return bottomNotchOffsetGroupList;
  }

 protected:
  // A component that reads a manager's `Instance` in its own creation step depends on this one
  // having run already; if it ran later, that component would not yet find this scene's managers.
  void Awake() override;

 private:
  void ShowDataLoadFailure(const QString& reason);
  // The list property gets the address of the member, so what QML appends lands directly in the
  // QList that the public accessor returns. This is also why the method cannot be const, and why
  // the property needs no WRITE function.
  QQmlListProperty<platform::TopNotchOffsetGroup> TopNotchList() { return {this, &topNotchOffsetGroupList}; }
  QQmlListProperty<platform::BottomNotchOffsetGroup> BottomNotchList() { return {this, &bottomNotchOffsetGroupList}; }
  // The table comes by reference, so the caller must have a real one in hand before calling.
  void FillPlatformInterface(platform::PlatformInterface& table);
};

}  // namespace app
