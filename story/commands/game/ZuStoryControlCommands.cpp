/*
 * Reads one value from the story line and acts on it: reports an analytics event, switches the
 * script player's auto-play or switches the skip button. No command here suspends, so none holds
 * the script back. The two switches take a missing value as true.
 */
#include "story/commands/game/ZuStoryControlCommands.h"

#include <string>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/commands/game/StoryAnalytics.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {


void ZuLogCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"trackEvent", "", &trackEvent, true});
}

pf::Task<void> ZuLogCommand::ExecuteAsync() {
    const std::string name = EngineCommandValues::Read(*this, trackEvent).value_or(std::string());
    if (name.empty()) {
        ZuLogger::SimpleTraceError("trackEvent is Null or Empty");
        co_return;
    }
    dw::StoryAnalytics* analytics = dw::RoleOf<dw::StoryAnalytics>();
    // Type 0 stands for an unknown name and for a missing analytics role alike, so past the check
    // below the pointer is known to be set.
    const int type = analytics ? analytics->EventTypeAllCase(name) : 0;
    if (type == 0) {
        ZuLogger::SimpleTraceError("trackEvent is Missing || parameter = " + name);
        co_return;
    }
    ZuLogger::SimpleTrace(name);
    analytics->TrackNewUserEvent(type);
}

void ZuActiveAutoCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"isActive", "isActive", &isActive, true});
}

pf::Task<void> ZuActiveAutoCommand::ExecuteAsync() {
    ScriptPlayer* player = EngineCommandValues::FindService<ScriptPlayer>();
    // Without a script player the line does nothing and logs nothing.
    if (!player) co_return;
    if (EngineCommandValues::Read(*this, isActive).value_or(true))
        player->EnableAutoPlay();
    else
        player->DisableAutoPlay();
}

void ZuActiveSkipButtonCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"isActive", "", &isActive, true});
}

pf::Task<void> ZuActiveSkipButtonCommand::ExecuteAsync() {
    ZuKestrovaManager::Instance().ActiveSkipButton(EngineCommandValues::Read(*this, isActive).value_or(true));
    // Keeps this a coroutine: with no co_return the body would have to return a task itself.
    co_return;
}

} // namespace Kestrova
