#pragma once
// The expedition scene loaded as the game loads it (build index 8), with the
// exploration's search machine, a party of three, a district of ten metres
// and the scene's real handlers. The real clock is the test's: it moves only
// by Advance, so a frame takes no time of its own. What the machine posts to
// the screen root, the radar, the party panel and the scene is kept in
// `posted`. One Frame() is one engine frame: the bus dispatch, then the
// search's step.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "core/app/ZuSceneManager.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "expedition/explore/ExpeditionExploreRegistration.h"
#include "expedition/explore/search/ZuSearchController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/Random.h"
#include "platform/lib/WallClock.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using SearchId = Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using SearchObj = Duskwarden::PvE::ZuE_OBJECT_ID;

// Keeps what reaches one receiver id.
struct SearchInbox : Duskwarden::Event::IEventReceiver {
    SearchInbox(SearchObj id, std::vector<ZuEventMessage>& into) : id(id), into(into) {}
    std::int32_t objId() const override { return static_cast<std::int32_t>(id); }
    void OnEvent(ZuEventMessage message) override { into.push_back(std::move(message)); }
    SearchObj id;
    std::vector<ZuEventMessage>& into;
};

class SearchSceneFixture : public ::testing::Test {
protected:
    static constexpr int kPvE = 8;
    static constexpr float kStep = 0.02f;
    static constexpr std::int32_t kTrack = 10;

    void SetUp() override {
        StartInEmptyScene();
        real = pf::Time::UseManualClock(100);
        real->SetFollowFrames(false);
        pf::Time::SetFixedDeltaTime(kStep);
        pf::EngineRandom::InitState(20261230);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::BareScreenRoot());
        });
        RegisterExpeditionExplore();

        pf::SceneManager::LoadScene(kPvE);
        Frame();
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        run->p_searchController = Duskwarden::PvE::Search::ZuSearchController::Create();

        run->myTeam = std::make_shared<ZuPvETeam>();
        run->myTeam->SetTeam(true);
        for (ZuPvETeam::CharacterID slot :
             {ZuPvETeam::CharacterID::FIRST, ZuPvETeam::CharacterID::SECOND, ZuPvETeam::CharacterID::THIRD}) {
            auto unit = std::make_shared<ZuPvECharacter>(UnitRow());
            run->myTeam->AddCharacter(slot, unit);
        }
        ExpeditionAreaData district;
        district.code = 201;
        district.fieldType = 201;
        district.district = 1;
        district.districtType = ZuE_AREA_FIELD_TYPE::NORMAL;
        district.maxDistance = kTrack;
        run->SetSelectedFieldData(201, district);
        run->OnEnterSearching(); // no area table: no drops

        for (SearchObj id : {SearchObj::SCENE, SearchObj::SCENE_UI, SearchObj::SEARCH_RADAR_UI,
                             SearchObj::BATTLE_TEAM_INFO_UI}) {
            inboxes.push_back(std::make_unique<SearchInbox>(id, posted));
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }
    }

    void TearDown() override {
        pf::SceneManager::LoadScene(0);
        engine.Step(kStep);
        inboxes.clear();
        ZuFirebase::ResetForTests();
        ZuSceneManager::Instance().Clear();
        pf::SceneManager::ClearBuildList();
        pf::EngineRandom::SetGenerator(nullptr);
        pf::Time::Reset();
    }

    static ExpeditionUnitData UnitRow() {
        ExpeditionUnitData row;
        row.unitClass = 1;
        row.unitGrade = 201;
        row.health = 100;
        row.stamina = 50;
        return row;
    }

    void Frame(double realSeconds = 0) {
        if (realSeconds > 0) real->Advance(realSeconds);
        wall.Advance(pf::TimeSpan::FromSeconds(kStep));
        engine.Step(kStep);
    }
    // Frames until the bus is empty (a few suffice for any chain here).
    void Settle() {
        for (int i = 0; i < 6; ++i) Frame();
    }
    // What the screens or the scene would post to the scene.
    void ToScene(SearchId id, std::vector<pf::Box> param = {}) {
        ZuPvEScene::RegistEvent(id, SearchObj::SCENE_UI, SearchObj::SCENE, std::move(param));
    }

    std::shared_ptr<ZuPvECharacter> Unit(ZuPvETeam::CharacterID slot) const { return run->myTeam->GetCharacter(slot); }
    std::string State() const { return run->p_CurSearchStateKey(); }

    // The messages posted by the search machine with that id to that receiver.
    std::vector<ZuEventMessage> Posted(SearchId id, SearchObj to) const {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(id) && m.receiverId == static_cast<std::int32_t>(to) &&
                m.senderId == static_cast<std::int32_t>(SearchObj::SEARCH_CONTROLLER))
                out.push_back(m);
        return out;
    }
    // The keys the machine announced to the screen root, in order.
    std::vector<std::string> Announced() const {
        std::vector<std::string> keys;
        for (const ZuEventMessage& m : Posted(SearchId::UPDATE_SCENE_UI, SearchObj::SCENE_UI))
            if (!m.param.empty())
                if (const std::string* key = m.param[0].TryValue<std::string>()) keys.push_back(*key);
        return keys;
    }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines)
            if (line == text) return true;
        return false;
    }

    pf::ManualWallClock wall{pf::DateTime(2026, 12, 30, 9, 0, 0, pf::DateTimeKind::Utc)};
    pf::Engine engine;
    std::shared_ptr<pf::ManualClock> real;
    ZuPvEGameManager* run = nullptr;
    std::vector<std::unique_ptr<SearchInbox>> inboxes;
    std::vector<ZuEventMessage> posted;
    std::vector<std::string> lines;
};

} // namespace dwtest
