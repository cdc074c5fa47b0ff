/*
 * Checks the text table behind LocalizationDB from loading to lookup. StartTextLoad chooses the
 * language and fills the table from a text asset, GameTextLoad then adds the full table, and the
 * getters build keys, look them up and adjust the text they find. All of this state is static and
 * the choices are stored in PlayerPrefs, so the fixture resets both around each test and supplies
 * the full table through the core role doubles. Messages are collected from the engine log, which
 * lets a test check what was reported as well as what was returned.
 */
#include "core/text/LocalizationDB.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationControl.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"

namespace {

// The order is that of the value columns, Korean at index 0 and English at index 1. Each test text
// starts with its code, so a result such as "en:only" shows which column was read.
const char* const kCodes[] = {"ko", "en", "ja", "th", "es", "vi", "ru", "in",
                              "zh_TW", "zh_CN", "fr", "it", "pt", "de", "pl"};
// The separator takes three bytes in UTF-8, so it is a string and not a char.
const std::string kBar = "\xE2\x94\x83"; // U+2503

// A record whose text in each language is "<app code>:<word>".
LocalizationDataRawData Record(const std::string& key, const std::string& word) {
    LocalizationDataRawData r;
    r.key = key;
    for (const char* c : kCodes) r.value.push_back(std::string(c) + ":" + word);
    return r;
}

// A text line in the start-text format.
std::string Line(const std::string& key, const std::string& word) {
    // The result has 16 fields, the key and 15 texts, which is the least a line needs to be read
    // as a record.
    std::string line = key;
    for (const char* c : kCodes) line += kBar + c + ":" + word;
    return line;
}

// The digits at the end of these names matter: LeagueName takes them off to build its key.
PF_ENUM(TestLeague, int, (NONE, 0), (MOUSE5, 15), (WOLF1, 21));
PF_ENUM(TestRecordType, int, (PROFILE, 0), (PATTERN, 1));

// A new fixture object is made for each test, so the directory, the collected lines and the full
// table start fresh, while the static state of LocalizationDB has to be reset by hand.
class LocalizationDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::SetPersistentDataPath(dir_.path());
        pf::PlayerPrefs::Reset();
        pf::Resources::ResetForTests();
        // With no stored choice the language comes from the device, so the device is fixed here
        // and a test that wants another one sets it itself.
        pf::Application::SetSystemLanguage(pf::SystemLanguage::Korean);
        LocalizationDB::ResetForTests();
        // The language font is found by resource name, so fonts have to exist under these names
        // for the font checks to get real objects.
        for (const char* name : {"Fonts/OvikFont", "Fonts/JapaneseFont", "Fonts/Roboto-Medium", "Fonts/ThaiFont"})
            pf::Resources::Register(name, pf::Font::Create(name));
        pf::SetLogEcho(false);
        // The tests read messages through the engine log handler added next, so the mirror has to
        // be on before the code under test runs.
        ZuFirebase::SetEngineLogMirror(true);
        // The handler holds a pointer to this fixture and must be removed in TearDown, before the
        // fixture is destroyed.
        handler_ = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType) {
            lines_.push_back(text);
        });
        full_ = std::make_unique<LocalizationData>();
        // The callbacks look at full_ when they are called, so a test can fill its record list
        // after SetUp. They hand out a plain pointer and full_ stays the owner, so the roles must
        // be reset before it goes away.
        dwtest::CoreRoles().GameTexts().loadGameText = [this] { return full_.get(); };
        dwtest::CoreRoles().GameTexts().loadTemplate = [this] { return full_.get(); };
    }
    void TearDown() override {
        pf::RemoveLogHandler(handler_);
        ZuFirebase::SetEngineLogMirror(false);
        pf::SetLogEcho(true);
        LocalizationDB::ResetForTests();
        dwtest::CoreRoles().Reset(); // no engine here to reset them
        pf::Resources::ResetForTests();
        pf::PlayerPrefs::Reset();
    }

    // The file is opened in binary mode so that bare CR and CR LF line ends reach the parser as
    // they are stored.
    pf::TextAsset* StartText() {
        std::ifstream in(std::string(DW_TEST_DATA) + "/start_text.txt", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return pf::TextAsset::Create("StartText", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    // Loads the given records as the current language's table.
    void LoadTable(SupportLanguage lang, std::vector<LocalizationDataRawData> records) {
        // Loading keeps a key that is already in the table, so a second load with the same keys,
        // as in ReferenceMarksDependOnTheLanguage, would leave the earlier language's texts
        // without this.
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(lang, records);
    }

    // Counts whole messages that are equal to the text; one that merely contains it does not
    // count.
    int CountLines(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines_) n += l == text;
        return n;
    }

    dwtest::TempDir dir_;
    std::vector<std::string> lines_;
    pf::LogHandlerId handler_ = 0;
    std::unique_ptr<LocalizationData> full_;
};

// ---- text lines --------------------------------------------------------------

TEST_F(LocalizationDBTest, LinesAreSplitAndFilteredAsWritten) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> keys;
    };
    // The key and 14 texts make 15 fields, one fewer than a record needs.
    std::string fifteenFields = "Short";
    for (int i = 0; i < 14; ++i) fifteenFields += kBar + "x";
    // LF, CR LF and CR alone each end a line, and CR CR ends two. Keys are taken as written, so "
    // A " stays a different key from "A", and an empty key does not make a line invalid.
    const Case cases[] = {
        {"LF", Line("A", "a") + "\n" + Line("B", "b"), {"A", "B"}},
        {"CR LF", Line("A", "a") + "\r\n" + Line("B", "b") + "\r\n", {"A", "B"}},
        {"CR alone", Line("A", "a") + "\r" + Line("B", "b"), {"A", "B"}},
        {"CR CR is an empty line between", Line("A", "a") + "\r\r" + Line("B", "b"), {"A", "B"}},
        {"fifteen fields skipped", fifteenFields + "\n" + Line("B", "b"), {"B"}},
        {"headings and empty lines skipped", "# note\n\n" + Line("A", "a"), {"A"}},
        {"no trimming of keys", Line(" A ", "a"), {" A "}},
        {"an empty key is still a record", Line("", "a"), {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> keys;
        for (const auto& r : LocalizationDB::ReadRecords(c.text)) keys.push_back(r.key);
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(LocalizationDBTest, ExtraFieldsAreIgnoredAndTextsKeepTheirBlanks) {
    std::string line = "K";
    // The line has 17 fields: the key, the texts t1 to t15 and one extra. The texts land at
    // indexes 0 to 14 and the extra field is dropped without rejecting the line.
    for (int i = 1; i <= 15; ++i) line += kBar + " t" + std::to_string(i) + " ";
    line += kBar + "seventeenth";
    auto records = LocalizationDB::ReadRecords(line);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].value.size(), 15u);
    EXPECT_EQ(records[0].value[0], " t1 ");
    EXPECT_EQ(records[0].value[14], " t15 ");
}

TEST_F(LocalizationDBTest, InvalidUtf8InALineBecomesReplacementCharacters) {
    std::string line = Line("Bad", "x");
    // C3 opens a two-byte character but 28, the "(", cannot continue it, so C3 alone is replaced
    // and the "(" survives. FF is never valid and is replaced too. The next column stays whole.
    line.replace(line.find("ko:x"), 4, "ko:\xC3\x28\xFF");
    auto records = LocalizationDB::ReadRecords(line);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].value[0], "ko:\xEF\xBF\xBD(\xEF\xBF\xBD");
    EXPECT_EQ(records[0].value[1], "en:x");
}

