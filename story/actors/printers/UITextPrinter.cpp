/*
 * Runs one text printer: it loads a panel template by actor id, then forwards text, author,
 * visibility and transform changes to that panel. The text lives in the panel, or in a fallback
 * string while there is none, and appending reads it back, edits it and writes it again.
 * Initialization has to come first, since panel calls go through one accessor that yields null
 * until then and again after disposal. Loading and printing share an alive flag with the
 * destructor, because the printer may be destroyed while they are suspended.
 */
#include "story/actors/printers/UITextPrinter.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Wait.h"
#include "story/engine/commands/Command.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/ActorImplementations.h"
#include "story/actors/printers/TextPrinterPanels.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/LocalizableResourceLoader.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

namespace {
// Yields null when the engine has no service of type T, so callers test the result before use.
template <class T>
T* FirstService() {
    const std::vector<T*> all = Engine::GetAllServices<T>();
    return all.empty() ? nullptr : all.front();
}
} // namespace

UITextPrinter::UITextPrinter(const std::string& id, const TextPrinterMetadata& metadata)
    : ComponentActor(id, metadata), metadata_(metadata) {}

// Clearing the flag first tells suspended coroutines, which share it, not to touch this object
// when they resume.
UITextPrinter::~UITextPrinter() {
    *alive_ = false;
    CancelRevealTextRoutine();
}

// panel_ is a raw pointer and can't tell when its object has gone; panelObject_ is tested instead,
// so reach the panel through here.
UITextPrinterPanel* UITextPrinter::PrinterPanel() const { return panelObject_ ? panel_ : nullptr; }

bool UITextPrinter::IsVisible() const {
    UITextPrinterPanel* panel = PrinterPanel();
    return panel && panel->IsVisible();
}

void UITextPrinter::SetIsVisible(bool isVisible) {
    if (UITextPrinterPanel* panel = PrinterPanel()) panel->SetIsVisible(isVisible);
}

// Looks for the template in three places, each tried only if the one before gave nothing: the
// configured providers, the built-in resources, then the core resources role. Without a template
// or a panel it returns early, before any trigger or event is hooked.
pf::Task<void> UITextPrinter::InitializeAsync() {
    co_await ComponentActor::InitializeAsync();
    std::shared_ptr<bool> alive = alive_;
    const pf::Template* prototype = nullptr;
    if (auto* providers = FirstService<ResourceProviderManager>()) {
        LocalizableResourceLoader<pf::Template> loader(providers->GetProviderList(metadata_.LoaderConfiguration.ProviderTypes),
                                                       FirstService<LocalizationManager>(),
                                                       metadata_.LoaderConfiguration.PathPrefix);
        TypedResource<pf::Template> resource = co_await loader.LoadAsync(Id());
        if (!*alive) co_return;
        if (resource.IsValid()) prototype = resource.Object();
    }
    // The stock printers are built into the application, whether or not its
    // resource list names them.
    if (!prototype) {
        const std::string& prefix = metadata_.LoaderConfiguration.PathPrefix;
        // With prefix `Text` and id `Wide` this loads `Text/Wide`; with an empty prefix, plain
        // `Wide` without a leading slash.
        prototype = pf::Resources::Load<pf::Template>(prefix.empty() ? Id() : prefix + "/" + Id());
    }
    if (!prototype) {
        ZuLogger::DebugRed("[UITextPrinter.InitializeAsync] `" + Id() + "` is not among the engine's printers.");
        if (auto* resources = dw::RoleOf<dw::CoreResources>()) prototype = resources->LoadTemplate(Id());
    }
    if (!prototype) {
        ZuLogger::LogError("[UITextPrinter.InitializeAsync] Template Load Failed: `" + Id() + "`");
        co_return;
    }
    pf::SceneObject* instance = nullptr;
    if (auto* ui = FirstService<UIManager>()) {
        // The manager returns an interface, so the cast decides whether the template really was a
        // printer panel. Another kind of component is destroyed here, or its object would stay
        // behind with this printer not using it.
        IManagedUI* managed = ui->InstantiateUITemplate(prototype);
        if (auto* panel = dynamic_cast<UITextPrinterPanel*>(managed)) {
            panel_ = panel;
            instance = panel->gameObject();
        } else if (managed) {
            if (auto* component = dynamic_cast<pf::Component*>(managed)) pf::Destroy(component->gameObject());
        }
    } else if (SceneObject()) {
        instance = pf::BuildTemplate(prototype, SceneObject());
        panel_ = instance ? instance->GetComponent<UITextPrinterPanel>() : nullptr;
        if (!panel_ && instance) pf::Destroy(instance);
    }
    if (!panel_) {
        ZuLogger::LogError("[UITextPrinter.InitializeAsync] Template Load Failed: `" + Id() +
                           "` holds no printer panel.");
        co_return;
    }
    panelObject_ = instance;
    if (pf::Transform* own = Transform()) instance->transform()->SetParent(own, false);
    co_await panel_->InitializeAsync();
    // Either may be lost during the panel's own setup: the printer, or just the panel's object.
    if (!*alive || !PrinterPanel()) co_return;
    if (auto* input = FirstService<InputManager>(); input && panel_->ContinueInputTrigger()) {
        if (InputSampler* sampler = input->Continue()) {
            continueTrigger_ = panel_->ContinueInputTrigger();
            sampler->AddObjectTrigger(continueTrigger_.Get());
        }
    }
    if (auto* player = FirstService<ScriptPlayer>()) {
        UITextPrinterPanel* panel = panel_;
        pf::Ref<pf::Object> panelObject = panelObject_;
        // The handler captures the panel and a reference to its object, not the printer, so it
        // doesn't depend on the printer's lifetime and does nothing once the panel's object is
        // gone.
        waitingToken_ = player->OnWaitingForInput.Add([panel, panelObject](bool waiting) {
            if (panelObject) panel->SetWaitForInputIndicatorVisible(waiting);
        });
        waitingSubscribed_ = true;
    }
    SetAuthorId("");
    ResetText();
    SetIsVisible(false);
}

