/*
 * Loads the game texts by polling a static flag of LocalizationDB, which lets a later execution
 * end without a second load.
 */
#include "startup/ZuUIS_Step_GameTextLoad.h"

#include "core/text/LocalizationDB.h"
#include "platform/engine/Wait.h"

void ZuUIS_Step_GameTextLoad::_Execute() {
    SetStateUI("Doing load gametext.");
    if (LocalizationDB::isGameTextLoadComplete) {
        End();
        return;
    }
    StartRoutine(LoadGameText());
}

pf::Routine ZuUIS_Step_GameTextLoad::LoadGameText() {
    LocalizationDB::GameTextLoad();
    while (!LocalizationDB::isGameTextLoadComplete) co_await pf::NextFrame{};
    End();
}
