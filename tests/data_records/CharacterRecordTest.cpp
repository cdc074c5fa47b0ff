// The character record as the REST server sends it (short keys), and its
// rules: death and revival, the class, the starting-set rules of Eva and
// Vivodu, and what it reads of the tables through dw::RecordGameTables (played
// here by a double; the data model's filling is tested with the real tables).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "data/records/Character.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// Stand-ins for the tables' rows: the record only hands the pointers on.
struct FakeRow {};

class CharacterRecordTest : public ::testing::Test {
protected:
    // A fixed zone makes the local times below exact on every machine. It is set for the whole
    // process, not just for this object.
    void SetUp() override { pf::TimeZone::SetLocal(pf::TimeZone::FixedOffset(pf::TimeSpan::FromHours(2), "UTC+2")); }
    // Both the table double and the zone are global, so leaving either in place would change the
    // results of later tests.
    void TearDown() override {
        dwtest::RecordRoles().Reset();
        pf::TimeZone::SetLocal(nullptr);
    }

    // Only the class number is set and the rest keeps its defaults, which is enough for rules that
    // depend on the class alone.
    static Character OfClass(ZuE_CharacterClass characterClass) {
        Character character;
        character.characterClass = static_cast<std::int32_t>(characterClass);
        return character;
    }
};

TEST_F(CharacterRecordTest, DecodesEveryFieldFromItsShortKey) {
    // 2024-05-01 08:00:00 UTC.
    const auto character = pf::FromJson<Character>(R"({
        "cnm": 9000000001, "unm": 77, "cls": 42, "crd": 3, "ast": 104202, "ehx": 150, "cpt": 3,
        "unn": "Rook", "lwd": "Not yet", "wwd": "Onward", "ddm": 1714550400000, "ctt": 3, "leg": 0,
        "nrs": 3599, "rpc": 12, "rwc": 4, "npc": 30, "nwc": 9, "gbd": 2, "psi": 1002, "tnm": 1,
        "l2d": true, "hst": true, "rtc": 5, "mcc": 8, "characterNum": 1, "newServerField": [1, 2]})");
    // 9000000001 doesn't fit in 32 bits, so a narrower field would fail. The reply also holds
    // "characterNum":1, and the value here shows that only the short key is read; newServerField
    // is passed over in the same way.
    EXPECT_EQ(character.characterNum, 9000000001);
    EXPECT_EQ(character.userNum, 77);
    EXPECT_EQ(character.characterClass, 42);
    EXPECT_EQ(character.characterGrade, CharacterGrade::THREE_STAR);
    EXPECT_EQ(character.activeCharacterSkinType, 104202);
    EXPECT_EQ(character.enhanceExp, 150);
    EXPECT_EQ(character.characterPurchaseType, CharacterPurchaseType::PURCHASED);
    EXPECT_EQ(character.userNickname, "Rook");
    EXPECT_EQ(character.userLastword, "Not yet");
    EXPECT_EQ(character.userWatchword, "Onward");
    // The reply's 08:00 UTC becomes 10:00 at UTC+2.
    EXPECT_EQ(character.deadTime, pf::DateTime(2024, 5, 1, 10, 0, 0)) << "held in local time (UTC+2)";
    EXPECT_EQ(character.characterStatus, CharacterStatus::DEAD);
    EXPECT_EQ(character.toNormalRemainSeconds, 3599);
    EXPECT_EQ(character.rankPlayCount, 12);
    EXPECT_EQ(character.rankWinCount, 4);
    EXPECT_EQ(character.normalPlayCount, 30);
    EXPECT_EQ(character.normalWinCount, 9);
    EXPECT_EQ(character.leagueBorder, 2);
    EXPECT_EQ(character.potentialSkillId, 1002);
    EXPECT_EQ(character.teamNumber, 1);
    EXPECT_TRUE(character.activeLive2D);
    EXPECT_TRUE(character.host);
    EXPECT_EQ(character.researcherTitleCode, 5);
    EXPECT_EQ(character.matchingCardCode, 8);
    EXPECT_TRUE(character.IsDead());
}

TEST_F(CharacterRecordTest, MissingKeysAndNullsKeepTheDefaults) {
    // An empty object and one full of nulls must decode alike, so the same checks run on both.
    for (const char* body : {R"({})", R"({"cls":null,"crd":null,"unn":null,"ddm":null,"ctt":null,"l2d":null})"}) {
        SCOPED_TRACE(body);
        const auto character = pf::FromJson<Character>(body);
        EXPECT_EQ(character.characterClass, 0);
        EXPECT_EQ(character.characterGrade, CharacterGrade::NONE);
        EXPECT_EQ(character.userNickname, "");
        EXPECT_EQ(character.deadTime, pf::DateTime());
        EXPECT_EQ(character.characterStatus, CharacterStatus::NONE);
        EXPECT_FALSE(character.activeLive2D);
        EXPECT_FALSE(character.IsDead());
        EXPECT_EQ(character.GetCharacterClassType(), ZuE_CharacterClass::None);
    }
    // Null is tolerated, but a value of the wrong type is not: text under a number's key throws
    // instead of falling back to 0.
    EXPECT_THROW(pf::FromJson<Character>(R"({"cls":"Eva"})"), pf::JsonException) << "a number's key holds text";
}

