#include "story/engine/script/PlayScriptOnButtonClick.h"

#include <exception>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/script/ScriptPlaylist.h"

namespace Kestrova {

namespace {
// The services of the engine running at the click: the one running when
// the button was made may have gone since.
template <class T>
T* ClickService() {
    const std::vector<T*> all = Engine::GetAllServices<T>();
    return all.empty() ? nullptr : all.front();
}

bool BlankScriptText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}
} // namespace

void PlayScriptOnButtonClick::Awake() { button_ = gameObject()->GetComponent<pf::canvas::Button>(); }

void PlayScriptOnButtonClick::OnEnable() {
    if (button_ && !clickToken_)
        clickToken_ = button_->onClick().Add([this] { AsyncExtensions::WrapAsync(OnButtonClickAsync()); });
}

void PlayScriptOnButtonClick::OnDisable() {
    if (clickToken_ && button_) button_->onClick().Remove(clickToken_);
    clickToken_ = {};
}

pf::Task<void> PlayScriptOnButtonClick::OnButtonClickAsync() {
    const std::shared_ptr<pf::LifeRecord> life = Life();
    const pf::Ref<pf::canvas::Button> button = button_;
    if (button) button->SetInteractable(false);
    try {
        if (scriptName.empty())
            co_await PlayScriptTextAsync(life);
        else
            co_await PlayNamedScriptAsync(life);
    } catch (const std::exception& error) {
        ZuLogger::LogError("The on-click script of button `" + (life->destroyed ? std::string() : gameObject()->Name()) +
                           "` failed: " + error.what());
    }
    if (button) button->SetInteractable(true);
}

pf::Task<void> PlayScriptOnButtonClick::PlayScriptTextAsync(std::shared_ptr<pf::LifeRecord> life) {
    if (BlankScriptText(scriptText)) co_return;
    const Script script(gameObject()->Name(), scriptText);
    const ScriptPlaylist playlist(script);
    for (const std::shared_ptr<Command>& command : playlist.Commands()) {
        if (life->destroyed) co_return;
        if (!command->ShouldExecute()) continue;
        co_await command->ExecuteAsync();
    }
}

pf::Task<void> PlayScriptOnButtonClick::PlayNamedScriptAsync(std::shared_ptr<pf::LifeRecord> life) {
    ScriptManager* scripts = ClickService<ScriptManager>();
    ScriptPlayer* player = ClickService<ScriptPlayer>();
    const std::string objectName = gameObject()->Name();
    const std::string failure = "Failed to play `" + scriptName + "` for the on-click script of button `" + objectName +
                                "`. Make sure the specified script exists.";
    std::shared_ptr<Script> script;
    if (scripts) {
        try {
            script = co_await scripts->LoadScriptAsync(scriptName);
        } catch (const std::exception&) {
            script = nullptr;
        }
    }
    if (!script || !player) {
        ZuLogger::LogError(failure);
        co_return;
    }
    if (life->destroyed || ClickService<ScriptPlayer>() != player) co_return;
    co_await player->PreloadAndPlayAsync(std::shared_ptr<const Script>(std::move(script)), 0, 0);
}

} // namespace Kestrova
