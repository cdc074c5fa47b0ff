// The run's end from the last battle: the message, then the result screen's
// three steps in order, each left only by its button, and the way back to
// the lobby scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ResearchLevelDB.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/ExpeditionScreenParts.h"
#include "tests/expedition/ResultScreensFixture.h"

namespace dwtest::runresult {
namespace {

// Each test posts events on the scene's bus, runs frames so that they are delivered, taps widgets
// by path, and reads what is shown, written or drawn. A posted event has no effect until a frame
// runs, while a tap acts at once; a frame after a tap is needed only when the button's follow-up
// goes through the bus. LastBattle comes first, because the screens take their units and enemies
// from that battle. The suites further down enter at step 2 or step 3 and check the reports, the
// reward figures and the booster.
class ResultScreensTest : public ResultScreensFixture {};

// Checks all three steps at each stage, not just the one expected, so a step that stays open
// beside its successor fails the test too.
TEST_F(ResultScreensTest, WonRunGoesFromTheMessageThroughThreeStepsToTheLobby) {
    // The first list is the player's team, the second the enemy's. The boss stands second on
    // purpose: the screen has to look for it and may not simply take the first enemy.
    LastBattle({kUnitClass, kUnitClass}, {kAnimalClass, kBossClass});
    LabyrinthRewardResult reward;
    // The score has seven digits so that both thousands separators show up in step 3. The reward
    // is stored before any screen opens, since step 3 reads it when it is filled.
    reward.score = 1234567;
    run->p_gameRewardResult = reward;

    Show(Obj::GAME_RESULT_UI_MESSAGE_WIN);
    Frame();
    ASSERT_TRUE(winMessage->activeSelf());
    EXPECT_FALSE(win->activeSelf()) << "the screen waits for the message's confirm";

    TapWidget(winMessage, "Button_Confirm");
    EXPECT_FALSE(winMessage->activeSelf());
    // The confirm hides the message at once, but the screen is asked for by an event, so it opens
    // only in this frame.
    Frame();
    ASSERT_TRUE(win->activeSelf());
    EXPECT_TRUE(Shown(win, "Step_01"));
    EXPECT_FALSE(Shown(win, "Step_02"));
    EXPECT_FALSE(Shown(win, "Step_03"));
    // Step 1: the boss of the last battle, drawn with its own skin.
    EXPECT_TRUE(Shown(win, "Step_01/Enemy_Boss"));
    // Enemies count from 701, so the animal is 701 and the boss 702. Comparing the whole list also
    // fails if a second picture were drawn.
    EXPECT_EQ(Drawn(win, "Step_01/Enemy_Boss/UIL_SkinRenderer"), std::vector<std::string>{"skin 702"});
    // The expected texts are string keys, which keeps the test independent of any language's
    // wording.
    EXPECT_EQ(Text(win, "Step_01/Label_Win"), "PVE_WIN_REASON_LABEL_01");
    EXPECT_EQ(Text(win, "Step_01/Panel_Info/Label_Guide"), "PVE_RESULT_LABEL_01");

    TapWidget(win, "Step_01/Panel_Info/Button_Confirm");
    // Step 1 hands over to step 2 inside the tap, so no frame is run here, unlike the change to
    // step 3 below.
    EXPECT_FALSE(Shown(win, "Step_01"));
    ASSERT_TRUE(Shown(win, "Step_02"));
    EXPECT_TRUE(Shown(win, "Step_02/Main"));
    EXPECT_FALSE(Shown(win, "Step_02/CharacterReportView"));
    EXPECT_FALSE(Shown(win, "Step_03"));

    TapWidget(win, "Step_02/Main/Button_Confirm");
    EXPECT_FALSE(Shown(win, "Step_02"));
    EXPECT_FALSE(Shown(win, "Step_03")) << "step 3 comes through the bus";
    // Between the tap and this frame neither step is on show. Without the frame the assertion on
    // step 3 would fail.
    Frame();
    ASSERT_TRUE(Shown(win, "Step_03"));
    EXPECT_EQ(Text(win, "Step_03/Panel_Info/Label_Title"), "PVE_REWARD_RESULT_LABEL_01");
    EXPECT_EQ(Text(win, "Step_03/Panel_Info/Label_Score"), "1,234,567");
    // The total over all kinds: the breakdown test finds 3 animals, 1 boss and 0 of the test kind,
    // which makes 4.
    EXPECT_EQ(Text(win, "Step_03/Panel_Info/Label_KillCount"), "4");
    EXPECT_EQ(Text(win, "Step_03/Panel_Info/Label_SurvivalDayCount"), "1,234");
    // Taken from the run and not written as a number, so the label is checked against the same sum
    // the run reports; true asks for a won run's total.
    EXPECT_EQ(Text(win, "Step_03/Panel_Info/Label_Point"), std::to_string(run->GetTotalReward(true)));
    EXPECT_EQ(SpriteOf(win, "Step_03/Panel_Info/Sprite_Point"), "Common_Icon_PvE_Point");
    // The won run's picture is its living unit of the lowest unit id.
    EXPECT_EQ(Drawn(win, "Step_03/Panel_Info/UIL_SkinRenderer"), std::vector<std::string>{"skin 101"});

    TapWidget(win, "Step_03/Panel_Info/Button_Confirm");
    // Loading a scene may take more than one frame, so the test keeps stepping until the lobby is
    // reported as loaded and fails if that does not happen.
    EXPECT_TRUE(StepUntil([] { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); }));
}

// The counterpart of the run above: with only an animal in the last battle the boss block has to
// be off while the rest of the screen still opens.
TEST_F(ResultScreensTest, WonRunWithoutABossHidesTheBossBlock) {
    LastBattle({kUnitClass}, {kAnimalClass});
    Show(Obj::GAME_RESULT_UI_MESSAGE_WIN);
    Frame();
    TapWidget(winMessage, "Button_Confirm");
    Frame();
    ASSERT_TRUE(win->activeSelf());
    EXPECT_FALSE(Shown(win, "Step_01/Enemy_Boss"));
}

TEST_F(ResultScreensTest, WithAnimatedPortraitsTheBossGoesToTheSkinCamera) {
    // Set before the screen opens, because the choice between the camera and the flat picture is
    // made when step 1 is filled.
    ZuUserConfig::Instance().SetPVELive2DOption(true);
    LastBattle({kUnitClass}, {kBossClass});
    // Addressed to the win screen itself with the message as its sender, which skips the message
    // and its confirm.
    ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI, Obj::GAME_RESULT_UI_MESSAGE_WIN, Obj::GAME_RESULT_UI_WIN);
    // The first frame brings the request to the screen; the second delivers what the screen posts
    // in answer to the camera's inbox.
    Frames(2);
    // Held by reference, so the event that arrives after the tap below shows up in the same list
    // as its second entry.
    std::vector<ZuEventMessage>& camera = received[Obj::SKIN_CAMERA_UI];
    ASSERT_EQ(camera.size(), 1u);
    EXPECT_EQ(camera[0].eventId, static_cast<std::int32_t>(Id::SKIN_CAMERA_UI_SET_DEFAULT_SKIN));
    EXPECT_EQ(camera[0].senderId, static_cast<std::int32_t>(Obj::SEARCH_ALLY_POPUP));
    ASSERT_EQ(camera[0].param.size(), 4u);
    EXPECT_EQ(camera[0].param[0].Unbox<std::int32_t>(), kBossClass);
    // The boss is the only enemy here, so it has the first enemy id, 701, and not the 702 of the
    // run with an animal before it.
    EXPECT_EQ(camera[0].param[1].Unbox<std::int32_t>(), 701);
    EXPECT_TRUE(camera[0].param[3].Unbox<bool>());
    // With the camera in charge the flat renderer must stay empty, or the boss would be pictured
    // twice.
    EXPECT_TRUE(Drawn(win, "Step_01/Enemy_Boss/UIL_SkinRenderer").empty());

