// The skin and grade catalogues of the character table: the bundles' sample
// XML files, the keyed walk's edge cases, attribute reading and its logs, bad
// numbers (skipped, not fatal), grades and their sprites, skin pictures with
// their fall-backs, the matching card and the crops of the full-body picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;
using Grade = CharacterSkinData::ZuE_GRADE;

// The path is relative to DW_SOURCE_DIR, so the tests do not depend on the working directory.
// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error, so a wrong path shows up only later, where the text is parsed.
std::string ReadFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A skin element with every attribute, the given ones replaced or (empty
// value) left out.
std::string Skin(int code, std::map<std::string, std::string> changes = {}, const std::string& element = "") {
    // These values load without a log, so a test states only what it changes. StartDate is absent
    // because it is optional. The map sorts by name, so the attributes are written in alphabetical
    // order, not in the order given here.
    std::map<std::string, std::string> attributes{
        {"SkinCode", std::to_string(code)}, {"CharacterType", "Zividu"}, {"DefaultSkin", "FALSE"},
        {"IngamePivotX", "1"}, {"IngamePivotY", "2"}, {"IngameScale", "1"}, {"CharFullPivotX", "0"},
        {"CharFullPivotY", "0"}, {"ParentSkinKey", "0"}, {"ExistLive2D", "FALSE"}, {"Live2DX", "0"},
        {"Live2DY", "0"}, {"Live2DScale", "1"}, {"Grade", "Common"}, {"Grade_Live2D", "Common"}};
    // A name outside the list above is added, which is how a test gives a StartDate.
    for (const auto& [name, value] : changes) attributes[name] = value;
    // The element name comes from the code argument, not from the SkinCode attribute. Skin(10101,
    // {{"SkinCode", "10102"}}) therefore writes an element Skin_10101 whose key is 10102, the
    // mismatch the keyed walk's test needs.
    std::string xml = "<" + (element.empty() ? "Skin_" + std::to_string(code) : element);
    // Values are written without escaping, so a change must not contain a quote, an ampersand or
    // an opening angle bracket, or the XML breaks for a reason the test did not intend.
    for (const auto& [name, value] : attributes)
        if (!value.empty()) xml += " " + name + "=\"" + value + "\"";
    return xml + "/>";
}

// Stands in for the resource manager with maps that a test can edit. A test first changes the
// files map and then calls Load or LoadSkins, because the catalogues are read while the table is
// being built. A later edit needs another Load to be seen.
class CharacterSkinCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        files["CharacterSkinData.xml"] = ReadFile("content/bundles/lobby_common/tables/CharacterSkinData.xml");
        files["CharacterGradeData.xml"] = ReadFile("content/bundles/lobby_common/tables/CharacterGradeData.xml");
        // The map is searched at each call, so a test may replace or erase an entry after SetUp.
        // An erased name answers nullopt, which is how a missing file is played.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = files.find(name);
            if (found == files.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
        // The gaps matter as much as the names. CharFull_00102 and the undivided CharFull_00201
        // are left out so that the fall-backs are reached, and piece 02 of skin 201 is left out so
        // that the piece search meets a hole. Adding one of them changes what several tests
        // expect.
        for (const char* name : {"placeholder", "unkown", "CharFull_00101", "CharFullOverlay_00101",
                                 "GoodsTex_CharProfile_00000", "GoodsTex_CharProfile_00201", "CharProfile_00000",
                                 "Fx_Event_Attack_Char_00000", "CharFull_00201_00", "CharFull_00201_01",
                                 "CharFull_00201_03", "CharFullOverlay_00201_07"}) {
            pf::Texture2D* texture = pf::Texture2D::Create(1, 1);
            texture->SetName(name);
            textures[name] = texture;
        }
        // The query carries a four-character ending that the map's names lack, so it is cut off
        // before the lookup. The size check also keeps size() - 4 from wrapping around on a
        // shorter name.
        dwtest::CoreRoles().Resources().isExistResource = [this](const std::string& name) {
            return name.size() > 4 && textures.count(name.substr(0, name.size() - 4)) > 0;
        };
        // The request is noted before the lookup, so names that are not found are recorded too.
        // The suffix lets a test tell a preloading request from a plain one.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool preload) -> pf::Texture* {
            loaded.push_back(name + (preload ? " (preload)" : ""));
            return Find(name);
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name,
                                                               bool preload) -> pf::Texture2D* {
            loaded.push_back(name + (preload ? " (preload)" : ""));
            return Find(name);
        };
    }
    // The server time and the texts are static state that would otherwise reach the next test. The
    // role slots and GameDB need no line here, since the log member's engine empties them when the
    // fixture is destroyed.
    void TearDown() override {
        ZuTimer::ResetForTests();
        LocalizationDB::ResetForTests();
    }

    // Uses find rather than operator[], which would insert a null entry for an unknown name. The
    // existence check counts entries, so it would then report that picture as present. For the
    // same reason a test should index textures only with names created in SetUp.
    pf::Texture2D* Find(const std::string& name) {
        const auto it = textures.find(name);
        return it == textures.end() ? nullptr : it->second;
    }
    // The table of the sample rows with the current files, held by GameDB.
    std::shared_ptr<CharacterDB> Load() {
        // The class rows come from the sample JSON, while the skins and grades come through
        // loadTextAsset. Registering the table matters for the static helpers such as
        // GetMatchingCharacterRect, which are given no table and find the skin through GameDB.
        auto table = std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(ReadFile("content/metaData/character.json")));
        GameDB::set_character(table);
        return table;
    }
    // Replaces only the skin file. The grade file stays as the test or SetUp left it, so errors
    // counted after this call can come from both.
    std::shared_ptr<CharacterDB> LoadSkins(const std::string& entries) {
        files["CharacterSkinData.xml"] = "<CharacterSkinData>" + entries + "</CharacterSkinData>";
        return Load();
    }
    // Compares the whole line, so a message with a varying tail needs a prefix or substring search
    // over log.Errors() instead.
    bool Logged(const std::string& line) const {
        const std::vector<std::string> errors = log.Errors();
        return std::find(errors.begin(), errors.end(), line) != errors.end();
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots and GameDB
    std::map<std::string, std::string> files;
    std::map<std::string, pf::Texture2D*> textures;
    // Holds the requests in the order they were made, across both kinds of load. Clear it before
    // checking what a later group of calls asks for.
    std::vector<std::string> loaded;
};

