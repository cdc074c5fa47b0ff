#include "story/commands/game/ZuZovuzaEndScript.h"

#include "core/app/ZuGlobalObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Wait.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/engine/Engine.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

namespace {

pf::Routine EndStoryAtEndOfFrame(bool stopBgm) {
    co_await pf::WaitForEndOfFrame{};
    ZuKestrovaManager::Instance().EndStory(stopBgm);
}

} // namespace

void ZuZovuzaEndScript::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"isStopBgm", "stopBgm", &isStopBgm, false});
}

pf::Task<void> ZuZovuzaEndScript::ExecuteAsync() {
    EndScript();
    co_return;
}

void ZovuzaEndStory::EndScript() {
    if (auto* player = Engine::GetService<ScriptPlayer>()) player->Stop();
    ZuGlobalObject::EnsureHost()->StartRoutine(EndStoryAtEndOfFrame(isStopBgm.ValueOr(true)), "EndStoryAtEndOfFrame");
}

} // namespace Kestrova
