#pragma once

#include <optional>

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVector3D>

#include "board/drag/KelmoDrag.h"
#include "engine/Component.h"

namespace core {
struct CostumeData;
struct KelmoData;
}  // namespace core
namespace shell {
class CanvasGroup;
}

namespace board {

class IKelmoSpawner;
class IOrderPlate;
class KelmoPooler;
struct KelmoPointerEvent;

// One item on the board, the component at the root of an item template: its level and age, its walk
// about the board, its talk balloon, its floating rice text, its blink, its mutant look and costume
// topping, and being carried by another item. The pool reuses it; the drag handler beside it moves it.
// It is also the base of the legendary items, which may replace the three hooks and the per-frame step.
//
// The template shows what the properties below say (sprites are atlas paths) and wires its parts in.
// Positions are in board space (see BoardSpace.h), relative to the item's parent.
class Kelmo : public engine::Component {
  Q_OBJECT
  // Wiring, set in the template.
  Q_PROPERTY(int initialLevel MEMBER initialLevel)
  Q_PROPERTY(board::KelmoDrag* kelmoDrag READ KelmoDragHandler WRITE SetKelmoDragHandler)
  Q_PROPERTY(QQuickItem* talkBalloon MEMBER talkBalloon)
  Q_PROPERTY(QQuickItem* wholeBodyImage MEMBER wholeBodyImage)
  Q_PROPERTY(QQuickItem* bodyImage MEMBER bodyImage)
  Q_PROPERTY(QQuickItem* toppingImageTransform MEMBER toppingImageTransform)
  Q_PROPERTY(QQuickItem* nameplateText MEMBER nameplateText)
  // What the template shows: the pictures of the layers (back to front), or the one picture of a
  // lightweight item; the face follows the blink.
  Q_PROPERTY(int level READ Level NOTIFY levelChanged)
  Q_PROPERTY(QUrl wholeUrl READ WholeUrl NOTIFY lookChanged)
  Q_PROPERTY(QUrl backUrl READ BackUrl NOTIFY lookChanged)
  Q_PROPERTY(QUrl bodyUrl READ BodyUrl NOTIFY lookChanged)
  Q_PROPERTY(QUrl patternUrl READ PatternUrl NOTIFY lookChanged)
  Q_PROPERTY(QUrl faceUrl READ FaceUrl NOTIFY faceChanged)
  Q_PROPERTY(QUrl frontUrl READ FrontUrl NOTIFY lookChanged)
  Q_PROPERTY(QUrl toppingUrl READ ToppingUrl NOTIFY lookChanged)
  Q_PROPERTY(double bodyScale READ BodyScale NOTIFY lookChanged)
  Q_PROPERTY(bool mutant READ IsMutant NOTIFY lookChanged)
  Q_PROPERTY(bool facingRight READ FacingRight NOTIFY facingRightChanged)
  Q_PROPERTY(bool eyesClosed READ EyesClosed NOTIFY faceChanged)
  Q_PROPERTY(QString talkLine READ TalkLine NOTIFY talkLineChanged)
  Q_PROPERTY(QString name READ Name NOTIFY levelChanged)

 public:
  // Set while the item is back in the pool.
  bool toBeDestroyed = false;
  // Set while an automatic merge machine walks the item to its meeting point.
  bool toBeAutoMerged = false;

 private:
  // What the frame step reads, kept together at the front: a board of thousands of items walks
  // through all of them every frame.
  bool walking = false;  // not yet at rest at the walk's target
  bool dragged = false;  // between the start and the end of a drag
  bool lightweight = false;
  bool blocksTouches = true;
  bool disableUpdateRoam = false;
  bool mutant = false;
  bool hasTalkBalloon = false;
  int level = 0;
  float alpha = 1;
  QQuickItem* rt = nullptr;
  QVector3D roamingTargetLocalPosition;
  // Board-space velocity of the walk, kept between frames by the smoothing.
  QVector3D currentVelocity;
  float roamingSmoothTime = InitialRoamingSmoothTime;
  // The z of board space; Qt items have none, so it is only carried along.
  float localZ = 0;
  float nextTalkRemainTime = 0;
  float talkVisibleRemainTime = 0;
  float nextRoamRemainTime = 0;
  float nextGatherRiceRemainTime = 0;
  float nextIncreaseAgeRemainTime = 0;
  float nextBlinkRemainTime = 0;
  float blinkVisibleRemainTime = 0;
  float autoMergeCooltime = 0;
  int age = 0;

