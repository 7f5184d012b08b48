#include "devtools/checks/TimeChecker.h"
