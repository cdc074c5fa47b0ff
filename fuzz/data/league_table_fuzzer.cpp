// The league table from arbitrary bytes: the input is served as
// "LeagueTypeData.xml" and the table is built as a download builds it.
// Building never raises (a bad file, code or number leaves rows out), and
// every row read answers its lookups, sprites, ranges and texts.
#include "core/Hooks.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "tests/support/CoreRoleDoubles.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Duskwarden::Model;
    const std::vector<std::uint8_t> bytes(data, data + size);
    dwtest::CoreRoles().Resources().loadTextAsset = [&](const std::string&) { return std::optional(bytes); };
    std::shared_ptr<LeagueDB> table;
    try {
        table = std::make_shared<LeagueDB>(LeagueDB::Model{});
    } catch (...) {
        __builtin_trap(); // a bad file must never fail the table
    }
    GameDB::set_league(table);
    for (const LeagueData& row : table->leaguers()) {
        const auto league = static_cast<League>(row.p_code());
        if (table->Find(league) == nullptr) __builtin_trap();
        (void)row.name();
        (void)row.UpperLimitPoint();
        (void)row.GetExpRange();
        (void)row.GetWinGoldPercent();
        (void)table->GetLevelMarkSprite(league);
        (void)table->GetLeagueByPoint(row.p_rankPointUpperLimit());
        (void)table->GetCarnivorousLeagueBorder(row.p_leagueBorder());
        (void)table->Find(row.p_leagueType());
    }
    (void)table->GetPointFromServer(true, 3000);
    GameDB::Clear();
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
    return 0;
}
