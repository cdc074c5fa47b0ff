// Every goods type's counting, skin, preview and inventory rules, the four
// sort orders, and the goods record's helpers on its sub type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/records/Goods.h"
#include "data/records/GoodsTypeExtension.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;
using ZuScript::GameDB::ZuE_SignatureType;
using G = GoodsType;
using A = AmountType;

// One row of expected answers. The type is kept as a plain number so that a row can also hold
// values that have no enumerator.
struct TypeRules {
    int number;
    AmountType amount;
    bool skin;
    bool preview;
    bool inven;
};

// Every declared type, the unused 23 and one past the end.
const TypeRules kRules[] = {
    {0, A::NONE, false, false, false},        {1, A::COUNT, false, true, false},
    {2, A::PERSIST, false, false, false},     {3, A::PERSIST, false, false, false},
    {4, A::PERSIST, true, true, false},       {5, A::PERSIST, true, false, false},
    {6, A::PERSIST, false, false, false},     {7, A::PERIOD_DAYS, false, false, true},
    {8, A::COUNT, false, false, true},        {9, A::PERIOD_DAYS, false, false, true},
    {10, A::COUNT, false, false, true},       {11, A::PERIOD_DAYS, false, false, true},
    {12, A::COUNT, false, false, true},       {13, A::COUNT, false, false, true},
    {14, A::COUNT, false, false, false},      {15, A::COUNT, false, false, false},
    {16, A::PERSIST, false, false, false},    {17, A::PERSIST, false, true, false},
    {18, A::PERSIST, false, false, true},     {19, A::PERSIST, false, true, true},
    {20, A::PERSIST, false, false, true},     {21, A::PERSIST, false, true, true},
    {22, A::PERSIST, false, true, false},     {23, A::NONE, false, false, false},
    {24, A::NONE, false, false, false},       {25, A::PERSIST, false, false, false},
    {26, A::PERSIST, false, false, true},     {27, A::COUNT, false, false, true},
    {28, A::PERIOD_DAYS, false, false, true}, {29, A::PERSIST, false, false, true},
    {30, A::PERIOD_DAYS, false, false, true}, {31, A::PERSIST, false, false, true},
    {32, A::NONE, false, false, false},       {33, A::COUNT, false, false, true},
    {34, A::PERSIST, false, false, true},     {35, A::COUNT, false, false, true},
    {36, A::NONE, false, false, false},       {37, A::NONE, false, false, false},
    {-1, A::NONE, false, false, false},
};

// All four rule functions are asked about each row, and the number printed on failure names the
// row. The rules are independent: 4 is a skin with a preview, 5 a skin without one, and 7 is
// counted in days and shown in the inventory only. In the table a type without an amount kind
// answers false to the other three, which is also what an undeclared number must do.
TEST(GoodsTypeExtensionTest, EveryTypeAnswersItsRules) {
    for (const TypeRules& r : kRules) {
        const auto type = static_cast<GoodsType>(r.number);
        EXPECT_EQ(GoodsTypeExtension::GetAmountType(type), r.amount) << r.number;
        EXPECT_EQ(GoodsTypeExtension::IsSkinType(type), r.skin) << r.number;
        EXPECT_EQ(GoodsTypeExtension::IsPreviewSortAllowedType(type), r.preview) << r.number;
        EXPECT_EQ(GoodsTypeExtension::IsShowInvenType(type), r.inven) << r.number;
    }
}

// Sorting by a comparison gives the order it encodes, unlisted types first.
template <class Compare>
std::vector<G> SortedBy(std::vector<G> types, Compare compare) {
    // The comparison is three-way (negative, zero, positive), while the sort wants "less than",
    // hence the test against 0. The sort is stable, so types that compare equal, such as two
    // unlisted ones, keep their input order and the expected lists stay well defined.
    std::stable_sort(types.begin(), types.end(), [&](G x, G y) { return compare(x, y) < 0; });
    return types;
}

