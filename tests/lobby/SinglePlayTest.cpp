// The game-ready screen's single-play part against the development server:
// the basic tutorial chosen on showing, the advanced tutorial's steps opened
// one after another by the player's progress, the tutorial panel with its
// reward and cleared strike-through, the computer-player match, and the
// step button's creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/model/GoodsTexts.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_SinglePlay.h"
#include "platform/lib/Exceptions.h"
#include "tests/support/GameReadyPartsFixture.h"
#include "tests/support/LobbyRoleDoubles.h"

namespace {

using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using SinglePlayPart = ZuUIL_GameReadyPart_SinglePlay;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

constexpr const char* kAdvanced = "Part_SinglePlay/Btn_AdvancedTutorial";
constexpr const char* kGrid = "Part_SinglePlay/Btn_AdvancedTutorial/Grid_Btns";
constexpr const char* kSteps[] = {"Part_SinglePlay/Btn_FirstClass", "Part_SinglePlay/Btn_SecondClass",
                                  "Part_SinglePlay/Btn_CombatClass"};

class SinglePlayTest : public dwtest::GameReadyPartsTest {
protected:
    // The tutorial runner is there: its role has a player.
    void SetUp() override {
        GameReadyPartsTest::SetUp();
        dwtest::Play<dw::LobbyTutorial, dwtest::TutorialDouble>();
    }
    // The tutorial table with a reward row for each tutorial (goods as
    // given for 202, none else) and the player's records: the tutorials in
    // `cleared` cleared, the others of 101, 201, 202, 301 not.
    void SetProgress(const std::vector<int>& cleared, std::vector<Goods> rewardOf202 = {}) {
        TutorialDB::Model model;
        model.tutorial = std::vector<TutorialTransmit>{};
        for (int code : {101, 201, 202, 301})
            model.tutorial->push_back({code, code, code == 202 ? rewardOf202 : std::vector<Goods>{}});
        auto table = std::make_shared<TutorialDB>(std::move(model));
        TutorialDB::Tutorial_List list;
        list.userTutorialList = std::vector<UserTutorial>{};
        for (int code : {101, 201, 202, 301}) {
            const bool isCleared = std::find(cleared.begin(), cleared.end(), code) != cleared.end();
            list.userTutorialList->push_back({userNum, code, isCleared});
        }
        table->Set_UserTutorial(&list);
        GameDB::set_tutorial(table);
    }
    // The screen, shown on the single-play part, with the basic tutorial's
    // mode check answered.
    void Open() {
        BuildScreen();
        part = screen->p_partSinglePlay();
        ASSERT_NE(part, nullptr);
        ShowPart(ZuE_UI_PART::L_GameReady_SinglePlay);
        ASSERT_TRUE(StepUntil([&] { return part->p_curTutorialData().has_value(); }));
    }
    int Chosen() const { return part->p_curTutorialData() ? part->p_curTutorialData()->tutorialNum : 0; }
    // Presses the advanced tutorial and waits for its mode check, which
    // opens the step grid or, open, closes it.
    void ChooseAdvanced() {
        const bool wasOpen = Shown(kGrid);
        Press(kAdvanced);
        ASSERT_TRUE(StepUntil([&] { return Shown(kGrid) != wasOpen; }));
    }
    std::string Step(int i, const char* child) const { return std::string(kSteps[i]) + "/" + child; }

    SinglePlayPart* part = nullptr;
};

TEST_F(SinglePlayTest, ShowingThePartChoosesTheBasicTutorial) {
    SetProgress({101});
    Open();
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, PlayMode::TUTORIAL);
    EXPECT_EQ(Chosen(), 101);
    EXPECT_TRUE(Shown("Part_SinglePlay/Btn_Tutorial/Sprite_Selected"));
    EXPECT_TRUE(Shown("Part_SinglePlay/Btn_Tutorial/Sprite_Clear"));
    EXPECT_FALSE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Sprite_AllClear"));
    EXPECT_EQ(Text("Part_SinglePlay/SingleTitle/Label_Title"), "LOBBY_START_SINGLE_NAME_01");
    EXPECT_TRUE(Shown("Part_SinglePlay/TutorialInfo"));
    EXPECT_EQ(Text("Part_SinglePlay/TutorialInfo/Label_Main"), "bt_mission_desc");
    EXPECT_FALSE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Grid_Btns"));
    EXPECT_EQ(NormalButtonCaption(0), "출전하기");
    EXPECT_FALSE(screen->p_gameReadySetting()->gameObject()->ActiveSelf()) << "no loadout for a tutorial";
    EXPECT_FALSE(loading->shown) << "the overlay closes with the check";
    // The labels bound at creation.
    EXPECT_EQ(Text("Part_SinglePlay/Btn_AdvancedTutorial/Label"), "LOBBY_START_SINGLE_NAME_02");
    EXPECT_EQ(Text(Step(2, "Label_Title").c_str()), "LOBBY_START_SINGLE_NAME_02_3");
}

