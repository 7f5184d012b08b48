#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlListProperty>
#include <QtQuick/QQuickItem>

#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/util/KelmoRandom.h"  // core::Vector2 of the ball's body
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "save/record/KelmoSaveData2.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/sound/Sound.h"
#include "shop/drawmachine/DrawBall.h"
#include "shop/drawmachine/DrawRoller.h"
#include "shop/luckydraw/LuckyDrawRules.h"

namespace platform {
class NetworkTime;
class TopNotchOffsetGroup;
}  // namespace platform

namespace shop {

// The lucky-draw machine, the controller of the scene "Lucky Draw": a glass case of up to 40 balls over
// a pocketed roller. It reads the newest save into a copy of its own, fills the case, lets the player
// pick the roller's direction, and gives the player the prize of the ball that really falls out. The
// copy (tickets, plated prizes, the machine's balls) is written back as the next save file when the
// game pauses, quits and when the player leaves; the board is rebuilt from it on the way back.
//
// The scene has no registry: the machine publishes the scene's shell services before anything else of
// the scene wakes.
class LuckyDrawMachine : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("platform/time/NetworkTime.h")
  Q_MOC_INCLUDE("platform/notch/TopNotchOffsetGroup.h")
  // The scene's services.
  Q_PROPERTY(core::Data* data MEMBER data)
  Q_PROPERTY(core::FontManager* fontManager MEMBER fontManager)
  Q_PROPERTY(shell::Sound* sound MEMBER sound)
  Q_PROPERTY(shell::ConfirmPopup* confirmPopup MEMBER confirmPopup)
  Q_PROPERTY(shell::ShortMessage* shortMessage MEMBER shortMessage)
  Q_PROPERTY(shell::BackButtonHandler* backButtonHandler MEMBER backButtonHandler)
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(engine::PhysicsWorld2D* physicsWorld MEMBER physicsWorld)

  // The machine's parts.
  Q_PROPERTY(QQmlComponent* drawBallTemplate MEMBER drawBallTemplate)
  Q_PROPERTY(QQuickItem* drawBallSpawnPosition MEMBER drawBallSpawnPosition)
  Q_PROPERTY(QQuickItem* drawBallParent MEMBER drawBallParent)
  Q_PROPERTY(shop::DrawRoller* roller MEMBER roller)
  Q_PROPERTY(QQuickItem* redropPosition MEMBER redropPosition)
  Q_PROPERTY(QQuickItem* canvasRect MEMBER canvasRect)
  // Where a drawn ball is shown big: the machine's own object, over the case, in the world's frame.
  Q_PROPERTY(QQuickItem* presentationParent MEMBER presentationParent)
  Q_PROPERTY(QQmlComponent* puffTemplate MEMBER puffTemplate)
  Q_PROPERTY(QString normalDrawSprite MEMBER normalDrawSprite)
  Q_PROPERTY(QString specialDrawSprite MEMBER specialDrawSprite)
  Q_PROPERTY(QStringList backgroundTemplate MEMBER backgroundTemplate)
  Q_PROPERTY(QQmlListProperty<platform::TopNotchOffsetGroup> topNotchOffsetGroupList READ TopNotchList)

  // Tuning of the result animation.
  Q_PROPERTY(float specialShakeRadius MEMBER specialShakeRadius)
  Q_PROPERTY(float specialShakeDuration MEMBER specialShakeDuration)
  Q_PROPERTY(float detectedDrawBallRestTime MEMBER detectedDrawBallRestTime)
  Q_PROPERTY(float detectedDrawBallTargetLocalPositionY MEMBER detectedDrawBallTargetLocalPositionY)
  Q_PROPERTY(float detectedDrawBallTargetLocalPositionVelRestMagnitude MEMBER
                 detectedDrawBallTargetLocalPositionVelRestMagnitude)

  // Sounds.
  Q_PROPERTY(QString swooshSound MEMBER swooshSound)
  Q_PROPERTY(QString fanfareSound MEMBER fanfareSound)
  Q_PROPERTY(QString clatterSound MEMBER clatterSound)
  Q_PROPERTY(QString bubblePopSound MEMBER bubblePopSound)
  Q_PROPERTY(QString buttonClickSound MEMBER buttonClickSound)

