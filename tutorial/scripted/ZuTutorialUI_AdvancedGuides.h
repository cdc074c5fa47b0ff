#pragma once
// The two lobby guides to the next class battle tutorial: from the main
// lobby screen to the game-ready button, the third tab, the advanced
// tutorial button and the start button. The first (key 6) runs once the
// basic tutorial is cleared and is passed over once the first class battle
// is; the second (key 7) follows the first class battle and is passed over
// once the second is. The guides send nothing themselves: the start button's
// own click starts the play.
#include "platform/engine/Object.h"
#include "tutorial/scripted/ZuTutorialUI_LobbyGuide.h"

namespace pf {
class SceneObject;
}

// Steps 2 to 4 are the same in both guides.
class ZuTutorialUI_AdvancedGuide : public ZuTutorialUI_LobbyGuide {
public:
    void _Awake() override;
    bool _IsRun(int /*key*/) override { return true; }

    virtual void _Step_1() = 0;
    void _Step_2();
    void _Step_3();
    void _Step_4();

    pf::SceneObject* p_root() const { return _root.Get(); }

protected:
    // The message of the last step.
    virtual const char* LastMessage() const = 0;
    // The game-ready screen's object, taken in _Step_2.
    pf::Ref<pf::SceneObject> _root;
};

class ZuTutorialUI_Advanced_FirstClassGuide : public ZuTutorialUI_AdvancedGuide {
public:
    bool _SkipCondition() override;
    // The game-ready copy shows with the second message and is held until
    // the third.
    void _Step_1() override;

protected:
    const char* LastMessage() const override { return "tutorial2_lobby_guide_004"; }
};

class ZuTutorialUI_Advanced_SecondClassGuide : public ZuTutorialUI_AdvancedGuide {
public:
    bool _SkipCondition() override;
    // The game-ready copy shows with the second message, pressable at once.
    void _Step_1() override;

protected:
    const char* LastMessage() const override { return "tutorial3_lobby_guide_003"; }
};
