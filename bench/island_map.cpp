// The island map's redraw on an area update (the sample island: a tile for
// each area of its table, the radar on, two areas restricted and one soon) beside a battle frame
// with the map built and closed, in the same run. The redraw sets every
// tile's state, name and survivor mark; the frame is what a match pays each
// frame for the map being there. Their ratio says whether a restriction
// push or a radar answer costs a frame's worth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::FieldStatus;

constexpr float kFrame = 1.f / 60.f;

std::string FieldTable() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/field.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Match {
public:
    Match() {
        dwtest::StartInEmptyScene();
        pf::SetLogEcho(std::getenv("DW_BENCH_LOG") != nullptr);
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(FieldTable()), nullptr));
        RegisterBattleSession();
        RegisterBattlePanels();
        session_ = Ingame::InitScenario();
        GameContext& game = *session_->game;
        game.mapType = Duskwarden::Model::MapType::TARSEL;
        game.ResetFieldInformation();
        game.restrictionFieldStep = 2;
        game.fieldInformation.SetFieldInfo(11, FieldStatus::Ban, 0);
        game.fieldInformation.SetFieldInfo(21, FieldStatus::PreBan, 1);
        session_->player->currentFieldType = 2;
        const std::map<std::int32_t, std::int32_t> counts{{1, 2}, {2, 3}, {21, 1}};
        game.UseFieldRader(&counts);
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_MiniMap");
        Ingame_MiniMap::BuildTemplate(*root);
        map_ = root->GetComponent<Ingame_MiniMap>();
        map_->openPopup();
        engine_.Step(kFrame);
    }
    ~Match() {
        Ingame::Destroy();
        GameDB::Clear();
    }

    void AreaUpdate() { session_->eventManager->UpdateField(); }
    void Frame() { engine_.Step(kFrame); }
    void Close() {
        map_->close();
        for (int i = 0; i < 30; ++i) engine_.Step(kFrame);
    }
    std::size_t Tiles() const { return map_->p_CurrentFieldStatus().size(); }
    // The areas the map shows: every area of the island's table rows, the
    // island growing with the content.
    std::size_t IslandAreas() const {
        return GameDB::fieldType()->FindAll(Duskwarden::Model::MapType::TARSEL, true).size();
    }
    std::string OwnCount() const { return map_->p_CurrentFieldStatus().at(2).UserCount->Text(); }

private:
    pf::Engine engine_;
    Ingame* session_ = nullptr;
    Ingame_MiniMap* map_ = nullptr;
};

void IslandMapRedrawOnAreaUpdate(benchmark::State& state) {
    Match match;
    if (match.Tiles() == 0 || match.Tiles() != match.IslandAreas() || match.OwnCount() != "3")
        state.SkipWithError("the sample island is not drawn as expected");
    for (auto _ : state) match.AreaUpdate();
    state.counters["tiles"] = static_cast<double>(match.Tiles());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(IslandMapRedrawOnAreaUpdate)->Unit(benchmark::kMicrosecond);

void BattleFrameWithTheMapClosed(benchmark::State& state) {
    Match match;
    match.Close();
    for (auto _ : state) match.Frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BattleFrameWithTheMapClosed)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
