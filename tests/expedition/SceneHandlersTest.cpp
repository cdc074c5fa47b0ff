// The scene's handlers on a loaded expedition scene, frame by frame: the teams
// a search entry places (enemies, the laboratory's boss, the allies of an ally
// district and their places), the ally popup's close, a battle's start and
// end, the taking of an item, the choice of a field, and the search effect's
// end. The screen root holds a real search screen with its field, radar and
// battle-start banner, and the map; the tests read what these show.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/search/SearchRegistration.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/expedition/PvETeamFixture.h"
#include "tests/expedition/ToastRecorder.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::Stance;
using Duskwarden::PvE::ZuE_PVE_COMMAND_STATE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvECommandController;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using Duskwarden::PvE::ZuUIP_SceneUI;
using Duskwarden::PvE::ZuUIP_Search_BattleStartUI;
using Duskwarden::PvE::ZuUIP_Search_FieldUI;
using Duskwarden::PvE::ZuUIP_Search_RadarObjectUI;
using Duskwarden::PvE::ZuUIP_Search_RadarUI;
using Duskwarden::PvE::ZuUIP_SearchUI;
using Id = Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Obj = Duskwarden::PvE::ZuE_OBJECT_ID;
using Strings = std::vector<std::string>;
using Slot = ZuPvETeam::CharacterID;

// Ally group 13 (ALLY_BLADE) offers crows, which no exclusion holds back;
// 18 (ALLY_ALL) the character 1, once a search entry; 103 is the NORMAL boss;
// 2901 crows.
constexpr const char* kHandlerGroups = R"({"expeditionEnemyGroup":[
    {"cod":13,"egl":[{"uc":10001,"ug":201,"ar":1}]},
    {"cod":18,"egl":[{"uc":1,"ug":201,"ar":1}]},
    {"cod":103,"egl":[{"uc":30001,"ug":201,"ar":1}]},
    {"cod":2901,"egl":[{"uc":10001,"ug":201,"ar":1}]}],
  "expeditionEquipTemplate":[{"cod":1,"wtp":7,"idx":0,"its":[]},{"cod":51091,"wtp":7,"idx":0,"its":[]}]})";

// The one row of the item table that SetUp installs. The drop list and the bag entries below use
// the same code, since an item has to be found in the table to be taken.
constexpr std::int32_t kHandlerItem = 7301;

// The screen manager's events that the scene answers with.
struct HandlerScreenInbox : Duskwarden::Event::IEventReceiver {
    std::int32_t objId() const override { return 1001; }
    // Only keeps what arrives and answers nothing. The message is taken by value and moved into
    // the list, so it can be read after the frame that delivered it.
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override { got.push_back(std::move(message)); }
    std::vector<Duskwarden::Event::ZuEventMessage> got;
};

// Fills just the fields these tests rely on: the id decides whether the event places allies, the
// text names their group, and the count says how many are wanted. The rest keep their defaults.
ExpeditionAreaEventData HandlerAllyEvent(std::int32_t id, std::string group, std::int32_t count) {
    ExpeditionAreaEventData event;
    event.id = id;
    event.subParam1 = std::move(group);
    event.repeatCount = count;
    return event;
}