pf::Task<void> UITextPrinter::ChangeAppearanceAsync(std::string, float, EasingType) {
    // The co_return below is never reached, but it makes this function a coroutine, so the
    // exception goes to the task's promise instead of straight to the caller.
    throw pf::NotSupportedException("Text printers have no appearances.");
    co_return;
}

pf::Task<void> UITextPrinter::ChangeVisibilityAsync(bool isVisible, float duration, EasingType) {
    if (UITextPrinterPanel* panel = PrinterPanel()) co_await panel->SetIsVisibleAsync(isVisible, duration);
}

// Can be called repeatedly: the trigger and the flag are cleared in the first pass, so nothing is
// removed twice.
void UITextPrinter::Unhook() {
    if (continueTrigger_) {
        if (auto* input = FirstService<InputManager>()) {
            if (InputSampler* sampler = input->Continue()) sampler->RemoveObjectTrigger(continueTrigger_.Get());
        }
    }
    continueTrigger_ = nullptr;
    if (waitingSubscribed_) {
        if (auto* player = FirstService<ScriptPlayer>()) player->OnWaitingForInput.Remove(waitingToken_);
        waitingSubscribed_ = false;
    }
}

// Unhooking comes first, before the base class disposes of the actor. Clearing panelObject_ then
// makes later panel calls do nothing.
void UITextPrinter::Dispose() {
    Unhook();
    ComponentActor::Dispose();
    panel_ = nullptr;
    panelObject_ = nullptr;
    CancelRevealTextRoutine();
}

// Activation only records the flag; the panel appears with the next print.
void UITextPrinter::SetIsPrinterActive(bool active) {
    isPrinterActive_ = active;
    if (active) return;
    if (UITextPrinterPanel* panel = PrinterPanel()) panel->Hide();
    CancelRevealTextRoutine();
}

std::string UITextPrinter::PrintedText() const {
    UITextPrinterPanel* panel = PrinterPanel();
    return panel ? panel->PrintedText() : textWithoutPanel_;
}

void UITextPrinter::SetPanelText(std::string text) {
    if (UITextPrinterPanel* panel = PrinterPanel()) {
        panel->SetPrintedText(std::move(text));
    } else {
        textWithoutPanel_ = std::move(text);
    }
}

// Unlike AppendText(), this replaces the whole text, tags included, and shows it at once.
void UITextPrinter::SetPrintedText(std::string text) {
    SetPanelText(std::move(text));
    if (UITextPrinterPanel* panel = PrinterPanel()) panel->RevealPrintedText();
}

void UITextPrinter::SetAuthorId(const std::string& authorId) {
    authorId_ = authorId;
    UITextPrinterPanel* panel = PrinterPanel();
    if (!panel) return;
    CharacterManager* characters = FirstService<CharacterManager>();
    std::optional<std::string> name = characters ? characters->GetDisplayName(authorId) : std::nullopt;
    panel->SetActorNameText(name ? *name : authorId);
    const CharacterMetadata* meta =
        characters ? characters->GetActorMetadataOf<CharacterMetadata>(authorId) : nullptr;
    panel->OnAuthorChanged(authorId, meta);
}

// Closing tags run in reverse order so that the pairs nest, and drop anything from `=` on. Tags
// `b` and `size=20` give `<b><size=20>` and `</size></b>`.
void UITextPrinter::BuildTagSequences() {
    openSequence_.clear();
    closeSequence_.clear();
    for (const std::string& tag : richTextTags_) openSequence_ += "<" + tag + ">";
    for (auto it = richTextTags_.rbegin(); it != richTextTags_.rend(); ++it)
        closeSequence_ += "</" + it->substr(0, it->find('=')) + ">";
}

