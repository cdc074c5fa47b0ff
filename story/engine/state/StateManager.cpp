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

StateManager::StateManager(const StateConfiguration& config, const EngineConfiguration& engineConfig)
    : config(config), engineConfig_(engineConfig),
      gameSlots_(PathUtils::Combine(engineConfig.GeneratedDataPath, config.SaveFolderName), config.SaveSlotMask,
                 config.QuickSaveSlotMask, config.SaveSlotLimit, config.QuickSaveSlotLimit),
      globalSlots_(PathUtils::Combine(engineConfig.GeneratedDataPath, config.SaveFolderName),
                   config.DefaultGlobalSlotId),
      settingsSlots_(PathUtils::Combine(engineConfig.GeneratedDataPath), config.DefaultSettingsSlotId) {}

void StateManager::SetGlobalState(std::shared_ptr<GlobalStateMap> state) {
    if (!state) throw pf::ArgumentNullException("The global state cannot be none.");
    globalState_ = std::move(state);
}

void StateManager::SetSettingsState(std::shared_ptr<SettingsStateMap> state) {
    if (!state) throw pf::ArgumentNullException("The settings state cannot be none.");
    settingsState_ = std::move(state);
}

std::string StateManager::LastQuickSaveSlotId() const { return gameSlots_.IndexToQuickSaveSlotId(1); }

bool StateManager::QuickLoadAvailable() const { return gameSlots_.SaveSlotExists(LastQuickSaveSlotId()); }

bool StateManager::AnyGameSaveExists() const { return gameSlots_.AnySaveExists(); }

pf::Task<void> StateManager::InitializeServiceAsync() {
    pf::Task<std::shared_ptr<SettingsStateMap>> settings = LoadSettingsAsync();
    SetSettingsState(co_await settings);
    pf::Task<std::shared_ptr<GlobalStateMap>> global = LoadGlobalStateAsync();
    SetGlobalState(co_await global);
}

template <class TStateMap>
pf::Task<void> StateManager::SaveAllServicesToStateAsync(TStateMap& state) {
    for (IStatefulService<TStateMap>* service : Engine::GetAllServices<IStatefulService<TStateMap>>()) {
        pf::Task<void> saving = service->SaveServiceStateAsync(state);
        co_await saving;
    }
}

template <class TStateMap>
pf::Task<void> StateManager::LoadAllServicesFromStateAsync(const TStateMap& state) {
    for (IStatefulService<TStateMap>* service : Engine::GetAllServices<IStatefulService<TStateMap>>()) {
        pf::Task<void> loading = service->LoadServiceStateAsync(state);
        co_await loading;
    }
}

template <class TStateMap>
pf::Task<std::shared_ptr<TStateMap>> StateManager::LoadStateSlotAsync(SaveSlotManager<TStateMap>& slots,
                                                                      std::string slotId) {
    pf::Task<std::shared_ptr<TStateMap>> reading = slots.LoadOrDefaultAsync(std::move(slotId));
    std::shared_ptr<TStateMap> state = co_await reading;
    pf::Task<void> loading = LoadAllServicesFromStateAsync(*state);
    co_await loading;
    co_return state;
}

template <class TStateMap>
pf::Task<std::shared_ptr<TStateMap>> StateManager::SaveStateSlotAsync(SaveSlotManager<TStateMap>& slots,
                                                                      std::string slotId,
                                                                      std::shared_ptr<TStateMap> state) {
    pf::Task<void> saving = SaveAllServicesToStateAsync(*state);
    co_await saving;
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
    SaveSlotManager<>::CheckSlotId(slotId);
    auto state = std::make_shared<GameStateMap>();
    OnGameSaveStarted.Raise(GameSaveLoadArgs{slotId, quick, state});
    state->SetSaveDateTime(pf::DateTime::Now());
    CaptureThumbnailInto(*state);
    pf::Task<void> saving = SaveAllServicesToStateAsync(*state);
    co_await saving;
    // A quick save rotates the older ones up in the turn of its own write.
    pf::Task<void> writing = quick ? gameSlots_.SaveQuickSaveAsync(*state) : gameSlots_.SaveAsync(slotId, *state);
    co_await writing;
    pf::Task<std::shared_ptr<GlobalStateMap>> savingGlobal = SaveGlobalStateAsync();
    co_await savingGlobal;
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
    if (!gameSlots_.SaveSlotExists(slotId)) {
        ZuLogger::LogError(pf::Format(quick ? "Slot '{0}' not found when quick-loading '{1}' data."
                                            : "Slot '{0}' not found when loading '{1}' data.",
                                      slotId, GameStateMap::FullTypeName));
        co_return nullptr;
    }
    // Read and checked whole before anything is announced or reset.
    pf::Task<std::shared_ptr<GameStateMap>> reading = gameSlots_.LoadAsync(slotId);
    std::shared_ptr<GameStateMap> state = co_await reading;
    if (!state) co_return nullptr; // gone since the check; LoadAsync logged it
    OnLoadStarted.Raise();
    OnGameLoadStarted.Raise(GameSaveLoadArgs{slotId, quick, nullptr});
    pf::Task<void> resetting = ResetEngineAsync();
    co_await resetting;
    pf::Task<void> loading = LoadAllServicesFromStateAsync(*state);
    co_await loading;
    OnLoadFinished.Raise();
    OnGameLoadFinished.Raise(GameSaveLoadArgs{slotId, quick, state});
    co_return state;
}

pf::Task<void> StateManager::ResetEngineAsync() {
    if (config.LoadStartDelay > 0) {
        pf::Task<void> waiting = AsyncExtensions::WaitAsync(pf::WaitForSeconds(config.LoadStartDelay));
        co_await waiting;
    }
    Engine::Reset();
    pf::Task<std::shared_ptr<pf::AsyncOperation>> releasing = AsyncExtensions::WaitAsync(
        pf::Resources::UnloadUnusedAssets());
    co_await releasing;
}

void StateManager::CaptureThumbnailInto(GameStateMap& state) {
    // Asked for without the not-found log: an engine may run without a camera.
    const std::vector<IThumbnailCamera*> cameras = Engine::GetAllServices<IThumbnailCamera>();
    if (cameras.empty()) return;
    if (pf::Texture2D* thumbnail = cameras.front()->CaptureThumbnail()) state.SetThumbnail(*thumbnail);
}

pf::Task<void> StateManager::ResetStateAsync(std::vector<std::function<pf::Task<void>()>> additionalTasks) {
    OnLoadStarted.Raise();
    pf::Task<void> resetting = ResetEngineAsync();
    co_await resetting;
    for (auto& start : additionalTasks) {
        if (!start) continue;
        pf::Task<void> running = start();
        co_await running;
    }
    OnLoadFinished.Raise();
}

} // namespace Kestrova
