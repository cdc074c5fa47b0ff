/*
 * Spawns and removes objects by path through the spawn manager, and keeps just enough to reverse
 * either step. The virtual FullPath is the only difference between the plain commands and the
 * effect ones, so both kinds share all of the execute and undo code. Each execution sets its undo
 * flag only after the manager reports success. Since a command can be destroyed while it waits,
 * alive_ is checked before its members are touched again.
 */
#include "story/commands/engine/SpawnCommands.h"

#include "core/log/ZuLogger.h"
#include "story/actors/spawn/SpawnManager.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

namespace spawn_commands {

SpawnManager* SpawnService() { return EngineCommandValues::FindService<SpawnManager>(); }

std::string ReadPath(const Command& command, const StringParameter& path) {
    return EngineCommandValues::Read(command, path).value_or(std::string());
}

bool BlankPath(const std::string& path) { return StringUtils::IsNullEmptyOrWhiteSpace(path); }

} // namespace spawn_commands
using namespace spawn_commands;

// ---- Spawn -------------------------------------------------------------------------

void Spawn::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Path", "", &Path, true});
    // Path has an empty alias because scripts write it without a name; Params is written out as
    // "params:".
    out.push_back({"Params", std::nullopt, &Params, false});
}

std::string Spawn::FullPath() const { return ReadPath(*this, Path); }

std::string SpawnFx::FullPath() const { return SpawnManager::EffectsPathPrefix + ReadPath(*this, Path); }

pf::Task<void> Spawn::HoldResourcesAsync() {
    const std::string path = FullPath();
    SpawnManager* spawn = SpawnService();
    // The blank test looks at Path itself: for an effect the full path starts with the prefix and
    // would not be blank.
    if (!spawn || BlankPath(ReadPath(*this, Path))) co_return;
    co_await spawn->HoldResourcesAsync(holder_, path);
}

void Spawn::ReleaseResources() {
    SpawnManager* spawn = SpawnService();
    if (!spawn || BlankPath(ReadPath(*this, Path))) return;
    // Releases with the same holder object that HoldResourcesAsync passed in, so holder_ must stay
    // the same between the two calls.
    spawn->ReleaseResources(holder_.get(), FullPath());
}

pf::Task<void> Spawn::ExecuteAsync() {
    SpawnManager* spawn = SpawnService();
    if (!spawn) {
        ZuLogger::LogError("Can't resolve the spawn manager; `" + FullPath() + "` is not spawned.");
        co_return;
    }
    // This copy of the pointer lives in the coroutine, so the flag can still be read after the
    // destructor has set it to false.
    const std::shared_ptr<bool> alive = alive_;
    std::optional<SpawnedObject> spawned =
        co_await spawn->SpawnAsync(FullPath(), EngineCommandValues::Read(*this, Params));
    // The command may have gone with its script while the object appeared.
    if (!*alive) co_return;
    if (spawned && spawned->Object) spawned_ = true;
}

pf::Task<void> Spawn::UndoAsync() {
    if (!spawned_) co_return;
    // Cleared first, so the object is removed at most once per spawn.
    spawned_ = false;
    // Another command may have removed the object since, so its presence is checked before it is
    // destroyed.
    if (SpawnManager* spawn = SpawnService(); spawn && spawn->IsObjectSpawned(FullPath()))
        spawn->DestroySpawnedObject(FullPath());
}

// ---- DestroySpawned ----------------------------------------------------------------

void DestroySpawned::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Path", "", &Path, true});
    out.push_back({"Params", std::nullopt, &Params, false});
}

std::string DestroySpawned::FullPath() const { return ReadPath(*this, Path); }

std::string DestroySpawnedFx::FullPath() const { return SpawnManager::EffectsPathPrefix + ReadPath(*this, Path); }

pf::Task<void> DestroySpawned::ExecuteAsync() {
    const std::string path = FullPath();
    SpawnManager* spawn = SpawnService();
    if (!spawn) {
        ZuLogger::LogError("Can't resolve the spawn manager; `" + path + "` is not destroyed.");
        co_return;
    }
    // Taken before the removal, because the undo needs the parameters the object was spawned with,
    // not the ones given to this command.
    const std::optional<SpawnedObject> spawned = spawn->GetSpawnedObject(path);
    if (!spawned) {
        ZuLogger::LogWarning("Failed to destroy spawned object '" + path + "': the object is not found.");
        co_return;
    }
    const std::shared_ptr<bool> alive = alive_;
    const bool removed = co_await spawn->DestroySpawnedAsync(path, EngineCommandValues::Read(*this, Params));
    if (!*alive || !removed) co_return;
    destroyed_ = true;
    spawnParams_ = spawned->State.Params;
}

pf::Task<void> DestroySpawned::UndoAsync() {
    if (!destroyed_) co_return;
    // Copied to a local so that the record can be emptied before the wait; a second undo then
    // spawns nothing.
    const std::optional<SpawnParameters> params = spawnParams_;
    destroyed_ = false;
    spawnParams_.reset();
    if (SpawnManager* spawn = SpawnService()) co_await spawn->SpawnAsync(FullPath(), params);
}

} // namespace Kestrova
