// The signature table on the sample rows of content/metaData/signature.json:
// its lookups and try forms, the option amounts in decimal arithmetic, the
// reward texts, the enhancement steps, rows the table refuses, and the
// helpers of the signature kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/records/ZuSignatureTypeExtension.h"
#include "data/tables/SignatureDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using ZuScript::GameDB::ZuE_SignatureOptionType;
using ZuScript::GameDB::ZuE_SignatureStateType;
using ZuScript::GameDB::ZuE_SignatureType;
using ZuScript::GameDB::ZuSignatureTypeExtension;
using Duskwarden::Model::ZuE_CharacterClass;

// Reduces rows to their codes, in the order returned, so a lookup can be compared with a plain
// list of numbers.
std::vector<int> Codes(const SignatureList& rows) {
    std::vector<int> codes;
    for (const SignatureData* row : rows) codes.push_back(row->code);
    return codes;
}

// Builds one option through the JSON reader. The value is passed as text and written without
// quotes, so "1.5" arrives as the number 1.5 with its digits as typed and never passes through a
// double here. Doubled braces in the format string produce single ones.
SignatureOptionData Option(ZuE_SignatureOptionType type, const char* value) {
    return pf::FromJson<SignatureOptionData>(pf::Format(R"({{"caot":{0},"val":{1}}})", static_cast<int>(type), value));
}

// Gives each test a fresh table parsed from the sample rows and a log that collects errors. Tests
// that need odd rows copy one or parse their own, so the sample expectations stay valid.
class SignatureDBTest : public ::testing::Test {
protected:
    // Localized texts are global; without the reset, a key set in one test would change the
    // fallbacks that another expects.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    dw::test::CapturedLog log; // holds the engine
    // Must stay below the log: members are built in declaration order and destroyed in reverse, so
    // the log exists for the whole life of the table.
    SignatureDB table{pf::FromJson<SignatureDB::Model>(SampleTable("signature"))};
};

TEST_F(SignatureDBTest, RowsByClassKindStateAndGoods) {
    // The argument type picks the lookup: an int is a class number, while the enums select by kind
    // or by state and a string by goods sub type.
    EXPECT_EQ(Codes(table.GetSignatureData(1)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Codes(table.GetSignatureData(ZuE_SignatureType::A_GROWTH)), (std::vector<int>{1, 6}));
    EXPECT_EQ(Codes(table.GetSignatureData(ZuE_SignatureStateType::AVAILABLE)), (std::vector<int>{1, 3, 6}));
    ASSERT_TRUE(table.GetSignatureData(2, ZuE_SignatureType::A_GROWTH));
    EXPECT_EQ(table.GetSignatureData(2, ZuE_SignatureType::A_GROWTH)->code, 6);
    ASSERT_TRUE(table.GetSignatureData("Zividu-B_GROWTH"));
    EXPECT_EQ(table.GetSignatureData("Zividu-B_GROWTH")->code, 2);
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(table.GetSignatureData("zividu-b_growth"), nullptr) << "the goods sub type is matched exactly";
    EXPECT_EQ(table.GetSignatureData(3, ZuE_SignatureType::A_GROWTH), nullptr);
    // The log was empty two checks earlier, so these are exactly the two misses above, in call
    // order, each naming the key it was asked for.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"outData is Null || subType = zividu-b_growth",
                                                      "outData is Null || characterClass = 3 || type = A_GROWTH"}));
    const SignatureData* found = table.Find([](const SignatureData& r) { return r.maxLevel > 5; });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->code, 2);
}