// ---- start text and full table ---------------------------------------------------

TEST_F(LocalizationDBTest, StartTextLoadsInTheStoredLanguage) {
    // The choice has to be stored before the load, because StartTextLoad settles the language and
    // then copies just that column into the table.
    pf::PlayerPrefs::SetString("YvLanguage", "Korean");
    LocalizationDB::StartTextLoad(StartText());

    EXPECT_EQ(LocalizationDB::language, SupportLanguage::Korean);
    // Start texts are the first stage; the flag turns true only once GameTextLoad has added the
    // full table.
    EXPECT_FALSE(LocalizationDB::isGameTextLoadComplete);
    EXPECT_EQ(LocalizationDB::LoadText("Start/Title"), "ko:title");
    EXPECT_EQ(LocalizationDB::LoadText("Start/Shared"), "ko:start"); // after a bare CR
    EXPECT_EQ(LocalizationDB::LoadText("Start/EnglishEmpty"), "ko:x"); // after a bare CR
    EXPECT_EQ(LocalizationDB::LoadText("Start/Long"), "ko:long");
    EXPECT_EQ(LocalizationDB::LoadText(" Start/Spaced "), " 앞뒤 공백 ");
    // A line with too few fields makes no record, and LoadText gives an empty text for a key that
    // is not there.
    EXPECT_EQ(LocalizationDB::LoadText("Start/Short"), "");
    // The parsed records stay in this list with all their columns, which is what lets SetLanguage
    // rebuild the start texts later without the asset.
    EXPECT_EQ(LocalizationDB::_tempStartTextList.size(), 6u);
    EXPECT_EQ(LocalizationDB::AppLanguageFont(), LocalizationDB::defaultFont.Get());

    // A second call keeps what is loaded.
    LocalizationDB::localData.Set("Extra", "kept");
    LocalizationDB::StartTextLoad(nullptr);
    EXPECT_EQ(LocalizationDB::LoadText("Extra"), "kept");
}

