#pragma once
// The stock methods that shape a scenario's flow: waiting, batch ends,
// switches, child elements played when a switch holds, again and again, or
// beside the line, and the jump to another scenario or another scene. All
// of them block, so each ends its batch.
//
// - wait: `ms` of scaled game time from its start (absent: done at once).
// - sync: nothing but the batch end: what follows starts once everything
//   before it has finished.
// - switch: stores `value` under `id` (no `value` stores none).
// - condition: when the switch `switch` reads exactly "true", plays its
//   children as a line of their own and holds its line until they are done;
//   anything else (absent, "True") passes at once.
// - loop: sets the switch `switch` to "true" when it was never set; unless
//   it read "false", plays its children on a new line, followed by the loop
//   itself again while the switch reads "true". Holds its line one frame.
// - parallel: plays its children on a new line beside its own.
// - end: every pooled image goes; no line stops.
// - scenarioLoad: the interpreter reloads with the catalogue record `id`.
// - sceneLoad: changes to the scene `scene` (name or number of a scene
//   type), with `scenarioID` made the loader's only scenario first and the
//   scripted battle root made first for "Ingame".
//
// Decided:
// - The lines condition and loop make are dropped from the interpreter once
//   they have played out, as parallel's are: a loop would otherwise leave
//   one empty line per pass, walked every frame until the next reset.
// - A scene number no scene type declares is refused like a bad name, and a
//   scenarioID that does not read as a number fails before the loader
//   changes: either way nothing changes.
// - A failed start (no switch key, a bad number) is logged by the job
//   reader and the job ends on its first update; a loop without a key
//   starts no pass.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/app/GameSceneTypes.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace Scenario {
class JobQueue;
}

namespace Scenario::ScenarioMethods {

class Wait : public ScenarioMethod {
public:
    std::string GetID() const override { return "wait"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;

    double endTime = 0;
};

class Sync : public ScenarioMethod {
public:
    std::string GetID() const override { return "sync"; }
    bool IsBlockMethod() const override { return true; }
};

class Switch : public ScenarioMethod {
public:
    std::string GetID() const override { return "switch"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
};

class Condition : public ScenarioMethod {
public:
    std::string GetID() const override { return "condition"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;

    std::shared_ptr<JobQueue> queue;
};

class Loop : public ScenarioMethod {
public:
    std::string GetID() const override { return "loop"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;

    std::string switchKey;
};

class Parallel : public ScenarioMethod {
public:
    std::string GetID() const override { return "parallel"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
};

class End : public ScenarioMethod {
public:
    std::string GetID() const override { return "end"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
};

class ScenarioLoad : public ScenarioMethod {
public:
    std::string GetID() const override { return "scenarioLoad"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
};

class SceneLoad : public ScenarioMethod {
public:
    std::string GetID() const override { return "sceneLoad"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    // What the element does: with a scenario id, the scenarios played so far
    // are logged cleared and that one alone is queued; the battle scene gets
    // its scripted root; then the scene changes.
    static void Load(ZuE_GAMESCENE_TYPE scene, std::optional<std::int32_t> scenarioId);
};

} // namespace Scenario::ScenarioMethods
