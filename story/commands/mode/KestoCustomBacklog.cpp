/*
 * Shows and hides the story's backlog through animator states combined with a visibility fade, and
 * writes each entry as a single rich text holding both name and line. The template builder wires
 * the panel to the animator on its own root, and cloning has to redirect that reference. Panels
 * built from the template share one animator controller, whose state names are the constants that
 * Show and Hide play.
 */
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
    // The whole object is switched off, since SetMessage puts the name into the message text.
    // Either part may be absent.
    if (pf::canvas::Text* name = actorNameText.Get()) name->gameObject()->SetActive(false);
    if (pf::canvas::Button* voice = playVoiceButton.Get()) voice->gameObject()->SetActive(false);
}

void KestoCustomBacklogMessage::SetMessage(const std::string& message, const std::string& actorName) {
    // Cleared first, so a second call replaces the line instead of adding to it. For the name
    // "Mina" and the message "Hello" the result is "<color=#5bb8ff>Mina</color> Hello".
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
        // The fade lasts 1 s here whatever FadeTime() returns, which leaves the closing animation
        // that long to be seen.
        SetIsVisibleAsync(false, AnimatedHideFadeTime).Forget();
        return;
    }
    SetIsVisibleAsync(false, FadeTime()).Forget();
}

void KestoCustomBacklog::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    Kestrova::BacklogPanel::RemapClonedReferences(remap);
    // The copy constructor leaves the clone pointing at the source's animator. Without this step,
    // showing the clone would play the animation on the source panel.
    pf::RemapClonedRef(animator, remap);
}

// --- the template ---

namespace {

// Built on the first call and then handed out again; it is rebuilt only if the reference has
// become empty.
pf::AnimatorController* StoryBacklogAnimation() {
    static pf::Ref<pf::AnimatorController> controller;
    if (controller) return controller.Get();
    controller = pf::AnimatorController::Create("UI_Backlog");
    pf::AnimatorControllerLayer& base = controller->Layer(0);
    // As the default state, Idle keeps a new panel out of both Show and Hide until one of them is
    // played.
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

            // The entry's name and voice parts are there for the engine's entry; this one hides them.
            const Kestrova::BacklogPanel::TemplateParts parts = Kestrova::BacklogPanel::BuildTemplateParts(
                root, [](pf::SceneObject& entry) { return entry.AddComponent<KestoCustomBacklogMessage>(); });
            StretchBacklogPart(*parts.scrollView);

            auto* panel = root.AddComponent<KestoCustomBacklog>();
            // Starting hidden matters: Show returns at once when the panel is already visible, so
            // its animation would be skipped.
            panel->isVisibleOnCreate = false;
            panel->animator = animator;
            panel->UseTemplateParts(parts);
        },
        pf::TemplateRoot::UI);
}

} // namespace ZovuzaPass::Story