TEST_F(CharacterSkinCatalogueTest, TheSampleFilesLoadInFileOrder) {
    const auto table = Load();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    std::vector<int> codes;
    for (const CharacterSkinData& skin : table->GetCharacterSkinList()) codes.push_back(skin.p_skinCode());
    // The order is the file's and not sorted: 4401 stands before 401, and 103 follows 3401.
    // Sorting the list by code or grouping it by class would fail here.
    EXPECT_EQ(codes, (std::vector<int>{101, 102, 201, 301, 1401, 4201, 4202, 4401, 401, 501, 601, 701, 801, 901, 1201,
                                       1701, 2001, 2201, 3101, 3301, 3401, 103, 202, 1001, 1301, 302,
                                       502}));
    std::vector<int> defaults;
    for (const CharacterSkinData& skin : table->GetCharacterDefaultSkinList()) defaults.push_back(skin.p_skinCode());
    // Of the 27 skins, 21 are defaults and keep their file order. The six left out are 102, 4202,
    // 103, 202, 302 and 502.
    EXPECT_EQ(defaults, (std::vector<int>{101, 201, 301, 1401, 4201, 4401, 401, 501, 601, 701, 801, 901, 1201, 1701,
                                          2001, 2201, 3101, 3301, 3401, 1001, 1301}));
    // Every row's default skin is a default entry of its class.
    for (const CharacterClassData& row : table->GetCharacterClassDataList()) {
        const CharacterSkinData* skin = table->FindDefaultSkinData(row.characterNum);
        ASSERT_NE(skin, nullptr) << row.characterNum;
        EXPECT_EQ(skin->p_skinCode(), row.defaultSkinCode);
    }

    // Skin 102 has negative, fractional and unequal values, so a swapped or truncated field is
    // noticed. Its two grades differ as well, Rare for the picture and Epic for the rig, which the
    // grade sprite test also relies on.
    const CharacterSkinData& rare = *table->FindSkinData(102);
    EXPECT_EQ(rare.p_characterClass(), 1);
    EXPECT_FALSE(rare.p_defaultSkin());
    EXPECT_EQ(rare.p_ingamePivotX(), 4);
    EXPECT_EQ(rare.p_ingamePivotY(), -10);
    EXPECT_EQ(rare.p_ingameScaleX(), -1);
    EXPECT_EQ(rare.p_charFullPivotX(), 240.5f);
    EXPECT_EQ(rare.p_charFullPivotY(), 140.f);
    EXPECT_EQ(rare.p_parentSkin(), 101);
    EXPECT_TRUE(rare.p_existLive2D());
    EXPECT_EQ(rare.p_live2DY(), -1.25f);
    EXPECT_EQ(rare.p_live2DScale(), 0.9f);
    EXPECT_EQ(rare.p_grade(), Grade::Rare);
    EXPECT_EQ(rare.p_gradeLive2D(), Grade::Epic);
    EXPECT_EQ(rare.p_startDate(), pf::DateTime());
    // A class without skins gives an empty list, so callers can loop over the result without a
    // check first.
    EXPECT_EQ(table->FindSkinDatas(42).size(), 2u);
    EXPECT_TRUE(table->FindSkinDatas(11).empty());

    const CharacterGradeData* three = table->GetCharacterGradeData(CharacterGrade::THREE_STAR);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->p_maxExp(), 600);
    // Asking for a grade the table lacks returns null and also logs an error. That is why the
    // check for an empty log stands at the top of this test, before this call.
    EXPECT_EQ(table->GetCharacterGradeData(CharacterGrade::NONE), nullptr);
    EXPECT_TRUE(Logged("CharacterDB.GetCharacterGradeData( NONE ) is null"));
}