// Each test prepares the run, posts one event to the scene and looks at the outcome from several
// sides: the run's teams and search state, the command and battle controllers, the radar's
// markers, and the logged lines. The state is often set to something else first, so that a change,
// or its absence, can be seen.
class SceneHandlersTest : public dwtest::PvETeamFixture {
protected:
    void SetUp() override {
        // Both flags are set before the base SetUp, which builds the scene that the lines below
        // extend.
        withSearchField = true;
        withMap = true;
        PvETeamFixture::SetUp();
        Groups(kHandlerGroups);
        ItemDB::Model items;
        ItemData food;
        food.code = kHandlerItem;
        food.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::HEALTH_FOOD);
        food.initialBundleQty = 1;
        food.maxInventorOverlapQty = 1;
        items.items = {food};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));

        // The difficulty decides which boss waits in the laboratory; NORMAL leads to group 103 in
        // the table above.
        run->difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        run->myTeam = ZuPvETeam::BuildTeam(ZuPvECharacter::BuildCharacter(0, 7, 201, 0, false));
        ASSERT_TRUE(run->myTeam);
        run->myTeam->SetTeam(true);
        run->p_searchController = std::make_shared<dwtest::SearchStatesStandIn>();
        run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
        // The noise level from which the countdown for more animals runs. The test of a battle's
        // end tries both sides of it, with noise 59 and 60.
        run->ADD_WILD_ANIMAL_LV = 3;
        run->MAX_WILD_ANIMAL = 3;
        run->ADD_WILD_ANIMAL_TIME = 5;

        // The search screen gets its radar, with the markers' templates, and
        // its battle-start banner; the screen root is then set up as the scene
        // does for a signed-in player. The radar stays hidden, so its
        // encounter pass never runs.
        RegisterSearchScreens();
        ZuUIP_SceneUI* ui = BoundScene() ? BoundScene()->p_SceneUI() : nullptr;
        ASSERT_NE(ui, nullptr);
        pf::Transform* search = ui->transform()->Find("UIP_Search");
        ASSERT_NE(search, nullptr);
        // The radar and the banner are added before Initialize, because the search screen takes up
        // its parts by name while it is being set up. Added later, they would leave the accessors
        // empty.
        ZuUIP_Search_RadarUI::BuildTemplate(*pf::CreateChild(*search->gameObject(), "Radar", pf::TemplateRoot::UI));
        pf::CreateChild(*search->gameObject(), "BattleStart", pf::TemplateRoot::UI)
            ->AddComponent<ZuUIP_Search_BattleStartUI>();
        ui->Initialize();
        ASSERT_NE(Radar(), nullptr);
        Radar()->gameObject()->SetActive(false);
        dwtest::RecordToasts(journal, "toast ");
        run->p_battleController = Duskwarden::PvE::ZuPvEBattleController::Create();
        // Cleared as the last step, so that the tests see no entry that the preparation itself
        // caused.
        journal.clear();
    }
    void TearDown() override {
        // The table is global, so it is removed before the next test can find this item in it.
        GameDB::set_item(nullptr);
        PvETeamFixture::TearDown();
    }
    using Team = std::shared_ptr<ZuPvETeam>;

    // Sends the event as the screens do and runs one frame, which delivers it. Whatever the
    // handler posts in turn waits for another frame.
    void Post(Id id, std::vector<pf::Box> param = {}) {
        ZuPvEScene::RegistEvent(id, Obj::SCENE_UI, Obj::SCENE, std::move(param));
        Frame();
    }
    void District(std::int32_t code, ZuE_AREA_FIELD_TYPE type, std::int32_t maxDistance,
                  std::vector<ExpeditionAreaEventData> events = {}) {
        // The district always has index 1. The given distance is the length of the track on which
        // the teams are placed.
        ExpeditionAreaData row = dwtest::DistrictRow(code, 1, type);
        row.maxDistance = maxDistance;
        row.eventList = std::move(events);
        run->SetSelectedFieldData(code, row);
    }
    // The state of each run team's AI controller, in the run's order.
    Strings AIStates() const {
        Strings out;
        // Teams without an AI controller of this type are left out, so the length of the result
        // also tells how many teams have one.
        for (const Team& team : run->enemies)
            if (const auto* ai = dynamic_cast<const Duskwarden::PvE::ZuAIController*>(team->p_AIConteoller.get()))
                out.push_back(pf::Format("ai {0}", static_cast<std::int32_t>(ai->GetCurrentAIType())));
        return out;
    }
    Strings Only(std::string_view prefix) const {
        Strings out;
        for (const std::string& note : journal)
            if (note.rfind(prefix, 0) == 0) out.push_back(note);
        return out;
    }
    std::string State() const { return run->p_CurSearchStateKey(); }
    ZuUIP_SceneUI* Screens() const { return BoundScene() ? BoundScene()->p_SceneUI() : nullptr; }
    ZuUIP_Search_RadarUI* Radar() const {
        // Each link is checked, so a scene without screens gives null. SetUp asserts that the
        // radar exists, which is why the helpers below use it without asking again.
        ZuUIP_SearchUI* search = Screens() ? Screens()->p_uiSearch() : nullptr;
        return search ? search->p_uiRadar() : nullptr;
    }
    // The radar's markers of the run's teams, as "enemy 12.5" or "ally 17":
    // the marker's kind and its team's place.
    Strings Markers() const {
        Strings out;
        // Goes through the radar's own list and keeps markers whose team is still in the run. The
        // result follows the radar's order, and a marker without a team is passed over.
        for (const auto& ref : Radar()->p_uiObjects()) {
            auto* marker = dynamic_cast<ZuUIP_Search_RadarObjectUI*>(ref.Get());
            if (!marker || !marker->p_team()) continue;
            if (std::find(run->enemies.begin(), run->enemies.end(), marker->p_team()) == run->enemies.end()) continue;
            const bool ally = marker->p_ObjType() == Duskwarden::PvE::ZuE_RADAR_OBJECT::EVENT_ALLY;
            out.push_back(pf::Format(ally ? "ally {0}" : "enemy {0}", marker->p_team()->p_Position));
        }
        return out;
    }
    // Asks the radar alone and not the run. It therefore also notices a marker left behind for a
    // team that the run has already dropped, which Markers would leave out.
    bool Marked(const Team& team) const {
        for (const auto& ref : Radar()->p_uiObjects())
            if (auto* marker = dynamic_cast<ZuUIP_Search_RadarObjectUI*>(ref.Get()); marker && marker->p_team() == team)
                return true;
        return false;
    }
    ZuPvECommandController& Commands() const {
        // A cast to a reference throws if the controller is of another type, so a wrong set-up
        // ends the test here instead of going on with a null pointer.
        return dynamic_cast<ZuPvECommandController&>(*run->p_commandController);
    }
    ZuPvEBattleController& Battle() const { return dynamic_cast<ZuPvEBattleController&>(*run->p_battleController); }
    // The battle handed that enemy and is starting, the enemy first or not.
    void ExpectBattleStarting(const Team& enemy, bool enemyFirst) const {
        EXPECT_EQ(Battle().GetEnemyTeam(), enemy);
        EXPECT_EQ(Battle().GetUserTeam(), run->myTeam);
        // Stops here unless the battle is in its start state, since the parameter read below
        // belongs to that state.
        ASSERT_EQ(Battle().p_curBattleStateType(), Duskwarden::PvE::ZuE_PVE_BATTLE_STATE::Start);
        const auto& param = Battle().p_battleData()->p_curParam();
        ASSERT_FALSE(param.empty());
        EXPECT_EQ(param[0].Unbox<bool>(), enemyFirst);
    }
    // Adds a team of one unit to the run but not to the radar. Tests that need a marker add it
    // themselves.
    Team Enemy(std::int32_t unitClass, std::int32_t grade) {
        Team team = ZuPvETeam::BuildTeam(ZuPvECharacter::BuildCharacter(0, unitClass, grade, 0, false));
        run->AddEnemyTeam(team);
        return team;
    }
};