    TapWidget(win, "Step_01/Panel_Info/Button_Confirm");
    Frame();
    // Leaving step 1 posts exactly one more event, which takes the skin away from the camera
    // again.
    ASSERT_EQ(camera.size(), 2u);
    EXPECT_EQ(camera[1].eventId, static_cast<std::int32_t>(Id::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN));
}

// The scene's screen root finds both screens by their children's names.
TEST_F(ResultScreensTest, SceneBuildGivesTheScreenRootBothResultScreens) {
    using Duskwarden::PvE::ZuUIP_SceneUI;
    pf::SceneObject* sceneRoot = pf::SceneObject::CreateUI("ResultSceneRoot");
    // The builder hangs its screens under the child of this name, so the child has to exist before
    // BuildExpeditionScreenParts runs.
    pf::CreateChild(*sceneRoot, ZuUIP_SceneUI::OBJECT_NAME, pf::TemplateRoot::UI);
    BuildExpeditionScreenParts(*sceneRoot);
    pf::Transform* root = sceneRoot->transform()->Find(ZuUIP_SceneUI::OBJECT_NAME);
    ASSERT_NE(root, nullptr);
    // A result other than null proves two things at once: a child with the expected name exists,
    // and it carries the right screen component.
    EXPECT_NE(ZuUIComponent::FindComponent<ZuUIP_ResultUI_Win>(root, ZuUIP_SceneUI::CHILD_RESULT_WIN, true), nullptr);
    EXPECT_NE(ZuUIComponent::FindComponent<ZuUIP_ResultUI_Lose>(root, ZuUIP_SceneUI::CHILD_RESULT_LOSE, true), nullptr);
}

