/*
 * Holds the table of script commands and the functions behind it. A caller looks a row up by name
 * and runs its function with a context; the function takes its arguments, closes them with End,
 * and only then acts on the driver, so a line with bad or extra words fails before it changes the
 * game. Results go out through the context's print, and failures leave as a DriveError.
 */
#include <algorithm>
#include <cmath>

#include <QKeySequence>

#include "core/tables/Data.h"
#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "driver/DriveCommand.h"
#include "driver/DriveError.h"
#include "driver/Driver.h"

namespace driver {

namespace {

QString Quoted(const QString& text) {
  QString escaped = text;
  // Backslashes go first; otherwise the ones added for quotes and line breaks would be doubled
  // too. A text with a line break thus stays on one output line.
  escaped.replace(u'\\', QLatin1String("\\\\"))
      .replace(u'"', QLatin1String("\\\""))
      .replace(u'\n', QLatin1String("\\n"));
  return u'"' + escaped + u'"';
}

QString Place(const QRectF& rect) {
  return QStringLiteral("at %1,%2 size %3x%4")
      .arg(std::lround(rect.x()))
      .arg(std::lround(rect.y()))
      .arg(std::lround(rect.width()))
      .arg(std::lround(rect.height()));
}

// A name is looked up at the time of the call and throws when the object is missing or not shown;
// a position passes through unchecked, as the driver tests it against the window later.
QPointF PointOf(Driver& driver, const Target& target) {
  return target.IsName() ? driver.CentreOf(target.name) : target.position;
}

// The display language, as the settings will set it: the texts and fonts of the scene follow at once.
void Language(DriveContext& c) {
  const QString code = c.args.Text("CODE");
  c.args.End();
  static const std::pair<const char*, core::KelmoLanguageCode> kCodes[] = {{"ko", core::KelmoLanguageCode::Ko},
                                                                           {"ja", core::KelmoLanguageCode::Ja},
                                                                           {"zh-Hans", core::KelmoLanguageCode::Ch},
                                                                           {"zh-Hant", core::KelmoLanguageCode::Tw},
                                                                           {"en", core::KelmoLanguageCode::En}};
  for (const auto& [name, value] : kCodes) {
    // The match is exact, including case: "zh-Hans" is found, "zh-hans" ends in the error below.
    if (code != QLatin1String(name)) continue;
    // The language goes through Data when there is one; without it the code is written straight to
    // the display settings.
    if (core::Data* data = core::Data::Instance.Get()) {
      data->SetCurrentLanguageCode(value);
    } else {
      core::DisplaySettings::Current().CurrentLanguageCode = value;
    }
    // The fonts are told only after the new code is set, and the frame that follows lets the scene
    // take up the change before the next command looks at it.
    if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
    c.driver.Frame();
    return;
  }
  throw DriveError(QStringLiteral("Unknown language '%1': use ko, ja, zh-Hans, zh-Hant or en").arg(code));
}

void Tap(DriveContext& c) {
  const Target target = c.args.TakeTarget("TARGET");
  c.args.End();
  if (target.IsName()) {
    c.driver.Tap(target.name);
  } else {
    c.driver.TapAt(target.position);
  }
}

void Hold(DriveContext& c) {
  const Target target = c.args.TakeTarget("TARGET");
  const double seconds = c.args.Number("SECONDS");
  c.args.End();
  // The target is resolved once, before the press, so the finger stays at that point even if the
  // object moves away while it is held.
  c.driver.HoldAt(PointOf(c.driver, target), seconds);
}

void Drag(DriveContext& c) {
  const Target from = c.args.TakeTarget("FROM");
  const Target to = c.args.TakeTarget("TO");
  const double seconds = c.args.OptionalNumber("SECONDS").value_or(Driver::kDragSeconds);
  c.args.End();
  // FROM is resolved in a statement of its own because C++ leaves the order of function arguments
  // open; this way a missing FROM is reported before a missing TO. Both points are fixed before
  // the press, so an object that moves during the drag is not followed.
  const QPointF start = PointOf(c.driver, from);
  c.driver.DragAt(start, PointOf(c.driver, to), seconds);
}

void Key(DriveContext& c) {
  const QString name = c.args.Text("KEY");
  c.args.End();
  const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
  // A key sequence can hold several chords: "Ctrl+S, A" counts two and is refused, and an empty
  // word counts none. The count is tested first, so the first chord is read only when it exists.
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
    throw DriveError(QStringLiteral("unknown key '%1' (try Escape, Back, Return, Space, A, Ctrl+S)").arg(name));
  }
  // The chord is split into its key and its modifiers: "Ctrl+S" gives Key_S with the control
  // modifier.
  c.driver.Key(sequence[0].key(), sequence[0].keyboardModifiers());
}

void Type(DriveContext& c) {
  const QString text = c.args.Text("TEXT");
  c.args.End();
  c.driver.Type(text);
}

void Advance(DriveContext& c) {
  const double seconds = c.args.Number("SECONDS");
  c.args.End();
  c.driver.Advance(seconds);
}

void WaitFor(DriveContext& c) {
  const QString name = c.args.Text("NAME");
  // FRAMES counts game frames, so 120 means two seconds of game time, however long they take to
  // run.
  const int frames = c.args.OptionalWholeNumber("FRAMES").value_or(Driver::kWaitFrames);
  c.args.End();
  c.driver.WaitFor(name, frames);
}

void Controls(DriveContext& c) {
  c.args.End();
  for (const ShownControl& control : c.driver.VisibleControls()) {
    // One call with three strings fills the places in a single pass, so a name that contains "%2"
    // is printed as it stands. Chained calls would replace it.
    c.print(QStringLiteral("%1 %2 %3").arg(control.name, control.type, Place(control.rect)));
  }
}

void Texts(DriveContext& c) {
  c.args.End();
  for (const ShownText& text : c.driver.VisibleTexts()) {
    // The text is quoted and escaped, so its end stays clear from the position that follows.
    c.print(QStringLiteral("%1 %2%3").arg(Quoted(text.text), Place(text.rect),
                                          text.truncated ? QStringLiteral(" (cut short)") : QString()));
  }
}

void ExpectText(DriveContext& c) {
  const QString wanted = c.args.Text("TEXT");
  c.args.End();
  // Success prints nothing. The texts are gathered again below only for the error, where they tell
  // the script's reader what was on screen instead.
  if (c.driver.IsTextVisible(wanted)) return;
  QStringList shown;
  for (const ShownText& text : c.driver.VisibleTexts())
    shown << Quoted(text.text);
  throw DriveError(
      QStringLiteral("No shown text contains %1; shown: %2")
          .arg(Quoted(wanted), shown.isEmpty() ? QStringLiteral("none") : shown.join(QLatin1String(", "))));
}

void Screenshot(DriveContext& c) {
  const QString path = c.args.Text("PATH");
  c.args.End();
  c.driver.Screenshot(path);
}

// TARGET is an object name or X Y in window pixels (at the default 540 x 960 window, canvas units).
constexpr DriveCommand kCommands[] = {
    {"language", "CODE", "Switches the display language: ko, ja, zh-Hans, zh-Hant or en.", Language},
    {"tap", "TARGET", "Taps the target: presses, waits 0.1 s, releases, and lets one frame pass.", Tap},
    {"hold", "TARGET SECONDS", "Presses the target, keeps the finger down for SECONDS, then releases.", Hold},
    {"drag", "FROM TO [SECONDS]", "Drags from one target to another, one move a frame, in 0.3 s unless given.", Drag},
    {"key", "KEY", "Presses and releases a key, a frame each: Escape, Back, Return, Space, A, Ctrl+S.", Key},
    {"type", "TEXT", "Types TEXT into the focused text field as an input method does; tap the field first.", Type},
    {"advance", "SECONDS", "Lets SECONDS of game time pass at 60 frames a second.", Advance},
    {"wait-for", "NAME [FRAMES]", "Steps until an object named NAME is shown; fails after FRAMES frames (600).",
     WaitFor},
    {"controls", "", "Prints every shown object that has a name, with its type, position and size.", Controls},
    {"texts", "", "Prints every shown text with its position and size.", Texts},
    {"expect-text", "TEXT", "Fails unless some shown text contains TEXT.", ExpectText},
    {"screenshot", "PATH", "Writes the window as a PNG file, making folders as needed.", Screenshot},
};

}  // namespace

std::span<const DriveCommand> DriveCommands() {
  // The span points into a table that lives as long as the program, so callers may keep it, and
  // the row pointers from the lookup below.
  return kCommands;
}

// Compares the whole name, case included, and returns null for an unknown one, so the caller has
// to test the result before running it.
const DriveCommand* FindDriveCommand(const QString& name) {
  const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                               [&](const DriveCommand& c) { return name == QLatin1String(c.name); });
  return it == std::end(kCommands) ? nullptr : &*it;
}

QString DriveCommandsHelp() {
  QString help;
  // The help follows the order of the table, and a new row appears in it without further work.
  for (const DriveCommand& command : kCommands) {
    help += QStringLiteral("  %1 %2\n      %3\n")
                .arg(QLatin1String(command.name), QLatin1String(command.arguments), QLatin1String(command.help));
  }
  help += QStringLiteral(
      "TARGET is an object name, or X Y in window pixels from the top left (canvas units at 540 x 960).\n"
      "Quote words that hold spaces: type \"two words\". A word starting with # begins a comment.\n");
  return help;
}

}  // namespace driver