 public:
  // The smoothing time every enable step restores.
  static constexpr float InitialRoamingSmoothTime = 0.4f;
  // A roam step goes this far at most.
  static constexpr float kRoamStep = 80;
  // Where a carried item sits on its carrier.
  static constexpr float kMountHeight = 22;
  static constexpr float kMountSmoothTime = 0.05f;
  // Items talk only on boards of fewer items than this, and show floating rice texts only up to the other.
  static constexpr int kTalkBalloonLimit = 100;
  static constexpr int kRiceTextLimit = 64;
  static constexpr float kTalkVisibleSec = 4;
  // A cooldown of split halves before the automatic merge machines may take them.
  static constexpr float kSplitAutoMergeCooltimeSec = 5;
  // The dimmed look of items that a magic pot does not take.
  static constexpr double kDimmedAlpha = 0.05;

  explicit Kelmo(QObject* parent = nullptr);
  ~Kelmo() override;

  // The item whose root is `root`, if any.
  static Kelmo* Of(const QQuickItem* root);

  // --- level, age, cooldown ---
  int Level() const { return level; }
  void SetLevel(int value);
  int Age() const { return age; }
  void SetAge(int value) { age = value; }
  // Seconds before an automatic merge machine may take the item; a manual merge ignores it.
  float AutoMergeCooltime() const { return autoMergeCooltime; }
  void SetAutoMergeCooltime(float sec) { autoMergeCooltime = sec; }
  bool EnableTopping() const { return enableTopping; }
  void SetEnableTopping(bool value);

  // --- state the pool, the drag handler and the machines set ---
  // Shown, touchable and stepped; off while pooled.
  bool Activated() const;
  void SetActivated(bool value);
  bool Opaque() const;
  bool IsLightweight() const { return lightweight; }
  bool IsMutant() const { return mutant; }
  // On the board itself, not carried by another item.
  bool IsOnSpawnKelmoRect() const;
  bool RoamEnabled() const;
  Kelmo* MountedOn() const { return mountedOn; }
  // Items carried by this one.
  int RiderCount() const { return riderCount; }
  KelmoDrag* KelmoDragHandler() const { return kelmoDrag; }
  void SetKelmoDragHandler(KelmoDrag* drag);
  // The scene object of the item.
  QQuickItem* Rt() const { return rt ? rt : qobject_cast<QQuickItem*>(parent()); }
  // The item's parent, in whose board space its position is.
  QQuickItem* Holder() const;
  int RenderLayer() const { return renderLayer; }

  // --- position ---
  QVector3D GetLocalPosition() const;
  void SetLocalPosition(QVector3D position);
  QVector3D RoamingTargetLocalPosition() const { return roamingTargetLocalPosition; }
  void SetRoamingTargetLocalPosition(QVector3D p) {
    roamingTargetLocalPosition = p;
    walking = true;
  }
  // The smoothing of the walk to the roaming target; an automatic merge machine sets its own.
  void SetRoamingSmoothTime(float sec) { roamingSmoothTime = sec; }
  // The item stays where it is (unless an automatic merge machine is walking it).
  void ResetRoamingPosition();
  // Walks to `localPosition` and roams again only after it has kept away for 5 to 7 s.
  void ResetRoamingPositionForEvadingStain(QVector3D localPosition);
  // The rectangle roaming keeps to; the item's parent when none was found.
  QQuickItem* roamingRect = nullptr;

  // --- talk, look, mount ---
  void ShowTalkBalloon(bool b);
  void ActivateTopping(bool v);
  void SetEnableParticleSystemRendererList(bool) {}
  // Carried by an automatic serving item: the item sits on it and neither roams nor drags.
  void MountOn(Kelmo* carrier);
  void Unmount();
  // A random mutant body; false (and no change) for a lightweight item, a mutant, or no mutant data.
  bool ChangeToMutantRandomly();
  void RevertMutant();

  // --- drops (KelmoDrop.cpp) ---
  // The merge rule of a dropped item.
  void NotifyEndDrag();
  void MoveToOrderPlate(IOrderPlate* plate);

  // --- hooks of the special items ---
  virtual void CustomOnEnable();
  virtual void CustomOnDisable();
  virtual void ExecuteSplit(KelmoPointerEvent& eventData, QVector3D dragDeltaNormalized, Kelmo* kelmo);
  // What a carrier lets go of when it leaves the board; an ordinary item carries nothing.
  virtual void UnmountAndClearReferences() {}

