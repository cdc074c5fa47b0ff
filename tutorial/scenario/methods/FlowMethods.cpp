/*
 * Turns the flow elements of a scenario into switch changes, extra job lines, scenario reloads and
 * scene changes. Each Start that needs parameters reads them from the JobContext and mostly acts
 * on the manager that the context gives. The elements with children build a JobQueue through
 * ChildLine and hand it to the manager with BindQueue. Condition keeps its queue so that Update
 * can watch it, while Loop and Parallel let theirs go.
 */
#include "tutorial/scenario/methods/FlowMethods.h"

#include <optional>
#include <utility>
#include <vector>

#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "data/tables/GameDB.h"
#include "data/tables/ScenarioDB.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/NumberParse.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioLoader.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/UITexturePool.h"

namespace Scenario::ScenarioMethods {

namespace {

// Throws when the parameter is absent; an empty value counts as present. Callers use it before
// they touch a switch or a line, so a throw leaves both as they were.
std::string RequiredKey(const JobContext& context, const char* parameter, const char* method) {
    std::optional<std::string> key = context.GetValue(parameter);
    if (!key) throw pf::ArgumentException(std::string("[") + method + "] no switch key in '" + parameter + "'");
    return std::move(*key);
}

// A line of the element's children, played beside the element's own line
// and dropped once it has played out.
std::shared_ptr<JobQueue> ChildLine(const JobContext& context) {
    auto line = std::make_shared<JobQueue>(context.GetJobNode());
    line->anonymous = true;
    return line;
}

} // namespace

void Wait::Start(JobContext& context) {
    // Read before the clock, so a bad number leaves endTime at 0.
    const float ms = context.GetValue<float>("ms");
    endTime = pf::Time::TimeAsDouble() + ms * 0.001;
}

// The microsecond of tolerance lets an end time missed by mere rounding count as reached, instead
// of holding the line for another frame.
bool Wait::Update(JobContext& /*context*/) { return endTime <= pf::Time::TimeAsDouble() + 1e-6; }

void Switch::Start(JobContext& context) {
    const std::string key = RequiredKey(context, "id", "switch");
    context.p_manager().SetSwitch(key, context.GetValue("value").value_or(std::string()));
}

void Condition::Start(JobContext& context) {
    const std::string key = RequiredKey(context, "switch", "condition");
    // Returning with `queue` still null is what makes Update report done at once.
    if (context.p_manager().GetSwitch(key) != "true") return;
    queue = ChildLine(context);
    context.p_manager().BindQueue(queue);
}

bool Condition::Update(JobContext& /*context*/) {
    // Both counts must be zero: a line with nothing left to start may still have jobs running.
    return !queue || (queue->Count() == 0 && queue->ActiveCount() == 0);
}

void Loop::Start(JobContext& context) {
    switchKey = RequiredKey(context, "switch", "loop");
    ScenarioManager& manager = context.p_manager();
    // `read` keeps the value from before the default is set. A switch never set becomes "true" and
    // starts a pass, "false" stops here, and another value such as "done" plays the children once
    // without a repeat.
    const std::optional<std::string> read = manager.GetSwitch(switchKey);
    if (!read) manager.SetSwitch(switchKey, "true");
    if (read == "false") return;
    std::shared_ptr<JobQueue> line = ChildLine(context);
    if (manager.GetSwitch(switchKey) == "true") line->Enqueue(context.GetJobNode());
    manager.BindQueue(std::move(line));
}

void Parallel::Start(JobContext& context) { context.p_manager().BindQueue(ChildLine(context)); }

void End::Start(JobContext& /*context*/) {
    if (UITexturePool* pool = UITexturePool::Instance()) pool->ReleaseAllTexture();
}

void ScenarioLoad::Start(JobContext& context) {
    const std::int32_t id = context.GetValue<std::int32_t>("id");
    std::vector<std::shared_ptr<ScenarioInfo>> scenarios;
    const ScenarioDB* catalogue = GameDB::scenario();
    // A missing catalogue and an unknown id take the same path: the error is logged and the reload
    // below runs with an empty list.
    if (std::shared_ptr<ScenarioInfo> info = catalogue ? catalogue->GetScenario(id) : nullptr)
        scenarios.push_back(std::move(info));
    else
        ZuLogger::LogError("[ScenarioLoad] no scenario " + std::to_string(id) + " in the catalogue");
    context.p_manager().ReloadScenarios(std::move(scenarios));
}

void SceneLoad::Start(JobContext& context) {
    const std::string text = context.GetValue("scene").value_or(std::string());
    const auto& scenes = PfEnumTable(ZuE_GAMESCENE_TYPE{});
    const std::optional<ZuE_GAMESCENE_TYPE> scene = scenes.TryParse(text);
    if (!scene || !scenes.IsDefined(*scene)) throw pf::ArgumentException("[SceneLoad] no scene type '" + text + "'");

    Load(*scene, context.IsContainsValue("scenarioID") ? std::optional(context.GetValue<std::int32_t>("scenarioID"))
                                                       : std::nullopt);
}

void SceneLoad::Load(ZuE_GAMESCENE_TYPE scene, std::optional<std::int32_t> scenarioId) {
    if (scenarioId) {
        ScenarioLoader& loader = ScenarioLoader::Instance();
        EventLogger& events = EventLogger::Instance();
        // Must run before Clear, which empties the list walked here.
        for (const std::shared_ptr<ScenarioInfo>& played : loader.GetScenarioData()) events.LogScenarioClear(played.get());
        loader.Clear();
        loader.AddScenario(*scenarioId);
        if (!loader.scenarioData.empty()) events.LogScenarioStart(loader.scenarioData.front().get());
    }
    if (scene == ZuE_GAMESCENE_TYPE::Ingame) Ingame::InitScenario();
    ZuGameManager::Instance().ChangeScene(scene);
}

} // namespace Scenario::ScenarioMethods