// ---- the lost run's step 1 ----

TEST_F(ResultScreensTest, LostRunAgainstOneAnimalShowsItOnTheFirstPositionWithoutMastery) {
    // A single enemy takes position 0. Together with the tests below this covers the placing rule:
    // one enemy uses 0, two use 1 and 2, three use 0, 3 and 4.
    LastBattle({kUnitClass}, {kAnimalClass});
    Show(Obj::GAME_RESULT_UI_MESSAGE_LOSE);
    Frame();
    ASSERT_TRUE(loseMessage->activeSelf());
    TapWidget(loseMessage, "Button_Confirm");
    Frame();
    ASSERT_TRUE(lose->activeSelf());
    // The case is not set by the test; it comes with the request that the message's confirm sends.
    EXPECT_EQ(lose->p_loseCase, ZuUIP_ResultUI::LOSE_CASE_ALL_DEAD);
    EXPECT_TRUE(Shown(lose, "Step_01/Enemy"));
    EXPECT_FALSE(Shown(lose, "Step_01/Enemy_Boss"));
    EXPECT_FALSE(Shown(lose, "Step_01/DDayLose"));
    // Searching backwards from index 0 can only match at the start, so this is a prefix check and
    // leaves the rest of the sentence open.
    EXPECT_EQ(Text(lose, "Step_01/Label_Lose").rfind("fell in ", 0), 0u);
    ASSERT_EQ(lose->p_enemyItemList().size(), 1u);
    auto* item = lose->p_enemyItemList()[0].Get();
    ASSERT_NE(item, nullptr);
    // Items are hung under their position's object, so the parent's name tells which position was
    // taken.
    EXPECT_EQ(item->transform()->parent()->gameObject()->Name(), "0");
    // An animal is drawn as a monster picture, while units and bosses are drawn as skins; both use
    // the same enemy id.
    EXPECT_EQ(Drawn(item, "UIL_SkinRenderer"), std::vector<std::string>{"monster 701"});
    EXPECT_FALSE(Shown(item, "Mastery"));
    EXPECT_EQ(Text(item, "Label_Level"), "Lv. " + std::to_string(enemy->GetCharacters()[0]->p_Level));
}

TEST_F(ResultScreensTest, LostRunAgainstThreeUnitsTakesPositionsZeroThreeAndFourWithMastery) {
    LastBattle({kUnitClass}, {kUnitClass, kUnitClass, kUnitClass});
    // The request goes straight to the lost screen, so one frame is enough and no message has to
    // be confirmed.
    ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI, Obj::GAME_RESULT_UI_MESSAGE_LOSE, Obj::GAME_RESULT_UI_LOSE,
                            {pf::Box(std::int32_t{1})});
    Frame();
    ASSERT_EQ(lose->p_enemyItemList().size(), 3u);
    std::vector<std::string> at;
    for (const auto& item : lose->p_enemyItemList()) {
        ASSERT_NE(item.Get(), nullptr);
        // Collected in list order, so the comparison below also fixes who stands where: the first
        // enemy on 0, the second on 3, the third on 4.
        at.push_back(item->transform()->parent()->gameObject()->Name());
        EXPECT_TRUE(Shown(item.Get(), "Mastery"));
    }
    EXPECT_EQ(at, (std::vector<std::string>{"0", "3", "4"}));
    EXPECT_EQ(Drawn(lose->p_enemyItemList()[1].Get(), "UIL_SkinRenderer"), std::vector<std::string>{"skin 702"});
}