TEST_F(SceneHandlersTest, AnAllyDistrictSpreadsItsAlliesOverTheFarHalfOfTheTrack) {
    const struct {
        std::int32_t length;
        Strings places;
    } cases[] = {{20, {"ally 17", "ally 14", "ally 11"}}, {21, {"ally 18", "ally 15", "ally 12"}}};
    // Both lengths run in one test, so the teams, the journal and the command state are cleared
    // each time; otherwise the second round could pass on what the first one left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        run->enemies.clear();
        journal.clear();
        Commands().ResetState(ZuE_PVE_COMMAND_STATE::None);
        // Events below 10 and above 30 place nobody.
        District(201, ZuE_AREA_FIELD_TYPE::ALLY, c.length,
                 {HandlerAllyEvent(9, "ALLY_BLADE", 1), HandlerAllyEvent(10, "ALLY_BLADE", 3),
                  HandlerAllyEvent(31, "ALLY_BLADE", 1)});
        Post(Id::SEARCH_ENTER_SEARCHING);
        // Three allies stand 3 apart, counted back from the end: 20 - 3 = 17, then 14 and 11; with
        // 21 it is 18, 15 and 12. Even the last one stays beyond the middle, at 10 or 10.5.
        EXPECT_EQ(Markers(), c.places);
        // Ids 9 and 31 lie just outside the range and 10 is its first value, so only the three
        // allies of the middle event may appear.
        ASSERT_EQ(run->enemies.size(), 3u);
        for (const Team& team : run->enemies) EXPECT_EQ(team->groupCode, 13);
        EXPECT_EQ(AIStates(), (Strings{"ai 3", "ai 3", "ai 3"}));
        EXPECT_EQ(State(), "Ready2Action");
        // Entering also turns the commands over to searching; the loop had set them to None.
        EXPECT_EQ(Commands().p_curState(), ZuE_PVE_COMMAND_STATE::Search);
    }
}

