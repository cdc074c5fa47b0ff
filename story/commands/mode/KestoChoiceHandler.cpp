/*
 * Puts the story's choices on screen: the handler loads the panel template, the panel builds one
 * inactive prototype card, and a card takes its sprites at creation and its text when a choice is
 * handed to it. Templates and the atlas come from the same CoreResources role, and an absent role
 * is treated like a failed load: it is logged and the caller goes on with null. The child names
 * that the OnCreate methods search for are the ones the template builders at the end create, so
 * both sides must change together.
 */
#include "story/commands/mode/KestoChoiceHandler.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Text.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "story/actors/model/ActorImplementations.h"
#include "story/commands/mode/KestoEngineResourceConverter.h"

namespace ZovuzaPass::Story {

namespace {

// Asked for on each call rather than kept, so a null answer has to be handled at every use.
dw::CoreResources* ChoiceResources() { return dw::RoleOf<dw::CoreResources>(); }

// A missing child and a child without an Image both end in the same log line and a null result, so
// callers test the pointer before using it.
pf::canvas::Image* CardImage(const pf::Transform& parent, const char* name) {
    pf::Transform* child = parent.Find(name);
    pf::canvas::Image* image = child ? child->gameObject()->GetComponent<pf::canvas::Image>() : nullptr;
    if (!image)
        ZuLogger::LogError(std::string("[KestoChoiceHandlerButton.Awake] `") + name + "` image is missing.");
    return image;
}

// Anchors from (0, 0) to (1, 1) tie the part to all four edges of its parent. The cast is
// unchecked: the object must have a RectTransform, as the ones made here with TemplateRoot::UI do.
void StretchCardPart(pf::SceneObject& object) {
    auto* rect = static_cast<pf::RectTransform*>(object.transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
}

} // namespace

// --- the button ---

void KestoChoiceHandlerButton::OnCreate() {
    Kestrova::ChoiceHandlerButton::OnCreate();
    _foreGround = CardImage(*transform(), "Foreground");
    _backGround = CardImage(*transform(), "Background");
    // Done before the atlas is tried, so the images are sliced even when the method returns early
    // below. Either pointer may be null here.
    for (pf::canvas::Image* image : {_foreGround.Get(), _backGround.Get()})
        if (image) image->SetType(pf::canvas::Image::Type::Sliced);
    pf::ui::Atlas* atlas = nullptr;
    if (dw::CoreResources* resources = ChoiceResources()) atlas = resources->LoadAtlas(CardAtlas);
    if (!atlas) {
        ZuLogger::LogError(std::string("[KestoChoiceHandlerButton.Awake] atlas `") + CardAtlas + "` is Null");
        return;
    }
    // Converted once; both images share the resulting sprite.
    pf::Sprite* card = KestoEngineResourceConverter::Instance().ConvertSprite(CardSprite, atlas, 0);
    for (pf::canvas::Image* image : {_foreGround.Get(), _backGround.Get()})
        if (image) image->SetSprite(card);
}

void KestoChoiceHandlerButton::Initialize(const Kestrova::ChoiceState& choice) {
    // The base goes first so that the looked-up summary is the last text this method writes.
    // choice.Summary serves as the key, not as the text to show.
    Kestrova::ChoiceHandlerButton::Initialize(choice);
    if (pf::canvas::Text* text = SummaryText()) text->SetText(LocalizationDB::IgnoreDynamic(choice.Summary));
}

// --- the panel ---

void KestoChoiceHandlerPanel::OnCreate() {
    // The references come first: the base reports the ones still missing.
    if (!buttonsContainer) {
        // Runs only when the template left the container unset. A child of that name without a
        // RectTransform fails the cast and counts as missing.
        pf::Transform* container = transform()->Find(ContainerName);
        buttonsContainer = container ? dynamic_cast<pf::RectTransform*>(container) : nullptr;
    }
    if (!defaultButtonTemplate) {
        const pf::Template* source = LoadButtonTemplate(ButtonTemplateName);
        if (source) {
            // Kept out of sight and unwoken: only its copies are buttons.
            pf::SceneObject* holder = pf::CreateChild(*gameObject(), "Templates", pf::TemplateRoot::UI);
            // Has to come before BuildTemplate: under an active holder the prototype itself would
            // be woken like a real button.
            holder->SetActive(false);
            pf::SceneObject* prototype = pf::BuildTemplate(source, holder);
            prototype->SetName(ButtonTemplateName);
            defaultButtonTemplate = prototype->GetComponent<KestoChoiceHandlerButton>();
            if (!defaultButtonTemplate) {
                ZuLogger::LogError(std::string("[KestoChoiceHandlerPanel.Awake] `") + ButtonTemplateName +
                                   "` carries no choice button.");
                // Removed at once, so the rejected object is gone and defaultButtonTemplate is
                // still empty when the base's OnCreate runs.
                pf::DestroyImmediate(prototype);
            }
        }
    }
    Kestrova::ChoiceHandlerPanel::OnCreate();
}

// A null result goes back to OnCreate, which then makes neither the holder nor a prototype.
const pf::Template* KestoChoiceHandlerPanel::LoadButtonTemplate(const std::string& path) const {
    dw::CoreResources* resources = ChoiceResources();
    const pf::Template* source = resources ? resources->LoadTemplate(path) : nullptr;
    if (!source) ZuLogger::SimpleTraceError("choiceTemplate is Null");
    return source;
}

// --- the handler ---

KestoChoiceHandler::KestoChoiceHandler(const std::string& id, const Kestrova::ChoiceHandlerMetadata& metadata)
    : Kestrova::UIChoiceHandler(id, metadata) {}

// There is no co_await in the body: the load is finished in one go and co_return merely hands the
// result to the task.
pf::Task<const pf::Template*> KestoChoiceHandler::LoadPanelTemplateAsync() {
    dw::CoreResources* resources = ChoiceResources();
    const pf::Template* source = resources ? resources->LoadTemplate(PanelTemplateName) : nullptr;
    if (!source) ZuLogger::SimpleTraceError("template is Null");
    co_return source;
}

void KestoChoiceHandler::RemoveChoice(const std::string& id) {
    Kestrova::UIChoiceHandler::RemoveChoice(id);
    // Tested after the base call, so it sees the list without the removed choice: with choices a
    // and b, removing a logs nothing and removing b logs the line. Logging is all this branch
    // does.
    if (Choices().empty()) ZuLogger::SimpleTrace("_choiceStateList Count is Zero. Hide _choiceHandlerPanel");
}

// --- registration ---

void RegisterStoryChoiceHandler() {
    Kestrova::ActorImplementations::Register<KestoChoiceHandler, Kestrova::ChoiceHandlerMetadata>(
        KestoChoiceHandler::FullTypeName);
    pf::TypeRegistry::Register<KestoChoiceHandlerPanel, Kestrova::ChoiceHandlerPanel>(
        KestoChoiceHandlerPanel::FullTypeName);
    // Every choice's button is a copy of the panel's prototype.
    pf::TypeRegistry::Register<KestoChoiceHandlerButton, Kestrova::ChoiceHandlerButton>(
        KestoChoiceHandlerButton::FullTypeName);

    pf::RegisterTemplate(
        "ZovuzaStory/UI_ButtonList",
        [](pf::SceneObject& root) {
            root.AddComponent<pf::canvas::Canvas>();
            root.AddComponent<pf::canvas::CanvasGroup>();
            StretchCardPart(root);
            // The panel's OnCreate searches its own transform for this name, so the object must
            // stay a child of the root.
            pf::SceneObject* content =
                pf::CreateChild(root, KestoChoiceHandlerPanel::ContainerName, pf::TemplateRoot::UI);
            content->AddComponent<pf::canvas::VerticalLayoutGroup>();
            StretchCardPart(*content);
            // Added last, when the container that its OnCreate looks for already exists.
            root.AddComponent<KestoChoiceHandlerPanel>()->isVisibleOnCreate = false;
        },
        pf::TemplateRoot::UI);

    pf::RegisterTemplate(
        "ZovuzaStory/UI_ChoiceHandlerButton",
        [](pf::SceneObject& root) {
            // The card images draw the button; the root only takes the taps.
            root.AddComponent<pf::canvas::Image>()->SetColor({1, 1, 1, 0});
            root.AddComponent<pf::canvas::Button>();
            // These names must match the ones the button's OnCreate passes to CardImage; a renamed
            // child is logged as missing and gets no sprite.
            for (const char* name : {"Background", "Foreground"}) {
                pf::SceneObject* image = pf::CreateChild(root, name, pf::TemplateRoot::UI);
                image->AddComponent<pf::canvas::Image>();
                StretchCardPart(*image);
            }
            pf::SceneObject* text = pf::CreateChild(root, "Text", pf::TemplateRoot::UI);
            text->AddComponent<pf::canvas::Text>();
            StretchCardPart(*text);
            // Added after the images and the text, so the button finds its children whenever its
            // OnCreate runs.
            root.AddComponent<KestoChoiceHandlerButton>();
        },
        pf::TemplateRoot::UI);
}

} // namespace ZovuzaPass::Story
