// The bus's two vocabularies: every name with its fixed value, the spellings
// that travel as texts, and the ids the scene and its neighbours rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "expedition/session/scene/ZuPvEEventIds.h"

namespace {

using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuE_OBJECT_ID;

// Looks a name up in the table of E and gives its number, or -1 when the table has no such name.
// None of the values expected below is negative, so -1 can't be mistaken for one of them.
template <class E>
std::int32_t Value(std::string_view name) {
    const auto value = PfEnumTable(E{}).FindName(name);
    return value ? static_cast<std::int32_t>(*value) : -1;
}

TEST(ExpeditionEventIds, BothTablesHoldEveryNameOnceWithDistinctValues) {
    const auto& events = PfEnumTable(ZuE_EVENT_MESSAGE_ID{});
    const auto& objects = PfEnumTable(ZuE_OBJECT_ID{});
    // These sizes are exact. A name added to or taken from either enum means changing its number
    // here and in the matching set check below.
    EXPECT_EQ(events.Size(), 194u);
    EXPECT_EQ(objects.Size(), 61u);
    // A set drops repeats, so two names that shared a number would leave it smaller than the table
    // it was filled from.
    std::set<std::int32_t> eventValues, objectValues;
    for (ZuE_EVENT_MESSAGE_ID id : events.Values()) eventValues.insert(static_cast<std::int32_t>(id));
    for (ZuE_OBJECT_ID id : objects.Values()) objectValues.insert(static_cast<std::int32_t>(id));
    EXPECT_EQ(eventValues.size(), 194u) << "no value is declared twice";
    EXPECT_EQ(objectValues.size(), 61u);
}

TEST(ExpeditionEventIds, RangeEdgesOddSpellingsAndLookAlikeIdsKeepTheirValues) {
    const struct {
        const char* name;
        std::int32_t value;
    } events[] = {
        {"NONE", 0},
        {"SKIN_CAMERA_UI_DELETE_ALL_ENEMY_SKIN", 909},
        {"EXPEDITION", 1000},
        {"BATTLE_PREPARATION_OPEN_ITEM_USE_UI", 1103},
        {"SEARCH", 10000},
        {"SEARCH_UPDATA_TEAMINFO_UI", 10020},
        {"SEARCH_BAG_ITEM_POPUP_OPEN", 10033}, // declared after 10042
        {"PREPARATION_IS_ACTIVE", 10212},
        {"BATTLE", 11000},
        {"BATTLE_BATTLE_UI_NORAML_ATTACK", 11204},
        {"BATTLE_UI_NORAML_ATTACK", 11502},
        {"BATTLE_STATE_DRAW_CARD", 11605},
        {"CHARACTER_SET_MASTERY", 12002},
        {"UPDATE_TEAM_INFO_UI", 13000},
        {"CONTINUE", 20001},
        {"SEARCH_STANCE_NORMAL_COMMAND", 30003}, // declared after 30021
        {"MAX", 30082},
    };
    for (const auto& e : events) EXPECT_EQ(Value<ZuE_EVENT_MESSAGE_ID>(e.name), e.value) << e.name;
    // The lookup goes by the exact spelling. The table holds SEARCH_UPDATA_TEAMINFO_UI as 10020,
    // and the form with UPDATE is no name of it, so Value falls back to -1. Respelling the
    // enumerator would break both this check and the 10020 row above.
    EXPECT_EQ(Value<ZuE_EVENT_MESSAGE_ID>("SEARCH_UPDATE_TEAMINFO_UI"), -1);

    const struct {
        const char* name;
        std::int32_t value;
    } objects[] = {
        {"GLOBAL", 0},
        {"SCENE", 1000},
        {"SCENE_UI", 1001},
        {"SCENE_PROTOCOL", 1031},
        {"GAME_MANAGER", 10000},
        {"PVE_TEAM_NONE", 12000},
        {"BATTLE_STATE_END", 20210},
        {"GAME_RESULT_UI_MESSAGE_LOSE_DDAY", 21004},
        {"COMMAND_CONTROLLER", 300011},
        {"COMMAND_STATE", 30002},
    };
    for (const auto& o : objects) EXPECT_EQ(Value<ZuE_OBJECT_ID>(o.name), o.value) << o.name;
}

TEST(ExpeditionEventIds, AnEventsNameIsItsOwnText) {
    const auto& events = PfEnumTable(ZuE_EVENT_MESSAGE_ID{});
    EXPECT_EQ(events.ToString(ZuE_EVENT_MESSAGE_ID::EXPEDITION), "EXPEDITION");
    EXPECT_EQ(events.ToString(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_STANCE), "SEARCH_CHANGE_STANCE");
    // A number without a declared name comes out as its decimal digits, not as an empty text or an
    // exception.
    EXPECT_EQ(events.ToString(static_cast<ZuE_EVENT_MESSAGE_ID>(4242)), "4242");
}

} // namespace
