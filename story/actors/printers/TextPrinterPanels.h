#pragma once
// The panels a text printer shows its text on. UITextPrinterPanel is the
// contract the printer drives; RevealableTextPrinterPanel the stock panel: a
// revealing text, the author's name, colours and avatar, a sound for the
// revealed characters, commands bound to characters, and a blinking mark
// while the story waits for the player.
//
// Decided:
// - The reveal is a routine on the panel that looks at its token once a
//   frame; a panel destroyed with its printer ends it, and with it the
//   printer's wait.
// - Colours, sounds and avatars read the author's character metadata when
//   the engine has a character manager; without one the template's own
//   colours stay and the name is the id itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/RawImage.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/Event.h"
#include "story/actors/printers/IRevealableText.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace pf {
class RectTransform;
class SceneObject;
} // namespace pf

namespace Kestrova {

class AudioManager;
class CharacterManager;
class Command;
struct CharacterMetadata;
struct CharacterAvatarChangedArgs;

class UITextPrinterPanel : public KestroCommon::ScriptableUIBehaviour {
public:
    // Template references: what the printer moves, and what counts as a
    // continue input when tapped.
    pf::Ref<pf::RectTransform> content;
    pf::Ref<pf::SceneObject> continueInputTrigger;

    pf::RectTransform* Content() const { return content.Get(); }
    pf::RectTransform* PrinterContent() const { return content.Get(); }
    pf::SceneObject* ContinueInputTrigger() const { return continueInputTrigger.Get(); }
    CharacterManager* Characters() const { return characterManager_; }
    void SetCharacters(CharacterManager* characters) { characterManager_ = characters; }

    virtual std::string PrintedText() const = 0;
    virtual void SetPrintedText(std::string text) = 0;
    // None without a name display.
    virtual std::optional<std::string> ActorNameText() const = 0;
    virtual void SetActorNameText(const std::optional<std::string>& text) = 0;
    pf::Task<void> InitializeAsync() override { co_return; }
    // Completes once the whole text is revealed, or at the first frame end
    // after the token fired.
    virtual pf::Task<void> RevealPrintedTextOverTimeAsync(pf::CancellationToken token, float revealDelay) = 0;
    virtual void RevealPrintedText() = 0;
    virtual void HidePrintedText() = 0;
    virtual void SetWaitForInputIndicatorVisible(bool visible) = 0;
    // The metadata is the author's character metadata, none without a
    // character manager.
    virtual void OnAuthorChanged(const std::string& authorId, const CharacterMetadata* authorMeta) = 0;
    virtual void ZovuzaChangeTintColor(pf::Color color, float duration) = 0;

protected:
    void OnCreate() override;

private:
    CharacterManager* characterManager_ = nullptr;
};

// The author's name over the first canvas text below its object.
class ActorNamePanel : public pf::ScriptBehaviour {
public:
    virtual std::optional<std::string> Text() const = 0;
    virtual void SetText(const std::optional<std::string>& text) = 0;
    virtual pf::Color TextColor() const = 0;
    virtual void SetTextColor(pf::Color color) = 0;
};

class ActorNameUIPanel : public ActorNamePanel {
public:
    std::optional<std::string> Text() const override;
    void SetText(const std::optional<std::string>& text) override;
    // All channels 0 without a text.
    pf::Color TextColor() const override;
    void SetTextColor(pf::Color color) override;

private:
    pf::canvas::Text* Label() const;
    mutable pf::Ref<pf::canvas::Text> label_;
};

// The mark after the last revealed character; it blinks between two
// colours while shown.
class WaitingForInputIndicator : public KestroCommon::ScriptableUIComponent<pf::canvas::RawImage> {
public:
    WaitingForInputIndicator() = default;
    // Settings only: each panel makes its mark as a copy of its template's.
    WaitingForInputIndicator(const WaitingForInputIndicator& other)
        : ScriptableUIComponent(other), pingColor(other.pingColor), pongColor(other.pongColor),
          pingPongTime(other.pingPongTime), hideTime(other.hideTime), revealTime(other.revealTime) {}

