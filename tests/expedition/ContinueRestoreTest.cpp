// The scene's continue against the development server: a stored run whose
// device still holds the continue save of its day enters the saved district
// again and rebuilds the search from the save; every way a continue fails
// shows the map and deletes the save; a team that died in the interrupted
// battle settles the run as a loss once.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuMD5.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_SurvivalDayUI.h"
#include "expedition/explore/search/SearchRegistration.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/PvECharacterFixture.h"
#include "tests/expedition/PvETableFiles.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionScreenRoot.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/TempDir.h"
#include "ui/base/ZuNotchAnchor.h"

namespace {

using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESceneProtocol;
using Duskwarden::PvE::ZuPvETeam;
using Duskwarden::PvE::ZuUIP_ExpeditionUI;
using Duskwarden::PvE::ZuUIP_SceneUI;
using KEY = ZuPvEGameManager::KEY;
using Slot = ZuPvETeam::CharacterID;
using Strings = std::vector<std::string>;

// StoredRun puts this key in the server's run and WriteSave puts it in the device's district
// record, so both sides name the same room.
constexpr const char* kRoom = "ROOM-CONTINUE";
// The survival day of the sample's districts: one exploration of 201.
constexpr std::int32_t kSampleDay = 1;

// The receiver of the loss message.
class LossMessage : public Duskwarden::Event::IEventReceiver {
public:
    // The ids are kept in order of arrival instead of being counted, so a test can check both
    // which message came and that it came once.
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override { events.push_back(message.eventId); }
    std::int32_t objId() const override { return 21001; } // GAME_RESULT_UI_MESSAGE_LOSE
    std::vector<std::int32_t> events;
};

// A test prepares two sides and lets the scene join them: StoredRun scripts the run the server
// returns, WriteSave fills the continue save on the device, and EnterScene loads the scene that
// compares the two. What follows is seen through the journal, where the screens note when they
// open, and through the lines, which collect the log. Both sides depend on the signed-in user, so
// a test that signs in another one has to write them again.
class ContinueRestoreTest : public dwtest::RestSessionTest {
protected:
    // SetUp registers the scene builder under this index and EnterScene loads by it, so the two
    // have to use the same value.
    static constexpr int kPvE = 8;

    void SetUp() override {
        RestSessionTest::SetUp();
        // The path comes before the reset because a PlayerPrefs reset drops only what is held in
        // memory; what is read next comes from storage, which here is the test's own empty
        // directory.
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(0.02f);
        // The builder runs on every load of the scene, not here. It therefore sees the value
        // withRadar has at that moment, and a loop that enters the scene again gets newly built
        // screens with new watches.
        pf::SceneManager::RegisterScene(kPvE, "PvE", [this](pf::Scene& scene) {
            dwtest::BuildExpeditionSceneWithMap(scene);
            if (pf::SceneObject* root = dwtest::ExpeditionScreenRootObject()) {
                // The root notes both directions, while the search and the map below note only
                // their opening. A journal of "shown", "search shown" thus means that the map
                // never opened after the root appeared.
                dwtest::ShownWatch::On(*root, [this](bool shown) { Note(shown ? "shown" : "hidden"); });
                // The search screen, with its radar unless a test takes it away.
                pf::SceneObject* search = pf::CreateChild(*root, "UIP_Search", pf::TemplateRoot::UI);
                search->AddComponent<Duskwarden::PvE::ZuUIP_SearchUI>();
                // The screen starts hidden, so a later "search shown" stands for a real opening by
                // the scene.
                search->SetActive(false);
                if (withRadar) dwtest::AddHiddenRadar(*search);
                dwtest::ShownWatch::On(*search, [this](bool shown) {
                    if (shown) Note("search shown");
                });
            }
            if (Duskwarden::PvE::ZuUIP_ExpeditionUI* map = dwtest::ExpeditionMapScreen())
                dwtest::ShownWatch::On(*map->gameObject(), [this](bool shown) {
                    if (shown) Note("map shown");
                });
        });
        // An empty builder is enough for the lobby: the entry exists in the build list, but
        // loading it creates nothing.
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        RegisterSearchScreens(); // the radar's markers
        // The view's text is copied into a string of its own, since a view does not keep its
        // characters alive. The level is not kept, so Logged compares the text alone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        SignInFreshUser();
        // One table is served from the content files and every other name is answered as absent.
        // The hook is shared by the whole process, so TearDown sets it back to null.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "PvEGlobalConstantData.xml") return std::nullopt;
            const std::string text = dw::test::PvETableFiles::Content(
                "content/bundles/lobby_common/tables/PvEGlobalConstantData.xml");
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        dwtest::InstallUnitTables();
        ExpeditionAreaDB::Model model;
        // Four fields with three districts each give twelve rows. None has district 9, which is
        // what makes the area lookup miss in the case that saves 201/9.
        for (std::int32_t field : {201, 202, 203, 211})
            for (std::int32_t district : {1, 2, 3}) {
                ExpeditionAreaData row = dwtest::DistrictRow(field, district);
                // The team positions WriteSave uses, 3.0 to 9.25, all lie within this distance.
                row.maxDistance = 20;
                model.expeditionArea.push_back(row);
            }
        model.expeditionAreaMaxClear = 3;
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(model));
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuFirebase::ResetForTests();
        // The scene builder captures this fixture, and the build list outlives the test, so the
        // list is emptied while the fixture still exists. The engine's other shared state is reset
        // as well before the base class ends the session.
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }

