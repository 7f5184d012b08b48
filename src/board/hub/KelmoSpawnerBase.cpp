/*
 * Builds the hub on its parent with value-initialised saved fields.
 */
#include "board/hub/KelmoSpawnerBase.h"

namespace board {

KelmoSpawnerBase::KelmoSpawnerBase(QObject* parent) : engine::Component(parent), HubSavedState(HubSavedFields{}) {}

}  // namespace board
