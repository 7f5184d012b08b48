/*
 * Shows the play log one page at a time from an exchangeable source, either this device's file or
 * a document fetched by its code. OpenPopup measures how many lines fit, picks the local source
 * and shows the first page; LoadRemoteLog later swaps in a downloaded one. Each page update first
 * flushes and counts the source, then reads the entries of curPage into logText and emits
 * pageChanged. The lines per page must be known before that, since both the page count and the
 * read position derive from them.
 */
#include "online/playlog/KelmoLogViewer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "engine/Log.h"
#include "online/database/DocumentDatabase.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/playlog/PlayLogDump.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/popup/ShellText.h"

namespace online {

namespace {

constexpr int kEntryBytes = KelmoLogEntry::kByteLength;

// This device's log: the file's readers, after the scene's manager has written out what it holds.
class LocalLogSource final : public IKelmoLogSource {
 public:
  std::vector<KelmoLogEntry> Read(int startOffset, int logEntryStartIndex, int count) override {
    return KelmoLogManager::Read(startOffset, logEntryStartIndex, count);
  }
  int64_t Count() override { return KelmoLogManager::Count(); }
  void Flush() override {
    // The file readers cannot see records still held in the manager's buffer, so without this the
    // newest entries would be absent from the page. With no manager the file is read as it stands.
    if (KelmoLogManager* manager = KelmoLogManager::Instance) manager->Flush();
  }
};

QString Escaped(QStringView text) {
  QString out = text.toString().toHtmlEscaped();
  // Blanks are replaced after the escaping; the other way round, the ampersand of each &nbsp;
  // would itself be escaped and show as text.
  out.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
  return out;
}

}  // namespace

// --- the remote source ---

engine::Routine KelmoLogViewer::KelmoRemoteLogSource::LoadPlayLogAsync(QString playLogCode) {
  const shell::ProgressShown progress(shell::LocalizedText("\\Loading play log"));
  const QString address =
      DocumentAddress(shell::ConfigPopup::BaseUrl(), QStringLiteral("playLog"), playLogCode.trimmed());
  // The answer is shared with the request, which fills it while this routine is suspended, so it
  // is read only after the co_await.
  auto answer = std::make_shared<DocumentAnswer>();
  co_await GetDocument(address, kRemoteLoadTimeoutSec, answer);
  // A failed request ends the routine normally and leaves the source empty; the caller tells the
  // outcome from HasData.
  if (answer->status < 200 || answer->status > 299) {
    engine::Log::Error(QStringLiteral("Loading play log failed - status code %1").arg(answer->status));
    co_return;
  }
  LoadDocument(answer->body);
}

// The stream and hasData are set only after every step has succeeded, so a failure on the way
// leaves the source as it was. Errors thrown while parsing or decoding are logged here and do not
// reach the routine.
bool KelmoLogViewer::KelmoRemoteLogSource::LoadDocument(const QByteArray& body) {
  try {
    const std::optional<DocumentJson> root = ParseDocumentObject(body);
    if (!root) throw DocumentError("the answer is not a JSON object");
    const DocumentJson& fields = DocumentFields(*root);
    const auto sizeField = fields.find("playLogUncompressedSizeData");
    if (sizeField == fields.end()) throw DocumentError("the document has no playLogUncompressedSizeData");
    const int32_t size = Integer32Value(*sizeField);
    const auto logField = fields.find("playLogData");
    // A document without the entries leaves the source empty.
    if (logField == fields.end() || !logField->is_object() || !logField->contains("bytesValue")) return false;
    const std::optional<QByteArray> raw = DecompressLogBlock(BytesValue(*logField), size);
    if (!raw) throw DocumentError("playLogData does not decompress to " + std::to_string(size) + " bytes");
    readLogStream = *raw;
    hasData = true;
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("Loading play log failed - %1").arg(QString::fromUtf8(e.what())));
  }
  return false;
}

std::vector<KelmoLogEntry> KelmoLogViewer::KelmoRemoteLogSource::Read(int startOffset, int logEntryStartIndex,
                                                                      int count) {
  std::vector<KelmoLogEntry> entries;
  // The position is worked out as in KelmoLogManager::Read, but one outside the data gives an
  // empty list instead of an error. With 50 entries (1,200 bytes), index 40 and count 20, it is
  // 960; only 240 bytes remain, so ten entries come back.
  const int64_t position = int64_t{startOffset} + int64_t{logEntryStartIndex} * kEntryBytes;
  if (count <= 0 || position < 0 || position >= readLogStream.size()) return entries;
  const int64_t bytes = std::min<int64_t>(int64_t{count} * kEntryBytes, readLogStream.size() - position);
  const auto* data = reinterpret_cast<const uint8_t*>(readLogStream.constData()) + position;
  entries.reserve(bytes / kEntryBytes);
  for (int64_t at = 0; at + kEntryBytes <= bytes; at += kEntryBytes)
    entries.push_back(KelmoLogEntry::Decode(data + at));
  return entries;
}

