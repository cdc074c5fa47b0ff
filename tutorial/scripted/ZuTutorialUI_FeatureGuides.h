#pragma once
// Three short lobby tutorials that point at one feature each:
// - the expedition guide (key 9): the game-ready button, the expedition tab,
//   the three difficulties and the start button;
// - the nickname-ticket guide (key 8): the collection button and the
//   nickname-change ticket in the collection;
// - the combat-training guide (no table entry names it): the game-ready
//   button, the third tab and the combat training button, without messages.
//
// Decided: a collection that holds no nickname-change ticket (or no loaded
// collection) ends the nickname-ticket guide as a missing control does,
// instead of leaving the player before a dimmed screen with nothing to
// press but the skip button.
#include "platform/engine/Object.h"
#include "tutorial/scripted/ZuTutorialUI_LobbyGuide.h"

namespace pf {
class SceneObject;
}

class ZuTutorialUI_PVEGuide : public ZuTutorialUI_LobbyGuide {
public:
    void _Awake() override;
    bool _IsRun(int /*key*/) override { return true; }
    bool _SkipCondition() override { return false; }

    void _Step_1();
    void _Step_2();
    // The first message carries the player's nickname.
    void _Step_3();
    // "Part_PvE" is taken directly under the game-ready screen; without it
    // the difficulties are looked for anywhere by name.
    void _Step_4();
    void _Step_5();

    pf::SceneObject* p_root() const { return _root.Get(); }

private:
    pf::Ref<pf::SceneObject> _root;
};

class ZuTutorialUI_NickNameItemGuide : public ZuTutorialUI_LobbyGuide {
public:
    // The product name of the nickname-change ticket (ProductName).
    static constexpr int kTicketProductName = 78;

    void _Awake() override;
    bool _IsRun(int /*key*/) override { return true; }
    bool _SkipCondition() override { return false; }

    void _Step_1();
    void _Step_2();
    void _Step_3();
    void _Step_4();
};

class ZuTutorialUI_CombatTrainingGuide : public ZuTutorialUI_LobbyGuide {
public:
    void _Awake() override;
    bool _IsRun(int /*key*/) override { return true; }
    // A player with any researcher experience has trained already.
    bool _SkipCondition() override;

    void _Step_1();
    void _Step_2();
    void _Step_3();
};
