// The unlock popup's select button against the development server: the
// opening, the run record's upload, then the scene's opening of the area; a
// reply that opens another area ends the expedition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI.h"
#include "expedition/session/ExpeditionHooks.h"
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
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::Model::ZuPvENewRunPlayer;
using Duskwarden::Model::ZuPvENewRunSources;
using Duskwarden::Model::ZuPvENewRunUnit;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESceneProtocol;
using Duskwarden::PvE::ZuUIP_Expedition_UnLockSpotUI_Detail;
using Duskwarden::PvE::ZuUIP_SceneUI;

// What the server noted of one request ("/_dev/labyrinth/requests").
struct UnlockNoted {
    std::string method;
    std::string path;
    std::vector<std::string> segments;
    std::optional<std::string> body;
};
// Ties the members to JSON keys of the same names, so a renamed member would no longer match the
// server's answer. The tests here read only the path.
PF_JSON_FIELDS(UnlockNoted, method, path, segments, body);

// Loads a real expedition scene for a newly signed-in user, with the run record coming from the
// development server. Each test then presses the popup's button and steps the engine until the
// replies have taken effect.
class UnlockLoopbackTest : public dwtest::RestSessionTest {
protected:
    // Scene numbers for the build list: the same number registers the expedition scene and loads
    // it.
    static constexpr int kPvE = 8;
    static constexpr int kLobby = 1;

    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(0.02f);
        pf::SceneManager::RegisterScene(kPvE, "PvE", BuildExpeditionScene);
        // The lobby has an empty builder, so a return to it can be observed without building any
        // lobby content.
        pf::SceneManager::RegisterScene(kLobby, "LobbyScene", [](pf::Scene&) {});
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // Signing in comes before everything that uses the user number: the record, the script's
        // address and the paths the tests expect.
        SignInFreshUser();

