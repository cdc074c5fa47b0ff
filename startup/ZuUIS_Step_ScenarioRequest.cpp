/*
 * Requests the player's cleared scenarios and repeats the request, with no limit on the tries,
 * until a reply can be stored.
 */
#include "startup/ZuUIS_Step_ScenarioRequest.h"

#include "data/player/ZuPlayerInfo.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ScenarioApi.h"
#include "platform/engine/Object.h"

void ZuUIS_Step_ScenarioRequest::_Execute() {
    SetStateUI("Doing request scenario info");
    pf::Ref<ZuUIS_Step_ScenarioRequest> self(this);
    RequestDelegate::request<ScenarioApi::TaskResult>(
        ScenarioApi::GetTaskList(), false,
        [self](std::optional<RequestDelegateError> error, std::optional<ScenarioApi::TaskResult> result) {
            ZuUIS_Step_ScenarioRequest* step = self.Get();
            if (!step) return;
            // A reply without a result is treated like an error, so result is set from here on.
            if (error || !result) {
                step->DelayCall([self] {
                    if (auto* again = self.Get()) again->_Execute();
                }, 1.0f);
                return;
            }
            // Replaces the earlier list instead of adding to it.
            ZuPlayerInfo::Get().p_tasksSummaries = std::move(result->tasks);
            step->End();
        });
}
