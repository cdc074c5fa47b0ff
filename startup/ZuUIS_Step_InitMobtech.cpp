/*
 * Runs one routine that waits, sets up the sign-in kit and waits again before End.
 */
#include "startup/ZuUIS_Step_InitMobtech.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Wait.h"
#include "startup/ZuMobtechManager.h"
#include "startup/ZuUIS_StartSceneUI.h"

void ZuUIS_Step_InitMobtech::_Execute() { StartRoutine(MobtechInit()); }

pf::Routine ZuUIS_Step_InitMobtech::MobtechInit() {
    co_await pf::WaitForSeconds(kWaitBefore);
    // Read after the wait, as the screen may have gone by then; that case takes the warning branch
    // too.
    ZuUIS_StartSceneUI* scene = p_scene();
    if (scene && scene->p_mobtechObj())
        ZuMobtechManager::Instance().Initialize();
    else
        ZuLogger::LogWarning("[ZuUIS_Step_InitMobtech.MobtechInit] no SMS kit plug-in object: the SMS sign-in is off");
    co_await pf::WaitForSeconds(kWaitAfter);
    End();
}