// Checks the signs of the main comparison first, then whole sorted lists for each of the orders.
// An unlisted type ranks below the first listed one, and two unlisted types compare equal, as
// ASSET and DNA do.
TEST(GoodsTypeExtensionTest, EachOrderSortsItsTypesAndPutsTheOthersFirst) {
    EXPECT_LT(GoodsTypeExtension::Compare(G::ASSET, G::LIVE2D_SKIN), 0);
    EXPECT_LT(GoodsTypeExtension::Compare(G::LIVE2D_SKIN, G::CHARACTER_SKIN), 0);
    EXPECT_GT(GoodsTypeExtension::Compare(G::FURNITURE, G::LANTERN), 0);
    EXPECT_EQ(GoodsTypeExtension::Compare(G::ASSET, G::DNA), 0);
    EXPECT_EQ(GoodsTypeExtension::Compare(G::BGM, G::BGM), 0);

    // ASSET has no place in this order and therefore leads; the other four follow in their listed
    // order, whatever their order in the input.
    EXPECT_EQ(SortedBy({G::FURNITURE, G::BGM, G::LIVE2D_SKIN, G::ASSET, G::AVATAR}, GoodsTypeExtension::Compare),
              (std::vector<G>{G::ASSET, G::LIVE2D_SKIN, G::AVATAR, G::BGM, G::FURNITURE}));
    EXPECT_EQ(SortedBy({G::EXPERIENCE_SKIN, G::DNA, G::MEMBERSHIP, G::TICKET, G::PACK, G::INSTANT},
                       GoodsTypeExtension::InvenCompareTo),
              (std::vector<G>{G::PACK, G::MEMBERSHIP, G::INSTANT, G::TICKET, G::DNA, G::EXPERIENCE_SKIN}));
    // The orders are separate lists and a type's place in one says nothing about another: ASSET
    // leads under Compare but comes after BGM here.
    EXPECT_EQ(SortedBy({G::BOOSTER, G::ASSET, G::BGM, G::LIVE2D_SKIN, G::DNA}, GoodsTypeExtension::ZovuzaPassCompareTo),
              (std::vector<G>{G::DNA, G::LIVE2D_SKIN, G::BGM, G::ASSET, G::BOOSTER}));
    EXPECT_EQ(SortedBy({G::CHARACTER_SKIN, G::LIVE2D_SKIN, G::LIVE2D_SKIN_TICKET},
                       GoodsTypeExtension::EventRouletteCompareTo),
              (std::vector<G>{G::LIVE2D_SKIN, G::LIVE2D_SKIN_TICKET, G::CHARACTER_SKIN}));

    // Membership refers to the order used by Compare, which is why ASSET, sorted to the front
    // there, answers false.
    EXPECT_TRUE(GoodsTypeExtension::IsContainsGoodsTypeInSortOrder(G::FURNITURE));
    EXPECT_TRUE(GoodsTypeExtension::IsContainsGoodsTypeInSortOrder(G::LIVE2D_SKIN));
    EXPECT_FALSE(GoodsTypeExtension::IsContainsGoodsTypeInSortOrder(G::ASSET));
}

// The smallest deal IsDailyShopType can be instantiated with. The template reads the payment
// method from paySubType and needs no other member, so a further member used there would have to
// be added here.
struct Deal {
    PurchaseMethod paySubType = PurchaseMethod::NONE;
};

// Only the answer for ASSET turns on the deal here: bought with gems it belongs to the daily shop,
// bought with labyrinth points it does not, and without a deal it does not either. TICKET belongs
// even with no deal, DNA even with labyrinth points, and BOOSTER stays out even when paid in gems.
TEST(GoodsTypeExtensionTest, DailyShopTypesAndTheirNames) {
    const Deal gem{PurchaseMethod::GEM};
    const Deal labyrinth{PurchaseMethod::LABYRINTH_POINT};
    EXPECT_TRUE(GoodsTypeExtension::IsDailyShopType(G::ASSET, &gem));
    EXPECT_FALSE(GoodsTypeExtension::IsDailyShopType(G::ASSET, &labyrinth));
    // The template argument is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(GoodsTypeExtension::IsDailyShopType<Deal>(G::ASSET, nullptr));
    EXPECT_TRUE(GoodsTypeExtension::IsDailyShopType<Deal>(G::TICKET, nullptr));
    EXPECT_TRUE(GoodsTypeExtension::IsDailyShopType(G::DNA, &labyrinth));
    EXPECT_FALSE(GoodsTypeExtension::IsDailyShopType(G::BOOSTER, &gem));

    dw::test::CapturedLog log;
    LocalizationDB::localData.Set("GoodsType/Name/DNA", "DNA sample");
    EXPECT_EQ(GoodsTypeExtension::GetName(G::DNA), "DNA sample");
    // A type without a text shows its key. When the number has no enumerator either, the digits
    // stand in for the name, so 23 gives "GoodsType/Name/23".
    EXPECT_EQ(GoodsTypeExtension::GetName(G::BGM), "GoodsType/Name/BGM");
    EXPECT_EQ(GoodsTypeExtension::GetName(static_cast<G>(23)), "GoodsType/Name/23");
    // There is no fixture here to clean up, so the static texts are reset by hand. The EXPECT
    // checks above do not leave the function, so the line is reached even when one of them fails.
    LocalizationDB::ResetForTests();
}

