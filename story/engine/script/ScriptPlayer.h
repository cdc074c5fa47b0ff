#pragma once
// Plays a script command by command: waits for the player's input where a
// command asks, fast-forwards while skip holds the time scale up, advances by
// itself in auto-play, and rewinds to any command of the played script. It
// remembers which commands were ever played (the read-only skip stops before
// anything new), holds the gosub return stack, and saves its place with the
// game.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/script/PlayedScriptRegister.h"
#include "story/engine/script/ScriptPlaylist.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

class Command;
class Script;
class ScriptManager;
class InputManager;
class ResourceProviderManager;

struct ScriptPlayerConfiguration : Configuration {
    // Global time scale while skipping.
    float SkipTimeScale = 10;
    // Seconds an auto-played line waits at least.
    float MinAutoPlayDelay = 3;
    bool UpdateActionCountOnInit = true;
};
PF_JSON_FIELDS(ScriptPlayerConfiguration, SkipTimeScale, MinAutoPlayDelay, UpdateActionCountOnInit);

enum class PlayerSkipMode { ReadOnly = 0, Everything = 1 };

// A place in a script: where a return goes back to.
struct PlaybackSpot {
    std::string ScriptName;
    int LineIndex = 0;
    int InlineIndex = 0;
    friend bool operator==(const PlaybackSpot&, const PlaybackSpot&) = default;
};
PF_JSON_FIELDS(PlaybackSpot, ScriptName, LineIndex, InlineIndex);

class ScriptPlayer : public IEngineService,
                     public IStatefulService<SettingsStateMap>,
                     public IStatefulService<GlobalStateMap>,
                     public IStatefulService<GameStateMap> {
public:
    struct Settings {
        static constexpr std::string_view FullTypeName = "Kestrova.ScriptPlayer+Settings";
        PlayerSkipMode SkipMode = PlayerSkipMode::ReadOnly;
    };
    struct GlobalState {
        static constexpr std::string_view FullTypeName = "Kestrova.ScriptPlayer+GlobalState";
        Kestrova::PlayedScriptRegister PlayedScriptRegister;
    };
    struct GameState {
        static constexpr std::string_view FullTypeName = "Kestrova.ScriptPlayer+GameState";
        std::string PlayedScriptName;
        int PlayedIndex = 0;
        bool IsWaitingForInput = false;
        bool SkipNextWaitForInput = false;
        // Bottom of the stack first.
        std::vector<PlaybackSpot> LastGosubReturnSpots;
    };

    ScriptPlayer(const ScriptPlayerConfiguration& config, ScriptManager& scripts, InputManager& input,
                 ResourceProviderManager& providers);
    ~ScriptPlayer() override;

    pf::Event<> OnPlay;
    pf::Event<> OnStop;
    pf::Event<Command*> OnCommandExecutionStart;
    pf::Event<Command*> OnCommandExecutionFinish;
    pf::Event<bool> OnSkip;
    pf::Event<bool> OnAutoPlay;
    pf::Event<bool> OnWaitingForInput;
    // Playback stopped because the script cannot go on: a jump to a script or
    // label that does not exist, a gosub past the depth cap. The failure is
    // logged before; whoever started the story takes its failure path.
    pf::Event<> OnPlaybackFailed;

    pf::Task<void> SaveServiceStateAsync(SettingsStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const SettingsStateMap& stateMap) override;
    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override;
    void DestroyService() override;
    pf::Task<void> SaveServiceStateAsync(GlobalStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const GlobalStateMap& stateMap) override;
    pf::Task<void> SaveServiceStateAsync(GameStateMap& stateMap) override;
    // A saved script that no longer loads fails the load.
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& stateMap) override;

    // Loads the script by name and plays it from the given spot (or label).
    virtual pf::Task<void> PreloadAndPlayAsync(const std::string& scriptName, int startLineIndex = 0,
                                               int startInlineIndex = 0, const std::string& label = {});
    pf::Task<void> PreloadAndPlayAsync(std::shared_ptr<const Script> script, int startLineIndex = 0,
                                       int startInlineIndex = 0);
    void Play();
    void Play(int playlistIndex);
    void Play(std::shared_ptr<const Script> script, int startLineIndex = 0, int startInlineIndex = 0);
    void Play(std::shared_ptr<const Script> script, const std::string& label);
    void Stop();
    // Stops and raises OnPlaybackFailed.
    void FailPlayback();

    pf::Task<void> SelectNextAsync();
    pf::Task<void> SelectPreviousAsync();
    pf::Task<bool> RewindAsync(int lineIndex, int inlineIndex = 0);

    void EnableSkip();
    void DisableSkip() { SetSkipActive(false); }
    void SetSkipActive(bool state);
    bool IsSkipAllowed();

    void EnableAutoPlay() { SetAutoPlayActive(true); }
    void DisableAutoPlay() { SetAutoPlayActive(false); }
    void ToggleAutoPlay() { SetAutoPlayActive(!IsAutoPlayActive); }
    void SetAutoPlayActive(bool state);

    void EnableWaitingForInput();
    void DisableWaitingForInput() { SetWaitingForInputActive(false); }
    void SetWaitingForInputActive(bool state);

    pf::Task<int> UpdateTotalActionCountAsync();

    bool IsPlaying() const { return playCTS_.has_value(); }
    // Whether a play routine still runs. IsPlaying stays true after the
    // routine ended by itself (the playlist's end, a failed command) until
    // Stop; this tells a caller waiting for a script's end that it came.
    bool IsPlayRoutineRunning() const { return *runningRoutines_ > 0; }
    bool IsNextCommandAvailable() const { return Playlist && Playlist->IsIndexValid(PlayedIndex + 1); }
    Command* PlayedCommand() const { return Playlist ? Playlist->GetCommandByIndex(PlayedIndex) : nullptr; }
    int PlayedCommandsCount() const { return playedScriptRegister_.CountPlayed(); }
    bool PlayedCommandExecuted() const {
        return !executionStack_.empty() && executionStack_.back().PlayedIndex == PlayedIndex;
    }
    PlayedScriptRegister& Register() { return playedScriptRegister_; }

    ScriptPlayerConfiguration config;
    bool IsSkipActive = false;
    bool IsAutoPlayActive = false;
    bool IsWaitingForInput = false;
    bool SkipNextWaitForInput = false;
    PlayerSkipMode SkipMode = PlayerSkipMode::ReadOnly;
    std::shared_ptr<const Script> PlayedScript;
    std::shared_ptr<ScriptPlaylist> Playlist;
    int PlayedIndex = 0;
    // Top of the stack last.
    std::vector<PlaybackSpot> LastGosubReturnSpots;
    int TotalCommandsCount = 0;

    // Commands a play routine runs in one frame when none of them waits; a
    // script that loops without a wait still lets the frame end.
    static constexpr int CommandsPerFrame = 1000;
    // Gosub return spots held at most: a gosub past it is refused, and a saved
    // game holding more does not load.
    static constexpr std::size_t MaxGosubDepth = 256;
    // Executed commands remembered for a rewind back, the latest kept; only
    // those of the played script are kept, as a rewind back stops at another
    // script's anyway.
    static constexpr std::size_t MaxRewindSnapshots = 4096;
    // UTF-16 units of the text a reader sees, which sets the auto-play wait:
    // rich-text tags "<...>" and bracketed inline commands "[...]" (each
    // closed on its own line) do not count.
    static std::size_t VisibleLength(std::string_view text);

