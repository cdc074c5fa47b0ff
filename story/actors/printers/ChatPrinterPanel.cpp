/*
 * Prints dialogue as a growing column of message bubbles, each copied from a prototype, and
 * registers the stock template that supplies the objects. The author set last decides the colours
 * and avatar of the next bubble; those already made keep theirs. A timed reveal adds a bubble,
 * shows cycling dots in it for a time worked out from the text, then puts in the whole text at
 * once. Bubbles are held by references that can turn empty during a wait, so code that resumes
 * tests them again.
 */
#include "story/actors/printers/ChatPrinterPanel.h"

#include <limits>
#include <memory>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/common/RoutineRunner.h"

namespace Kestrova {

namespace {

// The characters that take typing time.
int TypedCharacterCount(const std::string& text) {
    // Counts code points, not bytes, so a letter of several bytes counts once. Punctuation takes
    // no time: "Hi, Bob!" gives 6, for five letters and one space.
    int count = 0;
    for (char32_t c : pf::Utf8ToUtf32(text)) {
        if (pf::IsLetterOrDigit(c) || pf::IsWhiteSpace(c)) ++count;
    }
    return count;
}

constexpr const char* TypingDot = " . ";
// Three dots of three characters each; TypingRoutine empties a label this long instead of adding a
// fourth.
constexpr std::size_t MaxDotsLength = 9;

} // namespace

// --- ChatMessage ---

void ChatMessage::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    ObjectUtils::AssertRequiredObjects(
        this, {ObjectUtils::Required::Of(actorNamePanel), ObjectUtils::Required::Of(printedText),
               ObjectUtils::Required::Of(messageFrameImage), ObjectUtils::Required::Of(avatarImage)});
}

std::string ChatMessage::PrintedText() const { return printedText ? printedText->text() : std::string(); }

void ChatMessage::SetPrintedText(const std::string& text) {
    if (pf::canvas::Text* label = printedText.Get()) label->SetText(text);
}

pf::Color ChatMessage::MessageColor() const {
    return messageFrameImage ? messageFrameImage->color() : pf::Color{1, 1, 1, 1};
}

void ChatMessage::SetMessageColor(pf::Color color) {
    if (pf::canvas::Image* image = messageFrameImage.Get()) image->SetColor(color);
}

std::optional<std::string> ChatMessage::ActorNameText() const {
    return actorNamePanel ? actorNamePanel->Text() : std::nullopt;
}

void ChatMessage::SetActorNameText(const std::optional<std::string>& text) {
    if (ActorNamePanel* panel = actorNamePanel.Get()) panel->SetText(text);
}

pf::Color ChatMessage::ActorNameTextColor() const {
    return actorNamePanel ? actorNamePanel->TextColor() : pf::Color{0, 0, 0, 0};
}

void ChatMessage::SetActorNameTextColor(pf::Color color) {
    if (ActorNamePanel* panel = actorNamePanel.Get()) panel->SetTextColor(color);
}

pf::Texture* ChatMessage::AvatarTexture() const { return avatarImage ? avatarImage->texture() : nullptr; }

void ChatMessage::SetAvatarTexture(pf::Texture* texture) {
    pf::canvas::RawImage* image = avatarImage.Get();
    if (!image) return;
    image->SetTexture(texture);
    // Hides the picture's object when there is no avatar, instead of leaving an image without a
    // texture in the bubble.
    image->gameObject()->SetActive(texture != nullptr);
}

// Points the copied fields at the copy's own children. A reference field added to the class needs
// its line here, or a cloned bubble would go on using the prototype's object.
void ChatMessage::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(actorNamePanel, remap);
    pf::RemapClonedRef(printedText, remap);
    pf::RemapClonedRef(messageFrameImage, remap);
    pf::RemapClonedRef(avatarImage, remap);
}

// --- ChatPrinterPanel ---

void ChatPrinterPanel::OnCreate() {
    UITextPrinterPanel::OnCreate();
    ObjectUtils::AssertRequiredObjects(
        this, {ObjectUtils::Required::Of(scrollRect), ObjectUtils::Required::Of(messagesContainer),
               ObjectUtils::Required::Of(messagePrototype), ObjectUtils::Required::Of(inputIndicator)});
}

void ChatPrinterPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    UITextPrinterPanel::RemapClonedReferences(remap);
    pf::RemapClonedRef(scrollRect, remap);
    pf::RemapClonedRef(messagesContainer, remap);
    pf::RemapClonedRef(messagePrototype, remap);
    pf::RemapClonedRef(inputIndicator, remap);
}

void ChatPrinterPanel::OnAuthorChanged(const std::string& authorId, const CharacterMetadata* authorMeta) {
    lastAuthorId_ = authorId;
    // Keeps a copy, so it does not matter how long the caller's object lives. A null clears the
    // former author's colours, which the next bubble would otherwise take.
    if (authorMeta) {
        lastAuthorMeta_ = *authorMeta;
    } else {
        lastAuthorMeta_.reset();
    }
}

// Leaves out bubbles that were destroyed, so the result can be shorter than messagesStack_. The
// order is oldest first, so back() is the newest.
std::vector<ChatMessage*> ChatPrinterPanel::Messages() const {
    std::vector<ChatMessage*> messages;
    for (const pf::Ref<ChatMessage>& message : messagesStack_)
        if (message) messages.push_back(message.Get());
    return messages;
}

// Returns null when the prototype or the container is missing, the copy fails or it has no
// ChatMessage; both callers test for that. The text is not set here: the caller fills the bubble.
ChatMessage* ChatPrinterPanel::AddMessage() {
    ChatMessage* prototype = messagePrototype.Get();
    pf::RectTransform* container = messagesContainer.Get();
    if (!prototype || !container) return nullptr;
    pf::SceneObject* copy = pf::Instantiate(prototype->gameObject(), container->gameObject());
    if (!copy) return nullptr;
    copy->SetActive(true);
    auto* message = copy->GetComponent<ChatMessage>();
    if (!message) {
        // Otherwise a bubble that messagesStack_ does not know would stay in the column, out of
        // reach of HidePrintedText.
        pf::Destroy(copy);
        return nullptr;
    }
    message->SetActorNameText(actorNameText_);
    if (lastAuthorMeta_ && lastAuthorMeta_->UseCharacterColor) {
        message->SetMessageColor(lastAuthorMeta_->MessageColor);
        message->SetActorNameTextColor(lastAuthorMeta_->NameColor);
    }
    CharacterManager* characters = Characters();
    message->SetAvatarTexture(characters ? characters->GetAvatarTextureFor(lastAuthorId_) : nullptr);
    message->Show();
    messagesStack_.emplace_back(message);
    ScrollToBottom();
    return message;
}

// Fills the newest bubble if it already shows this very text, and adds one otherwise: after "Hi",
// another "Hi" reuses the bubble and "Bye" gets a new one. With no bubbles and no text, nothing is
// made.
void ChatPrinterPanel::RevealPrintedText() {
    ChatMessage* message = nullptr;
    if (Messages().empty()) {
        if (printedText_.empty()) return;
        // The bubble just made is the one to fill: a second would leave an
        // empty bubble above the line.
        message = AddMessage();
    } else {
        message = Messages().back();
        if (message->PrintedText() != printedText_) message = AddMessage();
    }
    if (!message) return;
    message->SetPrintedText(printedText_);
    message->SetIsVisible(true);
    ScrollToBottom();
}

// Removes the whole conversation, not just the last line. A typing routine still running finds its
// bubble reference empty and ends by itself.
void ChatPrinterPanel::HidePrintedText() {
    for (const pf::Ref<ChatMessage>& message : messagesStack_)
        if (message) ObjectUtils::DestroyOrImmediate(message->gameObject());
    messagesStack_.clear();
}

void ChatPrinterPanel::SetWaitForInputIndicatorVisible(bool visible) {
    if (KestroCommon::ScriptableUIBehaviour* indicator = inputIndicator.Get()) indicator->SetIsVisible(visible);
}

// Does nothing with the tint: bubbles get their colours from the author's metadata in AddMessage.
void ChatPrinterPanel::ZovuzaChangeTintColor(pf::Color /*color*/, float /*duration*/) {}

