#pragma once
// The opening cut-scene: the root component of the template
// "Tutorial_Opening". A run plays one of three pre-animated scenes: scene 1
// (the animated opening with its title texts and music, which hands over to
// scene 2 from its animation), scene 2 (the voiced conversation of the
// prologue, played by the Tutorial_Voice_Manager on "Tutorial_Scene02") or
// scene 3 (a further animated scene). The prologue plays it from scene 1;
// the codex's time-line popup replays one scene through the UI manager's
// p_cutScene. A run ends on a confirmed skip, when an animation calls
// ZuOpeningSceneEvent::EndOpening, or (for Codex_TimeLine_Issue_200811 at
// scene 2) at the voice-over's scene 32; the opening then calls its caller
// back, and the caller hides it with SetActive(false).
//
// Decided:
// - A run ends once. An end request after the run has ended (a skip
//   confirmed after the animation ended the run, a second EndOpening event)
//   is logged and ignored, so the caller's callback (which starts the first
//   tutorial story) never runs twice; only a new StartOpening starts a new
//   run. A skip box answered after its run has ended, or after a new run
//   has started, is ignored the same way.
// - The callback runs from a copy, after the run is marked ended: it may
//   start a new run (which replaces the play data) or hide the opening.
// - A skip box answered after the opening was destroyed does nothing.
#include <cstdint>
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
}
class Tutorial_Voice_Manager;

class ZuTutorialOpening : public pf::ScriptBehaviour {
public:
    // Why the opening plays. The codex finds an issue's value by the name
    // "Codex_TimeLine_" followed by the issue's key.
    PF_ENUM_IN_CLASS(ZuE_PLAY_TYPE, std::int32_t, (TutorialOpening, 0), (Codex_TimeLine_Issue_200811, 1),
                     (Codex_TimeLine_Issue_201404, 2));

    // The play data of a run; copied whole at its start.
    struct PlayData {
        ZuE_PLAY_TYPE playType = ZuE_PLAY_TYPE::TutorialOpening;
        std::int32_t openSceneNum = 0; // 1, 2 or 3; any other shows the root without a scene
        bool wantRecordEventLog = false;
        std::function<void()> bindCallback; // may be empty
    };

    static constexpr const char* kOpeningStory = "Opening";
    static constexpr const char* kSkipQuestionKey = "SB_APS_3";
    static constexpr int kSkipBoxDepth = 4000;
    static constexpr const char* kSkipBoxLayer = "Top";

    void Awake() override;

    void StartOpening(PlayData data);
    // Shows or hides the root; either way the three scenes are hidden.
    void SetActive(bool isActive);
    // Only 2 moves on (from scene 1 to the conversation); any other number
    // writes the trace and nothing more.
    void NextScene(int targetScene);
    void OnClickSkipButton();
    void EndStoryScene();

    pf::Ref<pf::SceneObject> _scene_1;
    pf::Ref<Tutorial_Voice_Manager> _scene_2;
    pf::Ref<pf::SceneObject> _scene_3;
    PlayData _data;

    // Whether a run has started and not yet ended.
    bool p_isRunning() const { return _running; }

    // The template's content: the three scenes with their animations, the
    // conversation's labels and portraits, the skip button and the relays.
    static void BuildTemplate(pf::SceneObject& root);

private:
    void ShowScene(pf::SceneObject* scene, bool show);
    pf::SceneObject* Scene2Object() const;

    bool _running = false;
    std::uint64_t _run = 0; // counts the runs, so an answer can tell whose question it was
};