    // Makes the development server answer with a run that is already under way. The script is
    // addressed by user number, so this has to follow the sign-in of the user who enters the
    // scene.
    void StoredRun() {
        ZuPvEGameData record;
        record.roomKey = kRoom;
        record.startDtm = 1767000000777;
        record.difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        record.userNum = userNum;
        // The record is turned into JSON twice because "dat" is a text that itself holds JSON. The
        // inner call gives {"a":1}, the outer one "{\"a\":1}", which can stand as a string value
        // inside the script.
        dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum),
                           R"({"run": {"roomKey": ")" + std::string(kRoom) +
                               R"(", "startDtm": 1767000000777, "dat": )" + pf::ToJson(pf::ToJson(record)) + "}}");
    }

    // A unit with 0 HP counts as fallen. The blade mastery of 100 is set on every unit, so a value
    // taken from another record, such as the 640 of the first test, stands out.
    static std::shared_ptr<ZuPvECharacter> Member(std::int32_t unitClass, float hp, float bladeMastery = 100) {
        auto unit = ZuPvECharacter::BuildCharacter(0, unitClass, 201, 0, false);
        unit->SetHP(hp);
        unit->SetMastery(Duskwarden::PvE::ZuE_MASTERY_TYPE::BLADE, bladeMastery);
        return unit;
    }
    // The units are added without a slot, so the team places them in order. The first test relies
    // on this: its BattleUser text names slot 0 and means the first unit.
    static std::shared_ptr<ZuPvETeam> Team(std::vector<std::shared_ptr<ZuPvECharacter>> units, float position = 0,
                                           std::int32_t groupCode = 0) {
        auto team = std::make_shared<ZuPvETeam>();
        for (auto& unit : units) team->AddCharacter(std::move(unit));
        team->SetPosition(position);
        team->SetGroupCode(groupCode);
        return team;
    }

    // The save of a search in district 201/2 at position 7.9: two units (the
    // second fallen), one bag item, two ally and two enemy teams, drops,
    // kills and logs.
    void WriteSave(std::int32_t day = kSampleDay) {
        ZuPvEGameManager::Save_SelectDistrict(kRoom, day, 201, 2, 3);
        // Both values change on the way back: a continue takes the whole part of the position, so
        // 7.9 becomes 7, and the unit with 0 HP leaves the team as long as another one lives.
        ZuPvEGameManager::Save_UserTeam(*Team({Member(1, 150), Member(1, 0)}, 7.9f));
        Duskwarden::Model::Inventory bag;
        bag.capacity = 10;
        Duskwarden::Model::FieldItem item;
        item.fieldItemCode = "32004-cccccccccccc";
        item.item = 32004;
        item.quantity = 4;
        bag.FieldItems.push_back(item);
        ZuPvEGameManager::Save_Inventory(KEY::Inventory_Bag, bag);
        // The warehouse is empty but still has to be written. A continue that finds no warehouse
        // record fails, as one of the failure cases shows.
        ZuPvEGameManager::Save_Inventory(KEY::Inventory_Warehouse, Duskwarden::Model::Inventory{30, {}});
        // The ally groups are 11 to 18.
        std::vector<std::shared_ptr<ZuPvETeam>> enemies{
            Team({Member(1, 90)}, 5.5f, 11), Team({Member(10001, 80)}, 9.25f, 10), Team({Member(1, 90)}, 3.f, 18),
            Team({Member(10001, 80)}, 4.f, 19)};
        // Codes 11 and 18 are the two ends of the ally range, 10 and 19 their nearest neighbours
        // outside it. A bound that is off by one turns an "ally" marker into an "enemy" one or the
        // other way round.
        ZuPvEGameManager::Save_Enemies(&enemies);
        ExpeditionAreaDB::DropItems drops;
        drops.Add(32004, 2);
        ZuPvEGameManager::Save_DropItems(&drops);
        Duskwarden::Model::ZuPvEKillCounts kills;
        // The count is 3, not 1, so a restore that merely adds an entry for the kind cannot pass
        // for one that brings back the number.
        kills[ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE][ZuE_UNIT_GRADE::GRADE_COMMON] = 3;
        ZuPvEGameManager::Save_KillCount(kills);
        Duskwarden::PvE::Log::DamageLog hit;
        hit.damage = 77;
        // The hit of 77 goes in as the attack log beside a default defence log and one taken item.
        // After the restore maxDamage() has to give 77 and the run has to hold that one item.
        ZuPvEGameManager::Save_Log(hit, Duskwarden::PvE::Log::DamageLog{}, {{"32004-x", 32004, 1, 0}});
    }

    // Only starts the flow. The requests and the restore take further frames, so the tests wait
    // afterwards with Until or UntilSearchContexts.
    void EnterScene() {
        pf::SceneManager::LoadScene(kPvE);
        engine.Step(0.02f);
    }
    // Searches the whole journal, so a note left by an earlier entry ends the wait at once.
    // Whoever waits for the same note twice has to clear the journal in between.
    bool Until(std::string_view note) {
        return StepUntil([&] { return std::find(journal.begin(), journal.end(), note) != journal.end(); });
    }
    // The run's input contexts, once it has them.
    static Duskwarden::PvE::ZuPvECommandController* Commands() {
        // There is no run before the scene has made one, and the controller is held by its base
        // type, so both steps can give null. Callers ask again each frame instead of keeping the
        // pointer.
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        return run ? dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get()) : nullptr;
    }
    // The continue ends as the input contexts turn to the search.
    bool UntilSearchContexts() {
        return StepUntil(
            [] { return Commands() && Commands()->p_curState() == Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Search; });
    }
    // Compares whole lines, so a message with another prefix or other numbers does not count.
    bool Logged(std::string_view text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
    // Goes through the keys by number, 0 to 9, the ten settings of a save. A key added beyond 9
    // would go unnoticed here until the bound is raised.
    bool AnySaved() const {
        for (std::int32_t key = 0; key <= 9; ++key)
            if (ZuPvEGameManager::HasKey(static_cast<KEY>(key))) return true;
        return false;
    }
    Strings Requests() const {
        return dwtest::LabyrinthRequestLines(*server, userNum);
    }
    // The scene's radar; none without one.
    static Duskwarden::PvE::ZuUIP_Search_RadarUI* Radar() {
        ZuPvEScene* scene = Duskwarden::PvE::ZuPvESceneProtocol::sScene;
        ZuUIP_SceneUI* ui = scene ? scene->p_SceneUI() : nullptr;
        Duskwarden::PvE::ZuUIP_SearchUI* search = ui ? ui->p_uiSearch() : nullptr;
        // A search screen built with withRadar off ends the chain here with null.
        return search ? search->p_uiRadar() : nullptr;
    }
    // The search was entered in that district of field 201 with the run's
    // team, whose units it counts.
    static void ExpectSearchIn(std::int32_t district, std::int32_t units) {
        // An ASSERT in a helper leaves the helper only, and the calling test goes on. The tests
        // that use the run afterwards therefore check the pointer again.
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->p_SelectedFieldType, 201);
        ASSERT_TRUE(run->p_AreaData);
        EXPECT_EQ(run->p_AreaData->district, district);
        if (Duskwarden::PvE::ZuUIP_Search_RadarUI* radar = Radar()) {
            // Compares the team objects, not their contents: the radar has to show the run's own
            // team, since a copy would stop following its position.
            EXPECT_EQ(radar->p_myTeam, run->myTeam);
        }
        ASSERT_TRUE(run->myTeam);
        EXPECT_EQ(run->myTeam->p_Count(), units);
    }
    // The journal from the first note of `from` on.
    Strings JournalFrom(std::string_view from) const {
        const auto start = std::find(journal.begin(), journal.end(), from);
        // Notes from before the first match, such as a "hidden" while the scene was being built,
        // are left out. If the note never came the result is empty, so the comparison fails with a
        // readable difference.
        return Strings(start, journal.end());
    }

    void Note(std::string what) { journal.push_back(std::move(what)); }
    // The state of each run team's AI controller, in the run's order.
    static Strings AIStates() {
        // A team without a ZuAIController adds nothing, so four entries for four teams also prove
        // that each of them was given one.
        Strings out;
        if (const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager())
            for (const auto& team : run->enemies)
                if (const auto* ai = dynamic_cast<const Duskwarden::PvE::ZuAIController*>(team->p_AIConteoller.get()))
                    out.push_back("ai " + std::to_string(static_cast<std::int32_t>(ai->GetCurrentAIType())));
        return out;
    }
    static bool ScreensKeepClearOfTheNotch() {
        pf::SceneObject* root = dwtest::ExpeditionScreenRootObject();
        // Checks that the root exists and carries the anchor, not where the screens end up.
        return root && root->GetComponent<ZuNotchAnchor>();
    }

    dwtest::TempDir dir;
    Strings journal;
    Strings lines;
    // Read when the scene is built, so a test has to change it before EnterScene.
    bool withRadar = true;
};