  // What the scene shows.
  Q_PROPERTY(QString freeLuckyDrawTicketText READ FreeLuckyDrawTicketText NOTIFY countersChanged)
  Q_PROPERTY(QString freeLuckyDrawRefillTicketText READ FreeLuckyDrawRefillTicketText NOTIFY countersChanged)
  Q_PROPERTY(QString freeLuckyDrawDoubleTicketText READ FreeLuckyDrawDoubleTicketText NOTIFY countersChanged)
  Q_PROPERTY(QString riceDistributionText READ RiceDistributionText NOTIFY distributionChanged)
  Q_PROPERTY(QString gemDistributionText READ GemDistributionText NOTIFY distributionChanged)
  Q_PROPERTY(QString maxKelmoLevelDistributionText READ MaxKelmoLevelDistributionText NOTIFY distributionChanged)
  Q_PROPERTY(QString riceEventValueText READ RiceEventValueText NOTIFY distributionChanged)
  Q_PROPERTY(bool riceEventValueVisible READ RiceEventValueVisible NOTIFY distributionChanged)
  // 0 the normal face, 1 the special face.
  Q_PROPERTY(int faceIndex READ FaceIndex NOTIFY faceChanged)
  Q_PROPERTY(bool drawButtonGroupVisible READ DrawButtonGroupVisible NOTIFY controlsChanged)
  Q_PROPERTY(bool dialGuideArrowVisible READ DialGuideArrowVisible NOTIFY controlsChanged)
  Q_PROPERTY(bool shakeButtonGroupVisible READ ShakeButtonGroupVisible NOTIFY controlsChanged)
  Q_PROPERTY(bool timeScaleIndicatorVisible READ TimeScaleIndicatorVisible NOTIFY controlsChanged)
  Q_PROPERTY(QString timeScaleText READ TimeScaleText NOTIFY controlsChanged)
  Q_PROPERTY(QString background READ Background NOTIFY controlsChanged)
  Q_PROPERTY(bool notchActive READ NotchActive NOTIFY controlsChanged)
  Q_PROPERTY(int ballCount READ BallCount NOTIFY ballsChanged)
  Q_PROPERTY(bool loadFailed READ LoadFailed NOTIFY controlsChanged)
  Q_PROPERTY(bool initInProgress READ InitInProgress NOTIFY controlsChanged)

 public:
  enum class StartNewDrawType : int32_t { ClearAndSpawnToFull = 0, ContinueSpawnToFull = 1, RepeatedDraw = 2 };

  explicit LuckyDrawMachine(QObject* parent = nullptr);
  ~LuckyDrawMachine() override;

  // --- the controls of the scene ---
  Q_INVOKABLE void StartNewDraw(bool skipRepeatedDrawConfirm);
  Q_INVOKABLE void DrawClockwise();
  Q_INVOKABLE void DrawCounterclockwise();
  Q_INVOKABLE void ShakeLeft();
  Q_INVOKABLE void ShakeUp();
  Q_INVOKABLE void ShakeRight();
  Q_INVOKABLE void PlayButtonClick();
  // The leave action: the back key runs it; the scene's way-out button too.
  Q_INVOKABLE void SaveAndGoToMain();

  // --- called by the detectors ---
  // The exit detector's report: spends a coin, commits the prize and presents the ball.
  void DrawSuccessfully(DrawBall* ball);
  // The pocket detector's report: the roller back to full speed.
  void SetNormalRollerRotation();

  // --- state ---
  bool InitInProgress() const { return initInProgress; }
  bool DrawInProgress() const { return drawInProgress; }
  bool SpawnInProgress() const { return spawnInProgress; }
  // The balls under the ball parent, in child order: all of them, those still in the machine, and
  // those that fell out.
  std::vector<DrawBall*> DrawBallEnumerator() const;
  std::vector<DrawBall*> UndetectedDrawBallEnumerator() const;
  std::vector<DrawBall*> DetectedDrawBallEnumerator() const;
  int BallCount() const { return static_cast<int>(UndetectedDrawBallEnumerator().size()); }
  const save::KelmoSaveData2& Record() const { return kelmoSaveData2; }
  bool LoadFailed() const { return loadFailed; }

  // --- saving ---
  // The machine's balls and roller into the copy, then the copy as the next save file. Returns whether
  // the file was written; a failure leaves the scene running (the writer shows its dialog).
  bool Save();
  void RestoreState();

  // --- displays ---
  void UpdateFreeLuckyDrawTicket();
  void UpdateFreeLuckyDrawRefillTicket();
  void UpdateFreeLuckyDrawDoubleTicket();
  void UpdateDistributionText(bool notDetermined);
  void UpdateBackground();
  void UpdateEnableShake();
  void EnableNotchSupport(bool on);
  void UpdateTimeScale();
  static void RevertTimeScale();
  void StartSpecialFace();

  // --- the double ticket, after a draw ---
  void OnStartNewDrawOrUseDoubleTicket(const DrawBallPreset& prize, const QString& message);
  void TryUseDoubleTicket(const DrawBallPreset& prize);
  void OpenNoMoreFreeLuckyDrawTicketPopup();
  void OpenNoMoreFreeLuckyDrawDoubleTicketPopup();

