// The expedition scene's exchange with the development server's "/labyrinth/"
// paths, the scene loaded as the game loads it: a stored and a new run to the
// map (requests in order, the upload read back as the record), the district
// the server confirms, the reward at most once, and the replies that send the
// player back to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/map/ZuUIP_SurvivalDayUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/support/DevControl.h"
#include "tests/support/ExpeditionLoopback.h"
#include "ui/base/ZuNotchAnchor.h"

namespace {

using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESceneProtocol;
using Duskwarden::PvE::ZuUIP_ExpeditionUI;
using Strings = std::vector<std::string>;

using dwtest::Noted;

ExpeditionAreaData Row(std::int32_t fieldType, std::int32_t district, ZuE_AREA_FIELD_TYPE type) {
    ExpeditionAreaData row = dwtest::DistrictRow(fieldType, district, type);
    row.maxDistance = 20;
    return row;
}

// The scene's guide requests, noted as "guide KEY".
struct ProtocolGuideRequests : Duskwarden::Event::IEventReceiver {
    // Keeps a reference to the fixture's journal, so the receiver must not outlive the test that
    // made it.
    explicit ProtocolGuideRequests(Strings& journal) : journal(journal) {}
    std::int32_t objId() const override { return static_cast<std::int32_t>(Duskwarden::PvE::ZuE_OBJECT_ID::SCENE); }
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override {
        // The empty check has to come before param[0] is read. A first parameter that isn't a
        // string is dropped by TryValue, so only requests that carry a text key are noted.
        if (message.eventId !=
                static_cast<std::int32_t>(Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID::SHOW_TUTORIAL_GUIDE_UI) ||
            message.param.empty())
            return;
        if (const std::string* key = message.param[0].TryValue<std::string>()) journal.push_back("guide " + *key);
    }
    Strings& journal;
};

class ExpeditionProtocolTest : public dwtest::ExpeditionLoopbackTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        StartSignedIn(0.02f, true);
        InstallAreas(MapDistricts({{202, 1}}));

        StandInSceneUI();
        screensShown = [this](bool shown) { Note(shown ? "shown" : "hidden"); };
        // Only the map coming up is noted, not its hiding, so a journal compared as a whole holds
        // no entry for a hidden map.
        mapShownChanged = [this](bool shown) {
            if (shown) Note("map shown");
        };
        NewRunsWithEmptyEquipment();
    }
    void TearDown() override {
        EndVisit();
        RestSessionTest::TearDown();
    }

    void Script(const std::string& body) { ScriptLabyrinth(body); }
    // Scripts a run whose "dat" is empty, unlike the stored runs. The room is pasted into the JSON
    // unescaped, so it must not contain quotes or backslashes, and the start goes out as a bare
    // number.
    void NewRun(const std::string& room, std::int64_t start) {
        Script(R"({"run": {"roomKey": ")" + room + R"(", "startDtm": )" + std::to_string(start) + R"(, "dat": ""}})");
    }

    // Steps frames until the journal holds exactly this note. A note from earlier counts too, so a
    // test that enters the scene twice has to clear the journal in between, or the second wait
    // ends at once.
    bool Until(std::string_view note) {
        return StepUntil([&] { return Noted_(note); });
    }
    bool UntilLobby() {
        return StepUntil([] { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); });
    }
    bool Noted_(std::string_view note) const {
        return std::find(journal.begin(), journal.end(), note) != journal.end();
    }

    // This user's "/labyrinth/" requests as "route/rest-of-path".
    Strings Requests() const { return dwtest::LabyrinthRequestLines(*server, userNum); }
    // Gives the body of the latest request on that route, or nothing when none was noted. An
    // earlier upload in the same visit is therefore hidden by a later one.
    std::optional<std::string> LastBody(std::string_view route) const {
        const std::vector<Noted> noted = NotedOf(route);
        return noted.empty() ? std::nullopt : noted.back().body;
    }

    void Note(std::string what) { journal.push_back(std::move(what)); }

    // The map screen's item of that area shows it open.
    static bool MapAreaOpen(std::int32_t field) {
        // A missing screen, mini map or item gives false as well, so a false alone doesn't prove a
        // closed area. Checks that 201 and 202 are open show that the map itself was found.
        Duskwarden::PvE::ZuUIP_ExpeditionUI* map = dwtest::ExpeditionMapScreen();
        Duskwarden::PvE::ZuUIP_MapItemUI* item = map && map->p_uiMiniMap() ? map->p_uiMiniMap()->GetFieldByType(field)
                                                                           : nullptr;
        return item && item->p_isOpen();
    }

    Strings journal;
};

