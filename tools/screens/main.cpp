// kelmo-screens: walks the real game to every screen a player reaches, photographs each in every
// language and window size, lays the pictures out on contact sheets and checks what each screen shows.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include "ContactSheet.h"
#include "PreparedGames.h"
#include "ScreenChecks.h"
#include "Screens.h"
#include "driver/DriveError.h"
#include "driver/Driver.h"
#include "driver/Process.h"
#include "driver/ScriptRunner.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

// Also returned when a contact sheet cannot be written and when a command typed into --play fails;
// 2 is kept for a bad command line.
constexpr int kExitFindings = 1;
constexpr int kExitUsage = 2;
constexpr int kSheetTileWidth = 300;
constexpr int kSheetColumns = 8;
// Where nothing listens: the walks never wait on a service, and every screen shows the game offline.
const QString kNowhere = QStringLiteral("http://127.0.0.1:1");

// The codes --languages accepts, and the default when it is not given. Each one needs an entry in
// kDeviceLocales, since WalkLanguagesApart looks it up with at(), which throws on a missing key.
const QStringList kLanguages{"ko", "ja", "zh-Hans", "zh-Hant", "en"};
const QStringList kSizes{"540x700", "640x960", "720x1600", "1600x900"};

// The flush after each line matters when the output is a pipe: stdio would otherwise hold lines
// back in a block, and whoever drives --play would wait for an answer already given.
void Say(FILE* stream, const QString& text) {
  std::fprintf(stream, "%s\n", text.toUtf8().constData());
  std::fflush(stream);
}

// Rounds each value to a whole number: a rectangle at 10.4,20.6 that is 99.5 wide and 30 high
// reads "10,21 100x30".
QString Describe(const QRectF& r) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(qRound(r.x()))
      .arg(qRound(r.y()))
      .arg(qRound(r.width()))
      .arg(qRound(r.height()));
}

// An option that is given replaces the default list and does not add to it. Empty parts are
// dropped, so "ko,,en" gives ko and en.
QStringList ListOption(const QCommandLineParser& parser, const QCommandLineOption& option, const QStringList& all) {
  return parser.isSet(option) ? parser.value(option).split(QLatin1Char(','), Qt::SkipEmptyParts) : all;
}

// Saves and preferences both live under the given folder, so a walk with a folder of its own
// shares no state with another. The "data" path must stay the one the callers pass to
// PrepareDataFolder, or the game would not find the prepared save.
driver::Driver::Options DriveOptions(const QString& folder, QSize size) {
  driver::Driver::Options options;
  auto& c = options.configuration;
  c.dataFolder = QDir(folder).filePath(QStringLiteral("data"));
  c.preferencesFile = QDir(folder).filePath(QStringLiteral("preferences.json"));
  // The same seed for each walk, so that pictures of one screen in different languages and sizes
  // start from the same random numbers.
  c.randomSeed = 1;
  c.ntpHosts = {QStringLiteral("127.0.0.1")};
  c.ntpPort = 1;
  c.timeWebAddresses = {kNowhere + "/time/4"};
  c.fileHostBase = kNowhere + "/files";
  c.documentDatabaseBase = kNowhere + "/documents";
  c.gameServerBase = kNowhere;
  c.noticeFileAddress = kNowhere + "/files/notice.json";
  options.windowSize = size;
  return options;
}

// What one walk saw in each language.
struct Shot {
  QString path;
  int findings = 0;
  // The walk did not reach its screen; the picture shows where it stopped.
  bool stopped = false;
};

// The findings of a picture, a line each, in a note beside it ("stopped: ..." when its walk stopped).
QString NotePath(const QString& picture) {
  // Cuts four characters, so the picture's name must end in ".png" or another suffix of that
  // length: shots/540x700/ko/shop.png gives shots/540x700/ko/shop.txt.
  return picture.left(picture.size() - 4) + QStringLiteral(".txt");
}

// Truncating drops the lines of an earlier run. With no findings the note holds a single newline,
// which ReadNote turns back into an empty list.
void WriteNote(const QString& picture, const QStringList& lines) {
  QFile file(NotePath(picture));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write((lines.join('\n') + '\n').toUtf8());
}

