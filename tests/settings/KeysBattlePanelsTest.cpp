// The key layer driven over the built battle scene, frame by frame on the
// manual clock: what the plain screen's keys open and when they are held
// back, the fight's entry gate, the item popup's take on release, and the
// state followed from the panels that open.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/tables/SkillDB.h"
#include "core/input/OvikInput.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Time.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/input/BattleStateKeyController.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/Ingame_Cursor.h"
#include "tests/settings/KeysBattleScene.h"
#include "ui/base/ButtonProperty.h"

namespace {

using Duskwarden::Input::OvikInputManager;
using pf::KeyCode;
using Duskwarden::Model::SkillHolder;
using Duskwarden::Model::SkillType;

// Fixture that builds the battle scene, binds one key to each action it needs and drives the state
// machine by stepped frames. A key press or a change of status shows its effect only after frames
// have run, so the tests set something, call Frames and then look. The bindings, the clock, the
// input and the driven flag are static and outlive a test, which is why SetUp sets them all and
// TearDown clears the bindings, the flag and the input.
class KeysBattlePanelsTest : public ::testing::Test {
protected:
    // Waits in the tests are counted in this unit: 5 frames are 0.10 s, 15 are 0.30 s and 20 are
    // 0.40 s.
    static constexpr float kKeyFrame = 0.02f;

    void SetUp() override {
        // Comes before the build, which already steps the engine once.
        pf::Time::UseManualClock();
        pf::Input::Reset();
        scene.Build(engine, kKeyFrame);
        // Cleared after the build and before the bindings below, so that those are the whole set
        // in force.
        OvikInputManager::Clear();
        const std::pair<OvikActionCode, const char*> keys[] = {
            {OvikActionCode::BASIC_OPEN_ALIVELIST, "L"}, {OvikActionCode::BATTLE_RUNAWAY, "G"},
            {OvikActionCode::ITEM_POPUP_USE, "U"},       {OvikActionCode::CASTRING_CANCLE, "C"},
            {OvikActionCode::BASIC_SEARCH, "S"},          {OvikActionCode::BASIC_USE_POTENTIAL, "P"},
            {OvikActionCode::BASIC_USE_FIELD_SKILL, "F"}, {OvikActionCode::BATTLE_COMBAT_ATTACK, "K"},
        };
        for (const auto& [code, key] : keys) OvikInputManager::SetInput(code, {key});
        Ingame_StateMachine::SetDriven(true);
        machine = Ingame_StateMachine::Instance();
        machine->Init();
        Frames(1);
    }
    void TearDown() override {
        Ingame_StateMachine::SetDriven(false);
        OvikInputManager::Clear();
        scene.TearDown();
        pf::Input::Reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kKeyFrame);
    }
    // Down in the next frame, up in the one after.
    void Tap(KeyCode key) {
        // Two frames cover the press and the release, so an action answering to either one has had
        // its chance when this returns.
        pf::Input::Driver().TapKey(key);
        Frames(2);
    }

    struct Skill {
        int id;
        SkillType type;
        SkillHolder holder;
    };
    // The player's skills, with the screen's buttons set up for them.
    void GiveSkills(std::initializer_list<Skill> skills) {
        PlayerContext& player = *scene.session->player;
        for (const Skill& skill : skills) {
            SkillData row;
            // Both numbers are given the same value, so a lookup by either finds the skill.
            row.id = row.skillId = skill.id;
            row.skillType = skill.type;
            row.holder = skill.holder;
            player.characterSkillContextList.push_back(CharacterSkillContextFactory::Create(row, player));
        }
        // Has to follow the loop, since the buttons are set up from the skills the player holds by
        // then. The loop adds to the list and does not replace what was there.
        Ingame_Basic::inst()->InitCharacterSpecialty();
        Frames(1);
    }

    pf::Engine engine;
    keystest::KeysBattleScene scene;
    Ingame_StateMachine* machine = nullptr;
};

