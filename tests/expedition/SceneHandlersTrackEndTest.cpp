// The end of a district's track against the development server's
// "/labyrinth/" paths, the scene loaded as the game loads it and stepped frame
// by frame: the clear, the area fetch and the upload go out in that order,
// each after the previous reply, and the search ends; the laboratory's track
// end sends nothing; a clear for a field the run does not hold still ends
// the search.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionScreenRoot.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuUIP_SceneUI;
using Strings = std::vector<std::string>;

// Takes the shared district row as it is and changes only the track length, so a field and
// district picked in a test differ from the common rows in nothing but maxDistance.
ExpeditionAreaData TrackRow(std::int32_t fieldType, std::int32_t district) {
    ExpeditionAreaData row = dwtest::DistrictRow(fieldType, district);
    row.maxDistance = 20;
    return row;
}

// SetUp brings the run to a live search on a loaded scene, with one taken item and the request
// count noted. A test then picks a field, posts the exit event, steps frames until the search
// state changes and compares what reached the server after that count.
class SceneHandlersTrackEndTest : public dwtest::RestSessionTest {
protected:
    static constexpr int kPvE = 8;

    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(0.02f);
        // The watch on the map is attached inside the builder, before the scene can show the map,
        // so the first showing is not missed and SetUp can wait on mapShown.
        pf::SceneManager::RegisterScene(kPvE, "PvE", [this](pf::Scene& scene) {
            dwtest::BuildExpeditionSceneWithMap(scene);
            if (Duskwarden::PvE::ZuUIP_ExpeditionUI* map = dwtest::ExpeditionMapScreen())
                dwtest::ShownWatch::On(*map->gameObject(), [this](bool shown) {
                    if (shown) mapShown = true;
                });
        });
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        SignInFreshUser();

