// Which state the key layer judges from the battle screen's panels, and the
// handler rules that the panels' keys follow: the plain screen's order of
// tests, the passcode mode's end, the survivor list's close letting later
// handlers run, and the inventory keys that first put the cursor on the ring.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/SearchManager.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/input/OvikInput.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/CursorNodes.h"
#include "settings/input/CursorStateKeyControllers.h"
#include "settings/input/IdleStateKeyController.h"
#include "settings/input/Ingame_Cursor.h"
#include "settings/input/PanelStateKeyControllers.h"
#include "tests/settings/KeysBattleScene.h"
#include "ui/popup/PopUpControl.h"

namespace {

using Duskwarden::Input::OvikInputManager;

// Some tests ask a controller directly and leave the state machine undriven; others drive the
// machine and send keys. A test that drives it turns the flag on itself, and TearDown turns it off
// for both kinds.
class KeysStateRulesTest : public ::testing::Test {
protected:
    // With 0.02 seconds a frame, the waits used below come to 0.3 seconds for 15 frames, 0.4 for
    // 20 and 0.6 for 30.
    static constexpr float kRulesFrame = 0.02f;

    void SetUp() override {
        // The clock is switched to manual before the scene is built, so the panels' timing follows
        // the steps the test takes and not the speed of the machine.
        pf::Time::UseManualClock();
        pf::Input::Reset();
        scene.Build(engine, kRulesFrame);
        OvikInputManager::Clear();
    }
    void TearDown() override {
        Ingame_StateMachine::SetDriven(false);
        OvikInputManager::Clear();
        scene.TearDown();
        // Input is reset at both ends, so a key that one test leaves pressed does not reach the
        // next.
        pf::Input::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kRulesFrame);
    }
    // Brings the screen back to the plain state between table rows. The frames at the end give
    // closing panels time to finish; a panel still on its way out could otherwise be judged as
    // open in the next row.
    void CloseEverything() {
        IngamePanelManager::Instance().closeAll();
        scene.Fight(false);
        Frames(20);
    }

    pf::Engine engine;
    keystest::KeysBattleScene scene;
};

TEST_F(KeysStateRulesTest, ThePlainScreenJudgesTheStateFromTheFirstRuleThatHolds) {
    // Used on its own, without the machine: CheckState reads the panels directly, so no keys and
    // no current state are involved.
    IdleStateKeyController idle;
    struct Case {
        const char* name;
        // A std::function because some rows need the fixture's scene and capture `this`, which a
        // plain function pointer could not hold.
        std::function<void()> open;
        IngameState state;
    };
    const Case cases[] = {
        {"nothing open", [] {}, IngameState::BASIC},
        {"the rest panel", [] { Ingame_Rest::inst()->openPopup(); }, IngameState::REST},
        {"the remembered boxes", [] { Ingame_RememberBox::inst()->openPopup(); }, IngameState::REMAMBER_BOX},
        {"the survivor list", [] { Ingame_AliveList::inst()->openPopup(); }, IngameState::ALIVE_LIST},
        {"the passcode choice", [] { Ingame_Choices::inst()->open(); }, IngameState::HACKING},
        {"a fight", [this] { scene.Fight(true); }, IngameState::BATTLE},
        // The fight is judged before the panels listed after it.
        {"a fight with the rest panel",
         [this] {
             // Both rules hold at once in this row, so the result shows which of them is tested
             // first. The rows with two things open fix the order: victory, map, fight, rest
             // panel.
             scene.Fight(true);
             Ingame_Rest::inst()->openPopup();
         },
         IngameState::BATTLE},
        // The island map is judged before the fight.
        {"the map during a fight",
         [this] {
             // The fight is started first and the map opened second, yet the expected state comes
             // from the order of the rules and not from the order of opening.
             scene.Fight(true);
             Ingame_MiniMap::inst()->openPopup();
         },
         IngameState::MINI_MAP},
        {"the victory over the map",
         [] {
             Ingame_MiniMap::inst()->openPopup();
             GameWinEffect::inst()->open();
         },
         IngameState::GAME_OVER},
    };
    for (const Case& row : cases) {
        CloseEverything();
        row.open();
        // Lets the panel finish opening before the state is judged.
        Frames(15);
        EXPECT_EQ(idle.CheckState(), row.state) << row.name;
    }
}