TEST_F(ContinueRestoreTest, TheSavedSearchComesBackInTheSavedDistrict) {
    StoredRun();
    WriteSave();
    // The interrupted battle had raised the first unit's mastery.
    ZuPvEGameManager::Set(KEY::BattleUser,
                          R"({"pos":0.0,"gc":0,"lcr":[{"tix":0,"uc":1,"ug":201,"mstr":{"BLADE":640.0}}]})");
    EnterScene();
    ASSERT_TRUE(UntilSearchContexts());

    // The first three requests are the same when a save is ignored; selectArea is what the
    // continue adds, with the saved field and district, so the server knows of the district as
    // well.
    EXPECT_EQ(Requests(), (Strings{"info", "openAllArea/2", "update", "selectArea/201/2"}));
    ASSERT_NE(Radar(), nullptr);
    // The markers keep the order of the save and the fractions of the positions; only the user's
    // own team is put on a whole position.
    EXPECT_EQ(dwtest::RadarMarkers(*Radar()),
              (Strings{"ally 11 at 5.5", "enemy 10 at 9.25", "ally 18 at 3.0", "enemy 19 at 4.0"}));
    EXPECT_EQ(JournalFrom("shown"), (Strings{"shown", "search shown"}));
    EXPECT_EQ(AIStates(), (Strings{"ai 3", "ai 3", "ai 3", "ai 3"})) << "the run's teams wait to move";
    ExpectSearchIn(2, 1);
    EXPECT_TRUE(ScreensKeepClearOfTheNotch());
    ASSERT_NE(dwtest::ExpeditionMapScreen(), nullptr);
    EXPECT_FALSE(dwtest::ExpeditionMapScreen()->activeSelf()) << "the search, not the map";
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->myTeam);
    EXPECT_FLOAT_EQ(run->myTeam->p_Position, 7.f);
    ASSERT_EQ(run->myTeam->p_Count(), 1); // the fallen unit left
    const auto first = run->myTeam->GetCharacter(Slot::FIRST);
    ASSERT_TRUE(first);
    // The user team was saved with 100. The 640 can come only from the BattleUser record, which
    // shows that masteries gained in an interrupted battle are carried over.
    EXPECT_FLOAT_EQ(*first->p_Mastery.Find(Duskwarden::PvE::ZuE_MASTERY_TYPE::BLADE), 640.f);
    EXPECT_EQ(run->p_Bag.capacity, 10);
    ASSERT_EQ(run->p_Bag.FieldItems.size(), 1u);
    EXPECT_EQ(run->p_Bag.FieldItems[0].fieldItemCode, "32004-cccccccccccc");
    ASSERT_EQ(run->enemies.size(), 4u);
    // Index 1 is the team of group 10, so this also checks that the order of the list survives.
    EXPECT_FLOAT_EQ(run->enemies[1]->p_Position, 9.25f);
    EXPECT_TRUE(run->enemies[1]->p_isAI);
    EXPECT_EQ(run->GetKillCount(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_COMMON), 3);
    EXPECT_FLOAT_EQ(run->maxDamage(), 77);
    ASSERT_EQ(run->takenItems.size(), 1u);
    // The restore rewrites nothing; the save stays until the next handler saves.
    EXPECT_TRUE(ZuPvEGameManager::HasKey(KEY::UserTeam));
    EXPECT_TRUE(ZuPvEGameManager::HasKey(KEY::SelectedDistrict));
}

