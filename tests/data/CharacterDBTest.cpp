// The character table on the sample rows of content/metaData/character.json:
// row lookups and their logs, names, texts, stat blocks with their weapon
// masteries, skills, diaries, and the rows it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/model/CharacterAbility.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using namespace Duskwarden::Model;
using W = ZuE_WEAPON_TYPE;

// The arguments are not in the fixed weapon order: blunt comes fourth here but stands before blade
// in the mastery maps. Stab, bow and throw keep their default of 0 unless the test sets them
// afterwards.
CharacterStat Familiar(float punch, float blade, float gun, float blunt = 0, float additional = 0) {
    CharacterStat stat;
    stat.punchFamiliarity = punch;
    stat.bladeFamiliarity = blade;
    stat.gunFamiliarity = gun;
    stat.bluntFamiliarity = blunt;
    stat.additionalFamiliarity = additional;
    return stat;
}

// The table under test is also the one in GameDB, so calls on the table and calls on its rows read
// the same data. Other tables are absent until a case sets them, and several cases check that
// absence first.
class CharacterDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(SampleTable("character")));
        GameDB::set_character(table);
        // Messages from building the table are dropped, so the exact log comparisons below see
        // only what the case itself caused.
        log.Clear();
    }
    void TearDown() override { LocalizationDB::ResetForTests(); }

    dw::test::CapturedLog log; // holds the engine, whose reset empties GameDB
    std::shared_ptr<CharacterDB> table;
};

TEST_F(CharacterDBTest, FindsRowsByClassAndLogsAMiss) {
    ASSERT_EQ(table->GetCharacterClassDataList().size(), 21u);
    // The count is one less than the number of rows: 21 rows give 20, and the empty table further
    // down gives -1. Use the size of the list where the real number of rows is needed.
    EXPECT_EQ(table->GetCharacterCount(), 20);
    const CharacterClassData* eva = table->Find(ZuE_CharacterClass::Eva);
    ASSERT_NE(eva, nullptr);
    EXPECT_EQ(eva->characterNum, 42);
    EXPECT_EQ(eva->CharacterClassType(), ZuE_CharacterClass::Eva);
    EXPECT_TRUE(log.Errors().empty());

    // The pointer starts on a valid row, so the check after the failed call proves that TryFind
    // resets it to null.
    const CharacterClassData* data = eva;
    EXPECT_FALSE(table->TryFind(0, data)) << "no row of code 0 was sent";
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[CharacterDB.Find data is null] characterCode = 0"});
    EXPECT_TRUE(table->TryFind(ZuE_CharacterClass::Rurad, data));
    EXPECT_EQ(data->defaultSkinCode, 201);

    // An empty table answers the same way and reads no file.
    const CharacterDB empty;
    EXPECT_EQ(empty.Find(1), nullptr);
    EXPECT_EQ(empty.GetCharacterCount(), -1);
    EXPECT_TRUE(empty.GetCharacterSkinList().empty());
}

