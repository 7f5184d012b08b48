#include "devtools/checks/SceneDirtyFlagChecker.h"
