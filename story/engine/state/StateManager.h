#pragma once
// Saves, loads and resets the story engine's state. It knows nothing of what
// a service stores: every service that keeps state implements
// IStatefulService for the map types it takes part in, and the manager asks
// them one after the other, in the engine's service order, to write
// themselves into a map or read themselves back; the slot managers do the
// file work.
//
// Decided:
// - A slot id is checked before anything happens: an id that could name a
//   file outside the save folder fails the operation with
//   pf::ArgumentException, with no event raised and no file touched. Any
//   other id is accepted, also one beyond SaveSlotLimit (the save menu does
//   not list it; AnyGameSaveExists counts it).
// - A game load reads and checks the whole slot file before it announces the
//   load or resets anything: a file that is not JSON, or whose records do
//   not pair up or are not JSON, fails the load with its error and leaves
//   the engine as it was. Only a service failing to apply its own records
//   can still leave the engine reset and partly loaded.
// - A game save writes the game slot, then the global state. When the global
//   write fails the save fails with that error, but the game slot just
//   written stays: it is a whole save of its own, and the global state on
//   disk is still the one of the previous save.
// - Operations are not refused while others run; the file work of one slot
//   manager takes turns, so they never interleave on disk. A quick save takes
//   the services' records when it is asked for and rotates the older quick
//   saves up in the same turn as its own write, so two quick saves asked for
//   at once keep both.
// - The engine may be destroyed (a story ending) while an operation waits on
//   a service or on file work: each goes on after a wait only while this
//   manager and the engine run whose services it asks are still there, and
//   otherwise ends canceled (pf::OperationCanceledException), touching
//   nothing of either. A slot write already under way still lands whole: a
//   game save whose slot was written then ends canceled with a warning, and
//   the global state on disk stays the one of the previous save, as when its
//   write fails. A save still gathering its records writes nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/state/GameStateSlotManager.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/OwnerLifetime.h"
#include "story/engine/state/StateMap.h"
#include "story/engine/state/StateSlotManager.h"

namespace Kestrova {

struct StateConfiguration : Configuration {
    // Folder of the game saves, quick saves and global state, inside the
    // engine's generated-data folder.
    std::string SaveFolderName = "Saves";
    std::string DefaultSettingsSlotId = "Settings";
    std::string DefaultGlobalSlotId = "GlobalSave";
    // Turn a 1-based index into a slot id.
    std::string SaveSlotMask = "GameSave{0:000}";
    std::string QuickSaveSlotMask = "GameQuickSave{0:000}";
    // Game slots the save menu lists; quick saves kept.
    int SaveSlotLimit = 99;
    int QuickSaveSlotLimit = 9;
    // Seconds of game time between the load-started events and the reset,
    // so the loading screen can cover the screen first.
    float LoadStartDelay = 0.3f;
    // Read by the commands that move play to another script: reset first.
    bool ResetStateOnLoad = true;
};
PF_JSON_FIELDS(StateConfiguration, SaveFolderName, DefaultSettingsSlotId, DefaultGlobalSlotId, SaveSlotMask,
               QuickSaveSlotMask, SaveSlotLimit, QuickSaveSlotLimit, LoadStartDelay, ResetStateOnLoad);

struct GameSaveLoadArgs {
    std::string SlotId;
    // A quick save or a quick load.
    bool Quick = false;
    // None in the load-started event.
    std::shared_ptr<GameStateMap> StateMap;
};

class StateManager : public IEngineService {
public:
    StateManager(const StateConfiguration& config, const EngineConfiguration& engineConfig);

    pf::Event<const GameSaveLoadArgs&> OnGameSaveStarted;
    pf::Event<const GameSaveLoadArgs&> OnGameSaveFinished;
    pf::Event<const GameSaveLoadArgs&> OnGameLoadStarted;
    pf::Event<const GameSaveLoadArgs&> OnGameLoadFinished;
    // Raised by game loads and by resets.
    pf::Event<> OnLoadStarted;
    pf::Event<> OnLoadFinished;

