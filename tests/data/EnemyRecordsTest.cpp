// What the local player knows of other players, decoded from the battle
// server's short keys, and the battle's enemy book: order, lookups by name
// and number, replacing entries, reconnaissance keeping the last meeting,
// deaths, mutes and the area counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/model/EnemyRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/data/BattleRecordsFixture.h"

namespace {

using namespace Duskwarden::Model;

constexpr std::int64_t kMetMs = 1767225600000; // 2026-01-01 00:00 UTC

// Only these four fields are set; the rest keep their defaults, so a test that needs a level or a
// meeting time sets it on the result. Dead defaults to false, so a record counts for its area
// unless the caller says otherwise.
EnemyInfomation Enemy(const std::string& name, std::int64_t number, int area, bool dead = false) {
    EnemyInfomation info;
    info.userNickname = name;
    info.userNumber = number;
    info.lastEncounteredFieldType = area;
    info.Dead = dead;
    return info;
}

// Turns a list of book entries into nicknames, so that one comparison checks both who is listed
// and in which order. The pointers are read at once and not kept.
std::vector<std::string> Names(const std::vector<const EnemyInfomation*>& list) {
    std::vector<std::string> names;
    for (const EnemyInfomation* info : list) names.push_back(info->userNickname);
    return names;
}

class EnemyRecordsTest : public dw::test::BattleRecordsFixture {
protected:
    // Pins local time to Korea's zone for each test, so that the ToLocalTime values do not depend
    // on the machine's own setting.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
};

TEST_F(EnemyRecordsTest, AnEnemyRecordDecodesFromItsShortKeys) {
    // Three rows of one category at levels 1, 100 and 200. Their ids are the ones that pkl lists
    // below, so each of the three perk getters has a row to find.
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(
        R"({"perkData":[{"rid":11,"pcg":1,"plv":1},{"rid":21,"pcg":1,"plv":100},{"rid":31,"pcg":1,"plv":200}]})")));
    // The raw string is broken once to splice in kMetMs. The user number is 2^53 + 1, which a
    // double cannot hold, so a decoder that went through floating point would return a
    // neighbouring number and fail. The last key belongs to no field and must be skipped without
    // an error.
    const EnemyInfomation info = pf::FromJson<EnemyInfomation>(
        R"({"lea":)" + std::to_string(kMetMs) + R"(,"lef":12,"ast":10203,"unn":"철수","unb":9007199254740993,
            "wtp":[1,4],"lwd":"안녕","wwd":"가자","eqp":{"itc":2,"eqp":{"8":{"fin":"f-1","itm":101101,"bqt":1},
            "5":{"fin":"f-2","itm":501101,"bqt":1}}},"ckc":3,"ded":false,"lvl":9,"sil":true,"ptc":6004,"hea":55.5,
            "sht":60.0,"mha":120,"wpt":1,"vgr":9,"ai":true,"ddc":1,"tnb":2,"ctf":14,"exp":300.5,"sly":true,"asc":4,
            "tbl":[15001],"l2d":true,"tfm":true,"pkl":[11,21,31],"rtc":7,"unknown":{"x":1}})");
    EXPECT_EQ(info.lastEncounteredAt, pf::DateTime::FromUnixTimeMilliseconds(kMetMs).ToLocalTime());
    EXPECT_EQ(info.lastEncounteredFieldType, 12);
    EXPECT_EQ(info.userNumber, 9007199254740993);
    // In this record wtp is a list of wounds, 1 for the head and 4 for the leg. The character
    // record uses the same key for its weapon kind and sends wounds as wdt, so the two decoders
    // cannot share a key table.
    EXPECT_EQ(info.woundedTypes, (std::vector<WoundType>{WoundType::HEAD, WoundType::LEG}));
    EXPECT_EQ(info.userWatchword, "가자");
    EXPECT_TRUE(info.mute);
    EXPECT_EQ(info.veteranGrade, VeteranGrade::B_PLUS);
    EXPECT_EQ(info.teamNumber, 2);
    EXPECT_TRUE(info.transformMode);
    EXPECT_EQ(info.GetWeaponItem(), 101101); // the weapon slot, not the quiver's
    EXPECT_EQ(info.GetCircleSpriteName(), "Fx_Event_Attack_Char_10203");
    EXPECT_EQ(EnemyInfomation::GetNameColor(), "FEE3AC");
    EXPECT_EQ(info.GetPotentialSprite(), "SkillIcon_604");
    // True because tbl holds an entry; the next test sends an empty list and expects false.
    EXPECT_TRUE(info.IsHaveTeamBuff());
    ASSERT_NE(info.GetPerkData(), nullptr);
    // The getters go by position in pkl: index 0 is the perk itself, 1 and 2 are the achievement
    // perks.
    EXPECT_EQ(info.GetPerkData()->id, 11);
    EXPECT_EQ(info.GetFirstAchievementPerkData()->id, 21);
    EXPECT_EQ(info.GetSecondAchievementPerkData()->id, 31);

    {
        // The clock stands 90,999 ms after the meeting, so rounding would give 91 where truncation
        // gives 90. It lives in its own block, so the fixed time ends with this check.
        const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kMetMs + 90999));
        EXPECT_EQ(info.GetLastTime(), 90); // whole seconds, truncated
    }
}

