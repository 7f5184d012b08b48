#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "online/playlog/IKelmoLogSource.h"
#include "shell/popup/Subcanvas.h"

namespace online {

// The play-log viewer: a big popup that shows the log a page at a time, one aligned and coloured entry
// a line, oldest first. It opens on this device's log; in the editor a log that a device uploaded can be
// fetched by its error device id, shown in the same pages and written to "remotelog.txt".
class KelmoLogViewer : public engine::Component {
  Q_OBJECT
  // The popup's canvas; the viewer draws only while it is open.
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  // A twin of the page's text element (same font, format and rectangle, never seen): lines are laid
  // out in it to learn how many entries a page holds. It must clip its text, as a page does; one that
  // lets its text run on has no line count.
  Q_PROPERTY(QQuickItem* logTextItem MEMBER logTextItem)
  // The colours of gem spending and gem income in the page.
  Q_PROPERTY(QColor gemSubtractColor MEMBER gemSubtractColor)
  Q_PROPERTY(QColor gemAddColor MEMBER gemAddColor)
  Q_PROPERTY(QString logText READ LogText NOTIFY pageChanged)
  // The page as the text element shows it: the entries' colours and their aligned columns kept.
  Q_PROPERTY(QString logMarkup READ LogMarkup NOTIFY pageChanged)
  Q_PROPERTY(QString pageText READ PageText NOTIFY pageChanged)
  Q_PROPERTY(bool loadRemoteLogButtonVisible READ LoadRemoteLogButtonVisible NOTIFY pageChanged)
  // No page to show: the popup says so in big letters, in the language of the moment.
  Q_PROPERTY(bool pageEmpty READ PageEmpty NOTIFY pageChanged)

 public:
  // A log that a device uploaded, held in memory once fetched.
  class KelmoRemoteLogSource final : public IKelmoLogSource {
   public:
    // Fetches the play-log document of the error device id `playLogCode` (blanks around it dropped).
    // Every failure is logged and leaves the source empty.
    engine::Routine LoadPlayLogAsync(QString playLogCode);
    // Takes a fetched document's body; false, logged, when it holds no usable log.
    bool LoadDocument(const QByteArray& body);

    std::vector<KelmoLogEntry> Read(int startOffset, int logEntryStartIndex, int count) override;
    int64_t Count() override;
    void Flush() override {}
    bool HasData() const { return hasData; }

   private:
    QByteArray readLogStream;  // the decompressed entries
    bool hasData = false;
  };

  static constexpr int LogFileReadOffset = 0;
  static constexpr const char* kRemoteLogFileName = "remotelog.txt";
  // A fetch that gets no answer gives up after this long, as a general HTTP client does.
  static constexpr double kRemoteLoadTimeoutSec = 100;

  using engine::Component::Component;

  // Popup messages of the subcanvas.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup() {}

  Q_INVOKABLE void GoToFirstPage() { UpdateToPage(0); }
  Q_INVOKABLE void GoToPrevPage() { UpdateToPage(curPage - 1); }
  Q_INVOKABLE void GoToNextPage() { UpdateToPage(curPage + 1); }
  Q_INVOKABLE void GoToLastPage() { UpdateToPage(pages - 1); }
  // The editor's button: asks for an error device id and loads that device's uploaded log.
  Q_INVOKABLE void LoadRemoteLog();
  // After a new entry: recounts and redraws the current page, staying on it. Only while open.
  Q_INVOKABLE void Refresh();

  // How many lines fit into the text element with its own font and height, found by laying out one
  // line more at a time; 0, logged, for an element that does not clip its text.
  static int GetMaxLineCount(QQuickItem* text);
  void UpdateToPage(int page);

  // The source shown; this device's log unless a remote one was loaded.
  void SetLogSource(std::shared_ptr<IKelmoLogSource> source) { logSource = std::move(source); }
  int CurPage() const { return curPage; }
  int Pages() const { return pages; }
  int EntryCountPerPage() const { return entryCountPerPage; }

  QString LogText() const { return logText; }
  QString LogMarkup() const;
  QString PageText() const { return pageText; }
  bool LoadRemoteLogButtonVisible() const { return loadRemoteLogButtonVisible; }
  bool PageEmpty() const { return pages <= 0; }

  QPointer<shell::Subcanvas> subcanvas;
  QPointer<QQuickItem> logTextItem;
  QColor gemSubtractColor = QColor(0xE2, 0x5C, 0x5C);
  QColor gemAddColor = QColor(0x4E, 0x9A, 0x3F);

 signals:
  void pageChanged();

 private:
  bool IsActive() const { return subcanvas && subcanvas->IsOpen(); }
  // False when the source cannot be counted; the page then stays as it was.
  bool FlushAndUpdateTotalPages();
  void RefreshCurrentPage();
  void RefreshPageText();
  engine::Routine LoadRemoteLogCoro(QString playLogCode);
  static void WriteRemoteLogFile(const std::vector<KelmoLogEntry>& entries);

  QString logText;
  QString pageText;
  int curPage = 0;
  int pages = 0;
  int entryCountPerPage = 0;
  int totalEntryCount = 0;
  bool loadRemoteLogButtonVisible = false;
  std::shared_ptr<IKelmoLogSource> logSource;
};

}  // namespace online