TEST_F(CharacterDBTest, SkinsBelongToTheFirstRowThatListsThem) {
    // The second argument decides only whether a miss is logged. The result is null either way.
    EXPECT_EQ(table->FindClassDataBySkinType(102, true)->characterNum, 1);
    EXPECT_EQ(table->FindClassDataBySkinType(999999, false), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << "no log when not asked";
    EXPECT_EQ(table->FindClassDataBySkinType(999999, true), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[CharacterDB.FindClassDataBySkinType data is null] skinType = 999999"});

    EXPECT_TRUE(table->IsDefaultSkin(4401));
    EXPECT_FALSE(table->IsDefaultSkin(102)) << "listed, not the default";
    EXPECT_EQ(table->GetDefaultSkinType(42), 4201);
    // A class without a row gives skin 0 instead of a null or an error value, so the caller has to
    // test for 0.
    EXPECT_EQ(table->GetDefaultSkinType(11), 0);

    const std::vector<std::int32_t>* skills = table->GetCharacterSkills(1);
    ASSERT_NE(skills, nullptr);
    // The addresses are compared, not the contents. The list belongs to the row, so the pointer is
    // valid only while the table lives.
    EXPECT_EQ(skills, &table->Find(1)->skills) << "the row's own list";
    EXPECT_EQ(*skills, (std::vector<std::int32_t>{1001, 1002, 2007}));
    EXPECT_EQ(table->GetCharacterSkills(11), nullptr);
}

TEST_F(CharacterDBTest, SkillRowsSkipIdsTheSkillTableLacks) {
    EXPECT_TRUE(table->FindSkillData(1).empty()) << "no skill table";
    // This table knows just one of the class's three skills, 1001, 1002 and 2007. Ids that are not
    // found are left out, so the result holds no null pointers but can be shorter than the skill
    // list, and its positions do not match it.
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[{"rid":1002,"sid":102}]})")));
    const std::vector<const SkillData*> rows = table->FindSkillData(1);
    ASSERT_EQ(rows.size(), 1u) << "1001 is not in the skill table";
    EXPECT_EQ(rows[0]->id, 1002);

    // Eva's skills on the sample skill table: only 5001 logs as a cast with an effect.
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SampleTable("skill"))));
    const CharacterClassData& eva = *table->Find(42);
    // The three rows show that Eva's skills were all found, so the single effect below comes from
    // the filter and not from missing skill rows.
    ASSERT_EQ(eva.FindSkillData().size(), 3u);
    const std::vector<const SkillData*> effects = eva.FindExistEffectSkills();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->id, 5001);

    log.Clear();
    // An unknown class also gives an empty list, the same answer as a missing skill table. Only
    // the logged miss tells the two apart.
    EXPECT_TRUE(table->FindSkillData(11).empty());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[CharacterDB.Find data is null] characterCode = 11"});
}

TEST_F(CharacterDBTest, RowsOfAnUndefinedClassOrWeaponTypeAreSkipped) {
    // Four rows, two of them bad: 54 is no defined class and 77 no defined weapon type. Rows 1 and
    // 3 must survive, so one bad row does not stop the load.
    const auto model = pf::FromJson<CharacterDB::Model>(R"({"characters":[
        {"cod":1,"rmt":[1]}, {"cod":54,"rmt":[1]}, {"cod":2,"rmt":[77]}, {"cod":3,"rmt":[999]}]})");
    log.Clear();
    const CharacterDB bad(model);
    std::vector<std::string> skipped = log.Errors();
    // Searching backwards from position 0 can match only at the start of a line, so this keeps the
    // table's own messages and drops other errors logged during the build.
    std::erase_if(skipped, [](const std::string& line) { return line.rfind("[CharacterDB]", 0) != 0; });
    EXPECT_EQ(skipped, (std::vector<std::string>{
                                "[CharacterDB] row skipped: undefined character class, characterNum = 54",
                                "[CharacterDB] row skipped: undefined weapon type 77, characterNum = 2",
                            }));
    ASSERT_EQ(bad.GetCharacterClassDataList().size(), 2u) << "Random (999) is a defined weapon type";
    // A skipped row is missing from the lookup as well as from the list, so a caller sees it as a
    // class that was never sent.
    EXPECT_EQ(bad.Find(54), nullptr);
    EXPECT_EQ(bad.Find(2), nullptr);
}

