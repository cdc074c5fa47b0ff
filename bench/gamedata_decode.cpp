// Decoding the item table at start-up: a 5 MB JSON array of item rows (the
// server table's short keys, in the row's declared order) into records
// through the field-list mapping, beside simdjson's own on-demand walk of the
// same bytes in the same run. The walk touches every value once and builds
// nothing, so it is the ceiling the mapping is measured against; the
// "ratio_to_raw_walk" counter of the mapping's run is its rate over the
// walk's.
//
// The row mirrors the item record: the same fields, keys and types, the
// stats as a list of small objects, the maps and child items as lists.
#include "core/config/ModelEnums.h"
#include "platform/lib/Json.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace bench_items {

using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

PF_ENUM(MapType, std::int32_t, (NONE, 0), (TARSEL, 1), (SEOUL, 2), (EXPEDITION, 3), (ALL, 10));
PF_ENUM(LoadableType, std::int32_t, (NONE, 0), (BULLET, 1), (ARROW, 2));
// A few abilities of each family: decoding reads them as numbers, so the
// table's length does not matter here.
PF_ENUM(ItemBaseAbility, std::int32_t, (NONE, 0), (ITEM_AP, 101), (ITEM_AP_RATE, 102), (ITEM_DP, 103),
        (CHR_MAX_HP, 109), (ITEM_AP_GROWING_BY_CHR_LV, 121), (TRUE_DMG_TRAP, 1101), (TRUE_DMG_TRAP_RATE, 1201),
        (DMGED_BY_TRAP, 2101), (DMGED_RATE_BY_TRAP, 2201), (CRIT_DMG_ONHIT, 3101), (CRIT_RATE, 3301),
        (HITRATE, 3401), (ITEM_HPRCVRY, 4101), (CHANCE_TO_FIND_ITEM, 5106), (SEARCH_COST, 5201),
        (LIFE_STEAL_ONHIT, 6001), (MATERIAL_COMMON, 9001));

struct ItemBaseStat {
    ItemBaseAbility baseAbility = ItemBaseAbility::NONE;
    float value = 0;
};
PF_JSON_FIELDS(ItemBaseStat, PF_JSON_KEY(baseAbility, "bst"), PF_JSON_KEY(value, "val"));

struct ItemData {
    int code = 0;
    std::vector<MapType> mapTypeList;
    int itemTypeCode = 0;
    int itemSubTypeCode = 0;
    std::string name;
    int randomQuantity = 0;
    ZuE_WEAPON_TYPE weaponType = ZuE_WEAPON_TYPE::NONE;
    int loadingCapacity = 0;
    ItemGrade itemGrade = ItemGrade::NONE;
    float baseOffence = 0;
    int defence = 0;
    int healthContribution = 0;
    int staminaContribution = 0;
    int skillId = 0;
    int maxInventorOverlapQty = 0;
    int initialBundleQty = 0;
    LoadableType loadableType = LoadableType::NONE;
    int staminaFoodCategory = 0;
    int durability = 0;
    int valueScore = 0;
    std::vector<ItemBaseStat> properties;
    std::vector<int> childItemList;
    float apGrowing = 0;
};
PF_JSON_FIELDS(ItemData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(mapTypeList, "mtl"), PF_JSON_KEY(itemTypeCode, "itp"),
               PF_JSON_KEY(itemSubTypeCode, "isu"), PF_JSON_KEY(name, "nam"), PF_JSON_KEY(randomQuantity, "rqt"),
               PF_JSON_KEY(weaponType, "wpt"), PF_JSON_KEY(loadingCapacity, "lcc"), PF_JSON_KEY(itemGrade, "igd"),
               PF_JSON_KEY(baseOffence, "bof"), PF_JSON_KEY(defence, "def"), PF_JSON_KEY(healthContribution, "hcb"),
               PF_JSON_KEY(staminaContribution, "scb"), PF_JSON_KEY(skillId, "ski"),
               PF_JSON_KEY(maxInventorOverlapQty, "mio"), PF_JSON_KEY(initialBundleQty, "ibq"),
               PF_JSON_KEY(loadableType, "lat"), PF_JSON_KEY(staminaFoodCategory, "sfc"),
               PF_JSON_KEY(durability, "dbl"), PF_JSON_KEY(valueScore, "itv"), PF_JSON_KEY(properties, "prop"),
               PF_JSON_KEY(childItemList, "cil"), PF_JSON_KEY(apGrowing, "ag"));