TEST_F(CharacterSkinCatalogueTest, TheKeyedWalkTakesTheElementNamedByTheKey) {
    // Each child's SkinCode names the element to read, and the first element of that name supplies
    // the values. Skin_10101 carries 10102 and so yields Skin_10102's pivot 9. Skin_10103 points
    // to Skin_10199, which does not exist, and yields one log line and no entry. Both Skin_10104
    // elements yield the first one's 4. Five elements thus give four entries.
    const auto table = LoadSkins("<!-- a note -->" + Skin(10101, {{"SkinCode", "10102"}}) +
                                 Skin(10102, {{"IngamePivotX", "9"}}) + Skin(10103, {{"SkinCode", "10199"}}) +
                                 Skin(10104, {{"IngamePivotX", "4"}}) + Skin(10104, {{"IngamePivotX", "5"}}));
    std::vector<std::pair<int, int>> read;
    for (const CharacterSkinData& skin : table->GetCharacterSkinList())
        read.emplace_back(skin.p_skinCode(), skin.p_ingamePivotX());
    EXPECT_EQ(read, (std::vector<std::pair<int, int>>{{10102, 9}, {10102, 9}, {10104, 4}, {10104, 4}}))
        << "Skin_10101 reads Skin_10102; two Skin_10104 both read the first";
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u) << "the comment is skipped without a log";
    EXPECT_NE(errors[0].find("[DataLoad]"), std::string::npos);
    EXPECT_NE(errors[0].find("10199"), std::string::npos);
}

TEST_F(CharacterSkinCatalogueTest, AttributeTextsReadByTheirRules) {
    // One load covers the rules for three attributes, and the codes 1 to 7 keep the entries apart
    // in the log. No bad text here costs an entry, as the count of seven shows: each falls back to
    // a value.
    const auto table = LoadSkins(
        Skin(1, {{"DefaultSkin", "true"}, {"Grade", "Rare"}}) + Skin(2, {{"DefaultSkin", "True"}, {"Grade", "rare"}}) +
        Skin(3, {{"DefaultSkin", "TRUE"}, {"Grade", "RARE"}}) + Skin(4, {{"DefaultSkin", "1"}, {"Grade", "Legend"}}) +
        Skin(5, {{"CharacterType", "Nadine"}}) + Skin(6, {{"CharacterType", "12"}}) +
        Skin(7, {{"CharacterType", "zividu"}}));
    const auto& skins = table->GetCharacterSkinList();
    ASSERT_EQ(skins.size(), 7u);
    EXPECT_TRUE(skins[0].p_defaultSkin());
    EXPECT_TRUE(skins[1].p_defaultSkin());
    EXPECT_TRUE(skins[2].p_defaultSkin());
    EXPECT_FALSE(skins[3].p_defaultSkin()) << "1 is not TRUE";
    EXPECT_EQ(skins[0].p_grade(), Grade::Rare);
    // An unknown grade name becomes Common, whereas a missing attribute leaves None, as the next
    // test shows. The two cases must stay distinct.
    EXPECT_EQ(skins[1].p_grade(), Grade::Common) << "rare names no grade";
    EXPECT_EQ(skins[2].p_grade(), Grade::Common) << "RARE names no grade";
    EXPECT_EQ(skins[3].p_grade(), Grade::Legend);
    EXPECT_TRUE(Logged("[DataLoad] CharacterSkinData - DataLoad Failed !!! -  Grade || SkinCode - 2"));
    EXPECT_TRUE(Logged("[DataLoad] CharacterSkinData - DataLoad Failed !!! -  Grade || SkinCode - 3"));
    EXPECT_EQ(skins[4].p_characterClass(), 10);
    EXPECT_EQ(skins[5].p_characterClass(), 12) << "a number is read too";
    EXPECT_EQ(skins[6].p_characterClass(), 0) << "the class name is exact";
    // The count also shows what is not an error: neither DefaultSkin "1" nor the numeric class
    // "12" adds a line. Only the last skin's class name does, beside the two grades.
    EXPECT_EQ(log.Errors().size(), 3u) << "the two grades and the class";
}

