/*
 * Replaces Qt's message handler for the lifetime of one object and stores each message with its
 * type. Qt takes a plain function as handler, so the static Handle() finds the object through the
 * shared pointer "current".
 */
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <vector>

// Collects the log messages written while it lives, so a test can assert on warnings and errors.
class LogCapture {
 public:
  struct Entry {
    QtMsgType type;
    QString text;
  };

  // "current" is set first, so the handler has a target from its first message.
  LogCapture() {
    current = this;
    previous = qInstallMessageHandler(&Handle);
  }
  ~LogCapture() {
    qInstallMessageHandler(previous);
    current = nullptr;
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return entries; }
  bool Has(QtMsgType type, const QString& text) const {
    for (const Entry& e : entries)
      if (e.type == type && e.text == text) return true;
    return false;
  }
  void Clear() { entries.clear(); }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (current) current->entries.push_back({type, text});
  }

  static inline LogCapture* current = nullptr;
  QtMessageHandler previous = nullptr;
  std::vector<Entry> entries;
};
