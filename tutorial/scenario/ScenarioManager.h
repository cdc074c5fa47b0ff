#pragma once
// The scenario interpreter: one component in each scene that plays
// scenarios (the scenario screens and the scripted battle). It turns the
// method elements of a scenario's contents into jobs, plays each through a
// new object of the method class registered under the element's name, and
// advances once a frame. The screens methods drive are children of its
// object; position markers sit under its child "ObjectPosition".
//
// - Lines run side by side. A line starts a batch of elements together, up
//   to and including the first that carries block="true" (a blocking
//   method gets it unless it says block="false"), and starts the next batch
//   only when every job of this one has finished: the flag decides where a
//   batch ends, the slowest job how long it lasts.
// - Each frame: a loading pass over the lines (lines bound during it are
//   visited in it; an anonymous line that is empty and idle is dropped),
//   then an update pass over the pooled contexts (contexts added during it
//   are visited). A job's Start and first Update fall in the same frame.
// - Methods talk to each other only through switches (text to text).
// - Names from scenario text reach only registered classes: the registry
//   holds the stock group and the groups a scenario loaded with
//   methodLoader, each filled from ScenarioMethodGroups.
//
// Decided:
// - An error in a method's Update ends the job with an error line (never
//   silently), as an error in its Start is logged and the job runs on.
// - "block" reads "true" in any letter case.
// - A scenario's data that does not parse when its line is bound is logged
//   and that scenario is left out; the others are bound.
// - The reload and release routines wait one frame (any frame, also at time
//   scale 0) before they act.
// - Contexts and lines that a reset drops while one of their jobs is still
//   inside its call stay alive until that call has returned.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ComponentInstance.h"
#include "data/tables/ScenarioDB.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/lib/OrderedMap.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
}

namespace Scenario {

class ScenarioManager : public ComponentInstance<ScenarioManager> {
public:
    static constexpr int JOB_CONTEXT_MIN = 5;

    ScenarioManager() = default;
    // A clone plays nothing until it is created in its scene.
    ScenarioManager(const ScenarioManager& other) : ComponentInstance<ScenarioManager>(other) {}
    ~ScenarioManager() override;

    // Registers itself, finds the battle's door beside it when no door is
    // current, runs Init and binds a line for every scenario of the loader.
    void Awake() override;
    void Update() override;
    // Empties the loader, unless the player is a new user on the way to the
    // next scenario (then only the new-user mark goes).
    void OnDestroy() override;

    // Reset, JOB_CONTEXT_MIN fresh contexts, the stock method group.
    void Init();
    // No classes, lines, contexts or switches.
    void Reset();
    // Registers every class of the group under the id a new object of it
    // gives. An id already registered is pf::ArgumentException at that
    // class; the classes before it stay registered. A group no module
    // registered adds nothing and is logged.
    void AddMethodGroup(std::string_view groupName);
    // A new object of the class registered under id; pf::KeyNotFoundException
    // "Failed to find scenario method <id>" when there is none.
    std::shared_ptr<ScenarioMethod> CreateMethod(std::string_view id) const;
    bool IsRegistered(std::string_view id) const { return methodTypes.ContainsKey(std::string(id)); }

    // None for a key never set.
    std::optional<std::string> GetSwitch(std::string_view key) const;
    void SetSwitch(const std::string& key, std::string value) { switchDic.Set(key, std::move(value)); }

    // Plays the line from the next loading pass on (this frame's, when
    // bound from a method's Start).
    void BindQueue(std::shared_ptr<JobQueue> line);
    // After a frame: forgets every pooled image, stops every job, Init, and
    // binds a line for each scenario in order.
    void ReloadScenarios(std::vector<std::shared_ptr<ScenarioInfo>> scenarios);
    // After a frame: stops every job and resets; afterwards nothing plays
    // until Init runs again.
    void Release();
    // Stops every running job (its method's Release) and destroys the
    // display objects methods handed to the interpreter.
    void ClearContext();
    // A display object a method made for the interpreter: destroyed by
    // ClearContext.
    void AddManaged(pf::SceneObject* object);

    // The local x and y of the marker "ObjectPosition/<targetName>" under
    // the interpreter's object; (0, 0) with an error line when it is
    // missing. Every caller passes isLocal true.
    pf::Vector2 GetTargetPosition(std::string_view targetName, bool isLocal = true) const;

    int ContextCount() const { return static_cast<int>(contextPool.size()); }
    const JobContext& ContextAt(int index) const { return *contextPool.at(static_cast<std::size_t>(index)); }
    const std::vector<std::shared_ptr<JobQueue>>& Lines() const { return jobLines; }

private:
    std::shared_ptr<JobContext> TakeFreeContext();
    void LoadBatch(const std::shared_ptr<JobQueue>& line);
    void BindScenarios(const std::vector<std::shared_ptr<ScenarioInfo>>& scenarios);
    pf::Routine ReloadStep(std::vector<std::shared_ptr<ScenarioInfo>> scenarios);
    pf::Routine ReleaseStep();

    pf::OrderedMap<std::string, ScenarioMethodFactory> methodTypes;
    std::vector<std::shared_ptr<JobContext>> contextPool;
    std::vector<std::shared_ptr<JobQueue>> jobLines;
    pf::OrderedMap<std::string, std::string> switchDic;
    std::vector<pf::Ref<pf::SceneObject>> managed;
};

} // namespace Scenario
