#include "startup/ZuUIS_Step_InitalizePlugin.h"

void ZuUIS_Step_InitalizePlugin::_Execute() { End(); }
