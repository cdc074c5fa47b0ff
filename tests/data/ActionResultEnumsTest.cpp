// The helpers of the action replies' enumerations: the progress-bar title,
// icon and colour of each timed action, and the search outcomes' names and
// spectator log formats.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/model/ActionResultEnums.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using namespace Duskwarden::Model;

// Every kind is checked for title, icon and colour together, with English texts standing in for
// the localized ones.
TEST(ActionResultEnumsTest, CastingBarOfEveryKind) {
    dw::test::CapturedLog log;
    // The Korean strings are the lookup keys. Giving each a different text proves that the title
    // went through the localization table and is not the key itself.
    const struct {
        const char* key;
        const char* text;
    } texts[] = {{"움식먹는중", "Eating"}, {"지속중", "Lasting"},  {"응급처치중", "First aid"}, {"치료중", "Curing"},
                 {"수면중", "Sleeping"},   {"장전중", "Loading"}, {"설치중", "Installing"},   {"준비중", "Preparing"}};
    for (const auto& t : texts) LocalizationDB::localData.Set(t.key, t.text);

    // Bullet and arrow loading share a title and a colour and differ in the icon alone. An empty
    // icon is the expected answer for kinds that have no sprite, not a failure.
    const struct {
        CastingType type;
        const char* title;
        const char* icon;
        MessageBoxBarColor color;
    } cases[] = {
        {CastingType::NONE, "Eating", "", MessageBoxBarColor::ORANGE},
        {CastingType::DURATION_POTENTIAL, "Lasting", "", MessageBoxBarColor::ORANGE},
        {CastingType::BANDAGE, "First aid", "Ingame_Rest_Emergency", MessageBoxBarColor::GREEN},
        {CastingType::HP_CURE, "Curing", "Ingame_Rest_Cure", MessageBoxBarColor::GREEN},
        {CastingType::ST_CURE, "Sleeping", "Ingame_Rest_Sleep", MessageBoxBarColor::BLUE},
        {CastingType::BULLET_LOAD, "Loading", "Ingame_Rest_Load_Gun", MessageBoxBarColor::ORANGE},
        {CastingType::ARROW_LOAD, "Loading", "Ingame_Rest_Load_Bow", MessageBoxBarColor::ORANGE},
        {CastingType::USE_ITEM, "Eating", "", MessageBoxBarColor::ORANGE},
        {CastingType::TRAP, "Installing", "", MessageBoxBarColor::ORANGE},
        {CastingType::USE_ITEM_SKILL, "Preparing", "", MessageBoxBarColor::ORANGE},
        // A kind the server may add later shows the eating bar.
        {static_cast<CastingType>(10), "Eating", "", MessageBoxBarColor::ORANGE},
        {static_cast<CastingType>(-1), "Eating", "", MessageBoxBarColor::ORANGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(CastingTypeExtension::GetTitle(c.type), c.title);
        EXPECT_EQ(CastingTypeExtension::GetIconSprite(c.type), c.icon);
        EXPECT_EQ(CastingTypeExtension::GetBarColor(c.type), c.color);
    }
    // A key without a text would log an error, so an empty log confirms that each title found its
    // text.
    EXPECT_TRUE(log.Errors().empty());
    // The texts live in static storage. The next test needs "수면중" to have no text, so leaving them
    // behind would break it.
    LocalizationDB::ResetForTests();
}

// A missing text falls back to the key, so the bar still has a title, and the gap is reported by
// one error line.
TEST(ActionResultEnumsTest, CastingTitleWithoutTextShowsTheKey) {
    dw::test::CapturedLog log;
    EXPECT_EQ(CastingTypeExtension::GetTitle(CastingType::ST_CURE), "수면중");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(ActionResultEnumsTest, EncounterIsAPlayerOrAWildAnimal) {
    // Walking the enumeration's own table covers each declared outcome, so a member added later is
    // expected to be no encounter unless this condition is changed as well.
    for (auto type : PfEnumTable(BattleSearchResultType{}).Values()) {
        const bool met =
            type == BattleSearchResultType::ENCOUNTER_ENEMY || type == BattleSearchResultType::ENCOUNTER_MONSTER;
        EXPECT_EQ(BattleSearchResultTypeExtension::Encounter(type), met) << static_cast<int>(type);
    }
}

// Whole names are compared. A part of a name ("ENCOUNTER"), a number ("3") and a comma-separated
// pair all fall back to NONE, as does empty text.
TEST(ActionResultEnumsTest, FindTypeMatchesNamesInAnyCase) {
    const struct {
        const char* param;
        BattleSearchResultType type;
    } cases[] = {
        {"ENCOUNTER_ENEMY", BattleSearchResultType::ENCOUNTER_ENEMY},
        {"encounter_enemy", BattleSearchResultType::ENCOUNTER_ENEMY},
        {"Find_Clue", BattleSearchResultType::FIND_CLUE},
        {"trap", BattleSearchResultType::TRAP},
        {"ENCOUNTER", BattleSearchResultType::NONE},
        {"3", BattleSearchResultType::NONE},
        {"", BattleSearchResultType::NONE},
        {"TRAP,BURNOUT", BattleSearchResultType::NONE},
    };
    for (const auto& c : cases) EXPECT_EQ(BattleSearchResultTypeExtension::FindType(c.param), c.type) << c.param;
}

// The formats come back with {0} still in place; nothing is filled in at this point. A number
// outside the enumeration, here 77, gets the same text as NONE.
TEST(ActionResultEnumsTest, ObserverLogFormatOfEveryOutcome) {
    const struct {
        BattleSearchResultType type;
        const char* format;
    } cases[] = {
        {BattleSearchResultType::NONE, "발견한 것이 없음"},
        {BattleSearchResultType::BURNOUT, "dead_reason/gameover/burnout"},
        {BattleSearchResultType::TRAP, "트랩({0}) 밟음"},
        {BattleSearchResultType::ENCOUNTER_ENEMY, "실험체 {0} 조우!"},
        {BattleSearchResultType::ENCOUNTER_MONSTER, "몬스터 {0} 조우!"},
        {BattleSearchResultType::FIND_DEAD_ENEMY, "실험체 {0} 시체 발견"},
        {BattleSearchResultType::FIND_DEAD_MONSTER, "몬스터 {0} 시체 발견"},
        {BattleSearchResultType::FIND_FIELD_ITEM, "아이템 발견 ({0})"},
        {BattleSearchResultType::EXP_ACQUISITION, "경험치 획득"},
        {BattleSearchResultType::FIND_CLUE, "시스템 암호 코드 슬롯 발견"},
        {static_cast<BattleSearchResultType>(77), "발견한 것이 없음"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleSearchResultTypeExtension::GetObserverLog(c.type), c.format) << static_cast<int>(c.type);
}

// How option and number are used depends on the outcome, so the cases cover each with its own pair
// of arguments.
TEST(ActionResultEnumsTest, TeamDescOfEveryOutcome) {
    dw::test::CapturedLog log;
    LocalizationDB::localData.Set("Item/Name/71001", "Snare"); // rows take their names when the table is built
    // Traps take their name from the item table and monsters from the monster table, so both have
    // to be installed before any description is asked for.
    GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
    GameDB::set_monster(
        std::make_shared<MonsterDB>(pf::FromJson<MonsterDB::Model>(SampleTable("monster")), nullptr, nullptr));
    // Unlike the item name, this one is set after its table was built and still appears in the
    // results, so the monster's name is looked up later than the table's construction.
    LocalizationDB::localData.Set("Concept/Monster_Name/CROW", "Crow");
    using T = BattleSearchResultType;
    // For a trap the number is an item code, for a monster its code, and for an enemy the team
    // number, with option as the nickname. Team 1, 2 and 0 each get their own colour tag. A found
    // field item ignores both, so "x" and 5 leave no trace in the text.
    const struct {
        T type;
        const char* option;
        std::int32_t number;
        const char* desc;
    } cases[] = {
        {T::NONE, "", 0, "발견한 것이 없음"},
        {T::BURNOUT, "", 0, "탈진!"},
        {T::TRAP, "", 71001, "트랩([C4C4C4]Snare[-]) 밟음"},
        {T::TRAP, "", 99999, "트랩() 밟음"}, // a trap without a row has no name
        {T::ENCOUNTER_ENEMY, "Wolf", 1, "[FF0000FF]1[-]팀 실험체 Wolf 조우!"},
        {T::ENCOUNTER_ENEMY, "Wolf", 2, "[2800FFFF]2[-]팀 실험체 Wolf 조우!"},
        {T::ENCOUNTER_ENEMY, "Wolf", 0, "[FFFFFFFF]0[-]팀 실험체 Wolf 조우!"},
        {T::ENCOUNTER_MONSTER, "", 1, "몬스터 Crow 조우!"},
        {T::ENCOUNTER_MONSTER, "", 99, "몬스터  조우!"},
        {T::FIND_DEAD_ENEMY, "Owl", 2, "[2800FFFF]2[-]팀 실험체 Owl 시체 발견"},
        {T::FIND_DEAD_MONSTER, "", 1, "몬스터 Crow 시체 발견"},
        {T::FIND_FIELD_ITEM, "x", 5, "아이템 발견"},
        {T::EXP_ACQUISITION, "", 0, "경험치 획득"},
        {T::FIND_CLUE, "", 0, "시스템 암호 코드 슬롯 발견"},
        {static_cast<T>(42), "", 0, "발견한 것이 없음"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleSearchResultTypeExtension::GetTeamDesc(c.type, c.option, c.number), c.desc) << c.desc;

    // No tables (before the game data loads): empty names, no crash.
    GameDB::Clear();
    // The same code gave "Snare" above. Without a row the colour tags disappear together with the
    // name, leaving bare parentheses.
    EXPECT_EQ(BattleSearchResultTypeExtension::GetTeamDesc(T::TRAP, "", 71001), "트랩() 밟음");
    // The empty name leaves two spaces in a row, since the text around it is fixed.
    EXPECT_EQ(BattleSearchResultTypeExtension::GetTeamDesc(T::FIND_DEAD_MONSTER, "", 1), "몬스터  시체 발견");
    // The texts set above are shared static data and would otherwise be visible to later tests.
    LocalizationDB::ResetForTests();
}

} // namespace