TEST_F(KeysBattlePanelsTest, TheLayerIsBuiltWithTheScreenAndFollowsThePanelsThatOpen) {
    ASSERT_TRUE(machine->p_built());
    EXPECT_NE(Ingame_Cursor::Instance(), nullptr);
    EXPECT_NE(CommandOverlay::Instance(), nullptr);
    EXPECT_EQ(machine->p_currentState(), IngameState::BASIC);

    Ingame_Rest::inst()->openPopup();
    Frames(1);
    EXPECT_EQ(machine->p_currentState(), IngameState::REST);
    Ingame_Rest::inst()->close();
    // Opening shows in the state after one frame, but closing is given 0.4 s before the state is
    // expected back at BASIC.
    Frames(20);
    EXPECT_EQ(machine->p_currentState(), IngameState::BASIC);
}

// The three rows press the same key in the same state, and the only thing that differs is what
// holds the key back. The free row shows that the key does work when nothing does.
TEST_F(KeysBattlePanelsTest, BasicKeysAreHeldBackWhileAPanelCatchesTapsOrASearchRuns) {
    struct Case {
        const char* name;
        bool catcherShown;
        bool searching;
        bool listOpens;
    };
    const Case cases[] = {{"free", false, false, true},
                          {"a closable panel's catcher shown", true, false, false},
                          {"a search running", false, true, false}};
    for (const Case& row : cases) {
        Ingame_MainCollider::Instance()->SetActiveMainCollider(row.catcherShown);
        SearchManager::Instance()->currentSequence = row.searching ? SearchManager::SequenceSearch::Searching
                                                                   : SearchManager::SequenceSearch::None;
        Frames(1);
        // Neither condition may change the state itself. Otherwise a list that stays shut would
        // say nothing about keys being held back in BASIC.
        ASSERT_EQ(machine->p_currentState(), IngameState::BASIC) << row.name;
        Tap(KeyCode::L);
        Frames(15);
        EXPECT_EQ(Ingame_AliveList::inst()->IsOpened(), row.listOpens) << row.name;
        // An opened list is closed again and given time to go, so the next row starts from a
        // closed one.
        if (Ingame_AliveList::inst()->IsOpened()) {
            Ingame_AliveList::inst()->close();
            Frames(20);
        }
    }
    // Both singletons are put back to their resting values.
    SearchManager::Instance()->currentSequence = SearchManager::SequenceSearch::None;
    Ingame_MainCollider::Instance()->SetActiveMainCollider(false);
}

TEST_F(KeysBattlePanelsTest, AFightTakesNoKeyFor012SecondsNorDuringASurpriseAttack) {
    Ingame_Basic* basic = Ingame_Basic::inst();
    ASSERT_NE(basic, nullptr);
    scene.Fight(true);
    Frames(1);
    ASSERT_EQ(machine->p_currentState(), IngameState::BATTLE);
    // Taken right after the frame that brought the state to BATTLE, so the times below count from
    // that frame.
    const float entered = pf::Time::TimeSinceStart();

    // Down in the frame at 0.10 s since the fight came up: held back.
    Frames(4);
    pf::Input::Driver().PressKey(KeyCode::G);
    Frames(1);
    EXPECT_NEAR(pf::Time::TimeSinceStart() - entered, 0.10f, 1e-4f);
    EXPECT_FALSE(basic->GetActiveAction());
    pf::Input::Driver().ReleaseKey(KeyCode::G);
    // This frame ends at 0.12 s and lets the key come up, so the second press is a new one and
    // falls in the frame at 0.14 s.
    Frames(1);

    // Down at 0.14 s: the run away goes out.
    pf::Input::Driver().PressKey(KeyCode::G);
    Frames(1);
    EXPECT_TRUE(basic->GetActiveAction());
    pf::Input::Driver().ReleaseKey(KeyCode::G);
    Frames(1);
}

TEST_F(KeysBattlePanelsTest, TheCombatSkillKeyUsesTheSkillOfTheScreensCombatButton) {
    GiveSkills({{3001, SkillType::COMBAT, SkillHolder::NONE}});
    Ingame_Basic* basic = Ingame_Basic::inst();
    scene.Fight(true);
    // Ten frames are 0.2 s, past the 0.12 s in which a new fight takes no key.
    Frames(10);
    ASSERT_EQ(machine->p_currentState(), IngameState::BATTLE);
    // No action may be under way yet, so that the one found after the tap is the key's doing.
    ASSERT_FALSE(basic->GetActiveAction());
    Tap(KeyCode::K);
    EXPECT_TRUE(basic->GetActiveAction());
}

