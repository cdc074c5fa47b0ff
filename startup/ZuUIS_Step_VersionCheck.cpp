#include "startup/ZuUIS_Step_VersionCheck.h"

void ZuUIS_Step_VersionCheck::_Execute() { End(); }
