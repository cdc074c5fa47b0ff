/*
 * Runs a printer panel from creation to removal and builds the stock templates it is made from.
 * Creation finds the revealing text, the template's colours and the services; initialisation,
 * which needs that audio manager, then holds the sounds and builds the commands bound to
 * characters. A reveal steps the text at frame ends and passes the last character shown to the
 * sound and command lookups. The current author decides the colours, the avatar and the fallback
 * sound. Showing and hiding the panel add and remove its avatar handler, and removal releases the
 * sounds.
 */
#include "story/actors/printers/TextPrinterPanels.h"

#include <cmath>

#include "core/log/ZuLogger.h"
#include "platform/engine/Wait.h"
#include "story/engine/commands/Command.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Utf16.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/printers/RevealableUIText.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/common/RoutineRunner.h"
#include "story/engine/script/ScriptLine.h"

namespace Kestrova {

namespace {
// Absent, empty and whitespace-only texts are all blank. Only ASCII whitespace is tested, so a
// name made of other Unicode spaces counts as text.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// The string is a set, not a sequence: "?!" matches either mark. It is converted because the
// reveal reports UTF-16 units, which cannot be compared with the bytes of the UTF-8 setting.
bool ContainsChar(const std::string& characters, char16_t character) {
    return pf::Utf8ToUtf16(characters).find(character) != std::u16string::npos;
}

pf::Task<void> EndOfFrameAsync() { co_await AsyncExtensions::WaitAsync(pf::WaitForEndOfFrame{}); }
} // namespace

// --- UITextPrinterPanel ---

void UITextPrinterPanel::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    ObjectUtils::AssertRequiredObjects(gameObject(), {ObjectUtils::Required::Of(content),
                                                      ObjectUtils::Required::Of(continueInputTrigger)});
    const std::vector<CharacterManager*> characters = Engine::GetAllServices<CharacterManager>();
    // Stays null in an engine without a character manager, so users of Characters() must test it.
    characterManager_ = characters.empty() ? nullptr : characters.front();
}

// --- ActorNameUIPanel ---

pf::canvas::Text* ActorNameUIPanel::Label() const {
    // Searched on first use and again whenever the cached reference is empty, so a panel without a
    // text searches on every call.
    if (!label_) label_ = gameObject()->GetComponentInChildren<pf::canvas::Text>(true);
    return label_.Get();
}

std::optional<std::string> ActorNameUIPanel::Text() const {
    if (pf::canvas::Text* label = Label()) return label->text();
    return std::nullopt;
}

void ActorNameUIPanel::SetText(const std::optional<std::string>& text) {
    if (pf::canvas::Text* label = Label()) label->SetText(text.value_or(std::string()));
}

pf::Color ActorNameUIPanel::TextColor() const {
    if (pf::canvas::Text* label = Label()) return label->color();
    return pf::Color{0, 0, 0, 0};
}

void ActorNameUIPanel::SetTextColor(pf::Color color) {
    if (pf::canvas::Text* label = Label()) label->SetColor(color);
}

// --- WaitingForInputIndicator ---

void WaitingForInputIndicator::Show(pf::Vector2 position) {
    showTime = pf::Time::TimeSinceStart();
    transform()->SetPosition({position.x, position.y, 0});
    SetIsVisibleAsync(true, revealTime).Forget();
}

void WaitingForInputIndicator::Hide() { SetIsVisibleAsync(false, hideTime).Forget(); }

void WaitingForInputIndicator::Update() {
    if (!IsVisible()) return;
    pf::canvas::RawImage* image = UIComponent();
    if (!image) return;
    // Measured from the last Show, so each blink starts at pingColor. Half a second later t is
    // 0.5, and the default alphas 0 and 1 blend to 0.5.
    const float t = pf::Mathf::PingPong(pf::Time::TimeSinceStart() - showTime, pingPongTime);
    image->SetColor(pf::ColorMath::Lerp(pingColor, pongColor, t));
}

// --- RevealableTextPrinterPanel ---

