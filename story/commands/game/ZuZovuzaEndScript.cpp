#include "story/commands/game/ZuZovuzaEndScript.h"

#include <vector>

#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Wait.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/engine/Engine.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

namespace end_script {

// Frames the end waits at most for the player to step out of its command.
constexpr int PlayerLeaveFrames = 5;

pf::Routine EndStoryRoutine(bool stopBgm) {
    co_await pf::WaitForEndOfFrame{};
    // The player resumes after the ending command a frame or two later; ended
    // before that, its routine would wait for ever on an engine that is gone.
    for (int frame = 0; frame < PlayerLeaveFrames; ++frame) {
        const std::vector<ScriptPlayer*> players = Engine::GetAllServices<ScriptPlayer>();
        if (players.empty() || !players.front()->IsPlayRoutineRunning()) break;
        co_await pf::WaitForEndOfFrame{};
    }
    ZuKestrovaManager::Instance().EndStory(stopBgm);
}

template <class TManager>
void HideAll(std::vector<pf::Task<void>>& fades, float seconds) {
    TManager* manager = EngineCommandValues::FindService<TManager>();
    if (!manager) return;
    for (auto* actor : manager->GetAllActors()) fades.push_back(actor->ChangeVisibilityAsync(false, seconds, EasingType::Linear));
}

} // namespace end_script
using namespace end_script;

void ZuZovuzaEndScript::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"isStopBgm", "stopBgm", &isStopBgm, false});
}

pf::Task<void> ZuZovuzaEndScript::FadeInUI() {
    std::vector<pf::Task<void>> fades;
    HideAll<CharacterManager>(fades, CharactersFadeSeconds);
    HideAll<BackgroundManager>(fades, BackgroundsFadeSeconds);
    HideAll<TextPrinterManager>(fades, PrintersFadeSeconds);
    if (!fades.empty()) co_await pf::WhenAll(std::move(fades));
}

pf::Task<void> ZuZovuzaEndScript::ExecuteAsync() {
    ZuLogger::Debug("[ZuEndScriptCommand.ExecuteAsync] End Script");
    const bool stopBgm = EngineCommandValues::Read(*this, isStopBgm).value_or(true);
    const std::shared_ptr<bool> alive = alive_;
    const bool storyOn = ZuKestrovaManager::Instance().p_isInitialized();
    co_await FadeInUI();
    if (!*alive) co_return;
    // A story the manager let go of meanwhile (a confirmed skip) has had its end.
    if (storyOn && !ZuKestrovaManager::Instance().p_isInitialized()) co_return;
    EndScript(stopBgm);
}

void ZuZovuzaEndScript::EndStoryAtEndOfFrame(bool stopBgm) {
    ZuGlobalObject::EnsureHost()->StartRoutine(EndStoryRoutine(stopBgm), "EndStoryAtEndOfFrame");
}

void ReturnPass::EndScript(bool stopBgm) { EndStoryAtEndOfFrame(stopBgm); }

void ZovuzaEndStory::EndScript(bool stopBgm) {
    if (auto* player = EngineCommandValues::FindService<ScriptPlayer>()) player->Stop();
    EndStoryAtEndOfFrame(stopBgm);
}

} // namespace Kestrova