TEST_F(LocalizationDBTest, StartTextWinsOverTheFullTableAndDuplicatesKeepTheFirst) {
    pf::PlayerPrefs::SetString("YvLanguage", "Korean");
    LocalizationDB::StartTextLoad(StartText());
    // One key is also a start text and another appears twice within the full table. The two
    // clashes keep the earlier text in the same way but are reported differently.
    full_->rawDataList = {Record("Start/Shared", "full"), Record("Game/Dup", "first"), Record("Game/Dup", "second"),
                          Record("Game/Only", "only")};
    // Drops whatever the start load logged, so that the counts below cover GameTextLoad alone.
    lines_.clear();
    LocalizationDB::GameTextLoad();

    EXPECT_TRUE(LocalizationDB::isGameTextLoadComplete);
    EXPECT_EQ(LocalizationDB::LoadText("Start/Shared"), "ko:start");
    EXPECT_EQ(LocalizationDB::LoadText("Game/Dup"), "ko:first");
    EXPECT_EQ(LocalizationDB::LoadText("Game/Only"), "ko:only");
    // The second Game/Dup is refused with one message, while Start/Shared is expected in both
    // tables and passes in silence.
    EXPECT_EQ(CountLines("[LocalizationDB] ERROR - It has the same name key = Game/Dup"), 1);
    EXPECT_EQ(lines_.size(), 1u) << "the start key is skipped without a message";
}

