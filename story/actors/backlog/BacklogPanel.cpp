/*
 * Keeps a scrolling list of past messages, each a clone of a template entry with text, a speaker
 * name and a replay button for its voices. The panel stacks entries itself: adding, appending,
 * clearing or a layout change of an entry marks the first index to place again, and one canvas
 * rebuild then positions everything from there down. Voice clips are checked asynchronously, so a
 * replay button appears some time after its text. Event handlers capture raw pointers, so what is
 * bound on show has to be unbound on hide. The end of the file builds the stock template whose
 * structure this stacking relies on.
 */
#include "story/actors/backlog/BacklogPanel.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/text/ManagedText.h"

namespace Kestrova {

namespace {

bool IsBlankName(const std::string& text) { return StringUtils::IsNullEmptyOrWhiteSpace(text); }

// Covers its parent: the scroll view and its viewport.
void Stretch(pf::RectTransform& rect) {
    // Anchors on opposite corners make the size delta a difference from the parent's size, so zero
    // means exactly as large.
    rect.SetAnchorMin({0.f, 0.f});
    rect.SetAnchorMax({1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    rect.SetAnchoredPosition({0.f, 0.f});
}

// As wide as its parent, hanging from the parent's top edge: the entries'
// container and the entries themselves.
void HangFromTop(pf::RectTransform& rect) {
    rect.SetAnchorMin({0.f, 1.f});
    rect.SetAnchorMax({1.f, 1.f});
    // With anchor and pivot both on the top edge, y counts down from the parent's top: a y of -40
    // puts the top edge 40 units below it. Rebuild relies on this when it places entries.
    rect.SetPivot({0.5f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    rect.SetAnchoredPosition({0.f, 0.f});
}

} // namespace

// --- entries ---

void BacklogMessage::OnCreate() {
    KestroCommon::ScriptableUIBehaviour::OnCreate();
    using Required = ObjectUtils::Required;
    ObjectUtils::AssertRequiredObjects(
        this, {Required::Of(messageText), Required::Of(actorNameText), Required::Of(playVoiceButton)});
}

void BacklogMessage::OnShow() {
    KestroCommon::ScriptableUIBehaviour::OnShow();
    // The flag keeps repeated shows from adding a second handler, which would start the replay
    // twice per click.
    if (pf::canvas::Button* button = playVoiceButton.Get(); button && !clickBound_) {
        clickToken_ = button->onClick().Add([this] { HandlePlayVoiceButtonClicked().Forget(); });
        clickBound_ = true;
    }
}

void BacklogMessage::OnHide() {
    KestroCommon::ScriptableUIBehaviour::OnHide();
    if (clickBound_) {
        if (pf::canvas::Button* button = playVoiceButton.Get()) button->onClick().Remove(clickToken_);
        // Cleared even when the button is already gone, so the next show starts from an unbound
        // state.
        clickBound_ = false;
    }
}

// Points a clone's references at its own children. Without this, an entry made from the template
// would write into the template's texts and button.
void BacklogMessage::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    KestroCommon::ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(messageText, remap);
    pf::RemapClonedRef(actorNameText, remap);
    pf::RemapClonedRef(playVoiceButton, remap);
}

void BacklogMessage::SetMessage(const std::string& message, const std::string& actorName) {
    if (pf::canvas::Text* text = messageText.Get()) text->SetText(message);
    pf::canvas::Text* name = actorNameText.Get();
    if (!name) return;
    if (IsBlankName(actorName)) {
        // A message without a speaker switches the name object off instead of showing an empty
        // line.
        name->gameObject()->SetActive(false);
    } else {
        name->SetText(actorName);
    }
}

void BacklogMessage::AppendMessage(const std::string& message) {
    if (pf::canvas::Text* text = messageText.Get()) text->SetText(text->text() + message);
}

void BacklogMessage::AddVoiceClipName(const std::string& voiceClipName) {
    if (IsBlankName(voiceClipName)) return;
    // Starts the check without waiting for it, so the caller can show the text at once.
    AsyncExtensions::WrapAsync(AddVoiceClipNameAsync(voiceClipName));
}

pf::Task<void> BacklogMessage::AddVoiceClipNameAsync(std::string voiceClipName) {
    // The entry can be destroyed while the check is awaited, so members are touched afterwards
    // only if this reference still holds. The clip name is taken by value to outlive the caller's
    // string.
    pf::Ref<BacklogMessage> self(this);
    AudioManager* audio = Engine::GetService<AudioManager>();
    if (!audio) co_return;
    const bool exists = co_await audio->VoiceExistsAsync(voiceClipName);
    // The entry may have been cleared meanwhile.
    if (!exists || !self) co_return;
    voiceClipNames.push_back(voiceClipName);
    // The stock button starts inactive; the first clip found to exist reveals it.
    if (pf::canvas::Button* button = playVoiceButton.Get()) button->gameObject()->SetActive(true);
}

// Runs when layout sets this entry's height. Telling the panel lets it move the entries below,
// which would otherwise overlap or leave a gap.
void BacklogMessage::SetLayoutVertical() {
    if (BacklogPanel* panel = GetComponentInParent<BacklogPanel>(true)) panel->EntryResized(this);
}

pf::Task<void> BacklogMessage::HandlePlayVoiceButtonClicked() {
    pf::Ref<BacklogMessage> self(this);
    // Copied into the coroutine because the entry, and its own field with it, may be gone when
    // playback ends.
    pf::Ref<pf::canvas::Button> button = playVoiceButton;
    AudioManager* audio = Engine::GetService<AudioManager>();
    if (!audio || voiceClipNames.empty()) co_return;
    // Disabled until playback ends, so a second click can't start an overlapping replay. An entry
    // without clips has already returned and keeps its button as it was.
    if (button) button->SetInteractable(false);
    try {
        co_await audio->PlayVoiceSequenceAsync(voiceClipNames, 1);
    } catch (const std::exception& error) {
        // A failure is logged rather than passed on, so control still reaches the line that
        // enables the button again.
        ZuLogger::LogError(std::string("Failed to replay the backlog entry's voices: ") + error.what());
    }
    if (self && button) button->SetInteractable(true);
}

// --- panel ---

void BacklogPanel::OnCreate() {
    KestroCommon::ScriptableUIBehaviour::OnCreate();
    using Required = ObjectUtils::Required;
    ObjectUtils::AssertRequiredObjects(
        this, {Required::Of(messagesContainer), Required::Of(scrollRect), Required::Of(messageTemplate)});
}

void BacklogPanel::OnShow() {
    KestroCommon::ScriptableUIBehaviour::OnShow();
    // Entries added while the panel was inactive are laid out only now.
    RestackFrom(0);
    if (InputManager* input = Engine::GetService<InputManager>()) {
        input->AddBlockingUI(this, {});
        // Records that the registration was made, so Unbind removes it only in that case.
        blocking_ = true;
        if (InputSampler* sampler = input->GetSampler(InputManager::ShowBacklogName); sampler && !showBound_) {
            // The handler captures the bare panel pointer, so the token must be used to remove it
            // before the panel goes away.
            showToken_ = sampler->OnStart.Add([this] { Show(); });
            showBound_ = true;
        }
    }
    if (clearOnLoading && !clearBound_) {
        if (StateManager* state = Engine::GetService<StateManager>()) {
            clearToken_ = state->OnLoadStarted.Add([this] { Clear(); });
            clearBound_ = true;
        }
    }
}

// Shared by hiding and removal, which can follow one another: the flags turn the second call into
// a no-op. They are cleared even if a service is already gone, so a later show binds afresh.
void BacklogPanel::Unbind() {
    InputManager* input = Engine::GetService<InputManager>();
    if (blocking_ && input) input->RemoveBlockingUI(this);
    blocking_ = false;
    if (showBound_ && input) {
        if (InputSampler* sampler = input->GetSampler(InputManager::ShowBacklogName)) sampler->OnStart.Remove(showToken_);
    }
    showBound_ = false;
    if (clearBound_) {
        if (StateManager* state = Engine::GetService<StateManager>()) state->OnLoadStarted.Remove(clearToken_);
    }
    clearBound_ = false;
}

void BacklogPanel::OnHide() {
    KestroCommon::ScriptableUIBehaviour::OnHide();
    Unbind();
}

// The input service keeps the panel by address.
void BacklogPanel::OnRemove() {
    Unbind();
    KestroCommon::ScriptableUIBehaviour::OnRemove();
}

void BacklogPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    KestroCommon::ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(messagesContainer, remap);
    pf::RemapClonedRef(scrollRect, remap);
    pf::RemapClonedRef(messageTemplate, remap);
}

// Clones the template under the container, or under the panel itself if no container is set. The
// speaker is shown by display name when the character manager has one, otherwise by the raw actor
// id.
void BacklogPanel::AddMessage(const std::string& message, const std::string& actorId,
                              const std::string& voiceClipName) {
    if (!messageTemplate) return; // reported at creation
    pf::Transform* container =
        messagesContainer ? static_cast<pf::Transform*>(messagesContainer.Get()) : transform();
    BacklogMessage* entry = pf::Instantiate(messageTemplate.Get(), container);
    if (!entry) return;
    entry->gameObject()->SetName(messageTemplate->gameObject()->Name());
    if (!entry->gameObject()->ActiveSelf()) entry->gameObject()->SetActive(true);
    std::string name = actorId;
    if (CharacterManager* characters = Engine::GetService<CharacterManager>(); characters && !IsBlankName(actorId)) {
        if (std::optional<std::string> display = characters->GetDisplayName(actorId)) name = *display;
    }
    entry->SetMessage(message, name);
    // Stacked before the placement request, because the request names the new entry's index: the
    // fourth entry asks for index 3 and leaves the first three where they are.
    messageStack_.emplace_back(entry);
    RestackFrom(messageStack_.size() - 1);
    entry->AddVoiceClipName(voiceClipName);
}

// Continues the newest living entry with no separator, so "Hel" and "lo" read "Hello". With no
// entry left, both the text and the voice are dropped.
void BacklogPanel::AppendMessage(const std::string& message, const std::string& voiceClipName) {
    BacklogMessage* last = LastMessage();
    if (!last) return;
    last->AppendMessage(message);
    EntryResized(last);
    last->AddVoiceClipName(voiceClipName);
}

void BacklogPanel::Clear() {
    for (const pf::Ref<BacklogMessage>& entry : messageStack_) {
        // Entries destroyed elsewhere are skipped. A voice check still running for a cleared entry
        // notices through its own reference.
        if (entry) pf::Destroy(entry->gameObject());
    }
    messageStack_.clear();
    RestackFrom(0);
}

// An entry that is not in the stack, such as one just cleared, changes nothing. The loop tests
// before it decrements, so three entries are visited as 2, 1, 0 and an empty stack is never
// indexed.
void BacklogPanel::EntryResized(const BacklogMessage* entry) {
    // The newest entries change most: look from the end.
    for (std::size_t i = messageStack_.size(); i-- > 0;)
        if (messageStack_[i].Get() == entry) return RestackFrom(i);
}

// Requests made before the next placement merge: the lowest index wins and the panel is registered
// once. Asking for 4 and then 2 places everything from 2 on.
void BacklogPanel::RestackFrom(std::size_t index) {
    restackFrom_ = std::min(restackFrom_, index);
    // An entry laid out in the pass that places them is placed in it too.
    if (restackQueued_) return;
    restackQueued_ = true;
    pf::canvas::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this, this);
}

// Places entries from the lowest marked index. With heights 40, 60 and 30 the bottoms are 40, 100
// and 130. If the second grows to 80, work starts at index 1 from bottom 40: it stays at -40, the
// third moves to -120, and the container becomes 150 high.
void BacklogPanel::Rebuild(pf::canvas::CanvasUpdate executing) {
    // Earlier stages are ignored because entry heights are settled only once layout is done.
    if (executing != pf::canvas::CanvasUpdate::PostLayout) return;
    // Reset before placing, so a later request registers the panel again.
    restackQueued_ = false;
    // Clamped because the stack may have shrunk since the index was marked; bottoms_[from - 1]
    // must exist.
    const std::size_t from = std::min(restackFrom_, messageStack_.size());
    // The stack's size means nothing is pending, and it is also the index the next added entry
    // will get.
    restackFrom_ = messageStack_.size();
    bottoms_.resize(messageStack_.size());
    float top = from == 0 ? 0.f : bottoms_[from - 1];
    for (std::size_t i = from; i < messageStack_.size(); ++i) {
        if (BacklogMessage* entry = messageStack_[i].Get(); entry && entry->gameObject()->ActiveSelf()) {
            if (pf::RectTransform* rect = entry->RectTransform()) {
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, -top});
                top += rect->GetRect().height;
            }
        }
        // Written for destroyed and inactive entries too. They add no height, but bottoms_ must
        // stay index for index with the stack.
        bottoms_[i] = top;
    }
    // The total height sets how far the view can scroll; an empty stack gives zero.
    if (pf::RectTransform* container = messagesContainer.Get())
        container->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Vertical, top);
}