TEST_F(ExpeditionProtocolTest, AStoredRunContinuesOnceMoreReachesTheMapAndUploadsItsRecord) {
    // The last argument is the count stored with the run, and entering the scene raises it by one:
    // 2 here is expected as 3 below, both in the run and in its upload.
    StoredRun("ROOM-STORED", 1767000000123, 2);
    // Both bans have the same offsets and both list 20, but only the one for class 7 also lists
    // 70. The lists have to be in place before the scene is entered, since the visit fetches them
    // itself.
    dwtest::DevControl(
        *server, "/_dev/characters/banList",
        R"({"userNum": )" + std::to_string(userNum) +
            R"(, "banList": {"characterBanList": [{"bml": [20, 70], "cls": 7, "bdtmOffsetMs": -1, "edtmOffsetMs": 9000000},
                              {"bml": [20], "cls": 9, "bdtmOffsetMs": -1, "edtmOffsetMs": 9000000}], "gameStatusBanList": []}})");
    EnterScene();
    // The scene holds the guide the map asks for its first page.
    Duskwarden::PvE::ZuUIP_TutorialGuideUI::BuildTemplate(*pf::SceneObject::CreateUI("UIP_Guide"));
    ProtocolGuideRequests guideRequests(journal);
    ZuPvEScene::AddReceiver(&guideRequests);
    const bool guideAsked = Until("guide PVE_TUTORIAL_EXPEDITION");
    // The receiver is a local, so it is taken off before the assertion. A failing ASSERT returns
    // from the test, and the scene would be left with a pointer to a destroyed object.
    ZuPvEScene::RemoveReceiver(&guideRequests);
    ASSERT_TRUE(guideAsked);
    // Compares the whole journal, so the order counts and an extra note fails too: the screens are
    // hidden first, shown again, then the map comes up and asks for its guide.
    EXPECT_EQ(journal, (Strings{"hidden", "shown", "map shown", "guide PVE_TUTORIAL_EXPEDITION"}));
    // The number after openAllArea follows the run's difficulty: 2 for this stored run, 3 for the
    // new run started with HARD in the next test.
    EXPECT_EQ(Requests(), (Strings{"info", "openAllArea/2", "update"}));

    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->continueCount, 3);
    EXPECT_EQ(run->roomKey, "ROOM-STORED");
    // The map was redrawn from the run, and the screens keep clear of the notch.
    ZuUIP_ExpeditionUI* map = dwtest::ExpeditionMapScreen();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->p_uiSurvivalDay(), nullptr);
    EXPECT_EQ(map->p_uiSurvivalDay()->p_day, run->p_SurvivalDay);
    EXPECT_TRUE(MapAreaOpen(201));
    EXPECT_TRUE(MapAreaOpen(202));
    EXPECT_FALSE(MapAreaOpen(203));
    EXPECT_NE(dwtest::ExpeditionScreenRootObject()->GetComponent<ZuNotchAnchor>(), nullptr);
    EXPECT_TRUE(run->p_InitComplete);
    EXPECT_EQ(ZuPvESceneProtocol::roomKey, "ROOM-STORED");
    EXPECT_EQ(ZuPvESceneProtocol::startDtm, 1767000000123);
    // The sample's districts: 201 has one cleared and two open, 202 one open.
    ASSERT_NE(run->GetField(201), nullptr);
    EXPECT_TRUE(run->GetField(201)->p_IsOpen);
    EXPECT_EQ(run->GetField(201)->p_ExpeditionCount, 1);
    EXPECT_EQ(run->p_SurvivalDay, 1);
    EXPECT_TRUE(Logged("Continue Count : 3"));

    // The upload reads back as the record of this run.
    const std::optional<std::string> body = LastBody("update");
    ASSERT_TRUE(body);
    // The body is a JSON string whose text is itself the record, so it is decoded twice: FromJson
    // takes off the outer quoting, then FromServerJson reads the record.
    const std::optional<ZuPvEGameData> uploaded = ZuPvEGameData::FromServerJson(pf::FromJson<std::string>(*body));
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->userNum, userNum);
    EXPECT_EQ(uploaded->roomKey, "ROOM-STORED");
    EXPECT_EQ(uploaded->startDtm, 1767000000123);
    EXPECT_EQ(uploaded->continueCount, 3);
    EXPECT_EQ(uploaded->survivalDay, 1);
    EXPECT_TRUE(uploaded->defDamageLog);
    EXPECT_TRUE(Logged("[ZuPvEGameData - json]\n"));

    // The bans of the expedition's play mode only, beside the area fetch.
    ASSERT_TRUE(StepUntil([&] { return !run->p_banUnitClasses.empty(); }));
    // Class 9 is left out because its ban lists only 20. As the two bans differ in nothing else
    // but the class, it is the 70 that lets class 7 through.
    EXPECT_EQ(run->p_banUnitClasses, (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(Logged("[ZuPvESceneProtocol - OnRecv_Start] Ban[7]"));
}

TEST_F(ExpeditionProtocolTest, ANewRunTakesTheRepliesRoomAndStartAndTheChosenDifficulty) {
    NewRun("ROOM-NEW", 1767000000999);
    // Chosen before the scene is entered, because the new run takes its difficulty from the player
    // info. The area request of that same entry already carries it.
    ZuPlayerInfo::Get().p_selectPvEDifficulty = ZuE_EXPEDITION_DIFFICULTY::HARD;
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    EXPECT_EQ(Requests(), (Strings{"info", "openAllArea/3", "update"}));
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->difficulty, ZuE_EXPEDITION_DIFFICULTY::HARD);
    // A new run starts at 0, where a stored one comes back with its count raised by one.
    EXPECT_EQ(run->continueCount, 0);
    EXPECT_EQ(run->roomKey, "ROOM-NEW");
    EXPECT_EQ(ZuPvESceneProtocol::startDtm, 1767000000999);

    const std::optional<ZuPvEGameData> uploaded = ZuPvEGameData::FromServerJson(
        pf::FromJson<std::string>(LastBody("update").value_or("\"\"")));
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->roomKey, "ROOM-NEW");
    EXPECT_EQ(uploaded->startDtm, 1767000000999);
    EXPECT_EQ(uploaded->difficulty, ZuE_EXPEDITION_DIFFICULTY::HARD);
}