void RevealableTextPrinterPanel::OnCreate() {
    UITextPrinterPanel::OnCreate();
    ObjectUtils::AssertRequiredObjects(gameObject(), {ObjectUtils::Required::Of(inputIndicatorTemplate)});
    // The first component with the interface wins. Two handles to it are kept: the interface
    // pointer is the one called, while the reference is what RevealRoutine and PlaceIndicator test
    // first to see that the component still exists.
    revealableText_ = nullptr;
    for (pf::Component* component : gameObject()->GetComponentsInChildren<pf::Component>(true)) {
        if (auto* text = dynamic_cast<IRevealableText*>(component)) {
            revealableText_ = text;
            revealableObject_ = component;
            break;
        }
    }
    if (!revealableText_) ZuLogger::LogError("Printer panel `" + gameObject()->Name() + "` has no revealable text.");
    // Read before any author is applied, because OnAuthorChanged returns to these colours for
    // authors without their own.
    defaultMessageColor_ = revealableText_ ? revealableText_->TextColor() : pf::Color{0, 0, 0, 0};
    defaultNameColor_ = actorNamePanel ? actorNamePanel->TextColor() : pf::Color{0, 0, 0, 0};
    const std::vector<AudioManager*> audio = Engine::GetAllServices<AudioManager>();
    audioManager_ = audio.empty() ? nullptr : audio.front();
    // No author yet, so the name panel starts hidden.
    SetActorNameText(std::nullopt);
}

void RevealableTextPrinterPanel::OnShow() {
    UITextPrinterPanel::OnShow();
    // The flag keeps a second show without a hide between from adding the handler twice. The
    // handler captures this panel, so OnHide has to take it off again.
    if (CharacterManager* characters = Characters(); characters && !avatarSubscribed_) {
        avatarToken_ = characters->OnCharacterAvatarChanged.Add(
            [this](const CharacterAvatarChangedArgs& args) { HandleAvatarChanged(args); });
        avatarSubscribed_ = true;
    }
}

void RevealableTextPrinterPanel::OnHide() {
    UITextPrinterPanel::OnHide();
    if (!avatarSubscribed_) return;
    // Looked up again: the service may be gone before its panels.
    const std::vector<CharacterManager*> characters = Engine::GetAllServices<CharacterManager>();
    // The token is valid only for the manager that issued it, so it is handed back only if the
    // engine still has that same one. The flag is cleared either way, and the next show subscribes
    // afresh.
    if (!characters.empty() && characters.front() == Characters())
        characters.front()->OnCharacterAvatarChanged.Remove(avatarToken_);
    avatarSubscribed_ = false;
}

void RevealableTextPrinterPanel::OnRemove() {
    UITextPrinterPanel::OnRemove();
    const std::vector<AudioManager*> audio = Engine::GetAllServices<AudioManager>();
    // Only the addresses are compared until the service is known to be the one the sounds were
    // held with; audioManager_ itself may be stale by now. The releases below use the same holder
    // and names as the holds in InitializeAsync.
    if (audio.empty() || audio.front() != audioManager_) return;
    if (!RevealSfx.empty()) audioManager_->ReleaseAudioResources(soundHolder_.get(), RevealSfx);
    for (const CharsToSfx& entry : charsSfx) {
        if (!entry.SfxName.empty()) audioManager_->ReleaseAudioResources(soundHolder_.get(), entry.SfxName);
    }
}

pf::Task<void> RevealableTextPrinterPanel::InitializeAsync() {
    co_await UITextPrinterPanel::InitializeAsync();
    // The panel can be destroyed while the sounds load. Each wait below is followed by a test of
    // this reference, before any member is touched again.
    pf::Ref<RevealableTextPrinterPanel> self(this);
    if (audioManager_) {
        if (!RevealSfx.empty()) co_await audioManager_->HoldAudioResourcesAsync(soundHolder_, RevealSfx);
        if (!self) co_return;
        // Gathered and awaited together, so a single test of the panel afterwards covers them all.
        std::vector<pf::Task<void>> holds;
        for (const CharsToSfx& entry : charsSfx) {
            if (!entry.SfxName.empty()) holds.push_back(audioManager_->HoldAudioResourcesAsync(soundHolder_, entry.SfxName));
        }
        co_await pf::WhenAll(std::move(holds));
        if (!self) co_return;
    }
    // By reference, so the built command lands in the setting itself and is parsed once, not at
    // each matching character. An entry with empty text keeps a null Command, which
    // ExecuteCommandForCharAsync passes over.
    for (CharsToCommand& entry : charsCommands) {
        if (entry.CommandText.empty()) continue;
        CommandScriptLine line("", 0, entry.CommandText, nullptr, false);
        entry.Command = Command::FromScriptLine(line);
    }
}

std::string RevealableTextPrinterPanel::PrintedText() const {
    return revealableText_ ? revealableText_->Text() : std::string();
}

void RevealableTextPrinterPanel::SetPrintedText(std::string text) {
    if (revealableText_) revealableText_->SetText(std::move(text));
}

std::optional<std::string> RevealableTextPrinterPanel::ActorNameText() const {
    if (!actorNamePanel) return std::nullopt;
    return actorNamePanel->Text();
}