// A missing note and a note without findings both give an empty list, so a picture that has no
// note counts as having no findings on the sheet.
QStringList ReadNote(const QString& picture) {
  QFile file(NotePath(picture));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Plays one game in a shown window from commands read one line at a time, so that whoever types
// them sees each answer before choosing the next move.
int Play(screens::Start start, QSize size, const QString& language) {
  // Declared before the driver and so destroyed after it: the folder is deleted only once the game
  // that uses it is gone.
  QTemporaryDir folder;
  screens::PrepareDataFolder(start, language, QDir(folder.path()).filePath(QStringLiteral("data")));
  driver::Driver::Options options = DriveOptions(folder.path(), size);
  options.showWindow = true;
  driver::Driver drive(options);
  drive.Start();
  driver::ScriptRunner runner(drive, [](const QString& line) { Say(stdout, line); });
  int failures = 0;
  QTextStream input(stdin);
  for (QString line; input.readLineInto(&line);) {
    // Handled here and never passed to the script runner. What a check finds is printed but not
    // counted, so the exit code of a played game depends on failed commands alone.
    if (line.trimmed() == QLatin1String("check")) {
      for (const screens::Finding& f : screens::CheckScreen(drive, language)) {
        Say(stdout, QStringLiteral("%1: \"%2\" at %3: %4")
                        .arg(screens::KindName(f.kind), f.text.left(60), Describe(f.rect), f.detail));
      }
    } else if (const auto failure = runner.Run(line)) {
      // A failed command does not end the session; the next line runs on the same game, as the
      // failure left it.
      Say(stdout, failure->Describe(QStringLiteral("play")));
      ++failures;
    }
    // Printed after every line, also after a failed command or a check, so that a program reading
    // the output knows the answer is complete.
    Say(stdout, QStringLiteral("> done: %1").arg(line));
  }
  // Reached when standard input ends.
  drive.Game().GetLoop().Quit();
  return failures > 0 ? kExitFindings : 0;
}

}  // namespace

// The device's locale for each language: a new game and the dialogs of a save that cannot be read
// speak the device's language, so each language's walks run on a device set to it.
const std::map<QString, QByteArray> kDeviceLocales{{"ko", "ko_KR.UTF-8"},
                                                   {"ja", "ja_JP.UTF-8"},
                                                   {"zh-Hans", "zh_CN.UTF-8"},
                                                   {"zh-Hant", "zh_TW.UTF-8"},
                                                   {"en", "en_US.UTF-8"}};

// With one language asked for, the locale is set before Qt first reads it.
void SetDeviceLocale(int argc, char** argv) {
  // Reads argv directly, because the command line parser runs only after the QGuiApplication
  // exists, which is too late for the locale. "--languages ja" sets ja_JP.UTF-8; a list such as
  // "ko,ja" matches no key and leaves the environment alone, and its languages then get a process
  // each.
  for (int i = 1; i + 1 < argc; ++i) {
    if (QByteArray(argv[i]) != "--languages") continue;
    const auto found = kDeviceLocales.find(QString::fromUtf8(argv[i + 1]));
    // LC_ALL takes precedence over LANG and the other LC_ variables, whatever the user's shell has
    // set.
    if (found != kDeviceLocales.end()) qputenv("LC_ALL", found->second);
  }
}

// Walks each language in a process of its own, on a device set to that language; true when every
// one found nothing.
bool WalkLanguagesApart(const QStringList& languages) {
  // The children get this process's own arguments, without the program name and the language list,
  // so sizes, screens and the output folder stay the same for all of them.
  QStringList base = QCoreApplication::arguments().mid(1);
  const qsizetype at = base.indexOf(QStringLiteral("--languages"));
  // Removes the option and its value; the minimum keeps the count inside the list if the option is
  // the last word.
  if (at >= 0) base.remove(at, std::min<qsizetype>(2, base.size() - at));
  bool clean = true;
  for (const QString& language : languages) {
    QProcess child;
    // The children write straight to this process's output, so their findings need no collecting
    // here.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // at() finds the key because main has already refused languages outside kLanguages.
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(kDeviceLocales.at(language)));
    child.setProcessEnvironment(environment);
    // With exactly one language the child walks by itself and does not start children in turn.
    // --no-sheets leaves the sheets to this process, which draws them after the last child has
    // ended.
    child.start(QCoreApplication::applicationFilePath(),
                base + QStringList{QStringLiteral("--languages"), language, QStringLiteral("--no-sheets")});
    // Waits without a time limit, so the children run one after another. A child that could not
    // start, crashed or returned a code other than 0 makes the result false, but the remaining
    // languages are still walked.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
      clean = false;
    }
  }
  return clean;
}

