// The spot choice's ready button against the development server, through
// the map screen as the scene lays it out: pressing an area opens its
// districts, the ready button sends "/labyrinth/selectArea/{0}/{1}/{2}". A
// reply that names the district goes on to the preparation; a reply without
// a district the client can enter is logged and returns to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/ExpeditionExploreRegistration.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionScreenRoot.h"
#include "tests/support/RestSessionTest.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuUIP_ExpeditionUI;
using Duskwarden::PvE::ZuUIP_SceneUI;
using SelectSpot = Duskwarden::PvE::ZuUIP_Expedition_SelectSpotUI;

// What the server noted of one request ("/_dev/labyrinth/requests").
struct SelectNoted {
    std::string method;
    std::string path;
};
// The field names serve as the JSON keys, so they have to match what the server writes in its
// request list.
PF_JSON_FIELDS(SelectNoted, method, path);

// SetUp() signs in a fresh user, scripts the server, loads the scene and leaves the map showing
// one open area. The tests then press through the real buttons and step frames until the reply has
// taken effect.
class SelectLoopbackTest : public dwtest::RestSessionTest {
protected:
    static constexpr int kPvE = 8;
    static constexpr int kLobby = 1;
    // The scripted JSON repeats this code as a literal 201, as do the expected paths, so a change
    // here has to be made there too.
    static constexpr std::int32_t kArea = 201;

    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(0.02f);
        // The scene's screen root holds the map screen laid out from code.
        pf::SceneManager::RegisterScene(kPvE, "PvE", dwtest::BuildExpeditionSceneWithMap);
        pf::SceneManager::RegisterScene(kLobby, "LobbyScene", [](pf::Scene&) {});
        // The hook holds this fixture's pointer, so TearDown() has to reset it before the fixture
        // is gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        RegisterExpeditionExplore();
        SignInFreshUser();

        ExpeditionAreaDB::Model model;
        // The client's table knows districts 1 and 2, while the script below also gives the server
        // district 9. That gap is what the last reply case uses.
        for (std::int32_t district : {1, 2}) {
            ExpeditionAreaData row;
            row.code = kArea;
            row.fieldType = kArea;
            row.district = district;
            row.districtType = ZuE_AREA_FIELD_TYPE::NORMAL;
            row.maxDistance = 20;
            model.expeditionArea.push_back(row);
        }
        model.expeditionAreaMaxClear = 3;
        model.expeditionGlobalInfo = {{1, 2, 1, 10, 3}, {2, 2, 1, 8, 2}, {3, 1, 0, 6, 1}};
        // The model is copied, not moved, because its rows are used again at the end of SetUp()
        // for the area's districts.
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(model));
        FieldTypeDB::Model fields;
        FieldTypeData area;
        area.code = kArea;
        fields.fields.push_back(area);
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));

        ZuPvEGameData record;
        record.roomKey = "ROOM-S";
        record.startDtm = 1767000000000;
        record.difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        record.userNum = userNum;
        // "dat" carries the record as text inside the JSON. The inner ToJson writes the record,
        // and the outer one quotes and escapes that text as a JSON string. The room key and start
        // time must agree with those beside it.
        Script(R"({"run": {"roomKey": "ROOM-S", "startDtm": 1767000000000, "dat": )" + pf::ToJson(pf::ToJson(record)) +
               R"(}, "districts": [{"ara": 201, "dst": 1, "ars": 1}, {"ara": 201, "dst": 2, "ars": 1},
                                  {"ara": 201, "dst": 9, "ars": 1}]})");
        // Loaded only after the tables and the script are in place, because the scene asks the
        // server for the run's info as it comes up.
        pf::SceneManager::LoadScene(kPvE);
        engine.Step(0.02f);
        ASSERT_TRUE(StepUntil([] { return Map() && Map()->activeSelf(); })) << "the map after the run's info";
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        // The area the player presses: open, with its two districts on offer.
        run->p_ExpeditionDatas.clear();
        run->p_ExpeditionDatas.emplace_back(kArea, 0, 3);
        // The reference stays valid because nothing is added to the list after it is taken.
        ExpeditionData& field = run->p_ExpeditionDatas.back();
        field.SetFieldOpen(true);
        field.SetDistrict(std::vector<ExpeditionAreaData>(model.expeditionArea.begin(), model.expeditionArea.end()));
    }
    void TearDown() override {
        GameDB::set_fieldType(nullptr);
        GameDB::set_expeditionArea(nullptr);
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        RestSessionTest::TearDown();
    }

    // The script is stored under the user's number, so it can be sent only after
    // SignInFreshUser().
    void Script(const std::string& json) {
        dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum), json);
    }
    // Null until the scene's screen root exists, which is why the wait in SetUp() tests the
    // pointer before asking whether the map is active.
    static ZuUIP_ExpeditionUI* Map() {
        ZuUIP_SceneUI* root = ZuUIP_SceneUI::sceneUI();
        return root ? root->p_uiExpedition() : nullptr;
    }
    // The ASSERT macros return from the enclosing function without a value, so this helper and
    // PressAreaThenReady() have to return void.
    static void Press(pf::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        ZuUIButton* click = button->GetComponent<ZuUIButton>();
        ASSERT_NE(click, nullptr) << button->Name();
        click->OnClick();
    }
    // Presses the area on the map, then the first card's ready button.
    void PressAreaThenReady() {
        // The area's button is found by its object name "1", not by the area code 201.
        Press(ZuUIComponent::FindChildObject(Map()->transform(), "1"));
        SelectSpot* spot = Map()->p_uiSelectSpot();
        ASSERT_NE(spot, nullptr);
        ASSERT_TRUE(StepUntil([spot] { return spot->activeSelf(); })) << "the area's districts are offered";
        const SelectSpot::SpotUI* card = nullptr;
        // Cards that are not shown are skipped, so the ready button belongs to a district on
        // offer. The tests expect this first card to be district 1.
        for (const auto& [kind, c] : spot->p_uiSpot_01())
            if (c.p_shown()) card = &c;
        ASSERT_NE(card, nullptr);
        Press(ZuUIComponent::FindChildObject(card->gameObject()->transform(), "Button_Selected"));
    }
    // The server lists everything noted so far, including requests from SetUp(). The tests
    // therefore take the size before pressing and read the entry at that index.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const SelectNoted& n :
             pf::FromJson<std::vector<SelectNoted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests")))
            out.push_back(n.path);
        return out;
    }
    bool Logged(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    static bool InLobby() { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); }

    // Borrowed from the scene and valid while that scene is loaded; SetUp() sets it once the map
    // is up.
    ZuPvEGameManager* run = nullptr;
    std::vector<std::string> lines;
};