// The current step is the first not cleared; the steps after it are locked.
TEST_F(SinglePlayTest, TheAdvancedTutorialOpensOnTheFirstStepNotCleared) {
    struct Case {
        std::vector<int> cleared;
        int current;
        bool locked[3];
        bool clearMarks[3];
        const char* desc;
    };
    const Case cases[] = {
        {{101}, 201, {false, true, true}, {false, false, false}, "at1_mission_desc"},
        {{101, 201}, 202, {false, false, true}, {true, false, false}, "at2_mission_desc"},
        {{101, 201, 202, 301}, 301, {false, false, false}, {true, true, true}, "wt_mission_desc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        SetProgress(c.cleared);
        Open();
        EXPECT_EQ(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Sprite_AllClear"), c.current == 301);
        ChooseAdvanced();
        EXPECT_EQ(Chosen(), c.current);
        EXPECT_TRUE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Grid_Btns"));
        EXPECT_TRUE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Sprite_Selected"));
        EXPECT_FALSE(Shown("Part_SinglePlay/Btn_Tutorial/Sprite_Selected"));
        EXPECT_EQ(Text("Part_SinglePlay/SingleTitle/Label_Title"), "LOBBY_START_SINGLE_NAME_02");
        EXPECT_EQ(Text("Part_SinglePlay/TutorialInfo/Label_Main"), c.desc);
        const int steps[] = {201, 202, 301};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(steps[i]);
            EXPECT_EQ(Shown(Step(i, "Sprite_Selected_Bg").c_str()), steps[i] == c.current);
            EXPECT_EQ(Shown(Step(i, "Sprite_LockIcon").c_str()), c.locked[i]);
            EXPECT_FLOAT_EQ(Alpha(Step(i, "Sprite_Icon").c_str()), c.locked[i] ? 0.1f : 1.0f);
            EXPECT_FLOAT_EQ(Alpha(Step(i, "Label_Title").c_str()), c.locked[i] ? 0.1f : 1.0f);
            EXPECT_EQ(Shown(Step(i, "Sprite_Clear").c_str()), c.clearMarks[i]);
        }
        // A second press folds the group closed.
        ChooseAdvanced();
        EXPECT_FALSE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Grid_Btns"));
        pf::DestroyImmediate(screenObject);
        engine.Step(0.016f);
    }
}

// A step opens only once the one before it is cleared; a refusal leaves the
// choice and the panel as they were.
TEST_F(SinglePlayTest, AStepBeforeItsPrerequisiteIsDenied) {
    SetProgress({101, 201});
    Open();
    ChooseAdvanced();
    ASSERT_EQ(Chosen(), 202);
    Press(kSteps[2]);
    EXPECT_EQ(box->Last().message, "wt_mission_popup_denied");
    EXPECT_EQ(Chosen(), 202);
    EXPECT_EQ(Text("Part_SinglePlay/TutorialInfo/Label_Main"), "at2_mission_desc");
    EXPECT_TRUE(Shown(Step(1, "Sprite_Selected_Bg").c_str()));
    EXPECT_FALSE(Shown(Step(2, "Sprite_Selected_Bg").c_str()));

    // A reachable step is chosen alone, without a mode check.
    Press(kSteps[0]);
    EXPECT_EQ(Chosen(), 201);
    EXPECT_EQ(Text("Part_SinglePlay/TutorialInfo/Label_Main"), "at1_mission_desc");
    EXPECT_TRUE(Shown(Step(0, "Sprite_Selected_Bg").c_str()));
    EXPECT_FALSE(Shown(Step(1, "Sprite_Selected_Bg").c_str()));
}

// The screen's start button starts the step the part chose.
TEST_F(SinglePlayTest, TheStartButtonStartsTheChosenStep) {
    SetProgress({101, 201});
    Open();
    ChooseAdvanced();
    ASSERT_EQ(NormalButtonCaption(0), "출전하기");
    StepFor(0.55);
    screen->NormalButton(0)->OnClick();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "at2_mission_popup_main");
    box->AnswerLast(Confirm::CANCEL);
}

