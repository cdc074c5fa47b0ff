/*
 * Runs story script when a canvas button is clicked: a non-empty scriptName is played, otherwise
 * the lines in scriptText are. Awake finds the button, OnEnable and OnDisable attach and detach
 * the click handler, and the handler starts OnButtonClickAsync. That coroutine turns the button
 * off, awaits one of the two play methods and turns the button on again. Written lines run here
 * command by command, while a named script is loaded by the ScriptManager and then handed to the
 * ScriptPlayer.
 */
#include "story/engine/script/PlayScriptOnButtonClick.h"

#include <exception>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "story/engine/RunningService.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/script/ScriptPlaylist.h"

namespace Kestrova {

namespace {
bool BlankScriptText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}
} // namespace

void PlayScriptOnButtonClick::Awake() { button_ = gameObject()->GetComponent<pf::canvas::Button>(); }

void PlayScriptOnButtonClick::OnEnable() {
    // A held token means the handler is attached already, so enabling twice does not run the
    // script twice for one click.
    if (button_ && !clickToken_)
        clickToken_ = button_->onClick().Add([this] { AsyncExtensions::WrapAsync(OnButtonClickAsync()); });
}

void PlayScriptOnButtonClick::OnDisable() {
    if (clickToken_ && button_) button_->onClick().Remove(clickToken_);
    clickToken_ = {};
}

pf::Task<void> PlayScriptOnButtonClick::OnButtonClickAsync() {
    // The name and the button are copied to locals, because the component may be gone when the
    // code after a wait uses them.
    const std::string objectName = gameObject()->Name();
    const pf::Ref<pf::canvas::Button> button = button_;
    if (button) button->SetInteractable(false);
    try {
        if (scriptName.empty())
            co_await PlayScriptTextAsync();
        else
            co_await PlayNamedScriptAsync();
    } catch (const std::exception& error) {
        ZuLogger::LogError("The on-click script of button `" + objectName + "` failed: " + error.what());
    }
    if (button) button->SetInteractable(true);
}

pf::Task<void> PlayScriptOnButtonClick::PlayScriptTextAsync() {
    if (BlankScriptText(scriptText)) co_return;
    // Script and playlist live in the coroutine's frame, so they last through the waits in the
    // loop.
    const Script script(gameObject()->Name(), scriptText);
    const ScriptPlaylist playlist(script);
    for (const std::shared_ptr<Command>& command : playlist.Commands()) {
        if (!command->ShouldExecute()) continue;
        co_await command->ExecuteAsync();
    }
}

pf::Task<void> PlayScriptOnButtonClick::PlayNamedScriptAsync() {
    ScriptManager* scripts = RunningService<ScriptManager>();
    ScriptPlayer* player = RunningService<ScriptPlayer>();
    const std::string name = scriptName;
    // Worded before the load, since gameObject() must not be asked after the wait.
    const std::string failure = "Failed to play `" + name + "` for the on-click script of button `" +
                                gameObject()->Name() + "`. Make sure the specified script exists.";
    std::shared_ptr<Script> script;
    if (scripts) {
        try {
            script = co_await scripts->LoadScriptAsync(name);
        } catch (const std::exception& error) {
            // A script that does not parse: its reason, then the failure.
            ZuLogger::LogException(error);
            script = nullptr;
        }
    }
    if (!script || !player) {
        ZuLogger::LogError(failure);
        co_return;
    }
    // The engine may have gone, or started anew, while the script loaded.
    if (RunningService<ScriptPlayer>() != player) co_return;
    co_await player->PreloadAndPlayAsync(std::shared_ptr<const Script>(std::move(script)), 0, 0);
}

} // namespace Kestrova