TEST_F(EnemyRecordsTest, MissingKeysAndNullsKeepTheDefaults) {
    // Mixes the two ways a value can be missing: the time, the equipment and the wounds are sent
    // as null, while the grade, the death flag and the potential are not sent at all. Both must
    // leave the field at its default.
    const EnemyInfomation info =
        pf::FromJson<EnemyInfomation>(R"({"unn":"영희","lea":null,"eqp":null,"wtp":null,"pkl":[11],"tbl":[]})");
    EXPECT_EQ(info.userNickname, "영희");
    EXPECT_FALSE(info.lastEncounteredAt);
    // Without a meeting time there is nothing to subtract, and the answer is 0.
    EXPECT_EQ(info.GetLastTime(), 0);
    EXPECT_FALSE(info.equipments);
    EXPECT_EQ(info.GetWeaponItem(), 0);
    EXPECT_TRUE(info.woundedTypes.empty());
    EXPECT_EQ(info.veteranGrade, VeteranGrade::NONE);
    EXPECT_FALSE(info.Dead);
    EXPECT_FALSE(info.IsHaveTeamBuff());
    EXPECT_EQ(info.GetPotentialSprite(), ""); // potential 0 has no row
    // The skin number is padded to five digits, so 0 becomes 00000.
    EXPECT_EQ(info.GetCircleSpriteName(), "Fx_Event_Attack_Char_00000");
    // No perk table, and a list too short for the achievement perks.
    EXPECT_EQ(info.GetPerkData(), nullptr);
    EXPECT_EQ(info.GetFirstAchievementPerkData(), nullptr);
    EXPECT_EQ(info.GetSecondAchievementPerkData(), nullptr);
}

// The book is keyed by nickname, and a user number need not be unique in it: 영희 and 민수 both carry
// 8 and stay separate entries.
TEST_F(EnemyRecordsTest, TheBookKeepsArrivalOrderAndFindsByNameAndNumber) {
    AllEnemyInfomation book;
    book.SetEnemyInfomation(Enemy("철수", 7, 3));
    book.SetEnemyInfomation(Enemy("영희", 8, 3));
    // The player's own record goes into the same book and takes its place in arrival order;
    // GetEnemies(true) is what leaves it out.
    book.SetMyInfomation(Enemy(kMe, 9, 5));
    book.SetEnemyInfomation(Enemy("민수", 8, 6)); // the same user number as 영희

    EXPECT_EQ(Names(book.GetEnemies(false)), (std::vector<std::string>{"철수", "영희", kMe, "민수"}));
    EXPECT_EQ(Names(book.GetEnemies(true)), (std::vector<std::string>{"철수", "영희", "민수"}));
    EXPECT_EQ(book.GetEnemyInfomation(8)->userNickname, "영희"); // the first in book order
    EXPECT_EQ(book.GetEnemyInfomation("민수")->userNumber, 8);

    // A replaced entry keeps its place.
    book.SetEnemyInfomation(Enemy("철수", 7, 11));
    EXPECT_EQ(Names(book.GetEnemies(false)).front(), "철수");
    EXPECT_EQ(book.GetEnemyInfomation("철수")->lastEncounteredFieldType, 11);

    // Cleared so that the comparison below sees the failed lookups alone. An empty name is
    // answered without a message, while an unknown name and an unknown number log the same text
    // once each.
    log.Clear();
    EXPECT_EQ(book.GetEnemyInfomation(""), nullptr); // quietly
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(book.GetEnemyInfomation("없음"), nullptr);
    EXPECT_EQ(book.GetEnemyInfomation(0), nullptr);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[AllEnemyInfomation.GetEnemyInfomation] enemyInfomation is null",
                                                     "[AllEnemyInfomation.GetEnemyInfomation] enemyInfomation is null"}));

    LeaveBattle(); // without a battle nobody is left out
    // The same call listed three names earlier: who the player is comes from the running battle,
    // not from the book.
    EXPECT_EQ(book.GetEnemies(true).size(), 4u);
    EXPECT_TRUE(AllEnemyInfomation().GetEnemies(true).empty());
}