TEST_F(SinglePlayTest, TheAdvancedTutorialWaitsForTheBasicOne) {
    SetProgress({});
    Open();
    Press(kAdvanced);
    EXPECT_EQ(box->Last().message, "at1_mission_popup_denied");
    StepFor(0.3);
    EXPECT_EQ(Chosen(), 101);
    EXPECT_FALSE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Grid_Btns"));

    // Without a record of the basic tutorial only the log says why.
    TutorialDB::Tutorial_List none;
    none.userTutorialList = std::vector<UserTutorial>{};
    GameDB::tutorial()->Set_UserTutorial(&none);
    box->shown.clear();
    Press(kAdvanced);
    EXPECT_TRUE(box->shown.empty());
    EXPECT_TRUE(Logged("UserTutorial[Basic] is null."));
}

// Without the tutorial runner neither the advanced tutorial nor a step is
// chosen: nothing could start it. The basic tutorial stays chosen.
TEST_F(SinglePlayTest, WithoutTheTutorialManagerNoAdvancedStepIsChosen) {
    SetProgress({101, 201});
    Open();
    ChooseAdvanced();
    ASSERT_EQ(Chosen(), 202);
    dw::SetRole<dw::LobbyTutorial>(nullptr);
    box->shown.clear();

    Press(kSteps[0]);
    EXPECT_TRUE(Logged("ZuTutorialManager is null."));
    EXPECT_EQ(Chosen(), 202);
    EXPECT_FALSE(Shown(Step(0, "Sprite_Selected_Bg").c_str()));

    // Closing the group through the advanced tutorial is refused the same way.
    logLines.clear();
    Press(kAdvanced);
    EXPECT_TRUE(Logged("ZuTutorialManager is null."));
    StepFor(0.3);
    EXPECT_TRUE(Shown(kGrid));
    EXPECT_EQ(Chosen(), 202);
    EXPECT_TRUE(box->shown.empty());
    EXPECT_FALSE(loading->shown);
}

TEST_F(SinglePlayTest, ThePanelShowsTheRewardAndStrikesAClearedTutorialThrough) {
    Goods gold(GoodsType::ASSET, "GOLD", 300);
    Goods gems(GoodsType::ASSET, "GEM", 5);
    const std::string reward =
        GoodsTexts::GetName(gold) + GoodsTexts::GetAmount(gold) + " " + GoodsTexts::GetName(gems) + GoodsTexts::GetAmount(gems) + " ";
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        SetProgress(cleared ? std::vector<int>{101, 201, 202} : std::vector<int>{101, 201}, {gold, gems});
        Open();
        part->SetScenarioData(202);
        const std::string lines[] = {"달성조건타이틀 at2_mission_requirement", "보상타이틀 " + reward};
        for (int i = 0; i < 2; ++i) {
            const std::string line = std::string("Part_SinglePlay/TutorialInfo/Label_Mission_0") + char('1' + i);
            EXPECT_EQ(Text(line.c_str()), cleared ? "[s]" + lines[i] + "[/s]" : lines[i]);
            EXPECT_EQ(Shown((line + "/Sprite_Clear").c_str()), cleared);
        }
        pf::DestroyImmediate(screenObject);
        engine.Step(0.016f);
    }
}

// A code without keys keeps the panel; one without a reward row too.
TEST_F(SinglePlayTest, AnUnknownTutorialKeepsThePanel) {
    SetProgress({101});
    Open();
    std::vector<TutorialTransmit> rows = *GameDB::tutorial()->_lstReward();
    rows.push_back({401, 401, {}});
    TutorialDB::Model model;
    model.tutorial = rows;
    auto table = std::make_shared<TutorialDB>(std::move(model));
    table->Set_UserTutorial(nullptr);
    GameDB::set_tutorial(table);
    part->SetScenarioData(401);
    EXPECT_TRUE(Logged("Invalid Tutorial code. [401]"));
    part->SetScenarioData(999);
    EXPECT_EQ(Text("Part_SinglePlay/TutorialInfo/Label_Main"), "bt_mission_desc");
    EXPECT_FALSE(part->p_curTutorialData().has_value()) << "no record: nothing for the start button";
}

