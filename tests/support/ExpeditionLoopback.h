#pragma once
// An expedition visit against the development server, for the suites that
// link the expedition's session: the expedition scene (build index 8) and a
// least lobby (1) registered, a fresh user signed in, the run the server
// hands out scripted for that user, the scene loaded to its map, and the
// "/labyrinth/" requests the server noted read back. Header-only:
// test_support links no module.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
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
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionScreenRoot.h"
#include "tests/support/RestSessionTest.h"

namespace dwtest {

// A district of an area-table field; its code is the field type.
inline ExpeditionAreaData DistrictRow(std::int32_t fieldType, std::int32_t district,
                                      ZuE_AREA_FIELD_TYPE type = ZuE_AREA_FIELD_TYPE::NORMAL) {
    ExpeditionAreaData row;
    row.code = fieldType;
    row.fieldType = fieldType;
    row.district = district;
    row.districtType = type;
    return row;
}

// What the server noted of one request ("/_dev/labyrinth/requests").
struct Noted {
    std::string method;
    std::string path;
    std::vector<std::string> segments;
    std::optional<std::string> body;
};
PF_JSON_FIELDS(Noted, method, path, segments, body);

// Every "/labyrinth/" request the server noted so far, of every user, in order.
inline std::vector<Noted> LabyrinthNoted(const DevServer& server) {
    return pf::FromJson<std::vector<Noted>>(DevControl(server, "/_dev/labyrinth/requests"));
}

// The user's "/labyrinth/" requests so far, in order, each as its route and
// the segments after the user number ("selectArea/201/1").
inline std::vector<std::string> LabyrinthRequestLines(const DevServer& server, std::int64_t userNum) {
    std::vector<std::string> out;
    const std::string user = std::to_string(userNum);
    for (const Noted& n : LabyrinthNoted(server)) {
        if (n.segments.size() < 3 || n.segments[2] != user) continue;
        std::string line = n.segments[1];
        for (std::size_t i = 3; i < n.segments.size(); ++i) line += "/" + n.segments[i];
        out.push_back(line);
    }
    return out;
}

class ExpeditionLoopbackTest : public RestSessionTest {
protected:
    static constexpr int kPvE = 8;
    static constexpr int kLobby = 1;