TEST_F(KeysStateRulesTest, ThePasscodeModeWithItsChoiceClosedHasEndedTheMatch) {
    HackingStateKeyController hacking;
    struct Case {
        ZuE_GAME_MODE mode;
        bool choiceOpen;
        IngameState state;
    };
    // The same closed choice gives two answers depending on the mode: GAME_OVER under PASSCODE and
    // BASIC under PLAYING. Reading the panel alone would not tell them apart. The last row also
    // leaves the game manager in PLAYING.
    const Case cases[] = {{ZuE_GAME_MODE::PASSCODE, true, IngameState::HACKING},
                          {ZuE_GAME_MODE::PASSCODE, false, IngameState::GAME_OVER},
                          {ZuE_GAME_MODE::PLAYING, false, IngameState::BASIC}};
    for (const Case& row : cases) {
        CloseEverything();
        // Set after everything is closed and before the choice opens, so the frames that follow
        // see the mode and the panel together.
        ZuGameManager::Instance().set_p_modeStatus(row.mode);
        if (row.choiceOpen) Ingame_Choices::inst()->open();
        Frames(15);
        EXPECT_EQ(hacking.CheckState(), row.state) << PfEnumTable(row.mode).ToString(row.mode) << row.choiceOpen;
    }
}

TEST_F(KeysStateRulesTest, TheSurvivorListsCloseKeyLetsTheLaterHandlersRun) {
    OvikInputManager::SetInput(OvikActionCode::ALIVELIST_CLOSE, {"Escape"});
    AliveListStateKeyController list;
    bool laterRan = false;
    // A second handler for the same action, added after the controller's own. It runs only if the
    // first one lets the key pass on, and it stores isKeyDown so that the check also proves that
    // it saw the press.
    list.DefAction(OvikActionCode::ALIVELIST_CLOSE, [&](const BaseKeyController::OvikInput& input) {
        laterRan = input.isKeyDown();
        return true;
    });
    Ingame_AliveList::inst()->openPopup();
    Frames(15);
    // Without this the last check would also pass for a list that had not opened at all.
    ASSERT_TRUE(Ingame_AliveList::inst()->IsOpened());
    pf::Input::Driver().PressKey(pf::KeyCode::Escape);
    // Exactly one frame: the press has to be current when ProcessInput is called by hand, and on a
    // later frame the key would count as held and not as going down.
    Frames(1);
    list.ProcessInput();
    EXPECT_TRUE(laterRan);
    // The close is not expected to be complete in the frame of the key, so the list gets time to
    // finish.
    Frames(15);
    EXPECT_FALSE(Ingame_AliveList::inst()->IsOpened());
}

TEST_F(KeysStateRulesTest, TheInventoryKeysFirstPutTheCursorOnTheRingThenTurnIt) {
    OvikInputManager::SetInput(OvikActionCode::BASIC_UP_ITEM_SLOT, {"PageUp"});
    OvikInputManager::SetInput(OvikActionCode::BASIC_DOWN_ITEM_SLOT, {"PageDown"});
    Ingame_StateMachine::SetDriven(true);
    Ingame_StateMachine* machine = Ingame_StateMachine::Instance();
    machine->Init();
    Frames(2);
    // ControllerOf hands back the base type. The cast both reaches the cursor controller and
    // checks that BASIC is served by this class.
    auto* idle = dynamic_cast<IdleStateKeyController*>(machine->ControllerOf(IngameState::BASIC));
    ASSERT_NE(idle, nullptr);
    auto* ring = dynamic_cast<InventoryCursorNode*>(idle->p_cursorController().GetCursorNode("inven"));
    ASSERT_NE(ring, nullptr);

    // Two frames a tap, so that one press has been read and is over before the next begins.
    // Otherwise two PageDown taps could merge into one.
    auto tap = [this](pf::KeyCode key) {
        pf::Input::Driver().TapKey(key);
        Frames(2);
    };
    tap(pf::KeyCode::PageDown);
    EXPECT_TRUE(idle->p_cursorController().CheckNode("inven"));
    // The slot that the ring is entered on is read and not assumed. If it were 2, the second
    // PageDown would have to give 3 and PageUp 2 again.
    const int entered = ring->p_currentFocus();
    tap(pf::KeyCode::PageDown);
    EXPECT_EQ(ring->p_currentFocus(), entered + 1) << "the second press turns the ring";
    EXPECT_FLOAT_EQ(CommandOverlay::Instance()->p_invenFrame()->GetComponent<pf::ui::Sprite>()->Alpha(), 1.0f)
        << "the frame marks the slot while no popup is open";
    tap(pf::KeyCode::PageUp);
    EXPECT_EQ(ring->p_currentFocus(), entered);
}

