// The twelve cosmetic catalogues: the bundles' sample files and their
// lookups, attribute reading (booleans, enumerations, optional attributes),
// the keyed walk's edges (comments, keys naming no element, elements named
// after another key), malformed numbers, and the lookups' misses and logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CosmeticCatalogues.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// Loads the cosmetic catalogues from an in-memory set of text files and checks the rows, the
// lookups and the exact log lines that result. A test first edits the file map if it needs other
// input, then calls a load helper, then queries the catalogues it returns. The log and the file
// map live as long as one test, so several loads in a test share both. Tests that load twice
// therefore clear the log and put replaced files back in between.
class CosmeticCataloguesTest : public ::testing::Test {
protected:
    // The text language is static state that the title sprite test changes. Resetting it keeps the
    // last language of that test from reaching later ones.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    // Reads whatever the file map holds at the time of the call, so edits to the map have to come
    // first. Each call builds a new object, and earlier results are not refreshed.
    CosmeticCatalogues Load() {
        CosmeticCatalogues catalogues;
        catalogues.LoadCatalogues();
        return catalogues;
    }
    // One file replaced by a root of that name holding the given rows.
    CosmeticCatalogues LoadWith(const std::string& root, const std::string& rows) {
        // The root name serves as both file name and root element, so "EmoticonTypeData" writes
        // EmoticonTypeData.xml with a root of that name. The other sample files stay, and the
        // replacement remains for later loads in the same test.
        files[root + ".xml"] = "<" + root + ">" + rows + "</" + root + ">";
        return Load();
    }
    // Compares whole lines, so the spacing inside an expected message counts.
    bool Logged(const std::string& line) const {
        const std::vector<std::string> errors = log.Errors();
        return std::find(errors.begin(), errors.end(), line) != errors.end();
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots
    SampleTextAssets assets;   // after the log, so the reset does not empty it
    // An alias into the member above, so an edit here changes what the next load reads. Members
    // are initialised in declaration order, which is why it has to stay below assets.
    std::map<std::string, std::string>& files = assets.files;
};

TEST_F(CosmeticCataloguesTest, EverySampleFileLoadsWithoutALogAndAnswersItsLookups) {
    const CosmeticCatalogues c = Load();
    // Checked once after loading and again after the lookups, so a failure tells whether the load
    // or a lookup wrote the line.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});

    ASSERT_EQ(c.furnitureList().size(), 3u);
    const FurnitureType* bed = c.FindFurniture("Bed_01");
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->p_code(), 1001);
    EXPECT_EQ(bed->p_panelNum(), 1);
    EXPECT_EQ(bed->p_sortingOrder(), 10);
    EXPECT_EQ(bed->p_x(), 120);
    EXPECT_EQ(bed->p_y(), -40);
    EXPECT_EQ(bed->p_interactType(), InteractType::BED);
    EXPECT_FLOAT_EQ(bed->p_interactPosX(), 0.5f);
    EXPECT_FLOAT_EQ(bed->p_interactPosY(), 1.25f);
    EXPECT_EQ(bed->p_backgroundType().p_type(), "Room_Default");
    EXPECT_TRUE(bed->p_backgroundType().p_hasFurniture());
    EXPECT_EQ(c.FindFurniture("Stool_01")->p_interactType(), InteractType::STOOL);
    // Empty text counts as no interaction and writes nothing, unlike a name that matches no value,
    // which is logged.
    EXPECT_EQ(c.FindFurniture("Plant_01")->p_interactType(), InteractType::NONE) << "empty text";

    EXPECT_FALSE(c.FindBackground("Room_Lab")->p_hasFurniture());
    EXPECT_EQ(c.FindBackground("Room_Default")->p_appearanceType(), ZuE_BackgroundAppearanceType::ANY_SHOW);
    EXPECT_EQ(c.FindBackground("Room_Event")->p_appearanceType(), ZuE_BackgroundAppearanceType::NONE_SELECT);
    EXPECT_TRUE(c.FindBackground("Room_Event")->p_hasFurniture()) << "\"True\"";