void RevealableTextPrinterPanel::SetActorNameText(const std::optional<std::string>& text) {
    if (!actorNamePanel) return;
    // A blank name only hides the panel. The label keeps its former text, and ActorNameText goes
    // on returning it.
    const bool shown = !IsBlank(text);
    actorNamePanel->gameObject()->SetActive(shown);
    if (shown) actorNamePanel->SetText(text);
}

void RevealableTextPrinterPanel::OnAuthorChanged(const std::string& authorId, const CharacterMetadata* authorMeta) {
    authorId_ = authorId;
    hasAuthorMeta_ = authorMeta != nullptr;
    // Copied, since the metadata pointer is not kept and the sound is needed later, during the
    // reveal.
    authorMessageSound_ = authorMeta ? std::optional<std::string>(authorMeta->MessageSound) : std::nullopt;
    // Without metadata, or with UseCharacterColor off, the template's colours are set again, so
    // nothing of the previous author's colouring remains.
    const bool own = authorMeta && authorMeta->UseCharacterColor;
    if (revealableText_) revealableText_->SetTextColor(own ? authorMeta->MessageColor : defaultMessageColor_);
    if (actorNamePanel) actorNamePanel->SetTextColor(own ? authorMeta->NameColor : defaultNameColor_);
    if (actorAvatarImage) {
        // Looked up by id, so an author without metadata can still have an avatar. None hides the
        // image.
        pf::Texture2D* avatar = Characters() ? Characters()->GetAvatarTextureFor(authorId) : nullptr;
        actorAvatarImage->gameObject()->SetActive(avatar != nullptr);
        actorAvatarImage->SetTexture(avatar);
    }
}

void RevealableTextPrinterPanel::HandleAvatarChanged(const CharacterAvatarChangedArgs& args) {
    // The event comes for characters other than the current author too; those are ignored.
    if (!actorAvatarImage || args.CharacterId != authorId_) return;
    actorAvatarImage->gameObject()->SetActive(args.AvatarTexture != nullptr);
    actorAvatarImage->SetTexture(args.AvatarTexture);
}

void RevealableTextPrinterPanel::RevealPrintedText() {
    if (!revealableText_) return;
    revealableText_->RevealAll();
    // The end of the visible text has moved, so a mark already showing is placed again after the
    // new last character.
    if (IndicatorVisible()) SetWaitForInputIndicatorVisible(true);
}

void RevealableTextPrinterPanel::HidePrintedText() {
    if (revealableText_) revealableText_->HideAll();
}

bool RevealableTextPrinterPanel::IndicatorVisible() const { return inputIndicator && inputIndicator->IsVisible(); }

void RevealableTextPrinterPanel::SetWaitForInputIndicatorVisible(bool visible) {
    // On the panel, so a placement still pending dies with it.
    if (gameObject()->ActiveInHierarchy() && Enabled()) {
        StartRoutine(PlaceIndicatorRoutine(visible));
    } else {
        PlaceIndicator(visible);
    }
}

pf::Routine RevealableTextPrinterPanel::PlaceIndicatorRoutine(bool visible) {
    // The position is read after this wait, so text changes made later in the same frame are taken
    // into account.
    co_await pf::WaitForEndOfFrame{};
    PlaceIndicator(visible);
}

void RevealableTextPrinterPanel::PlaceIndicator(bool visible) {
    if (!inputIndicator) return;
    if (!visible) {
        inputIndicator->Hide();
    } else if (revealableObject_ && revealableText_) {
        inputIndicator->Show(revealableText_->GetLastRevealedCharPosition());
    }
}

pf::Task<void> RevealableTextPrinterPanel::RevealPrintedTextOverTimeAsync(pf::CancellationToken token,
                                                                          float revealDelay) {
    if (!revealableText_) co_return;
    // RevealRoutine divides by the delay, so zero must be dealt with here;
    // TextPrinterManager::PrintDelay gives 0 at speed 1. This path plays no sounds and runs no
    // character commands.
    if (revealDelay <= 0) {
        revealableText_->RevealAll();
        co_return;
    }
    // One routine for the whole reveal, so every frame end takes its step;
    // it dies with the panel, which ends the wait.
    auto runner = std::make_shared<RoutineRunner>(
        this, [this, token, revealDelay] { return RevealRoutine(token, revealDelay); });
    co_await runner->RunAsync();
}

