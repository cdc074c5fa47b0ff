/*
 * Offers choices to a handler and turns jump targets into player calls. Offering a choice fills a
 * shared record in stages, the earlier active handler first and the ids of the handler and the
 * choice last, so undo can tell how far the execution got. The choice is given the same record,
 * which ties a later pick to the undo of the command that offered it. Jumps split their target
 * with ScriptTarget, then play in place or load another script.
 */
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

#include <utility>

namespace Kestrova {

namespace {

std::string Where(const Command& command) {
    return "Script `" + command.ScriptName + "` at line #" + std::to_string(command.LineNumber()) + ": ";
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
    // This copy keeps the record alive over the awaits below, and an undo that swaps the member
    // meanwhile does not divert what this execution writes.
    std::shared_ptr<ChoiceUndoData> undo = undoData_;
    IChoiceHandlerActor* initial = manager->GetActiveHandler();
    // Taken before the steps below can activate another handler. An empty id means that none was
    // active, and undo then deactivates all of them.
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
    // Activation hands back the handler to go on with, which may be none, so the result is checked
    // again before use.
    if (!handler->IsHandlerActive()) handler = co_await manager->SetActiveHandlerAsync(handler->Id());
    if (!handler) co_return;

    std::optional<pf::Vector2> position;
    // Without the parameter the position stays none, which is not the same as (0, 0). Given "25"
    // the button is at (25, 0), and ",40" gives (0, 40).
    if (ButtonPosition.HasValue()) {
        const DecimalList given = ButtonPosition.Value();
        position = pf::Vector2{EngineCommandValues::At(given, 0).value_or(0.0f),
                               EngineCommandValues::At(given, 1).value_or(0.0f)};
    }
    const ScriptTarget target = ScriptTarget::Parse(GotoPath.ValueOr(""));
    auto choice = std::make_shared<ChoiceState>(ChoiceSummary.ValueOr(""), ButtonPath.ValueOr(""), undo, position,
                                                target.ScriptName, target.Label, SetExpression.ValueOr(""));
    handler->AddChoice(choice);
    // The ids are written only after the choice was added, because undo reads an empty ChoiceId as
    // no choice to take back.
    undo->HandlerId = handler->Id();
    undo->ChoiceId = choice->Id();
}

// The option handed out keeps the record it was given, so the set action a
// pick stored there is undone here before a fresh record replaces it.
pf::Task<void> AddChoice::UndoAsync() {
    // The swap comes before the first await, so from here on the member holds a blank record and a
    // second undo finds nothing to act on.
    std::shared_ptr<ChoiceUndoData> undo = std::exchange(undoData_, std::make_shared<ChoiceUndoData>());
    if (!undo) co_return;
    // Done even when no choice id was recorded, and ahead of the handler changes. Moving the
    // command out leaves the record without it, although the option may still share that record.
    if (std::shared_ptr<Command> set = std::move(undo->SetAction)) co_await set->UndoAsync();
    if (undo->ChoiceId.empty()) co_return;
    ChoiceHandlerManager* manager = Engine::GetService<ChoiceHandlerManager>();
    if (!manager) co_return;
    if (!StringUtils::IsNullEmptyOrWhiteSpace(undo->InitialActiveHandlerId)) {
        co_await manager->SetActiveHandlerAsync(undo->InitialActiveHandlerId);
    } else {
        manager->DeactivateAllHandlers();
    }
    if (manager->ActorExists(undo->HandlerId)) {
        if (IChoiceHandlerActor* handler = manager->GetActor(undo->HandlerId)) handler->RemoveChoice(undo->ChoiceId);
    }
}

namespace {

ChoiceHandlerManager* QuietHandlers() {
    const std::vector<ChoiceHandlerManager*> all = Engine::GetAllServices<ChoiceHandlerManager>();
    return all.empty() ? nullptr : all.front();
}

// Hold and release both choose their actor here, so they agree as long as the parameter gives the
// same value both times. An expression that throws counts like a blank id and gives the default
// handler.
std::string PreloadHandlerId(const ChoiceHandlerManager& manager, const StringParameter& handlerId) {
    std::string id;
    try {
        id = handlerId.ValueOr("");
    } catch (const std::exception&) {
        id.clear();
    }
    return StringUtils::IsNullEmptyOrWhiteSpace(id) ? manager.DefaultHandlerId() : id;
}

} // namespace

pf::Task<void> AddChoice::HoldResourcesAsync() {
    ChoiceHandlerManager* manager = QuietHandlers();
    if (!manager) co_return;
    const std::string id = PreloadHandlerId(*manager, HandlerId);
    // This can create the named handler, while ExecuteAsync only looks for it. ReleaseResources
    // passes the same holder and text, so the two calls pair up.
    IChoiceHandlerActor* handler = co_await manager->GetOrAddActorAsync(id);
    if (handler) co_await handler->HoldResourcesAsync(this, "");
}

void AddChoice::ReleaseResources() {
    ChoiceHandlerManager* manager = QuietHandlers();
    if (!manager) return;
    const std::string id = PreloadHandlerId(*manager, HandlerId);
    // Releasing must not create an actor, so one that does not exist is left alone.
    if (!manager->ActorExists(id)) return;
    if (IChoiceHandlerActor* handler = manager->GetActor(id)) handler->ReleaseResources(this, "");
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
    // With Intro playing, ".End" and "intro.End" both stay in place, and a jump in place does not
    // go through the state reset below.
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
        // The names are captured by value, so the callback does not depend on this function's
        // locals. The player is looked up again instead of captured, so the jump uses the one
        // running when the callback is called; without one it returns a finished task.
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
