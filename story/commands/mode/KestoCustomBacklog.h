#pragma once
// The story's backlog over the engine's: it opens and closes with its own
// animation ("Show", "Hide") when its template gives it an animator, and
// each entry puts the speaker's name in front of the line in colour
// #5bb8ff, without a name plate or a voice button.
//
// The template "ZovuzaStory/UI_Backlog" carries it; the story's UI
// configuration makes it in place of the engine's stock backlog.
//
// Decided:
// - Without an animator, hiding fades the panel out over its own fade time:
//   a backlog that stopped taking clicks but stayed drawn over the story
//   would hide nothing.
#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/Object.h"
#include "story/actors/backlog/BacklogPanel.h"

namespace ZovuzaPass::Story {

class KestoCustomBacklogMessage : public Kestrova::BacklogMessage {
public:
    static constexpr const char* FullTypeName = "ZovuzaPass.Story.KestoCustomBacklogMessage";

    KestoCustomBacklogMessage() = default;
    // Settings only, as the engine's entry: a copy starts empty.
    KestoCustomBacklogMessage(const KestoCustomBacklogMessage& other) : Kestrova::BacklogMessage(other) {}

    // "<color=#5bb8ff>name</color> message"; a blank name keeps its empty tags.
    void SetMessage(const std::string& message, const std::string& actorName) override;

    std::string messageBuilder;
    std::string MESSAGE_FORMAT = "<color=#{0}>{1}</color> {2}";
    std::string DEFAULT_NAME_COLOR = "5bb8ff";

protected:
    void OnCreate() override;
};

class KestoCustomBacklog : public Kestrova::BacklogPanel {
public:
    static constexpr const char* FullTypeName = "ZovuzaPass.Story.KestoCustomBacklog";
    static constexpr const char* TemplatePath = "ZovuzaStory/UI_Backlog";
    static constexpr const char* SHOW_ANI = "Show";
    static constexpr const char* HIDE_ANI = "Hide";
    static constexpr float AnimatedHideFadeTime = 1.f;

    KestoCustomBacklog() = default;
    KestoCustomBacklog(const KestoCustomBacklog& other) : Kestrova::BacklogPanel(other), animator(other.animator) {}

    // Template setting; may be empty.
    pf::Ref<pf::Animator> animator;

    // Nothing while shown; else the fade in (default time) and the "Show" state.
    void Show() override;
    // Nothing while hidden; else the "Hide" state and a fade out over 1 s, or,
    // without an animator, a fade out over the panel's fade time.
    void Hide() override;

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};

// The two classes and the template "ZovuzaStory/UI_Backlog".
void RegisterStoryBacklog();

} // namespace ZovuzaPass::Story