    // The empty start scene, the expedition and lobby scenes in the build
    // list, frames of `frame` seconds on the manual clock, then a fresh user
    // signed in. With `keepLines` the game's log lines from then on are kept
    // in `lines`.
    void StartSignedIn(float frame = 0.02f, bool keepLines = false) {
        StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(frame);
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::WithoutScreens());
        });
        pf::SceneManager::RegisterScene(kLobby, "LobbyScene", [](pf::Scene&) {});
        if (keepLines)
            ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        SignInFreshUser();
    }
    // Undoes what StartSignedIn and NewRunsWithEmptyEquipment set beyond the
    // engine's own reset.
    void EndVisit() {
        Duskwarden::PvE::ZuPvESceneProtocol::newGameData = nullptr;
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    // The area table: each difficulty's initial areas and allies, laboratory
    // days and grace days, and the districts given, three clears completing
    // a field when there are any.
    static void InstallAreas(std::vector<ExpeditionAreaData> districts = {}) {
        ExpeditionAreaDB::Model model;
        if (!districts.empty()) model.expeditionAreaMaxClear = 3;
        model.expeditionArea = std::move(districts);
        model.expeditionGlobalInfo = {{1, 2, 1, 10, 3}, {2, 2, 1, 8, 2}, {3, 1, 0, 6, 1}};
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(model));
    }
    // Three districts of twenty metres in each of fields 201, 202, 203 and
    // 211; those named in `paths` (field, district) are path districts.
    static std::vector<ExpeditionAreaData>
    MapDistricts(const std::set<std::pair<std::int32_t, std::int32_t>>& paths = {}) {
        std::vector<ExpeditionAreaData> rows;
        for (std::int32_t field : {201, 202, 203, 211})
            for (std::int32_t district : {1, 2, 3}) {
                ExpeditionAreaData row = DistrictRow(field, district,
                                                     paths.count({field, district}) ? ZuE_AREA_FIELD_TYPE::PATH
                                                                                    : ZuE_AREA_FIELD_TYPE::NORMAL);
                row.maxDistance = 20;
                rows.push_back(row);
            }
        return rows;
    }

    // The scene finds a screen root holding the real map screen; the map's
    // showing sets `mapShown`. `screensShown` and `mapShownChanged`, when set,
    // hear the screen root and the map come up or go.
    void StandInSceneUI() {
        mapShown = false;
        pf::SceneManager::RegisterScene(kPvE, "PvE", [this](pf::Scene& scene) {
            BuildExpeditionSceneWithMap(scene);
            if (pf::SceneObject* root = ExpeditionScreenRootObject())
                ShownWatch::On(*root, [this](bool shown) {
                    if (screensShown) screensShown(shown);
                });
            if (Duskwarden::PvE::ZuUIP_ExpeditionUI* map = ExpeditionMapScreen())
                ShownWatch::On(*map->gameObject(), [this](bool shown) {
                    if (shown) mapShown = true;
                    if (mapShownChanged) mapShownChanged(shown);
                });
        });
    }
    // A new run starts with one unit (class 5) and, the equipment templates
    // not being known here, empty equipment.
    void NewRunsWithEmptyEquipment() {
        Duskwarden::PvE::ZuPvESceneProtocol::newGameData = [this](ZuE_EXPEDITION_DIFFICULTY difficulty) {
            Duskwarden::Model::ZuPvENewRunUnit unit{5, 201, 100, 50, {}};
            Duskwarden::Model::ZuPvENewRunPlayer player{true, 5, 0};
            Duskwarden::Model::ZuPvENewRunSources sources = Duskwarden::Model::ZuPvEGameData::DefaultNewRunSources();
            sources.equipTemplate = [](Duskwarden::Model::ZuE_WEAPON_TYPE, std::int32_t) {
                return std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{});
            };
            return Duskwarden::Model::ZuPvEGameData::CreateNewGameData(userNum, unit, difficulty, player, sources);
        };
    }

    // The next answers of this user's "/labyrinth/" paths ("run", "answer",
    // "fail", ... of the development server's script).
    void ScriptLabyrinth(const std::string& body) {
        DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum), body);
    }
    // The server hands out a stored run of that room and start, its record
    // a NORMAL run of this user that continued `continues` times.
    void StoredRun(const std::string& room, std::int64_t start, std::int32_t continues = 0) {
        Duskwarden::Model::ZuPvEGameData record;
        record.roomKey = room;
        record.startDtm = start;
        record.continueCount = continues;
        record.difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        record.userNum = userNum;
        const std::string dat = pf::ToJson(record);
        ScriptLabyrinth(R"({"run": {"roomKey": ")" + room + R"(", "startDtm": )" + std::to_string(start) +
                        R"(, "dat": )" + pf::ToJson(dat) + "}}");
    }

    // Loads the expedition scene and steps its first frame.
    void EnterScene(float frame = 0.02f) {
        pf::SceneManager::LoadScene(kPvE);
        engine.Step(frame);
    }
    // Enters the scene and steps until the map is up (StandInSceneUI's
    // hooks); `run` is then the visit's run manager.
    void EnterToMap(float frame = 0.02f) {
        EnterScene(frame);
        ASSERT_TRUE(StepUntil([this] { return mapShown; }));
        run = Duskwarden::PvE::ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
    }

    // This user's requests of one route ("reward", "update") so far, in order.
    std::vector<Noted> NotedOf(std::string_view route) const {
        std::vector<Noted> out;
        const std::string user = std::to_string(userNum);
        for (Noted& n : LabyrinthNoted(*server))
            if (n.segments.size() >= 3 && n.segments[1] == route && n.segments[2] == user) out.push_back(std::move(n));
        return out;
    }
    // Their bodies, an empty text for a request without one.
    std::vector<std::string> BodiesOf(std::string_view route) const {
        std::vector<std::string> out;
        for (const Noted& n : NotedOf(route)) out.push_back(n.body.value_or(""));
        return out;
    }

    bool Logged(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    bool mapShown = false;
    std::function<void(bool shown)> screensShown;
    std::function<void(bool shown)> mapShownChanged;
    Duskwarden::PvE::ZuPvEGameManager* run = nullptr;
    std::vector<std::string> lines;
};

} // namespace dwtest