// Walks back past references whose entry was destroyed without going through Clear.
BacklogMessage* BacklogPanel::LastMessage() const {
    for (auto it = messageStack_.rbegin(); it != messageStack_.rend(); ++it) {
        if (*it) return it->Get();
    }
    return nullptr;
}

std::vector<BacklogMessage*> BacklogPanel::Messages() const {
    std::vector<BacklogMessage*> entries;
    for (const pf::Ref<BacklogMessage>& entry : messageStack_) {
        if (entry) entries.push_back(entry.Get());
    }
    return entries;
}

void BacklogPanel::SetIsVisible(bool visible) {
    if (visible) ScrollToBottom();
    KestroCommon::ScriptableUIBehaviour::SetIsVisible(visible);
}

pf::Task<void> BacklogPanel::SetIsVisibleAsync(bool visible, std::optional<float> fadeTime) {
    if (visible) ScrollToBottom();
    return KestroCommon::ScriptableUIBehaviour::SetIsVisibleAsync(visible, fadeTime);
}

void BacklogPanel::ScrollToBottom() {
    pf::Ref<pf::canvas::ScrollRect> scroll = scrollRect;
    if (!scroll) return;
    // The reference is a parameter, not a capture: the coroutine keeps its parameters, while the
    // temporary lambda is gone once the call returns.
    AsyncExtensions::WrapAsync([](pf::Ref<pf::canvas::ScrollRect> target) -> pf::Task<void> {
        // Waits for the frame's layout, since the container's height may still be out of date. The
        // scroll view can vanish meanwhile, hence the test that follows.
        co_await AsyncExtensions::WaitAsync(pf::WaitForEndOfFrame{});
        // Zero is the bottom of the scroll range, where the newest entry sits.
        if (target) target->SetVerticalNormalizedPosition(0);
    }(scroll));
}

