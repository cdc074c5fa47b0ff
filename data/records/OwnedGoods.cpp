/*
 * Answers how an owned goods entry is classed and how its amount reads, keeps the goods placed in
 * a lab room, and tells how far a lab production has come. A room stores only entry numbers; the
 * entries themselves are looked up through the dw::RecordOwnedGoods role on every query by type.
 * Changes to the room's number list go through methods that rebuild its comma-separated text
 * afterwards, so the two stay in step. Expiry and production state are worked out from the current
 * clock at each call, so an answer can change without any field changing.
 */
#include "data/records/OwnedGoods.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CorePlayerData.h"
#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/RecordOwnedGoods.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

template <class... T>
bool IsOneOf(GoodsType type, T... types) {
    return ((type == types) || ...);
}

// The amount text format of a goods entry (one placeholder).
std::string AmountFormat(const Goods& goods) {
    // Tested first, so goods counted in days take the day format whatever their type or subtype.
    if (GoodsTypeExtension::GetAmountType(goods.goodsType()) == AmountType::PERIOD_DAYS) return LocalizationDB::Dynamic("{0}일");
    // The amount is already filled in here; GetAmountText formats the result once more, so a brace
    // in this text would be read as a placeholder.
    if (goods.goodsType() == GoodsType::ZOVUZA_PASS) return LocalizationDB::StringFormat("SB_IP_48", goods.amount);
    if (goods.goodsType() == GoodsType::CHARACTER) return LocalizationDB::Dynamic("{0}종");
    if (goods.goodsType() == GoodsType::ASSET && goods.subType() == "VORNPOINT")
        return LocalizationDB::Dynamic("{0}점");
    return LocalizationDB::Dynamic("{0}개");
}

// The name is one of the enumeration's member names (letter case counts).
template <class E>
std::optional<E> MemberNamed(std::string_view name) {
    // E{} only selects the table by its type; its value plays no part in the lookup.
    const pf::EnumTable<E>& table = PfEnumTable(E{});
    if (!table.IsDefined(name)) return std::nullopt;
    return table.TryParse(name);
}

// Coloured("FF5151", "x") gives "[FF5151]x[-]".
std::string Coloured(std::string_view colour, std::string_view text) {
    return "[" + std::string(colour) + "]" + std::string(text) + "[-]";
}

} // namespace

// The expiry starts at the moment of creation, so period goods count as expired almost at once
// unless expireDtm is set afterwards. Without the role or a signed-in player, userNum keeps its
// default.
InvenGoods::InvenGoods(GoodsType goodsType, std::string subType, std::int32_t amount)
    : Goods(goodsType, std::move(subType), amount), expireDtm(pf::DateTime::Now()) {
    if (const auto* data = dw::RoleOf<dw::CorePlayerData>())
        if (const std::optional<dw::SignedInPlayer> player = data->SignedIn()) userNum = player->userNum;
}

// Goods of other amount types never expire, whatever expireDtm holds. The comparison is strict: an
// entry whose expiry equals the current time is not yet expired.
bool InvenGoods::isExpired() const {
    return GoodsTypeExtension::GetAmountType(goodsType()) == AmountType::PERIOD_DAYS && expireDtm < pf::DateTime::Now();
}

bool InvenGoods::IsHaveGoods(std::string_view wanted) const { return subType() == wanted && amount > 0; }

// Compares with the member name of the enumeration, so letter case counts.
bool InvenGoods::IsSameMembershipType(MembershipType type) const {
    return subType() == PfEnumTable(type).ToString(type);
}

bool InvenGoods::IsShowInvenType() const {
    const GoodsType type = goodsType();
    // The type decides first; the subtype checks below can only hide more, never show a type
    // refused here.
    if (!GoodsTypeExtension::IsShowInvenType(type)) return false;
    if (type == GoodsType::TICKET) {
        // "ZOVUZA_PASS_3" and the like name no ticket kind: not shown.
        const std::optional<TicketType> ticket = MemberNamed<TicketType>(subType());
        return ticket && *ticket != TicketType::LABYRINTH_TICKET && *ticket != TicketType::LABYRINTH_MEMBERSHIP_TICKET;
    }
    if (type == GoodsType::BOOSTER_DURATION) {
        // As with tickets, a subtype that names no member hides the entry.
        const std::optional<BoosterType> booster = MemberNamed<BoosterType>(subType());
        return booster && *booster != BoosterType::GOLD_10 && *booster != BoosterType::VORNPOINT_10;
    }
    return true;
}