TEST_F(CharacterSkinCatalogueTest, MissingAttributesAreLoggedAndKeepTheirDefaults) {
    // An empty value makes Skin leave the attribute out. A missing attribute costs only its own
    // field: the entry is kept, unlike one with a malformed number.
    const auto table = LoadSkins(Skin(1, {{"IngamePivotX", ""}, {"Grade", ""}, {"Live2DScale", ""}}));
    ASSERT_EQ(table->GetCharacterSkinList().size(), 1u);
    const CharacterSkinData& skin = table->GetCharacterSkinList()[0];
    EXPECT_EQ(skin.p_ingamePivotX(), 0);
    // The default is zero, not one, so a skin without this attribute has a scale of 0.
    EXPECT_EQ(skin.p_live2DScale(), 0.f);
    EXPECT_EQ(skin.p_grade(), Grade::None) << "a missing grade";
    EXPECT_EQ(skin.p_gradeLive2D(), Grade::Common);
    // The whole list is compared, so the order in which the attributes are read is fixed too: the
    // scale is reported before the grade. Only the grade's line names the skin.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[DataLoad] CharacterSkinData - DataLoad Failed !!! -  IngamePivotX",
                                "[DataLoad] CharacterSkinData - DataLoad Failed !!! -  Live2DScale",
                                "[DataLoad] CharacterSkinData - DataLoad Failed !!! -  Grade || SkinCode - 1",
                            }));
    log.Clear();
    // Grade_2 has its key but no MaxExp, so it is stored with 0 and logged. Grade_3 has no key at
    // all, and that absence raises no line about Code. The altered skin file is still in place, so
    // this load repeats its three errors; the checks below look for grade lines only.
    files["CharacterGradeData.xml"] = R"(<CharacterGradeData><Grade_2 Code="2"/><Grade_3 MaxExp="5"/></CharacterGradeData>)";
    const auto grades = Load();
    EXPECT_EQ(grades->GetCharacterGradeData(CharacterGrade::TWO_STAR)->p_maxExp(), 0);
    EXPECT_TRUE(Logged("[DataLoad] CharacterGradeData - DataLoad Failed !!! -  MaxExp"));
    EXPECT_FALSE(Logged("[DataLoad] CharacterGradeData - DataLoad Failed !!! -  Code")) << "Grade_3 lacks its key";
}

