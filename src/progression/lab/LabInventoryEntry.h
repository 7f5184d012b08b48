#pragma once

#include <algorithm>

#include <QPointer>
#include <QString>
#include <QUrl>

#include "engine/Component.h"

namespace progression {

class Lab;

// One inventory row of the lab: the items of one level, with their count that glows when it changes.
class LabInventoryEntry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(progression::Lab* lab READ GetLab WRITE SetLab NOTIFY changed)
  Q_PROPERTY(int level READ Level WRITE SetLevel NOTIFY changed)
  Q_PROPERTY(QUrl kelmoImage READ KelmoImage NOTIFY changed)
  Q_PROPERTY(QString levelText READ LevelText NOTIFY changed)
  Q_PROPERTY(int count READ Count NOTIFY countChanged)
  Q_PROPERTY(QString countText READ CountText NOTIFY countChanged)
  Q_PROPERTY(double glowAlpha READ GlowAlpha NOTIFY glowChanged)

 public:
  using engine::Component::Component;

  Lab* GetLab() const { return lab; }
  void SetLab(Lab* owner);
  int Level() const { return level; }
  void SetLevel(int value);
  QUrl KelmoImage() const { return kelmoImage; }
  QString LevelText() const;
  int Count() const;
  QString CountText() const { return countText; }
  // The glow shows at most 0.9 strong.
  double GlowAlpha() const { return std::min(glowAlpha, 0.9); }
  // Replaces the count text when it reads differently, and flashes the glow.
  void UpdateCountText();

  // The row's tap.
  Q_INVOKABLE void Plate();

 signals:
  void changed();
  void countChanged();
  void glowChanged();

 protected:
  void Start() override;
  void Update() override;

 private:
  // The language may have changed.
  void RefreshTexts();
  void ShowFirstCountText();

  QPointer<Lab> lab;
  int level = 1;
  QUrl kelmoImage;
  QString countText;
  double glowAlpha = 0;
};

}  // namespace progression
