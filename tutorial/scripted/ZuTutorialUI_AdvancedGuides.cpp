/*
 * Leads the player to a class battle by a chain of callbacks: each step focuses a control, and
 * pressing it runs the next step after a short delay. The two guides differ in first step, last
 * message and skip condition and share the rest. _Step_2 stores the game-ready screen in _root,
 * which _Step_3 and _Step_4 search, so it has to run before them.
 */
#include "tutorial/scripted/ZuTutorialUI_AdvancedGuides.h"

#include "data/tables/GameDB.h"
#include "data/tables/TutorialDB.h"
#include "platform/engine/SceneObject.h"

namespace {

// Without the tutorial table the answer is false, so the guide is not passed over.
bool Cleared(int code) {
    const TutorialDB* tutorials = GameDB::tutorial();
    return tutorials && tutorials->IsClearTutorial(code);
}

} // namespace

void ZuTutorialUI_AdvancedGuide::_Awake() {
    pf::Ref<ZuTutorialUI> self(this);
    SetStartFunc(
        [self] {
            if (auto* guide = dynamic_cast<ZuTutorialUI_AdvancedGuide*>(self.Get())) guide->_Step_1();
        },
        nullptr, 0.f);
}

void ZuTutorialUI_AdvancedGuide::_Step_2() {
    _root = pf::Ref<pf::SceneObject>(ScreenObject(ZuE_UI_SCENE::L_GameReady));
    if (pf::SceneObject* tab = FindUnder(_root.Get(), "UIL_Tab_03"))
        FocusUI(tab, Then(&ZuTutorialUI_AdvancedGuide::_Step_3, 0.8f), E_DIRECTION::Top, 0.f, 0.f);
}

void ZuTutorialUI_AdvancedGuide::_Step_3() {
    if (pf::SceneObject* button = FindUnder(_root.Get(), "Btn_AdvancedTutorial"))
        FocusUI(button, Then(&ZuTutorialUI_AdvancedGuide::_Step_4, 0.3f), E_DIRECTION::Center, 0.f, 50.f);
}

void ZuTutorialUI_AdvancedGuide::_Step_4() {
    pf::SceneObject* grid = FindUnder(_root.Get(), "Grid_Btn_Normal");
    // With no grid, FindUnder gets a null root and returns null, so a "Btn_Main_01" elsewhere in
    // the lobby is not taken by mistake.
    pf::SceneObject* start = FindUnder(grid, "Btn_Main_01");
    if (!start) return;
    FocusUI(start, Finish(), E_DIRECTION::Top, 0.f, 20.f);
    // This message pins the box and has no end callback; the press on the start button ends the
    // guide through Finish.
    Say({Message(LastMessage(), Pin())});
}

bool ZuTutorialUI_Advanced_FirstClassGuide::_SkipCondition() { return Cleared(201); }

void ZuTutorialUI_Advanced_FirstClassGuide::_Step_1() {
    const Callback focus = Guarded([](ZuTutorialUI_LobbyGuide& self) {
        auto& guide = static_cast<ZuTutorialUI_Advanced_FirstClassGuide&>(self);
        guide.FocusHeld(guide.FindUI(nullptr, "Btn_GameReady"), guide.Then(&ZuTutorialUI_AdvancedGuide::_Step_2, 0.3f),
                        E_DIRECTION::Top, 0.f, 0.f);
    });
    // The second message shows the button with its collider off, and the third turns it on, so the
    // player reads on before the press can lead to _Step_2.
    Say({Message("tutorial2_lobby_guide_001"), Message("tutorial2_lobby_guide_002", focus),
         Message("tutorial2_lobby_guide_003", Release())});
}

bool ZuTutorialUI_Advanced_SecondClassGuide::_SkipCondition() { return Cleared(202); }

void ZuTutorialUI_Advanced_SecondClassGuide::_Step_1() {
    const Callback focus = Guarded([](ZuTutorialUI_LobbyGuide& self) {
        auto& guide = static_cast<ZuTutorialUI_Advanced_SecondClassGuide&>(self);
        pf::SceneObject* button = guide.FindUI(nullptr, "Btn_GameReady");
        if (!button) return;
        if (pf::SceneObject* copy = guide.FocusUI(button, guide.Then(&ZuTutorialUI_AdvancedGuide::_Step_2, 0.3f),
                                                  E_DIRECTION::None))
            guide.LocateGuideArrow(copy, E_DIRECTION::Top, 0.f, 0.f);
        // No message follows that could call Release, so the box is pinned here, together with a
        // button that was never held.
        if (ZuTutorialUI_Dialogue* box = guide.p_messageBox()) box->DontTouch(true);
    });
    Say({Message("tutorial3_lobby_guide_001"), Message("tutorial3_lobby_guide_002", focus)});
}
