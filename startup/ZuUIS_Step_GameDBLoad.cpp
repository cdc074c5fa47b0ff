/*
 * Starts the sound manager, then loads the game tables in a routine that polls the loader once a
 * frame and moves the screen's bar. The loader's isInitialized flag is the only way out of that
 * loop.
 */
#include "startup/ZuUIS_Step_GameDBLoad.h"

#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDBLoader.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/ZuUIS_StartSceneUI.h"

void ZuUIS_Step_GameDBLoad::_Execute() {
    ZuSoundManager::Instance().Init();
    SetStateUI("Doing load game data.");
    StartRoutine(LoadGameDB());
}

pf::Routine ZuUIS_Step_GameDBLoad::LoadGameDB() {
    co_await pf::WaitForSeconds(0.5f);
    GameDBLoader* loader = GameDBLoader::Instance();
    loader->Load();
    co_await pf::WaitForSeconds(0.5f);
    ZuUIS_StartSceneUI* scene = p_scene();
    if (scene && scene->p_lblDownMessage())
        scene->p_lblDownMessage()->SetText(LocalizationDB::Dynamic("게임을 초기화하고 있습니다."));
    if (scene && scene->p_lblProgess()) scene->p_lblProgess()->SetText("");
    while (true) {
        // Fetched again each frame, since the screen may go away between frames; the wait then
        // goes on without a bar.
        scene = p_scene();
        pf::ui::Slider* bar = scene ? scene->p_pro() : nullptr;
        if (loader->isInitialized) {
            if (bar) bar->SetValue(1.0f);
            End();
            co_return;
        }
        // totalCount is the divisor, so the bar stays untouched until it is above zero.
        if (loader->totalCount > 0 && bar)
            bar->SetValue((loader->totalCount - loader->toDoCompleteCount) / loader->totalCount);
        co_await pf::NextFrame{};
    }
}