    const AvatarType* cat = c.FindAvatar("Cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->p_code(), 1);
    EXPECT_FLOAT_EQ(cat->p_y(), -12.25f);
    EXPECT_EQ(cat->p_effectEffectType(), ZuE_AvatarEffectType::NONE);
    EXPECT_EQ(c.FindAvatar("Fox")->p_effectEffectType(), ZuE_AvatarEffectType::LONG_IN_ONE_DIRECTION);

    EXPECT_EQ(c.FindCharacterVoice("Voice_04202")->p_soundName(), "VO_04202");
    EXPECT_EQ(c.FindCharacterVoiceBySkinCode(102)->p_type(), "Voice_00102");
    // Starts as null so that the read below can only work if the call stored its result.
    const CharacterVoiceType* voice = nullptr;
    EXPECT_TRUE(c.TryFindCharacterVoice("Voice_00102", voice));
    EXPECT_EQ(voice->p_skinCode(), 102);
    EXPECT_EQ(c.FindBGM("Lobby_Winter")->p_fileName(), "BGM_Lobby_Winter");
    EXPECT_EQ(c.FindEmoticon("Cry")->p_texture(), "Emoticon_Cry");
    EXPECT_EQ(c.FindLantern("Lantern_Moon")->p_texture(), "Lantern_Moon");
    EXPECT_EQ(c.FindAnnounce("Announce_Robot")->_texture, "Announce_Robot");
    const MonologueType* monologue = c.FindMonologueBySkinType(102);
    ASSERT_NE(monologue, nullptr);
    EXPECT_EQ(monologue->_type, "Monologue_00102");
    EXPECT_EQ(monologue->_characterClass, ZuE_CharacterClass::Zividu);
    EXPECT_EQ(c.FindMonologue("Monologue_Common")->_characterClass, ZuE_CharacterClass::None) << "empty text";
    EXPECT_EQ(c.FindResearcherTitle("Title_Veteran")->p_code(), 2);
    // The same catalogue answers by type text or by code, depending on the argument's type.
    EXPECT_EQ(c.FindResearcherTitle(1)->p_type(), "Title_Novice");
    EXPECT_EQ(c.FindRizeradDeco("Deco_Tower")->p_code(), 2);
    // Matching cards accept code 0, whereas researcher titles treat 0 as no title. The two lower
    // bounds have to stay different.
    EXPECT_EQ(c.FindMatchingCard(0)->p_type(), "Card_Default") << "code 0 is a card";
    EXPECT_EQ(c.FindMatchingCard("Card_Lab")->p_backgroundType(), "Room_Lab");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(CosmeticCataloguesTest, MissesAnswerNoneAndLogTheirLookup) {
    const CosmeticCatalogues c = Load();
    // Differs from the sample's "Bed_01" only in the first letter.
    EXPECT_EQ(c.FindFurniture("bed_01"), nullptr) << "the sub type is compared exactly";
    EXPECT_EQ(c.FindBackground("Nope"), nullptr);
    EXPECT_EQ(c.FindCharacterVoiceBySkinCode(7), nullptr);
    EXPECT_EQ(c.FindMonologueBySkinType(-3), nullptr);
    // Set to a real entry first, so the null check after the failed call proves that a miss
    // overwrites the caller's pointer and does not leave the old one in place.
    const CharacterVoiceType* voice = c.FindCharacterVoice("Voice_00102");
    EXPECT_FALSE(c.TryFindCharacterVoice("Voice_1", voice));
    EXPECT_EQ(voice, nullptr);
    // The whole list is compared, so order and count matter too: five misses give five lines, and
    // the successful voice lookup between them gives none. The Try variant logs the same text as
    // the plain lookup.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[ProductDB.FindFurniture data is null] subType = bed_01",
                                "[ProductDB.FindBackground data is null] subType = Nope",
                                "[ProductDB.FindCharacterVoiceBySkinCode data is null] skinCode = 7",
                                "[ProductDB.FindMonologueBySkinType data is null] skinCode = -3",
                                "[ProductDB.FindCharacterVoice data is null] subType = Voice_1"}));
    log.Clear();
    // The lookups by code answer none without a log; 0 and negative codes
    // are not searched.
    EXPECT_EQ(c.FindResearcherTitle(0), nullptr);
    // Code 3 is above the sample's titles, so this is a search that finds nothing, while 0 is
    // turned away before any search. Both stay silent.
    EXPECT_EQ(c.FindResearcherTitle(3), nullptr);
    EXPECT_EQ(c.FindMatchingCard(-1), nullptr);
    EXPECT_EQ(c.FindMatchingCard(5), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CosmeticCataloguesTest, BooleansAndEnumerationNamesFollowTheirRules) {
    struct Case {
        const char* hasFurniture;
        bool expected;
    };
    std::string rows;
    // Only the word "true" counts, in any letter case. "1" and "yes" read as false and are not
    // reported.
    const std::vector<Case> cases{{"true", true}, {"True", true}, {"TRUE", true}, {"1", false}, {"yes", false}};
    for (std::size_t i = 0; i < cases.size(); ++i)
        rows += "<BackgroundType_B" + std::to_string(i) + " BackgroundType=\"B" + std::to_string(i) +
                "\" Texture=\"t\" HasFurniture=\"" + cases[i].hasFurniture + "\"/>";
    // The rows built above have no AppearanceType, and the log is still empty at the end, so that
    // attribute is optional. These two rows give it a lower-case name and an unknown one.
    rows += R"(<BackgroundType_Low BackgroundType="Low" Texture="t" HasFurniture="FALSE" AppearanceType="none_select"/>)"
            R"(<BackgroundType_Odd BackgroundType="Odd" Texture="t" HasFurniture="FALSE" AppearanceType="HIDDEN"/>)";
    const CosmeticCatalogues c = LoadWith("BackgroundTypeData", rows);
    ASSERT_EQ(c.backgroundList().size(), cases.size() + 2);
    // Matching rows to cases by index relies on the list keeping the order of the file.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(c.backgroundList()[i].p_hasFurniture(), cases[i].expected) << cases[i].hasFurniture;
    EXPECT_EQ(c.FindBackground("Low")->p_appearanceType(), ZuE_BackgroundAppearanceType::NONE_SELECT)
        << "a value name matches after upper-casing";
    EXPECT_EQ(c.FindBackground("Odd")->p_appearanceType(), ZuE_BackgroundAppearanceType::ANY_SHOW)
        << "an unknown name is offered in the lists";
    // Even the unknown appearance name stays silent here, in contrast to an unknown InteractType.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CosmeticCataloguesTest, MissingAttributesAreLoggedByRowAndKeepTheirDefaults) {
    // No HasFurniture: the background part logs it under its own row name.
    // An InteractType that names no value is logged by the enum conversion.
    const CosmeticCatalogues c = LoadWith(
        "FurnitureData",
        R"(<Furniture_7 Code="7" Type="Sofa" BackgroundType="Room_Default" Texture="Sofa" PanelNum="1" SortingOrder="2" X="3" Y="4" InteractType="SOFA" InteractPosX="1" InteractPosY="2"/>)"
        R"(<Furniture_8 Code="8" BackgroundType="Room_Default" Texture="T" HasFurniture="TRUE" SortingOrder="2" X="3" Y="4" InteractType="BED" InteractPosX="1"/>)");
    // A missing attribute does not cost the row: both rows are kept, and the fields without text
    // hold an empty string or zero.
    ASSERT_EQ(c.furnitureList().size(), 2u);
    const FurnitureType& sofa = c.furnitureList()[0];
    EXPECT_FALSE(sofa.p_backgroundType().p_hasFurniture());
    EXPECT_EQ(sofa.p_interactType(), InteractType::NONE);
    const FurnitureType& bare = c.furnitureList()[1];
    EXPECT_EQ(bare.p_type(), "");
    EXPECT_EQ(bare.p_panelNum(), 0);
    EXPECT_FLOAT_EQ(bare.p_interactPosY(), 0.f);
    EXPECT_EQ(bare.p_interactType(), InteractType::BED);
    const std::vector<std::string> errors = log.Errors();
    // The lines follow the reading order. The sofa gives two, first from its background part and
    // then from the enum conversion. The second row then gives one for each of Type, PanelNum and
    // InteractPosY. Neither row has an AppearanceType, and no line mentions it.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "[DataLoad] BackgroundType - DataLoad Failed !!! -  HasFurniture");
    // Only the offending name is looked for, so the wording of the conversion's own message can
    // change without breaking the test.
    EXPECT_NE(errors[1].find("SOFA"), std::string::npos) << errors[1];
    EXPECT_EQ(errors[2], "[DataLoad] FurnitureType - DataLoad Failed !!! -  Type");
    EXPECT_EQ(errors[3], "[DataLoad] FurnitureType - DataLoad Failed !!! -  PanelNum");
    EXPECT_EQ(errors[4], "[DataLoad] FurnitureType - DataLoad Failed !!! -  InteractPosY");
    log.Clear();

    // Puts the sample furniture back, because the replacement made above is still in the map and
    // its five lines would be logged again by the next load.
    files["FurnitureData.xml"] = SampleFile("content/bundles/lobby_common/tables/FurnitureData.xml");
    const CosmeticCatalogues m = LoadWith(
        "MonologueTypeData", R"(<MonologueType_A Type="A" CharacterClass="Nobody" CharacterSkinType="5"/>)");
    ASSERT_EQ(m.monologueList().size(), 1u);
    EXPECT_EQ(m.monologueList()[0]._characterClass, ZuE_CharacterClass::None);
    EXPECT_EQ(m.monologueList()[0]._characterSkinType, 5);
    // The missing Texture is reported before the unknown class name, and the row is kept with its
    // class at None.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0], "[DataLoad] MonologueType - DataLoad Failed !!! -  Texture");
    EXPECT_NE(log.Errors()[1].find("Nobody"), std::string::npos) << log.Errors()[1];
}

