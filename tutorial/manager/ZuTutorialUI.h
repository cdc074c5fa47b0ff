#pragma once
// The component at the root of every guided tutorial's template. A tutorial
// is a list of numbered steps; each step has a start action, a per-frame
// action and a delay, and an object "Step<n>" (under "StepObject") holding
// what it shows. Real screen elements are shown to the player as focus
// copies placed above a full-screen dimmer, so only the copy can be
// touched; touching it runs the copied element's click and then the
// tutorial's own action.
//
// - Shared parts are made under the tutorial object on first use: the
//   dialogue box ("TutorialUI_Dialogue", or "TutorialUI_DialogueInGame" in a
//   battle scene), the fade overlay ("UIT_FadeInOut"), the cursor
//   ("TutorialUI_Cursor") and the guide arrow ("TutorialUI_GuideArrow").
//   The dimmer ("TutorialUI_TouchBackBG") is made when the component wakes.
// - Depths: within a step, bottom to top, the tutorial's own panel
//   (p_maxDepth), each focus copy and cursor target in the order placed,
//   the skip button, the dialogue box. NextStep starts the count again.
// - A step change waits its delay (0 still waits a frame) on the tutorial
//   object, so hiding or destroying the object drops a pending change. The
//   running step's per-frame action keeps running through that delay.
// - A target FindUI cannot find ends the whole tutorial (it counts as done).
//
// A scripted tutorial overrides _Awake (calling SetStartFunc), and where it
// needs them _IsRun and _SkipCondition. One that overrides Update or
// OnDestroy calls the base's too (the per-frame action; the clean-up of
// steps made beside the tutorial).
#include <concepts>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf

class ZuTutorialUI_Dialogue;
class ZuTutorialUI_TouchBackBG;
class ZuUIT_FadeInOut;

class ZuTutorialUI : public pf::ScriptBehaviour {
public:
    // Where an arrow or a box goes relative to its target; None leaves it.
    enum class E_DIRECTION { Top = 0, Center = 1, Bottom = 2, Left = 3, Right = 4, TopLeft = 5, TopRight = 6,
                             BottomLeft = 7, BottomRight = 8, None = 9 };
    using StoryVariables = std::vector<std::pair<std::string, std::string>>;

    // The table key the tutorial runs under; the manager sets it before _IsRun.
    int p_key = 0;

    int p_maxDepth() const { return _maxDepth; }
    void set_p_maxDepth(int depth) { _maxDepth = depth; }
    int p_topPanelDepth() const { return _topPanelDepth; }
    pf::SceneObject* p_goStep() const { return _goStep.Get(); }
    // Made on first use (see the class comment); none when the template is
    // missing.
    ZuTutorialUI_Dialogue* p_messageBox();
    ZuUIT_FadeInOut* p_fadeInOut();
    pf::SceneObject* p_goCusor();
    ZuTutorialUI_TouchBackBG* p_touchBG() const { return _touchBG.Get(); }
    // The number of the current step; the first step is 1.
    int p_step() const { return _step; }

    // --- what a scripted tutorial overrides ---
    virtual void _Awake() {}
    // False keeps the placed object hidden; the next search asks again.
    virtual bool _IsRun(int /*tutorialKey*/) { return true; }
    // True records the tutorial as done without showing it.
    virtual bool _SkipCondition() { return false; }

    // --- steps ---
    // The first step; also sets the depth of the tutorial's own panel.
    void SetStartFunc(Callback start, Callback update, float delay);
    // Called by the manager once the tutorial runs.
    virtual void StartTutorial();
    // Through the manager, which hands it to the current tutorial's ChangeStep.
    void NextStep(Callback start, Callback update, float delay);
    virtual void ChangeStep(Callback start, Callback update, float delay);

