/*
 * Registers a builder function for each stock panel under its resource path. A builder receives an
 * empty root, gives it a canvas through PanelRoot, adds the panel component and the children, and
 * stores the children in the panel's reference fields. The small helpers above the registration
 * make the parts the panels share: stretched backdrops, text children and labelled dialog buttons.
 * The backlog panel registers its template through its own class.
 */
#include "story/actors/ui/DefaultUITemplates.h"

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/ui/ClickThroughPanel.h"
#include "story/actors/ui/ConfirmationPanel.h"
#include "story/actors/ui/LoadingPanel.h"
#include "story/actors/ui/MovieUI.h"
#include "story/actors/ui/UIManager.h"
#include "story/actors/ui/VariableInputPanel.h"

namespace Kestrova {

namespace {

// Joins the shared folder and the template name, so "MovieUI" becomes the folder, a slash and
// "MovieUI". The name is part of the key a template is looked up by, so changing it here changes
// the path for whoever loads it.
std::string StockPath(const char* name) { return std::string(UIManager::defaultUIResourcesPath) + "/" + name; }

// The panel's own canvas above the story screen, in the order a player
// meets them: movies below the dialogs, the click-through panel on top.
void PanelRoot(pf::SceneObject& root, int sortingOrder) {
    // A higher number lies on top. The builders below use 40 for the movie, 45 for the variable
    // input, 50 for the confirmation, 60 for loading and 100 for the click-through panel, so a
    // confirmation covers an input panel but is itself covered by the loading panel.
    root.AddComponent<pf::canvas::Canvas>()->SetSortingOrder(sortingOrder);
    root.AddComponent<pf::canvas::CanvasGroup>();
}

void Stretch(pf::SceneObject& object) {
    // Anchors at the parent's corners with no extra size make the object as large as its parent:
    // under a parent 1920 wide the width is (1 - 0) * 1920 + 0 = 1920, and it follows later
    // changes of the parent's size. An object without a RectTransform is left alone.
    if (auto* rect = object.GetComponent<pf::RectTransform>()) {
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({1.f, 1.f});
        rect->SetSizeDelta({0.f, 0.f});
    }
}

// A full-screen picture that takes the pointer.
pf::SceneObject* Backdrop(pf::SceneObject& root, const char* name) {
    pf::SceneObject* backdrop = pf::CreateChild(root, name, pf::TemplateRoot::UI);
    Stretch(*backdrop);
    backdrop->AddComponent<pf::canvas::Image>();
    return backdrop;
}

pf::canvas::Text* TextChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
}

template <class TButton>
TButton* DialogueButton(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* object = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    object->AddComponent<pf::canvas::Image>();
    // The labelled button and its text are in place before TButton is added, because WriteLabel of
    // the dialog buttons reaches the text through them and writes nothing when either is absent.
    // Setting labelText here also spares LabeledButton::Start its search.
    auto* button = object->AddComponent<KestroCommon::LabeledButton>();
    button->labelText = TextChild(*object, "Label");
    return object->AddComponent<TButton>();
}

} // namespace

void RegisterDefaultUITemplates() {
    pf::RegisterTemplate(
        StockPath("ConfirmationUI"),
        [](pf::SceneObject& root) {
            PanelRoot(root, 50);
            Backdrop(root, "Background");
            auto* panel = root.AddComponent<ConfirmationPanel>();
            // All three references must be set: ConfirmationPanel::OnCreate asserts the message
            // and both buttons.
            panel->messageText = TextChild(root, "Message");
            panel->confirmButton = DialogueButton<ConfirmationConfirmButton>(root, "ConfirmButton");
            panel->cancelButton = DialogueButton<ConfirmationCancelButton>(root, "CancelButton");
        },
        pf::TemplateRoot::UI);
    pf::RegisterTemplate(
        StockPath("ClickThroughPanel"),
        [](pf::SceneObject& root) {
            PanelRoot(root, 100);
            Backdrop(root, "Background");
            // Set here because ClickThroughPanel's constructor leaves this flag alone, whereas
            // ConfirmationPanel clears it in its own.
            root.AddComponent<KestroCommon::ClickThroughPanel>()->isVisibleOnCreate = false;
        },
        pf::TemplateRoot::UI);
    pf::RegisterTemplate(
        StockPath("LoadingUI"),
        [](pf::SceneObject& root) {
            PanelRoot(root, 60);
            Backdrop(root, "Background");
            root.AddComponent<LoadingPanel>();
            pf::CreateChild(root, "Icon", pf::TemplateRoot::UI)->AddComponent<LoadingIcon>();
        },
        pf::TemplateRoot::UI);
    pf::RegisterTemplate(
        StockPath("MovieUI"),
        [](pf::SceneObject& root) {
            PanelRoot(root, 40);
            auto* panel = root.AddComponent<MovieUI>();
            pf::SceneObject* fade = pf::CreateChild(root, "FadeImage", pf::TemplateRoot::UI);
            Stretch(*fade);
            panel->fadeImage = fade->AddComponent<pf::canvas::RawImage>();
            pf::SceneObject* movie = pf::CreateChild(root, "MovieImage", pf::TemplateRoot::UI);
            Stretch(*movie);
            panel->movieImage = movie->AddComponent<pf::canvas::RawImage>();
        },
        pf::TemplateRoot::UI);
    pf::RegisterTemplate(
        StockPath("VariableInputUI"),
        [](pf::SceneObject& root) {
            PanelRoot(root, 45);
            Backdrop(root, "Background");
            auto* panel = root.AddComponent<VariableInputPanel>();
            panel->summaryText = TextChild(root, "Summary");
            pf::SceneObject* field = pf::CreateChild(root, "InputField", pf::TemplateRoot::UI);
            field->AddComponent<pf::canvas::Image>();
            auto* input = field->AddComponent<pf::canvas::InputField>();
            // The field needs a text component to write into; it is a child of the field, so it
            // moves with it.
            input->SetTextComponent(TextChild(*field, "Text"));
            panel->inputField = input;
            pf::SceneObject* submit = pf::CreateChild(root, "SubmitButton", pf::TemplateRoot::UI);
            submit->AddComponent<pf::canvas::Image>();
            panel->submitButton = submit->AddComponent<pf::canvas::Button>();
            // A plain Button with a fixed caption: unlike the confirmation buttons, nothing here
            // rewrites it when the locale changes.
            TextChild(*submit, "Label")->SetText("OK");
        },
        pf::TemplateRoot::UI);
    BacklogPanel::RegisterStockTemplate();
}

} // namespace Kestrova
