/*
 * Makes the board's C++ classes and some of its QML documents usable as types of the QML module
 * Kelmo, version 1.0. Classes go through the template form of qmlRegisterType, documents through
 * the form that takes a URL. The registrations do not depend on each other's order, but the whole
 * function has to run before an engine loads a document that uses these types.
 */
#include "board/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "board/drag/KelmoDrag.h"
#include "board/drag/KelmoTouchSurface.h"
#include "board/effects/GatherRiceAnim.h"
#include "board/effects/GatherRicePooler.h"
#include "board/effects/ParticleKelmoLevel1.h"
#include "board/effects/Poof.h"
#include "board/effects/PuffPool.h"
#include "board/guides/MergeGuideCircle.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/lines/CustomSpawnAtOnceButton.h"
#include "board/lines/GatherButton.h"
#include "board/lines/GatherButtonGroup.h"
#include "board/lines/GatherButtonPowerDownToggle.h"
#include "board/notification/PlatformLocalNotification.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/placement/KelmoCamera.h"
#include "board/placement/KelmoRoamingRect.h"
#include "board/placement/KelmoSorter.h"
#include "board/pool/KelmoPooler.h"
#include "board/stain/Stain.h"
#include "board/stain/StainDrag.h"
#include "board/stain/StainSpawner.h"

namespace board {

void RegisterQmlTypes() {
  // The template form needs the complete class, derived from QObject and constructible without
  // arguments, which is why the class headers are included above. The last string is the name QML
  // documents use, so renaming the C++ class alone leaves them working, while changing the string
  // breaks them.
  qmlRegisterType<KelmoSpawner>("Kelmo", 1, 0, "KelmoSpawner");
  qmlRegisterType<GatherButton>("Kelmo", 1, 0, "GatherButton");
  qmlRegisterType<GatherButtonGroup>("Kelmo", 1, 0, "GatherButtonGroup");
  qmlRegisterType<GatherButtonPowerDownToggle>("Kelmo", 1, 0, "GatherButtonPowerDownToggle");
  qmlRegisterType<CustomSpawnAtOnceButton>("Kelmo", 1, 0, "CustomSpawnAtOnceButton");
  // A document needs no header, only its path in the application's resources. The compiler does
  // not check that path, so moving or renaming the file means changing it here too; a mistake
  // shows up only at run time.
  qmlRegisterType(QUrl("qrc:/kelmo/board/gather/GatherButtons.qml"), "Kelmo", 1, 0, "GatherButtons");
  qmlRegisterType<Kelmo>("Kelmo", 1, 0, "Kelmo");
  qmlRegisterType<KelmoDrag>("Kelmo", 1, 0, "KelmoDrag");
  qmlRegisterType<MergeGuideCircle>("Kelmo", 1, 0, "MergeGuideCircle");
  qmlRegisterType<KelmoPooler>("Kelmo", 1, 0, "KelmoPooler");
  qmlRegisterType<KelmoTouchSurface>("Kelmo", 1, 0, "KelmoTouchSurface");
  qmlRegisterType<KelmoSorter>("Kelmo", 1, 0, "KelmoSorter");
  qmlRegisterType<KelmoCamera>("Kelmo", 1, 0, "KelmoCamera");
  qmlRegisterType<KelmoAutoPlacementRect>("Kelmo", 1, 0, "KelmoAutoPlacementRect");
  qmlRegisterType<KelmoRoamingRect>("Kelmo", 1, 0, "KelmoRoamingRect");
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/board/item/BoardItems.qml")), "Kelmo", 1, 0, "BoardItems");
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/board/item/KelmoLayer.qml")), "Kelmo", 1, 0, "KelmoLayer");
  // stains
  qmlRegisterType<Stain>("Kelmo", 1, 0, "Stain");
  qmlRegisterType<StainDrag>("Kelmo", 1, 0, "StainDrag");
  qmlRegisterType<StainSpawner>("Kelmo", 1, 0, "StainSpawner");
  qmlRegisterType(QUrl("qrc:/kelmo/board/stain/StainItem.qml"), "Kelmo", 1, 0, "StainItem");
  qmlRegisterType(QUrl("qrc:/kelmo/board/stain/StainArea.qml"), "Kelmo", 1, 0, "StainArea");
  // board effects
  qmlRegisterType<Poof>("Kelmo", 1, 0, "Poof");
  qmlRegisterType<PoofPooler>("Kelmo", 1, 0, "PoofPooler");
  qmlRegisterType<PoofLightningPooler>("Kelmo", 1, 0, "PoofLightningPooler");
  qmlRegisterType<GatherRiceAnim>("Kelmo", 1, 0, "GatherRiceAnim");
  qmlRegisterType<GatherRicePooler>("Kelmo", 1, 0, "GatherRicePooler");
  qmlRegisterType<ParticleKelmoLevel1>("Kelmo", 1, 0, "ParticleKelmoLevel1");
  qmlRegisterType(QUrl("qrc:/kelmo/board/effects/BoardEffects.qml"), "Kelmo", 1, 0, "BoardEffects");
  // guides, popups and the reminder
  qmlRegisterType(QUrl("qrc:/kelmo/board/guides/KelmoMergeGuide.qml"), "Kelmo", 1, 0, "KelmoMergeGuide");
  // Registering a document does not require the types it uses to be registered already, so it may
  // rely on ones that come later in this function.
  qmlRegisterType(QUrl("qrc:/kelmo/board/guides/MaxSpawnCountGuideArrow.qml"), "Kelmo", 1, 0,
                  "MaxSpawnCountGuideArrow");
  qmlRegisterType<PlatformLocalNotification>("Kelmo", 1, 0, "PlatformLocalNotification");
}

}  // namespace board