TEST_F(CosmeticCataloguesTest, TheKeyedWalkSkipsCommentsAndReadsTheElementTheKeyNames) {
    // The walk joins the row prefix and the Type value into an element name and reads that
    // element. Type "A" leads to EmoticonType_A, whichever row the key was found on.
    const CosmeticCatalogues c = LoadWith(
        "EmoticonTypeData",
        R"(<EmoticonType_A Type="A" Texture="a"/>)"
        R"(<!-- a comment between rows -->)"
        R"(<EmoticonType_B Type="B" Texture="b"><!-- inside --></EmoticonType_B>)"
        R"(<EmoticonType_C Texture="c"/>)"
        R"(<EmoticonType_D Type="Z" Texture="d"/>)"
        R"(<EmoticonType_X Type="A" Texture="x"/>)");
    // B holds a comment and is skipped; C has no key; D's key names no
    // element; X's key names A, whose attributes it reads.
    ASSERT_EQ(c.emoticonList().size(), 2u);
    EXPECT_EQ(c.emoticonList()[0].p_texture(), "a");
    // This entry comes from row X. Its key sends the read to EmoticonType_A, so the result is "a"
    // and its own texture "x" is not used.
    EXPECT_EQ(c.emoticonList()[1].p_texture(), "a");
    EXPECT_EQ(c.FindEmoticon("B"), nullptr);
    // Row C produces this line, which can name only the root and the wanted key. Row D produces
    // the next one, which names the element that was looked for, EmoticonType_Z.
    EXPECT_TRUE(Logged("[DataLoad] Error 1 !!!  Not found NodeData   rootType - EmoticonTypeData, nodeType - Type"));
    EXPECT_TRUE(Logged("[DataLoad] Error 2 !!! Not found NodeData   nodeType - Type, formatType - EmoticonType_Z"));
}

