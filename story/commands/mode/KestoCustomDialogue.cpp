/*
 * Builds the story's two dialogue boxes and controls their textures, tint and waiting icon. The
 * template builders lay out the content, trigger, name plate, text and an inactive icon template,
 * and link them to the panel's fields; OnCreate then loads the textures or sets the line limit. In
 * the framed box a request to show or hide the icon normally waits for the end of the frame, while
 * the frameless box ignores such requests. Anchors are fractions of the parent, so resizing the
 * content area also moves what is placed inside it.
 */
#include "story/commands/mode/KestoCustomDialogue.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "story/actors/printers/RevealableUIText.h"

namespace ZovuzaPass::Story {

namespace {

// A story texture through the game's resource manager, preloaded; none
// (logged) when it does not load.
pf::Texture* LoadStoryTexture(const std::string& name, const char* caller) {
    // An absent resource manager is reported in the same way as a texture that fails to load. The
    // caller string is used only as the tag in the log line.
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    pf::Texture* texture = resources ? resources->LoadTexture(name, true) : nullptr;
    if (!texture) ZuLogger::LogError(std::string("[") + caller + "] texture is Null: " + name);
    return texture;
}

void SetStoryTexture(pf::canvas::RawImage* image, const std::string& name, const char* caller) {
    // Checked before loading, so a template without this image neither loads the texture nor logs
    // an error.
    if (!image) return;
    if (pf::Texture* texture = LoadStoryTexture(name, caller)) image->SetTexture(texture);
}

// Unchecked cast: the object must have a RectTransform.
pf::RectTransform* DialogueRect(pf::SceneObject& object) { return static_cast<pf::RectTransform*>(object.transform()); }

void AnchorDialoguePart(pf::SceneObject& object, pf::Vector2 min, pf::Vector2 max) {
    DialogueRect(object)->SetAnchorMin(min);
    DialogueRect(object)->SetAnchorMax(max);
}

} // namespace

// --- the waiting-for-input icon ---

void KestoCustomInputIndicator::OnCreate() {
    Kestrova::WaitingForInputIndicator::OnCreate();
    SetStoryTexture(UIComponent(), IconTexture, "KestoCustomInputIndicator.Awake");
    // Runs after the base's creation step, so the icon ends its creation hidden until Show is
    // called.
    SetIsVisible(false);
}

void KestoCustomInputIndicator::Show() {
    // There is no test for an icon that is already visible: another call restarts the time and
    // asks for the fade again.
    showTime = pf::Time::TimeSinceStart();
    SetIsVisibleAsync(true, revealTime).Forget();
}

// --- the framed dialogue ---

void KestoCustomDialogue::OnCreate() {
    Kestrova::DefaultTextPrinterPanel::OnCreate();
    // The format puts the name behind the shared prefix: "Name_Back" becomes
    // "ZovuzaStory_Name_Back", and "Dialogue_Full" below becomes "ZovuzaStory_Dialogue_Full".
    SetStoryTexture(namePanel.Get(), pf::Format(ASSET_FORMAT, std::string("Name_Back")), "KestoCustomDialogue.Awake");
    SetStoryTexture(textPanel.Get(), pf::Format(ASSET_FORMAT, std::string("Dialogue_Full")), "KestoCustomDialogue.Awake");
}

void KestoCustomDialogue::SetWaitForInputIndicatorVisible(bool isVisible) {
    // On the panel, so a step still pending dies with it.
    if (gameObject()->ActiveInHierarchy() && Enabled()) {
        // Each call starts its own routine and cancels none, so two calls in one frame lead to two
        // updates at its end.
        StartRoutine(IndicatorAtFrameEnd(isVisible));
    } else {
        // An inactive or disabled panel is not given a routine; the request is applied at once
        // instead of being dropped.
        ApplyIndicator(isVisible);
    }
}

// The flag is passed by value, so it is kept in the coroutine's own frame across the wait.
pf::Routine KestoCustomDialogue::IndicatorAtFrameEnd(bool isVisible) {
    co_await pf::WaitForEndOfFrame{};
    ApplyIndicator(isVisible);
}

void KestoCustomDialogue::ApplyIndicator(bool isVisible) {
    // Fetched here, after any wait, so the icon used is the one the panel has at that moment; with
    // none, the request has no effect.
    Kestrova::WaitingForInputIndicator* indicator = InputIndicator();
    if (!indicator) return;
    if (isVisible) {
        indicator->Show();
    } else {
        indicator->Hide();
    }
}

void KestoCustomDialogue::ZovuzaChangeTintColor(pf::Color tintColor, float /*delay*/) {
    // Both images are optional, and nameDeco is left out, so its colour does not follow the tint.
    if (pf::canvas::RawImage* plate = namePanel.Get()) plate->SetColor(tintColor);
    if (pf::canvas::RawImage* box = textPanel.Get()) box->SetColor(tintColor);
}

// --- the frameless dialogue ---

void KestoCustomFrameLessDialogue::OnCreate() {
    Kestrova::DefaultTextPrinterPanel::OnCreate();
    // Fetched after the base's OnCreate. A text of another kind fails the cast and keeps its own
    // line limit.
    if (auto* text = dynamic_cast<Kestrova::RevealableUIText*>(RevealableText())) text->MAX_VISIBLE_LINE = MaxVisibleLines;
}

// --- templates ---

namespace {

// The parts both boxes share: the content, the continue trigger, the
// revealing text under `textParent` and the icon's template (inactive).
template <class TPanel>
TPanel* BuildDialogueBox(pf::SceneObject& root, pf::SceneObject*& content, pf::SceneObject*& textParent) {
    root.AddComponent<pf::canvas::Canvas>();
    root.AddComponent<pf::canvas::CanvasGroup>();
    AnchorDialoguePart(root, {0, 0}, {1, 1});
    content = pf::CreateChild(root, "Content", pf::TemplateRoot::UI);
    // Full width and the lowest 30% of the root.
    AnchorDialoguePart(*content, {0, 0}, {1, 0.3f});
    pf::SceneObject* trigger = pf::CreateChild(*content, "ContinueTrigger", pf::TemplateRoot::UI);
    // Alpha 0 keeps the trigger invisible while it still has an image covering the whole content
    // area.
    trigger->AddComponent<pf::canvas::RawImage>()->SetColor({1, 1, 1, 0});
    AnchorDialoguePart(*trigger, {0, 0}, {1, 1});
    // The parent for a box without a frame. The framed template passes its own TextPanel to the
    // text builder instead.
    textParent = content;
    auto* panel = root.AddComponent<TPanel>();
    panel->isVisibleOnCreate = false;
    panel->content = DialogueRect(*content);
    panel->continueInputTrigger = trigger;
    return panel;
}

Kestrova::ActorNameUIPanel* BuildDialogueName(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* plate = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    // Starts at the content's top edge and reaches a quarter of its height above it. With the
    // content at 0.3 of the root, the plate's anchors span 0.3 to 0.375 of the root's height.
    AnchorDialoguePart(*plate, {0, 1}, {0.3f, 1.25f});
    auto* namePanel = plate->AddComponent<Kestrova::ActorNameUIPanel>();
    pf::SceneObject* text = pf::CreateChild(*plate, "Text", pf::TemplateRoot::UI);
    text->AddComponent<pf::canvas::Text>();
    AnchorDialoguePart(*text, {0, 0}, {1, 1});
    return namePanel;
}

void BuildDialogueTextAndIcon(Kestrova::RevealableTextPrinterPanel& panel, pf::SceneObject& textParent,
                           pf::SceneObject& root) {
    pf::SceneObject* textObject = pf::CreateChild(textParent, "Text", pf::TemplateRoot::UI);
    AnchorDialoguePart(*textObject, {0, 0}, {1, 1});
    textObject->AddComponent<Kestrova::RevealableUIText>();
    pf::SceneObject* templates = pf::CreateChild(root, "Templates", pf::TemplateRoot::UI);
    // Switched off before the icon is created beneath it, so the template never stands in an
    // active hierarchy while it is being built.
    templates->SetActive(false);
    pf::SceneObject* indicator = pf::CreateChild(*templates, "InputIndicator", pf::TemplateRoot::UI);
    indicator->AddComponent<pf::canvas::RawImage>();
    AnchorDialoguePart(*indicator, {0.95f, 0}, {1, 0.2f});
    auto* icon = indicator->AddComponent<KestoCustomInputIndicator>();
    icon->isVisibleOnCreate = false;
    // The panel refers to the template under its own root, and both belong to the same printer
    // template.
    panel.inputIndicatorTemplate = icon;
}

} // namespace

void RegisterStoryDialogue() {
    // Each panel's icon is a copy of its template's.
    pf::TypeRegistry::Register<KestoCustomInputIndicator, Kestrova::WaitingForInputIndicator>(
        KestoCustomInputIndicator::FullTypeName);

    pf::RegisterTemplate(
        "ZovuzaStory/TextPrinters/ZovuzaDialogue",
        [](pf::SceneObject& root) {
            pf::SceneObject* content = nullptr;
            pf::SceneObject* textParent = nullptr;
            auto* panel = BuildDialogueBox<KestoCustomDialogue>(root, content, textParent);
            // The text box under the text, the name plate above it.
            pf::SceneObject* box = pf::CreateChild(*content, "TextPanel", pf::TemplateRoot::UI);
            AnchorDialoguePart(*box, {0, 0}, {1, 1});
            panel->textPanel = box->AddComponent<pf::canvas::RawImage>();
            Kestrova::ActorNameUIPanel* name = BuildDialogueName(*content, "NamePanel");
            // Placed on the same object as the ActorNameUIPanel, so the plate's picture and the
            // name are switched on and off together with that object.
            panel->namePanel = name->gameObject()->AddComponent<pf::canvas::RawImage>();
            pf::SceneObject* deco = pf::CreateChild(*name->gameObject(), "NameDeco", pf::TemplateRoot::UI);
            panel->nameDeco = deco->AddComponent<pf::canvas::Image>();
            panel->actorNamePanel = name;
            // The text becomes a child of the box image, while the icon template goes under the
            // root.
            BuildDialogueTextAndIcon(*panel, *box, root);
        },
        pf::TemplateRoot::UI);

    pf::RegisterTemplate(
        "ZovuzaStory/TextPrinters/ZovuzaFrameless",
        [](pf::SceneObject& root) {
            pf::SceneObject* content = nullptr;
            pf::SceneObject* textParent = nullptr;
            auto* panel = BuildDialogueBox<KestoCustomFrameLessDialogue>(root, content, textParent);
            panel->actorNamePanel = BuildDialogueName(*content, "ActorName");
            // With no box image, the text sits directly in the content area. The icon template is
            // built here too, although this panel's override ignores requests to show it.
            BuildDialogueTextAndIcon(*panel, *textParent, root);
        },
        pf::TemplateRoot::UI);
}

} // namespace ZovuzaPass::Story