TEST_F(SceneHandlersTest, AnUnreadableAllyGroupGivesAllAlliesAndAnAllyThatCannotBeBuiltIsSkipped) {
    // The first event names a group that does not exist and falls back to ALLY_ALL, 18. The second
    // has a valid id, 30, but a count of 0 and so adds nobody.
    District(201, ZuE_AREA_FIELD_TYPE::ALLY, 20,
             {HandlerAllyEvent(12, "NOT_A_GROUP", 3), HandlerAllyEvent(30, "ALLY_BLADE", 0)});
    Post(Id::SEARCH_ENTER_SEARCHING);
    ASSERT_EQ(run->enemies.size(), 1u) << "ALLY_ALL's one character";
    EXPECT_EQ(run->enemies.front()->groupCode, 18);
    EXPECT_EQ(Classes(*run->enemies.front()), std::vector<std::int32_t>{1});
    // Three allies are wanted, but the group has a single class. The first ally uses it up, and
    // the other two attempts are logged and skipped.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Failed to Build Ally. ZuE_ENEMY_GROUP[NONE]"), 2)
        << "the second and third find no class left";
    // The spacing follows the number wanted and not the number built, so the one ally stands at
    // 17, as the first of three did above.
    EXPECT_EQ(Markers(), Strings{"ally 17"}) << "the first of three keeps its place";
}

TEST_F(SceneHandlersTest, TheLaboratorysBossStandsAtHalfTheTrackAndABadDistrictTypePlacesNobody) {
    District(211, ZuE_AREA_FIELD_TYPE::NORMAL, 25);
    Post(Id::SEARCH_ENTER_SEARCHING);
    ASSERT_EQ(run->enemies.size(), 1u);
    EXPECT_EQ(run->enemies.front()->groupCode, 103) << "NORMAL's boss";
    EXPECT_TRUE(run->enemies.front()->GetCharacter(Slot::FIRST)->IsBoss());
    // Half of 25 is 12.5, so the odd length shows that the place is not cut to a whole number.
    EXPECT_EQ(Markers(), Strings{"enemy 12.5"});

    run->enemies.clear();
    journal.clear();
    // A type of NONE is logged with its district and places nobody, but it does not hold up the
    // search itself.
    District(201, ZuE_AREA_FIELD_TYPE::NONE, 20);
    Post(Id::SEARCH_ENTER_SEARCHING);
    EXPECT_TRUE(Logged("Invalid data. code[201], districtIdx[1], districtType[NONE]"));
    EXPECT_TRUE(run->enemies.empty());
    EXPECT_EQ(State(), "Ready2Action") << "the search starts without teams";

    // Without a district the entry is logged with the row and goes no further.
    run->SetSelectedFieldData(201, std::nullopt);
    // Set to a state other than the resting one, so that the check below can tell that the handler
    // left it alone.
    run->ChangeState_Search("Searching");
    Post(Id::SEARCH_ENTER_SEARCHING);
    EXPECT_TRUE(Logged("[ExpeditionAreaData]\nnull"));
    EXPECT_EQ(State(), "Searching");
}

