// A search frame with twenty enemy markers walking the radar strip beside an
// idle frame of the same engine and scene in the same run: what the radar's
// per-frame mapping and encounter pass cost over the engine's own frame.
// The party rests at the track's start; the enemies sway up and down the far
// half of the track, out of reach, so no battle starts and every frame does
// the same work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "expedition/explore/ExpeditionExploreRegistration.h"
#include "expedition/explore/search/ZuSearchController.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

using namespace Duskwarden::PvE;

constexpr int kSearchBenchPvE = 8;
constexpr float kSearchBenchFrame = 0.02f;
constexpr int kSearchBenchMarkers = 20;
constexpr int kSearchBenchTrack = 30;

struct SearchBenchWorld {
    pf::Engine engine;
    ZuUIP_Search_RadarUI* radar = nullptr;
    std::vector<std::shared_ptr<ZuPvETeam>> enemies;
    float clock = 0.0f;

    bool Start() {
        pf::SetLogEcho(std::getenv("DW_BENCH_LOG") != nullptr);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::Time::SetFixedDeltaTime(kSearchBenchFrame);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Empty", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        RegisterExpeditionExplore();
        pf::SceneManager::RegisterScene(kSearchBenchPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::BareScreenRoot());
        });
        pf::SceneManager::LoadScene(kSearchBenchPvE);
        engine.Step(kSearchBenchFrame);
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        if (!run) return false;
        run->p_searchController = Duskwarden::PvE::Search::ZuSearchController::Create();
        ExpeditionUnitData row;
        row.unitClass = 1;
        row.unitGrade = 201;
        row.health = 100;
        row.stamina = 50;
        run->myTeam = std::make_shared<ZuPvETeam>();
        run->myTeam->SetTeam(true);
        run->myTeam->AddCharacter(ZuPvETeam::CharacterID::FIRST, std::make_shared<ZuPvECharacter>(row));
        ExpeditionAreaData district;
        district.code = 201;
        district.fieldType = 201;
        district.district = 1;
        district.districtType = ZuE_AREA_FIELD_TYPE::NORMAL;
        district.maxDistance = kSearchBenchTrack;
        district.baseVisibility = 5;
        run->SetSelectedFieldData(201, district);
        run->OnEnterSearching();
        run->ChangeState_Search("Ready2Action");

        pf::SceneObject* root = pf::SceneObject::Create("UIP_Search_Radar");
        ZuUIP_Search_RadarUI::BuildTemplate(*root);
        radar = root->GetComponent<ZuUIP_Search_RadarUI>();
        radar->Initialize();
        radar->SetMyTeam(run->myTeam);
        radar->Hide();
        for (int i = 0; i < kSearchBenchMarkers; ++i) {
            auto team = std::make_shared<ZuPvETeam>();
            team->AddCharacter(ZuPvETeam::CharacterID::FIRST, std::make_shared<ZuPvECharacter>(row));
            // Kept off the run's list, so the run's own AI never moves them:
            // the bench moves them itself, the same way every pass.
            team->SetPosition(15.0f + static_cast<float>(i % 10));
            radar->AddEnemy(team, team->p_Position);
            enemies.push_back(team);
        }
        engine.Step(kSearchBenchFrame);
        return radar->p_uiObjects().size() == static_cast<std::size_t>(kSearchBenchMarkers);
    }

    void MoveEnemies() {
        clock += kSearchBenchFrame;
        for (std::size_t i = 0; i < enemies.size(); ++i)
            enemies[i]->SetPosition(20.0f + 8.0f * std::sin(clock + static_cast<float>(i)));
    }
};

SearchBenchWorld* searchBenchWorld = nullptr;

SearchBenchWorld* SearchBenchWorldGet(benchmark::State& state) {
    if (!searchBenchWorld) {
        searchBenchWorld = new SearchBenchWorld();
        if (!searchBenchWorld->Start()) {
            state.SkipWithError("the radar could not be set up");
            return nullptr;
        }
    }
    return searchBenchWorld;
}

void BM_SearchFrameWithRadar(benchmark::State& state) {
    SearchBenchWorld* world = SearchBenchWorldGet(state);
    if (!world) return;
    world->radar->Show();
    for (auto _ : state) {
        world->MoveEnemies();
        world->engine.Step(kSearchBenchFrame);
    }
    world->radar->Hide();
    state.SetItemsProcessed(state.iterations() * kSearchBenchMarkers);
}
BENCHMARK(BM_SearchFrameWithRadar);

// The same engine and scene with the radar hidden: the frame without it.
void BM_SearchIdleFrame(benchmark::State& state) {
    SearchBenchWorld* world = SearchBenchWorldGet(state);
    if (!world) return;
    for (auto _ : state) world->engine.Step(kSearchBenchFrame);
}
BENCHMARK(BM_SearchIdleFrame);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The scene goes before the world's engine does.
    pf::SceneManager::LoadScene(0);
    if (searchBenchWorld) searchBenchWorld->engine.Step(kSearchBenchFrame);
    delete searchBenchWorld;
    return 0;
}
