#include "startup/ZuUIS_Step_InitMobtech.h"

void ZuUIS_Step_InitMobtech::_Execute() { End(); }