TEST_F(CharacterDBTest, NamesAreReadByNumberOrByTheClassNameInTitleOrUpperCase) {
    LocalizationDB::localData.Set("Character/Name/001", "Zividu the Archer");
    LocalizationDB::localData.Set("Character/Name/044", "Vivodu");
    EXPECT_EQ(table->GetCharacterName(1), "Zividu the Archer");
    EXPECT_EQ(table->GetCharacterName(11), "");
    // The nickname colour wraps the name. For a class without a row the result is fully empty,
    // with no pair of tags around nothing.
    EXPECT_EQ(table->GetCharacterColorName(44), "[FEE3AC]Vivodu[-]");
    EXPECT_EQ(table->GetCharacterColorName(11), "");

    const struct {
        const char* text;
        const char* name;
        bool logged;
    } cases[] = {
        {"Zividu", "Zividu the Archer", false},
        {"zividu", "Zividu the Archer", false},
        {"ZIVIDU", "Zividu the Archer", false},
        {"Nobody", "", false}, // names no class
        {"Aya", "", true},     // a class without a row
        {"Cathy", "", false},  // a row without a text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        // A failed call must overwrite this old value with an empty string.
        std::string name = "stale";
        // The expected result follows from the expected name: true only when there is one. Cathy
        // has a row but no text, so she counts as a failure although nothing is traced for her.
        EXPECT_EQ(table->TryGetCharacterName(c.text, name), *c.name != '\0');
        EXPECT_EQ(name, c.name);
        const std::vector<std::string> errors = log.Errors();
        // The whole line has to match, and other errors may stand beside it. This checks just the
        // trace that belongs to the given class name.
        const bool traced = std::find(errors.begin(), errors.end(),
                                      std::string("data is Null || characterClass = ") + c.text) != errors.end();
        EXPECT_EQ(traced, c.logged);
    }
}

TEST_F(CharacterDBTest, RowTextsComeFromTheCharacterSectionAndRowZeroHasNone) {
    // The keys end in the class number padded to three digits, so 42 becomes 042. The texts under
    // 000 are set on purpose, to show which getters refuse row zero even when a text exists.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"Character/Code/042", "EVA"},
             {"Character/FullName/042", "Eva Ranger"},
             {"Character/Story/042", "Once"},
             {"Character/Story/000", "Nobody's story"},
             {"Character/Char_Profile/042", "Profile"},
             {"Character/Guide_Against/042", "Close in_Stay low"},
             {"Character/Guide_Play/042", "Keep away"},
             {"Character/Title/042", "The Ranger"},
             {"Character/Guide_Link/042", "https://guide/eva"},
             {"Character/Name/000", "None"}})
        LocalizationDB::localData.Set(key, text);
    const CharacterClassData& eva = *table->Find(42);
    EXPECT_EQ(eva.Code(), "EVA");
    EXPECT_EQ(eva.FullName(), "Eva Ranger");
    EXPECT_EQ(eva.Story(), "Once");
    EXPECT_EQ(eva.Profile(), "Profile");
    // The underscore splits one text into several entries, so "Close in_Stay low" gives two. A
    // text without one, like the play guide below, gives a list with a single entry.
    EXPECT_EQ(eva.Guide_against(), (std::vector<std::string>{"Close in", "Stay low"}));
    EXPECT_EQ(eva.Guide_play(), (std::vector<std::string>{"Keep away"}));
    EXPECT_EQ(eva.Title(), "The Ranger");
    EXPECT_EQ(eva.GuideLink(), "https://guide/eva");
    // The row answers a missing name with an empty string, not with the key, so callers can test
    // for empty.
    EXPECT_EQ(eva.Name(), "") << "a missing text";

    CharacterClassData none;
    // Character/Name/000 was set to "None" above, so the empty result proves that the name getter
    // stops at code 0 before any lookup.
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.Code(), "");
    EXPECT_EQ(none.Story(), "Nobody's story") << "looked up like any other code";
    // The guide and the title return no value at all for row zero, which is different from an
    // empty list or an empty string. Callers must test before they read.
    EXPECT_FALSE(none.Guide_against());
    EXPECT_FALSE(none.Title());
    EXPECT_EQ(none.DefaultSkin(), nullptr);
}

TEST_F(CharacterDBTest, StatBlocksAreFoundByLevelOrGradeWithinTheirCount) {
    const CharacterClassData& zividu = *table->Find(1);
    ASSERT_EQ(zividu.ability.size(), 2u);
    // Levels count from 1 while the blocks are stored from 0, so level 1 is the first block. A
    // grade is used as its star number, which makes TWO_STAR the same request as level 2.
    EXPECT_EQ(zividu.GetSelectLevelAbilityData(1)->level, 1);
    EXPECT_EQ(zividu.GetSelectLevelAbilityData(CharacterGrade::TWO_STAR)->level, 2);
    EXPECT_FLOAT_EQ(zividu.GetSelectLevelAbilityData(2)->bladeFamiliarity, 65);
    log.Clear();
    // With two blocks only 1 and 2 are valid. 0 lies below the range and three stars above it;
    // each gives null and logs once, which makes the two errors counted below.
    EXPECT_EQ(zividu.GetSelectLevelAbilityData(0), nullptr);
    EXPECT_EQ(zividu.GetSelectLevelAbilityData(CharacterGrade::THREE_STAR), nullptr) << "one past the blocks";
    EXPECT_EQ(log.Errors().size(), 2u);

    CharacterClassData empty;
    log.Clear();
    // Level 1 would be valid for a filled row. Without any blocks the lookup fails with a message
    // of its own.
    EXPECT_EQ(empty.GetSelectLevelAbilityData(1), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"ERROR:: 해당 캐릭터의 데이터가 없습니다"});
}

