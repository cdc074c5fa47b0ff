/*
 * Keeps handler actors in step with their saved records and checks the choices of a save before an
 * actor receives them. Loading finds the script the save was playing, filters each record's
 * choices through RefusalOfRestoredChoice, then gets or builds the handler and applies the record.
 * Choices are matched by object, not by id, so the order of removal and adding in ApplyToActor
 * matters. Activation clears the flag on the existing handlers before it sets one.
 */
#include "story/actors/choices/ChoiceHandlerManager.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "story/engine/Engine.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

namespace {

bool IsBlankText(const std::string& text) { return StringUtils::IsNullEmptyOrWhiteSpace(text); }

// Compares pointers: two records with the same id and text are still different choices.
bool Holds(const std::vector<std::shared_ptr<ChoiceState>>& list, const std::shared_ptr<ChoiceState>& choice) {
    return std::find(list.begin(), list.end(), choice) != list.end();
}

// Whether a choice command of the script carries exactly this set expression.
bool ScriptOffersSetExpression(const Script& script, const std::string& expression) {
    for (const auto& line : script.CollectAllCommandLines()) {
        const std::string& name = line->CommandName();
        if (!StringUtils::EqualsFastIgnoreCase(name, "choice") && !StringUtils::EqualsFastIgnoreCase(name, "AddChoice"))
            continue;
        const std::string* set = line->CommandParameters().Find("set");
        // The long name is read only when "set" is absent.
        if (!set) set = line->CommandParameters().Find("SetExpression");
        // The match is exact, so a script's "a=1" does not cover a saved "a = 1".
        if (set && *set == expression) return true;
    }
    return false;
}

} // namespace

void ChoiceHandlerState::ApplyToActor(IChoiceHandlerActor& actor) {
    ActorState<IChoiceHandlerActor>::ApplyToActor(actor);
    actor.SetIsHandlerActive(IsHandlerActive);
    // A copy, because RemoveChoice may change the actor's own list during the loop.
    const std::vector<std::shared_ptr<ChoiceState>> held = actor.Choices();
    for (const std::shared_ptr<ChoiceState>& choice : held) {
        // Removal goes by id and so must come before adding: a restored record can share its id
        // with the old one, and removing afterwards could take the new one away. With A and B held
        // and B and C recorded, A goes, B stays and C is added.
        if (!Holds(Choices, choice)) actor.RemoveChoice(choice->Id());
    }
    for (const std::shared_ptr<ChoiceState>& choice : Choices) {
        if (choice && !Holds(actor.Choices(), choice)) actor.AddChoice(choice);
    }
}

void ChoiceHandlerState::OverwriteFromActor(IChoiceHandlerActor& actor) {
    ActorState<IChoiceHandlerActor>::OverwriteFromActor(actor);
    IsHandlerActive = actor.IsHandlerActive();
    Choices = actor.Choices();
}

void ChoiceHandlerState::OverwriteFromJson(std::string_view json) {
    if (IsBlankJson(json)) return;
    pf::FromJsonInto(json, *this);
    // A JSON null in the list would leave an empty pointer, which LoadServiceStateAsync would then
    // dereference.
    std::erase(Choices, nullptr);
}

std::string ChoiceHandlerState::ToJson() const { return pf::ToJson(*this); }

IChoiceHandlerActor* ChoiceHandlerManager::GetActiveHandler() {
    for (IChoiceHandlerActor* handler : GetAllActors()) {
        if (handler && handler->IsHandlerActive()) return handler;
    }
    return nullptr;
}

pf::Task<IChoiceHandlerActor*> ChoiceHandlerManager::GetActiveHandlerOrDefaultAsync() {
    if (IChoiceHandlerActor* active = GetActiveHandler()) co_return active;
    co_return co_await SetActiveHandlerAsync(DefaultHandlerId());
}

pf::Task<IChoiceHandlerActor*> ChoiceHandlerManager::SetActiveHandlerAsync(std::string id) {
    // Done before the await, so no old handler stays active while the new one is being built. If
    // none can be had, no handler is left active.
    DeactivateAllHandlers();
    IChoiceHandlerActor* handler = co_await GetOrAddActorAsync(std::move(id));
    if (handler) handler->SetIsHandlerActive(true);
    co_return handler;
}

void ChoiceHandlerManager::DeactivateAllHandlers() {
    for (IChoiceHandlerActor* handler : GetAllActors()) {
        if (handler) handler->SetIsHandlerActive(false);
    }
}

