#include "startup/ZuUIS_Step_Push.h"

void ZuUIS_Step_Push::_Execute() { End(); }
