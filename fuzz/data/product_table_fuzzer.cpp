// The product table from arbitrary server text. A decode either gives the
// table's model or raises a pf::Exception (malformed text, a wrong shape);
// a model that decodes builds a table (skipping the rows it cannot read)
// whose every lookup, schedule and grade, pack and draw helper answers
// without crashing, whatever codes, ratios, dates and enumeration numbers
// the rows carry.
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using namespace Duskwarden::Model;

namespace {

void Ask(const ProductDB& table) {
    for (const Product& product : table.products) {
        (void)table.Find(product.productId);
        const PackData* pack = nullptr;
        (void)table.TryGetPackData(product.productId, pack);
        if (!product.goods) continue;
        const Goods& goods = *product.goods;
        (void)table.FindType(goods.goodsType(), goods.subType());
        (void)table.FindCharacter(goods.GetIntSubType(), product.purchaseMethod);
        (void)table.FindCharacterSkin(goods.GetIntSubType());
        (void)table.FindRoulette(product.purchaseMethod, goods.amount);
        (void)table.GetSkinTicket(goods.GetIntSubType());
        (void)table.GetZovuzaPassTicket(goods.amount, goods.amount % 2 == 0);
    }
    for (int kind = 0; kind < 5; ++kind) {
        const auto type = static_cast<ZuE_ROULETTE_TYPE>(kind);
        (void)table.CheckSchedule(type);
        (void)table.CheckServerTimeSchedule(type);
        (void)table.GetExpiredTime(type);
        std::pair<const Product*, const RouletteData*> info{};
        (void)table.TryFindRouletteInfo(type, info);
        for (int band = 0; band < 5; ++band)
            (void)RouletteTypeExtension::GetAppearanceInfo(type, static_cast<ZuE_GachaAppearanceGrade>(band), 0.5);
    }
    (void)RouletteTypeExtension::GetEventRouletteCredit();
    for (const RouletteData& draw : table.roulettes)
        for (const RoulettePmf& entry : draw.pmf) {
            (void)RouletteGoodsGradeExtend::GetOrder(entry.goods.rouletteGoodsGrade);
            (void)RouletteGoodsGradeExtend::GetGlowColor(entry.goods.rouletteGoodsGrade);
        }
    for (const PackData& pack : table.packs) {
        (void)pack.GetPackageSpriteName();
        (void)pack.GetName();
        (void)pack.GetDesc();
        (void)pack.GetCaution();
        (void)pack.IsNewCharacterPackPurchased();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pf::Engine engine;
    try {
        auto model = pf::FromJson<ProductDB::Model>(std::string_view(reinterpret_cast<const char*>(data), size));
        auto table = std::make_shared<ProductDB>(std::move(model));
        GameDB::set_product(table);
        Ask(*table);
        GameDB::set_product(nullptr);
    } catch (const pf::Exception&) {
        // refused: the loader logs the message and keeps no table
        GameDB::set_product(nullptr);
    }
    return 0;
}
