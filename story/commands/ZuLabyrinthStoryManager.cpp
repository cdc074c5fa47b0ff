#include "story/commands/ZuLabyrinthStoryManager.h"

#include <exception>
#include <optional>

#include "core/log/ZuLogger.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Task.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Event.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/variables/CustomVariableManager.h"

struct ZuLabyrinthStoryManager::Run {
    bool playing = true;
    bool played = false;
};

namespace {

constexpr const char* kStoryLogHead = "ZuLabyrinthStoryManager: ";

// The player has nothing more to do: its routine ended (at the playlist's
// end or on a failed command) and no input is awaited; or the engine is gone.
bool LabyrinthStoryOver() {
    if (!Kestrova::Engine::IsInitialized()) return true;
    const Kestrova::ScriptPlayer* player = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>();
    if (!player) return true;
    return !player->IsPlayRoutineRunning() && !player->IsWaitingForInput;
}

// Logs the texts the story's printer printed since the last call.
class StoryPrintLog {
public:
    explicit StoryPrintLog(std::string name) : name_(std::move(name)) {}
    void Flush() {
        // Looked up without the missing-service log: an engine may run without printers.
        const std::vector<Kestrova::TextPrinterManager*> printers =
            Kestrova::Engine::GetAllServices<Kestrova::TextPrinterManager>();
        if (printers.empty()) return;
        const std::vector<std::string>& printed = printers.front()->PrintedTexts();
        if (printed.size() < logged_) logged_ = 0; // the printers were reset
        for (; logged_ < printed.size(); ++logged_) ZuLogger::Log("[Story] " + name_ + ": " + printed[logged_]);
    }

private:
    std::string name_;
    std::size_t logged_ = 0;
};

// True when the story played to its end; false (logged) when it could not.
pf::Task<bool> PlayLabyrinthStoryAsync(std::string name, ZuLabyrinthStoryManager::Variables variables) {
    std::optional<std::string> text;
    if (auto* asset = pf::Resources::Load<pf::TextAsset>(ZuLabyrinthStoryManager::kStoryFolder + name))
        text = asset->Text();
    if (!text) {
        ZuLogger::LogError(std::string(kStoryLogHead) + "the story `" + name + "` is not among the built-in resources.");
        co_return false;
    }
    co_await Kestrova::RuntimeInitializer::InitializeAsync();
    auto* values = Kestrova::Engine::GetService<Kestrova::CustomVariableManager>();
    auto* player = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>();
    if (!values || !player) {
        ZuLogger::LogError(std::string(kStoryLogHead) + "the story engine has no script player to play `" + name + "`.");
        co_return false;
    }
    values->ResetLocalVariables();
    for (const auto& [variable, value] : variables) values->SetVariableValue(variable, value);
    auto script = std::make_shared<const Kestrova::Script>(name, *text, nullptr, false);

    // Logged as the player starts to wait, so a line in the log is one the
    // player may continue. Shared with the handler: the player (and its
    // event) may go before this routine ends.
    auto printLog = std::make_shared<StoryPrintLog>(name);
    const pf::EventToken printed = player->OnWaitingForInput.Add([printLog](bool waiting) {
        if (waiting) printLog->Flush();
    });
    co_await player->PreloadAndPlayAsync(script, 0, 0);
    co_await Kestrova::AsyncExtensions::WaitAsync(pf::WaitUntil(LabyrinthStoryOver));
    // Destroyed on the way (a scene change): the story ended before its end.
    if (!Kestrova::Engine::IsInitialized()) co_return false;
    auto* still = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>();
    if (!still) co_return false;
    still->OnWaitingForInput.Remove(printed);
    printLog->Flush();
    // A routine that ended on a failed command (logged by the player) stops short of the end.
    const bool toTheEnd = !still->Playlist || still->PlayedIndex >= still->Playlist->Count();
    still->Stop();
    if (!toTheEnd) ZuLogger::LogError(std::string(kStoryLogHead) + "the story `" + name + "` stopped before its end.");
    co_return toTheEnd;
}

pf::Task<void> RunLabyrinthStoryAsync(std::shared_ptr<ZuLabyrinthStoryManager::Run> run, std::string name,
                                      std::function<void()> endAction, bool isDestroyAtEnd,
                                      ZuLabyrinthStoryManager::Variables variables) {
    bool played = false;
    try {
        played = co_await PlayLabyrinthStoryAsync(name, std::move(variables));
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string(kStoryLogHead) + "the story `" + name + "` failed: " + error.what());
    }
    if (isDestroyAtEnd) Kestrova::Engine::Destroy();
    run->playing = false;
    run->played = played;
    if (endAction) endAction();
}

} // namespace

bool ZuLabyrinthStoryManager::StartStory(const ZuLabyrinthStoryInfo& info, std::function<void()> endAction,
                                         bool isDestroyAtEnd, const Variables& variables) {
    if (_run && _run->playing) {
        ZuLogger::LogWarning(std::string(kStoryLogHead) + "the story `" + info.scriptName +
                             "` is refused: another story is playing.");
        return false;
    }
    _run = std::make_shared<Run>();
    RunLabyrinthStoryAsync(_run, info.scriptName, std::move(endAction), isDestroyAtEnd, variables).Forget();
    return true;
}

bool ZuLabyrinthStoryManager::p_isPlaying() const { return _run && _run->playing; }

bool ZuLabyrinthStoryManager::p_lastStoryPlayed() const { return _run && !_run->playing && _run->played; }
