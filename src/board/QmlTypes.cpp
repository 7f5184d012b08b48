#include "board/QmlTypes.h"

#include <QQmlEngine>

#include "board/effects/GatherRiceAnim.h"
#include "board/effects/GatherRicePooler.h"
#include "board/effects/ParticleKelmoLevel1.h"
#include "board/effects/Poof.h"
#include "board/effects/PuffPool.h"
#include "board/hub/KelmoSpawner.h"
#include "board/stain/Stain.h"
#include "board/stain/StainDrag.h"
#include "board/stain/StainSpawner.h"

namespace board {

void RegisterQmlTypes() {
  qmlRegisterType<KelmoSpawner>("Kelmo", 1, 0, "KelmoSpawner");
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
}

}  // namespace board