// One boss among the enemies is enough to replace the group view. The animal beside it gets no
// item, so the list stays empty and not merely hidden.
TEST_F(ResultScreensTest, LostRunAgainstABossShowsTheBossInsteadOfTheGroup) {
    LastBattle({kUnitClass}, {kAnimalClass, kBossClass});
    ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI, Obj::GAME_RESULT_UI_MESSAGE_LOSE, Obj::GAME_RESULT_UI_LOSE,
                            {pf::Box(std::int32_t{1})});
    Frame();
    EXPECT_FALSE(Shown(lose, "Step_01/Enemy"));
    EXPECT_TRUE(Shown(lose, "Step_01/Enemy_Boss"));
    EXPECT_TRUE(lose->p_enemyItemList().empty());
}

// Positions are read from the children's names: one that is no number takes
// no enemy and does not stop the screen.
TEST_F(ResultScreensTest, EnemyPositionsSkipChildrenWhoseNamesAreNotNumbers) {
    // Built by hand instead of using the fixture's screen, because the extra children must be in
    // place before Initialize reads the positions.
    pf::SceneObject* object = pf::SceneObject::CreateUI("UIP_Result_Lose");
    ZuUIP_ResultUI::BuildLayout(*object, false);
    pf::Transform* enemies = object->transform()->Find("Step_01/Enemy");
    ASSERT_NE(enemies, nullptr);
    // "3a" starts with a digit but must not be read as 3, and "-" is a sign without a number. Each
    // is inserted as the first child, so a reader that went by child index would stumble over them
    // at once.
    for (const char* odd : {"Glow", "", "3a", "-"})
        pf::CreateChild(*enemies->gameObject(), odd, pf::TemplateRoot::UI)->transform()->SetAsFirstSibling();
    // A position listed out of order is still placed by its number.
    enemies->Find("0")->SetAsLastSibling();
    auto* screen = object->GetComponent<ZuUIP_ResultUI_Lose>();
    screen->Initialize();

    std::vector<std::string> names;
    for (const auto& position : screen->p_posTransformList()) names.push_back(position->gameObject()->Name());
    // Child order would give 1, 2, 3, 4, 0 after the move above; the expected list is sorted by
    // number.
    EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "3", "4"}));

    LastBattle({kUnitClass}, {kUnitClass, kUnitClass});
    ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI, Obj::GAME_RESULT_UI_MESSAGE_LOSE, Obj::GAME_RESULT_UI_LOSE,
                            {pf::Box(std::int32_t{1})});
    Frame();
    std::vector<std::string> at;
    // An entry without an item is passed over, so only positions that really hold an enemy are
    // collected.
    for (const auto& item : screen->p_enemyItemList())
        if (item) at.push_back(item->transform()->parent()->gameObject()->Name());
    // Two enemies belong on 1 and 2. Had the odd children stayed in the list, the same indices
    // would have led to other objects.
    EXPECT_EQ(at, (std::vector<std::string>{"1", "2"}));
}

TEST_F(ResultScreensTest, DeadlineMessageOpensTheLostScreenInItsDeadlineCase) {
    LastBattle({kUnitClass}, {kAnimalClass});
    Show(Obj::GAME_RESULT_UI_MESSAGE_LOSE_DDAY);
    // Both events wait on the bus and are delivered in the same frame, so the stray one reaches
    // the message along with its own.
    ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI_STEP03, Obj::BATTLE_STATE_END, Obj::GAME_RESULT_UI_MESSAGE_LOSE_DDAY);
    // Posting does not deliver, so clearing here still catches every warning that the next frame
    // causes.
    warnings.clear();
    Frame();
    ASSERT_TRUE(ddayMessage->activeSelf());
    EXPECT_TRUE(warnings.empty()) << "the deadline message ignores other events";
    TapWidget(ddayMessage, "Button_Confirm");
    Frame();
    ASSERT_TRUE(lose->activeSelf());
    EXPECT_TRUE(lose->p_IsDefeatLabDay());
    EXPECT_TRUE(Shown(lose, "Step_01/DDayLose"));
    // The last battle did have an animal, yet neither enemy view shows: in the deadline case the
    // time ended the run and not an enemy.
    EXPECT_FALSE(Shown(lose, "Step_01/Enemy"));
    EXPECT_FALSE(Shown(lose, "Step_01/Enemy_Boss"));
    EXPECT_EQ(Text(lose, "Step_01/Label_Lose"), "PVE_RESULT_LOSE_REASON_DESC");

    TapWidget(lose, "Step_01/Panel_Info/Button_Confirm");
    TapWidget(lose, "Step_02/Main/Button_Confirm");
    // No frame is needed between the two taps above, since step 2 opens directly; only step 3
    // waits for the bus.
    Frame();
    ASSERT_TRUE(Shown(lose, "Step_03"));
    EXPECT_TRUE(Shown(lose, "Step_03/Texture_DDayLose"));
    EXPECT_FALSE(Shown(lose, "Step_03/Sprite_Icon"));
}

