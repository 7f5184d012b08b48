#pragma once

#include <algorithm>

#include <gtest/gtest.h>
#include <QQuickItem>

#include "driver/Driver.h"
#include "shell/config/ConfigPopup.h"

namespace kelmo::test {

// What the support journeys do and read on the real game's screens: the settings window and its
// rows, the dialog and the toast.
class SupportScreens {
 public:
  explicit SupportScreens(driver::Driver& driver) : driver(driver) {}

  void OpenSettings() {
    driver.Tap(QStringLiteral("configButton"));
    driver.Advance(0.4);
    ASSERT_TRUE(driver.IsShown(QStringLiteral("configPopup")));
  }
  void CloseSettings() {
    driver.Tap(QStringLiteral("configPopupClose"));
    driver.Advance(0.5);
  }
  // Drags the settings list by touch until the named row stands inside it, then taps it.
  void TapRow(const QString& name) {
    QQuickItem* list = driver.Find(QStringLiteral("configList"));
    ASSERT_TRUE(list);
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    for (int attempt = 0; attempt < 30; ++attempt) {
      QQuickItem* row = driver.Find(name);
      ASSERT_TRUE(row) << name.toStdString();
      const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
      if (shown.contains(rowRect)) {
        driver.Tap(name);
        driver.Frame();
        return;
      }
      const QPointF from = shown.center();
      const double step = std::min(250.0, shown.height() / 3);
      driver.DragAt(from, from + QPointF(0, rowRect.center().y() > shown.center().y() ? -step : step), 0.3);
      driver.Advance(0.6);
    }
    FAIL() << "could not scroll to " << name.toStdString();
  }
  // Presses the service button and waits until the check has ended in a dialog or a toast.
  void PressService(int maxFrames = 900) {
    TapRow(QStringLiteral("serviceButton"));
    driver.WaitUntil([&] { return DialogShown() || ToastShown(); }, QStringLiteral("the service check to end"),
                     maxFrames);
    driver.Advance(0.3);
  }

  bool DialogShown() const { return driver.IsShown(QStringLiteral("dialog")); }
  QString DialogMessage() const { return Property("dialogMessage", "text", DialogShown()); }
  void TapDialogButton(int n) {
    driver.Tap(QStringLiteral("dialogButton%1").arg(n));
    driver.Advance(0.5);
  }
  bool ToastShown() const { return driver.IsShown(QStringLiteral("toastStrip")); }
  QString ToastText() const {
    QQuickItem* toast = driver.Find(QStringLiteral("toast"));
    QObject* message = toast ? toast->property("message").value<QObject*>() : nullptr;
    return ToastShown() && message ? message->property("text").toString() : QString();
  }
  // Waits until a toast has stretched open far enough to show its text.
  void WaitForToast(int maxFrames = 600) {
    driver.WaitUntil([&] { return !ToastText().isEmpty(); }, QStringLiteral("a toast"), maxFrames);
  }
  // Lets the toast fold away, so that the next one is told apart.
  void WaitOutToast() {
    driver.WaitUntil([&] { return !ToastShown(); }, QStringLiteral("the toast to go"), 600);
  }
  bool ProgressShown() const { return driver.IsShown(QStringLiteral("progressMessageBody")); }
  QString IdLine() const { return Property("appMetaInfoText", "text", true); }

 private:
  QString Property(const char* name, const char* property, bool shown) const {
    QQuickItem* item = driver.Find(QString::fromLatin1(name));
    return shown && item ? item->property(property).toString() : QString();
  }

  driver::Driver& driver;
};

}  // namespace kelmo::test