TEST_F(SelectLoopbackTest, AReplyNamingTheDistrictGoesOnToThePreparation) {
    const std::size_t before = Paths().size();
    PressAreaThenReady();
    // The reply arrives over later frames, so the test waits for the run to hold area 201 before
    // it expects the choice to close.
    ASSERT_TRUE(StepUntil([this] { return run->p_SelectedFieldType == kArea; })) << "the run took the district";
    ASSERT_TRUE(StepUntil([] { return !Map()->p_uiSelectSpot()->activeSelf(); })) << "the choice closes";
    const std::vector<std::string> paths = Paths();
    // Asks for at least one new request, not exactly one, since going on to the preparation may
    // send more. The first new one must be the choice, with user number, area and district in that
    // order.
    ASSERT_GT(paths.size(), before);
    EXPECT_EQ(paths[before], "/labyrinth/selectArea/" + std::to_string(userNum) + "/201/1");
    EXPECT_FALSE(InLobby());
}

// One scripted reply each, and the line the client logs for it.
struct SelectReplyCase {
    const char* what;
    const char* script;
    const char* logged;
};

class SelectReplyWithoutDistrictTest : public SelectLoopbackTest,
                                       public ::testing::WithParamInterface<SelectReplyCase> {};

TEST_P(SelectReplyWithoutDistrictTest, IsLoggedAndReturnsToTheLobby) {
    const SelectReplyCase& c = GetParam();
    // Replaces the normal answer before the press, because the press sends the request at once.
    Script(c.script);
    const std::size_t before = Paths().size();
    PressAreaThenReady();
    ASSERT_TRUE(StepUntil([] { return InLobby(); }));
    EXPECT_TRUE(Logged(c.logged)) << c.what;
    const std::vector<std::string> paths = Paths();
    // Exactly one new request means that the client neither repeated the choice nor went on to the
    // preparation on its way to the lobby.
    ASSERT_EQ(paths.size(), before + 1) << "the choice alone went out";
    EXPECT_EQ(paths[before], "/labyrinth/selectArea/" + std::to_string(userNum) + "/201/1");
}

// Each reply fails at a different point. A missing and an empty area list log the same line. The
// third has an area row, but its "spc" of 0 marks no district as selected. The last makes the
// server select district 9, which the client's table lacks. The tests are named by index, Case0 to
// Case3, since gtest names cannot hold the spaces in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Replies, SelectReplyWithoutDistrictTest,
    ::testing::Values(
        SelectReplyCase{"no area list", R"({"answer": {"selectArea": {}}})",
                        "[ZuPvESceneProtocol - OnRecv_SelectDistrict] LabyrinthSelectResult is null."},
        SelectReplyCase{"an empty area list", R"({"answer": {"selectArea": {"areaData": []}}})",
                        "[ZuPvESceneProtocol - OnRecv_SelectDistrict] LabyrinthSelectResult is null."},
        SelectReplyCase{"no district selected",
                        R"({"answer": {"selectArea": {"areaData": [{"ara": 201, "dst": 1, "spc": 0, "ars": 1}]}}})",
                        "[ZuPvESceneProtocol - OnRecv_SelectDistrict] UserLabyrinthArea is null."},
        SelectReplyCase{"a district the client's table lacks", R"({"selectInstead": {"ara": 201, "dst": 9}})",
                        "[ZuPvESceneProtocol - OnRecv_SelectDistrict] ExpeditionAreaData is null."}),
    [](const ::testing::TestParamInfo<SelectReplyCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