TEST_F(CharacterSkinCatalogueTest, AMalformedNumberSkipsItsEntryAndTheTableStillBuilds) {
    // The table is built by the game-data loader's entry, as a download builds it.
    files["CharacterGradeData.xml"] =
        R"(<CharacterGradeData><Grade_1 Code="1" MaxExp="lots"/><Grade_2 Code="2" MaxExp="300"/></CharacterGradeData>)";
    // Three ways for a number to be bad: 1x has a trailing letter, 1e99 exceeds the largest float
    // of about 3.4e38, and 99999999999 exceeds the 32-bit limit of 2147483647. Only skin 4 is
    // sound, so it alone remains.
    files["CharacterSkinData.xml"] = "<CharacterSkinData>" + Skin(1, {{"IngamePivotX", "1x"}}) +
                                     Skin(2, {{"CharFullPivotY", "1e99"}}) + Skin(3, {{"ParentSkinKey", "99999999999"}}) +
                                     Skin(4) + "</CharacterSkinData>";
    const std::vector<dw::GameDBTable> tables = GameDB::ServerTables();
    const auto entry = std::find_if(tables.begin(), tables.end(), [](const auto& t) { return t.key == "character"; });
    ASSERT_NE(entry, tables.end());
    dw::GameDBTable::Store store;
    // Decode hands back a callable, and running it comes before GameDB is asked for the table. The
    // bad entries must not throw out of Decode, since that would cost the class rows as well.
    ASSERT_NO_THROW(store = entry->Decode(ReadFile("content/metaData/character.json")));
    store();
    const CharacterDB* table = GameDB::character();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetCharacterSkinList().size(), 1u);
    EXPECT_EQ(table->GetCharacterSkinList()[0].p_skinCode(), 4);
    ASSERT_EQ(table->GetCharacterClassDataList().size(), 21u) << "the rows are untouched";
    EXPECT_EQ(table->GetCharacterGradeData(CharacterGrade::ONE_STAR), nullptr);
    EXPECT_EQ(table->GetCharacterGradeData(CharacterGrade::TWO_STAR)->p_maxExp(), 300);
    const std::vector<std::string> errors = log.Errors();
    // Only the start of each line is compared, because the text after the bars depends on the
    // failure. Passing 0 to rfind allows a match at the first position only, which makes it a
    // starts-with test.
    for (const char* skipped : {"[DataLoad] CharacterSkinData - entry skipped: SkinCode 1 ||",
                                "[DataLoad] CharacterSkinData - entry skipped: SkinCode 2 ||",
                                "[DataLoad] CharacterSkinData - entry skipped: SkinCode 3 ||",
                                "[DataLoad] CharacterGradeData - entry skipped: Code 1 ||"})
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                [&](const std::string& line) { return line.rfind(skipped, 0) == 0; }))
            << skipped;
}

TEST_F(CharacterSkinCatalogueTest, AKeyThatMakesNoElementNameLeavesTheCatalogueEmpty) {
    std::shared_ptr<CharacterDB> table;
    // The second key would give the name "Skin_2 or ]", which cannot be an element name. Unlike a
    // bad number, this loses the whole skin catalogue, including the sound Skin_1, but the error
    // stays inside the load and does not reach the grades.
    ASSERT_NO_THROW(table = LoadSkins(Skin(1) + R"(<Skin_2 SkinCode="2 or ]"/>)"));
    EXPECT_TRUE(table->GetCharacterSkinList().empty());
    EXPECT_EQ(table->GetCharacterGradeData(CharacterGrade::ONE_STAR)->p_maxExp(), 100) << "the grades still load";
    const std::vector<std::string> errors = log.Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.rfind("[DataLoad] CharacterSkinData - not loaded: ", 0) == 0;
    }));
}

TEST_F(CharacterSkinCatalogueTest, MissingOrBrokenFilesLeaveTheCataloguesEmpty) {
    // The two files fail differently: one is absent, the other stops in the middle of an
    // attribute. Each costs only its own catalogue, and the class rows from the JSON stay
    // complete.
    files.erase("CharacterSkinData.xml");
    files["CharacterGradeData.xml"] = "<CharacterGradeData><Grade_1 Code=";
    const auto table = Load();
    EXPECT_TRUE(table->GetCharacterSkinList().empty());
    EXPECT_TRUE(table->GetCharacterGradeData(CharacterGrade::ONE_STAR) == nullptr);
    EXPECT_EQ(table->GetCharacterClassDataList().size(), 21u);
    // The third error comes from the ONE_STAR lookup above, so the count holds only after that
    // call.
    EXPECT_EQ(log.Errors().size(), 3u) << "two load errors and the grade miss";
}