private:
    struct ExecutionSnapshot {
        std::string PlayedScriptName;
        int PlayedIndex = 0;
    };

    pf::Task<void> PlayRoutineAsync(pf::CancellationToken token);
    pf::Task<void> ExecutePlayedCommandAsync();
    pf::Task<void> WaitForWaitingEndAsync();
    pf::Task<void> WaitForAutoPlayDelayAsync();
    pf::Task<bool> FastForwardAsync(int lineIndex, int inlineIndex, pf::CancellationToken token);
    pf::Task<bool> FastBackwardAsync(int lineIndex, int inlineIndex, pf::CancellationToken token);
    bool SelectNextCommand();
    int EndOfResourceWindow(int startIndex) const;
    void BindInputs();
    void UnbindInputs();

    ScriptManager& scripts_;
    InputManager& input_;
    ResourceProviderManager& providers_;
    std::deque<ExecutionSnapshot> executionStack_;
    PlayedScriptRegister playedScriptRegister_;
    std::optional<pf::CancellationTokenSource> playCTS_;
    // A command that plays another spot (goto, gosub, return) while the play
    // routine runs it hands the spot to that routine instead of starting a
    // routine inside it, so a loop of them keeps one routine's stack.
    bool executingOnRoutine_ = false;
    bool playedFromCommand_ = false;
    // Shared with the routines: a stopped one may finish after the player is gone.
    std::shared_ptr<int> runningRoutines_ = std::make_shared<int>(0);
    std::optional<pf::TaskCompletionSource<void>> waitingEndTCS_;
    struct Binding {
        pf::Event<>* event = nullptr;
        pf::EventToken token;
    };
    std::vector<Binding> inputBindings_;
};
PF_JSON_FIELDS(ScriptPlayer::Settings, SkipMode);
PF_JSON_FIELDS(ScriptPlayer::GlobalState, PlayedScriptRegister);
PF_JSON_FIELDS(ScriptPlayer::GameState, PlayedScriptName, PlayedIndex, IsWaitingForInput, SkipNextWaitForInput,
               LastGosubReturnSpots);

} // namespace Kestrova