int64_t KelmoLogViewer::KelmoRemoteLogSource::Count() {
  return readLogStream.size() / kEntryBytes;
}

// --- the popup ---

void KelmoLogViewer::OpenPopup() {
  // The remote button takes room from the page, so it is settled before the page's lines are counted.
  loadRemoteLogButtonVisible = core::KelmoApplication::IsEditor();
  emit pageChanged();
  entryCountPerPage = GetMaxLineCount(logTextItem);
  // Opening the popup always returns to the device's own log, even if a remote one was shown
  // before.
  logSource = std::make_shared<LocalLogSource>();
  UpdateToPage(0);
}

// Gives 0 for a missing or unclipped text, and FlushAndUpdateTotalPages then leaves the page count
// alone. For a height of 100 and lines of 18, five lines take 90 and six take 108, so the result
// is 5.
int KelmoLogViewer::GetMaxLineCount(QQuickItem* text) {
  if (!text) return 0;
  if (!text->clip()) {
    engine::Log::Error(QStringLiteral("KelmoLogViewer: the text lets its lines run on, so no line count can be made"));
    return 0;
  }
  // Lays out ever more lines in the element itself until one more no longer fits its height.
  constexpr int kMostLines = 500;
  // The trial lines overwrite the element's real text, which is kept here and put back after the
  // loop.
  const QVariant shown = text->property("text");
  QString lines = QStringLiteral("0");
  int fitting = 0;
  for (int count = 1; count <= kMostLines; ++count) {
    text->setProperty("text", lines);
    // The half unit of tolerance keeps a rounding difference in the layout from costing a line
    // that fits.
    if (text->property("contentHeight").toReal() > text->height() + 0.5) break;
    fitting = count;
    lines += QStringLiteral("<br>0");
  }
  text->setProperty("text", shown);
  return fitting;
}

void KelmoLogViewer::UpdateToPage(int page) {
  if (!IsActive()) return;
  if (!FlushAndUpdateTotalPages()) return;
  // The page is brought into range: with 7 pages, 9 becomes 6, and a negative page becomes 0.
  curPage = pages <= 0 || page < 0 ? 0 : std::min(page, pages - 1);
  RefreshCurrentPage();
}

// Redraws without changing curPage, so new entries do not move the reader to another page.
// KelmoLogManager calls it by name after an entry is added in the editor.
void KelmoLogViewer::Refresh() {
  if (!IsActive()) return;
  if (!FlushAndUpdateTotalPages()) return;
  RefreshCurrentPage();
}

bool KelmoLogViewer::FlushAndUpdateTotalPages() {
  if (!logSource) return false;
  try {
    // The flush comes before the count, so that the total includes the entries just written out.
    logSource->Flush();
    totalEntryCount = static_cast<int>(std::clamp<int64_t>(logSource->Count(), 0, std::numeric_limits<int>::max()));
  } catch (const std::exception& e) {
    // No log yet: the page stays as it was.
    engine::Log::Warning(
        QStringLiteral("KelmoLogViewer: the log cannot be counted: %1").arg(QString::fromUtf8(e.what())));
    return false;
  }
  // Rounds up so that a part-filled last page counts: 41 entries at 20 per page give 60 / 20 = 3
  // pages. The test also prevents a division by zero when no line count could be made.
  if (entryCountPerPage > 0) pages = (totalEntryCount + entryCountPerPage - 1) / entryCountPerPage;
  return true;
}

void KelmoLogViewer::RefreshCurrentPage() {
  if (pages <= 0) {
    logText = shell::LocalizedText("\\EMPTY");
  } else {
    try {
      // Page 2 at 20 entries per page starts at entry 40. If the read fails, the previous logText
      // stays, while the page label is still renewed.
      const std::vector<KelmoLogEntry> entries =
          logSource->Read(LogFileReadOffset, entryCountPerPage * curPage, entryCountPerPage);
      QStringList lines;
      lines.reserve(static_cast<qsizetype>(entries.size()));
      for (const KelmoLogEntry& entry : entries)
        lines << entry.ToColoredString();
      logText = lines.join(QLatin1Char('\n'));
    } catch (const std::exception& e) {
      engine::Log::Warning(
          QStringLiteral("KelmoLogViewer: the log cannot be read: %1").arg(QString::fromUtf8(e.what())));
    }
  }
  RefreshPageText();
  emit pageChanged();
}