TEST_F(CharacterSkinCatalogueTest, ASkinIsInvalidUntilItsStartDateInKoreaTime) {
    // The offset in the text is not applied: 10:00+09:00 is kept as 10:00 and compared with the
    // server time moved to Korea. Midnight GMT becomes 09:00 and is too early, while 01:00 GMT
    // becomes 10:00. Equality already counts as released.
    const auto table = LoadSkins(Skin(1, {{"StartDate", "2024-05-01T10:00:00+09:00"}}) + Skin(2) +
                                 Skin(3, {{"StartDate", "soon"}}));
    const auto& skins = table->GetCharacterSkinList();
    ASSERT_EQ(skins.size(), 3u);
    EXPECT_EQ(skins[0].p_startDate(), pf::DateTime(2024, 5, 1, 10, 0, 0)) << "the clock time as written";
    EXPECT_EQ(skins[2].p_startDate(), pf::DateTime()) << "unreadable: the zero date";
    EXPECT_TRUE(log.Errors().empty()) << "the start date is optional";

    ZuTimer::SetServerTime("Wed, 01 May 2024 00:00:00 GMT"); // 09:00 in Korea: an hour before
    EXPECT_TRUE(skins[0].IsInvalidPeriod());
    EXPECT_FALSE(skins[1].IsInvalidPeriod()) << "without a start date never";
    EXPECT_FALSE(skins[2].IsInvalidPeriod());
    ZuTimer::SetServerTime("Wed, 01 May 2024 01:00:00 GMT"); // 10:00 in Korea: released
    EXPECT_FALSE(skins[0].IsInvalidPeriod());
}