// --- close button ---

std::string BacklogCloseButton::LabelText = "CLOSE";

void BacklogCloseButton::RegisterManagedText() {
    // Registers the address of the static string, so text written there is what WriteLabel next
    // puts on the button.
    ManagedTextFields::Register(FullTypeName, "LabelText", &LabelText, {"UIBacklog"});
}

void BacklogCloseButton::WriteLabel() {
    if (KestroCommon::LabeledButton* button = UIComponent()) {
        if (pf::canvas::Text* label = button->Label()) label->SetText(LabelText);
    }
}

void BacklogCloseButton::OnCreate() {
    KestroCommon::ScriptableButtonBase<KestroCommon::LabeledButton>::OnCreate();
    backlogPanel_ = GetComponentInParent<BacklogPanel>(true);
    WriteLabel();
}

void BacklogCloseButton::OnShow() {
    KestroCommon::ScriptableButtonBase<KestroCommon::LabeledButton>::OnShow();
    if (LocalizationManager* localization = Engine::GetService<LocalizationManager>(); localization && !localeBound_) {
        // The label holds a copy of the text, so it has to be written again when the locale
        // changes.
        localeToken_ = localization->OnLocaleChanged.Add([this](const std::string&) { WriteLabel(); });
        localeBound_ = true;
    }
}

