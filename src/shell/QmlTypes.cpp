/*
 * Makes the shell's C++ classes and some of its .qml files available to QML under one module,
 * "Kelmo" 1.0. RegisterQmlTypes has to run before the engine loads a document that imports the
 * module, since its type names are resolved against these registrations. C++ classes are
 * registered directly, QML files go through RegisterQmlFile, and RegisterBehaviourTypes is called
 * along the way.
 */
#include "shell/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "shell/atlas/Atlas.h"
#include "shell/atlas/AtlasInterceptor.h"
#include "shell/atlas/LanguageDropdownBlocker.h"
#include "shell/atlas/LanguageDropdownContent.h"
#include "shell/behaviours/BehaviourTypes.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ModalBannerCancelCanvas.h"
#include "shell/message/ModalBannerPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/message/SimpleConfirmPopup.h"
#include "shell/message/SimpleProgressMessage.h"
#include "shell/message/SimpleShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/popup/DialogPopup.h"
#include "shell/popup/GenericListPopup.h"
#include "shell/popup/Subcanvas.h"
#include "shell/scene/Splash.h"
#include "shell/skin/PostprocessingBlur.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/MusicSelector.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundInstance.h"
#include "shell/sound/SoundLayoutGroup.h"

namespace shell {

namespace {
// The name serves as both the file name and the QML type name, so the two cannot differ. For
// example, "popup" and "PopupLayer" give qrc:/kelmo/shell/popup/PopupLayer.qml, registered as
// PopupLayer. Registering does not load the file, so a wrong folder or name shows up only when a
// document uses the type.
void RegisterQmlFile(const char* folder, const char* name) {
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/shell/%1/%2.qml").arg(QLatin1String(folder), QLatin1String(name))),
                  "Kelmo", 1, 0, name);
}
}  // namespace

void RegisterQmlTypes() {
  // The string, not the C++ class name, is what documents write, so renaming a class leaves QML
  // working as long as its string stays the same.
  qmlRegisterType<Splash>("Kelmo", 1, 0, "Splash");
  qmlRegisterType<GoToSplashButton>("Kelmo", 1, 0, "GoToSplashButton");
  qmlRegisterType<CompanyLogo>("Kelmo", 1, 0, "CompanyLogo");

  qmlRegisterType<BackButtonHandler>("Kelmo", 1, 0, "BackButtonHandler");
  qmlRegisterType<Subcanvas>("Kelmo", 1, 0, "Subcanvas");
  qmlRegisterType<DialogPopup>("Kelmo", 1, 0, "DialogPopup");
  qmlRegisterType<GenericListPopup>("Kelmo", 1, 0, "GenericListPopup");
  qmlRegisterType<ConfirmPopup>("Kelmo", 1, 0, "ConfirmPopup");
  qmlRegisterType<ShortMessage>("Kelmo", 1, 0, "ShortMessage");
  qmlRegisterType<ProgressMessage>("Kelmo", 1, 0, "ProgressMessage");
  qmlRegisterType<SimpleConfirmPopup>("Kelmo", 1, 0, "SimpleConfirmPopup");
  qmlRegisterType<SimpleShortMessage>("Kelmo", 1, 0, "SimpleShortMessage");
  qmlRegisterType<SimpleProgressMessage>("Kelmo", 1, 0, "SimpleProgressMessage");
  qmlRegisterType<ModalBannerPopup>("Kelmo", 1, 0, "ModalBannerPopup");
  qmlRegisterType<ModalBannerCancelCanvas>("Kelmo", 1, 0, "ModalBannerCancelCanvas");

  // These types are written in QML, so moving one to another resource folder means changing its
  // first argument here. Their names must stay distinct from the C++ types in the same module, as
  // with ConfigPopupView here and ConfigPopup below.
  RegisterQmlFile("config", "ConfigPopupView");
  RegisterQmlFile("popup", "PopupCanvas");
  RegisterQmlFile("popup", "PopupLayer");
  RegisterQmlFile("dialog", "Dialog");
  RegisterQmlFile("message", "Toast");
  RegisterQmlFile("message", "ProgressMessageBox");
  RegisterQmlFile("message", "ConsoleMessages");
  RegisterQmlFile("message", "ModalBanner");

  qmlRegisterType<Sound>("Kelmo", 1, 0, "Sound");
  qmlRegisterType<MusicSelector>("Kelmo", 1, 0, "MusicSelector");
  qmlRegisterType<SoundLayoutGroup>("Kelmo", 1, 0, "SoundLayoutGroup");
  qmlRegisterType<ConfigPopup>("Kelmo", 1, 0, "ConfigPopup");
  qmlRegisterType<SkinManager>("Kelmo", 1, 0, "SkinManager");
  qmlRegisterType<PostprocessingBlur>("Kelmo", 1, 0, "PostprocessingBlur");
  // The callback runs when an engine first needs the singleton, not at registration. Each engine
  // gets its own object and by default owns it, deleting it when the engine is destroyed, so C++
  // code should not delete it or keep a pointer beyond that.
  qmlRegisterSingletonType<SoundInstance>("Kelmo", 1, 0, "SoundInstance",
                                          [](QQmlEngine*, QJSEngine*) { return new SoundInstance(); });
  RegisterBehaviourTypes();
  // Created on first use and owned in the same way as SoundInstance.
  qmlRegisterSingletonType<Atlas>("Kelmo", 1, 0, "Atlas",
                                  [](QQmlEngine*, QJSEngine*) -> QObject* { return new Atlas; });
  qmlRegisterType<AtlasInterceptor>("Kelmo", 1, 0, "AtlasInterceptor");
  qmlRegisterType<LanguageDropdownContent>("Kelmo", 1, 0, "LanguageDropdownContent");
  qmlRegisterType<LanguageDropdownBlocker>("Kelmo", 1, 0, "LanguageDropdownBlocker");
}

}  // namespace shell