// Each event is of a known kind but sent to a receiver that does not take it: a step 3 request to
// the message, and a message request to the screen. That gives one warning each, and neither
// object may open.
TEST_F(ResultScreensTest, MessagesWarnOfEventsTheyDoNotHandle) {
    warnings.clear();
    ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI_STEP03, Obj::BATTLE_STATE_END, Obj::GAME_RESULT_UI_MESSAGE_WIN);
    ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI_MESSAGE, Obj::BATTLE_STATE_END, Obj::GAME_RESULT_UI_WIN);
    Frame();
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& line : warnings) EXPECT_EQ(line.rfind("Not defined event.", 0), 0u) << line;
    EXPECT_FALSE(winMessage->activeSelf());
    EXPECT_FALSE(win->activeSelf());
}

// ---- step 2 ----

class ResultReportsTest : public ResultScreensFixture {
protected:
    // Takes the real way through step 1, so step 2 is filled by the screen itself. LastBattle has
    // to be called before it. A failed assertion in here ends only this helper, not the test that
    // called it.
    void OpenStep2() {
        ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI, Obj::GAME_RESULT_UI_MESSAGE_WIN, Obj::GAME_RESULT_UI_WIN);
        Frame();
        TapWidget(win, "Step_01/Panel_Info/Button_Confirm");
        ASSERT_TRUE(Shown(win, "Step_02"));
    }
    ZuUIP_ResultUI_Step02& step2() const { return *win->p_step2(); }
};

TEST_F(ResultReportsTest, UnitReportListsThePlayersUnitsByIdAndLeavesTheRestEmpty) {
    LastBattle({kUnitClass, kUnitClass}, {kAnimalClass});
    // Killed before the screen opens, so the report meets a unit at 0 health while it is being
    // filled.
    user->GetCharacters()[1]->set_p_CurHP(0.f);
    OpenStep2();
    TapWidget(win, "Step_02/Main/CharacterReport");
    EXPECT_TRUE(Shown(win, "Step_02/CharacterReportView"));
    EXPECT_FALSE(Shown(win, "Step_02/Main"));

    const auto& items = step2().p_characterItems();
    // The view has three fixed places. Two units fill the first two in order of id, and the third
    // keeps a null character and shows its Empty part.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].character, user->GetCharacters()[0]);
    EXPECT_EQ(items[1].character, user->GetCharacters()[1]) << "a fallen unit is reported too";
    EXPECT_EQ(items[2].character, nullptr);
    EXPECT_TRUE(Shown(win, "Step_02/CharacterReportView/CharacterReport_Item_01/Full"));
    EXPECT_FALSE(Shown(win, "Step_02/CharacterReportView/CharacterReport_Item_01/Empty"));
    EXPECT_FALSE(Shown(win, "Step_02/CharacterReportView/CharacterReport_Item_03/Full"));
    EXPECT_TRUE(Shown(win, "Step_02/CharacterReportView/CharacterReport_Item_03/Empty"));
    EXPECT_EQ(Text(win, "Step_02/CharacterReportView/CharacterReport_Item_01/Full/Label_Level"),
              "Lv." + std::to_string(user->GetCharacters()[0]->p_Level));
    // Unequipped: each of the six slots shows its placeholder, weapon first.
    const char* slot0 = "Step_02/CharacterReportView/CharacterReport_Item_01/Full/"
                        "UIP_Result_CharacterReport_EquipmentItem/NoneItem";
    // The first slot's name has no number and the sixth ends in "(5)", so the two paths name the
    // first and the last of the six.
    const char* slot5 = "Step_02/CharacterReportView/CharacterReport_Item_01/Full/"
                        "UIP_Result_CharacterReport_EquipmentItem (5)/NoneItem";
    EXPECT_EQ(SpriteOf(win, slot0), "Ingame_Status_Icon_weapon_02");
    EXPECT_EQ(SpriteOf(win, slot5), "Ingame_Status_Icon_leg_02");

    // Closing the report leads back to step 2's main view and does not leave the step.
    TapWidget(win, "Step_02/CharacterReportView/Button_Close");
    EXPECT_TRUE(Shown(win, "Step_02/Main"));
    EXPECT_FALSE(Shown(win, "Step_02/CharacterReportView"));
}