void KelmoLogViewer::RefreshPageText() {
  // curPage counts from zero and the label from one, so curPage 2 of 3 pages reads "3/3".
  pageText = pages <= 0 ? QStringLiteral("--/--") : QStringLiteral("%1/%2").arg(curPage + 1).arg(pages);
}

QString KelmoLogViewer::LogMarkup() const {
  // The entries' own colour marks become the page's colours; every other character shows as it is,
  // blanks included, so that the columns stay aligned.
  static const QRegularExpression colour(QStringLiteral("<color=(red|green)>(.*?)</color>"));
  QString markup;
  qsizetype at = 0;
  for (auto match = colour.globalMatch(logText); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    markup += Escaped(QStringView(logText).mid(at, m.capturedStart() - at));
    const QColor& shade = m.captured(1) == QLatin1String("red") ? gemSubtractColor : gemAddColor;
    markup += QStringLiteral("<font color=\"%1\">%2</font>").arg(shade.name(), Escaped(m.capturedView(2)));
    at = m.capturedEnd();
  }
  // Takes the text after the last mark, or the whole log when there is none.
  markup += Escaped(QStringView(logText).mid(at));
  // Line breaks are turned into tags last, since Escaped would otherwise make the tags visible as
  // text.
  markup.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return markup;
}

// --- the editor's remote log ---

void KelmoLogViewer::LoadRemoteLog() {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  // The dialog can outlast the viewer, so its callback holds a guarded pointer and starts the load
  // only if the viewer still exists.
  QPointer<KelmoLogViewer> self(this);
  dialog->OpenInputFieldPopup(
      shell::LocalizedText("\\Play Log Error Device ID"),
      [self] {
        platform::IPlatformConfirmPopup* open = shell::ConfirmPopup::Instance.Get();
        if (!open) return;
        // The code is read before the dialog is closed, while its input field still belongs to
        // this request.
        const QString code = open->InputFieldText();
        open->Close();
        if (self) self->StartRoutine(self->LoadRemoteLogCoro(code));
      },
      [] {
        if (platform::IPlatformConfirmPopup* open = shell::ConfirmPopup::Instance.Get()) open->Close();
      },
      shell::LocalizedText("\\Remote Log"), platform::Header::Normal, QString(), QString(),
      platform::CharacterValidation::None);
}

engine::Routine KelmoLogViewer::LoadRemoteLogCoro(QString playLogCode) {
  auto source = std::make_shared<KelmoRemoteLogSource>();
  co_await source->LoadPlayLogAsync(playLogCode);
  // A failed load shows an empty remote log ("EMPTY"), so that the device's own entries are not taken
  // for the fetched ones; the text file of an earlier load is kept.
  logSource = source;
  const std::vector<KelmoLogEntry> entries = source->Read(0, 0, static_cast<int>(source->Count()));
  UpdateToPage(0);
  // HasData is asked instead of the entry count, so a log that loaded but holds no entries still
  // replaces the text file.
  if (source->HasData()) WriteRemoteLogFile(entries);
}

void KelmoLogViewer::WriteRemoteLogFile(const std::vector<KelmoLogEntry>& entries) {
  const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(kRemoteLogFileName));
  // Only a plain file of that name is ever replaced: never a link to somewhere else, never a folder.
  const QFileInfo info(path);
  // The link test stands apart from exists(), which follows links and reports false for one whose
  // target is absent.
  if (info.isSymLink() || (info.exists() && !info.isFile())) {
    engine::Log::Error(QStringLiteral("KelmoLogViewer: '%1' is not a plain file and is left alone").arg(path));
    return;
  }
  QString text;
  for (const KelmoLogEntry& entry : entries)
    text += entry.ToTabbedString() + QLatin1Char('\n');
  // The text is complete before the file is touched, and a failed write is only logged, so the
  // page keeps showing the remote log.
  try {
    core::KelmoFile::WriteAllText(path, text);
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("KelmoLogViewer: %1").arg(QString::fromUtf8(e.what())));
  }
}

}  // namespace online
