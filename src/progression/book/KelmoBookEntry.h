#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

#include "engine/Component.h"

namespace progression {

// One cell of the item book: a level's picture and name once reached, its silhouette and "???" before;
// marks or a count of how many of it stand on the board, the frame of a finished book bonus and the
// badge of revealed mutant looks. A reached cell opens the item's detail popup.
//
// The view (KelmoBookEntryView.qml) holds one of these as a direct child and shows its properties.
class KelmoBookEntry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int level READ Level NOTIFY changed)
  Q_PROPERTY(bool unlocked READ Unlocked NOTIFY changed)
  Q_PROPERTY(QUrl kelmoImageSprite READ KelmoImageSprite NOTIFY changed)
  Q_PROPERTY(QColor kelmoImageColor READ KelmoImageColor NOTIFY changed)
  Q_PROPERTY(QString kelmoNameText READ KelmoNameText NOTIFY changed)
  Q_PROPERTY(bool possessImageVisible READ PossessImageVisible NOTIFY possessionChanged)
  Q_PROPERTY(bool possess2ImageVisible READ Possess2ImageVisible NOTIFY possessionChanged)
  Q_PROPERTY(bool possessTextVisible READ PossessTextVisible NOTIFY possessionChanged)
  Q_PROPERTY(QString possessText READ PossessText NOTIFY possessionChanged)
  Q_PROPERTY(bool upgradeFinished READ UpgradeFinished NOTIFY frameChanged)
  Q_PROPERTY(bool mutantIconVisible READ MutantIconVisible NOTIFY mutantChanged)
  Q_PROPERTY(QString mutantRevealCountText READ MutantRevealCountText NOTIFY mutantChanged)

 public:
  using engine::Component::Component;

  int Level() const { return level; }
  bool Unlocked() const { return unlocked; }
  QUrl KelmoImageSprite() const { return kelmoImageSprite; }
  QColor KelmoImageColor() const { return kelmoImageColor; }
  QString KelmoNameText() const { return kelmoNameText; }
  bool PossessImageVisible() const { return possessImage; }
  bool Possess2ImageVisible() const { return possess2Image; }
  bool PossessTextVisible() const { return possessTextVisible; }
  QString PossessText() const { return possessText; }
  bool UpgradeFinished() const { return upgradeFinished; }
  bool MutantIconVisible() const { return mutantIconVisible; }
  QString MutantRevealCountText() const { return mutantRevealCountText; }

  // What the book writes into the cell when it opens.
  void Show(int level, bool unlocked, const QString& name, const QUrl& sprite, const QColor& color);
  // `count` items of the level on the board, shown as marks (one, two or more) or as a number.
  void SetPossessionMarks(int count);
  void SetPossessionCount(int count);
  void SetMutantRevealCount(int count);

  // The cell's tap: a reached level opens its detail popup.
  Q_INVOKABLE void Open();
  // The finished frame once the level's book-bonus upgrades are all bought.
  void UpdateFrame();

 signals:
  void changed();
  void possessionChanged();
  void frameChanged();
  void mutantChanged();

 private:
  int level = 0;
  bool unlocked = false;
  QUrl kelmoImageSprite;
  QColor kelmoImageColor = Qt::white;
  QString kelmoNameText;
  bool possessImage = false;
  bool possess2Image = false;
  bool possessTextVisible = false;
  QString possessText;
  bool upgradeFinished = false;
  bool mutantIconVisible = false;
  QString mutantRevealCountText;
};

}  // namespace progression