TEST_F(CharacterRecordTest, RevivalIsAnHourAfterDeathInUniversalTime) {
    Character character;
    // The kind is given as local because the conversion depends on it: 10:00 at UTC+2 is 08:00
    // UTC, and the added hour makes 09:00.
    character.deadTime = pf::DateTime(2024, 5, 1, 10, 0, 0, pf::DateTimeKind::Local);
    const pf::DateTime revival = character.GetFinishRevivalUTCTime();
    EXPECT_EQ(revival, pf::DateTime(2024, 5, 1, 9, 0, 0)) << "11:00 at UTC+2";
    // The expected value above is built without a kind, so the kind is checked on its own. The
    // conversion back to 11:00 relies on it.
    EXPECT_EQ(revival.Kind(), pf::DateTimeKind::Utc);
    EXPECT_EQ(revival.ToLocalTime(), pf::DateTime(2024, 5, 1, 11, 0, 0));
}

TEST_F(CharacterRecordTest, TheClassIsNoneForANumberThatNamesNoClass) {
    // The numbers sit on both sides of the range's ends: 1 and 53 name classes, while 0, 54 and -1
    // do not. Zero is reported as not found even though None is what it yields.
    const struct {
        std::int32_t number;
        ZuE_CharacterClass type;
        bool found;
    } cases[] = {{0, ZuE_CharacterClass::None, false},
                 {1, ZuE_CharacterClass::Zividu, true},
                 {53, ZuE_CharacterClass::Felix, true},
                 {54, ZuE_CharacterClass::None, false},
                 {-1, ZuE_CharacterClass::None, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Character character;
        character.characterClass = c.number;
        // The out value starts as a real class, so a failed lookup has to overwrite it with None
        // to pass.
        ZuE_CharacterClass type = ZuE_CharacterClass::Aya;
        EXPECT_EQ(character.TryGetCharacterClassType(type), c.found);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(character.GetCharacterClassType(), c.type);
    }
}

TEST_F(CharacterRecordTest, VivoduTakesOnlyArmourOutsideAMatchAndNoWeaponInOne) {
    // The first six rows take Vivodu through each set type outside and inside a match. The only
    // difference is NONE, refused outside (false) and accepted inside (true). The last two rows
    // show that other classes may take a weapon in either situation, so the rule is tied to the
    // class.
    const struct {
        ZuE_CharacterClass characterClass;
        ZuE_StartingSetType setType;
        bool isIngame;
        bool valid;
    } cases[] = {
        {ZuE_CharacterClass::Vivodu, ZuE_StartingSetType::WEAPON, false, false},
        {ZuE_CharacterClass::Vivodu, ZuE_StartingSetType::ARMOR, false, true},
        {ZuE_CharacterClass::Vivodu, ZuE_StartingSetType::NONE, false, false},
        {ZuE_CharacterClass::Vivodu, ZuE_StartingSetType::WEAPON, true, false},
        {ZuE_CharacterClass::Vivodu, ZuE_StartingSetType::ARMOR, true, true},
        {ZuE_CharacterClass::Vivodu, ZuE_StartingSetType::NONE, true, true},
        {ZuE_CharacterClass::Eva, ZuE_StartingSetType::WEAPON, false, true},
        {ZuE_CharacterClass::Cathy, ZuE_StartingSetType::WEAPON, true, true},
    };
    for (const auto& c : cases) {
        // The rows are told apart only by these values, so the trace prints them to show which one
        // failed.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.characterClass) << " set "
                                        << static_cast<int>(c.setType) << " ingame " << c.isIngame);
        EXPECT_EQ(OfClass(c.characterClass).IsValidStartingSetCharacter(c.setType, c.isIngame), c.valid);
    }
}

TEST_F(CharacterRecordTest, EvaRefusesOnlyRangedWeaponRows) {
    // The item table says which rows are ranged weapons; the record only
    // hands the row on.
    const FakeRow fake;
    // The reference serves only as an identity to pass along. FakeRow has no members, so neither
    // the record nor a double may read a field through it.
    const auto& row = *reinterpret_cast<const StartingItemData*>(&fake);
    EXPECT_TRUE(OfClass(ZuE_CharacterClass::Eva).IsValidStartingSetItemType(row)) << "no item table: nothing refused";
    // The double calls every row a ranged weapon, which makes the class the only thing that can
    // change the answer: Eva is refused and Zividu is not.
    dwtest::RecordRoles().Tables().isRangedWeaponRow = [](const StartingItemData&) { return true; };
    EXPECT_FALSE(OfClass(ZuE_CharacterClass::Eva).IsValidStartingSetItemType(row));
    EXPECT_TRUE(OfClass(ZuE_CharacterClass::Zividu).IsValidStartingSetItemType(row));
    // With the same class and row but the table saying no, Eva is accepted, so the refusal depends
    // on the table and not on the class alone.
    dwtest::RecordRoles().Tables().isRangedWeaponRow = [](const StartingItemData&) { return false; };
    EXPECT_TRUE(OfClass(ZuE_CharacterClass::Eva).IsValidStartingSetItemType(row));
}