// Digits followed by other text are not cut down to a number: "2x" does not become 2. The whole
// row goes, unlike a row with a missing attribute, which stays with defaults.
TEST_F(CosmeticCataloguesTest, AMalformedNumberSkipsItsRowAndTheRestLoads) {
    const CosmeticCatalogues c = LoadWith(
        "ResearcherTitleTypeData",
        R"(<ResearcherTitleType_1 Code="1" Type="One" Texture="one"/>)"
        R"(<ResearcherTitleType_2x Code="2x" Type="Two" Texture="two"/>)"
        R"(<ResearcherTitleType_3 Code="3" Type="Three" Texture="three"/>)");
    ASSERT_EQ(c.researcherTitleList().size(), 2u);
    EXPECT_EQ(c.FindResearcherTitle(3)->p_type(), "Three");
    EXPECT_EQ(c.FindResearcherTitle("Two"), nullptr);
    const std::vector<std::string> errors = log.Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        // A reverse search from position 0 matches only at the start of the line, so this is a
        // prefix test. What follows the bars is left open.
        return line.rfind("[DataLoad] ResearcherTitleTypeData - entry skipped: Code 2x ||", 0) == 0;
    }));
    EXPECT_EQ(c.bgmList().size(), 3u) << "the other catalogues still load";
}

TEST_F(CosmeticCataloguesTest, MissingOrBrokenFilesLeaveOnlyTheirCatalogueEmpty) {
    files.erase("LanternTypeData.xml");
    // The text ends in the middle of an attribute, so it is not well-formed XML and gives no rows
    // at all, not even a partial one.
    files["BgmTypeData.xml"] = "<BgmTypeData><BgmType_A Type=";
    const CosmeticCatalogues c = Load();
    EXPECT_TRUE(c.lanternList().empty());
    EXPECT_TRUE(c.bgmList().empty());
    EXPECT_EQ(c.emoticonList().size(), 3u);
    EXPECT_EQ(c.matchingCardList().size(), 2u);
    // One line for each failed file: the erased one and the broken one.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(CosmeticCataloguesTest, TitleLabelSpritesCarryTheTextLanguage) {
    const CosmeticCatalogues c = Load();
    // Refers to an entry found in c, so c has to stay alive for the whole loop.
    const ResearcherTitleType& title = *c.FindResearcherTitle(1);
    struct Case {
        SupportLanguage language;
        const char* sprite;
    };
    // Traditional Chinese takes the English sprite, as Thai does, and not the simplified Chinese
    // one. Only Korean, Japanese and simplified Chinese have a suffix of their own.
    for (const Case& k : {Case{SupportLanguage::Korean, "Title_Novice_KR"}, Case{SupportLanguage::Japanese, "Title_Novice_JP"},
                          Case{SupportLanguage::ChineseSimplified, "Title_Novice_CN"},
                          Case{SupportLanguage::ChineseTraditional, "Title_Novice_EN"},
                          Case{SupportLanguage::English, "Title_Novice_EN"}, Case{SupportLanguage::Thai, "Title_Novice_EN"}}) {
        // The language is read when the name is asked for, so one loaded title gives a different
        // sprite after each change without a reload.
        LocalizationDB::language = k.language;
        EXPECT_EQ(title.GetTitleLabelSpriteName(), k.sprite);
    }
}

} // namespace