bool InvenGoods::IsAvailableChange() const {
    using G = GoodsType;
    return IsOneOf(goodsType(), G::ANNOUNCE, G::LANTERN, G::CHARACTER_VOICE, G::EMOTICON, G::BGM,
                   G::EXPERIENCE_TICKET, G::MONOLOGUE, G::RESEARCHER_TITLE, G::MATCHING_CARD);
}

bool InvenGoods::IsInteractionGoods() const {
    if (goodsType() == GoodsType::CHANGE_TICKET) return true;
    // Only real DNA can be used, not a sample.
    if (IsDnaCategory()) return IsDnaType();
    return IsAvailableChange();
}

// A fixed list of types, separate from the AmountType test that isExpired uses; a new period type
// has to be considered in both places.
bool InvenGoods::IsPeriodCategory() const {
    using G = GoodsType;
    return IsOneOf(goodsType(), G::BOOSTER_DURATION, G::MEMBERSHIP, G::EXPERIENCE_SKIN);
}

// The categories overlap: BOOSTER_DURATION is also a period category, and EXPERIENCE_TICKET also
// passes IsAvailableChange.
bool InvenGoods::IsItemCategory() const {
    using G = GoodsType;
    return IsOneOf(goodsType(), G::BOOSTER, G::BOOSTER_DURATION, G::SUPPLY_BOX, G::TICKET, G::INSTANT,
                   G::EXPERIENCE_TICKET, G::CHANGE_TICKET);
}

bool InvenGoods::IsMatchingEffectCategory() const { return goodsType() == GoodsType::MATCHING_CARD; }

bool InvenGoods::IsSpecialEffectCategory() const {
    using G = GoodsType;
    return IsOneOf(goodsType(), G::ANNOUNCE, G::MONOLOGUE, G::RESEARCHER_TITLE);
}

std::string InvenGoods::GetAmountText() const {
    switch (GoodsTypeExtension::GetAmountType(goodsType())) {
    case AmountType::PERIOD_DAYS: {
        if (isExpired()) return LocalizationDB::Dynamic("만료");
        const pf::TimeSpan remaining = expireDtm - pf::DateTime::Now();
        // With 1 day, 5 hours and 30 minutes left the text gets 1 and 5; the minutes are dropped.
        if (remaining.TotalDays() >= 1.0)
            return Coloured("FF5151",
                            LocalizationDB::StringFormat("{0}일 {1}시간 남음", remaining.Days(), remaining.Hours()));
        // Under one day, so Hours holds all the whole hours. With 30 seconds left both numbers are
        // 0.
        if (remaining > pf::TimeSpan())
            return Coloured("FF5151",
                            LocalizationDB::StringFormat("{0}시간 {1}분 남음", remaining.Hours(), remaining.Minutes()));
        return LocalizationDB::Dynamic("무기한");
    }
    case AmountType::PERSIST:
        return isActivated ? Coloured("FFAE00", LocalizationDB::Dynamic("MYBAG_ITEM_STATE_01"))
                           : Coloured("A5A5A5", LocalizationDB::Dynamic("MYBAG_ITEM_STATE_02"));
    default: {
        const std::string format = AmountFormat(*this);
        try {
            // With the format "{0}개" an amount of 3 reads "3개".
            return pf::Format(format, amount);
        } catch (const std::exception& error) {
            // A translated format with a broken placeholder shows as it is.
            ZuLogger::LogException(error);
            return format;
        }
    }
    }
}

// --- LabGoods ---

bool LabGoods::AddComponent(const InvenGoods* goods) {
    if (!goods) return false;
    // Decided: a room read without a list starts one, so the entry is placed
    // rather than dropped.
    if (!invenGoodsList_) invenGoodsList_.emplace();
    // The number is appended without a check for duplicates, so adding an entry twice lists it
    // twice.
    invenGoodsList_->push_back(goods->num);
    RewriteComponents();
    return true;
}

bool LabGoods::RemoveComponent(std::int64_t invenNum) {
    if (!invenGoodsList_) return false;
    const auto found = std::find(invenGoodsList_->begin(), invenGoodsList_->end(), invenNum);
    if (found == invenGoodsList_->end()) {
        ZuLogger::LogError(pf::Format("Not contains component. InvenNum[{0}]", invenNum));
        return false;
    }
    // Only the first match goes; the others keep their order, which the rebuilt text follows.
    invenGoodsList_->erase(found);
    RewriteComponents();
    return true;
}

