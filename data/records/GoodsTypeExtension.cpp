/*
 * Answers questions about goods types from constant tables: how an amount is counted, which group
 * a type belongs to, and which of two types comes first on a given screen. The comparisons share
 * ComparePositions, which ranks a type by its place in the order list it is given. The groups are
 * separate lists, so a new type has to be entered in each list that should know it.
 */
#include "data/records/GoodsTypeExtension.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

#include "core/text/LocalizationDB.h"

namespace Duskwarden::Model {

namespace {

using G = GoodsType;

// The display orders; position 0 sorts first. Constant data, so there is
// nothing to build on first use and nothing to reset.
constexpr std::array sortOrder{G::LIVE2D_SKIN, G::CHARACTER_SKIN, G::AVATAR,   G::LIVE2D_SKIN_TICKET,
                               G::EMOTICON,    G::BACKGROUND,     G::ANNOUNCE, G::MONOLOGUE,
                               G::BGM,         G::LANTERN,        G::FURNITURE};
// The place in the list is the rank: MEMBERSHIP is 0 and INSTANT is 1, so moving an entry changes
// what InvenCompareTo returns.
constexpr std::array invenSortOrder{G::MEMBERSHIP,       G::INSTANT,    G::BOOSTER,
                                    G::BOOSTER_DURATION, G::TICKET,     G::CHANGE_TICKET,
                                    G::POTENTIAL_SKILL,  G::SUPPLY_BOX, G::DNA,
                                    G::ANNOUNCE,         G::MONOLOGUE,  G::RESEARCHER_TITLE,
                                    G::MATCHING_CARD,    G::BGM,        G::CHARACTER_VOICE,
                                    G::LANTERN,          G::EMOTICON,   G::EXPERIENCE_TICKET,
                                    G::EXPERIENCE_SKIN};
constexpr std::array zovuzaPassSortOrder{G::LIVE2D_SKIN, G::CHARACTER_SKIN,  G::BGM,        G::ASSET,
                                         G::TICKET,      G::POTENTIAL_SKILL, G::SUPPLY_BOX, G::BOOSTER};
constexpr std::array eventRouletteSortOrder{G::LIVE2D_SKIN_TICKET, G::CHARACTER_SKIN};

// The amount counting of the types 0 to 35 by number (23 is not used).
constexpr AmountType N = AmountType::NONE, C = AmountType::COUNT, D = AmountType::PERIOD_DAYS, P = AmountType::PERSIST;
// Indexed by the type's number, so an entry cannot be inserted or removed without shifting the
// meaning of those after it. Too many entries do not compile, but too few do, and the tail is then
// filled with the value 0.
constexpr std::array<AmountType, 36> amountTypes{
    N, C, P, P, P, P, P, D, C, D, //  0 -  9
    C, D, C, C, C, C, P, P, P, P, // 10 - 19
    P, P, P, N, N, P, P, C, D, P, // 20 - 29
    D, P, N, C, P, C,             // 30 - 35
};

template <std::size_t Size>
int Position(const std::array<GoodsType, Size>& order, GoodsType type) {
    const auto it = std::find(order.begin(), order.end(), type);
    // A type missing from the list gets -1, which no listed type can have.
    return it == order.end() ? -1 : static_cast<int>(std::distance(order.begin(), it));
}

// Gives -1, 0 or 1. In zovuzaPassSortOrder, BGM is at 2 and ASSET at 3, so BGM against ASSET gives
// -1. An unlisted type counts as -1 and so comes before position 0, and two unlisted types compare
// as equal.
template <std::size_t Size>
int ComparePositions(const std::array<GoodsType, Size>& order, GoodsType x, GoodsType y) {
    const int a = Position(order, x);
    const int b = Position(order, y);
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool OneOf(GoodsType type, std::initializer_list<GoodsType> set) {
    return std::find(set.begin(), set.end(), type) != set.end();
}

} // namespace

AmountType GoodsTypeExtension::GetAmountType(GoodsType type) {
    const auto number = static_cast<std::int32_t>(type);
    // Keeps the index inside the table: 35 is the last number looked up, while 0, negative numbers
    // and 36 upwards give NONE.
    if (number < 1 || number >= static_cast<std::int32_t>(amountTypes.size())) return AmountType::NONE;
    return amountTypes[static_cast<std::size_t>(number)];
}

bool GoodsTypeExtension::IsSkinType(GoodsType type) { return OneOf(type, {G::CHARACTER_SKIN, G::LIVE2D_SKIN}); }

bool GoodsTypeExtension::IsPreviewSortAllowedType(GoodsType type) {
    return OneOf(type, {G::ASSET, G::CHARACTER_SKIN, G::BACKGROUND, G::LANTERN, G::EMOTICON, G::AVATAR});
}

// Membership here is independent of invenSortOrder: adding a type to this set gives it no rank in
// InvenCompareTo.
bool GoodsTypeExtension::IsShowInvenType(GoodsType type) {
    return OneOf(type, {G::POTENTIAL_SKILL,   G::BOOSTER,         G::BOOSTER_DURATION, G::SUPPLY_BOX,
                        G::MEMBERSHIP,        G::TICKET,          G::INSTANT,          G::ANNOUNCE,
                        G::LANTERN,           G::CHARACTER_VOICE, G::EMOTICON,         G::BGM,
                        G::EXPERIENCE_TICKET, G::EXPERIENCE_SKIN, G::MONOLOGUE,        G::RIZERAD_DECO,
                        G::RESEARCHER_TITLE,  G::CHANGE_TICKET,   G::MATCHING_CARD,    G::DNA});
}

std::string GoodsTypeExtension::GetName(GoodsType type) {
    // The member name is part of the text key, as in "GoodsType/Name/BGM".
    return LocalizationDB::Dynamic("GoodsType/Name/" + PfEnumTable(type).ToString(type));
}

int GoodsTypeExtension::Compare(GoodsType x, GoodsType y) { return ComparePositions(sortOrder, x, y); }
int GoodsTypeExtension::InvenCompareTo(GoodsType x, GoodsType y) { return ComparePositions(invenSortOrder, x, y); }
int GoodsTypeExtension::ZovuzaPassCompareTo(GoodsType x, GoodsType y) {
    return ComparePositions(zovuzaPassSortOrder, x, y);
}
// Two types have a rank here, so LIVE2D_SKIN_TICKET against CHARACTER_SKIN gives -1, and other
// types tie among themselves.
int GoodsTypeExtension::EventRouletteCompareTo(GoodsType x, GoodsType y) {
    return ComparePositions(eventRouletteSortOrder, x, y);
}

// Asks the list behind Compare and none of the other orders: TICKET has a place in invenSortOrder,
// yet gives false here.
bool GoodsTypeExtension::IsContainsGoodsTypeInSortOrder(GoodsType type) { return Position(sortOrder, type) >= 0; }

} // namespace Duskwarden::Model