TEST_F(EnemyRecordsTest, AReconnaissanceKeepsTheLastMeeting) {
    AllEnemyInfomation book;
    EnemyInfomation met = Enemy("철수", 7, 12);
    met.lastEncounteredAt = pf::DateTime::FromUnixTimeMilliseconds(kMetMs).ToLocalTime();
    met.level = 3;
    book.SetEnemyInfomation(met);

    EnemyInfomation seen = Enemy("철수", 7, 4);
    seen.lastEncounteredAt = pf::DateTime::FromUnixTimeMilliseconds(kMetMs + 600000).ToLocalTime();
    seen.level = 8;
    // The new record says area 4, ten minutes later, at level 8. The entry must keep area 12 and
    // the first time, and take the level.
    book.SetEnemyInfoExceptLastEncount(seen);
    const EnemyInfomation* kept = book.GetEnemyInfomation("철수");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->lastEncounteredFieldType, 12);
    EXPECT_EQ(kept->lastEncounteredAt, met.lastEncounteredAt);
    EXPECT_EQ(kept->level, 8); // everything else is the new record's
    EXPECT_EQ(kept->userNickname, "철수");

    // A nickname new to the book is stored as it comes.
    book.SetEnemyInfoExceptLastEncount(Enemy("영희", 8, 4));
    EXPECT_EQ(book.GetEnemyInfomation("영희")->lastEncounteredFieldType, 4);
    // The first update replaced 철수 in place and only 영희 was added, hence two.
    EXPECT_EQ(book.enemyInfos().size(), 2u);
}

TEST_F(EnemyRecordsTest, DeathsMutesAndAreaCounts) {
    AllEnemyInfomation book;
    book.SetEnemyInfomation(Enemy("철수", 7, 3));
    book.SetEnemyInfomation(Enemy("영희", 8, 3));
    // Dead on arrival: three records name area 3, but only the two living ones count there.
    book.SetEnemyInfomation(Enemy("민수", 9, 3, true));
    book.SetEnemyInfomation(Enemy("지수", 10, 5));
    EXPECT_EQ(book.GetCurrentFieldEnemyCount(3), 2);
    // The result is dereferenced because it may hold no list at all, as the checks after the
    // deaths show.
    EXPECT_EQ(Names(*book.GetFieldEnemies(3)), (std::vector<std::string>{"철수", "영희"}));

    book.SetEnemyDie("철수");
    EXPECT_EQ(book.GetCurrentFieldEnemyCount(3), 1);
    EXPECT_EQ(book.GetEnemies(false).size(), 4u); // still listed
    EXPECT_TRUE(book.GetEnemyInfomation("철수")->Dead);
    book.SetEnemyDie("영희");
    EXPECT_EQ(book.GetCurrentFieldEnemyCount(3), 0);
    EXPECT_FALSE(book.GetFieldEnemies(3)); // none, not an empty list
    // An area that no record names answers just like one whose enemies have all died.
    EXPECT_FALSE(book.GetFieldEnemies(99));

    // An empty name and an unknown one get different messages, and neither may create an entry, so
    // the size stays at 4.
    log.Clear();
    book.SetEnemyDie("");
    book.SetEnemyDie("없음");
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"SetEnemyDie :: Enemy NickName is null", "SetEnemyDie :: 없음 is not Exist"}));
    EXPECT_EQ(book.enemyInfos().size(), 4u);

    book.SetEnemyMute("지수", true);
    EXPECT_TRUE(book.GetEnemyInfomation("지수")->mute);
    book.SetEnemyMute("지수", false);
    EXPECT_FALSE(book.GetEnemyInfomation("지수")->mute);
    book.SetEnemyMute("없음", true); // nothing to mute
    EXPECT_EQ(book.enemyInfos().size(), 4u);
}

} // namespace
