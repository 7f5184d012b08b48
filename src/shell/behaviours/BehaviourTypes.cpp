/*
 * Makes the behaviours available to QML by two routes: C++ classes are registered by type, and two
 * pieces written in QML are registered by the address of their document. The headers are included
 * because registration needs the complete class.
 */
#include "shell/behaviours/BehaviourTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "shell/behaviours/AlphaPing.h"
#include "shell/behaviours/AnimatedStarShape.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/CanvasGroupAlpha.h"
#include "shell/behaviours/FlexMarginSource.h"
#include "shell/behaviours/GameObjectToggle.h"
#include "shell/behaviours/GuideBorder.h"
#include "shell/behaviours/KelmoScrollRect.h"
#include "shell/behaviours/KelmoTabText.h"
#include "shell/behaviours/KelmoToggle.h"
#include "shell/behaviours/KelmoToggleUI.h"
#include "shell/behaviours/OutlineBlinker.h"
#include "shell/behaviours/PolygonColliderResizer.h"
#include "shell/behaviours/RectBoxColliderFitter.h"
#include "shell/behaviours/RectTransformFollower.h"
#include "shell/behaviours/RemoveAllListenersOnDestroy.h"
#include "shell/behaviours/RemoveTemporaryButtonImages.h"
#include "shell/behaviours/ScaleToOne.h"
#include "shell/behaviours/ScrollRectActivator.h"
#include "shell/behaviours/SimpleParameterGroup.h"
#include "shell/behaviours/SkipRenderGraphic.h"
#include "shell/behaviours/SpringCloudRotation.h"
#include "shell/behaviours/TextCopier.h"
#include "shell/behaviours/UvAnimator.h"

namespace shell {

// Call this before loading QML that imports these types, or their names will not resolve. A new
// behaviour needs its include above and a line here.
void RegisterBehaviourTypes() {
  // The last string is the name QML writes; it is independent of the C++ class name, so renaming
  // one does not rename the other.
  qmlRegisterType<AlphaPing>("Kelmo", 1, 0, "AlphaPing");
  qmlRegisterType<AnimatedStarShape>("Kelmo", 1, 0, "AnimatedStarShape");
  // Registration detects the QQmlParserStatus base, which is how the QML engine comes to call
  // componentComplete, where the group finds its item.
  qmlRegisterType<CanvasGroup>("Kelmo", 1, 0, "CanvasGroup");
  qmlRegisterType<CanvasGroupAlpha>("Kelmo", 1, 0, "CanvasGroupAlpha");
  qmlRegisterType<FlexMarginSource>("Kelmo", 1, 0, "FlexMarginSource");
  qmlRegisterType<GameObjectToggle>("Kelmo", 1, 0, "GameObjectToggle");
  qmlRegisterType<GuideBorder>("Kelmo", 1, 0, "GuideBorder");
  qmlRegisterType<KelmoScrollRect>("Kelmo", 1, 0, "KelmoScrollRect");
  qmlRegisterType<KelmoTabText>("Kelmo", 1, 0, "KelmoTabText");
  qmlRegisterType<KelmoToggle>("Kelmo", 1, 0, "KelmoToggle");
  qmlRegisterType<KelmoToggleUI>("Kelmo", 1, 0, "KelmoToggleUI");
  qmlRegisterType<OutlineBlinker>("Kelmo", 1, 0, "OutlineBlinker");
  qmlRegisterType<PolygonColliderResizer>("Kelmo", 1, 0, "PolygonColliderResizer");
  qmlRegisterType<RectBoxColliderFitter>("Kelmo", 1, 0, "RectBoxColliderFitter");
  qmlRegisterType<RectTransformFollower>("Kelmo", 1, 0, "RectTransformFollower");
  qmlRegisterType<RemoveAllListenersOnDestroy>("Kelmo", 1, 0, "RemoveAllListenersOnDestroy");
  qmlRegisterType<RemoveTemporaryButtonImages>("Kelmo", 1, 0, "RemoveTemporaryButtonImages");
  qmlRegisterType<ScaleToOne>("Kelmo", 1, 0, "ScaleToOne");
  qmlRegisterType<ScrollRectActivator>("Kelmo", 1, 0, "ScrollRectActivator");
  qmlRegisterType<SimpleParameterGroup>("Kelmo", 1, 0, "SimpleParameterGroup");
  // Instances created in QML under this name are real SkipRenderGraphic objects, so the
  // qobject_cast checks in the language dropdown code match them.
  qmlRegisterType<SkipRenderGraphic>("Kelmo", 1, 0, "SkipRenderGraphic");
  qmlRegisterType<SpringCloudRotation>("Kelmo", 1, 0, "SpringCloudRotation");
  qmlRegisterType<TextCopier>("Kelmo", 1, 0, "TextCopier");
  qmlRegisterType<UvAnimator>("Kelmo", 1, 0, "UvAnimator");
  // Each name serves as both file name and type name: "StarPolygon" loads
  // qrc:/kelmo/shell/behaviours/StarPolygon.qml. Keep the two equal and start with a capital, as
  // QML requires of types.
  for (const char* name : {"UvScrollImage", "StarPolygon"}) {
    qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/shell/behaviours/%1.qml").arg(QLatin1String(name))), "Kelmo", 1, 0,
                    name);
  }
}

}  // namespace shell