TEST_F(CharacterRecordTest, TheDefaultStartingSetDropsVivodusWeapon) {
    // The set starts with non-zero values to show that a failed call clears both halves instead of
    // leaving old items in place.
    Character::StartingSet set{7, 7};
    EXPECT_FALSE(OfClass(ZuE_CharacterClass::Zividu).TryGetDefaultStartingItem(set)) << "no tables";
    EXPECT_EQ(set, (Character::StartingSet{0, 0}));

    std::int32_t asked = -1;
    // Class 99 plays a class with no default items; other classes get one weapon and one armour.
    // The class asked for is kept so the lookup key can be checked.
    dwtest::RecordRoles().Tables().defaultStartingSet = [&](std::int32_t characterClass) {
        asked = characterClass;
        return characterClass == 99 ? Character::StartingSet{0, 0} : Character::StartingSet{101101, 202101};
    };
    // Success means that at least one item is left. Zividu keeps the pair {101101, 202101}.
    EXPECT_TRUE(OfClass(ZuE_CharacterClass::Zividu).TryGetDefaultStartingItem(set));
    EXPECT_EQ(set, (Character::StartingSet{101101, 202101}));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(OfClass(ZuE_CharacterClass::Vivodu).TryGetDefaultStartingItem(set)) << "the armour is still there";
    // The weapon, the first half, is zeroed after the lookup, giving {0, 202101}. The call still
    // succeeds because the armour remains.
    EXPECT_EQ(set, (Character::StartingSet{0, 202101}));

    Character unknown;
    unknown.characterClass = 99;
    // The table answers {0, 0} for this class, so a lookup that finds no item counts as a failure
    // just like having no tables.
    EXPECT_FALSE(unknown.TryGetDefaultStartingItem(set));
}

TEST_F(CharacterRecordTest, TableReadsGoThroughTheRoleAndAnswerNoneWithoutAPlayer) {
    // These four keys are what the getters below pass on: class, grade, skin and potential skill.
    // Each has a different value, so a mixed-up argument would show.
    Character character = pf::FromJson<Character>(R"({"cls":2,"crd":3,"ast":100201,"psi":1002})");
    // With no lookup installed, each getter answers with a null pointer, and callers have to be
    // ready for that.
    EXPECT_EQ(character.CharData(), nullptr);
    EXPECT_EQ(character.FullTexture(), nullptr);
    EXPECT_EQ(character.p_potentialData(), nullptr);
    EXPECT_EQ(character.GetExpeditionUnitData(), nullptr);

    // Only the address of this object matters: it gives the lookups something non-null to return,
    // and nothing is read through it.
    FakeRow row;
    std::pair<std::int32_t, std::int32_t> unitAsked;
    std::pair<std::int32_t, bool> skinAsked;
    std::int32_t classAsked = 0, skillAsked = 0;
    // The lambdas installed here capture the locals above by reference, so they may run only while
    // this test does; TearDown removes them.
    dwtest::RecordGameTablesDouble& tables = dwtest::RecordRoles().Tables();
    tables.characterRow = [&](std::int32_t cls) {
        classAsked = cls;
        return reinterpret_cast<const CharacterClassData*>(&row);
    };
    // This lookup returns null because the test only needs the arguments it was given, the skin
    // number and the overlay flag.
    tables.skinTexture = [&](std::int32_t skin, bool overlay) -> pf::Texture* {
        skinAsked = {skin, overlay};
        return nullptr;
    };
    tables.skillRow = [&](std::int32_t id) {
        skillAsked = id;
        return reinterpret_cast<const SkillData*>(&row);
    };
    tables.expeditionUnit = [&](std::int32_t unitClass, std::int32_t unitGrade) {
        unitAsked = {unitClass, unitGrade};
        return reinterpret_cast<const ExpeditionUnitData*>(&row);
    };
    EXPECT_NE(character.CharData(), nullptr);
    EXPECT_EQ(classAsked, 2);
    character.FullTexture();
    // The skin asked for is the active one from ast, without the overlay.
    EXPECT_EQ(skinAsked, (std::pair<std::int32_t, bool>{100201, false}));
    EXPECT_NE(character.p_potentialData(), nullptr);
    EXPECT_EQ(skillAsked, 1002);
    EXPECT_NE(character.GetExpeditionUnitData(), nullptr);
    // Expedition units are keyed by class and a shifted grade, so grade 3 is looked up as 203.
    // Passing the plain grade would ask the table for a different key.
    EXPECT_EQ(unitAsked, (std::pair<std::int32_t, std::int32_t>{2, 203})) << "the grade plus 200";
}

} // namespace