    pf::Color pingColor{1, 1, 1, 0};
    pf::Color pongColor{1, 1, 1, 1};
    float pingPongTime = 1.5f;
    float hideTime = 0.05f;

    using ScriptableUIBehaviour::Show;
    // At the world position (z 0), fading in over the reveal time.
    virtual void Show(pf::Vector2 position);
    void Hide() override;
    void Update() override;
    float ShowTime() const { return showTime; }

protected:
    float revealTime = 0.5f;
    float showTime = 0;
};

struct CharsToSfx {
    std::string Characters;
    std::string SfxName;
};

struct CharsToCommand {
    using CommandPtr = std::shared_ptr<Kestrova::Command>;
    std::string Characters;
    std::string CommandText;
    // Built from CommandText at initialisation; none for a line that gives none.
    CommandPtr Command;
};

class RevealableTextPrinterPanel : public UITextPrinterPanel {
public:
    // Template settings.
    pf::Ref<ActorNamePanel> actorNamePanel;
    pf::Ref<pf::canvas::RawImage> actorAvatarImage;
    std::string RevealSfx;
    std::vector<CharsToSfx> charsSfx;
    std::vector<CharsToCommand> charsCommands;
    pf::Ref<WaitingForInputIndicator> inputIndicatorTemplate;

    IRevealableText* RevealableText() const { return revealableText_; }
    const std::string& AuthorId() const { return authorId_; }
    WaitingForInputIndicator* InputIndicator() const { return inputIndicator.Get(); }

    pf::Task<void> InitializeAsync() override;
    std::string PrintedText() const override;
    void SetPrintedText(std::string text) override;
    std::optional<std::string> ActorNameText() const override;
    void SetActorNameText(const std::optional<std::string>& text) override;
    pf::Task<void> RevealPrintedTextOverTimeAsync(pf::CancellationToken token, float revealDelay) override;
    void RevealPrintedText() override;
    void HidePrintedText() override;
    void SetWaitForInputIndicatorVisible(bool visible) override;
    void OnAuthorChanged(const std::string& authorId, const CharacterMetadata* authorMeta) override;
    // Writes "Not Override ChangeTint()": the stock panel has no tint.
    void ZovuzaChangeTintColor(pf::Color color, float duration) override;

    virtual void HandleAvatarChanged(const CharacterAvatarChangedArgs& args);
    virtual void PlayRevealSfxForChar(char16_t character);
    virtual pf::Task<void> ExecuteCommandForCharAsync(char16_t character);

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

    // A derived panel makes it from inputIndicatorTemplate in its OnCreate.
    pf::Ref<WaitingForInputIndicator> inputIndicator;

private:
    bool IndicatorVisible() const;
    pf::Routine RevealRoutine(pf::CancellationToken token, float revealDelay);
    pf::Routine PlaceIndicatorRoutine(bool visible);
    void PlaceIndicator(bool visible);

    IRevealableText* revealableText_ = nullptr;
    pf::Ref<pf::Object> revealableObject_;
    std::string authorId_;
    std::optional<std::string> authorMessageSound_;
    bool hasAuthorMeta_ = false;
    pf::Color defaultMessageColor_{}, defaultNameColor_{};
    AudioManager* audioManager_ = nullptr;
    // The key the panel holds its sounds under.
    std::shared_ptr<const int> soundHolder_ = std::make_shared<const int>(0);
    pf::EventToken avatarToken_{};
    bool avatarSubscribed_ = false;
};

// The stock panel of the printer templates: the indicator made under the
// text from the template's indicator.
class DefaultTextPrinterPanel : public RevealableTextPrinterPanel {
protected:
    void OnCreate() override;
};

// Registers the stock printer templates "Kestrova/TextPrinters/<id>" for
// "Dialogue", "Fullscreen" and "Wide", and the indicator's class.
void RegisterStockPrinterTemplates();

} // namespace Kestrova