TEST_F(ExpeditionProtocolTest, TheDistrictEnteredIsTheOneTheServerMarksSelected) {
    StoredRun("ROOM-S", 1767000000000, 0);
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();
    ASSERT_NE(protocol, nullptr);

    struct Case {
        const char* what;
        ExpeditionAreaData sent;
        std::string path;
    };
    // A path district goes by its code, an ordinary one by its number.
    const Case cases[] = {
        {"ordinary", Row(201, 2, ZuE_AREA_FIELD_TYPE::NORMAL), "selectArea/201/2"},
        {"path", Row(202, 1, ZuE_AREA_FIELD_TYPE::PATH), "selectArea/202/202"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In both cases the server answers with 201/3, which is neither of the districts sent. A
        // protocol that passed on its own row instead of the reply's would fail here.
        Script(R"({"selectInstead": {"ara": 201, "dst": 3}})");
        std::optional<std::pair<std::int32_t, std::int32_t>> entered;
        // The row is passed by address. It lives in the cases array, which outlasts the wait for
        // the reply.
        protocol->OnSend_SelectDistrict(c.sent.fieldType, &c.sent,
                                        [&](std::int32_t field, const ExpeditionAreaData& row) {
                                            entered = {field, row.district};
                                        });
        ASSERT_TRUE(StepUntil([&] { return entered.has_value(); }));
        EXPECT_EQ(*entered, (std::pair<std::int32_t, std::int32_t>{201, 3}));
        // The request still names what was sent, while the continuation and the run's selection
        // hold what came back. For the path row, field 202 with district 1 goes out as 202/202.
        EXPECT_EQ(Requests().back(), c.path);
        EXPECT_EQ(ZuPvEScene::p_sGameManager()->p_SelectedFieldType, 201);
        EXPECT_EQ(ZuPvEScene::p_sGameManager()->p_SelectedDistrict(), 3);
    }

    // The clear of the entered district earns the search's experience and ends the search.
    bool cleared = false;
    protocol->OnSend_ClearDistrict([&] { cleared = true; });
    ASSERT_TRUE(StepUntil([&] { return cleared; }));
    // The closing 2 is not the district entered, which is 3 at this point.
    EXPECT_EQ(Requests().back(), "clearArea/201/2");
}

TEST_F(ExpeditionProtocolTest, AClearForACompleteFieldStillEndsTheSearch) {
    StoredRun("ROOM-C", 1767000000000, 0);
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // A count of 3 makes field 201 complete, so the clear earns nothing, yet its continuation must
    // still run or the search would never end.
    run->GetField(201)->SetExpeditionCount(3);
    // The selection is set on the run directly, so this test needs no select request before the
    // clear.
    run->SetSelectedFieldData(201, Row(201, 2, ZuE_AREA_FIELD_TYPE::NORMAL));
    // Set right before the clear, so experience added by mistake would show as a number other than
    // 4.
    run->globalExp = 4;
    bool cleared = false;
    ZuPvEScene::p_Protocol()->OnSend_ClearDistrict([&] { cleared = true; });
    ASSERT_TRUE(StepUntil([&] { return cleared; }));
    EXPECT_FLOAT_EQ(run->globalExp, 4) << "no experience for a complete field";
    EXPECT_TRUE(Logged("Field[201] is missing or complete: no experience."));
}

TEST_F(ExpeditionProtocolTest, TheRewardIsAskedForOnceAVisitWithTheExactStart) {
    StoredRun("ROOM-R", 1767000000123, 1);
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    ZuPvEScene::p_sGameManager()->p_killCountDic[ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE][ZuE_UNIT_GRADE::GRADE_RARE] = 2;

    std::optional<LabyrinthRewardResult> reward;
    ZuPvEScene::p_Protocol()->OnSend_Reward(true, 0, [&](const LabyrinthRewardResult& r) { reward = r; });
    ASSERT_TRUE(StepUntil([&] { return reward.has_value(); }));
    EXPECT_EQ(reward->score, 4200);
    ASSERT_TRUE(ZuPvEScene::p_sGameManager()->p_gameRewardResult);
    // The result is handed to the continuation and also kept on the run.
    EXPECT_EQ(ZuPvEScene::p_sGameManager()->p_gameRewardResult->score, 4200);

    const std::optional<std::string> body = LastBody("reward");
    ASSERT_TRUE(body);
    // Unlike the upload, this body is a plain JSON object, so one decoding is enough.
    const auto sent = pf::FromJson<LabyrinthResultParam>(*body);
    EXPECT_TRUE(sent.isWin);
    EXPECT_EQ(sent.difficulty, 2);
    EXPECT_EQ(sent.day, 1);
    EXPECT_EQ(sent.totalKillCount, 100) << "two rare wild animals: 25 x 2 x 2";
    EXPECT_EQ(sent.totalAreaCount, 1);
    EXPECT_EQ(sent.laboratoryDays, 8);
    EXPECT_EQ(sent.gracePeriod, 2);
    // The run was stored with a count of 1, and entering the scene made it 2.
    EXPECT_EQ(sent.continueCount, 2);
    // Near 1767000000123 a float can only step by 131072 ms, a little over two minutes, so a start
    // that passed through a float would not match.
    EXPECT_EQ(static_cast<std::int64_t>(sent.startDtm), 1767000000123) << "not rounded to a float's minutes";

    // Cleared so that the line looked for below can only come from the second call. That call is
    // refused on the spot: its line is expected before another frame is stepped.
    lines.clear();
    bool again = false;
    ZuPvEScene::p_Protocol()->OnSend_Reward(false, 1, [&](const LabyrinthRewardResult&) { again = true; });
    EXPECT_TRUE(Logged("Already requested to reward."));
    // A few frames give a wrongly sent second request the time to reach the server before the
    // requests are counted.
    for (int i = 0; i < 5; ++i) engine.Step(0.02f);
    const Strings requests = Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "reward"), 1);
    EXPECT_FALSE(again);
}

