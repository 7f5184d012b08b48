/*
 * Joins the abstract quiz screen to the template: questions call the overrides, the overrides
 * change private fields, and the template reads those fields through its properties. Three signals
 * split the updates by how often they occur: changed for the layout and texts, timeChanged for the
 * bar, noticeChanged for the fading message. The template supplies the holder items and timings,
 * which the code reads at the moment it needs them.
 */
#pragma once

#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include "engine/Component.h"
#include "progression/quiz/KelmoQuizScreen.h"

namespace progression {

// A forward declaration is enough here, as this header holds just guarded pointers to the buttons;
// the .cpp includes the full type.
class KelmoQuizButton;

// The question area of the quiz popup: the item picture in its zoomable mask (a still copy of the
// item's own template), the question box and silhouette, the speech bubble, the header, the name, the
// choices, the timer bar, the points won, the puff and the correct/wrong notice that fades away. The
// template lays these out and binds to the properties below.
class KelmoQuizShowUI : public engine::Component, public KelmoQuizScreen {
  Q_OBJECT
  // Where the picture goes (an item-sized holder inside the mask), the choices' parent and the puff's.
  Q_PROPERTY(QQuickItem* kelmoParent MEMBER kelmoParent)
  Q_PROPERTY(QQuickItem* quizButtonsGroup MEMBER quizButtonsGroup)
  Q_PROPERTY(QQuickItem* poofParent MEMBER poofParent)
  Q_PROPERTY(double maskExpandSize MEMBER maskExpandSize)
  Q_PROPERTY(double noticeWaitTime MEMBER noticeWaitTime)
  Q_PROPERTY(double noticeFadeTime MEMBER noticeFadeTime)

  Q_PROPERTY(double maskScale READ MaskScale NOTIFY changed)
  Q_PROPERTY(bool boxVisible READ BoxVisible NOTIFY changed)
  Q_PROPERTY(bool silhouetteVisible READ SilhouetteVisible NOTIFY changed)
  Q_PROPERTY(bool silhouetteWhite READ SilhouetteWhite NOTIFY changed)
  Q_PROPERTY(QUrl silhouetteUrl READ SilhouetteUrl NOTIFY changed)
  Q_PROPERTY(bool talkVisible READ TalkVisible NOTIFY changed)
  Q_PROPERTY(QString talkText READ TalkText NOTIFY changed)
  Q_PROPERTY(QString nameText READ NameText NOTIFY changed)
  Q_PROPERTY(QString quizInfoText READ QuizInfoText NOTIFY changed)
  Q_PROPERTY(QString scoreText READ ScoreText NOTIFY changed)
  Q_PROPERTY(bool plateVisible READ PlateVisible NOTIFY changed)
  Q_PROPERTY(bool choicesVisible READ ChoicesVisible NOTIFY changed)
  Q_PROPERTY(bool nextVisible READ NextVisible NOTIFY changed)
  Q_PROPERTY(bool timeBarVisible READ TimeBarVisible NOTIFY changed)
  Q_PROPERTY(double timeFill READ TimeFill NOTIFY timeChanged)
  // Shown while the bonus can still be won.
  Q_PROPERTY(bool scoreNotificationVisible READ ScoreNotificationVisible NOTIFY timeChanged)
  Q_PROPERTY(bool noticeVisible READ NoticeVisible NOTIFY noticeChanged)
  Q_PROPERTY(bool noticeCorrect READ NoticeCorrect NOTIFY noticeChanged)
  Q_PROPERTY(QString noticeText READ NoticeText NOTIFY noticeChanged)
  Q_PROPERTY(double noticeAlpha READ NoticeAlpha NOTIFY noticeChanged)

 public:
  using engine::Component::Component;

  // --- the screen the questions drive ---
  void InitButtons() override;
  void SetChoices(const std::vector<int>& levels) override;
  void SpawnKelmo(int level) override;
  void DeleteKelmoAnimated() override;
  void RevealKelmoAnimated(int level) override;
  void ShowExpandKelmo(bool flag, bool isBig) override;
  void ShowSilhouette(bool showBox, bool showSilhouette, bool revealKelmo) override;
  void SetSilhouetteSprite(const QString& sprite) override;
  // Spawns the same picture as SpawnKelmo and leaves the zoom alone; ShowExpandKelmo sets that.
  void SetExpandedSprite(int level) { SpawnKelmo(level); }
  void ShowTalkText(bool show) override;
  void SetTalkText(const QString& text) override;
  void SetNameText(const QString& text) override;
  void ShowPlate(bool show) override;
  void SetButtonGroups(bool showChoiceButtons, bool showNextButton) override;
  void SetCurrentQuizInfo(int phase, int defaultScore) override;
  void SetScoreText(int score, int bonusScore) override;
  void ShowTimeBar(bool show) override;
  // Expects a share from 0 to 1, as the session computes it; the value is stored without clamping.
  void SetTimeBar(float fill) override;

