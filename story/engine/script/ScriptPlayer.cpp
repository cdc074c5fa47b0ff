/*
 * Plays a script by executing the commands of its playlist one after another. The Play overloads
 * settle PlayedScript, Playlist and PlayedIndex, then start a run with its own cancellation
 * source, and PlayRoutineAsync executes the command at PlayedIndex and moves on until it is
 * stopped or the list ends. Commands may call Play or Stop while they run, so code after a wait
 * works from local copies and its own token. Rewinding stops normal playback and drives the same
 * commands itself, forwards by executing them under skip and backwards by undoing the snapshots in
 * executionStack_.
 */
#include "story/engine/script/ScriptPlayer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/Utf16.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptManager.h"

namespace Kestrova {

namespace {

bool IsBefore(const Command& command, int lineIndex, int inlineIndex) {
    return command.LineIndex < lineIndex || (command.LineIndex == lineIndex && command.InlineIndex < inlineIndex);
}

// Null for a missing playlist or an index out of range, so callers may ask for the neighbours of
// the first and last command without checking.
std::shared_ptr<Command> CommandAt(const ScriptPlaylist* playlist, int index) {
    if (!playlist || !playlist->IsIndexValid(index)) return nullptr;
    return playlist->Commands()[static_cast<std::size_t>(index)];
}

} // namespace

ScriptPlayer::ScriptPlayer(const ScriptPlayerConfiguration& config, ScriptManager& scripts, InputManager& input,
                           ResourceProviderManager& providers)
    : config(config), scripts_(scripts), input_(input), providers_(providers) {}

// The input handlers capture this player, so they must be removed before it is gone.
ScriptPlayer::~ScriptPlayer() { UnbindInputs(); }

// ---- state ------------------------------------------------------------------

pf::Task<void> ScriptPlayer::SaveServiceStateAsync(SettingsStateMap& stateMap) {
    stateMap.SerializeObject(Settings{SkipMode});
    co_return;
}

pf::Task<void> ScriptPlayer::LoadServiceStateAsync(const SettingsStateMap& stateMap) {
    // A map without saved settings gives the defaults of Settings.
    SkipMode = stateMap.DeserializeObject<Settings>().value_or(Settings{}).SkipMode;
    co_return;
}

pf::Task<void> ScriptPlayer::SaveServiceStateAsync(GlobalStateMap& stateMap) {
    stateMap.SerializeObject(GlobalState{playedScriptRegister_});
    co_return;
}

pf::Task<void> ScriptPlayer::LoadServiceStateAsync(const GlobalStateMap& stateMap) {
    playedScriptRegister_ = stateMap.DeserializeObject<GlobalState>().value_or(GlobalState{}).PlayedScriptRegister;
    co_return;
}

pf::Task<void> ScriptPlayer::SaveServiceStateAsync(GameStateMap& stateMap) {
    GameState state;
    // An empty name records that nothing was played; loading takes it as nothing to restore.
    state.PlayedScriptName = PlayedScript ? PlayedScript->Name() : std::string();
    state.PlayedIndex = PlayedIndex;
    state.IsWaitingForInput = IsWaitingForInput;
    state.SkipNextWaitForInput = SkipNextWaitForInput;
    state.LastGosubReturnSpots = LastGosubReturnSpots;
    stateMap.SerializeObject(state);
    co_return;
}

pf::Task<void> ScriptPlayer::LoadServiceStateAsync(const GameStateMap& stateMap) {
    const GameState state = stateMap.DeserializeObject<GameState>().value_or(GameState{});
    // Covers both a map without player state and a save made while nothing was played. The player
    // is then left as it is.
    if (state.PlayedScriptName.empty()) co_return;
    PlayedIndex = state.PlayedIndex;
    SetWaitingForInputActive(state.IsWaitingForInput);
    SkipNextWaitForInput = state.SkipNextWaitForInput;
    std::shared_ptr<Script> script = co_await scripts_.LoadScriptAsync(state.PlayedScriptName);
    if (!script) {
        throw pf::InvalidOperationException("Failed to load game state of the script player: script `" +
                                            state.PlayedScriptName + "` wasn't able to load.");
    }
    // Checked before the spots are taken over, so a saved list deeper than the limit never becomes
    // the return stack.
    if (state.LastGosubReturnSpots.size() > MaxGosubDepth) {
        throw pf::InvalidOperationException("Failed to load game state of the script player: " +
                                            std::to_string(state.LastGosubReturnSpots.size()) +
                                            " gosub return spots are more than " + std::to_string(MaxGosubDepth) +
                                            ".");
    }
    PlayedScript = std::move(script);
    LastGosubReturnSpots = state.LastGosubReturnSpots;
    // Loading only restores the place. Playback goes on when Play() is called, which starts from
    // PlayedIndex.
    Playlist = std::make_shared<ScriptPlaylist>(*PlayedScript);
    // The start is clamped for this call alone. With 10 commands, a saved index of -1 holds from 0
    // and one of 12 holds from 9, while PlayedIndex keeps its saved value.
    co_await Playlist->HoldResourcesAsync(std::max(0, std::min(PlayedIndex, Playlist->Count() - 1)),
                                          EndOfResourceWindow(PlayedIndex));
}

// ---- lifecycle --------------------------------------------------------------

pf::Task<void> ScriptPlayer::InitializeServiceAsync() {
    BindInputs();
    // Counting loads every project script, so with this setting the service is not ready until
    // they are all in.
    if (config.UpdateActionCountOnInit) TotalCommandsCount = co_await UpdateTotalActionCountAsync();
}

void ScriptPlayer::ResetService() {
    // Stopped first, so that the running routine is cancelled before the state it reads is
    // cleared.
    Stop();
    executionStack_.clear();
    if (Playlist) Playlist->ReleaseResources();
    // An index of -1 stands for no command; Play(int) moves it on to 0.
    PlayedIndex = -1;
    PlayedScript.reset();
    Playlist.reset();
    // Goes through the setters so that pending waits complete, the time scale returns to normal
    // and listeners hear of each change.
    SetWaitingForInputActive(false);
    SetAutoPlayActive(false);
    SetSkipActive(false);
}

// Skip holds the platform's global time scale; an engine destroyed while
// skipping must give the game its normal time back.
void ScriptPlayer::DestroyService() {
    Stop();
    SetSkipActive(false);
    UnbindInputs();
}

void ScriptPlayer::BindInputs() {
    // Binding again without this would run every action twice per input.
    UnbindInputs();
    auto bind = [this](InputSampler* sampler, bool onStart, void (ScriptPlayer::*action)()) {
        // An input without a sampler is left unbound.
        if (!sampler) return;
        pf::Event<>& event = onStart ? sampler->OnStart : sampler->OnEnd;
        inputBindings_.push_back({&event, event.Add([this, action] { (this->*action)(); })});
    };
    bind(input_.Continue(), true, &ScriptPlayer::DisableWaitingForInput);
    // Skip lasts from the start of its input to the end, while auto-play flips on each start.
    bind(input_.Skip(), true, &ScriptPlayer::EnableSkip);
    bind(input_.Skip(), false, &ScriptPlayer::DisableSkip);
    bind(input_.AutoPlay(), true, &ScriptPlayer::ToggleAutoPlay);
}

void ScriptPlayer::UnbindInputs() {
    for (Binding& binding : inputBindings_) binding.event->Remove(binding.token);
    inputBindings_.clear();
}

pf::Task<int> ScriptPlayer::UpdateTotalActionCountAsync() {
    TotalCommandsCount = 0;
    const std::vector<std::shared_ptr<Script>> all = co_await scripts_.LoadAllScriptsAsync();
    int total = 0;
    for (const auto& script : all) {
        // The playlist is built only to be counted. A null entry is a script that failed to load
        // and adds nothing.
        if (script) total += ScriptPlaylist(*script).Count();
    }
    TotalCommandsCount = total;
    co_return total;
}

// Index of the last command whose resources are held ahead. Under the dynamic policy, a start of 5
// with 10 steps in a list of 12 gives the smaller of 15 and 11, which is 11. Under other policies
// it is the end of the list, and without a playlist it is -1.
int ScriptPlayer::EndOfResourceWindow(int startIndex) const {
    const int last = Playlist ? Playlist->Count() - 1 : -1;
    if (providers_.ResourcePolicy() != ResourcePolicy::Dynamic) return last;
    return std::min(startIndex + providers_.DynamicPolicySteps(), last);
}

// ---- starting and stopping ----------------------------------------------------

pf::Task<void> ScriptPlayer::PreloadAndPlayAsync(const std::string& scriptName, int startLineIndex,
                                                 int startInlineIndex, const std::string& label) {
    std::shared_ptr<Script> script = co_await scripts_.LoadScriptAsync(scriptName);
    if (!script) {
        ZuLogger::LogError("Script player failed to start: script with name `" + scriptName +
                           "` wasn't able to load.");
        FailPlayback();
        co_return;
    }
    if (!label.empty()) {
        if (!script->LabelExists(label)) {
            ZuLogger::LogError("Failed to jump to `" + label + "` label: label not found in `" + script->Name() +
                               "` script.");
            FailPlayback();
            co_return;
        }
        // A label overrides the line and inline index that were passed in.
        startLineIndex = script->GetLineIndexForLabel(label);
        startInlineIndex = 0;
    }
    co_await PreloadAndPlayAsync(std::shared_ptr<const Script>(std::move(script)), startLineIndex, startInlineIndex);
}

pf::Task<void> ScriptPlayer::PreloadAndPlayAsync(std::shared_ptr<const Script> script, int startLineIndex,
                                                 int startInlineIndex) {
    if (!script) co_return;
    Playlist = std::make_shared<ScriptPlaylist>(*script);
    // The member may be replaced while the resources load, so the wait works on its own reference.
    std::shared_ptr<ScriptPlaylist> playlist = Playlist;
    const Command* first = playlist->GetFirstCommandAfterLine(startLineIndex, startInlineIndex);
    // The fallback to 0 only decides which resources to hold. Play looks the position up again and
    // decides whether playback can start.
    const int start = first ? playlist->IndexOf(first) : 0;
    if (playlist->Count() > 0) co_await playlist->HoldResourcesAsync(start, EndOfResourceWindow(start));
    Play(std::move(script), startLineIndex, startInlineIndex);
}

void ScriptPlayer::Play() { Play(PlayedIndex); }

void ScriptPlayer::Play(std::shared_ptr<const Script> script, int startLineIndex, int startInlineIndex) {
    if (!script) return;
    PlayedScript = std::move(script);
    // A saved game stores just the script's name, so a script that came from outside the loaders
    // has to be findable by that name later.
    scripts_.KeepPlayedScript(PlayedScript);
    // Matching by name keeps the playlist that PreloadAndPlayAsync has just built, together with
    // the resources held through it.
    if (!Playlist || Playlist->ScriptName() != PlayedScript->Name())
        Playlist = std::make_shared<ScriptPlaylist>(*PlayedScript);
    int start = 0;
    // Position 0.0 needs no search and starts at the first command. Line indexes count from zero,
    // so the message below adds one: line index 4 is reported as #5.
    if (startLineIndex > 0 || startInlineIndex > 0) {
        const Command* first = Playlist->GetFirstCommandAfterLine(startLineIndex, startInlineIndex);
        if (!first) {
            ZuLogger::LogError(pf::Format("Script player failed to start: no commands found in script `{0}` at line "
                                          "#{1}.{2}.",
                                          PlayedScript->Name(), startLineIndex + 1, startInlineIndex));
            return;
        }
        start = Playlist->IndexOf(first);
    }
    PlayedIndex = start;
    Play(start);
}

void ScriptPlayer::Play(std::shared_ptr<const Script> script, const std::string& label) {
    if (!script) return;
    if (!script->LabelExists(label)) {
        ZuLogger::LogError("Failed to jump to `" + label + "` label: label not found in `" + script->Name() +
                           "` script.");
        FailPlayback();
        return;
    }
    const int line = script->GetLineIndexForLabel(label);
    Play(std::move(script), line, 0);
}

void ScriptPlayer::Play(int playlistIndex) {
    if (!PlayedScript || !Playlist) {
        ZuLogger::LogError("Failed to start script playback: the script is not set.");
        return;
    }
    // A run in progress is ended first, which raises OnStop before the OnPlay below.
    if (IsPlaying()) Stop();
    PlayedIndex = playlistIndex;
    // An index out of range is advanced once: -1 becomes 0 and plays, while one past the end is
    // reported as finished and no run begins.
    if (!Playlist->IsIndexValid(PlayedIndex) && !SelectNextCommand()) return;
    playCTS_.emplace();
    // Play was called by the command that the routine is executing right now. The routine is only
    // told of the jump and carries on at the new spot itself, so a chain of jumps does not nest
    // one routine inside another.
    if (executingOnRoutine_) {
        playedFromCommand_ = true;
    } else {
        PlayRoutineAsync(playCTS_->Token()).Forget();
    }
    OnPlay.Raise();
}

void ScriptPlayer::Stop() {
    if (!playCTS_) return;
    // The source is taken out of the member before it is cancelled. Whatever reacts to the
    // cancellation already finds the player stopped, and a nested Stop returns at once.
    // PlayedIndex is kept, so Play() can resume.
    pf::CancellationTokenSource running = std::move(*playCTS_);
    playCTS_.reset();
    running.Cancel();
    OnStop.Raise();
}

void ScriptPlayer::FailPlayback() {
    Stop();
    // Raised even when nothing was playing, a case in which Stop raises no event.
    OnPlaybackFailed.Raise();
}

bool ScriptPlayer::SelectNextCommand() {
    // The index moves even at the end: after the last of 3 commands it goes from 2 to 3 and the
    // method returns false.
    ++PlayedIndex;
    if (Playlist && Playlist->IsIndexValid(PlayedIndex)) return true;
    ZuLogger::Log("Script '" + (PlayedScript ? PlayedScript->Name() : std::string()) +
                  "' has finished playing, and there wasn't a follow-up goto command. Consider using stop command in "
                  "case you wish to gracefully stop script execution.");
    return false;
}

// ---- the play routine ---------------------------------------------------------
//
// After every wait the routine asks its own token first: a stopped routine
// must not touch a player that may be gone.

pf::Task<void> ScriptPlayer::PlayRoutineAsync(pf::CancellationToken token) {
    // Counts the live routines for as long as each frame exists, on every way out. The counter is
    // shared, not a plain member, because a routine may end after the player is gone. Copying is
    // forbidden since each copy would count down once more.
    struct Running {
        std::shared_ptr<int> count;
        explicit Running(std::shared_ptr<int> shared) : count(std::move(shared)) { ++*count; }
        ~Running() { --*count; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(runningRoutines_);
    try {
        int withoutWait = 0;
        while (true) {
            if (!Engine::IsInitialized() || !playCTS_) co_return;
            // Commands that complete without waiting could loop for ever within one frame. After
            // CommandsPerFrame of them in a row the routine yields until the next frame.
            if (withoutWait >= CommandsPerFrame) {
                withoutWait = 0;
                co_await AsyncExtensions::WaitAsync(pf::NextFrame{});
                if (token.IsCancellationRequested()) co_return;
                continue;
            }
            if (IsWaitingForInput) {
                withoutWait = 0;
                if (!IsAutoPlayActive) {
                    // Stop does not end the wait for input itself, so the token is what releases
                    // the routine here.
                    co_await pf::WithCancellation(WaitForWaitingEndAsync(), token);
                } else {
                    // Whichever comes first ends the wait: the reading delay or the player's
                    // input. If it was the delay, the flag is still set and is cleared below.
                    std::vector<pf::Task<void>> waits{WaitForAutoPlayDelayAsync(), WaitForWaitingEndAsync()};
                    co_await pf::WithCancellation(pf::WhenAny(waits), token);
                    SetWaitingForInputActive(false);
                }
                if (token.IsCancellationRequested()) co_return;
            }
            // Set only while the command runs up to its first wait. A Play call in that stretch
            // becomes a jump of this routine; a later one starts a routine of its own.
            executingOnRoutine_ = true;
            pf::Task<void> execution = ExecutePlayedCommandAsync();
            executingOnRoutine_ = false;
            // Read before any wait: after one the player may be gone.
            const bool jumped = std::exchange(playedFromCommand_, false);
            if (execution.IsCompleted()) {
                ++withoutWait;
            } else {
                withoutWait = 0;
            }
            if (jumped && !execution.IsCompleted()) {
                // The command goes on after its jump; the new spot must not wait for it.
                if (playCTS_) PlayRoutineAsync(playCTS_->Token()).Forget();
                co_return;
            }
            co_await execution;
            if (jumped) {
                // The command has completed: nothing waited, the player is here.
                if (!playCTS_) co_return;
                // The jump cancelled the run this token belonged to. With the new token this
                // routine becomes the new run, and it skips SelectNextCommand because PlayedIndex
                // already points at the target.
                token = playCTS_->Token();
                continue;
            }
            // The token is asked first, so a command that stops playback leaves PlayedIndex on
            // itself instead of advancing.
            if (token.IsCancellationRequested() || !SelectNextCommand()) co_return;
            // PlayedIndex is now the upcoming command, so unless everything may be skipped,
            // skipping ends before the first command not played yet.
            if (IsSkipActive && !IsSkipAllowed()) SetSkipActive(false);
        }
    } catch (const pf::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& error) {
        // The play routine ends here; the player keeps its place and can play again.
        if (!token.IsCancellationRequested()) ZuLogger::LogException(error);
    }
}

pf::Task<void> ScriptPlayer::ExecutePlayedCommandAsync() {
    // The command may jump and replace Playlist and PlayedIndex while it runs. The steps after it
    // need the list and the index it started with.
    std::shared_ptr<ScriptPlaylist> playlist = Playlist;
    std::shared_ptr<Command> command = CommandAt(playlist.get(), PlayedIndex);
    // A command whose condition fails is not registered as played, leaves no snapshot and raises
    // no events, so rewinding does not undo it.
    if (!command || !command->ShouldExecute()) co_return;
    const int index = PlayedIndex;
    playedScriptRegister_.RegisterPlayedIndex(playlist->ScriptName(), index);
    // A loop without a wait runs on for ever: what it remembers must not grow.
    if (!executionStack_.empty() && executionStack_.back().PlayedScriptName != playlist->ScriptName())
        executionStack_.clear();
    // The oldest snapshot makes room, so the stack never grows beyond MaxRewindSnapshots and
    // rewinding reaches back no further than that.
    if (executionStack_.size() >= MaxRewindSnapshots) executionStack_.pop_front();
    executionStack_.push_back({playlist->ScriptName(), index});
    OnCommandExecutionStart.Raise(command.get());
    if (command->ShouldWait()) {
        co_await command->ExecuteAsync();
    } else {
        // The command runs alongside the following ones; the finish event below then means that it
        // was started, not that it is done.
        command->ExecuteAsync().Forget();
    }
    // The engine may have been destroyed during the wait, and the members used below with it.
    if (!Engine::IsInitialized()) co_return;
    if (providers_.ResourcePolicy() == ResourcePolicy::Dynamic) {
        // Slides the resource window by one command: with 10 steps, finishing command 5 releases
        // its resources and starts holding those of command 15. Past the end there is no command
        // and nothing is held.
        if (auto* preloadable = dynamic_cast<IPreloadable*>(command.get())) preloadable->ReleaseResources();
        std::shared_ptr<Command> ahead = CommandAt(playlist.get(), index + providers_.DynamicPolicySteps());
        if (auto* preloadable = dynamic_cast<IPreloadable*>(ahead.get())) preloadable->HoldResourcesAsync().Forget();
    }
    OnCommandExecutionFinish.Raise(command.get());
}

// ---- waiting for input, auto-play, skip --------------------------------------

void ScriptPlayer::EnableWaitingForInput() {
    // The request to pass over a wait is used up by the first wait it meets.
    if (SkipNextWaitForInput) {
        SkipNextWaitForInput = false;
        return;
    }
    // While skipping, no wait begins at all.
    if (!IsSkipActive) SetWaitingForInputActive(true);
}

void ScriptPlayer::SetWaitingForInputActive(bool state) {
    if (IsWaitingForInput == state) return;
    IsWaitingForInput = state;
    if (!state && waitingEndTCS_) {
        // Taken out before it is completed: a waiter that resumes at once may begin another wait,
        // which needs a new source.
        pf::TaskCompletionSource<void> pending = std::move(*waitingEndTCS_);
        waitingEndTCS_.reset();
        pending.TrySetResult();
    }
    OnWaitingForInput.Raise(state);
}

pf::Task<void> ScriptPlayer::WaitForWaitingEndAsync() {
    // Everyone waiting shares one source, and SetWaitingForInputActive completes it when the wait
    // ends.
    if (!waitingEndTCS_) waitingEndTCS_.emplace();
    return waitingEndTCS_->Task();
}

// Each search for a closing mark remembers where it ended: a later opening
// before that spot ends there too, and one after a search that found nothing
// finds nothing either, so the text is read once however many marks stay open.
std::size_t ScriptPlayer::VisibleLength(std::string_view text) {
    // Collects the text without its tags and commands: `Hi <b>you</b>[wait 1]` leaves `Hi you`, a
    // length of 6.
    std::string visible;
    visible.reserve(text.size());
    std::size_t tagEnd = 0, commandEnd = 0;
    bool tagSearched = false, commandSearched = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char open = text[i];
        if (open == '<' || open == '[') {
            const bool tag = open == '<';
            std::size_t& end = tag ? tagEnd : commandEnd;
            bool& searched = tag ? tagSearched : commandSearched;
            if (!searched || (end != std::string_view::npos && end <= i)) {
                end = text.find_first_of(tag ? std::string_view(">\n") : std::string_view("]\n"), i + 1);
                searched = true;
            }
            // A mark that is not closed on its own line is ordinary text: `3 < 5` keeps all 5
            // characters.
            if (end != std::string_view::npos && text[end] != '\n') {
                i = end;
                continue;
            }
        }
        visible.push_back(open);
    }
    // Counted in UTF-16 units, not bytes, so that text outside ASCII is not given a longer delay
    // for its encoding.
    return pf::Utf16Length(visible);
}

pf::Task<void> ScriptPlayer::WaitForAutoPlayDelayAsync() {
    float delay = 0;
    const std::vector<ITextPrinterManager*> printers = Engine::GetAllServices<ITextPrinterManager>();
    if (!printers.empty()) {
        if (ITextPrinterActor* printer = printers.front()->GetActivePrinter()) {
            // Reading time follows the visible text: a print delay of 0.05 and 40 visible
            // characters give 2 seconds. The configured minimum applies when it is longer, or when
            // there is no active printer.
            delay = printer->PrintDelay() * static_cast<float>(VisibleLength(printer->LastPrintedText()));
        }
    }
    co_await AsyncExtensions::WaitAsync(pf::WaitForSeconds(std::max(delay, config.MinAutoPlayDelay)));
    if (!Engine::IsInitialized()) co_return;
    // Auto-play was switched off during the delay. Returning now would let the play routine end
    // the wait, so this goes on until the wait ends some other way.
    if (!IsAutoPlayActive && IsWaitingForInput) co_await WaitForWaitingEndAsync();
}

bool ScriptPlayer::IsSkipAllowed() {
    if (SkipMode == PlayerSkipMode::Everything) return true;
    // Without a script there is no record of played commands to ask.
    if (!PlayedScript) return false;
    return playedScriptRegister_.IsIndexPlayed(PlayedScript->Name(), PlayedIndex);
}

void ScriptPlayer::EnableSkip() {
    if (IsSkipAllowed()) SetSkipActive(true);
}

void ScriptPlayer::SetSkipActive(bool state) {
    if (IsSkipActive == state) return;
    IsSkipActive = state;
    // Leaving skip sets the scale to 1, not to whatever it was before. The check above keeps calls
    // that change nothing from touching it.
    pf::Time::SetTimeScale(state ? config.SkipTimeScale : 1.0f);
    OnSkip.Raise(state);
    // A wait already in progress would hold up the skip, so it is ended.
    if (state && IsWaitingForInput) SetWaitingForInputActive(false);
}

void ScriptPlayer::SetAutoPlayActive(bool state) {
    if (IsAutoPlayActive == state) return;
    IsAutoPlayActive = state;
    OnAutoPlay.Raise(state);
    // The wait in progress ends at once; the reading delay applies from the next one on.
    if (state && IsWaitingForInput) SetWaitingForInputActive(false);
}

// ---- rewinding ------------------------------------------------------------------

pf::Task<void> ScriptPlayer::SelectNextAsync() {
    std::shared_ptr<Command> next = CommandAt(Playlist.get(), PlayedIndex + 1);
    if (PlayedCommand() && next) co_await RewindAsync(next->LineIndex, next->InlineIndex);
}

pf::Task<void> ScriptPlayer::SelectPreviousAsync() {
    // At the first command this asks for index -1, gets null and nothing happens.
    std::shared_ptr<Command> previous = CommandAt(Playlist.get(), PlayedIndex - 1);
    if (PlayedCommand() && previous) co_await RewindAsync(previous->LineIndex, previous->InlineIndex);
}

pf::Task<bool> ScriptPlayer::RewindAsync(int lineIndex, int inlineIndex) {
    if (IsPlaying()) Stop();
    if (!Playlist || !PlayedCommand()) {
        ZuLogger::LogError("Script player failed to rewind: played command is not valid.");
        co_return false;
    }
    const Command* target = Playlist->GetFirstCommandAfterLine(lineIndex, inlineIndex);
    if (!target) {
        ZuLogger::LogError(pf::Format("Script player failed to rewind: target line index ({0}) is not valid for `{1}` "
                                      "script.",
                                      lineIndex, Playlist->ScriptName()));
        co_return false;
    }
    // These modes belong to normal playback. Ending them first gives the rewind normal time and no
    // pending wait.
    SetAutoPlayActive(false);
    SetSkipActive(false);
    SetWaitingForInputActive(false);
    // The rewind counts as a run of its own: Stop can cancel it, and both fast methods check this
    // source as they go.
    playCTS_.emplace();
    const pf::CancellationToken token = playCTS_->Token();
    // Copied before the first wait, because the playlist that owns the target may be replaced
    // meanwhile. The target's own position is used, as the requested one may fall between two
    // commands.
    const int targetIndex = Playlist->IndexOf(target);
    const int targetLine = target->LineIndex;
    const int targetInline = target->InlineIndex;
    bool result = false;
    try {
        // A target equal to the played command goes backward, since it has to be undone rather
        // than passed.
        result = PlayedIndex < targetIndex ? co_await FastForwardAsync(targetLine, targetInline, token)
                                           : co_await FastBackwardAsync(targetLine, targetInline, token);
    } catch (...) {
        // A cancelled rewind no longer owns the player's run, so it must not stop a newer one. The
        // check after this block has the same reason.
        if (token.IsCancellationRequested()) throw;
        SetSkipActive(false);
        Stop();
        throw;
    }
    if (token.IsCancellationRequested()) co_return false;
    // The player is left stopped at the place reached; the caller has to call Play to go on.
    Stop();
    co_return result;
}

pf::Task<bool> ScriptPlayer::FastForwardAsync(int lineIndex, int inlineIndex, pf::CancellationToken token) {
    // Set directly, without IsSkipAllowed, so commands not played before are run through quickly
    // too.
    SetSkipActive(true);
    // The current command must take effect before those after it, unless it already has.
    if (!PlayedCommandExecuted()) co_await ExecutePlayedCommandAsync();
    if (token.IsCancellationRequested()) {
        SetSkipActive(false);
        co_return false;
    }
    bool result = true;
    while (Engine::IsInitialized() && playCTS_) {
        // The list ended before the target was reached.
        if (!SelectNextCommand()) {
            result = false;
            break;
        }
        std::shared_ptr<Command> command = CommandAt(Playlist.get(), PlayedIndex);
        // The target is selected but not executed. For target 7.0, commands 5.0 and 6.0 are run
        // and the loop stops with PlayedIndex at 7.0.
        if (!IsBefore(*command, lineIndex, inlineIndex)) break;
        // Repeated for each command, as the one before may have turned skip off.
        SetSkipActive(true);
        co_await ExecutePlayedCommandAsync();
        if (token.IsCancellationRequested()) {
            result = false;
            break;
        }
    }
    SetSkipActive(false);
    co_return result;
}

pf::Task<bool> ScriptPlayer::FastBackwardAsync(int lineIndex, int inlineIndex, pf::CancellationToken token) {
    if (PlayedCommandExecuted()) {
        std::shared_ptr<Command> played = CommandAt(Playlist.get(), PlayedIndex);
        co_await played->UndoAsync();
    }
    // Undoes snapshots from the newest back, in reverse order of execution, which can differ from
    // the order in the script after jumps.
    while (true) {
        if (token.IsCancellationRequested()) co_return false;
        if (!Engine::IsInitialized() || !playCTS_) co_return true;
        // The history is limited, so the target may lie further back than it reaches. The player
        // then stays at the last command undone.
        if (executionStack_.empty()) co_return false;
        const ExecutionSnapshot snapshot = executionStack_.back();
        executionStack_.pop_back();
        // An index is only meaningful in the script it was recorded for, so a snapshot that does
        // not fit the current playlist ends the rewind.
        if (snapshot.PlayedScriptName != Playlist->ScriptName() || !Playlist->IsIndexValid(snapshot.PlayedIndex))
            co_return false;
        PlayedIndex = snapshot.PlayedIndex;
        std::shared_ptr<Command> command = CommandAt(Playlist.get(), PlayedIndex);
        co_await command->UndoAsync();
        // Stops at the first undone command at or before the target. With 3.0, 4.1 and 5.0
        // executed and target 4.1, it undoes 5.0 and 4.1 and leaves PlayedIndex at 4.1, ready to
        // be played again. Had 4.1 not been executed, it would stop at 3.0.
        if (command->LineIndex < lineIndex || (command->LineIndex == lineIndex && command->InlineIndex <= inlineIndex))
            co_return true;
    }
}

} // namespace Kestrova