TEST_F(ExpeditionProtocolTest, AnOpeningRebuildsItsTargetAndLeavesTheOtherAreasAsTheyWere) {
    StoredRun("ROOM-O", 1767000000000, 0);
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_EQ(run->p_SurvivalDay, 1);
    ASSERT_FALSE(MapAreaOpen(203));
    // Emptied after the map has come up, so the journal still being empty after the opening shows
    // that neither the screens nor the map were hidden and shown again.
    journal.clear();

    std::optional<std::int32_t> opened;
    // The first area is the one selected, the second the one to open. The continuation is given
    // the opened one, 203.
    ZuPvEScene::p_Protocol()->OnSend_OpenArea(201, 203, [&](std::int32_t field) { opened = field; });
    EXPECT_TRUE(Logged("[ZuPvESceneProtocol - OnSend_OpenArea] Selected[201] / Open[203]"));
    ASSERT_TRUE(StepUntil([&] { return opened.has_value(); }));
    EXPECT_EQ(*opened, 203);
    EXPECT_EQ(Requests().back(), "openArea/201/203");
    // The map is redrawn with the opened area, and comes up no second time.
    EXPECT_TRUE(MapAreaOpen(203));
    EXPECT_TRUE(journal.empty());
    ASSERT_NE(run->GetField(203), nullptr);
    EXPECT_TRUE(run->GetField(203)->p_IsOpen);
    // Area 203 was closed until now, and its three districts are expected on the run as soon as
    // the continuation has been called.
    EXPECT_EQ(run->GetField(203)->p_Districts.size(), 3u);
    // The reply names area 203 only: 201 keeps its exploration.
    EXPECT_EQ(run->GetField(201)->p_ExpeditionCount, 1);
    EXPECT_EQ(run->p_SurvivalDay, 1);
}