TEST_F(CharacterSkinCatalogueTest, GradeSpritesByGrade) {
    // Grade 1 has a large background but neither a small one nor a line. The values 0 and 9 show
    // that a number outside the graded range gives empty names instead of failing.
    const struct {
        int grade;
        const char* bg;
        const char* line;
        const char* big;
    } cases[] = {
        {0, "", "", ""},
        {1, "", "", "SkinCollection_C"},
        {2, "SkinGrade_Uncommon", "SkinGrade_Uncommon_Line", "SkinCollection_UC"},
        {3, "SkinGrade_Rare", "SkinGrade_Rare_Line", "SkinCollection_R"},
        {4, "SkinGrade_Epic", "SkinGrade_Epic_Line", "SkinCollection_E"},
        {5, "SkinGrade_Legendary", "SkinGrade_Legendary_Line", "SkinCollection_L"},
        {9, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        const auto grade = static_cast<Grade>(c.grade);
        EXPECT_EQ(CharacterDB::GetSkinGradeBgSprite(grade), c.bg);
        EXPECT_EQ(CharacterDB::GetSkinGradeLineSprite(grade), c.line);
        EXPECT_EQ(CharacterDB::GetSkinGradeBigBgSprite(grade), c.big);
    }
    const auto table = Load();
    // The flag chooses which of the skin's two grades is used: false takes the picture's, Rare for
    // 102, and true the rig's, Epic.
    EXPECT_EQ(table->GetSkinGradeBgSprite(102, false), "SkinGrade_Rare");
    EXPECT_EQ(table->GetSkinGradeLineSprite(102, true), "SkinGrade_Epic_Line") << "the rig's grade";
    EXPECT_TRUE(table->IsSkinGradeOverCommon(102, false));
    EXPECT_FALSE(table->IsSkinGradeOverCommon(101, true));
    // Checked before the calls with code 5, which no skin has. Those answer false or an empty name
    // and log the miss, so the order of the two groups matters.
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(table->IsSkinGradeOverCommon(5, false));
    EXPECT_EQ(table->GetSkinGradeBgSprite(5, false), "");
    EXPECT_FALSE(table->ExistLive2D(5));
    EXPECT_TRUE(table->ExistLive2D(102));
    EXPECT_TRUE(Logged("[pivot data is null] skinCode = 5"));
}

TEST_F(CharacterSkinCatalogueTest, SkinTextsUseFiveDigitCodes) {
    // Codes are padded with zeros to five digits, so 42 is looked up as 00042. A key without a
    // text gives an empty string, not the key, as code 43 shows.
    LocalizationDB::localData.Set("Concept/Skin_Name/00042", "Forty-two");
    LocalizationDB::localData.Set("Concept/Skin_SlotName/00101", "Slot");
    LocalizationDB::localData.Set("Concept/Skin_Matching_Name/00101", "Card");
    EXPECT_EQ(CharacterDB::GetSkinName(42), "Forty-two");
    EXPECT_EQ(CharacterDB::GetSkinName(43), "");
    EXPECT_EQ(CharacterDB::GetSkinSlotName(101), "Slot");
    EXPECT_EQ(CharacterDB::GetMatchingSkinName(101), "Card");
}

TEST_F(CharacterSkinCatalogueTest, PicturesFallBackWhenTheCodeIsZeroOrThePictureIsMissing) {
    const auto table = Load();
    EXPECT_EQ(CharacterDB::GetSkinTexture(101, false), textures["CharFull_00101"]);
    EXPECT_EQ(CharacterDB::GetSkinTexture(101, true), textures["CharFullOverlay_00101"]);
    EXPECT_EQ(loaded, (std::vector<std::string>{"CharFull_00101 (preload)", "CharFullOverlay_00101 (preload)"}));
    loaded.clear();
    EXPECT_EQ(CharacterDB::GetSkinTexture(0, false), textures["placeholder"]);
    EXPECT_EQ(loaded, std::vector<std::string>{"placeholder (preload)"}) << "code 0 asks for nothing else";
    // Skin 102 is in the table but has no picture here, so this is the fall-back for a missing
    // texture, as opposed to the one for code 0 above.
    EXPECT_EQ(CharacterDB::GetSkinTexture(102, false), textures["placeholder"]);
    // The two profile lookups end differently for the same missing code: this one at the profile
    // picture numbered 00000, the next at the general placeholder. Merging them would change what
    // is shown.
    EXPECT_EQ(CharacterDB::GetProfileSprite(7), textures["GoodsTex_CharProfile_00000"]);
    EXPECT_EQ(CharacterDB::GetSkinProfileTexture(7), textures["placeholder"]);
    EXPECT_EQ(CharacterDB::GetSkinProfileTexture(201), textures["GoodsTex_CharProfile_00201"]);
    EXPECT_EQ(CharacterDB::GetEventStatTexture(0), textures["Fx_Event_Attack_Char_00000"]);
    EXPECT_EQ(CharacterDB::GetUnknownTextue(), textures["unkown"]);

    EXPECT_EQ(table->GetDefaultSkinTexture(1), textures["CharFull_00101"]);
    // Class 11 has no skin, so there is no default to load and CharProfile_00000 is used in place
    // of the placeholder. A code that belongs to no skin, such as 5 below, ends at the same
    // picture.
    EXPECT_EQ(table->GetDefaultSkinTexture(11), textures["CharProfile_00000"]);
    EXPECT_EQ(table->GetDefaultSkinTextureToSkinCode(102), textures["CharFull_00101"]) << "its class's default";
    EXPECT_EQ(table->GetDefaultSkinTextureToSkinCode(5), textures["CharProfile_00000"]);
    EXPECT_EQ(table->GetDefaultProfileSprite(2), textures["GoodsTex_CharProfile_00201"]);
    EXPECT_EQ(table->GetDefaultProfileSprite(11), textures["GoodsTex_CharProfile_00000"]);
    EXPECT_EQ(table->GetDefaultEventStateTexture(ZuE_CharacterClass::Aya), textures["Fx_Event_Attack_Char_00000"]);

    // Emptying the roles removes the texture loaders, so even the placeholder is out of reach and
    // the result is null. This has to stay last, as the checks above need those loaders.
    dwtest::CoreRoles().Reset();
    EXPECT_EQ(CharacterDB::GetSkinTexture(101, false), nullptr) << "no resource manager";
}

TEST_F(CharacterSkinCatalogueTest, PiecesAreThoseTheResourcesHold) {
    EXPECT_FALSE(CharacterDB::GetSkinTexturePieces(0, false));
    // No table is loaded, since the pieces are found by asking the resources for numbered names.
    // The missing piece 02 does not end the search: 03 is still found, and the result is keyed by
    // piece number, so the gap stays visible to the caller.
    const auto pieces = CharacterDB::GetSkinTexturePieces(201, false);
    ASSERT_TRUE(pieces);
    std::vector<int> keys;
    for (const auto& [piece, texture] : *pieces) {
        keys.push_back(piece);
        EXPECT_NE(texture, nullptr);
    }
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "CharFull_00201_01"), 1) << "loaded without preload";
    // The overlay has piece 07 alone, so the search must also go on when the first numbers are
    // absent.
    const auto overlay = CharacterDB::GetSkinTexturePieces(201, true);
    ASSERT_EQ(overlay->size(), 1u);
    EXPECT_EQ(overlay->begin()->first, 7);
}

