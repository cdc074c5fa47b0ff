// The goods collection's DNA tab rebuilt with 1,000 owned DNA entries, as it
// is on every inventory event (the owned goods copied, put in the default
// order, shuffled and sorted by the chosen DNA sort, the recycled list
// refilled), beside the same recycled list refilled with the same 1,000
// entries unsorted, in the same run: what the two orders cost over the
// list's own refill.
//
// Counters: SortedRefill's "ratio_to_refill" is its time per rebuild over
// PlainRefill's median (0 when that was filtered out); "shown" the entries
// the tab lists.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRuns.h"
#include "bench/LobbyBenchScene.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/OwnedGoods.h"
#include "data/records/User.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "tests/support/CoreRoleDoubles.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

constexpr int kCollectionBenchEntries = 1000;

dwbench::BaselineRuns refillRuns;

// The sample and 999 character DNA entries of five classes and four growth
// types, with many equal amounts, so every sort meets ties. The inventory
// keeps one entry per sub type: a number between class and type keeps them
// apart and still reads as that class and type.
std::vector<Duskwarden::Model::InvenGoods> OwnedDna() {
    static const char* kClasses[] = {"Zividu", "Rurad", "Zahir", "Zuzozad", "William"};
    static const char* kTypes[] = {"A_GROWTH", "B_GROWTH", "C_GROWTH", "D_GROWTH"};
    std::vector<Duskwarden::Model::InvenGoods> goods;
    goods.emplace_back(Duskwarden::Model::GoodsType::DNA, "DNA_SAMPLE", 500);
    for (int i = 1; static_cast<int>(goods.size()) < kCollectionBenchEntries; ++i) {
        const std::string sub = std::string(kClasses[i % 5]) + "-" + std::to_string(i) + "-" + kTypes[(i / 5) % 4];
        goods.emplace_back(Duskwarden::Model::GoodsType::DNA, sub, 1 + (i * 7) % 13);
        goods.back().num = 300 + i;
    }
    return goods;
}

struct CollectionStage {
    pf::Engine engine;
    ZuUIL_Collection* screen = nullptr;

    CollectionStage() {
        bench::StartLobbyBenchScene(&RegisterFeaturesCharacters);
        dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        ZuPlayerInfo::Create();
        ZuPlayerInfo::Get().UpdateUserData(Duskwarden::Model::User{});
        ZuPlayerInfo::Get().p_invenManager = std::make_shared<ZuInvenManager>();
        ZuPlayerInfo::Get().p_invenManager->Update(std::optional(OwnedDna()), false);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Collection, ZuE_UI_PART::None);
        engine.Step(1.f / 60.f);
        screen = ZuUIManager::Instance().p_collectionUI();
        if (screen) screen->OnClickTabButton(ZuE_TabSortType::DNA);
        engine.Step(1.f / 60.f);
    }
    ~CollectionStage() {
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuPlayerInfo::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    bool Ready() const {
        return screen && static_cast<int>(screen->p_shownList().size()) == kCollectionBenchEntries;
    }
};

void PlainRefill(benchmark::State& state) {
    CollectionStage stage;
    if (!stage.Ready()) {
        state.SkipWithError("the DNA tab does not list 1,000 entries");
        return;
    }
    const std::vector<ZuUIL_Collection::InfoPtr> entries = stage.screen->p_shownList();
    ZuUIScrollView* list = stage.screen->p_scrollView();
    const double perRefill = dwbench::TimedLoop(state, [&] { list->SetData(entries, true, false); });
    refillRuns.Add(state.iterations(), perRefill);
}

void SortedRefill(benchmark::State& state) {
    CollectionStage stage;
    if (!stage.Ready()) {
        state.SkipWithError("the DNA tab does not list 1,000 entries");
        return;
    }
    const double perRebuild = dwbench::TimedLoop(state, [&stage] { stage.screen->OnRefresh(); });
    const double plain = refillRuns.Median();
    state.counters["ratio_to_refill"] = plain > 0 ? perRebuild / plain : 0;
    state.counters["shown"] = static_cast<double>(stage.screen->p_shownList().size());
}

} // namespace

BENCHMARK(PlainRefill)->Unit(benchmark::kMicrosecond);
BENCHMARK(SortedRefill)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