TEST_F(ExpeditionProtocolTest, AContinuationThatSendsAgainKeepsItsNewOneAndOneThatThrowsKeepsItsSlot) {
    StoredRun("ROOM-K", 1767000000000, 0);
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();

    int first = 0, second = 0;
    // The first continuation sends again while it is still running. The slot must not be cleared
    // after the call, or the new continuation would be wiped and second would stay 0.
    protocol->OnSend_Update([&] {
        ++first;
        ZuPvEScene::p_Protocol()->OnSend_Update([&] { ++second; });
    });
    ASSERT_TRUE(StepUntil([&] { return second == 1; }));
    // The second reply runs only the new continuation, so the first one isn't called twice, and
    // the slot is empty once both are done.
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(ZuPvESceneProtocol::cbUpdate);

    bool ran = false;
    protocol->OnSend_OpenArea(201, 202, [&](std::int32_t) {
        ran = true;
        // The exception must not escape into the frame loop. It is logged, the run stays, and the
        // slot still holds its action, whereas cbUpdate above ended up empty after a continuation
        // that returned normally.
        throw pf::InvalidOperationException("the map is gone");
    });
    ASSERT_TRUE(StepUntil([&] { return ran; }));
    EXPECT_TRUE(Logged("the map is gone"));
    EXPECT_TRUE(ZuPvESceneProtocol::cbOpenArea) << "the slot keeps its action";
    EXPECT_NE(ZuPvEScene::p_sGameManager(), nullptr) << "the visit goes on";
}

// Replies that cannot go on: the handler's line, then the lobby.
struct LobbyCase {
    const char* what;
    std::string script;
    std::string line;
};

TEST_F(ExpeditionProtocolTest, RepliesThatCannotGoOnLogAndReturnToTheLobby) {
    const LobbyCase cases[] = {
        {"areas without their list", R"({"answer": {"openAllArea": {}}})",
         "[ZuPvESceneProtocol - OnRecv_OpenAllArea] LabyrinthOpenAllAreaResult is null."},
        {"a server error", R"({"fail": {"openAllArea": 9803}})", "[ZuPvESceneProtocol - OnRecv_OpenAllArea] Error : "},
        {"an upload answered without its data", R"({"answer": {"update": {"startDtm": 0, "roomKey": ""}}})",
         "[ZuPvESceneProtocol - OnRecv_Update] LabyrinthResult is null."},
        {"a stored run that does not read",
         R"({"answer": {"info": {"startDtm": 1, "roomKey": "R", "data": {"unm": 1, "rky": "R", "dat": "[not a record"}}}})",
         "[ZuPvEGameManager.Initialize] no run record"},
    };
    for (const LobbyCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoredRun("ROOM-L", 1767000000000, 0);
        // Scripted on top of the stored run, which stays the base of each case. The first three
        // change a later reply of the entry, the last one replaces the "info" reply, so the run
        // fails before its areas matter.
        Script(c.script);
        // The cases share one fixture, so the lines and notes of the case before are dropped.
        // Otherwise an old line could satisfy the check for this one.
        lines.clear();
        journal.clear();
        EnterScene();
        ASSERT_TRUE(UntilLobby());
        EXPECT_TRUE(Logged(c.line));
        EXPECT_FALSE(Noted_("map shown"));
        // Back in the lobby the visit's run manager is gone, so code that runs after such a reply
        // has to expect null from it.
        EXPECT_EQ(ZuPvEScene::p_sGameManager(), nullptr);
    }
}

TEST_F(ExpeditionProtocolTest, AFailedBanListReturnsToTheLobby) {
    StoredRun("ROOM-B", 1767000000000, 0);
    // A null list, unlike a list without bans, counts as a failure. The visit can't go on without
    // it, even though the stored run itself is in order.
    dwtest::DevControl(*server, "/_dev/characters/banList",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "banList": null})");
    EnterScene();
    ASSERT_TRUE(UntilLobby());
    EXPECT_EQ(ZuPvEScene::p_sGameManager(), nullptr);
}