    // The live global state and settings; never none.
    GlobalStateMap& GlobalState() const { return *globalState_; }
    void SetGlobalState(std::shared_ptr<GlobalStateMap> state);
    SettingsStateMap& SettingsState() const { return *settingsState_; }
    void SetSettingsState(std::shared_ptr<SettingsStateMap> state);

    Kestrova::GameStateSlotManager& GameStateSlotManager() { return gameSlots_; }
    Kestrova::GlobalStateSlotManager& GlobalStateSlotManager() { return globalSlots_; }
    Kestrova::SettingsSlotManager& SettingsSlotManager() { return settingsSlots_; }

    // The quick-save slot of index 1, which holds the newest quick save.
    std::string LastQuickSaveSlotId() const;
    bool QuickLoadAvailable() const;
    // Any game save or quick save file.
    bool AnyGameSaveExists() const;
    bool ResetStateOnLoad() const { return config.ResetStateOnLoad; }

    // Loads the settings, then the global state, into the live maps.
    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override {}
    void DestroyService() override {}

    pf::Task<std::shared_ptr<GameStateMap>> SaveGameAsync(std::string slotId);
    pf::Task<std::shared_ptr<GameStateMap>> QuickSaveAsync();
    // None (after logging it) when the slot has no file.
    pf::Task<std::shared_ptr<GameStateMap>> LoadGameAsync(std::string slotId);
    pf::Task<std::shared_ptr<GameStateMap>> QuickLoadAsync();

    pf::Task<std::shared_ptr<GlobalStateMap>> SaveGlobalStateAsync();
    pf::Task<std::shared_ptr<SettingsStateMap>> SaveSettingsAsync();
    // Read the slot and load the services from it; the live maps stay as they
    // are (only initialisation replaces them).
    pf::Task<std::shared_ptr<GlobalStateMap>> LoadGlobalStateAsync();
    pf::Task<std::shared_ptr<SettingsStateMap>> LoadSettingsAsync();

    // Announces a load, resets every service, runs each of the tasks in turn
    // (each started when the one before has completed) and announces the end.
    pf::Task<void> ResetStateAsync(std::vector<std::function<pf::Task<void>()>> additionalTasks = {});

    StateConfiguration config;

private:
    // Taken when an operation starts; asked after each of its waits.
    struct RunWatch {
        OwnerLifetime::Watch owner;
        unsigned generation = 0;
        bool Current() const;
        // pf::OperationCanceledException naming the operation unless current.
        void ThrowIfEnded(const char* operation) const;
    };
    RunWatch WatchRun() const;

    template <class TStateMap>
    pf::Task<void> SaveAllServicesToStateAsync(TStateMap& state);
    template <class TStateMap>
    pf::Task<void> LoadAllServicesFromStateAsync(const TStateMap& state);

    // Settings and global state: read (a missing file first written empty)
    // and loaded into the services; written from the services.
    template <class TStateMap>
    pf::Task<std::shared_ptr<TStateMap>> LoadStateSlotAsync(SaveSlotManager<TStateMap>& slots, std::string slotId);
    template <class TStateMap>
    pf::Task<std::shared_ptr<TStateMap>> SaveStateSlotAsync(SaveSlotManager<TStateMap>& slots, std::string slotId,
                                                            std::shared_ptr<TStateMap> state);

    pf::Task<std::shared_ptr<GameStateMap>> SaveGameSlotAsync(std::string slotId, bool quick);
    pf::Task<std::shared_ptr<GameStateMap>> LoadGameSlotAsync(std::string slotId, bool quick);
    // The delay, the engine reset and the release of assets nothing holds.
    pf::Task<void> ResetEngineAsync();
    // The camera's thumbnail of the story view, when a camera is there.
    static void CaptureThumbnailInto(GameStateMap& state);

    EngineConfiguration engineConfig_;
    Kestrova::GameStateSlotManager gameSlots_;
    Kestrova::GlobalStateSlotManager globalSlots_;
    Kestrova::SettingsSlotManager settingsSlots_;
    std::shared_ptr<GlobalStateMap> globalState_ = std::make_shared<GlobalStateMap>();
    std::shared_ptr<SettingsStateMap> settingsState_ = std::make_shared<SettingsStateMap>();
    OwnerLifetime lifetime_;
};

} // namespace Kestrova
