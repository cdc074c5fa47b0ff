/*
 * Connects the developer console to whichever engine is running when a line is typed. Setup
 * registers named commands and one pre-processor; the named commands look their service up through
 * RunningService on each use and do nothing when there is none, while the pre-processor turns
 * script command lines into commands and starts them. The registered lambdas capture nothing, so
 * they keep working after one engine is destroyed and another started. Longer work is handed to
 * AsyncExtensions::WrapAsync rather than awaited.
 */
#include "story/engine/ConsoleCommands.h"

#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/KeyCode.h"
#include "story/engine/RunningService.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/ParseUtils.h"
#include "story/engine/script/ScriptLine.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

namespace {
pf::Task<void> RewindAndPlay(ScriptPlayer& player, int line) {
    // The console counts lines from 1 and the player from 0, so "Rewind 5" asks for index 4.
    // Rewind has already raised anything lower to 1, so the index is never negative.
    co_await player.RewindAsync(line - 1);
    // The engine may have been destroyed during the wait. Only the address is compared, so the
    // player is not called unless the running engine still lists it.
    if (ScriptPlayer* running = RunningService<ScriptPlayer>(); running == &player) player.Play();
}
} // namespace

void ConsoleCommands::SetupDevelopmentConsole() {
    if (!pf::Application::IsDevelopmentBuild()) return;
    const EngineConfiguration config = Configuration::LoadOrDefault<EngineConfiguration>();
    pf::DevConsole::SetEnabled(config.EnableDevelopmentConsole);
    pf::DevConsole::SetToggleKey(static_cast<pf::KeyCode>(config.ToggleConsoleKey));
    // The commands and the pre-processor go in together, so their absence
    // tells a first setup (or one after the console was reset).
    if (!pf::DevConsole::HasCommand("PlayScript"))
        pf::DevConsole::AddPreprocessor([](const std::string& line) { return ProcessActionInput(line); });
    pf::DevConsole::RegisterCommand("nav", [](const std::string&) { ToggleScriptNavigator(); },
                                    "toggle the script navigator");
    pf::DevConsole::RegisterCommand("debug", [](const std::string&) { ToggleDebugInfo(); },
                                    "toggle the debug information panel");
    pf::DevConsole::RegisterCommand("Play", [](const std::string&) { Play(); }, "resume the script player");
    // Must stay below the HasCommand check: once this name is registered, setup no longer adds the
    // pre-processor, which keeps a repeated setup from stacking a second one.
    pf::DevConsole::RegisterCommand("PlayScript", [](const std::string& name) { PlayScript(name); },
                                    "PlayScript <name>: play a script from its start");
    pf::DevConsole::RegisterCommand("Stop", [](const std::string&) { Stop(); }, "stop the script player");
    pf::DevConsole::RegisterCommand(
        "Rewind",
        [](const std::string& text) {
            std::int32_t line = 0;
            if (!ParseUtils::TryInvariantInt(text, line)) {
                pf::DevConsole::Print("Rewind takes a line number, got '" + text + "'.");
                return;
            }
            Rewind(line);
        },
        "Rewind <line>: rewind to a line and play on");
}

std::optional<std::string> ConsoleCommands::ProcessActionInput(const std::optional<std::string>& input) {
    // The empty test has to come before front(), which is undefined on an empty string.
    if (!input || input->empty() || input->front() != CommandScriptLine::IdentifierLiteral) return input;
    const CommandScriptLine line("", 0, *input, nullptr, false);
    std::shared_ptr<Command> command = Command::FromScriptLine(line);
    // A command whose condition does not hold is skipped, yet its line is still consumed by the
    // return below.
    if (command && command->ShouldExecute()) AsyncExtensions::WrapAsync(command->ExecuteAsync());
    return std::nullopt;
}

void ConsoleCommands::ToggleScriptNavigator() {
    if (ScriptManager* scripts = RunningService<ScriptManager>()) scripts->ToggleNavigator();
}

void ConsoleCommands::ToggleDebugInfo() {
    if (IUIManager* ui = RunningService<IUIManager>())
        if (IDebugInfoUI* panel = ui->GetUI<IDebugInfoUI>()) panel->ToggleDebugInfo();
}

void ConsoleCommands::Play() {
    if (ScriptPlayer* player = RunningService<ScriptPlayer>()) player->Play();
}

void ConsoleCommands::PlayScript(const std::string& name) {
    if (ScriptPlayer* player = RunningService<ScriptPlayer>())
        AsyncExtensions::WrapAsync(player->PreloadAndPlayAsync(name, 0, 0));
}

void ConsoleCommands::Stop() {
    if (ScriptPlayer* player = RunningService<ScriptPlayer>()) player->Stop();
}

void ConsoleCommands::Rewind(int line) {
    // Zero and negative numbers mean the first line: -3 becomes 1, which is index 0 for the
    // player.
    if (ScriptPlayer* player = RunningService<ScriptPlayer>())
        AsyncExtensions::WrapAsync(RewindAndPlay(*player, line < 1 ? 1 : line));
}

} // namespace Kestrova
