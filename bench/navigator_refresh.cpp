// The crafting navigator's refresh on an inventory event for a deep target
// (the Dusk Warden's Edge of content/navigator: 33 lines, 7 levels, the
// Storm Cleaver twice) beside a bare walk of the same recipe tree, in the
// same run. The refresh rebuilds the held list, looks up every line's areas,
// marks held and needless lines, sorts them and calls the panel; the bare
// walk only lists the tree. The difference is what the navigator adds to
// each inventory change of a match.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/panels/TreeNavigator.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/Json.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr std::int32_t kDuskWardensEdge = 900104;
constexpr std::int32_t kEdgedHaft = 900010;
constexpr std::int32_t kCharcoal = 900031;
constexpr std::size_t kLinesWithHeldHaft = 27; // its three occurrences hide two lines each

std::string Table(const std::string& key) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/navigator/" + key + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A session on the island holding the edged haft, some charcoal and four
// other stacks, with the navigator aimed at the deep target.
class Match {
public:
    Match() {
        dwtest::StartInEmptyScene();
        pf::SetLogEcho(std::getenv("DW_BENCH_LOG") != nullptr);
        auto items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(Table("item")));
        GameDB::set_item(items);
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(Table("field")), items.get()));
        session_ = Ingame::InitScenario();
        session_->game->mapType = Duskwarden::Model::MapType::TARSEL;
        session_->game->restrictedFieldTypes = {3, 5};
        for (std::int32_t code : {kEdgedHaft, kCharcoal, 900060, 900061, 900041, 900021}) {
            Duskwarden::Model::FieldItem item;
            item.item = code;
            item.quantity = 1;
            session_->player->inventory->FieldItems.push_back(item);
        }
        model_ = std::make_unique<TreeNavigator>([this](const NavigatorTreeRecipe& recipe, bool) {
            lines_ = recipe.materials ? recipe.materials->size() : 0;
        });
        model_->SetTargetItem(kDuskWardensEdge, false, false);
    }
    ~Match() {
        model_.reset();
        Ingame::Destroy();
        GameDB::Clear();
    }

    void InventoryChanged() { session_->eventManager->UpdateInventory(*session_->player->inventory); }
    std::size_t Lines() const { return lines_; }
    const ItemData& Target() const { return GameDB::item()->Find(kDuskWardensEdge); }

private:
    pf::Engine engine_;
    Ingame* session_ = nullptr;
    std::unique_ptr<TreeNavigator> model_;
    std::size_t lines_ = 0;
};

void NavigatorRefreshOnInventoryEvent(benchmark::State& state) {
    Match match;
    if (match.Lines() != kLinesWithHeldHaft) state.SkipWithError("the deep target's list is not the expected 27 lines");
    for (auto _ : state) {
        match.InventoryChanged();
        benchmark::DoNotOptimize(match.Lines());
    }
    state.counters["lines"] = static_cast<double>(match.Lines());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NavigatorRefreshOnInventoryEvent)->Unit(benchmark::kMicrosecond);

void BareRecipeTreeWalk(benchmark::State& state) {
    Match match;
    const ItemData& target = match.Target();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = target.GetTotalMaterials(0, Duskwarden::Model::MapType::TARSEL).size();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != 32) state.SkipWithError("the deep target's tree is not the expected 32 rows");
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareRecipeTreeWalk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
