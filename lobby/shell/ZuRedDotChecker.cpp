/*
 * Decides whether a red dot is due by comparing dates and flags already held by the player object
 * and the quest and shop roles. The shop rule is the longest: it filters the new-product markers
 * down to packs, matches them against the stored history, and then does the same for promotions. A
 * missing shop or quest role gives no dot.
 */
#include "lobby/shell/ZuRedDotChecker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/LobbyShop.h"
#include "lobby/LobbySocial.h"
#include "platform/lib/DateTime.h"

namespace {

using namespace Duskwarden::Model;

dw::LobbyShop* RedDotShop() { return dw::RoleOf<dw::LobbyShop>(); }

bool SameDay(const pf::DateTime& a, const pf::DateTime& b) { return a.Date() == b.Date(); }

// How many of the entries have a record of the same product on the same
// calendar day as the entry's begin date. Counted entry by entry, so an
// entry listed twice must be matched twice.
template <class Entry, class Record, class BeginOf>
std::size_t CountSeen(const std::vector<Entry>& entries, const std::vector<Record>& records, BeginOf beginOf) {
    // A record from another day does not count: a marker for product 7 beginning on 3 May stays
    // unseen when the history holds product 7 on 1 May only. With no records the result is 0.
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        const pf::DateTime begin = beginOf(entry);
        return std::any_of(records.begin(), records.end(), [&](const Record& record) {
            return record.productId == entry.productId && SameDay(record.dateTime, begin);
        });
    }));
}

bool IsNewPack(const NewProduct& marker) {
    const ProductDB* products = GameDB::product();
    // Without a loaded product table, or with a product it does not know, the marker is not a pack
    // and drops out of the count.
    const Product* product = products ? products->Find(marker.productId) : nullptr;
    if (!product || !product->goods || product->goods->goodsType() != GoodsType::PACK) return false;
    return marker.IsServerTimeWithinPeriod();
}

} // namespace

bool ZuRedDotChecker::IsNeed_Lobby_Technology() { return IsNeed_Technology_VornPointTab(); }

bool ZuRedDotChecker::IsNeed_Technology_VornPointTab() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) return false;
    // A spin at 23:59 yesterday makes the dot due; one at exactly 00:00 today does not, as the
    // comparison is strict.
    return player->p_user()->lastFreeVpRouletteDtm.ToUniversalTime() < pf::DateTime::Today().ToUniversalTime();
}

bool ZuRedDotChecker::IsNeed_Lobby_Quest() {
    auto* social = dw::RoleOf<dw::LobbySocial>();
    const auto flags = social ? social->ClearFlags() : dw::LobbySocial::QuestClearFlags{};
    return flags.daily || flags.dailyEvent || flags.weekly || flags.ismPass || flags.tutorial;
}

bool ZuRedDotChecker::IsNeed_Lobby_MockTest() {
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    if (player.IsHerbivoreLeague() || player.IsAssigningLeague()) return false;
    const auto& miniLeague = player.p_miniLeague;
    // This must come before the group is read below, since there may be no league object at all.
    if (!miniLeague || !miniLeague->leagueUser.groupId) return true;
    return miniLeague->group.IsExistReward();
}

bool ZuRedDotChecker::IsNeed_Shop_Package() {
    dw::LobbyShop* shop = RedDotShop();
    if (!shop) return false;
    std::vector<NewProduct> newPacks = shop->NewProducts();
    // Other goods have to go before the counting, because the number seen is compared with the
    // size of this same list.
    std::erase_if(newPacks, [](const NewProduct& marker) { return !IsNewPack(marker); });
    const auto packHistory = shop->GetNewProductHistoryList();
    const std::size_t seenPacks = CountSeen(newPacks, packHistory, [](const NewProduct& marker) {
        // A marker without a begin date gets the minimum date, so an ordinary history record
        // cannot match it.
        return marker.beginDtm.value_or(pf::DateTime::MinValue);
    });
    // With three packs and two seen, 2 < 3 lights the dot and the promotions are not read. Two
    // empty lists give 0 < 0, no dot.
    if (seenPacks < newPacks.size()) return true;

    const auto promotions = shop->GetAllPromotionList();
    const auto promotionHistory = shop->GetPromotionHistoryList();
    const std::size_t seenPromotions =
        CountSeen(promotions, promotionHistory, [](const Promotion& promotion) { return promotion.GetBeginTime(); });
    return seenPromotions < promotions.size();
}