TEST_F(CharacterDBTest, CeilingsCountSeventeenLevelUpsInSinglePrecision) {
    CharacterStat stat;
    stat.maxHealth = 100;
    stat.levelUpMaxHealthIncr = 10;
    stat.maxStamina = 0.1f;
    stat.levelUpMaxStaminaIncr = 0.3f;
    stat.offence = 30;
    stat.levelUpOffenceIncr = 1.5f;
    stat.defence = 10;
    stat.levelUpDefenceIncr = 0.7f;
    // 100 + 10 * 17 = 270: the growth is counted seventeen times, because the first level already
    // has the base value.
    EXPECT_EQ(stat.MaxHeath(), 270.f);
    // The product is stored in a float before the base is added. 0.1 and 0.3 have no exact binary
    // form, so a calculation in double could end in a different last digit and fail the exact
    // comparison.
    const float gain = 0.3f * 17.f;
    EXPECT_EQ(stat.MaxStamina(), 0.1f + gain);
    EXPECT_EQ(stat.MaxOffence(), 55.5f);
    EXPECT_EQ(stat.MaxDefence(), 10.f + 0.7f * 17.f);
}

TEST_F(CharacterDBTest, MasteryMapsKeepTheFixedWeaponOrder) {
    // The seven values are all different, from 10 to 70, so a value under the wrong weapon would
    // show.
    CharacterStat stat = Familiar(10, 20, 30, 40);
    stat.stabFamiliarity = 50;
    stat.bowFamiliarity = 60;
    stat.throwFamiliarity = 70;
    EXPECT_EQ(stat.GetMastery(), (MasteryMap{{W::PUNCH, 10}, {W::BLUNT, 40}, {W::BLADE, 20}, {W::STAB, 50},
                                             {W::GUN, 30}, {W::BOW, 60}, {W::THROW, 70}}));
    // This list has another order than the maps: blade, bow, blunt, gun, stab, punch, throw. It
    // carries no weapon types, so a reader has to know the order.
    EXPECT_EQ(stat.Familiarities(), (std::vector<float>{20, 60, 40, 30, 50, 10, 70}));
    // The given types are the ones to leave out. NONE matches no weapon and removes nothing, so
    // five of the seven remain.
    EXPECT_EQ(stat.GetMastery(std::vector<W>{W::BLUNT, W::BOW, W::NONE}),
              (MasteryMap{{W::PUNCH, 10}, {W::BLADE, 20}, {W::STAB, 50}, {W::GUN, 30}, {W::THROW, 70}}));
    // The condition works the other way round from the list: weapons for which it returns true are
    // kept, here those from 50 upwards.
    EXPECT_EQ(stat.GetMastery([](W, float value) { return value >= 50; }),
              (MasteryMap{{W::STAB, 50}, {W::BOW, 60}, {W::THROW, 70}}));
    EXPECT_TRUE(stat.GetMastery(std::function<bool(W, float)>()).empty()) << "no condition keeps nothing";
    EXPECT_EQ(stat.GetSortingMastery(), (std::vector<W>{W::THROW, W::BOW, W::STAB, W::BLUNT, W::GUN, W::BLADE, W::PUNCH}));
}

