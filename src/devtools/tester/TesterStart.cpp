/*
 * Tests the start conditions in turn; the first that fails supplies the whole message, and the
 * disk is read last.
 */
#include "devtools/tester/TesterStart.h"

#include <QDir>
#include <QFileInfo>

#include "devtools/tester/KelmoTester.h"

namespace devtools::TesterStart {

QString Refusal(bool editor, const QString& dataFolder) {
  const QString refused = QStringLiteral("The automatic tester does not start: ");
  if (!editor) return refused + QStringLiteral("it needs editor mode (\"editor\": true).");
  // This comes before the marker test because QDir takes an empty path for the current directory.
  if (dataFolder.trimmed().isEmpty())
    return refused + QStringLiteral("it deletes the saves, so it needs a data folder of its own (\"dataFolder\").");
  const QFileInfo marker(QDir(dataFolder).filePath(QString::fromLatin1(kMarkerFileName)));
  // A folder with the marker's name does not count; it has to be a file.
  if (!marker.isFile())
    return refused +
           QStringLiteral(
               "it deletes the saves, and the data folder %1 holds no file \"%2\" that marks it "
               "as one to wipe.")
               .arg(QDir::toNativeSeparators(QDir(dataFolder).absolutePath()), QString::fromLatin1(kMarkerFileName));
  return {};
}

QString SceneName() {
  return KelmoTester::SceneName;
}

}  // namespace devtools::TesterStart