// Rows shaped like the server's: most items sit on one or two maps, weapons
// carry an attack stat, foods a recovery stat, and a few rows have more.
const std::string& ItemTableText() {
    static const std::string text = [] {
        std::mt19937 rng(20261228);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        static const ItemBaseAbility kAbilities[] = {
            ItemBaseAbility::ITEM_AP,       ItemBaseAbility::ITEM_AP_RATE,  ItemBaseAbility::ITEM_DP,
            ItemBaseAbility::CHR_MAX_HP,    ItemBaseAbility::CRIT_RATE,     ItemBaseAbility::HITRATE,
            ItemBaseAbility::ITEM_HPRCVRY,  ItemBaseAbility::SEARCH_COST,   ItemBaseAbility::LIFE_STEAL_ONHIT,
            ItemBaseAbility::CRIT_DMG_ONHIT, ItemBaseAbility::CHANCE_TO_FIND_ITEM};
        std::vector<ItemData> rows;
        std::string probe;
        std::size_t approx = 0;
        for (int i = 0; approx < 5'000'000; ++i) {
            ItemData r;
            r.code = 100000 + i;
            r.mapTypeList.push_back(static_cast<MapType>(1 + pick(3)));
            if (pick(3) == 0) r.mapTypeList.push_back(MapType::EXPEDITION);
            r.itemTypeCode = 1 + pick(14);
            r.itemSubTypeCode = pick(4);
            r.name = "Item_" + std::to_string(r.code) + (pick(5) == 0 ? " \xEA\xB2\x80\xEC\x9D\x98" : "");
            r.randomQuantity = pick(4) == 0 ? 1 + pick(3) : 0;
            r.weaponType = r.itemTypeCode == 8 ? static_cast<ZuE_WEAPON_TYPE>(1 + pick(8)) : ZuE_WEAPON_TYPE::NONE;
            r.loadingCapacity = r.weaponType == ZuE_WEAPON_TYPE::GUN ? 6 + pick(25) : 0;
            r.itemGrade = static_cast<ItemGrade>(1 + pick(5));
            r.baseOffence = r.itemTypeCode == 8 ? static_cast<float>(pick(4000)) / 100.0f : 0.0f;
            r.defence = r.itemTypeCode <= 5 ? pick(60) : 0;
            r.healthContribution = r.itemTypeCode == 6 ? 50 + pick(400) : 0;
            r.staminaContribution = r.itemTypeCode == 7 ? 50 + pick(400) : 0;
            r.skillId = pick(6) == 0 ? 3000000 + pick(5000) : 0;
            r.maxInventorOverlapQty = r.itemTypeCode >= 6 ? 1 + pick(10) : 1;
            r.initialBundleQty = 1 + pick(3);
            r.loadableType = static_cast<LoadableType>(pick(3));
            r.staminaFoodCategory = r.itemTypeCode == 7 ? pick(2) : 0;
            r.durability = pick(3) == 0 ? 10 + pick(90) : 0;
            r.valueScore = pick(1000);
            for (int s = 1 + pick(3); s > 0; --s)
                r.properties.push_back({kAbilities[pick(11)], static_cast<float>(pick(20000)) / 1000.0f});
            for (int c = pick(4) == 0 ? 1 + pick(3) : 0; c > 0; --c) r.childItemList.push_back(100000 + pick(20000));
            r.apGrowing = pick(5) == 0 ? static_cast<float>(pick(100)) / 10.0f : 0.0f;
            probe = pf::ToJson(r);
            approx += probe.size() + 1;
            rows.push_back(std::move(r));
        }
        return pf::ToJson(rows);
    }();
    return text;
}

// Every value read once, in document order, by its own kind, with no
// records built and no key looked at (the walk knows the rows' shape: the
// lists hold integers or flat objects). Returns a sum so the reads cannot
// be dropped.
uint64_t WalkRows(simdjson::ondemand::document& doc) {
    using simdjson::ondemand::json_type;
    uint64_t sum = 0;
    for (auto row : doc.get_array()) {
        for (auto field : row.get_object()) {
            auto v = field.value();
            switch (v.type().value()) {
            case json_type::number: sum += static_cast<uint64_t>(v.get_double().value()); break;
            case json_type::string: sum += v.get_string().value().size(); break;
            case json_type::boolean: sum += v.get_bool().value(); break;
            case json_type::array:
                for (auto e : v.get_array()) {
                    if (e.type().value() == json_type::object) {
                        for (auto f : e.get_object()) sum += static_cast<uint64_t>(f.value().get_double().value());
                    } else {
                        sum += static_cast<uint64_t>(e.get_int64().value());
                    }
                }
                break;
            default: break;
            }
        }
    }
    return sum;
}

double RawWalkSeconds(const simdjson::padded_string& padded, simdjson::ondemand::parser& parser, uint64_t& sum) {
    const auto start = std::chrono::steady_clock::now();
    simdjson::ondemand::document doc = parser.iterate(padded).value();
    sum += WalkRows(doc);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ItemTableRawWalk(benchmark::State& state) {
    const std::string& text = ItemTableText();
    simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        uint64_t sum = 0;
        simdjson::ondemand::document doc = parser.iterate(padded).value();
        sum += WalkRows(doc);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ItemTableRawWalk)->Unit(benchmark::kMillisecond);

// The mapping's rate, with one raw walk of the same bytes timed beside each
// decode (alternating, so a busy machine slows both alike). The time of an
// iteration is the decode alone (freeing the rows is not decoding); the
// counters give the walk's rate over the same iterations and the ratio.
void BM_ItemTableDecode(benchmark::State& state) {
    const std::string& text = ItemTableText();
    simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    double walkSeconds = 0, decodeSeconds = 0;
    uint64_t sum = 0;
    std::size_t rowCount = 0;
    for (auto _ : state) {
        walkSeconds += RawWalkSeconds(padded, parser, sum);
        const auto start = std::chrono::steady_clock::now();
        auto rows = pf::FromJson<std::vector<ItemData>>(text);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        decodeSeconds += seconds;
        state.SetIterationTime(seconds);
        rowCount = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    benchmark::DoNotOptimize(sum);
    const double mb = static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["rows"] = static_cast<double>(rowCount);
    state.counters["decode_MBps"] = decodeSeconds > 0 ? mb / decodeSeconds : 0;
    state.counters["walk_MBps"] = walkSeconds > 0 ? mb / walkSeconds : 0;
    state.counters["ratio_to_raw_walk"] = decodeSeconds > 0 ? walkSeconds / decodeSeconds : 0;
}
BENCHMARK(BM_ItemTableDecode)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace bench_items

BENCHMARK_MAIN();
