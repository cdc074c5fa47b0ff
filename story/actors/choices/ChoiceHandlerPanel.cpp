/*
 * Turns choice records into live buttons, passes their clicks on through OnChoice, and registers
 * the stock panel templates. AddChoiceButton copies the default button or builds a custom
 * template, then stores an entry with the button, the choice id and the click token. The removal
 * methods use that entry to cut the click and destroy the button. Entries may outlast their
 * buttons, so each use checks that the button still exists.
 */
#include "story/actors/choices/ChoiceHandlerPanel.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

namespace {

bool IsBlankPath(const std::string& text) { return StringUtils::IsNullEmptyOrWhiteSpace(text); }

// The game's stories give text keys; a summary the text database does not
// know is shown as it stands.
std::string ShownSummary(const std::string& summary) {
    if (!summary.empty() && LocalizationDB::localData.ContainsKey(summary)) return LocalizationDB::LoadText(summary);
    return summary;
}

} // namespace

void ChoiceHandlerButton::OnCreate() {
    KestroCommon::ScriptableButtonBase<pf::canvas::Button>::OnCreate();
    summaryText_ = GetComponentInChildren<pf::canvas::Text>(true);
    // A placeholder until Initialize puts the choice's text in. This must run first: Initialize
    // skips the summary while no text component has been found, and a later run would write the
    // placeholder over it.
    if (summaryText_) summaryText_->SetText(DefaultSummary);
}

void ChoiceHandlerButton::Initialize(const ChoiceState& choice) {
    id_ = choice.Id();
    if (summaryText_) summaryText_->SetText(ShownSummary(choice.Summary));
}

void ChoiceHandlerPanel::OnCreate() {
    KestroCommon::ScriptableUIBehaviour::OnCreate();
    using Required = ObjectUtils::Required;
    // AddChoiceButton still copes when either is missing: the panel stands in for the container,
    // and a choice that needs the default button is logged and not shown.
    ObjectUtils::AssertRequiredObjects(this, {Required::Of(defaultButtonTemplate), Required::Of(buttonsContainer)});
}

void ChoiceHandlerPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    KestroCommon::ScriptableUIBehaviour::RemapClonedReferences(remap);
    // Points the copy's fields at its own children. Left alone, a cloned panel would put its
    // buttons into the container of the panel it was cloned from.
    pf::RemapClonedRef(buttonsContainer, remap);
    pf::RemapClonedRef(defaultButtonTemplate, remap);
}

const pf::Template* ChoiceHandlerPanel::LoadButtonTemplate(const std::string& path) const {
    return pf::Resources::Load<pf::Template>(path);
}

// The returns of null all come before an entry is stored, so a choice that cannot be shown leaves
// nothing to remove. Adding the same choice twice makes two buttons.
ChoiceHandlerButton* ChoiceHandlerPanel::AddChoiceButton(std::shared_ptr<ChoiceState> choice) {
    if (!choice) return nullptr;
    // Without its container (reported at creation) the panel itself holds the buttons.
    pf::Transform* container = buttonsContainer ? static_cast<pf::Transform*>(buttonsContainer.Get()) : transform();
    ChoiceHandlerButton* button = nullptr;
    std::string name;
    if (IsBlankPath(choice->ButtonPath)) {
        if (!defaultButtonTemplate) {
            ZuLogger::LogError("Choice `" + choice->Summary + "` is not shown: choice panel `" + Name() +
                               "` has no button template.");
            return nullptr;
        }
        name = defaultButtonTemplate->gameObject()->Name();
        button = pf::Instantiate(defaultButtonTemplate.Get(), container);
    } else {
        const pf::Template* custom = LoadButtonTemplate(choice->ButtonPath);
        if (!custom) {
            ZuLogger::LogError("Choice `" + choice->Summary + "` is not shown: failed to load `" + choice->ButtonPath +
                               "` choice button template.");
            return nullptr;
        }
        pf::SceneObject* copy = pf::BuildTemplate(custom, container->gameObject());
        button = copy->GetComponent<ChoiceHandlerButton>();
        // The button component may sit below the template's root, so the root is tried first and
        // then its children.
        if (!button) button = copy->GetComponentInChildren<ChoiceHandlerButton>(true);
        if (!button) {
            // The copy already hangs under the container and has no entry, so nothing else here
            // would ever remove it.
            pf::DestroyImmediate(copy);
            ZuLogger::LogError("Choice `" + choice->Summary + "` is not shown: template `" + choice->ButtonPath +
                               "` carries no choice button.");
            return nullptr;
        }
        name = custom->Name();
    }
    if (!button) return nullptr;
    pf::SceneObject* object = button->gameObject();
    object->SetName(name);
    // Children included, so the text and image share the panel's layer too.
    object->SetLayerRecursively(gameObject()->Layer());
    // A template kept inactive would otherwise give a button nobody sees.
    if (!object->ActiveSelf()) object->SetActive(true);
    button->Initialize(*choice);
    // The handler owns a share of the record, so it stays alive while the button can be clicked,
    // and listeners receive the same object that was added.
    const pf::EventToken click = button->OnButtonClicked.Add([this, choice] { OnChoice.Raise(choice); });
    // The position is relative to the container: (120, -40) becomes (120, -40, 0). Without the
    // flag the button stays where the template or layout puts it.
    if (choice->OverwriteButtonPosition)
        button->transform()->SetLocalPosition(pf::Vector3{choice->ButtonPosition.x, choice->ButtonPosition.y, 0});
    // The id is stored beside the button, so the entry can still be matched once the button is
    // gone.
    choiceButtons_.push_back({button, choice->Id(), click});
    return button;
}

