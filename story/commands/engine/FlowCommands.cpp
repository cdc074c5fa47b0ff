/*
 * Decides where the player goes next and when it may go on: waits, conditional branches, and calls
 * into other scripts with their returns. Branching keeps no state of its own; a false condition,
 * or an elseif or else met after a taken branch, scans the playlist ahead of the played index and
 * moves the player. Gosub pushes a return spot before it jumps and Return pops it, and each
 * remembers what it did so that its undo reverses the stack change once.
 */
#include "story/commands/engine/FlowCommands.h"

#include <charconv>
#include <cmath>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

namespace {

// An expression is quoted as written and not evaluated, since this text goes into the report of an
// evaluation that has just failed.
std::string ExpressionText(const StringParameter& parameter) {
    if (parameter.IsDynamic()) return *parameter.DynamicText();
    return parameter.ValueOr("");
}

// The condition's value; false, with the report, when it cannot be read or
// evaluated, so that a broken condition skips its branch and the script
// plays on.
bool EvaluateConditional(const Command& command, const StringParameter& expression, const char* keyword) {
    std::string description;
    try {
        return CommandEvaluation::EvaluateCondition(expression.Value());
    } catch (const ScriptExpressionException& error) {
        description = error.what();
    } catch (const pf::InvalidOperationException& error) {
        description = error.what();
    }
    ZuLogger::LogError(pf::Format("Failed to evaluate conditional (`@{0}`) expression `{1}` at script `{2}` line "
                                  "#{3}. {4}",
                                  keyword, ExpressionText(expression), command.ScriptName, command.LineNumber(),
                                  description));
    return false;
}

// A missing sampler counts as not pressed.
bool StartedThisFrame(InputSampler* sampler) { return sampler && sampler->StartedDuringFrame(); }

} // namespace

// ---- Wait ------------------------------------------------------------------------

void Wait::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"WaitMode", "", &WaitMode, true});
}

// Accepts only text that is a number from end to end: "1.5", "+1.5" and ".5" are read, while "2s"
// and empty text give none. A negative number is read too, and a plain timed wait given one ends
// at once.
std::optional<double> Wait::ParseSeconds(const std::string& text) {
    const std::string trimmed = StringUtils::TrimFull(text);
    std::string_view view = trimmed;
    // from_chars takes a leading minus but no plus, so the plus is dropped by hand.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    const std::string_view digits = !view.empty() && view.front() == '-' ? view.substr(1) : view;
    // from_chars also reads "inf", "nan" and hex forms, which are no numbers
    // of a script.
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value, std::chars_format::general);
    if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

pf::Task<void> Wait::ExecuteAsync() {
    ScriptPlayer* player = Engine::GetService<ScriptPlayer>();
    if (!player) co_return;
    // Skip mode passes over the whole command, before its mode is even read.
    if (player->IsSkipActive) co_return;
    // An expression that cannot be read has been logged by Read and goes on as empty text, which
    // is neither of the timed forms below.
    const std::string mode = EngineCommandValues::Read(*this, WaitMode).value_or("");
    if (StringUtils::EqualsFastIgnoreCase(mode, InputLiteral)) {
        player->EnableWaitingForInput();
        co_return;
    }
    // "i2.5" waits for input for at most 2.5 seconds. The "i" has to be lower case, and what
    // follows it has to be a whole number text for ParseSeconds.
    const std::optional<double> inputLimit =
        !mode.empty() && mode.front() == 'i' ? ParseSeconds(mode.substr(1)) : std::nullopt;
    if (inputLimit) {
        player->EnableWaitingForInput();
        InputManager* input = Engine::GetService<InputManager>();
        const double start = pf::Time::TimeAsDouble();
        while (true) {
            // The frame passes before the checks, so even "i0" keeps the input wait on for one
            // frame.
            co_await AsyncExtensions::WaitAsync(pf::NextFrame{});
            // The player may have been reset, or gone with the engine.
            player = Engine::GetService<ScriptPlayer>();
            if (!player) co_return;
            // A passed request (skip-next, skip mode) or a wait the player
            // already ended leaves nothing to time.
            const bool ended = !player->IsWaitingForInput || !pf::Application::IsPlaying() ||
                               pf::Time::TimeAsDouble() - start >= *inputLimit ||
                               (input && (StartedThisFrame(input->Continue()) || StartedThisFrame(input->Skip())));
            if (ended) {
                player->DisableWaitingForInput();
                co_return;
            }
        }
    }
    // A plain number waits by the clock alone and leaves the player's input wait untouched. With 0
    // or less the loop is not entered and no frame passes.
    if (const std::optional<double> seconds = ParseSeconds(mode)) {
        const double start = pf::Time::TimeAsDouble();
        while (pf::Application::IsPlaying() && pf::Time::TimeAsDouble() - start < *seconds) {
            co_await AsyncExtensions::WaitAsync(pf::NextFrame{});
        }
        co_return;
    }
    ZuLogger::LogWarning(pf::Format("Failed to determine wait mode for the wait command in script '{0}' at line #'{1}'.",
                                    ScriptName, LineNumber()));
}