TEST_F(SinglePlayTest, TheSingleMatchClosesTheGroupAndHidesThePanel) {
    SetProgress({101});
    Open();
    ChooseAdvanced();
    ASSERT_TRUE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Grid_Btns"));
    Press("Part_SinglePlay/Btn_Single");
    ASSERT_TRUE(StepUntilMode(PlayMode::AI));
    StepFor(0.1);
    EXPECT_FALSE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Grid_Btns"));
    EXPECT_FALSE(Shown("Part_SinglePlay/TutorialInfo"));
    EXPECT_FALSE(Shown("Part_SinglePlay/SingleTitle"));
    EXPECT_TRUE(Shown("Part_SinglePlay/Btn_Single/Sprite_Selected"));
    EXPECT_FALSE(Shown("Part_SinglePlay/Btn_AdvancedTutorial/Sprite_Selected"));
    EXPECT_EQ(NormalButtonCaption(0), "SB_FM_001");
    EXPECT_TRUE(screen->p_gameReadySetting()->gameObject()->ActiveSelf());
}

// The advanced tutorial's arrow turns open with the step grid and back when
// the single match closes it.
TEST_F(SinglePlayTest, TheAdvancedArrowTurnsWithTheStepGrid) {
    SetProgress({101});
    Open();
    EXPECT_FLOAT_EQ(ArrowTurn(kAdvanced), 0);
    ChooseAdvanced();
    FinishArrowTurns();
    EXPECT_NEAR(ArrowTurn(kAdvanced), 90, 0.01);
    Press("Part_SinglePlay/Btn_Single");
    EXPECT_FALSE(Shown(kGrid));
    FinishArrowTurns();
    EXPECT_NEAR(ArrowTurn(kAdvanced), 0, 0.01);
}

TEST_F(SinglePlayTest, AFailedModeCheckKeepsTheChoice) {
    SetProgress({101});
    Open();
    ZuPlayerInfo::Get().p_enterCharacter->characterStatus = CharacterStatus::DEAD;
    Press("Part_SinglePlay/Btn_Single");
    EXPECT_EQ(box->Last().message, "회복 단계부터\\n출전이 가능합니다.");
    StepFor(0.3);
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, PlayMode::TUTORIAL);
    EXPECT_TRUE(Shown("Part_SinglePlay/Btn_Tutorial/Sprite_Selected"));
    EXPECT_FALSE(Shown("Part_SinglePlay/Btn_Single/Sprite_Selected"));
    EXPECT_TRUE(Shown("Part_SinglePlay/TutorialInfo"));
}

TEST_F(SinglePlayTest, WithoutTheTutorialTableNothingIsBound) {
    BuildScreen();
    EXPECT_TRUE(Logged("TutorialDB is null."));
    EXPECT_EQ(Find("Part_SinglePlay/Btn_Single")->GetComponent<ZuUIButton>(), nullptr);
}

// Each child the step button needs, taken away, fails its creation with the
// kind that is missing.
TEST_F(SinglePlayTest, AStepButtonMissingAChildFailsItsCreationNamingTheKind) {
    struct Case {
        const char* removed; // "": the root itself
        const char* kind;
    };
    const Case cases[] = {{"", "scene object"},          {"Sprite_Selected_Bg", "scene object"},
                          {"Label_Title", "label"},      {"Sprite_Icon", "sprite"},
                          {"Sprite_LockIcon", "scene object"}, {"Sprite_Clear", "scene object"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        pf::SceneObject* part = pf::SceneObject::Create("Part");
        SinglePlayPart::BuildTemplate(*part);
        pf::SceneObject* step = ZuObjectFinder::FindChild(part, "Btn_CombatClass");
        ASSERT_NE(step, nullptr);
        if (*c.removed) pf::DestroyImmediate(ZuObjectFinder::FindChild(step, c.removed));
        try {
            SinglePlayPart::TutorialStepButton button(*c.removed ? step : nullptr);
            ADD_FAILURE() << "created";
        } catch (const pf::NullReferenceException& e) {
            EXPECT_NE(std::string(e.what()).find(c.kind), std::string::npos) << e.what();
        }
        pf::DestroyImmediate(part);
    }
    // Complete, it locks and unlocks.
    pf::SceneObject* part = pf::SceneObject::Create("Part");
    SinglePlayPart::BuildTemplate(*part);
    pf::SceneObject* step = ZuObjectFinder::FindChild(part, "Btn_CombatClass");
    SinglePlayPart::TutorialStepButton button(step);
    button.SetLock(true);
    EXPECT_TRUE(ZuObjectFinder::FindChild(step, "Sprite_LockIcon")->ActiveSelf());
    button.SetLock(false);
    EXPECT_FALSE(ZuObjectFinder::FindChild(step, "Sprite_LockIcon")->ActiveSelf());
    EXPECT_FLOAT_EQ(ZuObjectFinder::FindChild(step, "Label_Title")->GetComponent<pf::ui::Label>()->Alpha(), 1.0f);
}

} // namespace