bool ChoiceHandlerManager::IsKnownButtonPath(const std::string& path) const {
    // A blank path means the panel's default button.
    if (IsBlankText(path)) return true;
    // The prefix test compares text only, so "Kestrova/ChoiceHandlers/../Other" would pass it. A
    // name such as "a..b" is refused as well.
    if (path.find("..") != std::string::npos) return false;
    for (const std::string& prefix : config.ButtonTemplatePrefixes) {
        // An empty prefix would match every path, so it is passed over.
        if (!prefix.empty() && StringUtils::StartsWithFast(path, prefix)) return true;
    }
    return false;
}

// The choice is held by reference across awaits and must outlive the task; the caller keeps it in
// its state record meanwhile. The script is passed by value, so the coroutine owns a share.
pf::Task<std::string> ChoiceHandlerManager::RefusalOfRestoredChoice(const ChoiceState& choice,
                                                                     std::shared_ptr<Script> played) {
    if (!IsKnownButtonPath(choice.ButtonPath))
        co_return "button template `" + choice.ButtonPath + "` is not among the choice button templates";
    if (!IsBlankText(choice.GotoScript) || !IsBlankText(choice.GotoLabel)) {
        const std::string scriptName = StringUtils::TrimFull(choice.GotoScript);
        const std::string label = StringUtils::TrimFull(choice.GotoLabel);
        std::shared_ptr<Script> target = played;
        // The played script stands in when no script is named or when its own name is given, in
        // any case. A blank script with label "End" is thus looked up in the played script.
        if (!scriptName.empty() && !(played && StringUtils::EqualsFastIgnoreCase(played->Name(), scriptName))) {
            target = nullptr;
            if (ScriptManager* scripts = Engine::GetService<ScriptManager>()) {
                try {
                    target = co_await scripts->LoadScriptAsync(scriptName);
                } catch (const std::exception&) {
                    target = nullptr;
                }
            }
        }
        // Reached with no target when the load fails or throws, when there is no script manager,
        // or when no script is named and none was playing.
        if (!target) co_return "script `" + (scriptName.empty() ? std::string("(played)") : scriptName) + "` does not load";
        if (!label.empty() && !target->LabelExists(label))
            co_return "label `" + label + "` does not exist in script `" + target->Name() + "`";
    }
    // Looked up in the played script even when the choice jumps to another one.
    if (!choice.SetExpression.empty() && !(played && ScriptOffersSetExpression(*played, choice.SetExpression)))
        co_return "set expression `" + choice.SetExpression + "` is not one the played script offers";
    co_return std::string();
}

pf::Task<void> ChoiceHandlerManager::LoadServiceStateAsync(const GameStateMap& stateMap) {
    const std::string* text = stateMap.Find(GameStateKey());
    if (!text) co_return;
    const ActorManagerGameState record = pf::FromJson<ActorManagerGameState>(*text);
    // The script the save was playing, which a choice without a script of
    // its own jumps within.
    std::shared_ptr<Script> played;
    const std::optional<ScriptPlayer::GameState> player = stateMap.DeserializeObject<ScriptPlayer::GameState>();
    if (player && !player->PlayedScriptName.empty()) {
        if (ScriptManager* scripts = Engine::GetService<ScriptManager>()) {
            try {
                played = co_await scripts->LoadScriptAsync(player->PlayedScriptName);
            } catch (const std::exception&) {
                // A script that fails to load does not stop the restore. Without it, label-only
                // jumps and set expressions are refused, while choices that need neither can still
                // be kept.
                played = nullptr;
            }
        }
    }
    for (const std::string& json : record.ActorStateJsonList) {
        ChoiceHandlerState state;
        state.OverwriteFromJson(json);
        std::vector<std::shared_ptr<ChoiceState>> kept;
        for (const std::shared_ptr<ChoiceState>& choice : state.Choices) {
            const std::string refusal = co_await RefusalOfRestoredChoice(*choice, played);
            if (refusal.empty()) {
                kept.push_back(choice);
            } else {
                ZuLogger::LogError("Saved choice `" + choice->Summary + "` of choice handler `" + state.Id +
                                   "` is dropped: " + refusal + ".");
            }
        }
        state.Choices = std::move(kept);
        IChoiceHandlerActor* actor = co_await GetOrAddActorAsync(state.Id);
        // Applied even when every choice was refused, so the handler still gets its base fields
        // and active flag.
        if (actor) state.ApplyToActor(*actor);
    }
}

} // namespace Kestrova