pf::Routine RevealableTextPrinterPanel::RevealRoutine(pf::CancellationToken token, float revealDelay) {
    float elapsed = 0;
    while (revealableObject_ && !revealableText_->IsFullyRevealed()) {
        // Whole delays that have passed become steps and the remainder is carried over, so the
        // pace does not depend on the frame rate. With a delay of 0.03 and frames of 0.05 s, the
        // first frame gives 1 step and leaves 0.02; the next reaches 0.07, gives 2 steps and
        // leaves 0.01.
        const int steps = static_cast<int>(std::floor(elapsed / revealDelay));
        if (steps > 0) {
            elapsed = std::fmod(elapsed, revealDelay);
            for (int i = 0; i < steps; ++i) revealableText_->RevealNextChar(revealDelay);
            // When one frame reveals several characters, only the last gets a sound and a command;
            // those before it trigger nothing.
            const char16_t last = revealableText_->GetLastRevealedChar();
            PlayRevealSfxForChar(last);
            // The reveal stands still until the command is done. Time spent in it is not added to
            // elapsed, apart from the one frame measured below, so no burst of characters follows.
            // The token is not looked at meanwhile either.
            if (!charsCommands.empty()) co_await AsyncExtensions::AsRoutine(ExecuteCommandForCharAsync(last));
        }
        co_await pf::WaitForEndOfFrame{};
        elapsed += pf::Time::DeltaTime();
        // Cancelling leaves the remaining characters hidden; RevealPrintedText is what shows them
        // at once.
        if (token.IsCancellationRequested()) co_return;
    }
}

void RevealableTextPrinterPanel::PlayRevealSfxForChar(char16_t character) {
    if (!audioManager_) return;
    // The first entry containing the character decides, and the return skips the fallbacks. An
    // entry with an empty SfxName therefore silences its characters. For the others the author's
    // message sound comes first, then RevealSfx.
    for (const CharsToSfx& entry : charsSfx) {
        if (!ContainsChar(entry.Characters, character)) continue;
        if (!entry.SfxName.empty()) audioManager_->PlaySfxFast(entry.SfxName, 1, true);
        return;
    }
    if (hasAuthorMeta_ && authorMessageSound_ && !authorMessageSound_->empty()) {
        audioManager_->PlaySfxFast(*authorMessageSound_, 1, true);
    } else if (!RevealSfx.empty()) {
        audioManager_->PlaySfxFast(RevealSfx, 1, true);
    }
}

pf::Task<void> RevealableTextPrinterPanel::ExecuteCommandForCharAsync(char16_t character) {
    std::shared_ptr<Command> command;
    for (const CharsToCommand& entry : charsCommands) {
        if (!ContainsChar(entry.Characters, character)) continue;
        // The first matching entry decides here as well, even if its Command is null. The copied
        // pointer keeps the command alive while it runs.
        command = entry.Command;
        break;
    }
    if (!command) co_return;
    bool run = false;
    // A condition that throws is logged and counts as false, so the reveal carries on.
    try {
        run = command->ShouldExecute();
    } catch (const std::exception& error) {
        ZuLogger::LogError("Printer panel command `" + command->ScriptName + "` could not be evaluated: " +
                           error.what());
    }
    if (!run) co_return;
    // Polled at frame ends rather than awaited, so a failure stays in the finished task. GetResult
    // then throws it inside the try below, where it is logged instead of ending the reveal.
    pf::Task<void> running = command->ExecuteAsync();
    while (!running.IsCompleted()) co_await EndOfFrameAsync();
    if (running.IsFaulted()) {
        try {
            running.GetResult();
        } catch (const std::exception& error) {
            ZuLogger::LogError(std::string("A command bound to a printer character failed: ") + error.what());
        }
    }
}

void RevealableTextPrinterPanel::ZovuzaChangeTintColor(pf::Color /*color*/, float /*duration*/) {
    ZuLogger::LogError("Not Override ChangeTint()");
}

// --- the stock panel and its templates ---

void DefaultTextPrinterPanel::OnCreate() {
    // Must come first: it finds the text that the indicator is placed under.
    RevealableTextPrinterPanel::OnCreate();
    // Without a template inputIndicator stays empty, and the calls that show or hide the mark do
    // nothing.
    if (!inputIndicatorTemplate) return;
    pf::SceneObject* under = RevealableText() ? RevealableText()->SceneObject() : gameObject();
    pf::SceneObject* copy = pf::Instantiate(inputIndicatorTemplate->gameObject(), under);
    // The template's indicator object is inactive, so the copy has to be switched on. It is then
    // hidden through its visibility, which Show can fade in.
    copy->SetActive(true);
    inputIndicator = copy->GetComponent<WaitingForInputIndicator>();
    if (inputIndicator) inputIndicator->SetIsVisible(false);
}