  // --- what the template shows ---
  // Atlas paths of the whole picture, of the layers' common stem and of the body shown.
  QString WholeSprite() const { return wholeSprite; }
  QString PartsSprite() const { return partsSprite; }
  QString BodySprite() const { return bodySprite; }
  QUrl WholeUrl() const { return urls.whole; }
  QUrl BackUrl() const { return urls.back; }
  QUrl BodyUrl() const { return urls.body; }
  QUrl PatternUrl() const { return urls.pattern; }
  QUrl FaceUrl() const { return eyesClosed ? urls.faceB : urls.faceA; }
  QUrl FrontUrl() const { return urls.front; }
  QUrl ToppingUrl() const { return urls.topping; }
  double BodyScale() const { return bodyScale; }
  bool FacingRight() const { return facingRight; }
  // A carried item faces the way its carrier does.
  void SetFacingRight(bool right);
  bool EyesClosed() const { return eyesClosed; }
  QString TalkLine() const { return talkLine; }
  QString Name() const;
  bool TalkBalloonShown() const;

  // --- wiring, set in the template ---
  int initialLevel = 1;
  QPointer<QQuickItem> talkBalloon;
  // Present only on the lightweight template, which draws the item as one picture.
  QPointer<QQuickItem> wholeBodyImage;
  QPointer<QQuickItem> bodyImage;
  QPointer<QQuickItem> toppingImageTransform;
  QPointer<QQuickItem> nameplateText;

 signals:
  void levelChanged();
  void lookChanged();
  void facingRightChanged();
  void faceChanged();
  void talkLineChanged();
  // A floating rice text rose over the item's head, showing this ("+6"; "+0" on boards too busy to
  // show amounts).
  void riceShown(const QString& amountText);
  // The item has just been put on the board with a puff.
  void appeared();

 protected:
  void Awake() override;
  void OnEnable() override { CustomOnEnable(); }
  void OnDisable() override { CustomOnDisable(); }
  // The per-frame step of a normal item; special items replace it.
  void Update() override;

  void UpdateLocalPositionByRoaming();
  void UpdateLocalPositionByMounting();
  void UpdateKelmoLookDir();
  void UpdateRoam();
  void UpdateTalk();
  void UpdateGatherRice();
  void UpdateIncreaseAge();
  void UpdateAlphaByPotKelmo();
  void UpdateAutoMergeCooltime();
  void UpdateBlink();

  // For the legendary items, which walk by rules of their own.
  QVector3D& CurrentVelocity() { return currentVelocity; }
  bool Dragged() const { return dragged; }
  bool DisableUpdateRoamOfItem() const { return disableUpdateRoam; }
  void SetDisableUpdateRoam(bool value) { disableUpdateRoam = value; }

 private:
  friend class KelmoPooler;
  friend class KelmoDrag;

  void UpdateLevel();
  // Alpha and touch blocking of the whole item, kept here too so the frame step reads them cheaply.
  void SetVisibility(float alpha, bool blocksTouches);
  void UpdateTopping(bool b);
  void UpdateLook();
  void SetRandomTalkText();
  void GatherRice(bool skipAnim);
  void SetEyesClosed(bool closed);
  const core::KelmoData* LevelData() const;
  // The level's row, or the costume's when its topping is on.
  const core::KelmoData* LookData() const;
  QSizeF RoamingAreaSize() const;

  QPointer<KelmoDrag> kelmoDrag;
  QPointer<Kelmo> mountedOn;
  const core::CostumeData* costumeData = nullptr;
  bool enableTopping = false;
  // The normal body sprite while a mutant body is shown.
  std::optional<QString> originalKelmoBodySprite;
  shell::CanvasGroup* kelmoCanvasGroup = nullptr;
  shell::CanvasGroup* talkBalloonCanvasGroup = nullptr;
  int renderLayer = 0;
  // Items this one carries; the touch surface looks for them above it.
  int riderCount = 0;

  QString wholeSprite;
  QString partsSprite;
  QString bodySprite;
  double bodyScale = 1;
  struct Urls {
    QUrl whole, back, body, pattern, faceA, faceB, front, topping;
  } urls;
  // What the look was last made from, so that it is made once per change.
  struct LookKey {
    int level = 0;
    const core::CostumeData* costume = nullptr;
    bool mutant = false;
    bool operator==(const LookKey&) const = default;
  };
  std::optional<LookKey> lookKey;
  bool facingRight = false;
  bool eyesClosed = false;
  QString talkLine;
};

}  // namespace board