    // --- depths ---
    // Panels of the object and its descendants above the running count;
    // then the skip button and the dialogue box above them. Null: only the
    // skip button and the box.
    void SetPanelDepth(pf::SceneObject* object);
    // Panels of the object and its descendants get depth+1, depth+2, ...;
    // the running count stays.
    void SetPanelDepth(pf::SceneObject* object, int depth);

    // --- focus copies, arrow, cursor ---
    // Without a parent: the first active scene object of the name (an empty
    // placeholder of that name is hidden and passed over). With one: the
    // descendant of the name, the parent included. Not found: the tutorial
    // ends.
    pf::SceneObject* FindUI(pf::SceneObject* parent, const std::string& name);
    // A copy above the dimmer whose touch runs orgUI's click, then endCall;
    // an arrow beside it unless arrowDir is None.
    pf::SceneObject* FocusUI(pf::SceneObject* orgUI, Callback endCall, E_DIRECTION arrowDir = E_DIRECTION::None,
                             float addX = 0.0f, float addY = 0.0f);
    // A copy without a click action; deleteCollider makes it untouchable.
    // (A template so that a lambda never converts to the flag.)
    template <class Flag>
        requires std::same_as<Flag, bool>
    pf::SceneObject* FocusUI(pf::SceneObject* orgUI, Flag deleteCollider) {
        return FocusUIWithoutClick(orgUI, deleteCollider);
    }
    void AddButtonUI(pf::SceneObject* target, pf::SceneObject* orgTarget, Callback endCall, bool ClearSet);
    pf::SceneObject* LocateGuideArrow(pf::SceneObject* target, E_DIRECTION dir, float addPosX, float addPosY);
    // Disables every 2D collider on the object and its active descendants.
    void RemoveCollider(pf::SceneObject* object);
    void FocusUIAllHide();
    // The box and polygon colliders of the last focused button.
    void SetActiveColliderFocusUI(bool active);
    void SetCursorUI(pf::SceneObject* target, float x, float y);
    void SetCursorUIPosition(float x, float y);

    // --- ending, back key, stories ---
    // The callback runs when the manager ends the tutorial (none clears it).
    void EndTutorial(Callback callback = nullptr);
    // Asks the manager to take the tutorial's object away.
    virtual void CloseTutorial();
    // One back action through the back-key lock, which stays.
    void TutorialOnBack();
    // The tutorial story of the code; the callback runs when it ends and
    // when it cannot play.
    void StartStory(const std::string& tutorialCode, Callback storyEndCallback, bool isEndDestroy,
                    const StoryVariables& variables);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void _AllHide();
    pf::SceneObject* _FocusUI(pf::SceneObject* orgUI);
    pf::Routine C_ChangeStep(Callback start, Callback update, float delay);
    pf::SceneObject* FocusUIWithoutClick(pf::SceneObject* orgUI, bool deleteCollider);

    int _maxDepth = 30;
    int _topPanelDepth = 0;
    pf::Ref<pf::SceneObject> _goStep;
    pf::Ref<ZuTutorialUI_Dialogue> _messageBox;
    pf::Ref<ZuUIT_FadeInOut> _fadeInOut;
    pf::Ref<pf::SceneObject> _goCusor;
    pf::Ref<ZuTutorialUI_TouchBackBG> _touchBG;
    pf::Ref<pf::SceneObject> _focusBtn;
    std::vector<pf::Ref<pf::SceneObject>> _focusUIList;
    pf::Ref<pf::SceneObject> _goStepRoot;
    pf::Ref<pf::SceneObject> _goGuideArrow;
    Callback _startFunc;
    Callback _updateFunc;
    float _delay = 0.0f;
    int _step = 0;

private:
    // A shared part from its template under the tutorial object; a missing
    // template is logged once.
    pf::SceneObject* CreateShared(const std::string& templateName);

    std::set<std::string> missingShared_;
    // Step objects placed beside the tutorial, which has no step root.
    std::vector<pf::Ref<pf::SceneObject>> madeOutside_;
};
