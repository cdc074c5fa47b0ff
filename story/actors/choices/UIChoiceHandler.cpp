/*
 * Keeps a list of offered choices in step with the buttons of a panel and carries out the choice
 * the player clicks. InitializeAsync loads the panel template, has the UI manager make the panel,
 * and subscribes to its OnChoice event. From then on a click enters HandleChoice, which first
 * empties the list and the panel and turns the handler inactive, then runs the choice's commands.
 * The panel is held by a reference that can be empty, so each method looks it up again and copes
 * without it.
 */
#include "story/actors/choices/UIChoiceHandler.h"

#include <algorithm>
#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "story/actors/choices/ChoiceHandlerPanel.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/LocalizableResourceLoader.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

namespace {

// Whitespace alone counts as blank, so a target of two spaces is treated as no target.
bool IsBlankTarget(const std::string& text) { return StringUtils::IsNullEmptyOrWhiteSpace(text); }

// A command of the story commands, made by its table name with one
// parameter given as script text; none (logged) when the table lacks it.
std::shared_ptr<Command> MakeCommand(const char* typeName, const char* parameter, const std::string& value) {
    std::shared_ptr<Command> command = CommandTypes::Create(typeName);
    if (!command) {
        ZuLogger::LogError(std::string("Failed to handle the choice: command `") + typeName + "` is not known.");
        return nullptr;
    }
    // The slot is found by its property name. A value the slot refuses is logged but the command
    // is still returned, so a null result means only that the type name is unknown.
    for (const CommandParameterSlot& slot : command->Parameters()) {
        if (slot.PropertyName == parameter && slot.Parameter) {
            if (!slot.Parameter->AssignText(value))
                ZuLogger::LogError(std::string("Failed to handle the choice: `") + value + "` is not a value of `" +
                                   typeName + "." + parameter + "`.");
        }
    }
    return command;
}

} // namespace

UIChoiceHandler::UIChoiceHandler(const std::string& id, const ChoiceHandlerMetadata& metadata)
    : ComponentActor(id, metadata), metadata_(metadata) {}

// The listener on the panel captures this handler's raw pointer, so it has to come off before the
// handler goes. The panel may already be gone, hence the check.
UIChoiceHandler::~UIChoiceHandler() {
    if (ChoiceHandlerPanel* panel = handlerPanel_.Get()) panel->OnChoice.Remove(choiceToken_);
}

bool UIChoiceHandler::IsVisible() const {
    const ChoiceHandlerPanel* panel = handlerPanel_.Get();
    return panel && panel->IsVisible();
}

void UIChoiceHandler::SetIsVisible(bool isVisible) {
    if (ChoiceHandlerPanel* panel = handlerPanel_.Get()) panel->SetIsVisible(isVisible);
}

// Without a provider manager the resource keeps its default, invalid state and ends in the same
// logged failure as a load that found nothing. With several localization managers the first one is
// used.
pf::Task<const pf::Template*> UIChoiceHandler::LoadPanelTemplateAsync() {
    ResourceProviderManager* providers = Engine::GetService<ResourceProviderManager>();
    std::vector<LocalizationManager*> localizations = Engine::GetAllServices<LocalizationManager>();
    TypedResource<pf::Template> resource;
    if (providers) {
        loader_ = std::make_shared<LocalizableResourceLoader<pf::Template>>(
            metadata_.LoaderConfiguration, *providers, localizations.empty() ? nullptr : localizations.front());
        resource = co_await loader_->LoadAsync(Id());
    }
    if (!resource.IsValid()) {
        ZuLogger::LogError("Failed to load `" + Id() +
                           "` choice handler resource object. Make sure the handler is correctly configured.");
        co_return nullptr;
    }
    co_return resource.Object();
}

pf::Task<void> UIChoiceHandler::InitializeAsync() {
    co_await ComponentActor::InitializeAsync();
    const pf::Template* prototype = co_await LoadPanelTemplateAsync();
    if (!prototype) co_return;
    UIManager* ui = Engine::GetService<UIManager>();
    IManagedUI* made = ui ? ui->InstantiateUITemplate(prototype) : nullptr;
    // The cast covers two failures at once: no UI manager (made is null) and a template whose UI
    // is of another kind. Either way handlerPanel_ stays empty.
    auto* panel = dynamic_cast<ChoiceHandlerPanel*>(made);
    if (!panel) {
        ZuLogger::LogError("Choice handler `" + Id() + "` template `" + prototype->Name() +
                           "` carries no choice handler panel.");
        co_return;
    }
    handlerPanel_ = panel;
    // An event listener cannot wait, so the task is started and let go; HandleChoice itself logs
    // what its commands throw.
    choiceToken_ = panel->OnChoice.Add([this](std::shared_ptr<ChoiceState> choice) { HandleChoice(choice).Forget(); });
    if (pf::Transform* own = Transform()) panel->transform()->SetParent(own);
    co_await panel->InitializeAsync();
    // The panel starts hidden; activating the handler or adding a choice brings it up.
    SetIsVisible(false);
}

