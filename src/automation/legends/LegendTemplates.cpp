/*
 * Ties legendary levels to the QML templates of their items and passes the pairs to the item
 * prefab one at a time. The levels come from the Id constants of the component classes, so a
 * changed Id carries through without an edit here. A legend kind that needs its own template has
 * to have a row in the table, because the loop registers just what the table lists.
 */
#include "automation/legends/LegendTemplates.h"

#include <QUrl>

#include "automation/legends/AutoCancelOrderKelmo.h"
#include "automation/legends/AutoCleaningKelmo.h"
#include "automation/legends/AutoFeverStopKelmo.h"
#include "automation/legends/AutoFeverTouchKelmo2.h"
#include "automation/legends/AutoLootBox2OpeningKelmo.h"
#include "automation/legends/AutoPlacementKelmo.h"
#include "automation/legends/AutoSpawningKelmo.h"
#include "automation/legends/FeverFastStartKelmo.h"
#include "automation/serving/AutoServingKelmo.h"
#include "board/pool/KelmoPrefab.h"

namespace automation {

namespace {

// One row, such as level -8 with the resource path of the AutoPlacementKelmo item. The path points
// to a string literal, so it stays valid for the whole run.
struct LegendTemplate {
  int level;
  const char* file;
};

// Each template's component carries the Id of its level.
constexpr LegendTemplate kLegendTemplates[] = {
    {AutoCleaningKelmo::Id, "qrc:/kelmo/automation/legends/AutoCleaningKelmoItem.qml"},
    {AutoSpawningKelmo::Id, "qrc:/kelmo/automation/legends/AutoSpawningKelmoItem.qml"},
    {AutoServingKelmo::Id, "qrc:/kelmo/automation/serving/AutoServingKelmoItem.qml"},
    {AutoLootBox2OpeningKelmo::Id, "qrc:/kelmo/automation/legends/AutoLootBox2OpeningKelmoItem.qml"},
    {AutoFeverStopKelmo::Id, "qrc:/kelmo/automation/legends/AutoFeverStopKelmoItem.qml"},
    {AutoFeverTouchKelmo::Id, "qrc:/kelmo/automation/legends/AutoFeverTouchKelmoItem.qml"},
    {AutoCancelOrderKelmo::Id, "qrc:/kelmo/automation/legends/AutoCancelOrderKelmoItem.qml"},
    {AutoPlacementKelmo::Id, "qrc:/kelmo/automation/legends/AutoPlacementKelmoItem.qml"},
    {AutoFeverTouchKelmo2::Id, "qrc:/kelmo/automation/legends/AutoFeverTouchKelmo2Item.qml"},
    {FeverFastStartKelmo::Id, "qrc:/kelmo/automation/legends/FeverFastStartKelmoItem.qml"},
};

}  // namespace

void RegisterLegendTemplates() {
  for (const LegendTemplate& legend : kLegendTemplates)
    board::KelmoPrefab::SetLegendTemplateFile(legend.level, QUrl(QString::fromLatin1(legend.file)));
}

}  // namespace automation