// Only the plain input mode can leave the wait switched on when the command ends; the "i" form
// switches it off itself before it returns, unless the player is gone.
pf::Task<void> Wait::UndoAsync() {
    if (!StringUtils::EqualsFastIgnoreCase(WaitMode.ValueOr(""), InputLiteral)) co_return;
    if (ScriptPlayer* player = Engine::GetService<ScriptPlayer>()) player->DisableWaitingForInput();
}

pf::Task<void> WaitForInput::ExecuteAsync() {
    // The inner command takes over this one's script and line, so anything it logs points here. It
    // lives in this coroutine's frame and therefore outlasts the await.
    Kestrova::Wait wait;
    wait.ScriptName = ScriptName;
    wait.LineIndex = LineIndex;
    wait.WaitMode.AssignText(Kestrova::Wait::InputLiteral);
    co_await wait.ExecuteAsync();
}

pf::Task<void> SkipNextWaitForInput::ExecuteAsync() {
    if (ScriptPlayer* player = Engine::GetService<ScriptPlayer>()) player->SkipNextWaitForInput = true;
    co_return;
}

pf::Task<void> SkipNextWaitForInput::UndoAsync() {
    if (ScriptPlayer* player = Engine::GetService<ScriptPlayer>()) player->SkipNextWaitForInput = false;
    co_return;
}

// ---- Conditional blocks ----------------------------------------------------------

void BeginIf::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Expression", "", &Expression, true});
}

// A true condition needs no action, since playback simply runs on into the branch below.
pf::Task<void> BeginIf::ExecuteAsync() {
    if (!EvaluateConditional(*this, Expression, "if")) HandleConditionalBlock(false);
    co_return;
}

// Moves the player past the commands that must not run. Take 0 if, 1 A, 2 elseif, 3 B, 4 else, 5
// C, 6 endif, 7 D. A false if at 0 evaluates the elseif at 2 and plays from 3 when it is true,
// else from 5. Once B has run, the else at 4 calls this with branchTaken set, and the scan ignores
// everything up to the endif at 6 and plays from 7. PlayedIndex must be the index of the calling
// command.
void BeginIf::HandleConditionalBlock(bool branchTaken) {
    ScriptPlayer* player = Engine::GetService<ScriptPlayer>();
    if (!player || !player->Playlist) return;
    const std::shared_ptr<ScriptPlaylist> playlist = player->Playlist;
    int depth = 0;
    for (int index = player->PlayedIndex + 1; index < playlist->Count(); ++index) {
        Command* command = playlist->GetCommandByIndex(index);
        // A nested block is skipped whole: its elseif and else are ignored and its conditions are
        // not evaluated until its own endif brings the depth back to 0.
        if (dynamic_cast<BeginIf*>(command)) {
            ++depth;
            continue;
        }
        const bool endIf = dynamic_cast<EndIf*>(command) != nullptr;
        if (depth > 0) {
            if (endIf) --depth;
            continue;
        }
        bool target = endIf;
        // After a taken branch only the endif will do. Otherwise the elseif conditions are
        // evaluated in order and no further than the first true one; one that fails to evaluate
        // counts as false.
        if (!target && !branchTaken) {
            if (dynamic_cast<Else*>(command)) {
                target = true;
            } else if (auto* elseIf = dynamic_cast<ElseIf*>(command)) {
                target = elseIf->EvaluateExpression();
            }
        }
        if (!target) continue;
        // Play starts behind the control found, not on it. Landing on an elseif or else would
        // execute it, and that treats the branch as already taken and skips to the endif.
        if (playlist->IsIndexValid(index + 1)) {
            player->Play(index + 1);
        } else {
            ZuLogger::LogError(pf::Format("A conditional (`{0}`) control at script `{1}` line #{2} doesn't have any "
                                          "following commands; script playback will be stopped.",
                                          command->ClassName(), command->ScriptName, command->LineNumber()));
            player->Stop();
        }
        return;
    }
    // The scan ran off the end of the playlist without a target. The player is not moved, only the
    // report is made.
    const Command* played = playlist->GetCommandByIndex(player->PlayedIndex);
    ZuLogger::LogError(pf::Format("Conditional (`@if`) block at script `{0}` line #{1} is malformed. Make sure it has "
                                  "a closing `@endif` command.",
                                  playlist->ScriptName(), played ? played->LineNumber() : 0));
}