// Adds an empty open and close pair at the end of the text for AppendText() to fill. With `Hi`
// shown and tag `b`, the text becomes `Hi<b></b>`, and appending `you` gives `Hi<b>you</b>`. Null
// or an empty list only clears the sequences, so later text lands after the old closing tags.
void UITextPrinter::SetRichTextTags(std::optional<std::vector<std::string>> tags) {
    richTextTags_ = tags ? std::move(*tags) : std::vector<std::string>{};
    BuildTagSequences();
    if (richTextTags_.empty()) return;
    SetPanelText(PrintedText() + openSequence_ + closeSequence_);
}

// Leaves the text alone, for a text that already contains these tags; SetRichTextTags() would add
// another pair.
void UITextPrinter::RestoreRichTextTags(std::vector<std::string> tags) {
    richTextTags_ = std::move(tags);
    BuildTagSequences();
}

void UITextPrinter::AppendText(const std::string& text) {
    if (text.empty()) return;
    std::string shown = PrintedText();
    // A text that no longer ends in the closing tags (cut by scrolling, or
    // set from outside) takes the new text at its end.
    const bool closed = shown.size() >= closeSequence_.size() &&
                        shown.compare(shown.size() - closeSequence_.size(), closeSequence_.size(), closeSequence_) == 0;
    const std::size_t at = closed ? shown.size() - closeSequence_.size() : shown.size();
    shown.insert(at, text);
    SetPanelText(std::move(shown));
}

// Active tags outlive a reset: the new text is their empty pair, so the next append is still
// formatted.
void UITextPrinter::ResetText() {
    CancelRevealTextRoutine();
    if (UITextPrinterPanel* panel = PrinterPanel()) panel->HidePrintedText();
    SetPanelText(IsUsingRichTags() ? openSequence_ + closeSequence_ : std::string());
}

void UITextPrinter::CancelRevealTextRoutine() {
    if (revealSource_) revealSource_->Cancel();
    revealSource_.reset();
}

// Order matters: the old reveal is cancelled before the text changes, and the text is appended
// before the panel reveals it. Without a delay, or while the player skips, the whole text appears
// at once.
pf::Task<void> UITextPrinter::PrintTextAsync(std::string text, std::string authorId,
                                             std::vector<pf::CancellationToken> cancellationTokens) {
    std::shared_ptr<bool> alive = alive_;
    CancelRevealTextRoutine();
    SetAuthorId(authorId);
    AppendText(text);
    lastPrintedText_ = text;
    UITextPrinterPanel* panel = PrinterPanel();
    if (!panel) {
        ZuLogger::LogWarning("Printer `" + Id() + "` has no panel: `" + text + "` is left out.");
        co_return;
    }
    if (!IsVisible()) panel->Show();
    ScriptPlayer* player = FirstService<ScriptPlayer>();
    const bool skipping = player && player->IsSkipActive;
    if (!skipping && printDelay_ > 0) {
        // Linked, so the reveal ends on a token the caller passed or on CancelRevealTextRoutine().
        revealSource_ = std::make_shared<pf::CancellationTokenSource>(
            pf::CancellationTokenSource::CreateLinkedTokenSource(cancellationTokens));
        // Held here: a new print or a deactivation replaces the printer's.
        std::shared_ptr<pf::CancellationTokenSource> source = revealSource_;
        co_await panel->RevealPrintedTextOverTimeAsync(source->Token(), printDelay_);
        if (!*alive) co_return;
        // A newer print may have stored its own source during the await; clearing that one would
        // leave its reveal out of reach of CancelRevealTextRoutine().
        if (revealSource_ == source) revealSource_.reset();
    }
    // Completes the text when the reveal was cut short or never started. The panel is fetched
    // again because it may have gone during the await.
    if (UITextPrinterPanel* still = PrinterPanel()) still->RevealPrintedText();
    co_await AsyncExtensions::WaitAsync(pf::WaitForEndOfFrame{});
}

// The task ends with the frame and does not wait for `duration`, which is only handed to the
// panel.
pf::Task<void> UITextPrinter::ZovuzaChangeTint(pf::Color color, float duration, EasingType) {
    if (UITextPrinterPanel* panel = PrinterPanel()) panel->ZovuzaChangeTintColor(color, duration);
    co_await AsyncExtensions::WaitAsync(pf::WaitForEndOfFrame{});
}

// Works in the content's local space; without a panel or content the value is not applied.
void UITextPrinter::SetBehaviourPosition(pf::Vector3 position) {
    UITextPrinterPanel* panel = PrinterPanel();
    if (panel && panel->Content()) panel->Content()->SetLocalPosition(position);
}

void UITextPrinter::SetBehaviourRotation(pf::Quaternion rotation) {
    UITextPrinterPanel* panel = PrinterPanel();
    if (panel && panel->Content()) panel->Content()->SetLocalRotation(rotation);
}

void UITextPrinter::SetBehaviourScale(pf::Vector3 scale) {
    UITextPrinterPanel* panel = PrinterPanel();
    if (panel && panel->Content()) panel->Content()->SetLocalScale(scale);
}

void RegisterStockPrinters() {
    ActorImplementations::Register<UITextPrinter, TextPrinterMetadata>(UITextPrinter::FullTypeName);
    RegisterStockPrinterTemplates();
}

} // namespace Kestrova