TEST_F(SceneHandlersTest, AnEnemyDistrictsTeamsJoinTheRunAndTheRadarEachAtItsOwnPlace) {
    ExpeditionAreaEventData crows;
    crows.id = 110001;
    crows.subParam1 = "CROW_ALL_01";
    crows.repeatCount = 2;
    District(201, ZuE_AREA_FIELD_TYPE::NORMAL, 20, {crows});
    // Set after District, because that call is what stores the row which is changed here.
    run->p_AreaData->baseVisibility = 4;
    Post(Id::SEARCH_ENTER_SEARCHING);
    ASSERT_EQ(run->enemies.size(), 2u);
    Strings places;
    for (const Team& team : run->enemies) {
        EXPECT_EQ(team->groupCode, 2901);
        // The exact places are not fixed by the test: on a track of 20 they must lie from 3 to 19.
        EXPECT_GE(team->p_Position, 3);
        EXPECT_LE(team->p_Position, 19);
        places.push_back(pf::Format("enemy {0}", team->p_Position));
    }
    // Compared with the places the teams actually have, in the run's order, so each marker must
    // belong to its own team.
    EXPECT_EQ(Markers(), places);
    EXPECT_EQ(AIStates(), (Strings{"ai 3", "ai 3"}));
}

TEST_F(SceneHandlersTest, ClosingTheAllyPopupAfterARefusalKeepsTheAllyForTheBattle) {
    const Team ally = Enemy(3, 201);
    // The helper put the team in the run only, so the marker is added here; both have to be gone
    // at the end.
    Radar()->AddAlly(ally, 8);
    Post(Id::SEARCH_ALLY_POPUP_CLOSE);
    EXPECT_EQ(State(), "Ready2Action") << "no team: back to rest";

    // In this state a fight with the ally is already on its way, so the close must leave the team,
    // the marker and the state untouched.
    run->ChangeState_Search("EnemySpotted");
    Post(Id::SEARCH_ALLY_POPUP_CLOSE, {pf::Box(ally)});
    EXPECT_EQ(State(), "EnemySpotted");
    EXPECT_EQ(run->enemies.size(), 1u) << "the battle against it follows";
    EXPECT_TRUE(Marked(ally));

    // From another state the same event means that the meeting is over: the team leaves the run
    // and the radar, and the search returns to rest.
    run->ChangeState_Search("WaitForAction");
    Post(Id::SEARCH_ALLY_POPUP_CLOSE, {pf::Box(ally)});
    EXPECT_EQ(State(), "Ready2Action");
    EXPECT_TRUE(run->enemies.empty());
    EXPECT_FALSE(Marked(ally));
}

TEST_F(SceneHandlersTest, ABattleStartsAfterTheStartScreenAndAtOnceWithoutOne) {
    const Team boss = ZuPvETeam::BuildBossTeam(103, 30001, 201);
    ASSERT_TRUE(boss);
    run->AddEnemyTeam(boss);
    run->p_Noise = 70;
    // Started so that there is a running timer which the event can be seen to stop.
    run->StartTimer();
    ZuUIP_Search_BattleStartUI* banner = Screens()->p_uiSearch()->p_uiBattleStartUI();
    ASSERT_NE(banner, nullptr);
    // During a search its screen shows.
    Screens()->SetActive(true);
    Screens()->p_uiSearch()->SetActive(true);
    Commands().ResetState(ZuE_PVE_COMMAND_STATE::Search);
    const Team wild = Enemy(10001, 201);
    // The second parameter should say whether the enemy begins. A text in its place is taken as
    // false, which is what the check after the banner expects.
    Post(Id::SEARCH_ENTER_BATTLE, {pf::Box(wild), pf::Box(std::string("not a flag"))});
    EXPECT_EQ(State(), "EnemySpotted");
    EXPECT_FALSE(run->noiseTimer->running);
    EXPECT_TRUE(banner->p_isPlay());
    // While the banner plays, the battle knows no enemy and the commands stay with the search.
    // Both change only when it ends.
    EXPECT_EQ(Battle().GetEnemyTeam(), nullptr) << "not yet handed";
    EXPECT_EQ(Commands().p_curState(), ZuE_PVE_COMMAND_STATE::Search);
    // The banner's end hands the battle its enemy.
    for (int i = 0; i < 200 && banner->p_isPlay(); ++i) Frame();
    EXPECT_FALSE(banner->p_isPlay());
    ExpectBattleStarting(wild, false);
    EXPECT_EQ(Commands().p_curState(), ZuE_PVE_COMMAND_STATE::Battle);

    // Without a banner the battle starts at once.
    pf::DestroyImmediate(banner->gameObject());
    Commands().ResetState(ZuE_PVE_COMMAND_STATE::Search);
    Post(Id::SEARCH_ENTER_BATTLE, {pf::Box(boss), pf::Box(true)});
    // The boss replaces the first battle's enemy within the one frame of Post, and the flag passed
    // as true arrives as the enemy's first turn.
    ExpectBattleStarting(boss, true);
}

