#pragma once
// The backlog: the engine's history panel, a scrolling list of the lines
// printed since it was last cleared, each with its author's name and, once
// its voice is known to exist, a button that replays the line's voices in
// order. The print command feeds it through IBacklogUI; the "ShowBacklog"
// input or the story screen shows it; while shown it blocks every story
// input. It keeps nothing in saves: with clearOnLoading it empties itself
// whenever the state manager starts a load or a reset.
//
// Decided:
// - The services are looked up at each use rather than kept from creation:
//   the panel is destroyed at the end of the frame in which the engine goes,
//   after its services.
// - Entries have no limit, as the backlog holds every line since it was
//   last cleared.
// - The entries stack top down in the container, whose height follows them.
//   Each entry sizes itself to its content; after the canvas pass lays out
//   the entries that changed, the panel places those and the ones below
//   them, so a new line costs the same however long the backlog is.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace pf {
class RectTransform;
}

namespace Kestrova {

class BacklogMessage : public KestroCommon::ScriptableUIBehaviour, public pf::canvas::ILayoutSelfController {
public:
    BacklogMessage() = default;
    // Settings only: a copy starts with no voices.
    BacklogMessage(const BacklogMessage& other)
        : KestroCommon::ScriptableUIBehaviour(other),
          messageText(other.messageText),
          actorNameText(other.actorNameText),
          playVoiceButton(other.playVoiceButton) {}

    // Template settings.
    pf::Ref<pf::canvas::Text> messageText;
    pf::Ref<pf::canvas::Text> actorNameText;
    // Inactive in the template until a voice of the entry is found.
    pf::Ref<pf::canvas::Button> playVoiceButton;

    // The text; a blank name hides the name text (it is not shown again).
    virtual void SetMessage(const std::string& message, const std::string& actorName);
    // Added to the text as it is, no separator.
    void AppendMessage(const std::string& message);
    // Nothing for a blank name; otherwise, once the audio manager has the
    // voice, the name joins the entry's voices and the replay button shows.
    void AddVoiceClipName(const std::string& voiceClipName);
    const std::vector<std::string>& VoiceClipNames() const { return voiceClipNames; }
    // Plays the entry's voices one after the other at full volume; the
    // button takes no click meanwhile.
    pf::Task<void> HandlePlayVoiceButtonClicked();

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    // Laid out again (a longer text, a button shown): the backlog places it
    // and what lies below it once the pass is through.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    std::vector<std::string> voiceClipNames;

private:
    pf::Task<void> AddVoiceClipNameAsync(std::string voiceClipName);

    pf::EventToken clickToken_{};
    bool clickBound_ = false;
};

class BacklogPanel : public KestroCommon::ScriptableUIBehaviour, public IBacklogUI, public pf::canvas::ICanvasElement {
public:
    static constexpr const char* StockTemplatePath = "Kestrova/DefaultUI/Backlog";

    BacklogPanel() = default;
    // Settings only: a copy has no entries.
    BacklogPanel(const BacklogPanel& other)
        : KestroCommon::ScriptableUIBehaviour(other),
          messagesContainer(other.messagesContainer),
          scrollRect(other.scrollRect),
          messageTemplate(other.messageTemplate),
          clearOnLoading(other.clearOnLoading) {}

    // Template settings.
    pf::Ref<pf::RectTransform> messagesContainer;
    pf::Ref<pf::canvas::ScrollRect> scrollRect;
    pf::Ref<BacklogMessage> messageTemplate;
    bool clearOnLoading = true;

    // A new entry by the actor (the character's display name, else the id).
    void AddMessage(const std::string& message, const std::string& actorId, const std::string& voiceClipName) override;
    // Extends the newest entry; nothing when there is none.
    void AppendMessage(const std::string& message, const std::string& voiceClipName) override;
    void Clear() override;
    // The newest entry, none when the backlog is empty.
    BacklogMessage* LastMessage() const;
    // Oldest first.
    std::vector<BacklogMessage*> Messages() const;

    // Showing also scrolls to the newest entry at the end of the frame.
    void SetIsVisible(bool visible) override;
    pf::Task<void> SetIsVisibleAsync(bool visible, std::optional<float> fadeTime = std::nullopt) override;
    pf::Task<void> InitializeAsync() override { co_return; }

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    // The stock panel "Kestrova/DefaultUI/Backlog" among the built-in resources.
    static void RegisterStockTemplate();

    // What every backlog template holds below its root, whatever its panel
    // and entry kinds: the scroll view with the entries' container, the close
    // button, and the entry template (kept out of sight) of the kind `addEntry`
    // adds to the object it is given, with its name, message and voice parts.
    struct TemplateParts {
        pf::SceneObject* scrollView = nullptr;
        pf::canvas::ScrollRect* scrollRect = nullptr;
        pf::RectTransform* messagesContainer = nullptr;
        BacklogMessage* entry = nullptr;
    };
    static TemplateParts BuildTemplateParts(pf::SceneObject& root,
                                            const std::function<BacklogMessage*(pf::SceneObject&)>& addEntry);
    // Takes the parts as this panel's scroll view, container and entry template.
    void UseTemplateParts(const TemplateParts& parts);

    // The entry's size may have changed: it and those below it are placed
    // again after the next layout pass.
    void EntryResized(const BacklogMessage* entry);
    // After the layout pass: places the entries from the first that changed.
    void Rebuild(pf::canvas::CanvasUpdate executing) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    void ScrollToBottom();
    void Unbind();
    void RestackFrom(std::size_t index);

    std::vector<pf::Ref<BacklogMessage>> messageStack_;
    // Entry i's bottom below the container's top, for the entries placed.
    std::vector<float> bottoms_;
    std::size_t restackFrom_ = 0;
    bool restackQueued_ = false;
    bool blocking_ = false;
    pf::EventToken showToken_{};
    bool showBound_ = false;
    pf::EventToken clearToken_{};
    bool clearBound_ = false;
};

// Hides the backlog it sits in.
// Over the button base rather than ScriptableLabeledButton, which cannot be
// copied, since panels made from templates may be cloned.
class BacklogCloseButton : public KestroCommon::ScriptableButtonBase<KestroCommon::LabeledButton> {
public:
    static constexpr const char* FullTypeName = "Kestrova.BacklogCloseButton";
    // Managed text of the category "UIBacklog".
    static std::string LabelText;

    BacklogCloseButton() = default;
    BacklogCloseButton(const BacklogCloseButton& other)
        : KestroCommon::ScriptableButtonBase<KestroCommon::LabeledButton>(other) {}

    static void RegisterManagedText();

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnButtonClick() override;

private:
    void WriteLabel();

    pf::Ref<BacklogPanel> backlogPanel_;
    pf::EventToken localeToken_{};
    bool localeBound_ = false;
};

} // namespace Kestrova