TEST_F(CharacterSkinCatalogueTest, TheMatchingCardShowsTheSkinInUseElseTheClassDefault) {
    const auto table = Load();
    Character character;
    character.characterClass = 1;
    character.activeCharacterSkinType = 101;
    CharacterDB::TextureInfo info;
    EXPECT_TRUE(table->TryGetMatchingCardTextureInfo(character, info));
    EXPECT_EQ(info.first, textures["CharFull_00101"]);
    EXPECT_EQ(info.second, CharacterDB::GetMatchingCharacterRect(101));

    // Skin 102 belongs to class 1, and pairing it with class 2 makes the skin in use differ from
    // the class default, 201. The rectangle must then be that of 201, because the crop has to
    // follow the skin that was fallen back to and not the one first asked for.
    character.characterClass = 2;
    character.activeCharacterSkinType = 102; // its picture is missing: the placeholder
    info = table->GetMatchingCardTextureInfo(character);
    EXPECT_EQ(info.first, textures["placeholder"]) << "Rurad's default picture is missing too";
    EXPECT_EQ(info.second, CharacterDB::GetMatchingCharacterRect(201));

    // With no loaders and no skin in use, the class default still supplies a rectangle. Success
    // therefore does not promise a texture, and a caller has to check it for null.
    dwtest::CoreRoles().Reset();
    character.characterClass = 7;
    character.activeCharacterSkinType = 0;
    EXPECT_TRUE(table->TryGetMatchingCardTextureInfo(character, info)) << "no picture, but a rectangle";
    EXPECT_EQ(info.first, nullptr);
}

TEST_F(CharacterSkinCatalogueTest, CropsAreSinglePrecisionFromTheFullBodyPivot) {
    LoadSkins(Skin(1, {{"CharFullPivotX", "256"}, {"CharFullPivotY", "128"}}) + Skin(2));
    const pf::Rect matching = CharacterDB::GetMatchingCharacterRect(1);
    // The pivot 256 gives 0.5 and 128 gives 0.25, a division by 512. Half the crop's size is then
    // taken off, 0.4375 / 2 = 0.21875 and 0.529296875 / 2 = 0.2646484375, followed by a fixed
    // shift. The exact comparison pins float arithmetic in this order; the near checks state the
    // result in plain numbers.
    EXPECT_EQ(matching.x, 0.5f - 0.21875f - 0.01f);
    EXPECT_NEAR(matching.x, 0.27125, 1e-6);
    EXPECT_EQ(matching.y, 0.25f - 0.2646484375f - 0.06f);
    EXPECT_NEAR(matching.y, -0.0746484375, 1e-6);
    EXPECT_EQ(matching.width, 0.4375f);
    EXPECT_EQ(matching.height, 0.529296875f);

    // A code without a skin counts as pivot 0, 0 and is logged, so only the subtractions remain: 0
    // - 0.21875 - 0.01 = -0.22875.
    const pf::Rect missing = CharacterDB::GetMatchingCharacterRect(3);
    EXPECT_NEAR(missing.x, -0.22875, 1e-6);
    EXPECT_NEAR(missing.y, -0.3246484375, 1e-6);
    EXPECT_TRUE(Logged("[pivot data is null] skinCode = 3"));

    // For the same pivot this crop starts from 0.25 and 0.125, half of what the neighbouring crops
    // start from, so the helpers do not share one scale.
    EXPECT_EQ(CharacterDB::GetRectCharacterTeamView(1), pf::Rect(0.25f, 0.125f - 0.04f, 0.546f, 0.625f));
    EXPECT_EQ(CharacterDB::GetCharacterItemRect(1), pf::Rect(0.5f - 0.21484375f - 0.134f, 0.25f - 0.244140625f - 0.271f, 1, 1));
    EXPECT_EQ(CharacterDB::GetRectTeamPlayer(1), pf::Rect(0.5f - 0.68f, 0.25f - 0.117f - 0.01f, 0.867f, 0.234f));
    EXPECT_EQ(CharacterDB::GetCharacterCollectionRect(1), CharacterDB::GetVoteVotingItemRect(1));

    // Skin 2 has a zero pivot, so the result shows only what the fixed offsets and the argument
    // 100 contribute. A test of the pivot's own share would need skin 1.
    const pf::Vector3 review = CharacterDB::GetLocalPosSeasonReview(2, 100);
    EXPECT_FLOAT_EQ(review.x, 48);
    EXPECT_FLOAT_EQ(review.y, 76);
    EXPECT_EQ(review.z, 0);
}

} // namespace
