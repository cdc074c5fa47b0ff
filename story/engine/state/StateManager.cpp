/*
 * Saves and loads the game, global and settings state by passing a state map between the services
 * and the slot managers. A save lets each service write its records into a map and then writes the
 * map to a slot; a load reads the map first and then lets each service apply it. Saving a game
 * also saves the global state, and loading one resets the engine before the records are applied.
 * Operations take a RunWatch before they wait and ask it afterwards, because the engine and this
 * manager may be gone by then. InitializeServiceAsync has to supply the live settings and global
 * maps before those can be saved.
 */
#include "story/engine/state/StateManager.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Wait.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/PathUtils.h"

namespace Kestrova {

// Game and global slots share one folder, while settings lie directly in the generated data path.
// Each slot manager has its own queue, so file work is ordered within one kind of state but not
// between kinds.
StateManager::StateManager(const StateConfiguration& config, const EngineConfiguration& engineConfig)
    : config(config), engineConfig_(engineConfig),
      gameSlots_(PathUtils::Combine(engineConfig.GeneratedDataPath, config.SaveFolderName), config.SaveSlotMask,
                 config.QuickSaveSlotMask, config.SaveSlotLimit, config.QuickSaveSlotLimit),
      globalSlots_(PathUtils::Combine(engineConfig.GeneratedDataPath, config.SaveFolderName),
                   config.DefaultGlobalSlotId),
      settingsSlots_(PathUtils::Combine(engineConfig.GeneratedDataPath), config.DefaultSettingsSlotId) {}

// Two things can end a run: this manager is freed, or the engine's generation changes because
// another run has begun. The watch holds its own values, so it can be asked after the manager is
// gone.
bool StateManager::RunWatch::Current() const { return owner.Alive() && Engine::Generation() == generation; }

void StateManager::RunWatch::ThrowIfEnded(const char* operation) const {
    if (Current()) return;
    throw pf::OperationCanceledException(std::string("The story engine was destroyed before ") + operation +
                                         " finished.");
}

StateManager::RunWatch StateManager::WatchRun() const { return RunWatch{lifetime_.Observe(), Engine::Generation()}; }

void StateManager::SetGlobalState(std::shared_ptr<GlobalStateMap> state) {
    // SaveGlobalStateAsync dereferences the live map without a check, so none must never get in
    // here. A save already running holds its own reference to the map replaced.
    if (!state) throw pf::ArgumentNullException("The global state cannot be none.");
    globalState_ = std::move(state);
}

void StateManager::SetSettingsState(std::shared_ptr<SettingsStateMap> state) {
    if (!state) throw pf::ArgumentNullException("The settings state cannot be none.");
    settingsState_ = std::move(state);
}

// The rotation frees index 1 for each new quick save, so the newest one is there. With the mask
// "GameQuickSave{0:000}" the id is "GameQuickSave001".
std::string StateManager::LastQuickSaveSlotId() const { return gameSlots_.IndexToQuickSaveSlotId(1); }

// Looks at index 1 alone: a quick save left only at index 2 does not count.
bool StateManager::QuickLoadAvailable() const { return gameSlots_.SaveSlotExists(LastQuickSaveSlotId()); }

bool StateManager::AnyGameSaveExists() const { return gameSlots_.AnySaveExists(); }

// Settings are read and applied to their services before the global state is touched. Each map
// becomes the live one only after its services have loaded from it, so a failure in between leaves
// the member as it was.
pf::Task<void> StateManager::InitializeServiceAsync() {
    const RunWatch run = WatchRun();
    pf::Task<std::shared_ptr<SettingsStateMap>> settings = LoadSettingsAsync();
    std::shared_ptr<SettingsStateMap> settingsState = co_await settings;
    run.ThrowIfEnded("the state start-up");
    SetSettingsState(std::move(settingsState));
    pf::Task<std::shared_ptr<GlobalStateMap>> global = LoadGlobalStateAsync();
    std::shared_ptr<GlobalStateMap> globalState = co_await global;
    run.ThrowIfEnded("the state start-up");
    SetGlobalState(std::move(globalState));
}

// The map is only borrowed across the waits, so the caller must keep it alive; the callers here
// hold a shared pointer in their own frames.
template <class TStateMap>
pf::Task<void> StateManager::SaveAllServicesToStateAsync(TStateMap& state) {
    const RunWatch run = WatchRun();
    for (IStatefulService<TStateMap>* service : Engine::GetAllServices<IStatefulService<TStateMap>>()) {
        pf::Task<void> saving = service->SaveServiceStateAsync(state);
        co_await saving;
        // Checked after every service, because the remaining pointers in the list may belong to a
        // destroyed engine.
        run.ThrowIfEnded("the services' records were taken");
    }
}

template <class TStateMap>
pf::Task<void> StateManager::LoadAllServicesFromStateAsync(const TStateMap& state) {
    const RunWatch run = WatchRun();
    for (IStatefulService<TStateMap>* service : Engine::GetAllServices<IStatefulService<TStateMap>>()) {
        pf::Task<void> loading = service->LoadServiceStateAsync(state);
        co_await loading;
        run.ThrowIfEnded("the services' records were applied");
    }
}

// A slot without a file gets one with default data first, so a first start takes the same path as
// a later one. The map returned is not made the live one here.
template <class TStateMap>
pf::Task<std::shared_ptr<TStateMap>> StateManager::LoadStateSlotAsync(SaveSlotManager<TStateMap>& slots,
                                                                      std::string slotId) {
    const RunWatch run = WatchRun();
    pf::Task<std::shared_ptr<TStateMap>> reading = slots.LoadOrDefaultAsync(std::move(slotId));
    std::shared_ptr<TStateMap> state = co_await reading;
    run.ThrowIfEnded("a state slot was loaded");
    pf::Task<void> loading = LoadAllServicesFromStateAsync(*state);
    co_await loading;
    co_return state;
}

// Taking the shared pointer by value keeps the map alive through both waits, even when the live
// map is replaced.
template <class TStateMap>
pf::Task<std::shared_ptr<TStateMap>> StateManager::SaveStateSlotAsync(SaveSlotManager<TStateMap>& slots,
                                                                      std::string slotId,
                                                                      std::shared_ptr<TStateMap> state) {
    const RunWatch run = WatchRun();
    pf::Task<void> saving = SaveAllServicesToStateAsync(*state);
    co_await saving;
    run.ThrowIfEnded("a state slot was saved");
    // The file lands whole even if the engine goes meanwhile; nothing of
    // this manager is needed after it.
    pf::Task<void> writing = slots.SaveAsync(std::move(slotId), *state);
    co_await writing;
    co_return state;
}

pf::Task<std::shared_ptr<SettingsStateMap>> StateManager::LoadSettingsAsync() {
    return LoadStateSlotAsync(settingsSlots_, config.DefaultSettingsSlotId);
}

pf::Task<std::shared_ptr<GlobalStateMap>> StateManager::LoadGlobalStateAsync() {
    return LoadStateSlotAsync(globalSlots_, config.DefaultGlobalSlotId);
}

// The live map is the one written, also if it is replaced meanwhile.
pf::Task<std::shared_ptr<SettingsStateMap>> StateManager::SaveSettingsAsync() {
    return SaveStateSlotAsync(settingsSlots_, config.DefaultSettingsSlotId, settingsState_);
}

pf::Task<std::shared_ptr<GlobalStateMap>> StateManager::SaveGlobalStateAsync() {
    return SaveStateSlotAsync(globalSlots_, config.DefaultGlobalSlotId, globalState_);
}

pf::Task<std::shared_ptr<GameStateMap>> StateManager::SaveGameAsync(std::string slotId) {
    return SaveGameSlotAsync(std::move(slotId), false);
}

pf::Task<std::shared_ptr<GameStateMap>> StateManager::QuickSaveAsync() {
    return SaveGameSlotAsync(LastQuickSaveSlotId(), true);
}

pf::Task<std::shared_ptr<GameStateMap>> StateManager::SaveGameSlotAsync(std::string slotId, bool quick) {
    // SaveAsync checks the id too, but only after the start event and the services' work; here a
    // bad id is refused before any listener hears of a save.
    SaveSlotManager<>::CheckSlotId(slotId);
    const RunWatch run = WatchRun();
    auto state = std::make_shared<GameStateMap>();
    // Listeners get the map while it is still empty. The finish event hands out the same object,
    // filled by then.
    OnGameSaveStarted.Raise(GameSaveLoadArgs{slotId, quick, state});
    state->SetSaveDateTime(pf::DateTime::Now());
    // Taken before the first wait, so the picture belongs to the moment of the request and not to
    // a later frame.
    CaptureThumbnailInto(*state);
    pf::Task<void> saving = SaveAllServicesToStateAsync(*state);
    co_await saving;
    // Ending here leaves the disk untouched, since no file work has been asked for yet.
    run.ThrowIfEnded("the game save");
    // A quick save rotates the older ones up in the turn of its own write.
    pf::Task<void> writing = quick ? gameSlots_.SaveQuickSaveAsync(*state) : gameSlots_.SaveAsync(slotId, *state);
    co_await writing;
    // The slot write ends normally even when its manager was destroyed meanwhile, so the lost
    // engine shows only through this check.
    if (!run.Current()) {
        ZuLogger::LogWarning("The story engine was destroyed while saving slot `" + slotId +
                             "`: the slot was written, the global state was not.");
        run.ThrowIfEnded("the game save");
    }
    // The global state follows the game slot: when the slot write fails, its exception leaves
    // before this line and the global file stays as it was.
    pf::Task<std::shared_ptr<GlobalStateMap>> savingGlobal = SaveGlobalStateAsync();
    co_await savingGlobal;
    // Everything is on disk; only the announcement needs the manager.
    if (!run.Current()) co_return state;
    OnGameSaveFinished.Raise(GameSaveLoadArgs{slotId, quick, state});
    co_return state;
}

pf::Task<std::shared_ptr<GameStateMap>> StateManager::LoadGameAsync(std::string slotId) {
    return LoadGameSlotAsync(std::move(slotId), false);
}

pf::Task<std::shared_ptr<GameStateMap>> StateManager::QuickLoadAsync() {
    return LoadGameSlotAsync(LastQuickSaveSlotId(), true);
}

pf::Task<std::shared_ptr<GameStateMap>> StateManager::LoadGameSlotAsync(std::string slotId, bool quick) {
    // Answers a missing slot before the slot manager raises its load events. An id that is not a
    // plain file name throws here instead of returning none.
    if (!gameSlots_.SaveSlotExists(slotId)) {
        ZuLogger::LogError(pf::Format(quick ? "Slot '{0}' not found when quick-loading '{1}' data."
                                            : "Slot '{0}' not found when loading '{1}' data.",
                                      slotId, GameStateMap::FullTypeName));
        co_return nullptr;
    }
    // Read and checked whole before anything is announced or reset.
    const RunWatch run = WatchRun();
    pf::Task<std::shared_ptr<GameStateMap>> reading = gameSlots_.LoadAsync(slotId);
    std::shared_ptr<GameStateMap> state = co_await reading;
    run.ThrowIfEnded("the game load");
    if (!state) co_return nullptr; // gone since the check; LoadAsync logged it
    // The general load event comes before the game's own, at the start and at the end alike.
    // ResetStateAsync raises only the general pair.
    OnLoadStarted.Raise();
    OnGameLoadStarted.Raise(GameSaveLoadArgs{slotId, quick, nullptr});
    // The reset must come before the records are applied, so that services load into a fresh state
    // instead of having it reset afterwards.
    pf::Task<void> resetting = ResetEngineAsync();
    co_await resetting;
    pf::Task<void> loading = LoadAllServicesFromStateAsync(*state);
    co_await loading;
    run.ThrowIfEnded("the game load");
    OnLoadFinished.Raise();
    OnGameLoadFinished.Raise(GameSaveLoadArgs{slotId, quick, state});
    co_return state;
}

pf::Task<void> StateManager::ResetEngineAsync() {
    const RunWatch run = WatchRun();
    // With a delay of 0 or less there is no wait, and the engine is reset within the same call.
    if (config.LoadStartDelay > 0) {
        pf::Task<void> waiting = AsyncExtensions::WaitAsync(pf::WaitForSeconds(config.LoadStartDelay));
        co_await waiting;
        // Never reset an engine started since: it is not the one asked.
        run.ThrowIfEnded("the engine reset");
    }
    Engine::Reset();
    // Unloading follows the reset, so assets the reset let go of already count as unused.
    pf::Task<std::shared_ptr<pf::AsyncOperation>> releasing = AsyncExtensions::WaitAsync(
        pf::Resources::UnloadUnusedAssets());
    co_await releasing;
}

void StateManager::CaptureThumbnailInto(GameStateMap& state) {
    // Asked for without the not-found log: an engine may run without a camera.
    const std::vector<IThumbnailCamera*> cameras = Engine::GetAllServices<IThumbnailCamera>();
    if (cameras.empty()) return;
    // Only the first camera in the list is asked. When it gives no picture, the map simply keeps
    // no thumbnail.
    if (pf::Texture2D* thumbnail = cameras.front()->CaptureThumbnail()) state.SetThumbnail(*thumbnail);
}

// The tasks run one after another, after the reset and before the finish event, so listeners of
// OnLoadFinished find their work done. The list is held by value, which keeps each function and
// its captures alive while its task is waiting. A task that throws stops those after it.
pf::Task<void> StateManager::ResetStateAsync(std::vector<std::function<pf::Task<void>()>> additionalTasks) {
    const RunWatch run = WatchRun();
    OnLoadStarted.Raise();
    pf::Task<void> resetting = ResetEngineAsync();
    co_await resetting;
    for (auto& start : additionalTasks) {
        // Calling an empty std::function would throw std::bad_function_call, so empty entries are
        // skipped.
        if (!start) continue;
        pf::Task<void> running = start();
        co_await running;
        run.ThrowIfEnded("the state reset");
    }
    OnLoadFinished.Raise();
}

} // namespace Kestrova