TEST_F(SignatureDBTest, TryFormsAreTrueOnlyWhenSomethingIsFound) {
    // The same list is passed to every call. After a hit it holds rows 5 and 6, so the empty
    // checks below prove that a failed call clears old results instead of leaving them.
    SignatureList rows;
    EXPECT_TRUE(table.TryGetSignatureData(2, rows));
    EXPECT_EQ(Codes(rows), (std::vector<int>{5, 6}));
    // Rurad is class 2, so the enum form must give the same rows as the number form above.
    EXPECT_TRUE(table.TryGetSignatureData(ZuE_CharacterClass::Rurad, rows));
    EXPECT_EQ(Codes(rows), (std::vector<int>{5, 6}));
    // A class without signatures: false by number and by class alike.
    EXPECT_FALSE(table.TryGetSignatureData(3, rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(table.TryGetSignatureData(ZuE_CharacterClass::Zahir, rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(table.TryGetSignatureData(ZuE_SignatureStateType::COMPLETE, rows));
    EXPECT_EQ(Codes(rows), (std::vector<int>{4}));
    EXPECT_FALSE(table.TryGetSignatureData(ZuE_SignatureType::B_FIXED, rows));

    const SignatureData* row = nullptr;
    EXPECT_TRUE(table.TryGetSignatureData(1, ZuE_SignatureType::D_GROWTH, row));
    EXPECT_EQ(row->code, 4);
    EXPECT_FALSE(table.TryGetSignatureData(1, ZuE_SignatureType::A_FIXED, row));
    // row still pointed at signature 4 from the call before; a miss sets it to null, so a caller
    // never reads a stale row.
    EXPECT_EQ(row, nullptr);
    EXPECT_TRUE(table.TryGetSignatureData("Rurad-A_FIXED", row));
    EXPECT_EQ(row->code, 5);
    EXPECT_TRUE(log.Errors().empty()) << "the try forms do not log";
}

TEST_F(SignatureDBTest, ClassAndKindByName) {
    struct Case {
        const char* cls;
        const char* kind;
        int code; // 0: not found
    };
    // The class name matches in any case but the kind must match exactly: "RURAD" finds signature
    // 6, while "a_growth" finds nothing. "Nobody" is no class at all and Zahir is a class without
    // rows; both are plain misses.
    const Case cases[] = {
        {"Zividu", "A_GROWTH", 1}, {"zividu", "A_GROWTH", 1}, {"RURAD", "A_GROWTH", 6}, {"Zividu", "a_growth", 0},
        {"Nobody", "A_GROWTH", 0}, {"Zividu", "", 0},         {"Zahir", "A_GROWTH", 0},
    };
    for (const Case& c : cases) {
        const SignatureData* row = nullptr;
        // The explicit string views select the form that takes both class and kind by name.
        EXPECT_EQ(table.TryGetSignatureData(std::string_view(c.cls), std::string_view(c.kind), row), c.code != 0)
            << c.cls << " " << c.kind;
        EXPECT_EQ(row ? row->code : 0, c.code) << c.cls << " " << c.kind;
    }
}

TEST_F(SignatureDBTest, OptionAmountsAtALevel) {
    using T = ZuE_SignatureOptionType;
    struct Case {
        T type;
        const char* value;
        int level, maxLevel;
        const char* text;
    };
    // Amounts grow by level and stop at the maximum: 1.5 at level 3 is 4.5, and level 12 of 10
    // counts as 10, giving 15. Plain amounts drop the leading zero, and a zero amount or a level
    // below 1 gives no text. For gems, 10 at level 3 gives 20, which is 10 plus 5 for each of two
    // further levels. Rates are cut to one decimal, so 0.0009 is 0.09 percent and shows as "0.0%",
    // not as nothing.
    const Case cases[] = {
        {T::LV1_CHR_AP, "1.5", 3, 10, "4.5"},
        {T::LV1_CHR_AP, "1.5", 0, 10, ""},
        {T::LV1_CHR_AP, "1.5", -2, 10, ""},
        {T::LV1_CHR_AP, "1.5", 10, 10, "15"},
        {T::LV1_CHR_AP, "1.5", 12, 10, "15"},
        {T::LV1_CHR_AP, "0.5", 1, 10, ".5"},
        {T::LV1_CHR_AP, "0.25", 1, 10, ".3"}, // half away from zero
        {T::LV1_CHR_AP, "0", 1, 10, ""},
        {T::LV12_CHR_MAX_HP, "1234.5", 1, 10, "1234.5"},
        {T::CREATE_CREDIT_1, "2", 1, 5, "2"},
        {T::CREATE_CREDIT_1, "2", 2, 5, "4"},
        {T::CREATE_CREDIT_1, "2", 4, 5, "8"},
        {T::CREATE_CREDIT_1, "2", 5, 5, "10"},
        {T::CREATE_CREDIT_1, "7", 5, 5, "10"}, // the last level is 10 whatever the value
        {T::CREATE_GEM_1, "10", 1, 5, "10"},
        {T::CREATE_GEM_1, "10", 3, 5, "20"},
        {T::LV1_HP_DRAIN_RATE, "0.0125", 1, 100, "1.2%"}, // truncated, not rounded
        {T::LV1_HP_DRAIN_RATE, "0.0125", 96, 100, "100.0%"}, // 1.2: at least 1
        {T::LV1_HP_DRAIN_RATE, "0.0125", 80, 100, "100.0%"}, // exactly 1
        {T::LV12_CD_RATE, "0.29", 1, 4, "29.0%"},            // a double would give 28.9%
        {T::LV1_CD_RATE, "0.001", 1, 4, "0.1%"},
        {T::LV12_HP_DRAIN_RATE_2, "0.0009", 1, 4, "0.0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Option(c.type, c.value).GetValueText(c.level, c.maxLevel), c.text)
            << c.value << " at " << c.level << " of " << c.maxLevel;
}

TEST_F(SignatureDBTest, ValueTextPairsAndRewardTexts) {
    // Only some keys are set. The gaps show the two fallbacks: an option name without a text reads
    // as its key, while a reward text without one is empty.
    LocalizationDB::localData.Set("SIGNATURE/OPTION/LV1_HP_DRAIN_RATE", "Drain");
    LocalizationDB::localData.Set("SIGNATURE_DATA_UNLOCK_VOICE_LABEL_01", "Voice");
    LocalizationDB::localData.Set("Character_Detail_Voice_Signature_2", "Second line");
    LocalizationDB::localData.Set("SIGNATURE/ABILITY/DESC/SIGNATURE_VOICE", "A voice line");
    using Pairs = std::vector<SignatureData::TextPair>;

    const SignatureData& withOptions = *table.GetSignatureData("Zividu-B_GROWTH");
    EXPECT_EQ(withOptions.GetValueTextList(2),
              (Pairs{{"Drain", "2.5%"}, {"SIGNATURE/OPTION/LV1_CHR_MAX_HP", "24"}}));

    // Without options: one pair per reward sub type, all from the first.
    const SignatureData& rewards = *table.GetSignatureData("Zividu-C_GROWTH");
    // The level ends the key, so level 2 reads Character_Detail_Voice_Signature_2. Level 0 blanks
    // the label as well, whereas level 3 keeps the label and loses only the line that has no text.
    EXPECT_EQ(rewards.GetValueTextList(2), (Pairs{{"Voice", "Second line"}, {"Voice", "Second line"}}));
    EXPECT_EQ(rewards.GetValueTextList(0), (Pairs{{"", ""}, {"", ""}}));
    EXPECT_EQ(rewards.GetValueTextList(3), (Pairs{{"Voice", ""}, {"Voice", ""}})) << "a missing key: empty";
    EXPECT_EQ(rewards.GetRewardText(1), "A voice line");
    EXPECT_EQ(rewards.GetRewardText(0), "");

    const SignatureData& neither = *table.GetSignatureData("Zividu-D_GROWTH");
    // A copy, so that emptying its options leaves the row in the table as it was; neither is read
    // again at the end of the test.
    SignatureData bare = neither;
    bare.signatureOptionList.clear();
    EXPECT_TRUE(bare.GetValueTextList(1).empty());
    EXPECT_EQ(bare.GetRewardText(1), "") << "no sub type: the bare key, which is missing";

    bare.rewardSubType = {"signature_novel"}; // read in any case
    LocalizationDB::localData.Set("SIGNATURE_DATA_UNLOCK_NOVEL_LABEL_01", "Novel");
    LocalizationDB::localData.Set("SIGNATURE_DATA_NOVEL_TITLE_1", "Chapter one");
    // With a single sub type there is a single pair, and the title key ends in the level just as
    // the voice key does.
    EXPECT_EQ(bare.GetValueTextList(1), (Pairs{{"Novel", "Chapter one"}}));
    bare.rewardSubType = {"SING"};
    // An unknown sub type still takes up its pair, with both texts empty, so the number of pairs
    // follows the number of sub types.
    EXPECT_EQ(bare.GetValueTextList(1), (Pairs{{"", ""}}));
    const auto errors = log.Errors();
    // Counts only the lines that name SING, so other logged errors do not disturb the check.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("ZuE_SignatureRewardType: SING") != line.npos; }),
              1)
        << "a sub type naming no reward is logged";

    // The level is held between 0 and the row's maximum of 5: 3 stays, 9 becomes 5 and -1 becomes
    // 0.
    EXPECT_EQ(neither.GetAppearanceLevel(3), "3");
    EXPECT_EQ(neither.GetAppearanceLevel(9), "5");
    EXPECT_EQ(neither.GetAppearanceLevel(-1), "0");
}

TEST_F(SignatureDBTest, EnhancementSteps) {
    const SignatureOptionTable* step = table.GetOptionTable(ZuE_SignatureType::A_GROWTH, 2);
    ASSERT_TRUE(step);
    // The fraction is dropped and not rounded, so the answer is 15 and not 16.
    EXPECT_EQ(step->GetRequiredLevelValue(), 15) << "10 to 25.9";
    EXPECT_TRUE(step->hasNext);
    EXPECT_FALSE(table.GetOptionTable(ZuE_SignatureType::A_GROWTH, 5)->hasNext);
    EXPECT_EQ(table.GetOptionTable(ZuE_SignatureType::C_GROWTH, 1), nullptr);
    const SignatureOptionTable* found = nullptr;
    EXPECT_TRUE(table.TryGetOptionTable(ZuE_SignatureType::B_GROWTH, 1, found));
    EXPECT_EQ(found->code, 4);
    EXPECT_FALSE(table.TryGetOptionTable(ZuE_SignatureType::B_GROWTH, 2, found));
    // found held step 4 from the successful call, so null here shows that a miss overwrites it.
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(log.Errors().empty()) << "a missing step is a plain trace";
}

TEST_F(SignatureDBTest, RowsWithUndefinedValuesAreLeftOut) {
    // Signatures 2 to 5 each carry a value outside its enum; in signature 3 it sits in the nested
    // option, and the whole row goes with it. Signatures 1 and 6 remain, as does the first option
    // table row.
    const SignatureDB bad(pf::FromJson<SignatureDB::Model>(R"({
        "signatureList": [
            {"cod": 1, "cc": 1, "ats": 1, "att": 101, "atol": [], "rst": [], "ml": 5, "gs": "G1"},
            {"cod": 2, "cc": 1, "ats": 1, "att": 7, "atol": [], "rst": [], "ml": 5, "gs": "G2"},
            {"cod": 3, "cc": 1, "ats": 1, "att": 201, "atol": [{"caot": 1, "val": 1}], "ml": 5, "gs": "G3"},
            {"cod": 4, "cc": 1, "ats": 5, "att": 301, "gs": "G4"},
            {"cod": 5, "cc": 9999, "ats": 1, "att": 401, "gs": "G5"},
            {"cod": 6, "cc": 1, "ats": null, "att": 401}
        ],
        "signatureOptionTableList": [{"cod": 1, "stt": 101, "lv": 1}, {"cod": 2, "stt": 3, "lv": 1}]
    })"));
    // This asks the sample table, not bad: refusing rows in one table leaves the other whole. It
    // finds rows and so adds no log line to the count below.
    EXPECT_EQ(Codes(table.GetSignatureData(1)).size(), 4u);
    EXPECT_EQ(bad.signatureList.size(), 2u);
    EXPECT_EQ(bad.signatureList[1].code, 6) << "a null keeps the default state";
    EXPECT_EQ(bad.GetSignatureData("G2"), nullptr);
    EXPECT_EQ(bad.signatureOptionTableList.size(), 1u);
    const auto errors = log.Errors();
    // The order is signatures 2, 3, 4 and 5, then option table 2, then the failed lookup of "G2".
    // It is an assert because the indexing below needs the entries to exist.
    ASSERT_EQ(errors.size(), 6u); // five left-out rows, then the miss above
    // rfind with position 0 tests only whether the line starts with this text, leaving the rest of
    // the message free.
    EXPECT_EQ(errors[0].rfind("[SignatureDB] signature 2 skipped", 0), 0u) << errors[0];
    EXPECT_EQ(errors[4].rfind("[SignatureDB] option table 2 skipped", 0), 0u) << errors[4];
}

TEST_F(SignatureDBTest, DecimalAmountsComeFromTheDigits) {
    EXPECT_EQ(Option(ZuE_SignatureOptionType::LV1_CHR_AP, "1e-1").value.ToString(), "0.1");
    EXPECT_EQ(Option(ZuE_SignatureOptionType::LV1_CHR_AP, "0.0125").value.ToString(), "0.0125");
    const SignatureOptionData scaled = Option(ZuE_SignatureOptionType::LV1_CHR_AP, "2.50");
    // The trailing zero survives, since a decimal keeps the number of places it was written with.
    EXPECT_EQ(scaled.value.ToString(), "2.50");
    EXPECT_EQ(pf::FromJson<SignatureOptionData>(pf::ToJson(scaled)).value, scaled.value) << "written back as a number";
    // A quoted number is refused, and so is 1e40, which lies beyond the largest decimal of about
    // 7.9e28. Null is accepted and leaves the amount at 0.
    EXPECT_THROW(pf::FromJson<SignatureOptionData>(R"({"val":"1.5"})"), pf::JsonException);
    EXPECT_THROW(pf::FromJson<SignatureOptionData>(R"({"val":1e40})"), pf::JsonException);
    EXPECT_EQ(pf::FromJson<SignatureOptionData>(R"({"val":null})").value.ToString(), "0");
}

TEST_F(SignatureDBTest, AmountsBeyondTheDecimalRangeShowNothing) {
    // The largest decimal times two leaves the range: no text and one log line, not an exception.
    const SignatureOptionData huge = Option(ZuE_SignatureOptionType::LV1_CHR_AP, "79228162514264337593543950335");
    // At level 1 the largest decimal is still in range and shows in full; the single log line
    // expected below belongs to level 2 alone.
    EXPECT_EQ(huge.GetValueText(1, 5), "79228162514264337593543950335");
    EXPECT_EQ(huge.GetValueText(2, 5), "");
    EXPECT_EQ(log.Errors().size(), 1u);
    // With 5 added per level after the first, this is 1 + 5 * 2147483645 = 10737418226, about five
    // times what an int holds, so the product has to be formed in a wider type.
    EXPECT_EQ(Option(ZuE_SignatureOptionType::CREATE_GEM_1, "1").GetValueText(INT_MAX - 1, INT_MAX), "10737418226")
        << "the level arithmetic does not overflow";

    // Levels and counts beyond an int convert as the runtime does (int.MinValue), without overflowing.
    SignatureData row = *table.GetSignatureData("Zividu-A_GROWTH");
    // 3e38 fits a float but not an int, and a plain C++ cast would be undefined behaviour. The
    // conversion gives INT_MIN, which caps level 7 far below zero; the lower bound of 0 is what
    // finally shows.
    row.maxLevel = 3e38f;
    EXPECT_EQ(row.GetAppearanceLevel(7), "0");
    SignatureOptionTable step;
    step.endValue = 3e38f;
    EXPECT_EQ(step.GetRequiredLevelValue(), INT_MIN);
}

TEST_F(SignatureDBTest, KindHelpers) {
    using K = ZuE_SignatureType;
    LocalizationDB::localData.Set("SIGNATURE_TYPE_1", "Growth");
    LocalizationDB::localData.Set("SIGNATURE_DNA_TYPE_A", "Type A");
    EXPECT_EQ(ZuSignatureTypeExtension::GetCategoryType(K::A_FIXED), "MS");
    EXPECT_EQ(ZuSignatureTypeExtension::GetCategoryType(K::B_GROWTH), "Growth");
    // SIGNATURE_TYPE_2 has no text here, so the key itself comes back; B_GROWTH uses
    // SIGNATURE_TYPE_1, which is set.
    EXPECT_EQ(ZuSignatureTypeExtension::GetCategoryType(K::D_GROWTH), "SIGNATURE_TYPE_2");
    EXPECT_EQ(ZuSignatureTypeExtension::GetPrefixType(K::D_FIXED), "M");
    // The full text joins the category and the letter's own text with a space, so both keys set
    // above are needed.
    EXPECT_EQ(ZuSignatureTypeExtension::GetTypeFullText(K::A_GROWTH), "Growth Type A");

    // Compares colours as bytes, which avoids exact float comparison of the channels. An alpha of
    // 0.5 is 127.5 of 255 and becomes 128.
    const auto bytes = [](pf::Color c) { return c.ToColor32(); };
    EXPECT_EQ(bytes(ZuSignatureTypeExtension::GetColor(K::C_GROWTH, 0.5f)), (pf::Color32{215, 255, 111, 128}));
    EXPECT_EQ(ZuSignatureTypeExtension::GetColor(K::C_GROWTH, 0.5f).a, 0.5f);
    // An alpha argument of 0 gives a fully opaque colour, not an invisible one; the effect colours
    // below follow the same rule.
    EXPECT_EQ(bytes(ZuSignatureTypeExtension::GetColor(K::A_GROWTH, 0)), (pf::Color32{255, 111, 186, 255}));
    EXPECT_EQ(ZuSignatureTypeExtension::GetColor(K::A_FIXED, 0), (pf::Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(bytes(ZuSignatureTypeExtension::GetEffectColor(K::B_GROWTH, 0)), (pf::Color32{68, 0, 239, 255}));
    EXPECT_EQ(bytes(ZuSignatureTypeExtension::GetEffectColor(K::D_GROWTH, 0)), (pf::Color32{255, 209, 111, 255}));

    std::vector<std::string> asked;
    // Has to run before the next statement, which puts a resource loader in place.
    EXPECT_EQ(ZuSignatureTypeExtension::GetFrameTexture(K::A_GROWTH), nullptr) << "no resource manager";
    // Records each requested name with "+" when preload is set and "-" when it is not, so one
    // string checks both arguments. Returning null is enough because only the requests matter.
    dwtest::CoreRoles().Resources().loadTexture2D = [&](const std::string& name, bool preload) -> pf::Texture2D* {
        asked.push_back(name + (preload ? "+" : "-"));
        return nullptr;
    };
    ZuSignatureTypeExtension::GetFrameTexture(K::C_GROWTH);
    ZuSignatureTypeExtension::GetFrameTexture(K::B_FIXED);
    // C_GROWTH asks for a frame named after its letter, while B_FIXED asks for "rainbow"; both are
    // requested with preload.
    EXPECT_EQ(asked, (std::vector<std::string>{"Type_C+", "rainbow+"}));
}

} // namespace
