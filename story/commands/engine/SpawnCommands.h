#pragma once
// The commands that put templates into the story scene through the spawn
// manager and take them out again:
//   "@Spawn Path params:a,b"     spawns the template of Path with its parameters
//   "@despawn Path params:a"     lets it finish with the parameters, then removes it
//   "@fx Rain params:300,2"      the same for the stock effects ("Kestrova/FX/<name>")
//   "@stopFx Rain params:3"
// A spawn is undone by removing the object at once; a removal by spawning
// it again with the parameters of its spawn. The contracts a spawned object
// may implement are those of story/actors/spawn/SpawnContracts.h. Without
// the spawn manager each command logs an error and completes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "story/actors/spawn/SpawnContracts.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

class SpawnManager;

class Spawn : public Command, public IPreloadable {
public:
    using IParameterized = ISpawnParameterized;
    using IAwaitable = ISpawnAwaitable;

    StringParameter Path;
    StringListParameter Params;

    const char* ClassName() const override { return "Spawn"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

    // The path handed to the spawn manager.
    virtual std::string FullPath() const;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    bool spawned_ = false;
    std::shared_ptr<const int> holder_ = std::make_shared<const int>(0);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~Spawn() override { *alive_ = false; }
};

// "@fx Name": a stock effect.
class SpawnFx : public Spawn {
public:
    static constexpr const char* Alias = "fx";
    const char* ClassName() const override { return "SpawnFx"; }
    std::string FullPath() const override;
};

class DestroySpawned : public Command {
public:
    static constexpr const char* Alias = "despawn";
    using IParameterized = IDestroySpawnedParameterized;
    using IAwaitable = IDestroySpawnedAwaitable;

    StringParameter Path;
    StringListParameter Params;

    const char* ClassName() const override { return "DestroySpawned"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;

    virtual std::string FullPath() const;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    bool destroyed_ = false;
    std::optional<SpawnParameters> spawnParams_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~DestroySpawned() override { *alive_ = false; }
};

// "@stopFx Name": removes a stock effect.
class DestroySpawnedFx : public DestroySpawned {
public:
    static constexpr const char* Alias = "stopFx";
    const char* ClassName() const override { return "DestroySpawnedFx"; }
    std::string FullPath() const override;
};

} // namespace Kestrova