TEST_F(KeysStateRulesTest, TheVictorysConfirmKeyEndsItWithItsOwnScreenAndTheResultTakesTheKeys) {
    OvikInputManager::SetInput(OvikActionCode::GAMEOVER_CONFIRM, {"Return"});
    Ingame_StateMachine::SetDriven(true);
    Ingame_StateMachine* machine = Ingame_StateMachine::Instance();
    machine->Init();
    Frames(2);
    GameWinEffect* victory = GameWinEffect::inst();
    ASSERT_NE(victory, nullptr);
    victory->open();
    pf::Transform* button = victory->transform()->Find("GameWin/btn_off");
    ASSERT_NE(button, nullptr);
    // The test switches the button on itself, so its state here does not depend on how far the
    // victory's own sequence has come.
    button->gameObject()->SetActive(true);
    Frames(15);
    // The machine has to reach GAME_OVER by judging the open victory; nothing sets the state
    // directly. The confirm key is bound to an action of that state.
    ASSERT_EQ(machine->p_currentState(), IngameState::GAME_OVER);
    CommandOverlay* hints = CommandOverlay::Instance();
    EXPECT_FLOAT_EQ(hints->GetPanel("OverlayWinLosePanel")->Alpha(), 1.0f);
    // Victory and defeat share one overlay panel, so showing the panel is not enough: the label
    // for the other outcome has to be off.
    EXPECT_FALSE(hints->GetLabel("result_lose")->gameObject()->ActiveSelf()) << "the defeat's hint on a victory";
    EXPECT_TRUE(hints->GetLabel("result_win")->gameObject()->ActiveSelf());

    // Cleared right before the key, so an end line found afterwards can only come from the confirm
    // press.
    scene.lines.clear();
    pf::Input::Driver().TapKey(pf::KeyCode::Return);
    // Longer than the other waits, since the victory has to end and the machine has to move on to
    // RESULT within it.
    Frames(30);
    EXPECT_NE(scene.LineStarting("OnClickEnd_Win"), "") << "the victory's own end, with its voice";
    EXPECT_EQ(machine->p_currentState(), IngameState::RESULT);
}

TEST_F(KeysStateRulesTest, TheCharacterPanelUnequipsTheSlotUnderTheCursorAndAnswersTheGiveUpQuestion) {
    const std::pair<OvikActionCode, const char*> keys[] = {{OvikActionCode::BASIC_OPEN_CHARACTER, "C"},
                                                           {OvikActionCode::CHARACTER_UNEQUIP, "U"},
                                                           {OvikActionCode::CHARACTER_SELECT_GIVE_UP, "G"},
                                                           {OvikActionCode::CHARACTER_CLOSE, "Escape"}};
    for (const auto& [code, key] : keys) OvikInputManager::SetInput(code, {key});
    Ingame_StateMachine::SetDriven(true);
    Ingame_StateMachine* machine = Ingame_StateMachine::Instance();
    machine->Init();
    Frames(2);
    auto tap = [this](pf::KeyCode key) {
        pf::Input::Driver().TapKey(key);
        // Each tap here opens or closes a panel or a question, so it waits 15 frames for that to
        // settle.
        Frames(15);
    };
    tap(pf::KeyCode::C);
    ASSERT_EQ(machine->p_currentState(), IngameState::CHARACTER);
    // The pointer is kept for the whole test and used again after the panel is reopened, so it
    // relies on the machine keeping one controller per state.
    auto* character = dynamic_cast<CharacterStateKeyController*>(machine->p_currentController());
    ASSERT_NE(character, nullptr);

    tap(pf::KeyCode::G);
    ASSERT_TRUE(PopUpControl::inst()->IsOpen()) << "the give-up question";
    // The question is an inner state of the character controller. The machine's own state stays
    // CHARACTER, which is why the close key below still arrives at this controller.
    EXPECT_EQ(character->p_state(), CharacterStateKeyController::InnerState::GIVEUP_POPUP);
    EXPECT_FALSE(Ingame_Cursor::Instance()->isVisible());
    // Escape is bound to CHARACTER_CLOSE alone, so the same action has two meanings: with the
    // question up it answers that, and without it it would close the panel.
    tap(pf::KeyCode::Escape);
    EXPECT_FALSE(PopUpControl::inst()->IsOpen()) << "close answers the question";
    EXPECT_TRUE(Ingame_Cursor::Instance()->isVisible());
    EXPECT_EQ(machine->p_currentState(), IngameState::CHARACTER) << "the panel stays open";

    // Entered again, the unequip key takes the slot under the cursor.
    CloseEverything();
    tap(pf::KeyCode::C);
    ASSERT_EQ(machine->p_currentState(), IngameState::CHARACTER);
    // Entering again must start from the plain inner state, whatever the last visit went through.
    EXPECT_EQ(character->p_state(), CharacterStateKeyController::InnerState::CHARACTER);
    // Emptied so that the first press can be shown to release nothing; the later press then has to
    // produce the first release line.
    scene.lines.clear();
    tap(pf::KeyCode::U);
    EXPECT_EQ(scene.LineStarting("[OnClickReleaseItem]"), "") << "no slot under the cursor: only the sound";
    // Puts the cursor on a slot directly and skips the movement keys. The release line then ends
    // with the number belonging to that node, 1 for "weapon".
    character->p_cursorController().SetNode("weapon");
    tap(pf::KeyCode::U);
    EXPECT_EQ(scene.LineStarting("[OnClickReleaseItem]"), "[OnClickReleaseItem] :: 1");
}