// The fixture's first three districts cover the three looks: 201 is complete, 202 is open with
// progress 1 of 4, and 203 is closed.
TEST_F(ResultReportsTest, MapReportColoursEachDistrictByItsProgress) {
    LastBattle({kUnitClass}, {kAnimalClass});
    warnings.clear();
    OpenStep2();
    const auto& map = step2().p_mapItems();
    ASSERT_EQ(map.size(), 22u);
    EXPECT_EQ(map[0]._sprite->GetColor(), ZuUIP_ResultUI_Step02::COLOR_COMPLETE);
    EXPECT_TRUE(map[0]._clearObj->ActiveSelf());
    // An open district keeps plain white, that is no tint, and has no clear mark until it is
    // complete.
    EXPECT_EQ(map[1]._sprite->GetColor(), (pf::Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_FALSE(map[1]._clearObj->ActiveSelf());
    EXPECT_EQ(map[2]._sprite->GetColor(), ZuUIP_ResultUI_Step02::COLOR_RESTRICT);
    EXPECT_FALSE(map[2]._clearObj->ActiveSelf());

    const auto rows = step2().p_mapRows();
    ASSERT_EQ(rows.size(), 22u);
    // Rows follow the field codes from 201 on, so row i is field 201 + i: row 20 is 221 and row 21
    // is 222.
    EXPECT_EQ(rows[0]->p_fieldType(), 201);
    EXPECT_TRUE(Shown(rows[0], "Sprite_Clear"));
    // The blank inside "Sprite_ Dimmed" belongs to the object's name, and the lookup by path needs
    // it exactly so.
    EXPECT_FALSE(Shown(rows[0], "Sprite_ Dimmed"));
    EXPECT_EQ(SpriteOf(rows[0], "Sprite_Map"), "MapOpen_A1");
    EXPECT_EQ(Text(rows[1], "Slider_Gauge/Label_Progress"), "1/4");
    EXPECT_FALSE(Shown(rows[1], "Sprite_Clear"));
    EXPECT_TRUE(Shown(rows[2], "Sprite_ Dimmed"));
    // 221: not in the field table, the row stays empty; 222: not in the run,
    // picture and name only, and logged.
    EXPECT_EQ(SpriteOf(rows[20], "Sprite_Map"), "");
    EXPECT_EQ(SpriteOf(rows[21], "Sprite_Map"), "MapOpen_F8");
    EXPECT_EQ(Text(rows[21], "Slider_Gauge/Label_Progress"), "");
    // Searched for among the warnings instead of compared with the whole list, so other lines
    // logged while opening do not matter.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "ExpeditionData is null. FieldType[222]"), warnings.end());

    TapWidget(win, "Step_02/Main/Button_Confirm");
    Frame();
    EXPECT_TRUE(step2().p_mapRows().empty()) << "the list is cleared on leaving";
}

// The districts are paired with the children of "Map" in child order; a map
// with fewer children colours only those.
TEST_F(ResultReportsTest, MapChildrenArePairedWithDistrictsInChildOrder) {
    pf::SceneObject* object = pf::SceneObject::CreateUI("UIP_Result_Win");
    ZuUIP_ResultUI::BuildLayout(*object, true);
    pf::Transform* map = object->transform()->Find("Step_02/Main/Map");
    ASSERT_NE(map, nullptr);
    while (map->ChildCount() > 3) pf::DestroyImmediate(map->GetChild(map->ChildCount() - 1)->gameObject());
    // Child order, not names, decides: the last child becomes the first.
    map->GetChild(2)->SetAsFirstSibling();
    // Remembered before Initialize: after the move this is the former third child, and it has to
    // receive the first district.
    pf::Transform* first = map->GetChild(0);
    auto* screen = object->GetComponent<ZuUIP_ResultUI_Win>();
    screen->Initialize();
    LastBattle({kUnitClass}, {kAnimalClass});
    screen->p_step2()->SetData(true);
    const auto& items = screen->p_step2()->p_mapItems();
    // Three children are left, so three items are made although there are 22 districts; the other
    // districts are simply not drawn on the map.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]._sprite.Get(), first->gameObject()->GetComponent<pf::ui::Sprite>());
    EXPECT_EQ(items[0]._sprite->GetColor(), ZuUIP_ResultUI_Step02::COLOR_COMPLETE);
    // The third child pairs with 203, the closed district, just as in the full map above.
    EXPECT_EQ(items[2]._sprite->GetColor(), ZuUIP_ResultUI_Step02::COLOR_RESTRICT);
}

// ---- step 3 ----

class ResultRewardTest : public ResultScreensFixture {
protected:
    // Fills step 3 directly, without an event or the steps before it, so its labels can be read
    // without running a frame. The cast gives both branches of the conditional one common type.
    void OpenStep3(bool isWin) {
        ZuUIP_ResultUI* screen = isWin ? static_cast<ZuUIP_ResultUI*>(win) : lose;
        screen->SetActive(true);
        screen->p_step3()->SetData(isWin);
    }
};

TEST_F(ResultRewardTest, BeforeTheRewardReplyTheScoreIsZeroAndThePointsAreTheEstimate) {
    LastBattle({kUnitClass}, {kAnimalClass});
    // With no reply stored, the score falls back to 0 while the points still come from the run's
    // own estimate.
    run->p_gameRewardResult.reset();
    OpenStep3(false);
    EXPECT_EQ(Text(lose, "Step_03/Panel_Info/Label_Score"), "0");
    EXPECT_EQ(Text(lose, "Step_03/Panel_Info/Label_Title"), "PVE_REWARD_RESULT_LABEL_02");
    EXPECT_EQ(Text(lose, "Step_03/Panel_Info/Label_Point"), std::to_string(run->GetTotalReward(false)));
    // This test sets up no player, and the level reads 0; ResultBoosterTest shows the same label
    // with a player's experience.
    EXPECT_EQ(Text(lose, "Step_03/Panel_Info/Label_Level"), "0");
    EXPECT_FALSE(Shown(lose, "Step_03/Award_Detail"));
    EXPECT_FALSE(Shown(lose, "Step_03/Kill_Detail"));
}

TEST_F(ResultRewardTest, LostRunShowsItsFirstUnitEvenWhenFallen) {
    LastBattle({kUnitClass, kUnitClass}, {kAnimalClass});
    for (const Unit& unit : user->GetCharacters()) unit->set_p_CurHP(0.f);
    OpenStep3(false);
    EXPECT_EQ(Drawn(lose, "Step_03/Panel_Info/UIL_SkinRenderer"), std::vector<std::string>{"skin 101"});
    // Both calls look at the same team of fallen units: a lost run falls back to its first unit,
    // 101, and a won run finds nobody.
    EXPECT_EQ(ZuUIP_ResultUI_Step03::PickUnit(true), nullptr) << "a won run shows only a living unit";
}

TEST_F(ResultRewardTest, WithAnimatedPortraitsTheUnitGoesToTheSkinCameraWithItsMotion) {
    ZuUserConfig::Instance().SetPVELive2DOption(true);
    LastBattle({kUnitClass}, {kAnimalClass});
    OpenStep3(false);
    // One frame is enough here: OpenStep3 fills the step directly, so the camera events are
    // already waiting on the bus.
    Frame();
    const std::vector<ZuEventMessage>& camera = received[Obj::SKIN_CAMERA_UI];
    ASSERT_EQ(camera.size(), 2u);
    EXPECT_EQ(camera[0].eventId, static_cast<std::int32_t>(Id::SKIN_CAMERA_UI_SET_DEFAULT_SKIN));
    EXPECT_EQ(camera[0].senderId, static_cast<std::int32_t>(Obj::BATTLE_RESULT_UI));
    // The order matters: the camera gets the skin first and then the motion that this skin is to
    // play.
    EXPECT_EQ(camera[1].eventId, static_cast<std::int32_t>(Id::SKIN_CAMERA_UI_MOTION_DEFAULT_SKIN));
    ASSERT_EQ(camera[1].param.size(), 1u);
    EXPECT_EQ(camera[1].param[0].Unbox<std::string>(), "E_failed");
    EXPECT_TRUE(Drawn(lose, "Step_03/Panel_Info/UIL_SkinRenderer").empty());
}

TEST_F(ResultRewardTest, BreakdownsFillTheirRowsAndCloseEachOther) {
    LastBattle({kUnitClass}, {kAnimalClass});
    OpenStep3(true);
    TapWidget(win, "Step_03/Panel_Info/Kill");
    ASSERT_TRUE(Shown(win, "Step_03/Kill_Detail"));
    // The kills are kept by kind and grade, and the row adds up the grades of its kind. A kind
    // without kills shows 0 and is not hidden, as the Test row proves.
    EXPECT_EQ(Text(win, "Step_03/Kill_Detail/Animal/Label_Count"), "3") << "every grade of the kind";
    EXPECT_EQ(Text(win, "Step_03/Kill_Detail/Boss/Label_Count"), "1");
    EXPECT_EQ(Text(win, "Step_03/Kill_Detail/Test/Label_Count"), "0");

    TapWidget(win, "Step_03/Panel_Info/Award");
    EXPECT_FALSE(Shown(win, "Step_03/Kill_Detail"));
    ASSERT_TRUE(Shown(win, "Step_03/Award_Detail"));
    EXPECT_EQ(Text(win, "Step_03/Award_Detail/Grid/Total/Label_Count"), std::to_string(run->GetTotalReward(true)));
    EXPECT_EQ(SpriteOf(win, "Step_03/Award_Detail/Grid/Total/Sprite_Point"), "Common_Icon_PvE_Point");
    EXPECT_EQ(Text(win, "Step_03/Award_Detail/Grid/Basic/Label_Count"), "10");
    EXPECT_EQ(Text(win, "Step_03/Award_Detail/Grid/Clear/Label_Count"), "30");
    // A precondition and not the point of the test: the row may be expected to be hidden only if
    // this run really has no penalty.
    ASSERT_EQ(run->GetPenaltyReward(true), 0.f);
    EXPECT_FALSE(Shown(win, "Step_03/Award_Detail/Grid/Penalty")) << "a penalty of 0 is not shown";
    EXPECT_FALSE(Shown(win, "Step_03/Award_Detail/Grid/Booster")) << "no booster";

    TapWidget(win, "Step_03/Award_Detail/Button_Close");
    EXPECT_FALSE(Shown(win, "Step_03/Award_Detail"));
}

// The signed-in player with a running expedition booster.
class ResultBoosterTest : public ResultRewardTest {
protected:
    // The inventory is created before Replace fills it. The booster's code is the membership
    // number followed by its name, and its expiry lies one day ahead so that it still counts as
    // running.
    void SetUp() override {
        ResultRewardTest::SetUp();
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        player.p_invenManager = std::make_shared<ZuInvenManager>();
        Duskwarden::Model::InvenGoods booster;
        booster.goodsCode = std::to_string(static_cast<int>(Duskwarden::Model::GoodsType::MEMBERSHIP)) +
                            "-LABYRINTH_BOOSTER";
        booster.amount = 1;
        booster.expireDtm = pf::DateTime::Now().AddDays(1);
        player.p_invenManager->Replace(std::vector<Duskwarden::Model::InvenGoods>{booster});
        Duskwarden::Model::User user;
        user.nickname = "Ash";
        user.researcherExp = 150;
        player.UpdateUserData(user);
        // Level thresholds of 0, 100 and 300: the player's 150 lies between the second and the
        // third, so the level shown must be 2.
        GameDB::set_researcherLevel(std::make_shared<ResearchLevelDB>(pf::FromJson<ResearchLevelDB::Model>(
            R"({"researcherLevels":[{"l":1,"e":0},{"l":2,"e":100},{"l":3,"e":300}]})")));
    }
    // The level table and the player are global, so they are cleared here, or later tests would
    // find a level and a booster they never asked for. The base comes last, in reverse of SetUp.
    void TearDown() override {
        GameDB::set_researcherLevel(nullptr);
        ZuPlayerInfo::Clear();
        ResultRewardTest::TearDown();
    }
};

TEST_F(ResultBoosterTest, BoosterShowsItsIconAndHalfTheTotalAndThePlayerIsNamed) {
    LastBattle({kUnitClass}, {kAnimalClass});
    OpenStep3(true);
    EXPECT_EQ(SpriteOf(win, "Step_03/Panel_Info/Sprite_Point"), "PvE_BoosterIcon_01");
    EXPECT_EQ(Text(win, "Step_03/Panel_Info/Label_NicName"), "Ash");
    EXPECT_EQ(Text(win, "Step_03/Panel_Info/Label_Level"), "2");
    TapWidget(win, "Step_03/Panel_Info/Award");
    EXPECT_EQ(SpriteOf(win, "Step_03/Award_Detail/Grid/Total/Sprite_Point"), "PvE_BoosterIcon_01");
    ASSERT_TRUE(Shown(win, "Step_03/Award_Detail/Grid/Booster"));
    // The booster row is the run's total divided by 2, so a total of 80 would show 40.
    EXPECT_EQ(Text(win, "Step_03/Award_Detail/Grid/Booster/Label_Count"), std::to_string(run->GetTotalReward(true) / 2));
}

} // namespace
} // namespace dwtest::runresult
