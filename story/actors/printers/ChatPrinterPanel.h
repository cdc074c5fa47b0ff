#pragma once
// The printer panel of the stock "Chat" printer: every printed line is a new
// message bubble in a scrolling list, like a messaging app, with its
// author's name, colours and avatar. While a line is being "typed" the newest
// bubble cycles dots; then it shows the whole line at once.
//
// The printer's text accumulates until its reset, so printing without a
// reset makes the next bubble repeat the earlier text with the new line
// appended; the bubbles live until that reset (HidePrintedText) or the panel
// is destroyed, with no limit on their number.
//
// Decided:
// - The typing is a routine on the panel that looks at its token once a
//   frame; a panel destroyed with its printer ends it, and with it the
//   printer's wait.
// - Typing time counts the letters, digits and white space of the text,
//   read as Unicode code points.
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/printers/TextPrinterPanels.h"

namespace Kestrova {

// The bubble's name line; a class of its own so bubbles can be copied.
class ChatActorNamePanel : public ActorNameUIPanel {};

class ChatMessage : public KestroCommon::ScriptableUIBehaviour {
public:
    static constexpr const char* FullTypeName = "Kestrova.ChatMessage";

    ChatMessage() = default;
    ChatMessage(const ChatMessage& other)
        : KestroCommon::ScriptableUIBehaviour(other), actorNamePanel(other.actorNamePanel),
          printedText(other.printedText), messageFrameImage(other.messageFrameImage),
          avatarImage(other.avatarImage) {}

    // Template references.
    pf::Ref<ActorNamePanel> actorNamePanel;
    pf::Ref<pf::canvas::Text> printedText;
    pf::Ref<pf::canvas::Image> messageFrameImage;
    pf::Ref<pf::canvas::RawImage> avatarImage;

    std::string PrintedText() const;
    void SetPrintedText(const std::string& text);
    pf::Color MessageColor() const;
    void SetMessageColor(pf::Color color);
    std::optional<std::string> ActorNameText() const;
    void SetActorNameText(const std::optional<std::string>& text);
    pf::Color ActorNameTextColor() const;
    void SetActorNameTextColor(pf::Color color);
    pf::Texture* AvatarTexture() const;
    // The avatar's image is shown exactly while it has a texture.
    void SetAvatarTexture(pf::Texture* texture);

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
};

class ChatPrinterPanel : public UITextPrinterPanel {
public:
    static constexpr const char* FullTypeName = "Kestrova.ChatPrinterPanel";
    static constexpr const char* TemplatePath = "Kestrova/TextPrinters/Chat";

    // Template references and settings.
    pf::Ref<pf::canvas::ScrollRect> scrollRect;
    pf::Ref<pf::RectTransform> messagesContainer;
    pf::Ref<ChatMessage> messagePrototype;
    pf::Ref<KestroCommon::ScriptableUIBehaviour> inputIndicator;
    // The typing lasts this many times the printer's reveal time.
    float revealDelayModifier = 3;
    // Seconds between the typing dots' steps.
    float printDotDelay = 0.5f;

    std::string PrintedText() const override { return printedText_; }
    void SetPrintedText(std::string text) override { printedText_ = std::move(text); }
    std::optional<std::string> ActorNameText() const override { return actorNameText_; }
    void SetActorNameText(const std::optional<std::string>& text) override { actorNameText_ = text; }
    const std::string& LastAuthorId() const { return lastAuthorId_; }
    const std::optional<CharacterMetadata>& LastAuthorMeta() const { return lastAuthorMeta_; }

    pf::Task<void> RevealPrintedTextOverTimeAsync(pf::CancellationToken token, float revealDelay) override;
    void RevealPrintedText() override;
    void HidePrintedText() override;
    void SetWaitForInputIndicatorVisible(bool visible) override;
    void OnAuthorChanged(const std::string& authorId, const CharacterMetadata* authorMeta) override;
    // The bubbles keep their colours.
    void ZovuzaChangeTintColor(pf::Color color, float duration) override;

    // A new bubble of the current author, shown and scrolled to.
    ChatMessage* AddMessage();
    // Oldest first.
    std::vector<ChatMessage*> Messages() const;
    // At the end of the frame, the list's bottom.
    void ScrollToBottom();

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;

private:
    pf::Routine TypingRoutine(pf::CancellationToken token, float endTime, pf::Ref<ChatMessage> message);
    pf::Routine ScrollRoutine();

    std::string printedText_;
    std::optional<std::string> actorNameText_;
    std::string lastAuthorId_;
    std::optional<CharacterMetadata> lastAuthorMeta_;
    // Newest last.
    std::vector<pf::Ref<ChatMessage>> messagesStack_;
};

// The stock template "Kestrova/TextPrinters/Chat" and the classes its copies need.
void RegisterChatPrinterTemplate();

} // namespace Kestrova