void ChatPrinterPanel::ScrollToBottom() {
    if (!gameObject() || !IsActiveAndEnabled()) return;
    StartRoutine(ScrollRoutine());
}

pf::Routine ChatPrinterPanel::ScrollRoutine() {
    // By the end of the frame the layout has had its turn to place the new bubble; scrolling at
    // once would aim at the column's old height. Position 0 is the bottom.
    co_await pf::WaitForEndOfFrame{};
    if (pf::canvas::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
}

pf::Task<void> ChatPrinterPanel::RevealPrintedTextOverTimeAsync(pf::CancellationToken token, float revealDelay) {
    ChatMessage* message = AddMessage();
    if (!message) co_return;
    // With a delay of 0.05, a modifier of 1 and 20 typed characters this is 1 second. A delay of
    // zero or less, or a text of punctuation alone, gives 0, and the text appears without dots.
    const float typingTime = revealDelay > 0
                                 ? revealDelayModifier * (revealDelay * static_cast<float>(TypedCharacterCount(printedText_)))
                                 : 0.0f;
    // The bubble lives under the panel: while it is there, so is the panel.
    const pf::Ref<ChatMessage> bubble = message;
    if (typingTime > 0) {
        const float endTime = pf::Time::TimeSinceStart() + typingTime;
        auto runner = std::make_shared<RoutineRunner>(
            this, [this, token, endTime, bubble] { return TypingRoutine(token, endTime, bubble); });
        co_await runner->RunAsync();
    }
    if (!bubble) co_return;
    bubble->SetPrintedText(printedText_);
    ScrollToBottom();
}

// The parameters are taken by value because a coroutine outlives the call that starts it: a
// reference could point at something gone by the next frame.
pf::Routine ChatPrinterPanel::TypingRoutine(pf::CancellationToken token, float endTime,
                                            pf::Ref<ChatMessage> message) {
    // Below any clock reading, so the first dot comes at once.
    float lastDotTime = -std::numeric_limits<float>::infinity();
    // Ends on the clock, on cancellation or when the bubble is gone. In the first two cases the
    // full text still follows below, so cancelling skips the dots, not the line.
    while (message && endTime > pf::Time::TimeSinceStart() && !token.IsCancellationRequested()) {
        const float now = pf::Time::TimeSinceStart();
        if (now >= lastDotTime + printDotDelay) {
            lastDotTime = now;
            // The label itself is the counter: from empty it grows to 3, 6 and 9 characters, then
            // is emptied and starts over. With printDotDelay = 0.5, dots come at about 0, 0.5 and
            // 1 second and vanish at 1.5.
            const std::string text = message->PrintedText();
            message->SetPrintedText(pf::Utf8ToUtf32(text).size() < MaxDotsLength ? text + TypingDot : std::string());
        }
        co_yield nullptr;
    }
    // Shown in the frame the typing ends, not once the awaiting task resumes.
    if (message) {
        message->SetPrintedText(printedText_);
        ScrollToBottom();
    }
}

// --- the stock template ---

namespace {

// Anchors on the parent's corners and no extra size make the rect as large as its parent, also
// after the parent is resized.
void Stretch(pf::RectTransform* rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
}

// A scrolling column of bubbles over the lower half of the screen; the
// bubble prototype (name above, avatar on the left, text in a frame) stays
// inactive under the panel.
void BuildChatTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::canvas::Canvas>();
    root.AddComponent<pf::canvas::CanvasGroup>();
    Stretch(static_cast<pf::RectTransform*>(root.transform()));
    pf::SceneObject* content = pf::CreateChild(root, "Content", pf::TemplateRoot::UI);
    auto* contentRect = static_cast<pf::RectTransform*>(content->transform());
    contentRect->SetAnchorMin({0.1f, 0.05f});
    contentRect->SetAnchorMax({0.9f, 0.6f});
    pf::SceneObject* trigger = pf::CreateChild(*content, "ContinueTrigger", pf::TemplateRoot::UI);
    trigger->AddComponent<pf::canvas::RawImage>()->SetColor({1, 1, 1, 0});
    Stretch(static_cast<pf::RectTransform*>(trigger->transform()));

    pf::SceneObject* scroll = pf::CreateChild(*content, "ScrollView", pf::TemplateRoot::UI);
    Stretch(static_cast<pf::RectTransform*>(scroll->transform()));
    auto* scrollRect = scroll->AddComponent<pf::canvas::ScrollRect>();
    pf::SceneObject* viewport = pf::CreateChild(*scroll, "Viewport", pf::TemplateRoot::UI);
    Stretch(static_cast<pf::RectTransform*>(viewport->transform()));
    pf::SceneObject* messages = pf::CreateChild(*viewport, "Messages", pf::TemplateRoot::UI);
    auto* messagesRect = static_cast<pf::RectTransform*>(messages->transform());
    // Tied to the viewport's top edge with the pivot on top, so the column grows downwards as
    // bubbles are added.
    messagesRect->SetAnchorMin({0, 1});
    messagesRect->SetAnchorMax({1, 1});
    messagesRect->SetPivot({0.5f, 1});
    messages->AddComponent<pf::canvas::VerticalLayoutGroup>();
    scrollRect->SetContent(messagesRect);
    scrollRect->SetViewport(static_cast<pf::RectTransform*>(viewport->transform()));

    // A child of the root, not of Messages, so the prototype takes no place in the column and
    // HidePrintedText does not reach it.
    pf::SceneObject* bubble = pf::CreateChild(root, "MessagePrototype", pf::TemplateRoot::UI);
    bubble->AddComponent<pf::canvas::CanvasGroup>();
    pf::SceneObject* name = pf::CreateChild(*bubble, "ActorName", pf::TemplateRoot::UI);
    auto* namePanel = name->AddComponent<ChatActorNamePanel>();
    pf::CreateChild(*name, "Text", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
    pf::SceneObject* avatar = pf::CreateChild(*bubble, "Avatar", pf::TemplateRoot::UI);
    auto* avatarImage = avatar->AddComponent<pf::canvas::RawImage>();
    pf::SceneObject* frame = pf::CreateChild(*bubble, "Frame", pf::TemplateRoot::UI);
    auto* frameImage = frame->AddComponent<pf::canvas::Image>();
    pf::SceneObject* text = pf::CreateChild(*frame, "Text", pf::TemplateRoot::UI);
    auto* textLabel = text->AddComponent<pf::canvas::Text>();
    auto* message = bubble->AddComponent<ChatMessage>();
    message->isVisibleOnCreate = false;
    message->actorNamePanel = namePanel;
    message->printedText = textLabel;
    message->messageFrameImage = frameImage;
    message->avatarImage = avatarImage;
    bubble->SetActive(false);

    pf::SceneObject* indicator = pf::CreateChild(*content, "InputIndicator", pf::TemplateRoot::UI);
    indicator->AddComponent<pf::canvas::CanvasGroup>();
    indicator->AddComponent<pf::canvas::RawImage>();
    auto* indicatorBehaviour = indicator->AddComponent<KestroCommon::ScriptableUIBehaviour>();
    indicatorBehaviour->isVisibleOnCreate = false;

    auto* panel = root.AddComponent<ChatPrinterPanel>();
    panel->isVisibleOnCreate = false;
    panel->content = contentRect;
    panel->continueInputTrigger = trigger;
    // The four references from here to inputIndicator are the ones OnCreate requires, so a changed
    // template has to supply them all.
    panel->scrollRect = scrollRect;
    panel->messagesContainer = messagesRect;
    panel->messagePrototype = message;
    panel->inputIndicator = indicatorBehaviour;
}

} // namespace

void RegisterChatPrinterTemplate() {
    // The component types are registered before the template that is built from them.
    pf::TypeRegistry::Register<ChatMessage, pf::ScriptBehaviour>(ChatMessage::FullTypeName);
    pf::TypeRegistry::Register<ChatActorNamePanel, pf::ScriptBehaviour>("Kestrova.ChatActorNamePanel");
    pf::TypeRegistry::Register<ChatPrinterPanel, pf::ScriptBehaviour>(ChatPrinterPanel::FullTypeName);
    pf::RegisterTemplate(ChatPrinterPanel::TemplatePath, BuildChatTemplate, pf::TemplateRoot::UI);
}

} // namespace Kestrova