TEST_F(SceneHandlersTest, ABattlesEndRemovesTheFallenAndRestartsTheCountdownOnlyFromLevelThree) {
    const struct {
        float noise;
        bool countdown;
    } cases[] = {{59, false}, {60, true}};
    // Noise 59 is the last value below level three and 60 the first value in it, so the pair marks
    // the exact border.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noise);
        run->myTeam = ZuPvETeam::BuildTeam(ZuPvECharacter::BuildCharacter(0, 7, 201, 0, false),
                                           ZuPvECharacter::BuildCharacter(0, 1, 201, 0, false));
        run->myTeam->SetTeam(true);
        // The second unit falls before the battle ends, so the handler has one of each to sort:
        // the living unit keeps its place and the count drops from 2 to 1.
        run->myTeam->GetCharacter(Slot::SECOND)->SetHP(0);
        const Team enemy = Enemy(10001, 201);
        // The same class and grade as the beaten enemy. Only the team handed over may be removed,
        // so the comparison has to be by object and not by content.
        const Team other = Enemy(10001, 201);
        // Hidden again in each round, so that the check below proves that the event itself brought
        // the radar back.
        Radar()->gameObject()->SetActive(false);
        Radar()->AddEnemy(enemy, 5);
        // With no timer at the start, a running one afterwards can only come from this battle's
        // end. The check reads a missing timer as no countdown.
        run->noiseTimer.reset();
        run->p_Noise = c.noise;
        run->ChangeState_Search("EnemySpotted");
        Commands().ResetState(ZuE_PVE_COMMAND_STATE::Battle);
        journal.clear();
        Post(Id::SEARCH_END_BATTLE, {pf::Box(run->myTeam), pf::Box(enemy)});
        EXPECT_EQ(run->myTeam->p_Count(), 1);
        EXPECT_TRUE(run->myTeam->GetCharacter(Slot::FIRST));
        EXPECT_EQ(run->enemies, std::vector<Team>{other});
        EXPECT_EQ(State(), "Ready2Action");
        EXPECT_EQ(Commands().p_curState(), ZuE_PVE_COMMAND_STATE::Search);
        EXPECT_EQ(run->noiseTimer && run->noiseTimer->running, c.countdown);
        EXPECT_FALSE(Marked(enemy));
        EXPECT_TRUE(Radar()->activeSelf()) << "the radar shows again";
        EXPECT_EQ(AIStates(), Strings{"ai 3"}) << "the enemies left wait to move";
        run->enemies.clear();
    }
}