// Decodes goods from a code of the form type number, dash, sub type: "35-Zividu-A_GROWTH" is DNA
// with the sub type "Zividu-A_GROWTH". The code is pasted into the JSON without escaping, so it
// must not contain quotes or backslashes.
Goods FromReply(const std::string& code, int amount = 1) {
    return pf::FromJson<Goods>(R"({"c":")" + code + R"(","a":)" + std::to_string(amount) + "}");
}

// Two steps are checked on the same goods: the split of the sub type into its first and last
// piece, and the conversion of those pieces to enumerators. The split keeps the spelling it finds,
// while the conversion ignores case, so "zividu" stays lower case as text and still becomes
// Zividu.
TEST(GoodsTest, DnaSubTypesSplitIntoClassAndSignature) {
    struct Case {
        const char* code;
        const char* first;
        const char* last;
        ZuE_CharacterClass characterClass;
        ZuE_SignatureType signature;
        bool converted;
    };
    // Pieces between the first and the last are dropped: "Rurad-X-B_GROWTH" gives "Rurad" and
    // "B_GROWTH". One known half is enough for the conversion to succeed, so Nobody-C_GROWTH is
    // true with class None, while Nobody-Nothing is false. A sub type without a dash, or with
    // nothing around it, yields two empty pieces and fails both steps.
    const Case cases[] = {
        {"35-Zividu-A_GROWTH", "Zividu", "A_GROWTH", ZuE_CharacterClass::Zividu, ZuE_SignatureType::A_GROWTH, true},
        {"35-zividu-d_fixed", "zividu", "d_fixed", ZuE_CharacterClass::Zividu, ZuE_SignatureType::D_FIXED, true},
        {"35-Rurad-X-B_GROWTH", "Rurad", "B_GROWTH", ZuE_CharacterClass::Rurad, ZuE_SignatureType::B_GROWTH, true},
        {"35-Nobody-Nothing", "Nobody", "Nothing", ZuE_CharacterClass::None, ZuE_SignatureType::NONE, false},
        {"35-Nobody-C_GROWTH", "Nobody", "C_GROWTH", ZuE_CharacterClass::None, ZuE_SignatureType::C_GROWTH, true},
        {"35-DNA_SAMPLE", "", "", ZuE_CharacterClass::None, ZuE_SignatureType::NONE, false},
        {"35--", "", "", ZuE_CharacterClass::None, ZuE_SignatureType::NONE, false},
    };
    for (const Case& c : cases) {
        const Goods dna = FromReply(c.code);
        // Filled with other text beforehand to show that the call overwrites both pieces even when
        // it returns false.
        std::pair<std::string, std::string> parts{"x", "y"};
        // Reads the first character of each expected piece, which is zero for an empty string: the
        // split succeeds when at least one piece has text.
        EXPECT_EQ(dna.TryGetExtractSubType(parts), *c.first || *c.last) << c.code;
        EXPECT_EQ(parts.first, c.first) << c.code;
        EXPECT_EQ(parts.second, c.last) << c.code;
        std::pair<ZuE_CharacterClass, ZuE_SignatureType> converted;
        EXPECT_EQ(dna.TryGetConvertExtractSubType(converted), c.converted) << c.code;
        EXPECT_EQ(converted.first, c.characterClass) << c.code;
        EXPECT_EQ(converted.second, c.signature) << c.code;
    }
    // The rows above compare enumerators by name and would still pass if these were renumbered, so
    // the numbers are pinned separately.
    EXPECT_EQ(static_cast<int>(ZuE_CharacterClass::Zividu), 1);
    EXPECT_EQ(static_cast<int>(ZuE_SignatureType::A_GROWTH), 101);
}