pf::Task<void> UIChoiceHandler::ChangeAppearanceAsync(std::string, float, EasingType) {
    throw pf::NotSupportedException("Choice handlers have no appearance to change.");
    // This statement makes the function a coroutine, so the exception goes to the returned task.
    // Without it the throw would leave the call directly.
    co_return;
}

// With no panel the task ends at once, without waiting out the duration.
pf::Task<void> UIChoiceHandler::ChangeVisibilityAsync(bool isVisible, float duration, EasingType) {
    if (ChoiceHandlerPanel* panel = handlerPanel_.Get()) co_await panel->SetIsVisibleAsync(isVisible, duration);
}

void UIChoiceHandler::ReportMissingPanel() {
    if (missingPanelReported_) return;
    missingPanelReported_ = true;
    ZuLogger::LogError("Choice handler `" + Id() + "` has no panel: its choices cannot be shown.");
}

void UIChoiceHandler::SetIsHandlerActive(bool active) {
    isHandlerActive_ = active;
    ChoiceHandlerPanel* panel = handlerPanel_.Get();
    if (!panel) return;
    if (active) {
        panel->Show();
    } else {
        panel->Hide();
    }
}

void UIChoiceHandler::AddChoice(std::shared_ptr<ChoiceState> choice) {
    // Null is dropped here, so RemoveChoice and GetChoice can read each stored entry without a
    // check.
    if (!choice) return;
    choices_.push_back(choice);
    ChoiceHandlerPanel* panel = handlerPanel_.Get();
    if (!panel) {
        ReportMissingPanel();
        return;
    }
    // Showing the panel does not activate the handler: isHandlerActive_ is left alone, and
    // HandleChoice ignores a click until SetIsHandlerActive(true) has been called.
    panel->Show();
    panel->AddChoiceButton(std::move(choice));
}

// Several choices may share an id and all of them go. With ids a, b, a, removing a leaves b and
// the panel stays up; removing b then empties the list and hides it. The active flag does not
// change.
void UIChoiceHandler::RemoveChoice(const std::string& id) {
    std::erase_if(choices_, [&](const std::shared_ptr<ChoiceState>& choice) { return choice->Id() == id; });
    ChoiceHandlerPanel* panel = handlerPanel_.Get();
    if (!panel) return;
    panel->RemoveChoiceButton(id);
    if (choices_.empty()) panel->Hide();
}

std::shared_ptr<ChoiceState> UIChoiceHandler::GetChoice(const std::string& id) const {
    for (const std::shared_ptr<ChoiceState>& choice : choices_) {
        if (choice->Id() == id) return choice;
    }
    return nullptr;
}

pf::Task<void> UIChoiceHandler::HandleChoice(std::shared_ptr<ChoiceState> choice) {
    // Cleared before the first wait: a second click in the same frame finds
    // the handler inactive.
    if (!isHandlerActive_ || !choice) co_return;
    // The choice was passed by value, so this shared pointer keeps it alive once the buttons and
    // the list are emptied.
    if (ChoiceHandlerPanel* panel = handlerPanel_.Get()) panel->RemoveAllChoiceButtons();
    choices_.clear();
    // Hides the panel as well as clearing the flag.
    SetIsHandlerActive(false);

    // The handler may go (a reset, a load) while a command runs; nothing of
    // it is touched after the first wait.
    const std::string id = Id();
    // One block covers all the steps, so a set expression that throws also skips the jump or the
    // step after it.
    try {
        if (!choice->SetExpression.empty()) {
            if (std::shared_ptr<Command> set = MakeCommand("SetCustomVariable", "Expression", choice->SetExpression)) {
                // Recorded before it runs, so the undo record already holds the command if its
                // execution throws or is still waiting.
                if (choice->UndoData) choice->UndoData->SetAction = set;
                co_await set->ExecuteAsync();
            }
        }
        if (!IsBlankTarget(choice->GotoScript) || !IsBlankTarget(choice->GotoLabel)) {
            // Either half may be empty, but the dot stays: script Intro with label Start gives
            // "Intro.Start", the label alone gives ".Start", and the script alone gives "Intro.".
            const std::string path = StringUtils::TrimFull(choice->GotoScript) + "." + StringUtils::TrimFull(choice->GotoLabel);
            if (std::shared_ptr<Command> jump = MakeCommand("Goto", "Path", path)) co_await jump->ExecuteAsync();
            co_return;
        }
        ScriptPlayer* player = Engine::GetService<ScriptPlayer>();
        if (!player) co_return;
        // Without a target the story continues from the following command. The step is awaited
        // first so that Play starts from the new position.
        co_await player->SelectNextAsync();
        player->Play();
    } catch (const std::exception& error) {
        ZuLogger::LogError("Choice handler `" + id + "` failed to carry out choice `" + choice->Summary +
                           "`: " + error.what());
    }
}

} // namespace Kestrova