// The saved teams come back through the radar. Without it the continue still reaches the search
// with district and user team, but the run's list stays empty although four teams were saved.
TEST_F(ContinueRestoreTest, WithoutTheRadarNoSavedTeamComesBack) {
    withRadar = false;
    StoredRun();
    WriteSave();
    EnterScene();
    ASSERT_TRUE(UntilSearchContexts());
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->enemies.empty());
    EXPECT_EQ(JournalFrom("shown"), (Strings{"shown", "search shown"}));
    ExpectSearchIn(2, 1);
    EXPECT_TRUE(ScreensKeepClearOfTheNotch());
}

TEST_F(ContinueRestoreTest, ANewRunDropsTheSaveOfTheLastOne) {
    dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum),
                       R"({"run": {"roomKey": "ROOM-NEW", "startDtm": 1767000000999, "dat": ""}})");
    // The hook replaces the making of a new run, so the test supplies the data itself instead of
    // depending on the tables that the default sources read.
    ZuPvESceneProtocol::newGameData = [this](ZuE_EXPEDITION_DIFFICULTY difficulty) {
        Duskwarden::Model::ZuPvENewRunSources sources = ZuPvEGameData::DefaultNewRunSources();
        sources.equipTemplate = [](Duskwarden::Model::ZuE_WEAPON_TYPE, std::int32_t) {
            return std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{});
        };
        return ZuPvEGameData::CreateNewGameData(userNum, {1, 201, 100, 50, {}}, difficulty, {true, 1, 0}, sources);
    };
    ZuPlayerInfo::Get().p_selectPvEDifficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
    WriteSave();
    EnterScene();
    const bool shown = Until("map shown");
    // The hook captures this fixture and is static, so it is taken back before the ASSERT, which
    // would leave the test on a failed wait with the hook still set.
    ZuPvESceneProtocol::newGameData = nullptr;
    ASSERT_TRUE(shown);
    EXPECT_FALSE(AnySaved());
}