void ElseIf::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Expression", "", &Expression, true});
}

bool ElseIf::EvaluateExpression() { return EvaluateConditional(*this, Expression, "elseif"); }

// Playback reaches an elseif only from the end of the branch above it, so the expression is not
// evaluated here; the scan of a false if does that through EvaluateExpression.
pf::Task<void> ElseIf::ExecuteAsync() {
    BeginIf::HandleConditionalBlock(true);
    co_return;
}

pf::Task<void> Else::ExecuteAsync() {
    BeginIf::HandleConditionalBlock(true);
    co_return;
}

// ---- Gosub and return ------------------------------------------------------------

ScriptTarget ScriptTarget::Parse(const std::string& text) {
    // " Intro.Start " gives "Intro" and "Start", ".Start" an empty script name, and "Intro" an
    // empty label. Only the first dot splits, so later ones stay in the label.
    const std::string trimmed = StringUtils::TrimFull(text);
    const auto dot = trimmed.find('.');
    if (dot == std::string::npos) return {trimmed, ""};
    return {trimmed.substr(0, dot), trimmed.substr(dot + 1)};
}

void Gosub::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Path", "", &Path, true});
}

pf::Task<void> Gosub::ExecuteAsync() {
    const std::optional<ReturnSpot> played = PlayerOperations::PlayedSpot();
    const std::string playedName = played ? played->ScriptName : std::string();
    // The spot is the start of the next line: a gosub at line index 4 returns to 5, inline 0. With
    // nothing played the script name is empty, which Return refuses.
    if (!PlayerOperations::PushGosubReturnSpot(ReturnSpot{playedName, played ? played->LineIndex + 1 : 0, 0})) {
        ZuLogger::LogError("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) +
                           ": gosub goes deeper than " + std::to_string(ScriptPlayer::MaxGosubDepth) +
                           " calls; the script cannot go on.");
        PlayerOperations::FailPlayback();
        co_return;
    }
    // Set only once the push went in, and before the jump, so undo pops the spot even when the
    // target below turns out to be unusable.
    pushed_ = true;
    const ScriptTarget target = ScriptTarget::Parse(Path.ValueOr(""));
    // The played script is named in any letter case and played in place.
    const bool here = target.ScriptName.empty() || StringUtils::EqualsFastIgnoreCase(target.ScriptName, playedName);
    const std::string scriptName = here ? playedName : target.ScriptName;
    if (scriptName.empty()) {
        ZuLogger::LogError("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) +
                           ": gosub names no script and none is played.");
        co_return;
    }
    // Never a state reset, unlike goto: the return finds the caller's scene
    // and variables as it left them.
    co_await PlayerOperations::PlayFromAsync(scriptName, 0, 0, target.Label);
}

pf::Task<void> Gosub::UndoAsync() {
    // The top spot is popped without a check that it is this command's, so undo has to run in the
    // reverse order of execution.
    if (pushed_) {
        pushed_ = false;
        (void)PlayerOperations::PopGosubReturnSpot();
    }
    co_return;
}

pf::Task<void> Return::ExecuteAsync() {
    ScriptPlayer* player = Engine::GetService<ScriptPlayer>();
    if (!player) co_return;
    std::vector<PlaybackSpot>& spots = player->LastGosubReturnSpots;
    if (spots.empty() || StringUtils::IsNullEmptyOrWhiteSpace(spots.back().ScriptName)) {
        ZuLogger::LogWarning("Failed to return to the last gosub: state data is missing or invalid.");
        co_return;
    }
    // A copy, since pop_back destroys the element that back() refers to.
    const PlaybackSpot spot = spots.back();
    spots.pop_back();
    // Remembered before the jump, so undo can push the spot back whichever way the script is
    // entered below.
    popped_ = ReturnSpot{spot.ScriptName, spot.LineIndex, spot.InlineIndex};
    if (player->PlayedScript && StringUtils::EqualsFastIgnoreCase(player->PlayedScript->Name(), spot.ScriptName)) {
        player->Play(player->PlayedScript, spot.LineIndex, 0);
        co_return;
    }
    // No state reset on the way back: gosub entered the other script without
    // one, and the caller finds its scene as it left it.
    co_await player->PreloadAndPlayAsync(spot.ScriptName, spot.LineIndex, 0);
}

pf::Task<void> Return::UndoAsync() {
    // Clearing the record keeps a second undo from pushing the same spot twice.
    if (popped_) {
        PlayerOperations::PushGosubReturnSpot(*popped_);
        popped_.reset();
    }
    co_return;
}

} // namespace Kestrova
