// The dialog gallery: shows the gallery scene in a window, or with an output folder writes one
// picture of each shot in the given language (Ko 0, Ja 1, Ch 2, Tw 3, En 4):
//   kelmo_dialog_gallery [OUTPUT_FOLDER LANGUAGE_CODE]
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "core/tables/Data.h"
#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "gallery/DialogGalleryDriver.h"
#include "shell/QmlTypes.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "ui/QmlTypes.h"
#include "ui/ThemeLanguage.h"

namespace {

// Indexed by the language code, so the order must follow the codes: 3 gives "zh-hant". It serves
// only the picture file names, and the range check in main keeps the index within the five
// entries.
const char* const kLanguageNames[] = {"ko", "ja", "zh-hans", "zh-hant", "en"};

// Copies the four handlers held as properties of the scene's "popupLayer" into their static
// Instance pointers, through which other code reaches them. The layer exists only once the scene
// is loaded, so both modes call this after the load has finished and before a dialog is opened.
void Publish(QQuickItem* root) {
  QObject* layer = root->findChild<QObject*>("popupLayer");
  shell::BackButtonHandler::Instance = qvariant_cast<shell::BackButtonHandler*>(layer->property("backButtonHandler"));
  shell::ConfirmPopup::Instance = qvariant_cast<shell::ConfirmPopup*>(layer->property("confirmPopup"));
  shell::ProgressMessage::Instance = qvariant_cast<shell::ProgressMessage*>(layer->property("progressMessage"));
  shell::ShortMessage::Instance = qvariant_cast<shell::ShortMessage*>(layer->property("shortMessage"));
}

}  // namespace

int main(int argc, char** argv) {
  // A value already in the environment wins. Qt reads the variable when it sets up its render
  // loop, so it has to be set before the first Qt Quick window exists. The basic loop renders on
  // the GUI thread.
  if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication application(argc, argv);
  engine::Log::CaptureQtMessages();
  // Both arguments are needed to write pictures; with a folder alone the window opens, in language
  // 0.
  const bool shooting = argc >= 3;
  const int language = shooting ? std::atoi(argv[2]) : 0;
  // Only a language given on the command line can fail here, since window mode fixes it at 0, so
  // argv[2] exists when it is printed.
  if (language < 0 || language > 4) {
    std::fprintf(stderr, "Language code must be 0 to 4, not %s\n", argv[2]);
    return 2;
  }

  // The QML types must be known before the scene loads, because the scene's imports are resolved
  // then.
  ui::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  qmlRegisterType<gallery::DialogGalleryDriver>("KelmoGallery", 1, 0, "DialogGalleryDriver");
  engine::Scenes::Register("Dialog Gallery", QUrl("qrc:/gallery/DialogGallery.qml"));

  engine::Game game(engine::Game::Options{{540, 960}, true, shooting});
  // The game's own string table, so that the dialogs' texts read as a player sees them.
  core::FontManager fontManager;
  // Instance is assigned last, so a failure in either call before it leaves it untouched, and the
  // gallery still runs.
  try {
    core::Data::AssignSharedDataSetConditional();
    core::Data::ShareStringTables(fontManager);
    core::FontManager::Instance = &fontManager;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Texts stay as references: %s\n", e.what());
  }
  // The language is set for the texts and for the theme before the load begins, so the scene is
  // built in it from the start.
  core::DisplaySettings::Current().CurrentLanguageCode = static_cast<core::KelmoLanguageCode>(language);
  ui::SetThemeLanguage(game.Qml(), language);
  auto load = game.GetScenes().LoadAsync("Dialog Gallery", engine::LoadSceneMode::Single);
  QObject::connect(&game, &engine::Game::quitRequested, &application, &QGuiApplication::quit);

  if (!shooting) {
    // The lambda holds its own copy of the load pointer, so the load outlives this block until the
    // signal arrives in the event loop.
    QObject::connect(load.get(), &engine::SceneLoad::completed, [load] { Publish(load->GetScene()->Root()); });
    game.StartRealTime();
    return QGuiApplication::exec();
  }

  // At most 60 steps, one second of game time. A load still running after that is treated like a
  // failed one by the status check below.
  for (int i = 0; i < 60 && !load->IsDone(); ++i)
    game.Step(1.0 / 60);
  if (load->GetStatus() != engine::SceneLoad::Status::Succeeded) return 1;
  QQuickItem* root = load->GetScene()->Root();
  root->setProperty("showControls", false);
  Publish(root);
  auto* driver = root->findChild<gallery::DialogGalleryDriver*>("galleryDriver");
  const QDir output(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(output.path());
  for (const QString& shot : gallery::DialogGalleryDriver::Shots()) {
    driver->CloseAll();
    // Long enough for a toast of the shot before to fold away.
    for (int i = 0; i < 4 * 60; ++i)
      game.Step(1.0 / 60);
    // "widgets" is the bare scene with nothing opened, so it is grabbed as CloseAll left it.
    if (shot != "widgets") driver->Show(shot);
    // 45 steps give the opened dialog 0.75 s of game time before the picture is taken.
    for (int i = 0; i < 45; ++i) {
      game.Step(1.0 / 60);
      QCoreApplication::processEvents();
    }
    const QString file =
        output.filePath(QStringLiteral("dialog-%1-%2.png").arg(QLatin1String(kLanguageNames[language]), shot));
    // The first picture that cannot be saved ends the run with code 1; those written before it
    // stay. Language 4 and shot "widgets" give dialog-en-widgets.png.
    if (!game.Grab().save(file)) {
      std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
      return 1;
    }
    std::printf("%s\n", qPrintable(file));
  }
  return 0;
}