TEST_F(ContinueRestoreTest, ASaveOfAnotherDayIsIgnoredAndKept) {
    StoredRun();
    // The save is complete and names the right room; only its day, 2 instead of 1, differs from
    // the run. The scene must go to the map without selectArea, and unlike after a failed continue
    // the save stays.
    WriteSave(kSampleDay + 1);
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    EXPECT_EQ(Requests(), (Strings{"info", "openAllArea/2", "update"}));
    EXPECT_TRUE(ZuPvEGameManager::HasKey(KEY::SelectedDistrict));
}

// Each failure logs its message, shows the map and leaves no save.
TEST_F(ContinueRestoreTest, AContinueThatCannotGoOnShowsTheMapAndDropsTheSave) {
    struct Case {
        const char* message;
        // Runs after WriteSave, so each case damages one part of a save that would otherwise be
        // restored, and the message shows which check stopped it.
        std::function<void()> spoil;
    };
    const std::string prefix = "[ZuPvEScene.OnEvent - OnRecv_CONTINUE] Error: ";
    const std::vector<Case> cases = {
        {"ExpeditionData is null. fieldType[299]",
         [] { ZuPvEGameManager::Save_SelectDistrict(kRoom, kSampleDay, 299, 2, 3); }},
        {"ExpeditionAreaData is null. fieldType[201], district[9]",
         [] { ZuPvEGameManager::Save_SelectDistrict(kRoom, kSampleDay, 201, 9, 3); }},
        {"Failed to load user team data.", [] { ZuPvEGameManager::Delete(KEY::UserTeam); }},
        {"Failed to load user team data.",
         [] { ZuPvEGameManager::Set(KEY::UserTeam, R"({"pos":1.0,"lcr":[{"tix":4,"uc":1,"ug":201,"chp":9.0}]})"); }},
        {"Failed to load inventory - bag data.",
         [] { ZuPvEGameManager::Set(KEY::Inventory_Bag, R"({"cpt":2,"fis":[{"fic":"a","ic":1,"qt":-2}]})"); }},
        {"Failed to load inventory - warehouse data.", [] { ZuPvEGameManager::Delete(KEY::Inventory_Warehouse); }},
        {"Failed to load enemies data.", [] { ZuPvEGameManager::Set(KEY::Enemies, "{not json"); }},
        {"Failed to load drop items data.", [] { ZuPvEGameManager::Delete(KEY::DropItems); }},
        {"Failed to load battle enemy data.", [] { ZuPvEGameManager::Save_UserTeam(*Team({Member(1, 0)}, 3)); }},
        {"Failed to load battle enemy data.",
         [] {
             // With no living unit in the user team the continue needs the enemy of the
             // interrupted battle. The case before stores none; here one is stored, but its only
             // unit has 0 HP too, and that is refused with the same message.
             ZuPvEGameManager::Save_UserTeam(*Team({Member(1, 0)}, 3));
             ZuPvEGameManager::Save_BattleEnemy(*Team({Member(30021, 0)}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case gets a user of its own. The stored keys contain the user number, so nothing an
        // earlier case left on the device or on the server can reach this one.
        SignInFreshUser();
        StoredRun();
        WriteSave();
        c.spoil();
        // Without this the "map shown" of the case before would end the wait below before this
        // case has done anything.
        journal.clear();
        lines.clear();
        EnterScene();
        ASSERT_TRUE(Until("map shown"));
        EXPECT_TRUE(Logged(prefix + c.message));
        EXPECT_EQ(JournalFrom("shown"), (Strings{"shown", "map shown"}));
        ZuUIP_ExpeditionUI* map = dwtest::ExpeditionMapScreen();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->p_uiSurvivalDay(), nullptr);
        EXPECT_EQ(map->p_uiSurvivalDay()->p_day, ZuPvEScene::p_sGameManager()->p_SurvivalDay);
        EXPECT_TRUE(ScreensKeepClearOfTheNotch());
        EXPECT_FALSE(AnySaved());
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        // Nothing of the save reached the run.
        ASSERT_TRUE(run->myTeam);
        // The team object exists but is empty: the parts that did load, such as a good user team
        // before a damaged bag, were not handed to the run either.
        EXPECT_EQ(run->myTeam->p_Count(), 0);
        EXPECT_TRUE(run->enemies.empty());
        EXPECT_TRUE(run->p_Bag.FieldItems.empty());
        EXPECT_TRUE(run->p_killCountDic.empty());
    }
}

TEST_F(ContinueRestoreTest, AnEventWithoutItsDistrictSaveEndsTheContinue) {
    StoredRun();
    // A user team without a selected district is not enough for the scene to try a continue, so it
    // opens the map by itself. Only then is the event sent by hand, to reach the branch that finds
    // no district.
    ZuPvEGameManager::Save_UserTeam(*Team({Member(1, 10)}));
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    journal.clear();
    ZuPvEScene::RegistEvent(Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID::CONTINUE,
                            Duskwarden::PvE::ZuE_OBJECT_ID::SCENE_PROTOCOL, Duskwarden::PvE::ZuE_OBJECT_ID::SCENE);
    // The event is handled in a later frame, so the test steps until the message is in the log.
    ASSERT_TRUE(StepUntil(
        [&] { return Logged("[ZuPvEScene.OnEvent - OnRecv_CONTINUE] Error: SelectedDistrictData is null."); }));
    // The map stays up with the run's day.
    ZuUIP_ExpeditionUI* map = dwtest::ExpeditionMapScreen();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->activeInHierarchy());
    EXPECT_EQ(map->p_uiSurvivalDay()->p_day, ZuPvEScene::p_sGameManager()->p_SurvivalDay);
    // The user team saved above has to go too: a failed continue clears every key, not just the
    // one it missed.
    EXPECT_FALSE(AnySaved());
}

TEST_F(ContinueRestoreTest, ATeamThatDiedInTheBattleSettlesTheRunAsALossOnce) {
    StoredRun();
    WriteSave();
    // Overwrites the team from WriteSave with one that has no living unit. The enemy stored next
    // still has 120 HP, which makes this a lost battle instead of the unusable one in the failure
    // cases.
    ZuPvEGameManager::Save_UserTeam(*Team({Member(1, 0), Member(1, 0)}, 6.f));
    ZuPvEGameManager::Save_BattleEnemy(*Team({Member(30021, 120)}));
    LossMessage loss;
    EnterScene();
    ZuPvEScene::AddReceiver(&loss);
    ASSERT_TRUE(UntilSearchContexts());
    ASSERT_TRUE(StepUntil([&] { return !loss.events.empty(); }));
    // The wait ends at the first message. Ten more frames give a second message or a second reward
    // request the time to appear, so that "once" is really tested.
    for (int i = 0; i < 10; ++i) engine.Step(0.02f);

    EXPECT_EQ(loss.events, (std::vector<std::int32_t>{500})); // SHOW_GAME_RESULT_UI_MESSAGE
    const Strings requests = Requests();
    // Counts the one request that settles the run; the others around it are not part of this
    // check.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "reward"), 1);
    // The fallen team stays whole behind the loss message.
    EXPECT_EQ(JournalFrom("shown"), (Strings{"shown", "search shown"}));
    EXPECT_EQ(AIStates(), (Strings{"ai 3", "ai 3", "ai 3", "ai 3"})) << "the run's teams wait to move";
    ExpectSearchIn(2, 2);
    // The battle holds both sides of the interrupted battle, not started.
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    auto* battle = dynamic_cast<Duskwarden::PvE::ZuPvEBattleController*>(run->p_battleController.get());
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->GetUserTeam());
    ASSERT_TRUE(battle->GetEnemyTeam());
    // Both fallen units are in the battle, while a continue with a survivor would have dropped
    // them.
    EXPECT_EQ(battle->GetUserTeam()->p_Count(), 2);
    EXPECT_EQ(battle->GetEnemyTeam()->p_Count(), 1);
    EXPECT_EQ(battle->CurrentStateKey(), "");
    ZuPvEScene::RemoveReceiver(&loss);
}

} // namespace
