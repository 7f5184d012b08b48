#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QPointer>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "online/playlog/KelmoLogEntry.h"
#include "platform/services/IPlatformLogManager.h"

namespace online {

namespace detail {
// The platform layer's way into the play log. A base of its own, so that KelmoLogManager's static Add
// keeps its plain name for the game's callers.
class PlatformLogSink : public platform::IPlatformLogManager {
 public:
  // arg0 and arg1 become the entry's two arguments.
  void Add(int logType, int arg0, int arg1) final;
};
}  // namespace detail

// Owns the play-log file "kelmo.log" in the data folder: opened for appending when its scene starts,
// one 24-byte record per event, flushed to disk on pause and resume, closed with its scene or at quit.
// Records are buffered whole and written in one call each, so a reader of the file never sees part of
// a record, and a partial tail left by a crash is padded at the next start to keep later records aligned.
class KelmoLogManager : public engine::Component, public detail::PlatformLogSink {
  Q_OBJECT
  // The scene's log viewer; in the editor it redraws after every new entry.
  Q_PROPERTY(QObject* logViewer MEMBER logViewer)

 public:
  using engine::Component::Component;
  ~KelmoLogManager() override;

  // The current manager, set when it starts.
  static inline QPointer<KelmoLogManager> Instance;

  static constexpr int LogEntryByteLength = KelmoLogEntry::kByteLength;
  // Records held back before one write: the most whole records within 4,096 bytes.
  static constexpr int kBufferedEntryCount = 4096 / LogEntryByteLength;

  static QString LogFilePath();
  // The editor's repaired copy of a damaged log; the game never reads it.
  static QString FixedLogFilePath();

  // Appends one event now in UTC. Does nothing without a started manager with an open file, and never
  // fails towards its caller: an entry that cannot be written is lost.
  static void Add(int type, int arg1, int64_t arg2) noexcept;
  static void Add(KelmoLogEntry::Type type, int arg1, int64_t arg2) noexcept;
  static KelmoLogEntry::Bytes GetLogEntryBytes(int type, int arg1, int64_t arg2);

  // Writes held-back records and puts the file on disk; nothing when closed.
  void Flush();
  bool IsOpen() const { return writeLogStream != nullptr; }

  // Readers of the file alone, which see what has been written out so far. Raise core::FileError, also
  // for a missing file.
  // Whole records in the file; a partial tail does not count.
  static int Count();
  // Up to count records from byte startOffset + logEntryStartIndex * 24, fewer near the end.
  static std::vector<KelmoLogEntry> Read(int startOffset, int logEntryStartIndex, int count);

  // Copies up to bytes bytes, stopping early at the end of the input.
  static void CopyStream(QIODevice& input, QIODevice& output, int64_t bytes);

  // Sends the last 10,000 entries on disk, compressed, with the newest save and the device's identity
  // to the support database, showing progressMessage meanwhile when one is given. With a report target
  // (domain, id and note all given) the document goes to that collection and id, otherwise to
  // "playLog" under the error device id. *result ends empty on success, else with the failure text;
  // a log file that cannot be read ends with the file's error, logged.
  static engine::Routine DumpAndUploadPlayLog(QString progressMessage, QString tallyDomain, QString tallyId,
                                              QString tally, std::shared_ptr<QString> result);
  // Builds and sends the document around an already compressed block of uncompressedBytesLength bytes.
  static engine::Routine UploadPlayLogAsync(QByteArray playLogBytes, int uncompressedBytesLength,
                                            QString progressMessage, QString tallyDomain, QString tallyId,
                                            QString tally, std::shared_ptr<QString> result);

  // Writes out, syncs and closes the file; a second call does nothing. A failed flush is logged and the
  // file is kept: the records already on disk are the player's history.
  void FinalizeLogStream();

 protected:
  void Awake() override;
  void OnDestroy() override { FinalizeLogStream(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { FinalizeLogStream(); }

 private:
  void Append(const KelmoLogEntry::Bytes& record);
  // False with the reason when the held-back records could not all be written; they are dropped either way.
  bool WritePending(QString* reason);
  void WriteFixedCopyIfDamaged();

  QPointer<QObject> logViewer;
  std::unique_ptr<QFile> writeLogStream;
  QByteArray pending;  // whole records not yet written
};

}  // namespace online