// The goods type decides before the text is looked at: "GOLD-X" has a dash and could be split, yet
// an ASSET gets false, two empty pieces and exactly one logged error that quotes the sub type.
TEST(GoodsTest, SplittingTheSubTypeOfAnotherTypeIsAWrongCall) {
    dw::test::CapturedLog log;
    const Goods gold(G::ASSET, "GOLD-X", 5);
    std::pair<std::string, std::string> parts;
    EXPECT_FALSE(gold.TryGetExtractSubType(parts));
    EXPECT_EQ(parts, (std::pair<std::string, std::string>{}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Wrong Call || subType == GOLD-X"});
}

TEST(GoodsTest, KindTestsReadTheSplitCode) {
    struct Case {
        const char* code;
        bool sample;
        bool dna;
        bool dnaCategory;
        bool gold;
        bool passSpecial;
    };
    // Type and sub type count together: RANDOM_SAMPLE is a sample under type 35 but not under 12.
    // A sample is not DNA proper, though both fall in the DNA category. The pass special reward
    // goes by type alone in these rows, true for 4, 5 and 26 and false for 6. A code without a
    // dash, like "GOLD", matches none of the tests.
    const Case cases[] = {
        {"35-Zividu-A_GROWTH", false, true, true, false, false},
        {"35-RANDOM_SAMPLE", true, false, true, false, false},
        {"12-RANDOM_SAMPLE", false, false, false, false, false},
        {"1-GOLD", false, false, false, true, false},
        {"1-gold", false, false, false, false, false}, // asset names are exact
        {"1-1", false, false, false, true, false},     // a number reads as its value
        {"4-10100", false, false, false, false, true},
        {"5-10100", false, false, false, false, true},
        {"26-BGM_01", false, false, false, false, true},
        {"6-10100", false, false, false, false, false},
        {"GOLD", false, false, false, false, false},
    };
    dw::test::CapturedLog log;
    for (const Case& c : cases) {
        const Goods goods = FromReply(c.code);
        EXPECT_EQ(goods.IsValidSampleType(), c.sample) << c.code;
        EXPECT_EQ(goods.IsDnaType(), c.dna) << c.code;
        EXPECT_EQ(goods.IsDnaCategory(), c.dnaCategory) << c.code;
        EXPECT_EQ(goods.IsTargetAssetType(AssetType::GOLD), c.gold) << c.code;
        EXPECT_EQ(goods.IsZovuzaPassSpecialReward(), c.passSpecial) << c.code;
    }
}

// The sub type is read by the rules of .NET's Int32 parse: surrounding blanks and a leading sign
// are accepted, trailing letters and empty text are a format error, and a value past 2147483647 is
// an overflow. A failed parse returns 0, so only the log tells it from a real 0.
TEST(GoodsTest, IntegerSubTypesParseAsDotNetDoesAndLogOtherwise) {
    struct Case {
        const char* subType;
        int value;
        const char* error; // the parse error's text, or none
    };
    const Case cases[] = {
        {"10100", 10100, nullptr},
        {" -7 ", -7, nullptr},
        {"+3", 3, nullptr},
        {"2147483647", 2147483647, nullptr},
        {"2147483648", 0, "System.OverflowException: Value was either too large or too small for an Int32."},
        {"12a", 0, "System.FormatException: Input string was not in a correct format."},
        {"", 0, "System.FormatException: Input string was not in a correct format."},
    };
    for (const Case& c : cases) {
        // A new log for each case keeps the error of one row out of the exact comparison made for
        // the next.
        dw::test::CapturedLog log;
        const Goods goods(G::CHARACTER_SKIN, c.subType, 1);
        EXPECT_EQ(goods.GetIntSubType(), c.value) << c.subType;
        // A failure must log one error holding the exception text and then the sub type, for
        // example "Error || System.FormatException: Input string was not in a correct format. ||
        // 12a". A success must log nothing at all, which is why Texts is checked there and not
        // just Errors.
        if (c.error)
            EXPECT_EQ(log.Errors(), std::vector<std::string>{std::string("Error || ") + c.error + " || " + c.subType});
        else
            EXPECT_EQ(log.Texts(), std::vector<std::string>{}) << c.subType;
    }
}

} // namespace