TEST_F(ExpeditionProtocolTest, ASelectReplyWithoutASelectedDistrictReturnsToTheLobby) {
    StoredRun("ROOM-N", 1767000000000, 0);
    EnterScene();
    ASSERT_TRUE(Until("map shown"));
    // The reply does hold a list, and its row even names the district that was sent, but the row
    // isn't marked as selected. The protocol must not fall back on its own row.
    Script(R"({"answer": {"selectArea": {"areaData": [{"unm": 0, "ara": 201, "dst": 2, "spc": 0, "ars": 1}]}}})");
    const ExpeditionAreaData sent = Row(201, 2, ZuE_AREA_FIELD_TYPE::NORMAL);
    bool entered = false;
    ZuPvEScene::p_Protocol()->OnSend_SelectDistrict(201, &sent,
                                                    [&](std::int32_t, const ExpeditionAreaData&) { entered = true; });
    ASSERT_TRUE(UntilLobby());
    EXPECT_TRUE(Logged("[ZuPvESceneProtocol - OnRecv_SelectDistrict] UserLabyrinthArea is null."));
    EXPECT_FALSE(entered);
}

// A server that cannot be reached, with retry prompts on, leaves the visit
// where it is: the runner offers the retry, the continuation waits for it.
// With the prompts off the same failure ends the visit.
TEST_F(ExpeditionProtocolTest, AnUnreachableServerWithRetryPromptsOnKeepsTheScene) {
    for (const bool retryOn : {true, false}) {
        SCOPED_TRACE(retryOn ? "retry prompts on" : "retry prompts off");
        // The pass before left the root pointing at a port where nothing listens, so it is set
        // back before the scene is entered again.
        ApiConstants::RootHttpsUrl = server->url("/");
        StoredRun("ROOM-U", 1767000000000, 0);
        lines.clear();
        journal.clear();
        EnterScene();
        ASSERT_TRUE(Until("map shown"));
        // Set once the map is up, so the entry runs the same way in both passes and only the
        // request below meets the setting.
        ZuPlayerInfo::Get().IsRetryRequestPopup = retryOn;
        ApiConstants::RootHttpsUrl = "http://127.0.0.1:1/"; // nothing listens on port 1; the session stays
        bool fetched = false;
        ZuPvEScene::p_Protocol()->OnSend_OpenAllArea([&] { fetched = true; });
        // The error line is logged in both passes, so it only marks that the failure has arrived.
        // What tells the passes apart is the scene checked afterwards.
        ASSERT_TRUE(StepUntil([&] { return Logged("[ZuPvESceneProtocol - OnRecv_OpenAllArea] Error : "); }));
        EXPECT_TRUE(Logged("ConnectFailure"));
        // Half a second of game time, 25 steps of 0.02. It lets the lobby load when the prompts
        // are off, and shows that the scene stays when they are on.
        for (int frame = 0; frame < 25; ++frame) engine.Step(0.02f);
        EXPECT_EQ(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene), !retryOn);
        EXPECT_FALSE(fetched);
    }
    ZuPlayerInfo::Get().IsRetryRequestPopup = false;
}

TEST_F(ExpeditionProtocolTest, OnlyAConnectFailureWithRetryPromptsOnWaitsForTheRetry) {
    struct Case {
        bool retryOn;
        std::optional<std::string> message;
        bool waits;
    };
    // Waiting needs both the setting and a connect failure. A timeout doesn't wait even with the
    // prompts on, and neither does a reply without an error.
    const Case cases[] = {
        {true, "HttpException_ConnectFailure: refused", true},
        {false, "HttpException_ConnectFailure: refused", false},
        {true, "HttpTimedOut", false},
        {true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        ZuPlayerInfo::Get().IsRetryRequestPopup = c.retryOn;
        // Stays empty for the case without a message, so IsNetError has to take an absent error
        // and answer false.
        std::optional<RequestDelegateError> error;
        if (c.message) error = RequestDelegateError(RequestDelegateError::Type::http, *c.message);
        EXPECT_EQ(ZuPvESceneProtocol::IsNetError(error), c.waits) << c.retryOn << " " << c.message.value_or("none");
    }
}

} // namespace