// Null without the role, so callers have to test the pointer.
const BackgroundType* LabGoods::Background() const {
    const auto* goods = dw::RoleOf<dw::RecordOwnedGoods>();
    return goods ? goods->FindBackground(bgSubType) : nullptr;
}

std::shared_ptr<const Duskwarden::Resource::GoodsResource> LabGoods::BackGroundResource() const {
    const auto* goods = dw::RoleOf<dw::RecordOwnedGoods>();
    return goods ? goods->BackgroundResource(bgSubType) : nullptr;
}

bool LabGoods::Contains(std::int64_t invenNum) const {
    return invenGoodsList_ &&
           std::find(invenGoodsList_->begin(), invenGoodsList_->end(), invenNum) != invenGoodsList_->end();
}

// Returns the entries in list order. A number that finds no entry is logged and skipped but stays
// in the list; without the role that happens to every number.
std::vector<InvenGoods> LabGoods::GetComponents(GoodsType type) const {
    std::vector<InvenGoods> found;
    if (!invenGoodsList_) return found;
    const auto* goods = dw::RoleOf<dw::RecordOwnedGoods>();
    for (const std::int64_t invenNum : *invenGoodsList_) {
        std::optional<InvenGoods> entry = goods ? goods->FindInvenGoods(invenNum) : std::nullopt;
        if (!entry) {
            ZuLogger::LogException(std::runtime_error(
                pf::Format("Failed to find InvenGoods(LabComponent). InvenGoods.num[{0}]", invenNum)));
            continue;
        }
        if (entry->goodsType() == type) found.push_back(std::move(*entry));
    }
    return found;
}

// Resolves every number to learn its type, so the cost grows with the room's list, and numbers
// without an entry are not counted.
int LabGoods::GetCount(GoodsType type) const { return static_cast<int>(GetComponents(type).size()); }

std::vector<std::int64_t> LabGoods::ComponentNums(GoodsType type) const {
    std::vector<std::int64_t> nums;
    for (const InvenGoods& entry : GetComponents(type)) nums.push_back(entry.num);
    return nums;
}

void LabGoods::RemoveAllByGoodsType(GoodsType type) {
    // The matching numbers are gathered before anything is erased, because finding them walks the
    // same list. Numbers that find no entry have no known type and so stay. From 11, 12, 13 with
    // only 12 of the type, the text becomes "11,13".
    const std::vector<std::int64_t> nums = ComponentNums(type);
    if (!invenGoodsList_) return;
    std::erase_if(*invenGoodsList_, [&](std::int64_t invenNum) {
        return std::find(nums.begin(), nums.end(), invenNum) != nums.end();
    });
    RewriteComponents();
}

// Builds the text anew from the list: 5, 8, 13 gives "5,8,13". A missing list and an empty one
// both leave it empty.
void LabGoods::RewriteComponents() {
    components_.clear();
    if (!invenGoodsList_) return;
    for (std::size_t i = 0; i < invenGoodsList_->size(); ++i) {
        if (i > 0) components_ += ',';
        components_ += std::to_string((*invenGoodsList_)[i]);
    }
}

// --- LabProduction ---

LabProduction::State LabProduction::GetState() const {
    // The order matters: a remaining need time means waiting, whatever the end date says. Once it
    // is 0 the clock decides, and after the end acquire_ separates a finished production from one
    // already collected.
    if (needTimeSec_ > 0) return State::Wait;
    if (needTimeSec_ == 0 && pf::DateTime::Now() < endDtm_) return State::InProgress;
    return acquire_ ? State::None : State::Complete;
}

double LabProduction::GetTotalSeconds() const { return (endDtm_ - startDtm_).TotalSeconds(); }

// Becomes negative once the end has passed; it is not cut at 0.
double LabProduction::GetExpireSeconds() const { return (endDtm_ - pf::DateTime::Now()).TotalSeconds(); }

// At the exact end time this is already true, matching GetState, which then no longer answers
// InProgress.
bool LabProduction::IsExpired() const { return pf::DateTime::Now() >= endDtm_; }

} // namespace Duskwarden::Model