// Checks the command line before any walk begins, then takes one of three ways: it plays from
// standard input, starts a process for each of several languages, or walks one language itself.
// The last two go on to the contact sheets, which are drawn from the files in the output folder
// and not from results in memory, so it makes no difference which process took a picture.
int main(int argc, char** argv) {
  SetDeviceLocale(argc, argv);
  driver::PrepareProcess();
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Kelmo"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Walks the game to each of its screens, photographs it in every language and window size, writes\n"
      "contact sheets and prints what the checks find. Exit code 0: nothing found; 1: findings or a walk\n"
      "that did not reach its screen; 2: bad command line."));
  parser.addHelpOption();
  const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder (default: screens)."),
                                     QStringLiteral("DIR"), QStringLiteral("screens"));
  const QCommandLineOption sizesOption(
      QStringLiteral("sizes"), QStringLiteral("Window sizes, comma-separated (default: %1).").arg(kSizes.join(',')),
      QStringLiteral("WxH,..."));
  const QCommandLineOption languagesOption(QStringLiteral("languages"),
                                           QStringLiteral("Languages (default: %1).").arg(kLanguages.join(',')),
                                           QStringLiteral("CODE,..."));
  const QCommandLineOption screensOption(QStringLiteral("screens"),
                                         QStringLiteral("Only these screens, comma-separated (see --list)."),
                                         QStringLiteral("NAME,..."));
  const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Lists the screens and ends."));
  const QCommandLineOption noSheetsOption(QStringLiteral("no-sheets"), QStringLiteral("Writes no contact sheets."));
  const QCommandLineOption walkOption(QStringLiteral("walk"),
                                      QStringLiteral("Walks this drive script instead of the listed screens, from a "
                                                     "played board unless --start says otherwise."),
                                      QStringLiteral("FILE"));
  const QCommandLineOption startOption(QStringLiteral("start"),
                                       QStringLiteral("Where --walk begins: new, played or damaged."),
                                       QStringLiteral("START"), QStringLiteral("played"));
  const QCommandLineOption sheetsOnlyOption(QStringLiteral("sheets-only"),
                                            QStringLiteral("Walks nothing; lays out the sheets from the pictures "
                                                           "already in the output folder."));
  const QCommandLineOption playOption(QStringLiteral("play"),
                                      QStringLiteral("Plays in a shown window, a drive command a line from standard "
                                                     "input as it comes; \"check\" checks the screen as it stands."));
  const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                         QStringLiteral("Prints the game's log and the walks' output."));
  parser.addOptions({outOption, sizesOption, languagesOption, screensOption, listOption, noSheetsOption, walkOption,
                     startOption, playOption, sheetsOnlyOption, verboseOption});
  // parse() leaves errors and help to the code below. process() would end the program itself, and
  // on an error with code 1, which here means findings.
  if (!parser.parse(QGuiApplication::arguments())) {
    Say(stderr, QStringLiteral("kelmo-screens: %1").arg(parser.errorText()));
    return kExitUsage;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    Say(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(listOption)) {
    for (const screens::Screen& screen : screens::AllScreens())
      Say(stdout, screen.name);
    return 0;
  }

  const QStringList languages = ListOption(parser, languagesOption, kLanguages);
  for (const QString& language : languages) {
    if (!kLanguages.contains(language)) {
      Say(stderr, QStringLiteral("kelmo-screens: unknown language '%1'").arg(language));
      return kExitUsage;
    }
  }
  std::vector<QSize> sizes;
  for (const QString& text : ListOption(parser, sizesOption, kSizes)) {
    // The whole text has to match and both sides must be at least 100: "540x700" passes, "540x"
    // and "99x700" do not. A number too large for an int converts to 0 and is refused by the same
    // test.
    const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(text);
    if (!m.hasMatch() || m.captured(1).toInt() < 100 || m.captured(2).toInt() < 100) {
      Say(stderr, QStringLiteral("kelmo-screens: a size is WxH, such as 540x700, not '%1'").arg(text));
      return kExitUsage;
    }
    sizes.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
  }
  std::vector<screens::Screen> chosen;
  // Stays empty when --screens is not given, which below means all screens.
  const QStringList names = ListOption(parser, screensOption, {});
  if (parser.isSet(walkOption) || parser.isSet(playOption)) {
    static const std::map<QString, screens::Start> kStarts{
        {"new", screens::Start::NewGame}, {"played", screens::Start::Played}, {"damaged", screens::Start::Damaged}};
    // --play without --walk needs only a start. /dev/null stands for an empty script, so both
    // options can share the checks that follow.
    QFile file(parser.isSet(walkOption) ? parser.value(walkOption) : QStringLiteral("/dev/null"));
    const auto start = kStarts.find(parser.value(startOption));
    if (start == kStarts.end() || !file.open(QIODevice::ReadOnly)) {
      Say(stderr, QStringLiteral("kelmo-screens: --walk takes a readable script and --start new, played or damaged"));
      return kExitUsage;
    }
    // The script's file name up to its first dot becomes the screen's name and so the picture's:
    // walks/shop.txt is photographed as shop.png.
    chosen.push_back({QFileInfo(file.fileName()).baseName(), start->second, QString::fromUtf8(file.readAll()), false});
  } else {
    for (const screens::Screen& screen : screens::AllScreens()) {
      if (names.isEmpty() || names.contains(screen.name)) chosen.push_back(screen);
    }
  }
  // Comparing the counts catches a misspelt name: three names of which one is unknown choose only
  // two screens, and the run ends here instead of leaving one out silently.
  if (chosen.empty() || (!names.isEmpty() && static_cast<qsizetype>(chosen.size()) != names.size())) {
    Say(stderr, QStringLiteral("kelmo-screens: no such screen among %1 (see --list)").arg(names.join(',')));
    return kExitUsage;
  }
  const bool verbose = parser.isSet(verboseOption);
  const QDir out(parser.value(outOption));

  engine::Log::CaptureQtMessages();
  // The returned sink is kept so that --verbose can pass messages on to it; without that option
  // the game's log is not printed.
  engine::Log::Sink standard = engine::Log::SetSink(nullptr);
  QString lastError;
  engine::Log::SetSink([&](engine::Log::Level level, const QString& message) {
    if (level == engine::Log::Level::Error) lastError = message;
    if (verbose) standard(level, message);
  });

  // A played game has one window in one language, the first of each list: 540x700 and ko by
  // default.
  if (parser.isSet(playOption)) return Play(chosen.front().start, sizes.front(), languages.front());

  int findings = 0;
  int walksFailed = 0;
  // A process started by WalkLanguagesApart has a single language, so this is false there and it
  // does the walking itself.
  const bool apart = languages.size() > 1 && !parser.isSet(sheetsOnlyOption) && !parser.isSet(playOption);
  // When the languages go apart, all the children have finished after this line, so the sheets
  // below find their pictures.
  const bool apartClean = !apart || WalkLanguagesApart(languages);
  for (const QSize size : sizes) {
    const QString sizeName = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    // The children have done the walks, or none are wanted. Both counts then stay 0.
    if (apart || parser.isSet(sheetsOnlyOption)) break;
    for (const screens::Screen& screen : chosen) {
      for (const QString& language : languages) {
        // Each language walks on its own game, as a player who chose it would: some texts are made
        // once, when their screen opens.
        Shot shot;
        // Skipping is no failure and changes neither count; the sheet flags the tile for this
        // language.
        if (screen.koreanOnly && !screens::IsKorean(language)) {
          continue;
        }
        try {
          QTemporaryDir folder;
          // The save has to be in the folder before the driver starts the game on it.
          screens::PrepareDataFolder(screen.start, language, QDir(folder.path()).filePath(QStringLiteral("data")));
          driver::Driver drive(DriveOptions(folder.path(), size));
          drive.Start();
          driver::ScriptRunner runner(drive, [&](const QString& line) {
            if (verbose) Say(stdout, line);
          });
          // The sheets look for pictures by this same pattern, so the two must change together.
          const QString path = out.filePath(QStringLiteral("shots/%1/%2/%3.png").arg(sizeName, language, screen.name));
          // The language command goes first, so that every later step of the walk, and the texts
          // made when a screen opens, are in that language.
          const QString walk = QStringLiteral("language %1\n").arg(language) + screen.walk;
          if (const auto failure = runner.Run(walk)) {
            // Where the walk stopped is on the sheet in its place, to show what went another way.
            QFile::remove(path);
            // The earlier picture is already deleted, so if this one cannot be taken the sheet
            // shows no picture instead of an outdated one.
            drive.Screenshot(path);
            shot.path = path;
            shot.stopped = true;
            // The sheets recognise a stopped walk by this exact prefix.
            WriteNote(path, {QStringLiteral("stopped: ") + failure->Describe(screen.name)});
            // Leads to the catch below, where a walk that stopped and an exception from the driver
            // are reported and counted the same way. The checks are skipped, as the screen shown
            // is not the one they are meant for.
            throw driver::DriveError(failure->Describe(screen.name));
          }
          drive.Screenshot(path);
          shot.path = path;
          QStringList lines;
          for (const screens::Finding& f : screens::CheckScreen(drive, language)) {
            lines << QStringLiteral("%1 %2 %3: %4: \"%5\" at %6: %7")
                         .arg(screen.name, sizeName, language, screens::KindName(f.kind), f.text.left(60),
                              Describe(f.rect), f.detail);
            // The same line goes to the output and into the note, and the sheets later count the
            // note's lines as findings.
            Say(stdout, lines.back());
            ++shot.findings;
          }
          // Written even without findings, to replace a note left by an earlier run.
          WriteNote(path, lines);
          findings += shot.findings;
        } catch (const std::exception& e) {
          Say(stdout, QStringLiteral("%1 %2 %3: the walk stopped: %4")
                          .arg(screen.name, sizeName, language, QString::fromUtf8(e.what())));
          // Only this walk is lost; the loops go on with the next language, screen or size.
          ++walksFailed;
        }
      }
    }
  }

  if (!parser.isSet(noSheetsOption)) {
    // Every screen has its tile, walked in this run or an earlier one into the same folder. A palette
    // of 256 colours keeps a sheet small and its texts readable.
    for (const QSize size : sizes) {
      const QString sizeName = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      for (const QString& language : languages) {
        std::vector<screens::SheetTile> tiles;
        for (const screens::Screen& screen : screens::AllScreens()) {
          const QString picture =
              out.filePath(QStringLiteral("shots/%1/%2/%3.png").arg(sizeName, language, screen.name));
          // Begins as a tile without a picture and with no findings, and stays so when the screen
          // has not been photographed in this folder.
          screens::SheetTile tile{QStringLiteral("%1 · %2 · %3").arg(screen.name, sizeName, language), QString(), 0,
                                  screen.koreanOnly && !screens::IsKorean(language), false};
          if (QFile::exists(picture)) {
            tile.picturePath = picture;
            const QStringList note = ReadNote(picture);
            tile.stopped = !note.isEmpty() && note.front().startsWith(QLatin1String("stopped: "));
            // One finding a line, so a note of three lines gives 3. The line of a stopped walk is
            // not a finding and counts as 0.
            tile.findings = tile.stopped ? 0 : static_cast<int>(note.size());
          }
          tiles.push_back(tile);
        }
        const QString path = out.filePath(QStringLiteral("sheet-%1-%2.png").arg(sizeName, language));
        const QImage sheet = screens::ComposeSheet(QStringLiteral("Kelmo · %1 · %2").arg(sizeName, language), tiles,
                                                   kSheetTileWidth, kSheetColumns);
        // mkpath also succeeds when the folder already exists. It is needed because saving an
        // image does not create folders.
        if (!QDir().mkpath(out.path()) || !sheet.convertToFormat(QImage::Format_Indexed8).save(path, "PNG")) {
          Say(stderr, QStringLiteral("kelmo-screens: cannot write %1").arg(path));
          return kExitFindings;
        }
        Say(stdout, QStringLiteral("sheet %1").arg(path));
      }
    }
  }
  // The sink refers to local variables of main, so it is taken out before they go out of scope.
  engine::Log::SetSink(nullptr);
  // Each language's process has said what it found.
  if (apart) return apartClean ? 0 : kExitFindings;
  // Reached after walking one language, or after --sheets-only, where both numbers are 0.
  Say(stdout,
      QStringLiteral("%1 finding(s), %2 walk(s) that did not reach their screen").arg(findings).arg(walksFailed));
  return findings > 0 || walksFailed > 0 ? kExitFindings : 0;
}