        ExpeditionAreaDB::Model model;
        // Four areas with three districts each give twelve rows. 201, 202 and 203 are the areas
        // the tests name.
        for (std::int32_t field : {201, 202, 203, 211})
            for (std::int32_t district : {1, 2, 3}) {
                ExpeditionAreaData row;
                row.code = field;
                row.fieldType = field;
                row.district = district;
                row.districtType = ZuE_AREA_FIELD_TYPE::NORMAL;
                row.maxDistance = 20;
                model.expeditionArea.push_back(row);
            }
        model.expeditionAreaMaxClear = 3;
        model.expeditionGlobalInfo = {{1, 2, 1, 10, 3}, {2, 2, 1, 8, 2}, {3, 1, 0, 6, 1}};
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(model));
        FieldTypeDB::Model fields;
        FieldTypeData area;
        area.code = 203;
        fields.fields.push_back(area);
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));

        auto& hooks = dw::ExpeditionHooks::Get();
        // The address is only handed on, to show that a scene UI was found. The show hook below
        // ignores its argument, and nothing may read a scene UI through this pointer.
        hooks.sceneUIFind = [this](pf::Transform&) { return reinterpret_cast<ZuUIP_SceneUI*>(anchor.get()); };
        // Marks the moment the scene has got as far as showing the map, which SetUp waits for
        // before it touches the run.
        hooks.sceneUIShowExpedition = [this](ZuUIP_SceneUI&) { mapShown = true; };
        ZuPvESceneProtocol::newGameData = [this](ZuE_EXPEDITION_DIFFICULTY difficulty) {
            ZuPvENewRunUnit unit{5, 201, 100, 50, {}};
            ZuPvENewRunPlayer player{true, 5, 0};
            ZuPvENewRunSources sources = ZuPvEGameData::DefaultNewRunSources();
            // Every weapon type and step gets an empty equipment list, so a new record can be made
            // without template rows.
            sources.equipTemplate = [](Duskwarden::Model::ZuE_WEAPON_TYPE, std::int32_t) {
                return std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{});
            };
            return ZuPvEGameData::CreateNewGameData(userNum, unit, difficulty, player, sources);
        };
        // The room key and start time appear both in this record and in the script's envelope
        // around it; change them together.
        ZuPvEGameData record;
        record.roomKey = "ROOM-U";
        record.startDtm = 1767000000000;
        record.difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        record.userNum = userNum;
        // Converted twice on purpose: the inner call turns the record into JSON text, the outer
        // one makes that text a quoted JSON string, which is the form "dat" has here. The script
        // is in place before the scene loads, so the saved run is ready when it is asked for.
        dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum),
                           R"({"run": {"roomKey": "ROOM-U", "startDtm": 1767000000000, "dat": )" +
                               pf::ToJson(pf::ToJson(record)) + "}}");
        pf::SceneManager::LoadScene(kPvE);
        engine.Step(0.02f);
        ASSERT_TRUE(StepUntil([this] { return mapShown; }));
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        // A selection other than 0 is needed, because the first test recognises the scene's
        // handling by its return to 0.
        run->p_SelectedFieldType = 201;

        pf::SceneObject* root = pf::SceneObject::Create("Detail");
        // The labels and the sprite are created by name before the popup is added and initialized,
        // so they are there when it looks for them.
        for (const char* label : {"Label_Name", "Label_Desc", "Label_Item", "Label_Selected"})
            pf::CreateChild(*root, label)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*root, "Sprite_Map")->AddComponent<pf::ui::Sprite>();
        detail = root->AddComponent<ZuUIP_Expedition_UnLockSpotUI_Detail>();
        detail->Initialize();
        detail->SetActive(false);
    }
    // The record callback and the log view both hold this fixture's address in static places, so
    // they are dropped before the fixture goes. The tables, build list and clock are also shared
    // between tests and are reset here.
    void TearDown() override {
        ZuPvESceneProtocol::newGameData = nullptr;
        GameDB::set_fieldType(nullptr);
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        RestSessionTest::TearDown();
    }
    // This user's "/labyrinth/" requests, raw paths in order.
    std::vector<std::string> Paths() const {
        // Asks the server anew on each call, so a later call also holds the requests made since
        // the earlier one.
        std::vector<std::string> out;
        for (const UnlockNoted& n :
             pf::FromJson<std::vector<UnlockNoted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests")))
            out.push_back(n.path);
        return out;
    }
    // Looks for a part of a line, so whatever the logger puts around the message does not matter.
    bool Logged(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    std::shared_ptr<int> anchor = std::make_shared<int>(0);
    bool mapShown = false;
    // Taken from the scene and not owned here. It is of use only while that scene is loaded, so
    // the lobby test does not touch it after the button press.
    ZuPvEGameManager* run = nullptr;
    ZuUIP_Expedition_UnLockSpotUI_Detail* detail = nullptr;
    std::vector<std::string> lines;
};

TEST_F(UnlockLoopbackTest, ChosenAreaOpensAfterTheUploadAndTheSceneTakesItFromThere) {
    detail->Show(201, 203);
    ASSERT_TRUE(detail->activeSelf());
    // Loading the scene has already made requests, so the test counts from here and looks only at
    // those that follow the press.
    const std::size_t before = Paths().size();
    detail->OnClick_Btn_Select();
    ASSERT_TRUE(StepUntil([this] { return !detail->activeSelf(); }));
    // The popup closes first and the scene clears the selection on its own later, so each is
    // waited for separately.
    ASSERT_TRUE(StepUntil([this] { return run->p_SelectedFieldType == 0; })) << "the scene cleared the selection";
    const std::vector<std::string> paths = Paths();
    // Exactly two new requests, with the opening before the upload: a repeated request or the
    // reverse order fails here or in the checks below.
    ASSERT_EQ(paths.size(), before + 2);
    const std::string user = std::to_string(userNum);
    EXPECT_EQ(paths[before], "/labyrinth/openArea/" + user + "/201/203");
    EXPECT_EQ(paths[before + 1], "/labyrinth/update/" + user);
    ASSERT_NE(run->GetField(203), nullptr);
    EXPECT_TRUE(run->GetField(203)->p_IsOpen);
}

TEST_F(UnlockLoopbackTest, ReplyForAnotherAreaIsLoggedAndReturnsToTheLobby) {
    // The scripted reply names area 202 while the popup asks for 203, so the two differ as soon as
    // the answer arrives.
    dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum),
                       R"({"answer": {"openArea": {"selectedFieldType": 202, "areaData": []}}})");
    detail->Show(201, 203);
    detail->OnClick_Btn_Select();
    ASSERT_TRUE(StepUntil([] { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); }));
    // The logged line gives the area asked for first and the one in the reply second, which shows
    // that the mismatch, and not some other failure, led to the lobby.
    EXPECT_TRUE(Logged("FieldType Error. Select[203] / result[202]"));
}

} // namespace
