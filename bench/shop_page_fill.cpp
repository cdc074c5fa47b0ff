// A shop page of 20 category blocks of 12 tiles filled again, as a page is
// each time it is shown (the tiles exist and are reused), beside making the
// same 240 tiles bare from their template, in the same run: what the
// builder's filling costs over the tiles' own making.
//
// Counters: FillPage's "ratio_to_bare" is its time per fill over BareTiles'
// median (0 when that was filtered out); "tiles" the tiles the page shows.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRuns.h"
#include "bench/LobbyBenchScene.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/screens/ZuUIL_ShopCategoryItem.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/ui/Table.h"
#include "tests/support/CoreRoleDoubles.h"
#include "ui/UiRegistration.h"

namespace {

constexpr int kShopBenchBlocks = 20;
constexpr int kShopBenchTiles = 12;

dwbench::BaselineRuns bareRuns;

struct ShopStage {
    pf::Engine engine;
    pf::SceneObject* page = nullptr;
    std::vector<ZuUIL_ShopCategoryItem*> blocks;
    std::vector<std::string> ids;

    ShopStage() {
        bench::StartLobbyBenchScene(&RegisterFeaturesShop);
        ProductDB::Model model;
        for (int i = 0; i < kShopBenchTiles; ++i) {
            Duskwarden::Model::Product product("gold-" + std::to_string(i),
                                               Duskwarden::Model::Goods(Duskwarden::Model::GoodsType::ASSET, "GOLD",
                                                                        100 * (i + 1)));
            product.purchaseMethod = Duskwarden::Model::PurchaseMethod::GEM;
            product.price = 10.f + static_cast<float>(i);
            model.products.push_back(product);
            ids.push_back(product.productId);
        }
        GameDB::set_product(std::make_shared<ProductDB>(model));
        page = pf::SceneObject::Create("Part_Recommend");
        page->AddComponent<pf::ui::Table>()->columns = 1;
    }
    ~ShopStage() {
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        GameDB::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    // The page's blocks, made once as a page makes them on first need.
    void MakeBlocks() {
        for (int i = 0; i < kShopBenchBlocks; ++i) {
            auto* block = ZuUIManager::Instance().CreateUI<ZuUIL_ShopCategoryItem>(
                page, ZuUIL_ShopCategoryItem::TEMPLATE_NAME, false);
            if (!block) return;
            block->Init();
            blocks.push_back(block);
        }
    }
    void Fill() {
        const std::any data(ids);
        for (ZuUIL_ShopCategoryItem* block : blocks) block->SetData(ZuE_CATEGORY_TYPE::GOLD, data);
    }
    int ShownTiles() const {
        int shown = 0;
        for (const ZuUIL_ShopCategoryItem* block : blocks)
            for (const auto& tile : block->p_shopItemList()) shown += tile && tile->gameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

void BareTiles(benchmark::State& state) {
    ShopStage stage;
    std::vector<pf::SceneObject*> tiles;
    tiles.reserve(kShopBenchBlocks * kShopBenchTiles);
    const double perPage = dwbench::TimedLoop(state, [&] {
        for (int i = 0; i < kShopBenchBlocks * kShopBenchTiles; ++i)
            tiles.push_back(ZuUIManager::Instance().CreateUI(stage.page, ZuUIL_ShopItem::TEMPLATE_NAME));
        for (pf::SceneObject* tile : tiles) pf::DestroyImmediate(tile);
        tiles.clear();
    });
    bareRuns.Add(state.iterations(), perPage);
}

void FillPage(benchmark::State& state) {
    ShopStage stage;
    stage.MakeBlocks();
    stage.Fill(); // the first showing makes the tiles
    if (stage.ShownTiles() != kShopBenchBlocks * kShopBenchTiles) {
        state.SkipWithError("the page does not show 20 blocks of 12 tiles");
        return;
    }
    const double perFill = dwbench::TimedLoop(state, [&stage] { stage.Fill(); });
    const double bare = bareRuns.Median();
    state.counters["ratio_to_bare"] = bare > 0 ? perFill / bare : 0;
    state.counters["tiles"] = stage.ShownTiles();
}

} // namespace

BENCHMARK(BareTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(FillPage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