  QString FreeLuckyDrawTicketText() const { return freeLuckyDrawTicketText; }
  QString FreeLuckyDrawRefillTicketText() const { return freeLuckyDrawRefillTicketText; }
  QString FreeLuckyDrawDoubleTicketText() const { return freeLuckyDrawDoubleTicketText; }
  QString RiceDistributionText() const { return riceDistributionText; }
  QString GemDistributionText() const { return gemDistributionText; }
  QString MaxKelmoLevelDistributionText() const { return maxKelmoLevelDistributionText; }
  QString RiceEventValueText() const { return riceEventValueText; }
  bool RiceEventValueVisible() const { return riceEventValueVisible; }
  int FaceIndex() const { return specialFaceDuration > 0 ? 1 : 0; }
  bool DrawButtonGroupVisible() const { return drawButtonGroupVisible; }
  bool DialGuideArrowVisible() const { return dialGuideArrowVisible; }
  bool ShakeButtonGroupVisible() const { return shakeButtonGroupVisible; }
  bool TimeScaleIndicatorVisible() const { return timeScaleIndicatorVisible; }
  QString TimeScaleText() const { return timeScaleText; }
  QString Background() const { return background; }
  bool NotchActive() const { return notchActive; }

  QPointer<core::Data> data;
  QPointer<core::FontManager> fontManager;
  QPointer<shell::Sound> sound;
  QPointer<shell::ConfirmPopup> confirmPopup;
  QPointer<shell::ShortMessage> shortMessage;
  QPointer<shell::BackButtonHandler> backButtonHandler;
  QPointer<platform::NetworkTime> networkTime;
  QPointer<engine::PhysicsWorld2D> physicsWorld;
  QPointer<QQmlComponent> drawBallTemplate;
  QPointer<QQuickItem> drawBallSpawnPosition;
  QPointer<QQuickItem> drawBallParent;
  QPointer<DrawRoller> roller;
  QPointer<QQuickItem> redropPosition;
  QPointer<QQuickItem> canvasRect;
  QPointer<QQuickItem> presentationParent;
  QPointer<QQmlComponent> puffTemplate;
  QString normalDrawSprite;
  QString specialDrawSprite;
  QStringList backgroundTemplate;
  QList<platform::TopNotchOffsetGroup*> topNotchOffsetGroupList;
  float specialShakeRadius = 10;
  float specialShakeDuration = 0.5f;
  float detectedDrawBallRestTime = 0.3f;
  float detectedDrawBallTargetLocalPositionY = 168;
  float detectedDrawBallTargetLocalPositionVelRestMagnitude = 50;
  QString swooshSound;
  QString fanfareSound;
  QString clatterSound;
  QString bubblePopSound;
  QString buttonClickSound;

 signals:
  void countersChanged();
  void distributionChanged();
  void faceChanged();
  void controlsChanged();
  void ballsChanged();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // --- the draw cycle ---
  void ShowStartRepeatedDrawSelectionPopup();
  void ShowContinueDrawConfirmPopup();
  void ShowStartNewDrawConfirmPopup();
  engine::Routine StartNewDrawCoro(StartNewDrawType type);
  engine::Routine SpawnDrawBallsToFullCoro();
  engine::Routine SpawnDrawBallsToFullInternalCoro();
  engine::Routine DecayRotationSpeedCoro();
  engine::Routine DrawSuccessfullyCoro(QPointer<DrawBall> ball);
  engine::Routine StartUpCoro();
  void DestroyAllDrawBalls();
  void DestroyDetectedDrawBalls();
  void StopRollerRotation();
  void FinalizeDraw();
  DrawBall* CreateBall(QPointF worldPosition);
  // Takes a ball out of the machine at once (it no longer counts or saves) and destroys it after the step.
  void RemoveBall(DrawBall* ball);
  void SetDialGuideArrowVisible(bool visible);
  void SetDrawButtonGroupVisible(bool visible);
  void OpenLoadFailureDialog();
  void PlayClip(const QString& file);
  QPointF WorldPositionOf(const QQuickItem* item) const;
  void PlaceInWorld(QQuickItem* item, QPointF world) const;

  void PublishServices();
  bool LoadRecord();
  QQmlListProperty<platform::TopNotchOffsetGroup> TopNotchList() { return {this, &topNotchOffsetGroupList}; }

  save::KelmoSaveData2 kelmoSaveData2;
  bool initInProgress = false;
  bool drawInProgress = false;
  bool spawnInProgress = false;
  bool loadFailed = false;
  float specialFaceDuration = 0;
  // The clatter of a special ball, which stops when its shaking ends.
  std::unique_ptr<engine::AudioSource> clatterSource;
  struct Puff {
    QPointer<QQuickItem> item;
    double until = 0;
  };
  std::vector<Puff> puffs;
  QString freeLuckyDrawTicketText;
  QString freeLuckyDrawRefillTicketText;
  QString freeLuckyDrawDoubleTicketText;
  QString riceDistributionText;
  QString gemDistributionText;
  QString maxKelmoLevelDistributionText;
  QString riceEventValueText;
  bool riceEventValueVisible = false;
  bool drawButtonGroupVisible = false;
  bool dialGuideArrowVisible = true;
  bool shakeButtonGroupVisible = false;
  bool timeScaleIndicatorVisible = false;
  QString timeScaleText;
  QString background;
  bool notchActive = false;
};

}  // namespace shop
