#pragma once

#include <vector>

#include <QString>

namespace progression {

// What a quiz question asks of the screen that shows it: the item picture in its mask, the silhouette
// and question box, the speech bubble, the name, the choices, the timer bar and the points won. The
// quiz popup's question area implements it; the questions and the session drive it.
class KelmoQuizScreen {
 public:
  virtual ~KelmoQuizScreen() = default;

  // Every choice button interactable again.
  virtual void InitButtons() = 0;
  virtual void SetChoices(const std::vector<int>& levels) = 0;
  // The still picture of an item in the mask, replacing any other.
  virtual void SpawnKelmo(int level) = 0;
  virtual void DeleteKelmoAnimated() = 0;
  // The picture with a puff and the new-item sound.
  virtual void RevealKelmoAnimated(int level) = 0;
  // flag hides the box and the silhouette; isBig zooms the mask onto a part of the item.
  virtual void ShowExpandKelmo(bool flag, bool isBig) = 0;
  virtual void ShowSilhouette(bool showBox, bool showSilhouette, bool revealKelmo) = 0;
  virtual void SetSilhouetteSprite(const QString& sprite) = 0;
  virtual void ShowTalkText(bool show) = 0;
  virtual void SetTalkText(const QString& text) = 0;
  virtual void SetNameText(const QString& text) = 0;
  virtual void ShowPlate(bool show) = 0;
  virtual void SetButtonGroups(bool showChoiceButtons, bool showNextButton) = 0;
  virtual void SetCurrentQuizInfo(int phase, int defaultScore) = 0;
  virtual void SetScoreText(int score, int bonusScore) = 0;
  virtual void ShowTimeBar(bool show) = 0;
  virtual void SetTimeBar(float fill) = 0;
};

}  // namespace progression