TEST_F(KeysBattlePanelsTest, ASurpriseAttackOrCounterLeavesTheRunAwayKeyUnanswered) {
    Ingame_Basic* basic = Ingame_Basic::inst();
    for (BattleMode mode : {BattleMode::SurpriseAttack, BattleMode::CounterAttack}) {
        // Set before the fight begins, so the mode is already in place when the state machine
        // enters BATTLE.
        BattleManager::Instance()->battleMode = mode;
        scene.Fight(true);
        // Waits out the entry gate first. With that past, a key left unanswered is down to the
        // battle mode and not to the time.
        Frames(10);
        ASSERT_EQ(machine->p_currentState(), IngameState::BATTLE);
        Tap(KeyCode::G);
        EXPECT_FALSE(basic->GetActiveAction()) << PfEnumTable(mode).ToString(mode);
        scene.Fight(false);
        // Lets the machine see the fight end, so the next mode gets an entry of its own.
        Frames(2);
    }
    BattleManager::Instance()->battleMode = BattleMode::NormalAttack;
}

TEST_F(KeysBattlePanelsTest, TheFieldSkillKeyRightAfterThePotentialKeyOnlyEndsTheCast) {
    GiveSkills({{9001, SkillType::FIELD, SkillHolder::POTENTIAL}, {2002, SkillType::FIELD, SkillHolder::NONE}});
    ASSERT_EQ(machine->p_currentState(), IngameState::BASIC);
    // Each skill the screen goes to use says so: this scene has no battle connection.
    auto uses = [this] {
        return std::count(scene.errors.begin(), scene.errors.end(), "[Ingame_Basic.OnUseFieldSkill] Ingame_Socket null");
    };
    struct Step {
        KeyCode key;
        // A running total and not the uses of this one tap: the third step expects 2 again because
        // its tap adds nothing.
        long usesAfter;
    };
    const Step steps[] = {
        {KeyCode::F, 1}, // the field skill
        {KeyCode::P, 2}, // the potential
        {KeyCode::F, 2}, // only ends the potential's turn
        {KeyCode::F, 3}, // the field skill again
    };
    for (const Step& step : steps) {
        Tap(step.key);
        EXPECT_EQ(uses(), step.usesAfter) << pf::KeyCodeName(step.key) << " then " << step.usesAfter;
    }
}

TEST_F(KeysBattlePanelsTest, SeveralFoundItemsTakeTheFocusedOneWhenTheUseKeyIsReleased) {
    // Loaded before the popup opens, so the two item codes can be looked up in the table.
    keystest::KeysBattleScene::LoadItemTable();
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    popup->OpenFoundItems(PopupType::FindMultipleItem, {keystest::KeysBattleScene::Found(keystest::kKeysKnife, "fi-1"),
                                                        keystest::KeysBattleScene::Found(keystest::kKeysAwl, "fi-2")});
    Frames(15);
    ASSERT_EQ(machine->p_currentState(), IngameState::ITEMPOPUP);
    ButtonProperty second;
    // The buttons count from 1 and the focus index from 0, so button 2 gives the focus index 1
    // checked below.
    second.optionNumber = 2;
    popup->OnClickFocusItem(second);
    ASSERT_EQ(popup->GetFocusIndex(), 1);

    // Gives an empty string as long as no such line has been logged.
    auto taken = [this] { return scene.LineStarting("[OnClickGetFocusItem]"); };
    pf::Input::Driver().PressKey(KeyCode::U);
    Frames(3);
    EXPECT_EQ(taken(), "") << "the press only ends the pass";
    pf::Input::Driver().ReleaseKey(KeyCode::U);
    Frames(1);
    // The logged line carries 2 for the same item that GetFocusIndex numbers 1.
    EXPECT_NE(taken().find("index = 2"), std::string::npos) << taken();
}

} // namespace