        ExpeditionAreaDB::Model model;
        // Nine rows, three districts for each of 201, 202 and 211. Field 223 gets none, so the
        // last test's field exists only as the selection handed to the run.
        for (std::int32_t field : {201, 202, 211})
            for (std::int32_t district : {1, 2, 3}) model.expeditionArea.push_back(TrackRow(field, district));
        model.expeditionAreaMaxClear = 3;
        model.expeditionGlobalInfo = {{1, 2, 1, 10, 3}, {2, 2, 1, 8, 2}, {3, 1, 0, 6, 1}};
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(model));

        ZuPvEGameData record;
        record.roomKey = "ROOM-END";
        record.startDtm = 1767000000000;
        record.difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        record.userNum = userNum;
        // The record is encoded twice: once to JSON here, then as a JSON string inside the script,
        // so "dat" arrives as text that itself holds JSON. Uploaded() undoes the same two layers.
        const std::string dat = pf::ToJson(record);
        dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum),
                           R"({"run": {"roomKey": "ROOM-END", "startDtm": 1767000000000, "dat": )" + pf::ToJson(dat) +
                               "}}");
        pf::SceneManager::LoadScene(kPvE);
        engine.Step(0.02f);
        // A fatal failure in SetUp makes the framework skip the test body while TearDown still
        // runs, so no test works with a null run.
        ASSERT_TRUE(StepUntil([this] { return mapShown; }));
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        // The controller has to be in place before the state change, because the tests read the
        // state back through the run's current search state key.
        run->p_searchController = std::make_shared<dwtest::SearchStatesStandIn>();
        run->ChangeState_Search("Searching");
        Duskwarden::PvE::Log::FieldItemLog taken;
        taken.itemCode = 7301;
        run->takenItems = {taken};
        // Counted last, so requests made by sign-in and scene loading stay out of NewRequests().
        before = Requests().size();
    }
    void TearDown() override {
        // The line view holds this fixture's address and has to go before the fixture does.
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        RestSessionTest::TearDown();
    }

    // This user's "/labyrinth/" requests since the map came up, as "route/rest".
    Strings Requests() const {
        return dwtest::LabyrinthRequestLines(*server, userNum);
    }
    Strings NewRequests() const {
        const Strings all = Requests();
        // With 4 requests before and 7 now, the last 3 are returned. The min keeps the start
        // within the list, so a list shorter than the earlier count gives an empty result.
        return Strings(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
    }
    std::optional<ZuPvEGameData> Uploaded() const {
        std::optional<std::string> body;
        const std::string user = std::to_string(userNum);
        // Each match overwrites the body, so the last upload of this user wins. The size check
        // comes first because shorter paths have no third segment to compare.
        for (const dwtest::Noted& n :
             pf::FromJson<std::vector<dwtest::Noted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests")))
            if (n.segments.size() >= 3 && n.segments[1] == "update" && n.segments[2] == user) body = n.body;
        if (!body) return std::nullopt;
        return ZuPvEGameData::FromServerJson(pf::FromJson<std::string>(*body));
    }
    bool Ended() {
        return StepUntil([this] { return run->p_CurSearchStateKey() == "SearchingEnd"; });
    }
    // Posts to the scene in the search controller's name. Callers must step frames afterwards for
    // the handling to run.
    void ExitTheTrack() {
        ZuPvEScene::RegistEvent(Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID::SEARCH_EXIT_SEARCHING,
                                Duskwarden::PvE::ZuE_OBJECT_ID::SEARCH_CONTROLLER,
                                Duskwarden::PvE::ZuE_OBJECT_ID::SCENE);
    }

    bool mapShown = false;
    ZuPvEGameManager* run = nullptr;
    std::size_t before = 0;
    Strings lines;
};

TEST_F(SceneHandlersTrackEndTest, TheEndOfATrackClearsFetchesTheAreasUploadsAndEndsTheSearch) {
    run->SetSelectedFieldData(201, TrackRow(201, 2));
    // Written first so that the final HasKey check proves a removal and not a key that was never
    // there.
    ZuPvEGameManager::Set(ZuPvEGameManager::KEY::SelectedDistrict, "{}");
    ExitTheTrack();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(NewRequests(), (Strings{"clearArea/201/2", "openAllArea/2", "update"}));
    EXPECT_EQ(run->lastArea, 201);
    EXPECT_EQ(run->lastDist, 2);
    const std::optional<ZuPvEGameData> uploaded = Uploaded();
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->lastArea, 201) << "the district is recorded before the upload";
    EXPECT_EQ(uploaded->lastDist, 2);
    ASSERT_TRUE(uploaded->takenItems);
    EXPECT_EQ(uploaded->takenItems->size(), 1u) << "the logs go up before they are cleared";
    EXPECT_TRUE(run->takenItems.empty());
    EXPECT_FALSE(ZuPvEGameManager::HasKey(ZuPvEGameManager::KEY::SelectedDistrict)) << "the continue save is gone";
}

TEST_F(SceneHandlersTrackEndTest, TheLaboratorysTrackEndSendsNothing) {
    run->SetSelectedFieldData(211, TrackRow(211, 1));
    ExitTheTrack();
    // Silence cannot be waited for with a condition, so 25 frames run: 0.5 s of game time and at
    // least 100 ms of real time for a request to show up.
    for (int i = 0; i < 25; ++i) {
        engine.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    EXPECT_TRUE(NewRequests().empty());
    EXPECT_EQ(run->p_CurSearchStateKey(), "Searching") << "its search ends through the boss battle";
}

TEST_F(SceneHandlersTrackEndTest, AClearForAFieldTheRunDoesNotHoldStillEndsTheSearch) {
    run->SetSelectedFieldData(223, TrackRow(223, 1));
    const float exp = run->globalExp;
    ExitTheTrack();
    ASSERT_TRUE(Ended()) << "nobody is left in the district";
    // The closing 2 of the clear is not the district: this selection is district 1, and the path
    // still ends as it does for district 2 of field 201.
    EXPECT_EQ(NewRequests(), (Strings{"clearArea/223/2", "openAllArea/2", "update"}));
    EXPECT_FLOAT_EQ(run->globalExp, exp) << "no experience for it";
}

} // namespace
