/*
 * Carries out what the questions and the session ask of the screen, mostly by storing a value and
 * emitting a signal that the template's bindings follow. The item picture is the exception: it is
 * a real item built from its own template, placed in the mask and switched off so that it stands
 * still. Choice buttons are looked up in the template on first use and reused for later questions.
 * The notice runs in its own routine, apart from the question's timer.
 */
#include "progression/quiz/KelmoQuizShowUI.h"

#include <algorithm>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "board/drag/KelmoDrag.h"
#include "board/effects/BoardSpace.h"
#include "board/effects/PuffPool.h"
#include "board/item/Kelmo.h"
#include "board/item/KelmoArt.h"
#include "board/pool/KelmoPooler.h"
#include "board/pool/KelmoPrefab.h"
#include "core/text/InstantiateLocalized.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "progression/quiz/KelmoQuizButton.h"
#include "shell/sound/Sound.h"

namespace progression {

namespace {

// Looks up the localized text and fills its placeholders from args by position, {0} being the
// first.
QString Text(const char* reference, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

}  // namespace

void KelmoQuizShowUI::Start() {
  noticeVisible = false;
  emit noticeChanged();
}

void KelmoQuizShowUI::OnDestroy() {
  DeleteKelmoAnimated();
}

// --- the choices ---

void KelmoQuizShowUI::InitButtons() {
  // The search is repeated on later calls until it finds at least one button, so a call made
  // before the group is set does no lasting harm.
  if (!buttonsCollected && quizButtonsGroup) {
    for (KelmoQuizButton* button : quizButtonsGroup->findChildren<KelmoQuizButton*>())
      quizButtons.emplace_back(button);
    buttonsCollected = !quizButtons.empty();
  }
  if (quizButtons.empty()) {
    engine::Log::Error(QStringLiteral("Empty KelmoQuizButton objects!"));
    return;
  }
  for (const QPointer<KelmoQuizButton>& button : quizButtons) {
    if (button) button->SetInteractable(true);
  }
}

void KelmoQuizShowUI::SetChoices(const std::vector<int>& levels) {
  // Also makes the choices greyed by wrong picks in the previous question tappable again.
  InitButtons();
  // Levels go to buttons in the order findChildren returned them. With 4 buttons and 5 levels the
  // fifth level is not shown; with 3 levels the fourth button keeps its old one.
  for (size_t i = 0; i < quizButtons.size() && i < levels.size(); ++i) {
    if (quizButtons[i]) quizButtons[i]->SetKelmoLevel(levels[i]);
  }
}

void KelmoQuizShowUI::SetButtonGroups(bool showChoiceButtons, bool showNextButton) {
  choicesVisible = showChoiceButtons;
  nextVisible = showNextButton;
  emit changed();
}

// --- the item picture ---

void KelmoQuizShowUI::SpawnKelmo(int level) {
  // The old picture goes first, so a failure further down leaves the mask empty rather than
  // showing the wrong item.
  DeleteKelmoAnimated();
  QQmlEngine* engine = qmlEngine(this);
  if (!kelmoParent || !engine) return;
  const auto prefab = board::KelmoPrefab::Load(board::KelmoPooler::GetKelmoPrefabName(level, false), *engine);
  if (!prefab || !prefab->component) {
    engine::Log::Error(QStringLiteral("Kelmo quiz: no item template of level %1").arg(level));
    return;
  }
  QQmlContext* context = qmlContext(kelmoParent);
  // Creation is split in two so that the parent, the level and the roaming area are set before the
  // template's completion handlers run.
  QObject* object = prefab->component->beginCreate(context ? context : engine->rootContext());
  auto* root = qobject_cast<QQuickItem*>(object);
  // Only direct children are searched, so the item must sit right under the template's root.
  board::Kelmo* kelmo = root ? root->findChild<board::Kelmo*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!kelmo) {
    // A creation that was begun has to be completed even when the object is thrown away next.
    if (object) prefab->component->completeCreate();
    delete object;
    engine::Log::Error(QStringLiteral("Kelmo quiz: the item template of level %1 has no item").arg(level));
    return;
  }
  // Keeps the QML engine's garbage collector from deleting the picture. The visual parent set
  // below places it in the scene, and the QObject parent deletes it together with the holder.
  QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
  root->setParentItem(kelmoParent);
  root->setParent(kelmoParent);
  kelmo->initialLevel = prefab->initialLevel;
  kelmo->roamingRect = kelmoParent.data();
  prefab->component->completeCreate();
  if (engine::Loop* loop = engine::Loop::Current()) loop->FlushPending();
  core::InstantiateLocalized::LocalizeInstantiated(root);
  // A still picture: no costume, no sparkles, no walking, talking or dragging, no touches.
  kelmo->ActivateTopping(false);
  kelmo->SetEnableParticleSystemRendererList(false);
  kelmo->SetEnabled(false);
  if (board::KelmoDrag* drag = kelmo->KelmoDragHandler()) drag->SetEnabled(false);
  root->setEnabled(false);
  root->setPosition(QPointF(0, 0));
  // Stored as the last step, so kelmoObject is set only for a picture that is fully built and
  // switched off.
  kelmoObject = root;
}

void KelmoQuizShowUI::DeleteKelmoAnimated() {
  if (kelmoObject) {
    // Hidden right away, so the old picture is not seen beside its replacement whenever the actual
    // deletion happens.
    kelmoObject->setVisible(false);
    engine::Destroy(kelmoObject.data());
  }
  kelmoObject = nullptr;
}

void KelmoQuizShowUI::RevealKelmoAnimated(int level) {
  // The box, the silhouette and the zoom are cleared first, so the whole item shows at normal
  // size.
  boxVisible = false;
  silhouetteVisible = false;
  maskScale = 1;
  emit changed();
  SpawnKelmo(level);
  shell::Sound::PlayKelmoNew();
  board::PoofPooler* poofs = board::PoofPooler::Instance.Get();
  // No puff without a picture: SpawnKelmo leaves kelmoObject null when it fails, though the sound
  // has played by then.
  if (poofs && kelmoObject) {
    const QPointF centre = board::BoardSpace::WorldCentre(kelmoObject);
    poofs->Spawn(QVector3D(static_cast<float>(centre.x()), static_cast<float>(centre.y()), 0), poofParent);
  }
}

void KelmoQuizShowUI::ShowExpandKelmo(bool flag, bool isBig) {
  boxVisible = !flag;
  silhouetteVisible = !flag;
  // With the default size, isBig enlarges the mask 1.7 times. A later ShowSilhouette or
  // RevealKelmoAnimated sets it back to 1.
  maskScale = isBig ? maskExpandSize : 1;
  emit changed();
}

void KelmoQuizShowUI::ShowSilhouette(bool showBox, bool showSilhouette, bool revealKelmo) {
  boxVisible = showBox;
  silhouetteVisible = showSilhouette;
  silhouetteWhite = revealKelmo;
  maskScale = 1;
  emit changed();
}

void KelmoQuizShowUI::SetSilhouetteSprite(const QString& sprite) {
  silhouetteUrl = board::KelmoArt::UrlOf(sprite);
  emit changed();
}

void KelmoQuizShowUI::ShowPlate(bool show) {
  plateVisible = show;
  emit changed();
}

// --- texts ---

void KelmoQuizShowUI::ShowTalkText(bool show) {
  talkVisible = show;
  emit changed();
}

void KelmoQuizShowUI::SetTalkText(const QString& text) {
  talkText = text;
  emit changed();
}

void KelmoQuizShowUI::SetNameText(const QString& text) {
  nameText = text;
  emit changed();
}

void KelmoQuizShowUI::SetCurrentQuizInfo(int phase, int defaultScore) {
  // Phases count from 0 and the header from 1, so phase 0 with 20 points reads as question 1, 20
  // points.
  quizInfoText = Text("\\문제 {0} ({1}점)", {phase + 1, defaultScore});
  emit changed();
}

void KelmoQuizShowUI::SetScoreText(int score, int bonusScore) {
  // The bonus is tested first because it comes on top of a score: 20 and 5 name both, 20 and 0
  // only the score, 0 and 0 the failure text.
  if (bonusScore > 0) {
    scoreText = Text("\\{0}점 + 보너스 {1}점 획득!", {score, bonusScore});
  } else if (score > 0) {
    scoreText = Text("\\{0}점 획득!", {score});
  } else {
    scoreText = Text("\\점수 획득 실패!", {});
  }
  emit changed();
}

// --- the timer ---

void KelmoQuizShowUI::ShowTimeBar(bool show) {
  timeBarVisible = show;
  emit changed();
}

void KelmoQuizShowUI::SetTimeBar(float fill) {
  timeFill = fill;
  // The timer calls this every frame, so it has its own signal and the many bindings on changed
  // are left alone.
  emit timeChanged();
}

// --- the notice ---

void KelmoQuizShowUI::ShowNoticeMessage(const QString& message, bool isAnswerChosen) {
  noticeCorrect = isAnswerChosen;
  noticeText = message;
  // A fade still running would go on lowering noticeAlpha and then hide the new message, so it is
  // stopped first. The new routine emits noticeChanged for the text set above.
  if (noticeRoutine) StopRoutine(noticeRoutine);
  noticeRoutine = StartRoutine(NoticeRoutine());
}

engine::Routine KelmoQuizShowUI::NoticeRoutine() {
  noticeVisible = true;
  noticeAlpha = 1;
  emit noticeChanged();
  co_await engine::Seconds(noticeWaitTime);
  // The step is taken from the first fade frame and kept, so the fade lasts a fixed number of frames.
  const double step = noticeFadeTime > 0 ? std::max(1e-3, engine::Time::deltaTime / noticeFadeTime) : 1;
  for (double t = 0; t < 1; t += step) {
    noticeAlpha = 1 - t;
    emit noticeChanged();
    co_await engine::NextFrame();
  }
  noticeVisible = false;
  emit noticeChanged();
  noticeRoutine = {};
}

}  // namespace progression
