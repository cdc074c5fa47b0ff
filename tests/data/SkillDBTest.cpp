// The skill table on its sample rows: decoding under the short keys, the
// lookups, the rows left out for undefined values or missing effects, the
// texts, the icon and display-id rules, colours and the random pick.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/ExpeditionItemSkillsDouble.h"

namespace {

using namespace Duskwarden::Model;

// Parses the sample file's JSON into a model and hands it to the SkillDB constructor, where rows
// are checked and bad ones dropped. Each call builds a fresh table, so a test may keep pointers
// into its own copy for as long as that copy lives.
SkillDB SampleSkills() { return SkillDB(pf::FromJson<SkillDB::Model>(SampleTable("skill"))); }

// Decodes a single row without any table around it. Undefined values such as "stp":5 therefore
// survive here and are rejected only when a SkillDB is built from the row, which the left-out-rows
// test depends on.
SkillData SkillRow(const std::string& json) { return pf::FromJson<SkillData>(json); }

// Draws the given index out of the bound it is asked for: the middle of that
// index's share of the 64-bit range, so the unbiased reduction takes it at once.
class ScriptedRandom : public pf::Random {
public:
    // Needs index < bound and a bound above zero. Then (index + 0.5) / bound stays below 1 and the
    // quotient fits the 64-bit value_.
    ScriptedRandom(std::uint64_t index, std::uint64_t bound) {
        // The index times 2^64 needs more than 64 bits, hence the 128-bit arithmetic.
        const unsigned __int128 start = static_cast<unsigned __int128>(index) << 64;
        // Adding 2^63 moves from the start of the share to its middle. For index 1 of 4 the value
        // is 1.5 * 2^64 / 4, or 0.375 of the range; multiplied by 4 that is 1.5, whose whole part
        // is the index 1 and whose fraction is far from either edge.
        value_ = static_cast<std::uint64_t>((start + (static_cast<unsigned __int128>(1) << 63)) / bound);
    }
    // Repeats one value on every call, so a test that wants another index has to install another
    // generator.
    std::uint64_t NextUInt64() override { return value_; }

private:
    std::uint64_t value_ = 0;
};

// Shared by all the skill tests, which work either on the sample table or on rows written inline
// as JSON.
class SkillDBTest : public ::testing::Test {
protected:
    // The tests set texts, a generator, the expedition double and the game tables in static state
    // that outlives the fixture. Clearing it here, which GoogleTest does even after a failed
    // ASSERT, keeps one test's setup from deciding another's result.
    void TearDown() override {
        LocalizationDB::ResetForTests();
        pf::EngineRandom::SetGenerator(nullptr);
        dwtest::ExpeditionItemSkillsDouble::Clear();
        GameDB::Clear();
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the core's slots
};

TEST_F(SkillDBTest, SampleRowsDecodeUnderTheShortKeysAndMissingKeysKeepDefaults) {
    const SkillDB table = SampleSkills();
    EXPECT_TRUE(log.Errors().empty()) << "every sample row is whole";

    // Find takes the row id ("rid"). For 5001 the row id and the skill id are equal; row 1001
    // below is the one that tells them apart.
    const SkillData* row = table.Find(5001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->skillId, 5001);
    EXPECT_EQ(row->skillType, SkillType::COMBAT);
    EXPECT_EQ(row->holder, SkillHolder::ITEM);
    EXPECT_EQ(row->durationType, DurationType::AUTO);
    EXPECT_EQ(row->duration, 5);
    EXPECT_EQ(row->coolTime, 12);
    EXPECT_TRUE(row->criticalHappen);
    EXPECT_FALSE(row->alwaysHit);
    EXPECT_EQ(row->skillActiveTarget, SkillActiveTarget::CHARACTER);
    EXPECT_EQ(row->skillLogNotiType, SkillLogNotiType::Cast_Effect);
    EXPECT_EQ(row->skillActiveNotiType, SkillActiveNotiType::Activated);
    EXPECT_EQ(row->statusEffects, std::vector<std::int32_t>{11001});
    EXPECT_EQ(row->skillColor, SkillColor::RED);
    EXPECT_EQ(row->mapType, MapType::TARSEL);

    // An earlier sample row carries no log kinds, effects, colour or map.
    const SkillData* plain = table.Find(1001);
    ASSERT_NE(plain, nullptr);
    // Row id 1001 carries skill id 101, so a lookup keyed by skill id would fail here.
    EXPECT_EQ(plain->skillId, 101);
    EXPECT_EQ(plain->skillLogNotiType, SkillLogNotiType::None);
    EXPECT_TRUE(plain->statusEffects.empty());
    EXPECT_EQ(plain->skillColor, SkillColor::NONE);
    EXPECT_EQ(plain->mapType, MapType::NONE);

    // An explicit null counts as a missing key for a number, a list and an enum alike, and the
    // unknown key "xyz" is passed over without disturbing the rest of the row.
    const SkillData nulls = SkillRow(R"({"rid":7,"sid":null,"sei":null,"scol":null,"xyz":[1]})");
    EXPECT_EQ(nulls.id, 7);
    EXPECT_EQ(nulls.skillId, 0);
    EXPECT_TRUE(nulls.statusEffects.empty());
    EXPECT_EQ(nulls.skillColor, SkillColor::NONE);
}

TEST_F(SkillDBTest, RowsWithUndefinedValuesOrMissingEffectsAreLeftOutWithOneLineEach) {
    // Each bad row is paired with the text its error line must contain: the field's name, or the
    // id of the effect that does not exist. "mtp":4 is refused although the good row's "mtp":10 is
    // accepted, so the defined values have gaps and a plain upper bound would not do. In [20,999]
    // the effect 20 exists, so the line has to name 999.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"rid":31,"stp":5})", "skillType"},       {R"({"rid":32,"shd":4})", "holder"},
        {R"({"rid":33,"stt":15})", "stackType"},      {R"({"rid":34,"drt":7})", "durationType"},
        {R"({"rid":35,"sat":-1})", "skillActiveTarget"}, {R"({"rid":36,"slnt":12})", "skillLogNotiType"},
        {R"({"rid":37,"sant":4})", "skillActiveNotiType"}, {R"({"rid":38,"scol":5})", "skillColor"},
        {R"({"rid":39,"mtp":4})", "mapType"},         {R"({"rid":40,"sei":[20,999]})", "999"},
    };
    for (const auto& [json, named] : bad) {
        SCOPED_TRACE(json);
        // Cleared for each case, so that the count of one error below belongs to this row alone.
        log.Clear();
        SkillDB::Model model;
        // The bad row sits between two good ones, so the test also shows that the rows after it
        // are kept and move up. Row 21 applies effect 20, which proves that an existing effect is
        // accepted.
        model.skillData = {SkillRow(R"({"rid":20,"stp":4,"mtp":10})"), SkillRow(json),
                           SkillRow(R"({"rid":21,"sei":[20]})")};
        // Copied before the model is moved into the table, since the row's id is still needed for
        // the checks afterwards.
        const SkillData skipped = model.skillData[1];
        const SkillDB table(std::move(model));
        // An ASSERT, because the next lines index both rows and must not run on a shorter list.
        ASSERT_EQ(table.skillData.size(), 2u);
        EXPECT_EQ(table.skillData[0].id, 20);
        EXPECT_EQ(table.skillData[1].id, 21);
        EXPECT_EQ(table.Find(skipped.id), nullptr);
        // The table answers an empty name for an id it lacks, unlike SkillData::GetName, which
        // falls back to showing the text key.
        EXPECT_EQ(table.GetName(skipped.id), "");
        const std::vector<std::string> errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("[SkillDB]"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("rid " + std::to_string(skipped.id)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(named), std::string::npos) << errors[0];
    }

    // An effect whose own row is left out still names a row the server sent:
    // only the bad row goes, not every skill that applies it.
    SkillDB::Model model;
    // Row 50 is dropped for its colour while row 51 applies it. Effects are checked against all
    // the rows handed in, not against those that were kept, so 51 stays and only one error is
    // logged.
    model.skillData = {SkillRow(R"({"rid":50,"scol":9})"), SkillRow(R"({"rid":51,"sei":[50]})")};
    log.Clear();
    const SkillDB table(std::move(model));
    EXPECT_EQ(table.Find(50), nullptr);
    EXPECT_NE(table.Find(51), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(SkillDBTest, LookupsAnswerTheRowOrNothing) {
    LocalizationDB::localData.Set("Skill_Name/5001", "Stimulation");
    LocalizationDB::localData.Set("Skill_Desc/5001", "Hits harder");
    const SkillDB table = SampleSkills();

    // The enum and the number must lead to the same row object, hence the comparison of pointers.
    EXPECT_EQ(table.Find(Skill::STIMULATION), table.Find(5001));
    EXPECT_EQ(table.Find(Skill::PROVOKE_TEAM)->holder, SkillHolder::POTENTIAL);
    EXPECT_EQ(table.GetName(5001), "Stimulation");
    // The tag comes from the row's holder, ITEM, and not from its skillColor, which is RED in the
    // sample. The tooltip name below is the same text without a tag.
    EXPECT_EQ(table.GetColorName(5001), "[E0FFFF]Stimulation[-]");
    EXPECT_EQ(table.GetTooltipName(5001), "Stimulation");
    EXPECT_EQ(table.GetDesc(5001), "Hits harder");
    EXPECT_EQ(table.GetIconSprite(5001), "SkillIcon_5001");
    EXPECT_EQ(table.GetHolder(6301), SkillHolder::POTENTIAL);

    log.Clear();
    // Zero, an unused positive id and a negative one all take the same path: null, an empty string
    // or SkillHolder::NONE, so callers need not check the id first.
    for (std::int32_t missing : {0, 999, -1}) {
        EXPECT_EQ(table.Find(missing), nullptr);
        EXPECT_EQ(table.GetName(missing), "");
        EXPECT_EQ(table.GetColorName(missing), "");
        EXPECT_EQ(table.GetTooltipName(missing), "");
        EXPECT_EQ(table.GetDesc(missing), "");
        EXPECT_EQ(table.GetIconSprite(missing), "");
        EXPECT_EQ(table.GetHolder(missing), SkillHolder::NONE);
    }
    EXPECT_TRUE(log.Texts().empty()) << "a missing row is not an error";

    // A table without rows has nothing to draw from, so GetRandom must answer null instead of
    // indexing an empty list.
    const SkillDB empty;
    EXPECT_EQ(empty.Find(5001), nullptr);
    EXPECT_EQ(empty.GetRandom(), nullptr);
}

TEST_F(SkillDBTest, TheExtensionLooksUpGameDBsTableButNeverForNone) {
    // Has to come before set_skill below, as it covers the state in which GameDB holds no skill
    // table.
    EXPECT_EQ(SkillExtension::data(Skill::STIMULATION), nullptr) << "no table";
    SkillDB::Model model;
    // The row with id 0 is there on purpose: a plain Find(0) would return it, so the null for
    // Skill::NONE can only come from the extension's own check.
    model.skillData = {SkillRow(R"({"rid":0,"sid":1})"), SkillRow(R"({"rid":5001,"sid":5001})")};
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(model)));
    EXPECT_EQ(SkillExtension::data(Skill::STIMULATION), GameDB::skill()->Find(5001));
    EXPECT_EQ(SkillExtension::data(Skill::NONE), nullptr) << "even with a row of id 0";
    EXPECT_EQ(SkillExtension::data(Skill::OGRE_POWER), nullptr);
}

TEST_F(SkillDBTest, NamesAndDescriptionsReadTheirKeysAndTheExpeditionsOffset) {
    // The expedition's texts lie 100000 above the normal ones: skill 5001 reads key 105001 when
    // the flag is true. Some combinations are left without text so that the fallbacks can be
    // tested.
    const std::pair<const char*, const char*> texts[] = {
        {"Skill_Name/5001", "Stimulation"},         {"Skill_Name/105001", "Stimulation (expedition)"},
        {"Skill_Desc/105001", "Expedition text"},   {"Skill_Desc_Add/5001", "More"},
        {"Skill_Broadcast_Desc_Add/5001", "Aired"}, {"Skill/ActionLog/5001", "{0} stimulated"},
    };
    for (const auto& [key, text] : texts) LocalizationDB::localData.Set(key, text);
    const SkillData row = SkillRow(R"({"rid":5001,"sid":5001,"shd":2})");
    EXPECT_EQ(row.GetName(false), "Stimulation");
    EXPECT_EQ(row.GetName(true), "Stimulation (expedition)");
    EXPECT_EQ(row.GetDesc(true), "Expedition text");
    EXPECT_EQ(row.GetDesc(false), "") << "a description without text is empty";
    EXPECT_EQ(row.GetDescAdd(false), "More");
    // Only the key for 5001 has an added description. The expedition's form answers empty and does
    // not fall back to the normal text.
    EXPECT_EQ(row.GetDescAdd(true), "");
    EXPECT_EQ(row.GetBroadcastDescAdd(), "Aired");
    EXPECT_EQ(row.GetActionLog(), "{0} stimulated");
    EXPECT_EQ(row.GetName_EnableEmpty(), "Stimulation");

    const SkillData unnamed = SkillRow(R"({"rid":6,"sid":6})");
    EXPECT_EQ(unnamed.GetName(false), "Skill_Name/6") << "a missing name shows its key";
    EXPECT_EQ(unnamed.GetName_EnableEmpty(), "");
}

TEST_F(SkillDBTest, TypeAndCooldownTexts) {
    // The Korean strings are themselves the lookup keys. The description joins two texts,
    // "Cooldown" and "{0} s", with a colon, while the tooltip label uses the single text "Cooldown
    // {0} s" in parentheses, so both forms need their own entries.
    const std::pair<const char*, const char*> texts[] = {
        {"타입", "Type"},     {"패시브", "Passive"}, {"필드", "Field"},
        {"컴뱃", "Combat"},   {"쿨타임", "Cooldown"}, {"{0}초", "{0} s"},
        {"쿨타임 {0}초", "Cooldown {0} s"},
    };
    for (const auto& [key, text] : texts) LocalizationDB::localData.Set(key, text);

    // Types 4 and 0 have no description, and the whole line is then empty rather than a bare
    // "Type: ".
    const std::pair<int, const char*> types[] = {{1, "Type: Passive"}, {2, "Type: Field"}, {3, "Type: Combat"},
                                                 {4, ""},              {0, ""}};
    for (const auto& [type, text] : types)
        EXPECT_EQ(SkillRow(R"({"stp":)" + std::to_string(type) + "}").GetSkillTypeDesc(), text) << type;

    // A cooldown of zero or less yields no text at all; 1 is the smallest value that shows.
    const SkillData none = SkillRow(R"({"cot":0})");
    EXPECT_EQ(none.getCoolTimeDesc(), "");
    EXPECT_EQ(none.GetCoolTimeTooltipLabel(), "");
    EXPECT_EQ(SkillRow(R"({"cot":-5})").getCoolTimeDesc(), "");
    const SkillData one = SkillRow(R"({"cot":1})");
    EXPECT_EQ(one.getCoolTimeDesc(), "Cooldown: 1 s");
    EXPECT_EQ(one.GetCoolTimeTooltipLabel(), "(Cooldown 1 s)");
}

TEST_F(SkillDBTest, ActivationDefenceAndKindRules) {
    struct Case {
        int type, holder;
        SkillActivateType expected;
    };
    // Holder 3 matters for type 2 alone, turning Field into Potential. Type 1 stays Passive and
    // type 4 stays None with that same holder.
    const Case activations[] = {
        {1, 3, SkillActivateType::Passive}, {3, 1, SkillActivateType::Combat},
        {2, 3, SkillActivateType::Potential}, {2, 1, SkillActivateType::Field},
        {2, 2, SkillActivateType::Field},   {4, 3, SkillActivateType::None},
        {0, 0, SkillActivateType::None},
    };
    for (const Case& c : activations)
        EXPECT_EQ(SkillRow(R"({"stp":)" + std::to_string(c.type) + R"(,"shd":)" + std::to_string(c.holder) + "}")
                      .skillActivateType(),
                  c.expected)
            << c.type << "/" << c.holder;

    // Expected answers of IsDefenceSkill for one log kind, first with the argument false and then
    // with it true.
    struct Defence {
        int kind;
        bool alone, withBoth;
    };
    // Kinds 4 and 5 count either way, while 6 counts only when the argument is true.
    const Defence defences[] = {{4, true, true}, {5, true, true}, {6, false, true}, {1, false, false}, {0, false, false}};
    for (const Defence& d : defences) {
        const SkillData row = SkillRow(R"({"slnt":)" + std::to_string(d.kind) + "}");
        EXPECT_EQ(row.IsDefenceSkill(false), d.alone) << d.kind;
        EXPECT_EQ(row.IsDefenceSkill(true), d.withBoth) << d.kind;
    }

    // A buff effect needs both type 4 and colour 2; the two rows after this one each break one of
    // the conditions.
    EXPECT_TRUE(SkillRow(R"({"stp":4,"scol":2})").IsBuffEffect());
    EXPECT_FALSE(SkillRow(R"({"stp":4,"scol":3})").IsBuffEffect());
    EXPECT_FALSE(SkillRow(R"({"stp":3,"scol":2})").IsBuffEffect());
    for (int id : {10008, 10009, 10010})
        EXPECT_TRUE(SkillRow(R"({"sid":)" + std::to_string(id) + "}").IsRecoveryDeBuff());
    // 10007 and 10011 are the neighbours just outside the accepted ids 10008 to 10010.
    for (int id : {10007, 10011, 10001})
        EXPECT_FALSE(SkillRow(R"({"sid":)" + std::to_string(id) + "}").IsRecoveryDeBuff());
    EXPECT_TRUE(SkillRow(R"({"sid":15001})").IsTeamStimuli());
    EXPECT_TRUE(SkillRow(R"({"sid":15002})").IsTeamUnstoppable());
    EXPECT_FALSE(SkillRow(R"({"sid":15002})").IsTeamStimuli());
    EXPECT_TRUE(SkillRow(R"({"sat":1})").PlayerTarget());
    EXPECT_FALSE(SkillRow(R"({"sat":3})").PlayerTarget());
    for (int stack : {9, 10}) EXPECT_TRUE(SkillRow(R"({"stt":)" + std::to_string(stack) + "}").IsStackAvailableType());
    for (int stack : {8, 11, 0})
        EXPECT_FALSE(SkillRow(R"({"stt":)" + std::to_string(stack) + "}").IsStackAvailableType());
}

TEST_F(SkillDBTest, ExpeditionItemsUseOnlySkillsTheExpeditionKnows) {
    const SkillData row = SkillRow(R"({"rid":5001,"sid":5001})");
    EXPECT_TRUE(row.UseableSkill(false));
    EXPECT_FALSE(row.UseableSkill(true)) << "the expedition's table is not there";
    dwtest::ExpeditionItemSkillsDouble expedition;
    // The double knows skill 5001 and nothing else, so the answers below depend on the row's skill
    // id. With the argument false the expedition is not needed, as the first check shows.
    expedition.exists = [](int skillId) { return skillId == 5001; };
    expedition.Set();
    EXPECT_TRUE(row.UseableSkill(true));
    EXPECT_FALSE(SkillRow(R"({"sid":5002})").UseableSkill(true));
}

TEST_F(SkillDBTest, DisplayIdsShowTheSkillATeamVersionOrEffectComesFrom) {
    // No single offset explains these pairs: 1501 and 2501 drop by 500, 13814 and 12808 by 300,
    // and 12504 leads to 3008. 1510 looks like the 500 family yet keeps its own id, as do ids
    // without a mapping, including 0.
    const std::pair<int, int> cases[] = {
        {1501, 1001}, {12001, 1001}, {12301, 1001}, {1523, 1023}, {12313, 1023}, {2501, 2001},  {13501, 2001},
        {3508, 3008}, {12504, 3008}, {11001, 5001}, {14008, 6305}, {12315, 11505}, {13814, 13514}, {12808, 12508},
        {1510, 1510}, {5001, 5001},  {0, 0},
    };
    for (const auto& [id, shown] : cases)
        EXPECT_EQ(SkillRow(R"({"sid":)" + std::to_string(id) + "}").UISkillId(), shown) << id;
}

TEST_F(SkillDBTest, IconSpritesByRuleInOrder) {
    struct Case {
        const char* row;
        const char* sprite;
    };
    // Several rows would match more than one rule, which fixes the order. Skill 10001 with stack
    // type 14 gives SkillIcon_10001_1 and not its fixed wound icon S300030. Skill 11001 keeps its
    // own id with stack type 11 but shows 5001 with stack type 1. The suffix follows "ist", not
    // "mst": 3 and 0 give _3 and _0.
    const Case cases[] = {
        // Appearance stacks first: the stack count shows when it starts full.
        {R"({"sid":11001,"stt":11,"mst":3,"ist":3})", "SkillIcon_11001_3"},
        {R"({"sid":11001,"stt":11,"mst":3,"ist":0})", "SkillIcon_11001_0"},
        {R"({"sid":11001,"stt":12,"mst":2,"ist":2})", "SkillIcon_11001_2"},
        {R"({"sid":10001,"stt":14,"mst":1,"ist":1})", "SkillIcon_10001_1"},
        // Wounds and eating debuffs have fixed icons.
        {R"({"sid":10001})", "S300030"},
        {R"({"sid":10004})", "S300060"},
        {R"({"sid":10008})", "S300020"},
        {R"({"sid":10010})", "S300070"},
        // Borrowed icons, before the display id.
        {R"({"sid":1510})", "SkillIcon_1010"},
        {R"({"sid":13818})", "SkillIcon_1010"},
        {R"({"sid":12012})", "SkillIcon_12505"},
        {R"({"sid":13528})", "SkillIcon_2023"},
        {R"({"sid":13541})", "SkillIcon_3006"},
        // Otherwise the display id's icon.
        {R"({"sid":11001,"stt":1})", "SkillIcon_5001"},
        {R"({"sid":12315})", "SkillIcon_11505"},
        {R"({"sid":2036})", "SkillIcon_2036"},
    };
    for (const Case& c : cases) EXPECT_EQ(SkillRow(c.row).GetIconSprite(), c.sprite) << c.row;
    EXPECT_EQ(SkillRow(R"({"sid":1510})").UISkillId(), 1510) << "a borrowed icon keeps the display id";
    // An id passed as an argument takes the place of the row's own, so even an empty row can name
    // the icon of another skill.
    EXPECT_EQ(SkillRow("{}").GetIconSprite(77), "SkillIcon_77");
}

TEST_F(SkillDBTest, AtlasesAndAreaEffectIcons) {
    // Holder 3 selects the potential atlas and holder 2 the status atlas; GetOvikSprite returns
    // the atlas together with the sprite name.
    const SkillData potential = SkillRow(R"({"sid":6301,"shd":3})");
    EXPECT_EQ(potential.GetAtlas(), ZuE_ATLAS_TYPE::PotentialIcons);
    EXPECT_EQ(potential.GetOvikSprite(), (SkillSprite{ZuE_ATLAS_TYPE::PotentialIcons, "SkillIcon_6301"}));
    const SkillData item = SkillRow(R"({"sid":5001,"shd":2})");
    EXPECT_EQ(item.GetAtlas(), ZuE_ATLAS_TYPE::StatusIcons);
    EXPECT_EQ(item.GetOvikSprite(), (SkillSprite{ZuE_ATLAS_TYPE::StatusIcons, "SkillIcon_5001"}));
    // 14009: drawn from the potential atlas, reported as the status atlas.
    const SkillData fever = SkillRow(R"({"sid":14009,"shd":1})");
    EXPECT_EQ(fever.GetAtlas(), ZuE_ATLAS_TYPE::StatusIcons);
    EXPECT_EQ(fever.GetOvikSprite(), (SkillSprite{ZuE_ATLAS_TYPE::PotentialIcons, "SkillIcon_14009"}));

    // 13501 shares the icon of 2001, the skill it is displayed as. Borrowing an icon sprite gives
    // no such link: 13528 borrows SkillIcon_2023, yet it has an area icon here while 2023 has
    // none.
    const std::pair<int, const char*> icons[] = {
        {2001, "Ingame_Char_Abil_Icon_004"},  {13501, "Ingame_Char_Abil_Icon_004"}, {2002, "Ingame_Char_Abil_Icon_005"},
        {13503, "Ingame_Char_Abil_Icon_006"}, {13528, "Ingame_Char_Abil_Icon_012"}, {13541, "Ingame_Char_Abil_Icon_014"},
        {13544, "Ingame_Char_Abil_Icon_015"}, {13545, "Ingame_Char_Abil_Icon_016"}, {2023, ""},
        {0, ""},
    };
    for (const auto& [id, icon] : icons)
        EXPECT_EQ(SkillRow(R"({"sid":)" + std::to_string(id) + "}").GetFieldEffectIcon(), icon) << id;
}

TEST_F(SkillDBTest, ColoursByHolderAndFrameColoursByCaster) {
    EXPECT_EQ(SkillHolderExtension::GetColor(SkillHolder::CHARACTER, "A"), "[EE82EE]A[-]");
    EXPECT_EQ(SkillHolderExtension::GetColor(SkillHolder::POTENTIAL, "A"), "[EE82EE]A[-]");
    EXPECT_EQ(SkillHolderExtension::GetColor(SkillHolder::ITEM, "A"), "[E0FFFF]A[-]");
    EXPECT_EQ(SkillHolderExtension::GetColor(SkillHolder::NONE, "{0}"), "{0}") << "a name is never a format";
    // A value outside the enum gets no colour tag, just like NONE, and the text comes back
    // unchanged.
    EXPECT_EQ(SkillHolderExtension::GetColor(static_cast<SkillHolder>(9), "A"), "A");
    EXPECT_TRUE(SkillHolderExtension::IsUnique(SkillHolder::CHARACTER));
    EXPECT_TRUE(SkillHolderExtension::IsUnique(SkillHolder::POTENTIAL));
    EXPECT_FALSE(SkillHolderExtension::IsUnique(SkillHolder::ITEM));

    const pf::Color white{1.f, 1.f, 1.f, 1.f};
    EXPECT_EQ(SkillColorExtension::GetColor(SkillColor::GREEN), SkillColorExtension::GREEN_COLOR);
    EXPECT_EQ(SkillColorExtension::GetColor(SkillColor::RED), SkillColorExtension::RED_COLOR);
    EXPECT_EQ(SkillColorExtension::GetColor(SkillColor::BLUE), SkillColorExtension::BLUE_COLOR);
    EXPECT_EQ(SkillColorExtension::GetColor(SkillColor::WHITE), white);
    EXPECT_EQ(SkillColorExtension::GetColor(SkillColor::NONE), white);
    EXPECT_EQ(SkillColorExtension::RED_COLOR, (pf::Color{0.99f, 0.28f, 0.25f, 1.f}));

    // Tells the session which nickname is the player's own; GetFrameColor compares the caster's
    // name with it, so it must be set before the checks with names.
    dwtest::CoreRoles().Session().battleNickname = [] { return std::optional<std::string>("Me"); };
    const SkillData blue = SkillRow(R"({"scol":4})");
    EXPECT_EQ(blue.GetFrameColor(), SkillColorExtension::BLUE_COLOR);
    EXPECT_EQ(blue.GetFrameColor("Me"), SkillColorExtension::BLUE_COLOR);
    // Another caster's frame is red whatever the row's colour, as the last check repeats for
    // colour 1. Without a caster, or with the player as caster, the row's own colour is used.
    EXPECT_EQ(blue.GetFrameColor("Other"), SkillColorExtension::RED_COLOR);
    EXPECT_EQ(SkillRow(R"({"scol":1})").GetFrameColor("Other"), SkillColorExtension::RED_COLOR);
}

TEST_F(SkillDBTest, TheRandomRowIsDrawnOverTheWholeTable) {
    const SkillDB table = SampleSkills();
    const std::size_t count = table.skillData.size();
    // With more than two rows the first and the last are different rows, and there are others
    // between them that a wrong draw could hit.
    ASSERT_GT(count, 2u);
    pf::EngineRandom::SetGenerator(std::make_unique<ScriptedRandom>(0, count));
    EXPECT_EQ(table.GetRandom(), &table.skillData.front());
    // The last row shows that the bound is the full count. With 10 rows the scripted value is 0.95
    // of the range; reduced by 10 it gives index 9, but reduced by 9 it would give 8 and miss the
    // last row.
    pf::EngineRandom::SetGenerator(std::make_unique<ScriptedRandom>(count - 1, count));
    EXPECT_EQ(table.GetRandom(), &table.skillData.back());
}

} // namespace
