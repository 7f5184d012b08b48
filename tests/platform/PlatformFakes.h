#pragma once

#include <QtCore/QMap>
#include <QtCore/QStringList>

#include "platform/services/IPlatformLogger.h"
#include "platform/services/IPlatformProgressMessage.h"
#include "platform/services/IPlatformTextHelper.h"

// Services of the table that record what the platform layer asked of them.

class FakeTextHelper : public platform::IPlatformTextHelper {
 public:
  QMap<QString, QString> texts;
  QString GetText(const QString& s) override { return texts.value(s, s); }
};

class FakeLogger : public platform::IPlatformLogger {
 public:
  QStringList lines;
  void Log(const QVariant& message) override { lines << message.toString(); }
  void LogFormat(const QString& format, const QVariantList& args) override {
    QString line = format;
    for (qsizetype i = 0; i < args.size(); ++i)
      line.replace(QStringLiteral("{%1}").arg(i), args[i].toString());
    lines << line;
  }
};

class FakeProgressMessage : public platform::IPlatformProgressMessage {
 public:
  QStringList opened;
  bool open = false;
  void Close() override { open = false; }
  void Open(const QString& text) override {
    opened << text;
    open = true;
  }
  void ForceBackButtonActive() override {}
  void CloseButtonPopup() override {}
  void DisableCloseButton() override {}
  void PushCloseButton() override {}
  QString MessageText() const override { return opened.value(opened.size() - 1); }
  void SetMessageText(const QString& text) override { opened << text; }
  bool IsOpen() const override { return open; }
};