TEST_F(KeysStateRulesTest, TheRestKeysStartTheirRestOnlyWithNoSearchUnderWayAndDoNotPileUpOverEntries) {
    const std::pair<OvikActionCode, const char*> keys[] = {{OvikActionCode::REST_SELECT_SLEEP, "Alpha1"},
                                                           {OvikActionCode::REST_SELECT_RECOVERY, "Alpha2"},
                                                           {OvikActionCode::REST_SELECT_FIRST_AID, "Alpha3"}};
    for (const auto& [code, key] : keys) OvikInputManager::SetInput(code, {key});
    Ingame_StateMachine::SetDriven(true);
    Ingame_StateMachine* machine = Ingame_StateMachine::Instance();
    machine->Init();
    Frames(2);
    auto* rest = dynamic_cast<RestStateKeyController*>(machine->ControllerOf(IngameState::REST));
    ASSERT_NE(rest, nullptr);
    // Opens the panel three times through a full close, so that the controller is entered three
    // times before its handlers are counted.
    for (int entry = 0; entry < 3; ++entry) {
        CloseEverything();
        Ingame_Rest::inst()->openPopup();
        Frames(15);
        ASSERT_EQ(machine->p_currentState(), IngameState::REST);
    }
    // Handlers added on each entry without clearing the old ones would make 12 after three
    // openings instead of 4, and one key press would then start several rests.
    EXPECT_EQ(rest->p_eventContainer().size(), 4u) << "one set of handlers however often the panel opened";

    struct Case {
        pf::KeyCode key;
        SearchManager::SequenceSearch search;
        const char* started; // empty: none
    };
    // The first and last rows press the same key and differ only in the search, so the missing
    // start line in the last row must come from the running search.
    const Case cases[] = {{pf::KeyCode::Alpha1, SearchManager::SequenceSearch::None, "[START REST] = ST_CURE"},
                          {pf::KeyCode::Alpha2, SearchManager::SequenceSearch::None, "[START REST] = HP_CURE"},
                          {pf::KeyCode::Alpha3, SearchManager::SequenceSearch::None, "[START REST] = BANDAGE"},
                          {pf::KeyCode::Alpha1, SearchManager::SequenceSearch::Searching, ""}};
    for (const Case& row : cases) {
        // A row that started a rest may have left the panel's state, so it is reopened only when
        // needed.
        if (machine->p_currentState() != IngameState::REST) {
            CloseEverything();
            Ingame_Rest::inst()->openPopup();
            Frames(15);
        }
        ASSERT_EQ(machine->p_currentState(), IngameState::REST);
        // Set once the panel is open and just before the key, so the search affects the key alone
        // and not the opening.
        SearchManager::Instance()->currentSequence = row.search;
        scene.lines.clear();
        pf::Input::Driver().TapKey(row.key);
        Frames(2);
        EXPECT_EQ(scene.LineStarting("[START REST]"), row.started) << static_cast<int>(row.key);
    }
    // The last row leaves a search running on the shared manager, so it is ended here.
    SearchManager::Instance()->currentSequence = SearchManager::SequenceSearch::None;
}

} // namespace
