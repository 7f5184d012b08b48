#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QtCore/QPointer>
#include <QtCore/QVariantList>

#include "engine/Component.h"

namespace platform {

// The scene's window onto the local stand-ins of the phone services: the games service's own screens
// (leaderboards, achievements, the saved-game picker) as a sheet over the game, and the device's
// notices (a notification firing, a mail composed, a picture shared) as a banner at the top.
// LocalServicesSheet.qml draws both; without one in the scene the stand-ins only log.
class LocalServicesScreen : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool sheetShown READ SheetShown NOTIFY sheetChanged)
  Q_PROPERTY(QString sheetTitle READ SheetTitle NOTIFY sheetChanged)
  Q_PROPERTY(QString sheetNote READ SheetNote NOTIFY sheetChanged)
  // Each row a map of "title" and "detail".
  Q_PROPERTY(QVariantList sheetRows READ SheetRows NOTIFY sheetChanged)
  Q_PROPERTY(bool sheetPicks READ SheetPicks NOTIFY sheetChanged)
  Q_PROPERTY(bool bannerShown READ BannerShown NOTIFY bannerChanged)
  Q_PROPERTY(QString bannerTitle READ BannerTitle NOTIFY bannerChanged)
  Q_PROPERTY(QString bannerBody READ BannerBody NOTIFY bannerChanged)
  // A sprite address of the game ("Sprites/kelm/kelm_00_004"), or empty for the game's own bell.
  Q_PROPERTY(QString bannerIcon READ BannerIcon NOTIFY bannerChanged)

 public:
  struct Row {
    QString title;
    QString detail;
  };
  // The picked row, or nothing when the sheet was closed.
  using PickCallback = std::function<void(std::optional<int> row)>;

  static constexpr double kBannerSec = 4.0;

  using engine::Component::Component;
  ~LocalServicesScreen() override;

  // The screen of the running scene; null without one.
  static LocalServicesScreen* Current();

  // Opens the sheet, replacing one that is open (a replaced picker answers "closed"). With onPicked
  // the rows can be picked.
  void ShowSheet(const QString& title, const QString& note, std::vector<Row> rows, PickCallback onPicked = {});
  // Queues a banner; each shows for kBannerSec of unscaled time.
  void ShowBanner(const QString& title, const QString& body, const QString& icon = {});

  Q_INVOKABLE void CloseSheet();
  Q_INVOKABLE void PickRow(int row);

  bool SheetShown() const { return sheetShown_; }
  QString SheetTitle() const { return sheetTitle_; }
  QString SheetNote() const { return sheetNote_; }
  QVariantList SheetRows() const;
  bool SheetPicks() const { return static_cast<bool>(onPicked_); }
  bool BannerShown() const { return banner_.has_value(); }
  QString BannerTitle() const { return banner_ ? banner_->title : QString(); }
  QString BannerBody() const { return banner_ ? banner_->body : QString(); }
  QString BannerIcon() const { return banner_ ? banner_->icon : QString(); }

 signals:
  void sheetChanged();
  void bannerChanged();

 protected:
  void Awake() override;
  // Shows the notifications that fell due and moves the banners on.
  void Update() override;
  void OnDestroy() override;

 private:
  struct Banner {
    QString title;
    QString body;
    QString icon;
  };
  void Answer(std::optional<int> row);
  void MoveBanners(double elapsedSec);

  static inline QPointer<LocalServicesScreen> current_;
  bool sheetShown_ = false;
  QString sheetTitle_;
  QString sheetNote_;
  std::vector<Row> rows_;
  PickCallback onPicked_;
  std::optional<Banner> banner_;
  double bannerLeftSec_ = 0;
  std::deque<Banner> waiting_;
};

}  // namespace platform
