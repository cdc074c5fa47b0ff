#include "story/commands/mode/KestoCustomBacklog.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "story/actors/ui/LabeledButton.h"

namespace ZovuzaPass::Story {

// --- entries ---

void KestoCustomBacklogMessage::OnCreate() {
    Kestrova::BacklogMessage::OnCreate();
    if (pf::canvas::Text* name = actorNameText.Get()) name->gameObject()->SetActive(false);
    if (pf::canvas::Button* voice = playVoiceButton.Get()) voice->gameObject()->SetActive(false);
}

void KestoCustomBacklogMessage::SetMessage(const std::string& message, const std::string& actorName) {
    messageBuilder.clear();
    messageBuilder += pf::Format(MESSAGE_FORMAT, DEFAULT_NAME_COLOR, actorName, message);
    if (pf::canvas::Text* text = messageText.Get()) text->SetText(messageBuilder);
}

// --- the panel ---

void KestoCustomBacklog::Show() {
    if (IsVisible()) return;
    if (pf::Animator* animation = animator.Get()) {
        SetIsVisibleAsync(true).Forget();
        animation->Play(SHOW_ANI);
        return;
    }
    SetIsVisibleAsync(true).Forget();
}

void KestoCustomBacklog::Hide() {
    if (!IsVisible()) return;
    if (pf::Animator* animation = animator.Get()) {
        animation->Play(HIDE_ANI);
        SetIsVisibleAsync(false, AnimatedHideFadeTime).Forget();
        return;
    }
    SetIsVisibleAsync(false, FadeTime()).Forget();
}

void KestoCustomBacklog::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    Kestrova::BacklogPanel::RemapClonedReferences(remap);
    pf::RemapClonedRef(animator, remap);
}

// --- the template ---

namespace {

pf::AnimatorController* StoryBacklogAnimation() {
    static pf::Ref<pf::AnimatorController> controller;
    if (controller) return controller.Get();
    controller = pf::AnimatorController::Create("UI_Backlog");
    pf::AnimatorControllerLayer& base = controller->Layer(0);
    base.AddState("Idle").defaultState = true;
    base.AddState(KestoCustomBacklog::SHOW_ANI);
    base.AddState(KestoCustomBacklog::HIDE_ANI);
    return controller.Get();
}

void StretchBacklogPart(pf::SceneObject& object) {
    auto* rect = static_cast<pf::RectTransform*>(object.transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
}

} // namespace

void RegisterStoryBacklog() {
    pf::TypeRegistry::Register<KestoCustomBacklog, Kestrova::BacklogPanel>(KestoCustomBacklog::FullTypeName);
    // Every entry is a copy of the panel's entry template.
    pf::TypeRegistry::Register<KestoCustomBacklogMessage, Kestrova::BacklogMessage>(
        KestoCustomBacklogMessage::FullTypeName);

    pf::RegisterTemplate(
        KestoCustomBacklog::TemplatePath,
        [](pf::SceneObject& root) {
            root.AddComponent<pf::canvas::Canvas>();
            root.AddComponent<pf::canvas::CanvasGroup>();
            StretchBacklogPart(root);
            auto* animator = root.AddComponent<pf::Animator>();
            animator->SetRuntimeAnimatorController(StoryBacklogAnimation());

            pf::SceneObject* view = pf::CreateChild(root, "ScrollView", pf::TemplateRoot::UI);
            StretchBacklogPart(*view);
            auto* scroll = view->AddComponent<pf::canvas::ScrollRect>();
            pf::SceneObject* viewport = pf::CreateChild(*view, "Viewport", pf::TemplateRoot::UI);
            pf::SceneObject* content = pf::CreateChild(*viewport, "Messages", pf::TemplateRoot::UI);
            content->AddComponent<pf::canvas::VerticalLayoutGroup>();
            auto* contentRect = static_cast<pf::RectTransform*>(content->transform());
            scroll->SetViewport(static_cast<pf::RectTransform*>(viewport->transform()));
            scroll->SetContent(contentRect);
            scroll->SetHorizontal(false);

            pf::SceneObject* close = pf::CreateChild(root, "CloseButton", pf::TemplateRoot::UI);
            close->AddComponent<pf::canvas::Image>();
            auto* closeButton = close->AddComponent<KestroCommon::LabeledButton>();
            pf::SceneObject* closeLabel = pf::CreateChild(*close, "Label", pf::TemplateRoot::UI);
            closeButton->labelText = closeLabel->AddComponent<pf::canvas::Text>();
            close->AddComponent<Kestrova::BacklogCloseButton>();

            // The entry template, kept out of sight. Its name and voice
            // parts are there for the engine's entry; this one hides them.
            pf::SceneObject* templates = pf::CreateChild(root, "Templates", pf::TemplateRoot::UI);
            templates->SetActive(false);
            pf::SceneObject* entryObject = pf::CreateChild(*templates, "BacklogMessage", pf::TemplateRoot::UI);
            entryObject->AddComponent<pf::canvas::VerticalLayoutGroup>();
            auto* entry = entryObject->AddComponent<KestoCustomBacklogMessage>();
            entry->actorNameText =
                pf::CreateChild(*entryObject, "ActorName", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
            entry->messageText =
                pf::CreateChild(*entryObject, "Message", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
            pf::SceneObject* voice = pf::CreateChild(*entryObject, "PlayVoiceButton", pf::TemplateRoot::UI);
            voice->AddComponent<pf::canvas::Image>();
            entry->playVoiceButton = voice->AddComponent<pf::canvas::Button>();
            voice->SetActive(false);

            auto* panel = root.AddComponent<KestoCustomBacklog>();
            panel->isVisibleOnCreate = false;
            panel->animator = animator;
            panel->messagesContainer = contentRect;
            panel->scrollRect = scroll;
            panel->messageTemplate = entry;
        },
        pf::TemplateRoot::UI);
}

} // namespace ZovuzaPass::Story