TEST_F(SceneHandlersTest, TakingAnItemFillsTheBagOrToastsAndAlwaysReturnsToRest) {
    FieldItem item;
    item.item = kHandlerItem;
    item.quantity = 1;
    run->p_DropItems = ExpeditionAreaDB::DropItems{{kHandlerItem, 2}};

    // A number is no item, so the handler logs it and settles on a state of its own for this case.
    Post(Id::SEARCH_ITEM_SELECT, {pf::Box(42)});
    EXPECT_TRUE(Logged("SEARCH_ITEM_SELECT error. FieldItem is null."));
    EXPECT_EQ(State(), "NothingHappens");

    // With a capacity of 0 the bag is full while still empty, which brings out the refusal without
    // filling it first.
    run->p_Bag.capacity = 0;
    lines.clear();
    Post(Id::SEARCH_ITEM_SELECT, {pf::Box(item)});
    EXPECT_EQ(Only("toast "), Strings{"toast PVE_ITEM_BAG_FULL_TM"});
    EXPECT_EQ(run->p_DropItems, (ExpeditionAreaDB::DropItems{{kHandlerItem, 2}})) << "the item stays on the ground";
    // The log line stands in for the sound: it is written when one is asked for and no source is
    // set. The refusal asks for it too.
    EXPECT_TRUE(Logged("_soundFx is Null")) << "the pick-up sound is asked for";
    EXPECT_EQ(State(), "Ready2Action");

    run->p_Bag.capacity = 4;
    // Moved away from rest, where the refusal left it, so that the return to rest is visible
    // again.
    run->ChangeState_Search("ItemFound");
    Post(Id::SEARCH_ITEM_SELECT, {pf::Box(item)});
    ASSERT_EQ(run->p_Bag.FieldItems.size(), 1u);
    EXPECT_EQ(run->p_Bag.FieldItems.front().item, kHandlerItem);
    // One piece of the two is taken, so the entry stays in the list with 1.
    EXPECT_EQ(run->p_DropItems, (ExpeditionAreaDB::DropItems{{kHandlerItem, 1}}));
    ASSERT_EQ(run->takenItems.size(), 1u);
    EXPECT_EQ(State(), "Ready2Action");
}