TEST_F(CharacterDBTest, TopMasteryHoldsTheWeaponsTiedForTheHighestInTheFixedOrder) {
    EXPECT_EQ(Familiar(40, 40, 30).GetTopMastery(), (MasteryMap{{W::PUNCH, 40}, {W::BLADE, 40}}));
    EXPECT_EQ(Familiar(30, 40, 30, 40).GetTopMastery(), (MasteryMap{{W::BLUNT, 40}, {W::BLADE, 40}}))
        << "blunt comes before blade";
    // Ties are exact, without a tolerance: 1.0001 is enough to leave gun alone at the top.
    EXPECT_EQ(Familiar(1, 1, 1.0001f).GetTopMastery(), (MasteryMap{{W::GUN, 1.0001f}}));
    EXPECT_EQ(CharacterStat().GetTopMastery().size(), 7u) << "all equal: all seven";
    // Equal values keep the fixed order when sorted. Blunt moves to the front with its 5, and the
    // six zeros follow as they stood, so the result does not change between runs.
    EXPECT_EQ(Familiar(0, 0, 0, 5).GetSortingMastery(),
              (std::vector<W>{W::BLUNT, W::PUNCH, W::BLADE, W::STAB, W::GUN, W::BOW, W::THROW}));
}

// The bonus counts only towards reaching 60 and only for the listed weapon types. The result holds
// the plain familiarity, so 40 + 25 = 65 passes but is returned as 40.
TEST_F(CharacterDBTest, MainFamiliaritiesNeedSixtyWithTheRowsBonus) {
    const struct {
        float blade;
        float additional;
        std::vector<W> bonusTypes;
        MasteryMap expected;
    } cases[] = {
        {40, 25, {W::BLADE}, {{W::BLADE, 40}}}, // 40 + 25 reaches 60, punch without bonus does not
        {35, 25, {W::BLADE}, {{W::BLADE, 35}}}, // exactly 60
        {40, 19.99f, {W::BLADE}, {}},           // just short
        {40, 25, {W::GUN}, {}},                 // the bonus is for another weapon
        {40, 30, {W::BLADE, W::PUNCH}, {{W::PUNCH, 40}, {W::BLADE, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blade << " + " << c.additional);
        CharacterClassData row;
        // Punch is 40 except beside the blade of 35, where it drops to 30. That way blade is the
        // highest value, or tied for it, in each case.
        row.ability = {Familiar(c.blade == 35 ? 30 : 40, c.blade, 30, 0, c.additional)};
        row.randomMasteryType = c.bonusTypes;
        // In the last case both listed weapons get the full bonus, 40 + 30 = 70. If it were shared
        // out, each would have 40 + 15 = 55 and neither would pass.
        EXPECT_EQ(row.FindMainFamiliarities(), c.expected);
    }
    EXPECT_TRUE(CharacterClassData().FindMainFamiliarities().empty()) << "no stat blocks";
    // The sample's Zividu: blade 60 on its own.
    EXPECT_EQ(table->Find(1)->FindMainFamiliarities(), (MasteryMap{{W::BLADE, 60}}));
}

TEST_F(CharacterDBTest, AStatBlockMakesAFreshAbility) {
    const CharacterStat& stat = *table->Find(1)->GetSelectLevelAbilityData(2);
    // A new ability starts with full bars: the block's maximum of 760 becomes both the health and
    // its inherent maximum, and 420 does the same for stamina. The level comes from the block too.
    const CharacterAbility ability = stat.CreateCharacterAbility();
    EXPECT_EQ(ability.health, 760);
    EXPECT_EQ(ability.stamina, 420);
    EXPECT_EQ(ability.offence, 33);
    EXPECT_EQ(ability.defence, 11);
    EXPECT_EQ(ability.level, 2);
    EXPECT_EQ(ability.inherentMaxHealth, 760);
    EXPECT_EQ(ability.maxStamina, 420);
    EXPECT_EQ(ability.inherentMaxStamina, 420);
    EXPECT_EQ(ability.maxHealth, 0) << "the battle set-ups set it";
}

TEST_F(CharacterDBTest, DiariesNameTheirSectionsAndRecords) {
    LocalizationDB::localData.Set("행동 패턴", "Behaviour");
    // The placeholders go by number, not by place: {1} is the name of the diary's object and {0}
    // the count, so the text may put the name first.
    LocalizationDB::localData.Set("character_record/type/2", "Wounded {1} {0} times");
    // The bracketed Korean particle is a choice between two forms that depends on the end of the
    // word before it. It has to be resolved after the name is filled in.
    LocalizationDB::localData.Set("lobby_scenario/record/select_0", "{0}(을)를 선택했다");
    LocalizationDB::localData.Set("Character/Code/001", "ZIVIDU");

    const CharacterDiaryData* diary = table->FindDiaryData(1);
    ASSERT_NE(diary, nullptr);
    ASSERT_EQ(diary->characterDiaries.size(), 3u);
    EXPECT_EQ(diary->size, 3);
    EXPECT_EQ(diary->GetDiaryName(1), "Behaviour");
    // A section is named only when the diary has entries for it, so 4 gives an empty string.
    // Section 3 has entries but no text and shows its key.
    EXPECT_EQ(diary->GetDiaryName(4), "") << "a section without entries";
    EXPECT_EQ(diary->GetDiaryName(3), "좋아하는 것과 싫어하는 것") << "a missing text shows its key";
    EXPECT_EQ(RecordeNameExtension::GetName(RecordName::NONE), "");
    EXPECT_EQ(RecordeNameExtension::GetName(static_cast<RecordName>(9)), "");

    // The selection names the character by its Code text, "ZIVIDU", and not by its name.
    EXPECT_EQ(diary->characterDiaries[0].GetRecordString(), "ZIVIDU를 선택했다") << "the selection, particles fixed";
    // The record is still written when the object cannot be named. The empty name leaves two
    // spaces between "Wounded" and "3".
    EXPECT_EQ(diary->characterDiaries[1].GetRecordString(), "Wounded  3 times") << "no monster table: no name";
    EXPECT_EQ(diary->characterDiaries[2].GetObjectString(), "");

    // The named monster, item and skill from their tables.
    LocalizationDB::localData.Set("Concept/Monster_Name/CROW", "Crow");
    // Item rows take their names when the table is built, so this text has to be set before ItemDB
    // is created below.
    LocalizationDB::localData.Set("Item/Name/101101", "Kitchen knife");
    LocalizationDB::localData.Set("Skill_Name/201", "Quick step");
    GameDB::set_monster(std::make_shared<MonsterDB>(pf::FromJson<MonsterDB::Model>(SampleTable("monster")), nullptr, nullptr));
    GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SampleTable("skill"))));
    // The same diary entry gave no name a moment ago. The tables are read on each call, so entries
    // loaded before the monster table was set need no rebuild.
    EXPECT_EQ(diary->characterDiaries[1].GetRecordString(), "Wounded Crow 3 times");
    EXPECT_EQ(diary->characterDiaries[2].GetObjectString(), "Kitchen knife");
    EXPECT_EQ(table->FindDiaryData(2)->characterDiaries[0].GetObjectString(), "Quick step");
    CharacterDairy unknown;
    unknown.objectType = static_cast<int>(DiaryTargetType::ITEM);
    unknown.objectData = 999999;
    EXPECT_EQ(unknown.GetObjectString(), "") << "an item the table lacks";
    // The type decides which table is asked. USER leads to no table here, so the object stays
    // without a name whatever number it carries.
    unknown.objectType = static_cast<int>(DiaryTargetType::USER);
    EXPECT_EQ(unknown.GetObjectString(), "");

    CharacterDairy orphan;
    orphan.characterClass = 11;
    // Without a row there is no Code text to fill in, and the whole sentence is dropped instead of
    // being shown with a gap, unlike the monster record above.
    EXPECT_EQ(orphan.GetRecordString(), "") << "the selection of a class without a row";

    // The lookup for the orphan's class came before this, so the log is emptied to leave only the
    // diary miss.
    log.Clear();
    EXPECT_EQ(table->FindDiaryData(14), nullptr);
    // The diary lookup reports under its own name, not as CharacterDB.Find, so the log shows which
    // kind of row was missing.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[CharacterDB.FindDiaryData data is null] characterCode = 14"});
}

} // namespace
