/*
 * Puts the prologue tutorial into chosen situations on the battle HUD and checks what it leaves
 * behind: the scripted player and battle, the stories asked for, the requests noted by the server
 * and the objects on screen. The tests work through shared singletons, so the order of calls
 * counts. EnterPrologue brings up the scene, ReachFirstStep takes it past the opening and the
 * first story, and after that a test may call a step or guide operation directly. The fixture's
 * `stories` records what was asked for and keeps a story's end pending until the test calls End.
 * Delays are checked by advancing to just before and just after the expected moment.
 */
#include "tutorial/prologue/ZuTutorialUI_Prologue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/support/DevControl.h"
#include "tests/tutorial/PrologueTutorialFixture.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"

namespace {

using Duskwarden::Model::ItemType;
using Event = ZuTutorialUI_Prologue::ZuE_EVENT_LOG_TYPE;
using Search = ZuTutorialUI_Prologue::ZuE_SEARCH_TYPE;

std::string LabelAt(const char* path) {
    Ingame_Basic* hud = Ingame_Basic::inst();
    pf::Transform* at = hud ? hud->transform()->Find(path) : nullptr;
    auto* label = at ? at->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

class PrologueTutorialTest : public dwtest::PrologueTutorialFixture {
protected:
    // Takes the last child of the current step object, which is where a search area just set up by
    // SetSearchUI is found. Returns null when the step has no children. The step object itself is
    // not checked, so the first step must have been reached.
    static pf::SceneObject* LastPlaced() {
        pf::Transform* step = Prologue()->p_goStep()->transform();
        return step->ChildCount() ? step->GetChild(step->ChildCount() - 1)->gameObject() : nullptr;
    }
    void SetUp() override {
        PrologueTutorialFixture::SetUp();
        // The table is static, so it is emptied first and then holds just these four entries. The
        // tests compare against these texts: with 4 filled in, "{0}명" becomes the "4명" read from
        // the survivor label.
        LocalizationDB::localData.clear();
        LocalizationDB::localData["{0}명"] = "{0}명";
        LocalizationDB::localData["ingame_guide_001"] = "Tap the area to search it";
        LocalizationDB::localData["actionlog/notice/fuss"] = "Noise from {0}";
        LocalizationDB::localData["actionlog/notice/gunshot"] = "Shots from {0}";
    }
    void TearDown() override {
        // Static data would otherwise carry over into the next test of the same process.
        LocalizationDB::localData.clear();
        PrologueTutorialFixture::TearDown();
    }
    // Keeps the action log's lines from now on.
    void KeepLogLines() {
        // Needs a live Ingame, so it is called after EnterPrologue. It must also come before the
        // step under test, because lines logged earlier are not replayed into logLines.
        Ingame::inst()->eventManager->OnActionLog.Subscribe(
            [this](AllLogType type, const std::string& text, const std::string&) {
                if (type == AllLogType::LOG) logLines.push_back(text);
            });
    }
    int LinesStartingWith(const std::string& start) const {
        int n = 0;
        // Searching backwards from position 0 can match nowhere but at the start, so this is a
        // prefix test, and the comparison adds 1 or 0. "Noise from X" counts for "Noise from"; "A
        // Noise from X" does not.
        for (const std::string& line : logLines) n += line.rfind(start, 0) == 0;
        return n;
    }
    // Belongs to the fixture, not to a scene, so a test that enters the prologue more than once
    // has to clear it itself.
    std::vector<std::string> logLines;
};

TEST_F(PrologueTutorialTest, StartUpWritesTheScriptedSurvivorAndBattleAndAsksTheServerOnce) {
    const std::size_t startsBefore = Noted("/tutorial/startBattle/101").size(); // the suite shares its server
    EnterPrologue();
    ZuTutorialUI_Prologue* prologue = Prologue();
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(ZuTutorialManager::Instance().p_TutorialCode, ZuE_TUTORIAL_CODE::Basic);

    // The scripted survivor, as the record table gives it.
    const PlayerContext* player = Ingame::LivePlayer();
    ASSERT_NE(player, nullptr);
    const auto& me = *player->fieldCharacter;
    EXPECT_EQ(me.userNickname, "14M-RFT04");
    EXPECT_EQ(me.characterClass, 4);
    // The expected skin is looked up in the same table the game uses, so a change of the table's
    // default does not break the test.
    EXPECT_EQ(me.activeCharacterSkinType, GameDB::character()->GetDefaultSkinType(4));
    EXPECT_EQ(me.potentialSkillId, 6001);
    // The survivor starts already hurt. Different numbers for health and maximum also show that
    // one is not simply copied from the other.
    EXPECT_EQ(player->GetHealth(), 110);
    EXPECT_EQ(player->GetMaxHealth(), 139);
    EXPECT_EQ(player->GetStamina(), 104);
    EXPECT_EQ(me.characterStance, Duskwarden::Model::CharacterStance::BATTLE);
    ASSERT_TRUE(me.inventory.has_value());
    // Has to be fatal: the next two lines index into the list.
    ASSERT_EQ(me.inventory->FieldItems.size(), 2u);
    EXPECT_EQ(me.inventory->FieldItems[0].item, 32004);
    EXPECT_EQ(me.inventory->FieldItems[1].item, 31007);
    ASSERT_NE(player->equipments, nullptr);
    const struct {
        ItemType slot;
        int code;
    } equipped[] = {{ItemType::WEAPON, 11001},        {ItemType::HEAD_PROTECTOR, 21008}, {ItemType::CHEST_PROTECTOR, 22017},
                    {ItemType::ARM_PROTECTOR, 23006}, {ItemType::LEG_PROTECTOR, 24009},  {ItemType::TRINKET, 25008}};
    for (const auto& e : equipped) {
        // The const view makes the lookup go through the const overload of GetEquipItem, so the
        // check reads the equipment without write access.
        const auto* item = std::as_const(*player->equipments).GetEquipItem(e.slot);
        ASSERT_NE(item, nullptr) << static_cast<int>(e.slot);
        EXPECT_EQ(item->item, e.code);
    }
    EXPECT_EQ(me.GetPrimitiveFamilarityValue(Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH), 70);
    // Just the fist is scripted, to 70. Blade is compared with the first ability row of class 4 to
    // show that setting one kind leaves another alone.
    const auto& firstRow = GameDB::character()->Find(4)->ability.front();
    EXPECT_EQ(me.GetPrimitiveFamilarityValue(Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE), firstRow.bladeFamiliarity)
        << "the other kinds keep the stat row's base";
    EXPECT_EQ(me.perkIdList, (std::vector<std::int32_t>{10001, 10101, 10201}));
    EXPECT_TRUE(me.woundTypes.empty());

    // The battle: area 18, the scripted restrictions, four survivors, no clock.
    EXPECT_EQ(player->currentFieldType, 18);
    const GameContext& game = *Ingame::inst()->game;
    EXPECT_EQ(game.gameStatus, GameContext::IngameStatus::Idle);
    EXPECT_EQ(game.restrictionFieldStep, 2);
    EXPECT_EQ(LabelAt("InfoCommand/Buttons/Btn_Alive/label"), "4명");
    EXPECT_EQ(LabelAt("InfoCommand/LeftTime/Label_Time"), "∞");
    ASSERT_NE(prologue->p_job().FindEnemy(ZuTutorialUI_Prologue::ENEMY_NAME), nullptr);

    // Covered from the next frame; the dimmer catches touches unseen, without a skip button.
    Frames(2);
    ASSERT_NE(prologue->p_fadeInOut(), nullptr);
    EXPECT_EQ(prologue->p_fadeInOut()->p_panel()->Alpha(), 1.f);
    ASSERT_NE(prologue->p_touchBG(), nullptr);
    EXPECT_FLOAT_EQ(prologue->p_touchBG()->p_sprBG()->Alpha(), ZuTutorialUI_Prologue::DEFAULT_ALPHA);
    EXPECT_FALSE(prologue->p_touchBG()->p_goBtnSkip()->ActiveSelf());
    EXPECT_FALSE(prologue->p_goSystemMessage()->ActiveSelf());
    EXPECT_FALSE(prologue->p_goBlackScreen()->ActiveSelf());
    EXPECT_TRUE(ZuTutorialManager::Instance().IsOnBackLock()) << "the back key stays locked";

    // One battle start of tutorial 101, carrying the battle options; its reply plays the opening.
    ASSERT_TRUE(StepUntil([] { return Opening() && Opening()->p_isRunning(); }));
    const auto starts = Noted("/tutorial/startBattle/101");
    // Compared with the count taken before entering, since requests of earlier tests stay noted.
    // It is fatal because back() below needs an entry.
    ASSERT_EQ(starts.size(), startsBefore + 1);
    EXPECT_TRUE(starts.back()["body"].contains("tll")) << "the battle options go with it: " << starts.back().dump();
    EXPECT_EQ(Opening()->_data.openSceneNum, 1);
    EXPECT_TRUE(Opening()->_data.wantRecordEventLog);
    EXPECT_EQ(Opening()->_data.playType, ZuTutorialOpening::ZuE_PLAY_TYPE::TutorialOpening);
    EXPECT_TRUE(stories.asked.empty()) << "no story before the opening ends";
}

TEST_F(PrologueTutorialTest, WithoutItsCharacterClassTheSurvivorIsLeftOutButTheBattleAndTheOpeningStillCome) {
    // The empty table must be in place before EnterPrologue, as the survivor is written while the
    // prologue is being entered.
    GameDB::set_character(std::make_shared<CharacterDB>());
    EnterPrologue();
    ZuTutorialUI_Prologue* prologue = Prologue();
    ASSERT_NE(prologue, nullptr);
    // The player object still exists without its class, so the name is what tells whether the
    // scripted values were written.
    EXPECT_NE(Ingame::LivePlayer()->fieldCharacter->userNickname, ZuTutorialUI_Prologue::MY_NAME);
    EXPECT_EQ(prologue->p_job().FindEnemy(ZuTutorialUI_Prologue::ENEMY_NAME), nullptr) << "the enemy comes with it";
    EXPECT_EQ(LabelAt("InfoCommand/LeftTime/Label_Time"), "∞");
    EXPECT_EQ(Ingame::inst()->game->restrictionFieldStep, 2);
    EXPECT_TRUE(StepUntil([] { return Opening() && Opening()->p_isRunning(); }));
}

TEST_F(PrologueTutorialTest, TheOpeningsEndStartsTheFirstStoryOnceAndStepOneASecondAfterIt) {
    EnterPrologue();
    ASSERT_TRUE(StepUntil([] { return Opening() && Opening()->p_isRunning(); }));
    ZuTutorialOpening* opening = Opening();
    opening->EndStoryScene();
    // The first call has already asked for the story. Were the second to count as well, two
    // entries would be recorded and the size check below would fail.
    opening->EndStoryScene(); // a second end in the same run changes nothing
    ASSERT_EQ(stories.asked.size(), 1u);
    EXPECT_EQ(stories.asked[0].code, "Tutorial_1");
    EXPECT_TRUE(stories.asked[0].isEndDestroy);
    EXPECT_FALSE(opening->gameObject()->ActiveSelf()) << "hidden once the story starts";
    EXPECT_EQ(Prologue()->p_prologueStep(), 0);

    ASSERT_TRUE(stories.End());
    // The two waits straddle the one-second delay: 0.9 s is still step 0, and 0.9 + 0.2 = 1.1 s is
    // step 1.
    Seconds(0.9f);
    EXPECT_EQ(Prologue()->p_prologueStep(), 0) << "not before a second";
    EXPECT_LT(Prologue()->p_fadeInOut()->p_panel()->Alpha(), 1.f) << "the cover is clearing";
    Seconds(0.2f);
    EXPECT_EQ(Prologue()->p_prologueStep(), 1);
    ASSERT_NE(Prologue()->p_goStep(), nullptr);
    EXPECT_EQ(Prologue()->p_goStep()->Name(), "Step2") << "the manager's own first step came before";
    EXPECT_EQ(stories.asked.size(), 1u);
}

TEST_F(PrologueTutorialTest, TheFirstSearchCoversTheScreenUntilItsTapAndASecondTapChangesNothing) {
    EnterPrologue();
    ReachFirstStep();
    ZuTutorialUI_Prologue* prologue = Prologue();
    EXPECT_TRUE(prologue->p_goBlackScreen()->ActiveSelf());
    EXPECT_TRUE(prologue->p_goSystemMessage()->ActiveSelf());
    EXPECT_EQ(prologue->p_lblSystemMessage()->Text(), "Tap the area to search it");
    EXPECT_FALSE(EffectManager::inst()->IsMuteSound()) << "the battle's own sounds come back with the first step";

    pf::SceneObject* copy = TappableCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "SearchCollider");
    // Read before the tap as the base for both comparisons. A search costs 3, so a starting 104
    // becomes 101, and a second tap that counted would make it 98.
    const float stamina = Ingame::LivePlayer()->GetStamina();
    Tap(copy);
    EXPECT_TRUE(prologue->p_isSearching());
    EXPECT_FALSE(prologue->p_goBlackScreen()->ActiveSelf()) << "uncovered at the tap, before the find shows";
    EXPECT_FALSE(prologue->p_goSystemMessage()->ActiveSelf());
    EXPECT_EQ(Ingame::LivePlayer()->GetStamina(), stamina - 3);
    Tap(copy);
    // Lets a wrongly accepted second tap take effect before stamina and step are compared.
    Frames(2);
    EXPECT_EQ(Ingame::LivePlayer()->GetStamina(), stamina - 3) << "the second tap is ignored";
    EXPECT_EQ(prologue->p_prologueStep(), 1);
}

TEST_F(PrologueTutorialTest, GuideOperationsKeepTheirEdges) {
    EnterPrologue();
    ReachFirstStep();
    ZuTutorialUI_Prologue* prologue = Prologue();

    // An empty key hides the guide line; a key shows its text.
    prologue->SetSystemMessage("ingame_guide_001");
    EXPECT_TRUE(prologue->p_goSystemMessage()->ActiveSelf());
    prologue->SetSystemMessage("");
    EXPECT_FALSE(prologue->p_goSystemMessage()->ActiveSelf());

    // An enemy search answers at the tap, without waiting for the encounter.
    int answered = 0;
    prologue->SetSearchUI(Search::Enemy, [&] { ++answered; }, "");
    // Picks the newest child of the step object instead of searching for whatever can be tapped,
    // so the tap goes to the area this call placed.
    pf::SceneObject* enemyCopy = LastPlaced();
    Tap(enemyCopy);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(prologue->p_isSearching()) << "cleared once its answer ran";

    // A search without an answer stays searching.
    prologue->SetSearchUI(Search::Item, nullptr, "");
    // With a null answer nothing runs that would clear the searching flag, unlike the enemy search
    // above, whose flag is cleared once its answer has run.
    Tap(LastPlaced());
    EXPECT_TRUE(prologue->p_isSearching());

    // WaitActive on an object without a panel answers as soon as it is active;
    // with a panel, only once the panel is opaque.
    pf::SceneObject* plain = pf::SceneObject::Create("Plain");
    plain->SetActive(false);
    int plainShown = 0;
    prologue->WaitActiveSceneObject(plain, true, [&] { ++plainShown; });
    Seconds(0.7f);
    EXPECT_EQ(plainShown, 0);
    plain->SetActive(true);
    // The wait need not answer in the very frame the object becomes active; 0.35 s leaves it time
    // to notice the change. The panel case below allows the same.
    Seconds(0.35f);
    EXPECT_EQ(plainShown, 1);
    pf::SceneObject* panelled = pf::SceneObject::Create("Panelled");
    auto* panel = panelled->AddComponent<pf::ui::Panel>();
    // Half transparent while the object is active, so activity alone cannot satisfy the wait. A
    // full second passes without an answer before the alpha is raised.
    panel->SetAlpha(0.5f);
    int panelShown = 0;
    prologue->WaitActiveSceneObject(panelled, true, [&] { ++panelShown; });
    Seconds(1.f);
    EXPECT_EQ(panelShown, 0) << "active but not fully shown";
    panel->SetAlpha(1.f);
    Seconds(0.35f);
    EXPECT_EQ(panelShown, 1);

    // The dialogue box keeps the place of its first use, also after the portrait moves.
    prologue->SetMessageBoxUI({MessageInfo("speechbubble_char_zuzozad_001")}, nullptr);
    ASSERT_TRUE(prologue->p_setMessageBoxPos());
    const pf::Vector3 first = prologue->p_messageBox()->transform()->LocalPosition();
    EXPECT_EQ(first, prologue->p_messageBoxPos());
    pf::SceneObject* portrait = ZuObjectFinder::FindChild(Ingame_Basic::inst()->gameObject(), "SkinRenderer");
    ASSERT_NE(portrait, nullptr);
    // Moves the portrait clearly away, so a box position worked out anew from the portrait would
    // differ from the first one.
    portrait->transform()->SetLocalPosition(portrait->transform()->LocalPosition() + pf::Vector3(300, 200, 0));
    prologue->SetMessageBoxUI({MessageInfo("speechbubble_char_zuzozad_002")}, nullptr);
    EXPECT_EQ(prologue->p_messageBox()->transform()->LocalPosition(), first);

    // Health is capped at its maximum; stamina is not.
    prologue->SetHealth(500);
    EXPECT_EQ(Ingame::LivePlayer()->GetHealth(), Ingame::LivePlayer()->GetMaxHealth());
    const float maxStamina = Ingame::LivePlayer()->GetMaxStamina();
    // The value passed is an amount added to the present stamina. Were it the new value, stamina
    // would end equal to the maximum and not above it.
    prologue->SetStamina(maxStamina);
    EXPECT_GT(Ingame::LivePlayer()->GetStamina(), maxStamina);
}

TEST_F(PrologueTutorialTest, NoiseAndGunShotNoticesRepeatEveryFourSecondsWhileTheirDialogueReadsAndNeverAfter) {
    const struct {
        // A pointer to member lets one loop run both steps; it is called through `->*` on the
        // current prologue, which is a new lookup in each pass.
        void (ZuTutorialUI_Prologue::*step)();
        const char* notice; // the text of the area's notice
        Event milestone;
        // What the end of the dialogue takes from the player, measured across ReadDialogue alone:
        // 5 for Step_56, nothing for Step_70.
        float staminaLost;
        int next;
        const char* nextStory;
    } cases[] = {
        {&ZuTutorialUI_Prologue::Step_56, "Noise from", Event::Play1End, 5, 57, "Tutorial_2"},
        {&ZuTutorialUI_Prologue::Step_70, "Shots from", Event::Play2End, 0, 71, "Tutorial_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        EnterPrologue();
        ReachFirstStep();
        ZuTutorialUI_Prologue* prologue = Prologue();
        // Drops the lines of the previous case, whose notices would be counted if both cases used
        // the same text. Listening starts before the step runs because its first notice comes at
        // once.
        logLines.clear();
        KeepLogLines();
        const auto notices = [this, &c] { return LinesStartingWith(c.notice); };
        (prologue->*c.step)();
        EXPECT_EQ(notices(), 1) << "at once";
        // With the first notice at 0 s, the waits end at 3.9, 4.1 and 8.1 s. That gives 1, 2 and 3
        // notices: the repeats fall at 4 and 8 s.
        Seconds(3.9f);
        EXPECT_EQ(notices(), 1);
        Seconds(0.2f);
        EXPECT_EQ(notices(), 2);
        Seconds(4.f);
        EXPECT_EQ(notices(), 3);
        const float stamina = Ingame::LivePlayer()->GetStamina();
        ReadDialogue();
        EXPECT_EQ(prologue->p_reportedEvents().back(), c.milestone);
        EXPECT_EQ(Ingame::LivePlayer()->GetStamina(), stamina - c.staminaLost);
        // Counted again and not taken as 3, since reading the dialogue may itself last long enough
        // for another notice. The 9 s that follow would hold two more repeats if they went on.
        const int atEnd = notices();
        Seconds(9.f);
        EXPECT_EQ(notices(), atEnd) << "the dialogue's end stops the notices";
        EXPECT_EQ(prologue->p_prologueStep(), c.next);
        ASSERT_FALSE(stories.asked.empty());
        EXPECT_EQ(stories.asked.back().code, c.nextStory) << "played once the screen is covered";
        EXPECT_EQ(prologue->p_fadeInOut()->p_panel()->Alpha(), 1.f);
        // Both the story record and the tutorial are reset before the scene changes, so the next
        // case enters from the start scene and its checks on the last story see its own.
        stories = {};
        ZuTutorialManager::Instance().ResetTutorial();
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
        StepUntil([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::StartScene; });
    }
}

TEST_F(PrologueTutorialTest, TheEndClearsTutorial101AndLoadsTheLobbyAlsoWhenTheClearFails) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the clear refused" : "the clear answered");
        // Switches the server's reply for the second pass only. The setting lives in the server
        // the suite shares, which is why the normal variant is put back at the end.
        if (refused) dwtest::DevControl(*server, "/_dev/tutorial/variant", R"({"variant": "clear_not_started"})");
        EnterPrologue();
        ReachFirstStep();
        ZuTutorialUI_Prologue* prologue = Prologue();
        // Jumps from the first step straight to the last one. The one story already recorded is
        // that of the opening, so the closing story must be the second.
        prologue->Step_71();
        EXPECT_EQ(stories.asked.size(), 1u) << "not before the screen is covered";
        Seconds(1.2f);
        ASSERT_EQ(stories.asked.size(), 2u);
        EXPECT_EQ(stories.asked.back().code, "Tutorial_3");
        EXPECT_FALSE(stories.asked.back().isEndDestroy) << "its view stays until the lobby";
        // Counted before the story ends, because that end is what sends the clear.
        const std::size_t clearsBefore = Noted("/tutorial/clear/101").size();
        ASSERT_TRUE(stories.End());
        ASSERT_TRUE(StepUntil([] {
            return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene;
        }));
        // Exactly one more request in both passes: by the time the lobby is loaded, a refused
        // clear has not been sent again.
        EXPECT_EQ(Noted("/tutorial/clear/101").size(), clearsBefore + 1);
        EXPECT_EQ(ZuTutorialManager::Instance().p_curTutorial(), nullptr) << "the tutorial ended";
        stories = {};
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
        StepUntil([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::StartScene; });
    }
    dwtest::DevControl(*server, "/_dev/tutorial/variant", R"({"variant": "normal"})");
}

} // namespace