namespace {
// A full-width box at the bottom (Dialogue), the whole screen (Fullscreen)
// or a wide band (Wide): the name above the text, the avatar on the left.
void BuildPrinterTemplate(pf::SceneObject& root, pf::Vector2 anchorMin, pf::Vector2 anchorMax, int maxLines) {
    root.AddComponent<pf::canvas::Canvas>();
    root.AddComponent<pf::canvas::CanvasGroup>();
    auto* rootRect = static_cast<pf::RectTransform*>(root.transform());
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    pf::SceneObject* content = pf::CreateChild(root, "Content", pf::TemplateRoot::UI);
    auto* contentRect = static_cast<pf::RectTransform*>(content->transform());
    // Anchors are fractions of the parent, and the root fills its own. {0, 0} to {1, 0.3} is thus
    // the full width and the lowest 30 percent.
    contentRect->SetAnchorMin(anchorMin);
    contentRect->SetAnchorMax(anchorMax);
    pf::SceneObject* trigger = pf::CreateChild(*content, "ContinueTrigger", pf::TemplateRoot::UI);
    // White at alpha 0, so the tap area covers nothing visibly.
    trigger->AddComponent<pf::canvas::RawImage>()->SetColor({1, 1, 1, 0});
    pf::SceneObject* name = pf::CreateChild(*content, "ActorName", pf::TemplateRoot::UI);
    auto* namePanel = name->AddComponent<ActorNameUIPanel>();
    // The child that ActorNameUIPanel::Label finds; without it the name has nowhere to go.
    pf::CreateChild(*name, "Text", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
    pf::SceneObject* avatar = pf::CreateChild(*content, "Avatar", pf::TemplateRoot::UI);
    auto* avatarImage = avatar->AddComponent<pf::canvas::RawImage>();
    pf::SceneObject* textObject = pf::CreateChild(*content, "Text", pf::TemplateRoot::UI);
    auto* textRect = static_cast<pf::RectTransform*>(textObject->transform());
    textRect->SetAnchorMin({0, 0});
    textRect->SetAnchorMax({1, 1});
    auto* text = textObject->AddComponent<RevealableUIText>();
    text->MAX_VISIBLE_LINE = maxLines;
    pf::SceneObject* indicator = pf::CreateChild(*content, "InputIndicator", pf::TemplateRoot::UI);
    indicator->AddComponent<pf::canvas::RawImage>();
    auto* indicatorBehaviour = indicator->AddComponent<WaitingForInputIndicator>();
    indicatorBehaviour->isVisibleOnCreate = false;
    // This one serves only as a source for copies and is never shown itself.
    indicator->SetActive(false);
    // Added once its parts exist, as it refers to them. The content, the trigger and the indicator
    // template are asserted when a panel is created; the name panel and the avatar image may be
    // empty, and the code tests for that.
    auto* panel = root.AddComponent<DefaultTextPrinterPanel>();
    panel->isVisibleOnCreate = false;
    panel->content = contentRect;
    panel->continueInputTrigger = trigger;
    panel->actorNamePanel = namePanel;
    panel->actorAvatarImage = avatarImage;
    panel->inputIndicatorTemplate = indicatorBehaviour;
}
} // namespace

void RegisterStockPrinterTemplates() {
    // Each panel makes its indicator as a copy of the template's.
    pf::TypeRegistry::Register<WaitingForInputIndicator, pf::ScriptBehaviour>("Kestrova.WaitingForInputIndicator");
    // The name must equal the stock path prefix, a slash and the printer id from
    // TextPrintersConfiguration, so a change on either side needs the other.
    pf::RegisterTemplate(
        "Kestrova/TextPrinters/Dialogue",
        [](pf::SceneObject& root) { BuildPrinterTemplate(root, {0, 0}, {1, 0.3f}, 3); }, pf::TemplateRoot::UI);
    pf::RegisterTemplate(
        "Kestrova/TextPrinters/Fullscreen",
        [](pf::SceneObject& root) { BuildPrinterTemplate(root, {0, 0}, {1, 1}, 12); }, pf::TemplateRoot::UI);
    // From 0.35 to 0.65 of the height: a band 30 percent high, centred on the screen.
    pf::RegisterTemplate(
        "Kestrova/TextPrinters/Wide",
        [](pf::SceneObject& root) { BuildPrinterTemplate(root, {0, 0.35f}, {1, 0.65f}, 4); }, pf::TemplateRoot::UI);
}

} // namespace Kestrova