void ChoiceHandlerPanel::RemoveChoiceButton(const std::string& id) {
    std::vector<Entry> kept;
    for (Entry& entry : choiceButtons_) {
        // Entries of other choices keep their order, while every entry with this id is dropped,
        // duplicates included.
        if (entry.choiceId != id) {
            kept.push_back(std::move(entry));
            continue;
        }
        if (ChoiceHandlerButton* button = entry.button.Get()) {
            // The click is cut before the destroy, since a button can still exist while it is
            // dying and must not raise OnChoice for a removed choice.
            button->OnButtonClicked.Remove(entry.click);
            pf::Destroy(button->gameObject());
        }
    }
    choiceButtons_ = std::move(kept);
}

void ChoiceHandlerPanel::RemoveAllChoiceButtons() {
    // The entries are moved out first, so code that runs during the destruction finds the panel's
    // list already empty.
    std::vector<Entry> all = std::move(choiceButtons_);
    choiceButtons_.clear();
    for (Entry& entry : all) {
        if (ChoiceHandlerButton* button = entry.button.Get()) {
            button->OnButtonClicked.Remove(entry.click);
            pf::Destroy(button->gameObject());
        }
    }
}

std::vector<ChoiceHandlerButton*> ChoiceHandlerPanel::ChoiceButtons() const {
    std::vector<ChoiceHandlerButton*> live;
    for (const Entry& entry : choiceButtons_) {
        ChoiceHandlerButton* button = entry.button.Get();
        // The button and its scene object are checked separately, because either may be marked as
        // dying while the pointer is still valid.
        if (button && !button->IsDying() && !button->gameObject()->IsDying()) live.push_back(button);
    }
    return live;
}

} // namespace Kestrova

namespace Kestrova {

namespace {

// A panel whose buttons stack in a list ("ButtonList") or stand where their
// choice places them ("ButtonArea").
void RegisterStockHandler(const std::string& path, bool stacked) {
    // The flag is captured by value, so the builder can run after this function has returned.
    pf::RegisterTemplate(
        path,
        [stacked](pf::SceneObject& root) {
            root.AddComponent<pf::canvas::Canvas>();
            root.AddComponent<pf::canvas::CanvasGroup>();
            auto* panel = root.AddComponent<ChoiceHandlerPanel>();
            pf::SceneObject* content = pf::CreateChild(root, "ContentPanel", pf::TemplateRoot::UI);
            // The unstacked panel gets no layout group, which leaves each button at the position
            // its choice gives.
            if (stacked) content->AddComponent<pf::canvas::VerticalLayoutGroup>();

            pf::SceneObject* templates = pf::CreateChild(root, "Templates", pf::TemplateRoot::UI);
            // The inactive parent hides the template button itself; copies go under ContentPanel
            // and are not affected.
            templates->SetActive(false);
            pf::SceneObject* buttonObject = pf::CreateChild(*templates, "UI_ChoiceHandlerButton", pf::TemplateRoot::UI);
            buttonObject->AddComponent<pf::canvas::Image>();
            buttonObject->AddComponent<pf::canvas::Button>();
            auto* button = buttonObject->AddComponent<ChoiceHandlerButton>();
            // The child that ChoiceHandlerButton::OnCreate looks for to show the summary.
            pf::CreateChild(*buttonObject, "Text", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();

            // If the transform were not a RectTransform this would be null, and the buttons would
            // go under the panel itself.
            panel->buttonsContainer = dynamic_cast<pf::RectTransform*>(content->transform());
            panel->defaultButtonTemplate = button;
        },
        pf::TemplateRoot::UI);
}

} // namespace

void ChoiceHandlerPanel::RegisterStockTemplates() {
    // The last part of each path matches a handler id that ChoiceHandlersConfiguration adds by
    // default.
    RegisterStockHandler(std::string(StockTemplatePrefix) + "ButtonList", true);
    RegisterStockHandler(std::string(StockTemplatePrefix) + "ButtonArea", false);
}

} // namespace Kestrova