void BacklogCloseButton::OnHide() {
    KestroCommon::ScriptableButtonBase<KestroCommon::LabeledButton>::OnHide();
    if (localeBound_) {
        if (LocalizationManager* localization = Engine::GetService<LocalizationManager>())
            localization->OnLocaleChanged.Remove(localeToken_);
    }
    localeBound_ = false;
}

void BacklogCloseButton::OnButtonClick() {
    if (BacklogPanel* panel = backlogPanel_.Get()) panel->Hide();
}

// --- the stock template ---

BacklogPanel::TemplateParts BacklogPanel::BuildTemplateParts(
    pf::SceneObject& root, const std::function<BacklogMessage*(pf::SceneObject&)>& addEntry) {
    // The caller supplies addEntry to choose the entry's component type; it must return a valid
    // entry, which is dereferenced right away to attach the texts and button.
    TemplateParts parts;
    parts.scrollView = pf::CreateChild(root, "ScrollView", pf::TemplateRoot::UI);
    parts.scrollRect = parts.scrollView->AddComponent<pf::canvas::ScrollRect>();
    pf::SceneObject* viewport = pf::CreateChild(*parts.scrollView, "Viewport", pf::TemplateRoot::UI);
    Stretch(*static_cast<pf::RectTransform*>(parts.scrollView->transform()));
    Stretch(*static_cast<pf::RectTransform*>(viewport->transform()));
    pf::SceneObject* content = pf::CreateChild(*viewport, "Messages", pf::TemplateRoot::UI);
    parts.messagesContainer = static_cast<pf::RectTransform*>(content->transform());
    HangFromTop(*parts.messagesContainer);
    parts.scrollRect->SetViewport(static_cast<pf::RectTransform*>(viewport->transform()));
    parts.scrollRect->SetContent(parts.messagesContainer);
    parts.scrollRect->SetHorizontal(false);

    // A child of the root rather than of the scrolled content, so it stays in place while messages
    // move.
    pf::SceneObject* close = pf::CreateChild(root, "CloseButton", pf::TemplateRoot::UI);
    close->AddComponent<pf::canvas::Image>();
    auto* closeButton = close->AddComponent<KestroCommon::LabeledButton>();
    pf::SceneObject* closeLabel = pf::CreateChild(*close, "Label", pf::TemplateRoot::UI);
    closeButton->labelText = closeLabel->AddComponent<pf::canvas::Text>();
    // Added after labelText is set, because the component's OnCreate writes through that label.
    close->AddComponent<BacklogCloseButton>();

    pf::SceneObject* templates = pf::CreateChild(root, "Templates", pf::TemplateRoot::UI);
    // Only the parent is inactive. The template stays dormant beneath it, while a clone placed in
    // the messages container is active by its own flag.
    templates->SetActive(false);
    pf::SceneObject* entryObject = pf::CreateChild(*templates, "BacklogMessage", pf::TemplateRoot::UI);
    entryObject->AddComponent<pf::canvas::VerticalLayoutGroup>();
    // Sizes the entry to its preferred height, so longer text makes it taller; Rebuild reads that
    // height to place the next one.
    entryObject->AddComponent<pf::canvas::ContentSizeFitter>()->SetVerticalFit(
        pf::canvas::ContentSizeFitter::FitMode::PreferredSize);
    HangFromTop(*static_cast<pf::RectTransform*>(entryObject->transform()));
    parts.entry = addEntry(*entryObject);
    parts.entry->actorNameText =
        pf::CreateChild(*entryObject, "ActorName", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
    parts.entry->messageText =
        pf::CreateChild(*entryObject, "Message", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
    pf::SceneObject* voice = pf::CreateChild(*entryObject, "PlayVoiceButton", pf::TemplateRoot::UI);
    voice->AddComponent<pf::canvas::Image>();
    parts.entry->playVoiceButton = voice->AddComponent<pf::canvas::Button>();
    // Hidden until AddVoiceClipNameAsync confirms a clip.
    voice->SetActive(false);
    return parts;
}

// Takes over the three references that OnCreate requires, so it has to run before the panel is
// created from the template.
void BacklogPanel::UseTemplateParts(const TemplateParts& parts) {
    messagesContainer = parts.messagesContainer;
    scrollRect = parts.scrollRect;
    messageTemplate = parts.entry;
}

void BacklogPanel::RegisterStockTemplate() {
    pf::RegisterTemplate(
        StockTemplatePath,
        [](pf::SceneObject& root) {
            root.AddComponent<pf::canvas::Canvas>();
            root.AddComponent<pf::canvas::CanvasGroup>();
            auto* panel = root.AddComponent<BacklogPanel>();
            panel->isVisibleOnCreate = false;
            panel->UseTemplateParts(BuildTemplateParts(
                root, [](pf::SceneObject& entry) { return entry.AddComponent<BacklogMessage>(); }));
        },
        pf::TemplateRoot::UI);
}

} // namespace Kestrova