  // Flashes "correct" or "wrong" and fades it out, restarting a notice still showing.
  void ShowNoticeMessage(const QString& message, bool isAnswerChosen);

  // Empty until InitButtons or SetChoices has found the buttons; an entry turns null if its button
  // is deleted.
  const std::vector<QPointer<KelmoQuizButton>>& QuizButtons() const { return quizButtons; }
  // Null when no picture is shown, including after a failed spawn.
  QQuickItem* KelmoObject() const { return kelmoObject; }

  double MaskScale() const { return maskScale; }
  bool BoxVisible() const { return boxVisible; }
  bool SilhouetteVisible() const { return silhouetteVisible; }
  bool SilhouetteWhite() const { return silhouetteWhite; }
  QUrl SilhouetteUrl() const { return silhouetteUrl; }
  bool TalkVisible() const { return talkVisible; }
  QString TalkText() const { return talkText; }
  QString NameText() const { return nameText; }
  QString QuizInfoText() const { return quizInfoText; }
  QString ScoreText() const { return scoreText; }
  bool PlateVisible() const { return plateVisible; }
  bool ChoicesVisible() const { return choicesVisible; }
  bool NextVisible() const { return nextVisible; }
  bool TimeBarVisible() const { return timeBarVisible; }
  double TimeFill() const { return timeFill; }
  // Derived from timeFill, so it needs no field of its own and changes with timeChanged.
  bool ScoreNotificationVisible() const { return timeFill > 0; }
  bool NoticeVisible() const { return noticeVisible; }
  bool NoticeCorrect() const { return noticeCorrect; }
  QString NoticeText() const { return noticeText; }
  double NoticeAlpha() const { return noticeAlpha; }

  // Without this holder SpawnKelmo builds nothing. It also serves as the item's roaming area and
  // owns the picture.
  QPointer<QQuickItem> kelmoParent;
  QPointer<QQuickItem> quizButtonsGroup;
  QPointer<QQuickItem> poofParent;
  // A factor on the mask's normal scale of 1, read when ShowExpandKelmo runs; a change shows from
  // the next call on.
  double maskExpandSize = 1.7;
  // Seconds at full opacity before the fade; noticeFadeTime follows it, so a notice lasts about
  // one second by default.
  double noticeWaitTime = 0.5;
  double noticeFadeTime = 0.5;

 signals:
  // One signal serves many properties, so any setter that emits it makes all their bindings
  // evaluate again.
  void changed();
  void timeChanged();
  void noticeChanged();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Run through ShowNoticeMessage, which first stops a previous run; two at once would both write
  // noticeAlpha.
  engine::Routine NoticeRoutine();

  double maskScale = 1;
  bool boxVisible = false;
  bool silhouetteVisible = false;
  // Set from the revealKelmo argument of ShowSilhouette; other methods leave it as it is.
  bool silhouetteWhite = false;
  QUrl silhouetteUrl;
  bool talkVisible = false;
  QString talkText;
  QString nameText;
  QString quizInfoText;
  QString scoreText;
  bool plateVisible = false;
  bool choicesVisible = false;
  bool nextVisible = false;
  bool timeBarVisible = false;
  // Starts at 0, so the bonus hint is hidden until the timer first reports time left.
  double timeFill = 0;
  bool noticeVisible = false;
  bool noticeCorrect = false;
  QString noticeText;
  // Falls towards 0 during the fade and is set back to 1 when the next notice starts;
  // noticeVisible is what hides the notice in between.
  double noticeAlpha = 1;

  // Empty while no notice runs, which is how ShowNoticeMessage knows whether there is one to stop.
  engine::RoutineId noticeRoutine;
  std::vector<QPointer<KelmoQuizButton>> quizButtons;
  // Stays false while the search finds nothing, so InitButtons tries again. Once true, buttons
  // added to the group later are not picked up.
  bool buttonsCollected = false;
  // A guarded pointer, because the picture is a child of kelmoParent and can be deleted along with
  // it.
  QPointer<QQuickItem> kelmoObject;
};

}  // namespace progression