TEST_F(LocalizationDBTest, WithoutStartTextsTheGameTextsLoadInTheStoredLanguage) {
    pf::PlayerPrefs::SetString("YvLanguage", "English");
    // A null asset adds no texts but still settles the language, so the full table can be loaded
    // after it.
    LocalizationDB::StartTextLoad(nullptr);
    EXPECT_EQ(LocalizationDB::language, SupportLanguage::English);
    full_->rawDataList = {Record("Game/Only", "only")};
    lines_.clear();
    LocalizationDB::GameTextLoad();
    EXPECT_EQ(LocalizationDB::LoadText("Game/Only"), "en:only");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(LocalizationDBTest, EmptyColumnGivesEmptyTextWithoutFallback) {
    pf::PlayerPrefs::SetString("YvLanguage", "English");
    LocalizationDB::StartTextLoad(StartText());
    EXPECT_EQ(LocalizationDB::language, SupportLanguage::English);
    EXPECT_EQ(LocalizationDB::LoadText("Start/Title"), "en:title");
    EXPECT_EQ(LocalizationDB::IgnoreDynamic("Start/EnglishEmpty"), "");
    // An empty text and a missing key read the same through IgnoreDynamic, so the table itself is
    // asked whether the key is there.
    EXPECT_TRUE(LocalizationDB::localData.Find("Start/EnglishEmpty"));
}

TEST_F(LocalizationDBTest, ShortRecordOfATableIsLoggedAndTheRestLoads) {
    // The record holds one text, at index 0, so there is nothing at index 1 for English. It is
    // reported and left out, and loading goes on with the next record.
    LocalizationDataRawData shortRecord{"Short", {"ko only"}};
    LoadTable(SupportLanguage::English, {shortRecord, Record("After", "a")});
    EXPECT_EQ(CountLines("[LocalizationDB] ERROR key = Short"), 1);
    EXPECT_EQ(LocalizationDB::LoadText("After"), "en:a");
    EXPECT_FALSE(LocalizationDB::localData.Find("Short"));
}

TEST_F(LocalizationDBTest, MissingFullTableLeavesTheTableAsItWas) {
    pf::PlayerPrefs::SetString("YvLanguage", "Korean");
    LocalizationDB::StartTextLoad(StartText());
    // Replaces the callback from SetUp after the start texts are in, so the load fails with a
    // filled table. The start texts must survive and the flag must stay false, so that the stage
    // does not count as done.
    dwtest::CoreRoles().GameTexts().loadGameText = [] { return nullptr; };
    LocalizationDB::GameTextLoad();
    EXPECT_FALSE(LocalizationDB::isGameTextLoadComplete);
    EXPECT_EQ(LocalizationDB::LoadText("Start/Title"), "ko:title");
    EXPECT_EQ(CountLines("[LocalizationDB.GameTextLoad] LocalizationData is missing"), 1);
}

TEST_F(LocalizationDBTest, SetLanguageStoresTheNameAndReloadsBothStages) {
    pf::PlayerPrefs::SetString("YvLanguage", "Korean");
    LocalizationDB::StartTextLoad(StartText());
    full_->rawDataList = {Record("Start/Shared", "full"), Record("Game/Only", "only")};
    LocalizationDB::GameTextLoad();

    // The table is rebuilt in the same order as at the start, start texts first and then the full
    // table. That order is why Start/Shared reads "en:start" and not "en:full".
    LocalizationDB::SetLanguage(SupportLanguage::English);
    EXPECT_EQ(pf::PlayerPrefs::GetString("YvLanguage"), "English");
    EXPECT_EQ(LocalizationDB::language, SupportLanguage::English);
    EXPECT_TRUE(LocalizationDB::isGameTextLoadComplete);
    EXPECT_EQ(LocalizationDB::LoadText("Start/Shared"), "en:start");
    EXPECT_EQ(LocalizationDB::LoadText("Game/Only"), "en:only");
    // The count is the same as after the first load, so the reload reuses the records and does not
    // append them again.
    EXPECT_EQ(LocalizationDB::_tempStartTextList.size(), 6u);
}

// ---- language choice ------------------------------------------------------------------

TEST_F(LocalizationDBTest, FirstRunTakesTheDeviceLanguageAndItsVoice) {
    struct Case {
        pf::SystemLanguage device;
        SupportLanguage text;
        SupportLanguage voice;
        const char* stored;
    };
    // What gets stored is the name of the chosen language, not of the device's: a Hungarian device
    // has no texts of its own and stores "English". The voice follows the text language through
    // GetSupportedVoice, so Thai texts come with the English voice.
    const Case cases[] = {
        {pf::SystemLanguage::ChineseSimplified, SupportLanguage::ChineseSimplified, SupportLanguage::Japanese,
         "ChineseSimplified"},
        {pf::SystemLanguage::Hungarian, SupportLanguage::English, SupportLanguage::English, "English"},
        {pf::SystemLanguage::Korean, SupportLanguage::Korean, SupportLanguage::Korean, "Korean"},
        {pf::SystemLanguage::Thai, SupportLanguage::Thai, SupportLanguage::English, "Thai"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case has to look like a first run. Without the two resets the choice stored by the
        // case before would win over the new device language.
        LocalizationDB::ResetForTests();
        pf::PlayerPrefs::DeleteAll();
        pf::Application::SetSystemLanguage(c.device);
        LocalizationDB::StartTextLoad(nullptr);
        EXPECT_EQ(LocalizationDB::language, c.text) << "no start text: the language is chosen all the same";
        EXPECT_TRUE(LocalizationDB::localData.empty()) << "and the table is not touched";
        // By now the choice is stored, so this call must agree with the one made from the device.
        EXPECT_EQ(LocalizationDB::DetermineLanguage(), c.text);
        EXPECT_EQ(LocalizationDB::voiceLanguage, c.voice);
        EXPECT_EQ(pf::PlayerPrefs::GetString("YvLanguage"), c.stored);
        EXPECT_EQ(pf::PlayerPrefs::GetString("YvVoiceLanguage"), SupportLanguageExtension::Name(c.voice));
    }
}

TEST_F(LocalizationDBTest, StoredChoicesWinOverTheDeviceAndPickTheFont) {
    // Device, text and voice are three different languages here, so each result shows which source
    // it came from.
    pf::Application::SetSystemLanguage(pf::SystemLanguage::French);
    pf::PlayerPrefs::SetString("YvLanguage", "Japanese");
    pf::PlayerPrefs::SetString("YvVoiceLanguage", "Korean");
    LocalizationDB::StartTextLoad(StartText());
    EXPECT_EQ(LocalizationDB::language, SupportLanguage::Japanese);
    EXPECT_EQ(LocalizationDB::voiceLanguage, SupportLanguage::Korean);
    EXPECT_EQ(LocalizationDB::AppLanguageFont(), LocalizationDB::japaneseFont.Get());
    ASSERT_NE(LocalizationDB::japaneseFont.Get(), nullptr);
    EXPECT_TRUE(LocalizationDB::NeedConvertLanguage());

    // A stored name that is not a language gives English; the device language, French here, is not
    // asked.
    pf::PlayerPrefs::SetString("YvLanguage", "Klingon");
    EXPECT_EQ(LocalizationDB::DetermineLanguage(), SupportLanguage::English);

    LocalizationDB::SetVoiceLanguage(SupportLanguage::English);
    EXPECT_EQ(pf::PlayerPrefs::GetString("YvVoiceLanguage"), "English");
    pf::PlayerPrefs::Save();
    // Reset drops the values held in memory, so the value read next is there because Save wrote it
    // out.
    pf::PlayerPrefs::Reset();
    EXPECT_EQ(pf::PlayerPrefs::GetString("YvVoiceLanguage"), "English");
}

TEST_F(LocalizationDBTest, BetaServiceAnswersTrueOnceForBetaLanguages) {
    // Languages that are not beta answer false and store nothing, so they do not use up the single
    // true answer.
    EXPECT_FALSE(LocalizationDB::IsBetaService(pf::SystemLanguage::Korean));
    EXPECT_FALSE(LocalizationDB::IsBetaService(pf::SystemLanguage::English));
    EXPECT_EQ(pf::PlayerPrefs::GetString("YvBetaLang"), "");
    // Vietnamese counts as beta here although its display name has no "(BETA)" mark, so the two
    // must not be derived from each other.
    EXPECT_TRUE(LocalizationDB::IsBetaService(pf::SystemLanguage::Vietnamese));
    EXPECT_EQ(pf::PlayerPrefs::GetString("YvBetaLang"), "Vietnamese");
    // The answer is given once in total and not once per language: the name stored for Vietnamese
    // makes French false, and it is not overwritten.
    EXPECT_FALSE(LocalizationDB::IsBetaService(pf::SystemLanguage::French));
    EXPECT_EQ(pf::PlayerPrefs::GetString("YvBetaLang"), "Vietnamese");
}

// ---- lookups -------------------------------------------------------------------------

TEST_F(LocalizationDBTest, MissingKeysFallBackAsEachGetterSays) {
    LoadTable(SupportLanguage::Korean, {Record("Here", "here")});
    EXPECT_EQ(LocalizationDB::Dynamic("Here"), "ko:here");
    EXPECT_EQ(lines_.size(), 0u);

    // Dynamic and Label return the missing key itself and log it, so a gap shows on screen.
    // IgnoreDynamic and LoadText give an empty text and log nothing, which suits keys that may be
    // absent.
    EXPECT_EQ(LocalizationDB::Dynamic("Gone/Key"), "Gone/Key");
    EXPECT_EQ(LocalizationDB::Label("Gone/Key"), "Gone/Key");
    // Two messages, one from each of the two calls above.
    EXPECT_EQ(CountLines("[LocalizationDB] Gone/Key"), 2);
    lines_.clear();
    EXPECT_EQ(LocalizationDB::IgnoreDynamic("Gone/Key"), "");
    EXPECT_EQ(LocalizationDB::LoadText("Gone/Key"), "");
    EXPECT_EQ(lines_.size(), 0u);
    // The missing key takes the place of the text and goes through particle fixing as well; "e" is
    // not a Korean syllable, so the marker becomes "가".
    EXPECT_EQ(LocalizationDB::StringFormat("Gone(이)가", "x"), "Gone가");
    EXPECT_EQ(CountLines("[LocalizationDB] Gone(이)가"), 1);
    // A missing key is formatted as its own text; a broken one stays as it is.
    EXPECT_EQ(LocalizationDB::StringFormat("방어력 +{0}", 12), "방어력 +12");
    EXPECT_EQ(LocalizationDB::StringFormat("Gone {1}", 12), "Gone {1}");
    EXPECT_EQ(LocalizationDB::FindProgressiveData("a", "b", "c"), "");
}

TEST_F(LocalizationDBTest, StringFormatFormatsThenFixesParticles) {
    // All 15 columns hold the same text, so the result does not depend on the language.
    LocalizationDataRawData win{"Win", std::vector<std::string>(15, "{0}(이)가 승리했습니다")};
    // This text needs two arguments. With one, formatting fails as a whole, so the doubled braces
    // stay doubled in the result.
    LocalizationDataRawData second{"Second", std::vector<std::string>(15, "{1}(을)를 {{0}}")};
    // The last brace is never closed, so this text cannot be formatted whatever the arguments are.
    LocalizationDataRawData braces{"Braces", std::vector<std::string>(15, "{{x}} {0")};
    LoadTable(SupportLanguage::Korean, {win, second, braces});
    struct Case {
        std::string got, want;
    };
    // Particles are chosen after formatting, from the inserted word: "영희" ends in a vowel and
    // takes "가", "민준" ends in a consonant and takes "이". Where "{0}" is left in place the marker
    // follows "}", which is not a syllable, and gives "가".
    const Case cases[] = {
        {LocalizationDB::StringFormat("Win", "영희"), "영희가 승리했습니다"},
        {LocalizationDB::StringFormat("Win", "민준"), "민준이 승리했습니다"},
        {LocalizationDB::StringFormat("Win", 7), "7가 승리했습니다"},
        {LocalizationDB::StringFormat("Win"), "{0}가 승리했습니다"},
        // Too few arguments: the raw text, particles still fixed.
        {LocalizationDB::StringFormat("Second", "책"), "{1}를 {{0}}"},
        {LocalizationDB::StringFormat("Braces", 1), "{{x}} {0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(LocalizationDBTest, PathLookupsBuildTheirKeys) {
    // Numbers in keys are padded with zeros to a fixed width: character 7 becomes "007" and skin
    // 1001 becomes "01001". A record keyed with the bare number would not be found.
    LocalizationDataRawData named{"Character/Name/007", std::vector<std::string>(15, "Seven {{x}}")};
    LocalizationDataRawData placeholder{"Concept/Skin_Name/01001", std::vector<std::string>(15, "Skin {0}")};
    LocalizationDataRawData league{"Lobby_LUI/League/MOUSE", std::vector<std::string>(15, "Mouse ")};
    LocalizationDataRawData longText{"Character/Story/012", std::vector<std::string>(15, "a_b__c")};
    LocalizationDataRawData content{"character_record/003/pattern", std::vector<std::string>(15, "Pattern")};
    LocalizationDataRawData setting{"Lobby_LUI/Setting_Info/Terms_Desc", std::vector<std::string>(15, "Terms")};
    LoadTable(SupportLanguage::English, {named, placeholder, league, longText, content, setting});

    // Doubled braces come out single from Character, while the skin name below keeps a placeholder
    // that has no argument.
    EXPECT_EQ(LocalizationDB::Character("Name", 7), "Seven {x}");
    EXPECT_EQ(LocalizationDB::CharacterSkinName(1001), "Skin {0}");
    // The name is split at its digits: "MOUSE" completes the key and "5" is appended to the text
    // found. The space in "Mouse 5" comes from the table. For WOLF1 there is no such key, so just
    // the "1" is left.
    EXPECT_EQ(LocalizationDB::LeagueName(TestLeague::MOUSE5), "Mouse 5");
    EXPECT_EQ(LocalizationDB::LeagueName(TestLeague::WOLF1), "1");
    // The text is cut at each underscore and empty pieces are kept, so "b__c" gives an empty entry
    // between "b" and "c".
    EXPECT_EQ(LocalizationDB::CharacterLongText("Story", 12), (std::vector<std::string>{"a", "b", "", "c"}));
    // The enum name is put into the key in lower case, PATTERN becoming "pattern" after "003".
    // Character 0 gives an empty text.
    EXPECT_EQ(LocalizationDB::GetCharacterContent(3, TestRecordType::PATTERN), "Pattern");
    EXPECT_EQ(LocalizationDB::GetCharacterContent(0, TestRecordType::PATTERN), "");
    EXPECT_EQ(LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::Setting_Info, "Terms_Desc"),
              "Terms");
    // With no such record the result is the full path that was looked up, which shows how the two
    // enum names and the last part are joined.
    EXPECT_EQ(LocalizationControl::GetTextData(eTextPath_01::Concept, eTextPath_02::Veteran, "X"), "Concept/Veteran/X");
}

TEST_F(LocalizationDBTest, ListGettersStopAtTheFirstGapAndAtElevenEntries) {
    std::vector<LocalizationDataRawData> records{Record("lobby_scenario/gap/select_0", "0"),
                                                 Record("lobby_scenario/gap/select_2", "2")};
    // Entries 0 to 15 make 16 records, more than the getter reads: it stops after select_10, which
    // gives 11.
    for (int i = 0; i <= 15; ++i) records.push_back(Record("lobby_scenario/full/select_" + std::to_string(i), "s"));
    records.push_back(Record("scenario_faq/select_1/set_0_title", "t0"));
    records.push_back(Record("scenario_faq/select_1/set_1_title", "t1"));
    records.push_back(Record("scenario_faq/select_1/set_1_image", "img1"));
    LoadTable(SupportLanguage::English, records);

    // The walk ends at the missing select_1, so select_2 is never reached. Numbering in the data
    // has to be without gaps.
    EXPECT_EQ(LocalizationDB::GetScenarioSelect("gap").size(), 1u);
    EXPECT_EQ(LocalizationDB::GetScenarioSelect("full").size(), 11u);
    EXPECT_TRUE(LocalizationDB::GetScenarioSelect("").empty());
    EXPECT_EQ(LocalizationDB::GetRuleBookTitles(1), (std::vector<std::string>{"en:t0", "en:t1"}));
    // The first set has a title but no image and yields an empty entry instead of ending the list,
    // so an image keeps the same index as its title.
    EXPECT_EQ(LocalizationDB::GetRuleBookImages(1), (std::vector<std::string>{"", "en:img1"}));
}

TEST_F(LocalizationDBTest, ReferenceMarksDependOnTheLanguage) {
    // The mark between the letters is what the getters keep, drop or turn into a line break,
    // depending on the language.
    LocalizationDataRawData skill{"Skill_Name/5", std::vector<std::string>(15, "A※B")};
    LocalizationDataRawData item{"Item/Name/9", std::vector<std::string>(15, "C※D")};
    struct Case {
        SupportLanguage lang;
        const char* skill;
        const char* caseByCase;
        const char* item;
        const char* dicItem;
    };
    // Korean keeps the mark everywhere. Japanese drops it from skill and item names, and turns it
    // into a line break in CaseByCaseSkillName and DicItemName. Thai does the same for skills but
    // leaves items as they are, so skills and items follow separate language rules.
    const Case cases[] = {
        {SupportLanguage::Korean, "A※B", "A※B", "C※D", "C※D"},
        {SupportLanguage::Thai, "AB", "A\nB", "C※D", "C※D"},
        {SupportLanguage::Japanese, "AB", "A\nB", "CD", "C\nD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SupportLanguageExtension::Name(c.lang));
        // The load also makes this language the current one, which the getters below check to
        // decide what to do with the mark.
        LoadTable(c.lang, {skill, item});
        EXPECT_EQ(LocalizationDB::SkillName(5), c.skill);
        EXPECT_EQ(LocalizationDB::SkillIgnoreName(5), c.skill);
        EXPECT_EQ(LocalizationDB::CaseByCaseSkillName(5), c.caseByCase);
        EXPECT_EQ(LocalizationDB::ItemName(9), c.item);
        EXPECT_EQ(LocalizationDB::DicItemName(9), c.dicItem);
    }
    lines_.clear();
    EXPECT_EQ(LocalizationDB::ItemName(0), "");
    EXPECT_EQ(lines_.size(), 0u) << "code 0 makes no lookup";
}

TEST_F(LocalizationDBTest, FindKeyParsingStringAndForcedLanguage) {
    // The two Interact keys share their beginning and differ at the end, so the result shows that
    // the first match in load order is returned.
    LoadTable(SupportLanguage::Korean, {Record("Other", "o"), Record("Interact_01001_02_Hello", "h"),
                                        Record("Interact_01001_02_Bye", "b")});
    // The format pads 1001 to "01001" and 2 to "02", giving the part that both keys share.
    EXPECT_EQ(LocalizationDB::FindKey(pf::Format("Interact_{0:00000}_{1:00}_", 1001, 2)), "Interact_01001_02_Hello");
    EXPECT_EQ(LocalizationDB::FindKey("Interact_09999"), "");

    // The result starts after the first marker and includes the second one, so ".com" is kept and
    // "//" is not. If the markers are not found the result is empty.
    EXPECT_EQ(LocalizationDB::ParsingString("https://cdn.example.com/path/a.net", "//", ".com"), "cdn.example.com");
    EXPECT_EQ(LocalizationDB::ParsingString("http://files.host.net/x", "//", ".net"), "files.host.net");
    EXPECT_EQ(LocalizationDB::ParsingString("no markers", "//", ".com"), "");

    full_->rawDataList = {Record("Character/FullName/001", "Hero")};
    // The current language is Korean and this key is not in its table, so the English text has to
    // come from the template records. A missing key gives an empty text.
    EXPECT_EQ(LocalizationDB::GetTextFromDB_Force(SupportLanguage::English, "Character/FullName/001"), "en:Hero");
    EXPECT_EQ(LocalizationDB::GetTextFromDB_Force(SupportLanguage::English, "Missing"), "");
    // Clearing the callback leaves no template to read from, and the same lookup then gives an
    // empty text.
    dwtest::CoreRoles().GameTexts().loadTemplate = nullptr;
    EXPECT_EQ(LocalizationDB::GetTextFromDB_Force(SupportLanguage::English, "Character/FullName/001"), "");

    EXPECT_EQ(LocalizationDB::GetNumberComma(1234567), "1,234,567");
}

TEST_F(LocalizationDBTest, MergeOverlaysRecordsInTheCurrentLanguage) {
    LocalizationDB::Merge("");
    EXPECT_EQ(CountLines("[LocalizationDB.Merge] csvData is empty"), 1);
    // The data is valid this time but nothing has been loaded yet, and an empty table is reported
    // as null. Merge can add to a loaded table but cannot create one.
    LocalizationDB::Merge(Line("A", "new"));
    EXPECT_EQ(CountLines("[LocalizationDB.Merge] localData is null"), 1);

    LoadTable(SupportLanguage::English, {Record("A", "old"), Record("B", "b")});
    // The data mixes line ends and closes with a line of a single field, which is skipped. A
    // replaces the loaded text and C is added; unlike in a load, the later text wins here.
    LocalizationDB::Merge(Line("A", "new") + "\r\n" + Line("C", "c") + "\nshort line");
    EXPECT_FALSE(LocalizationDB::isMerging);
    EXPECT_EQ(LocalizationDB::LoadText("A"), "en:new");
    EXPECT_EQ(LocalizationDB::LoadText("C"), "en:c");
    // Merged records go into the table alone and are not kept with the start records from which
    // SetLanguage rebuilds.
    EXPECT_TRUE(LocalizationDB::_tempStartTextList.empty());
    // A re-added key moves to the end of the walk.
    EXPECT_EQ(LocalizationDB::FindKey(""), "B");
}

} // namespace
