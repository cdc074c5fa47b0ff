#include "story/commands/engine/ChoiceCommands.h"

#include "core/log/ZuLogger.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/UIManager.h"
#include "story/commands/engine/FlowCommands.h"
#include "story/engine/Engine.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"

namespace Kestrova {

namespace {

std::string Where(const Command& command) {
    return "Script `" + command.ScriptName + "` at line #" + std::to_string(command.LineNumber()) + ": ";
}

// "x,y" as a position; none (warned) for anything else.
std::optional<pf::Vector2> ParsePosition(const Command& command, const std::string& text) {
    const auto comma = text.find(',');
    if (comma != std::string::npos) {
        const auto x = DecimalParameter::Parse(StringUtils::TrimFull(text.substr(0, comma)));
        const auto y = DecimalParameter::Parse(StringUtils::TrimFull(text.substr(comma + 1)));
        if (x && y) return pf::Vector2{*x, *y};
    }
    ZuLogger::LogWarning(Where(command) + "choice button position `" + text +
                         "` is not of the form x,y; the handler places the button.");
    return std::nullopt;
}

} // namespace

// --- choice ---

void AddChoice::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"ChoiceSummary", "", &ChoiceSummary, false});
    out.push_back({"ButtonPath", "button", &ButtonPath, false});
    out.push_back({"ButtonPosition", "pos", &ButtonPosition, false});
    out.push_back({"HandlerId", "handler", &HandlerId, false});
    out.push_back({"GotoPath", "goto", &GotoPath, false});
    out.push_back({"SetExpression", "set", &SetExpression, false});
}

pf::Task<void> AddChoice::ExecuteAsync() {
    ChoiceHandlerManager* manager = Engine::GetService<ChoiceHandlerManager>();
    if (!manager) {
        ZuLogger::LogError(Where(*this) + "choice needs the choice handler service, which the engine does not run.");
        co_return;
    }
    std::shared_ptr<ChoiceUndoData> undo = undoData_;
    IChoiceHandlerActor* initial = manager->GetActiveHandler();
    undo->InitialActiveHandlerId = initial ? initial->Id() : std::string();

    IChoiceHandlerActor* handler = nullptr;
    const std::string handlerId = HandlerId.ValueOr("");
    if (!StringUtils::IsNullEmptyOrWhiteSpace(handlerId)) {
        if (!manager->ActorExists(handlerId)) {
            ZuLogger::LogError(Where(*this) + "choice handler `" + handlerId + "` does not exist; choice `" +
                               ChoiceSummary.ValueOr("") + "` is not offered.");
            co_return;
        }
        handler = manager->GetActor(handlerId);
    } else {
        handler = co_await manager->GetActiveHandlerOrDefaultAsync();
    }
    if (!handler) co_return;
    if (!handler->IsHandlerActive()) handler = co_await manager->SetActiveHandlerAsync(handler->Id());
    if (!handler) co_return;

    std::optional<pf::Vector2> position;
    if (ButtonPosition.HasValue()) position = ParsePosition(*this, ButtonPosition.Value());
    const ScriptTarget target = ScriptTarget::Parse(GotoPath.ValueOr(""));
    auto choice = std::make_shared<ChoiceState>(ChoiceSummary.ValueOr(""), ButtonPath.ValueOr(""), undo, position,
                                                target.ScriptName, target.Label, SetExpression.ValueOr(""));
    handler->AddChoice(choice);
    undo->HandlerId = handler->Id();
    undo->ChoiceId = choice->Id();
}

pf::Task<void> AddChoice::UndoAsync() {
    std::shared_ptr<ChoiceUndoData> undo = std::move(undoData_);
    undoData_ = std::make_shared<ChoiceUndoData>();
    if (!undo || undo->ChoiceId.empty()) co_return;
    if (std::shared_ptr<Command> set = std::move(undo->SetAction)) co_await set->UndoAsync();
    ChoiceHandlerManager* manager = Engine::GetService<ChoiceHandlerManager>();
    if (!manager) co_return;
    if (!undo->InitialActiveHandlerId.empty()) {
        co_await manager->SetActiveHandlerAsync(undo->InitialActiveHandlerId);
    } else {
        manager->DeactivateAllHandlers();
    }
    if (manager->ActorExists(undo->HandlerId)) {
        if (IChoiceHandlerActor* handler = manager->GetActor(undo->HandlerId)) handler->RemoveChoice(undo->ChoiceId);
    }
}

// --- goto ---

void Goto::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Path", "", &Path, true});
}

pf::Task<void> Goto::ExecuteAsync() {
    ScriptPlayer* player = Engine::GetService<ScriptPlayer>();
    if (!player) {
        ZuLogger::LogError(Where(*this) + "goto needs the script player, which the engine does not run.");
        co_return;
    }
    const ScriptTarget target = ScriptTarget::Parse(Path.ValueOr(""));
    std::shared_ptr<const Script> played = player->PlayedScript;
    const bool here = target.ScriptName.empty() ||
                      (played && StringUtils::EqualsFastIgnoreCase(played->Name(), target.ScriptName));
    if (here) {
        if (!played) {
            ZuLogger::LogError(Where(*this) + "goto names no script and none is played.");
            co_return;
        }
        if (target.Label.empty()) {
            player->Play(played, 0, 0);
        } else {
            player->Play(played, target.Label);
        }
        co_return;
    }
    StateManager* state = Engine::GetService<StateManager>();
    const std::string scriptName = target.ScriptName;
    const std::string label = target.Label;
    if (state && state->ResetStateOnLoad()) {
        std::vector<std::function<pf::Task<void>()>> then;
        then.push_back([scriptName, label]() -> pf::Task<void> {
            ScriptPlayer* next = Engine::GetService<ScriptPlayer>();
            if (!next) return pf::Task<void>::CompletedTask();
            return next->PreloadAndPlayAsync(scriptName, 0, 0, label);
        });
        co_await state->ResetStateAsync(std::move(then));
        co_return;
    }
    co_await player->PreloadAndPlayAsync(scriptName, 0, 0, label);
}

// --- stop ---

// Only a playing script stops here. A rewind passes over the command without
// a play routine (after a load it runs the stop it was saved at again), and
// stopping there would leave a pick unable to move past it.
pf::Task<void> Stop::ExecuteAsync() {
    ScriptPlayer* player = Engine::GetService<ScriptPlayer>();
    if (player && player->IsPlayRoutineRunning()) player->Stop();
    co_return;
}

// --- backlog ---

pf::Task<void> ClearBacklog::ExecuteAsync() {
    if (UIManager* ui = Engine::GetService<UIManager>()) {
        if (IBacklogUI* backlog = ui->GetUI<IBacklogUI>()) backlog->Clear();
    }
    co_return;
}

} // namespace Kestrova