TEST_F(SceneHandlersTest, RemovingFromTheBagTakesTheNamedStackAndNeverAnEqualOne) {
    // The stacks differ in nothing but their key. A removal that compared item and quantity would
    // take the first one, whichever was named.
    const auto stack = [](const char* key) {
        FieldItem item;
        item.item = kHandlerItem;
        item.quantity = 1;
        item.fieldItemCode = key;
        return item;
    };
    const struct {
        const char* what;
        FieldItem sent;
        std::vector<std::string> left;
    } cases[] = {
        {"a screen's copy of the second stack", stack("b"), {"a", "c"}},
        {"a copy of a stack the bag does not hold", stack("z"), {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run->p_Bag = {};
        run->p_Bag.capacity = 4;
        run->p_Bag.FieldItems = {stack("a"), stack("b"), stack("c")};
        // The event carries a copy, as a screen would send it, so the handler cannot go by the
        // object's address. The key "b" must take the second stack, and "z" none at all.
        Post(Id::SEARCH_BAG_REMOVE_ITEM, {pf::Box(c.sent)});
        std::vector<std::string> left;
        for (const FieldItem& held : run->p_Bag.FieldItems) left.push_back(held.fieldItemCode);
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(SceneHandlersTest, AChosenFieldOffersItsFirstTwoDistrictsOrSaysWhyNot) {
    // What the map's spot choice offers: its two districts (0 for none).
    std::vector<std::pair<std::int32_t, std::int32_t>> offered;
    // Notes an offer only if the spot choice is open and then closes it, so one offer is not
    // counted again after a later refusal.
    const auto noteOffer = [&] {
        Duskwarden::PvE::ZuUIP_Expedition_SelectSpotUI* spot = Screens()->p_uiExpedition()->p_uiSelectSpot();
        if (!spot->activeSelf()) return;
        offered.emplace_back(spot->p_first ? spot->p_first->district : 0, spot->p_second ? spot->p_second->district : 0);
        spot->SetActive(false);
    };
    // The spot choice shows the field's row.
    FieldTypeDB::Model fields;
    FieldTypeData row;
    row.code = 203;
    fields.fields.push_back(row);
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
    // Run after the table is installed, since the run's fields are made from its rows; GetField
    // finds 203 only then.
    run->Initialzise_Expedition();
    ExpeditionData* field = run->GetField(203);
    ASSERT_NE(field, nullptr);
    // The limit of 3 is reached further down, when the count is set to 3 as well.
    field->SetMaxExploreCount(3);
    // Three districts are prepared, so the offer of 1 and 2 shows that the third is left out.
    field->p_Districts = {dwtest::DistrictRow(203, 1), dwtest::DistrictRow(203, 2), dwtest::DistrictRow(203, 3)};

    Post(Id::EXPEDITION_SELECT_FIELD, {pf::Box(203)});
    noteOffer();
    // The field is still closed, so it answers with a toast and nothing is offered.
    EXPECT_EQ(Only("toast "), Strings{"toast PVE_EXPEDITION_AREA_RESTRICT_TM"});
    field->SetFieldOpen(true);
    Post(Id::EXPEDITION_SELECT_FIELD, {pf::Box(203)});
    noteOffer();
    EXPECT_EQ(offered, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}}));
    field->p_Districts.resize(1);
    Post(Id::EXPEDITION_SELECT_FIELD, {pf::Box(203)});
    noteOffer();
    ASSERT_FALSE(offered.empty());
    // With one district left the second place is empty, which the helper writes down as 0.
    EXPECT_EQ(offered.back(), (std::pair<std::int32_t, std::int32_t>{1, 0}));
    // Now 3 of 3 visits are used, and the field refuses with another toast although it is open.
    field->SetExpeditionCount(3);
    Post(Id::EXPEDITION_SELECT_FIELD, {pf::Box(203)});
    noteOffer();
    EXPECT_EQ(Only("toast ").back(), "toast PVE_EXPEDITION_AREA_ENABLE_TM");
    Post(Id::EXPEDITION_SELECT_FIELD, {pf::Box(299)});
    noteOffer();
    EXPECT_TRUE(Logged("Could not find ExploreData. [ fieldType : 299 ]"));
    // Five choices were posted and only two led to an offer; the closed, the used-up and the
    // unknown field added none.
    EXPECT_EQ(offered.size(), 2u);
    GameDB::set_fieldType(nullptr);
}

TEST_F(SceneHandlersTest, TheSearchEffectsEndChangesStateOnlyForANonEmptyKeyAndAStanceIsEchoedToTheScreens) {
    ZuUIP_SceneUI* ui = Screens();
    ZuUIP_SearchUI* search = ui->p_uiSearch();
    ZuUIP_Search_FieldUI* field = search ? search->p_uiField() : nullptr;
    ASSERT_NE(field, nullptr);
    run->ChangeState_Search("Searching");
    // Every end stops the field's search effect, whatever it carries.
    const std::vector<std::vector<pf::Box>> ends = {{}, {pf::Box(std::string())}, {pf::Box(7)}};
    for (const std::vector<pf::Box>& params : ends) {
        // Started anew in each round, so every one of the three ends has to stop a running effect
        // by itself.
        field->PlaySearchEff();
        Post(Id::SEARCH_SEARCHING_END, params);
        EXPECT_FALSE(field->p_searchEffPlaying);
    }
    // No parameter, an empty text and a number all leave the state alone; only a text with
    // content, as below, is taken as a state's key.
    EXPECT_EQ(State(), "Searching");
    field->PlaySearchEff();
    Post(Id::SEARCH_SEARCHING_END, {pf::Box(std::string("ItemFound"))});
    EXPECT_EQ(State(), "ItemFound");
    EXPECT_FALSE(field->p_searchEffPlaying);

    HandlerScreenInbox screens;
    // The inbox lives on the stack and is registered by its address, so it has to be removed again
    // before the test returns.
    ZuPvEScene::AddReceiver(&screens);
    Post(Id::SEARCH_CHANGE_STANCE, {pf::Box(Stance::Fast)});
    // Post's frame brings the stance to the scene, and this second one delivers the echo that the
    // scene sends to the screens.
    Frame();
    EXPECT_EQ(run->p_Stance, Stance::Fast);
    ASSERT_EQ(screens.got.size(), 1u);
    EXPECT_EQ(screens.got[0].eventId, static_cast<std::int32_t>(Id::SEARCH_CHANGE_STANCE));
    ASSERT_EQ(screens.got[0].param.size(), 2u);
    // The echo carries two values: the event's name as text and then the stance itself.
    EXPECT_EQ(*screens.got[0].param[0].TryValue<std::string>(), "SEARCH_CHANGE_STANCE");
    EXPECT_EQ(*screens.got[0].param[1].TryValue<Stance>(), Stance::Fast);
    ZuPvEScene::RemoveReceiver(&screens);
}

} // namespace
