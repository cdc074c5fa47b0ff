// The codex content read from "CodexData.xml" and the per-user read state
// that gives the home page's red dots.
#include "features/codex/ZuCodexManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/TextUtil.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"

namespace {

using App = ZuE_CODEX_HOME_APP_TYPE;
using Subject = ZuE_CODEX_WIKI_SUBJECT_TYPE;

// The fixture serves `file` as the codex content through the resource double, and Restarted()
// builds a manager from it. A test sets `file`, and the stored preference if it needs one, before
// calling Restarted(), because both are read during Load. Error lines and enum conversion failures
// gather in `errors`, where Logged() looks for them.
class CodexManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        ZuFirebase::ResetForTests();
        // Only lines at Error level are kept, so a milder line can neither satisfy Logged() nor
        // upset a test that expects `errors` to be empty.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        // Failed enum conversions come through a hook of their own and join the same list, so
        // Logged() covers both sources.
        pf::SetEnumLogHook([this](std::string_view text) { errors.emplace_back(text); });
        // The callback looks at `file` when it is called, not when it is installed, so a test can
        // swap the content between two loads. Without a value in `file`, or for another name, it
        // answers nullopt, which is how a missing file is played.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != ZuCodexManager::kFileName || !file) return std::nullopt;
            // Only requests that are answered with content count; a request for a missing file has
            // returned before this.
            ++fileReads;
            return std::vector<std::uint8_t>(file->begin(), file->end());
        };
        // The preference with the read state belongs to a user, so each test starts with user 7
        // signed in.
        SignIn(7);
    }
    // The log view, the enum hook and the resource callback all capture this fixture. They have to
    // be unhooked here, since a call after the fixture is gone would reach destroyed members.
    // Dropping the manager keeps its tables from leaking into the next test.
    void TearDown() override {
        ZuCodexManager::ResetInstanceForTests();
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Player().signedInPlayer = nullptr;
        pf::SetEnumLogHook({});
        ZuFirebase::ResetForTests();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }

    // This only changes the answer to the question of who is signed in. The manager gets no
    // notice, so it learns of the switch the next time it asks. The number is captured by value,
    // as the callback outlives this call.
    static void SignIn(std::int64_t userNum) {
        dwtest::CoreRoles().Player().signedInPlayer = [userNum] {
            return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{userNum, "Ari"});
        };
    }
    // A fresh manager (a new run of the application) over the current file.
    static ZuCodexManager& Restarted() {
        // Dropping the instance first means no table of an earlier load can satisfy a check. The
        // stored preference is left alone, which lets the tests carry read state over a restart.
        ZuCodexManager::ResetInstanceForTests();
        ZuCodexManager& manager = ZuCodexManager::Instance();
        manager.Load();
        return manager;
    }
    // Finds the text anywhere in a line. Lines pile up over the whole test, so one that loops over
    // cases clears `errors` first, or a line from an earlier case would count for a later one.
    bool Logged(std::string_view part) const {
        for (const std::string& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Mail: A with five items, B with one; News: B with three.
    static constexpr const char* kSmallFile = R"(<CodexData>
      <Home>
        <Mail><A><i/><i/><i/><i/><i/></A><B><i/></B></Mail>
        <News><B><i/><i/><i/></B></News>
      </Home>
      <TimeLine><Issue_01/></TimeLine>
    </CodexData>)";

    // Declared first, so it is built before the other members and destroyed after them.
    pf::Engine engine;
    dwtest::TempDir dir;
    // No value means that the file does not exist, which differs from a file with empty text.
    std::optional<std::string> file;
    int fileReads = 0;
    std::vector<std::string> errors;
};

// Mixes good entries with near misses. Unknown apps, comments and the Mail below Extra must leave
// no trace, while bad attribute values must cost only the attribute and not the item.
TEST_F(CodexManagerTest, HomeAppsCategoriesAndItemsInFileOrderWithTheirAttributes) {
    file = R"(<?xml version="1.0" encoding="utf-8"?>
    <CodexData>
      <!-- a comment between sections -->
      <Home>
        <Mail ExistCategory="true">
          <Zeta>
            <Item ExistContentSubText="TRUE" ContentType="TextPhoto" Texture="Mail_01" SoundType="Voice" SoundCode="12"/>
            <!-- a comment between items -->
            <Item ContentType="photo" SoundType="VOICE" SoundCode="x"/>
          </Zeta>
          <Alpha><Item ContentType="Text"/></Alpha>
          <Empty></Empty>
        </Mail>
        <Mailbox><A><Item/></A></Mailbox>
        <Media/>
        <File ExistCategory="yes"><A><Item ContentType="Voice" SoundType="voice"/></A></File>
      </Home>
      <Extra><Mail><A><Item/></A></Mail></Extra>
      <TimeLine><Issue_01/></TimeLine>
    </CodexData>)";
    ZuCodexManager& codex = Restarted();

    std::vector<App> apps;
    // The dictionary is walked in its own order, so this checks which apps were kept and also that
    // they follow the file.
    for (const auto& [app, data] : codex.p_codexAppDataDic()) apps.push_back(app);
    EXPECT_EQ(apps, (std::vector<App>{App::Mail, App::File})) << "Mailbox is no app, Media has no categories";
    EXPECT_EQ(codex.GetCodexAppData(App::Media), nullptr);

    const ZuCodexAppData* mail = codex.GetCodexAppData(App::Mail);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->appType, App::Mail);
    EXPECT_TRUE(mail->existCategory);
    std::vector<std::string> categories;
    for (const auto& [name, items] : mail->categoryDic) categories.push_back(name);
    EXPECT_EQ(categories, (std::vector<std::string>{"Zeta", "Alpha", "Empty"})) << "file order, not sorted";
    // Two items in Zeta, one in Alpha and none in Empty make 3. The Mail section under Extra would
    // show up here or in the category list if it were read.
    EXPECT_EQ(mail->GetAllItemCount(), 3);
    // A category without items stays in the table with an empty list, whereas an app without
    // categories, like Media, gets no entry at all.
    EXPECT_TRUE(mail->categoryDic.Find("Empty")->empty());

    const std::vector<ZuCodexItemData>& zeta = *mail->categoryDic.Find("Zeta");
    ASSERT_EQ(zeta.size(), 2u) << "the comment is no item";
    EXPECT_TRUE(zeta[0].existContentSubText);
    EXPECT_EQ(zeta[0].contentType, ZuE_CODEX_HOME_APP_CONTENT_TYPE::TextPhoto);
    EXPECT_EQ(zeta[0].texture, "Mail_01");
    EXPECT_EQ(zeta[0].soundType, ZuE_CODEX_SOUND_TYPE::Voice);
    EXPECT_EQ(zeta[0].soundCode, 12);
    EXPECT_EQ(zeta[1].contentType, ZuE_CODEX_HOME_APP_CONTENT_TYPE::None) << "photo: neither as written nor upper";
    EXPECT_EQ(zeta[1].soundType, ZuE_CODEX_SOUND_TYPE::None) << "VOICE is not the enumerator Voice";
    EXPECT_EQ(zeta[1].soundCode, 0) << "a value that is no number stays 0";
    EXPECT_TRUE(Logged("SoundCode")) << "the reader names the bad value";
    EXPECT_EQ(mail->categoryDic.Find("Alpha")->at(0).contentType, ZuE_CODEX_HOME_APP_CONTENT_TYPE::Text)
        << "as written";

    const ZuCodexAppData* fileApp = codex.GetCodexAppData(App::File);
    ASSERT_NE(fileApp, nullptr);
    EXPECT_FALSE(fileApp->existCategory) << "only TRUE in any case is true";
    // Sound types match by exact case: "Voice" is found, while "VOICE" and "voice" both end as
    // None.
    EXPECT_EQ(fileApp->categoryDic.Find("A")->at(0).soundType, ZuE_CODEX_SOUND_TYPE::None);
}

// Timeline issues are named by their element, wiki subjects by an enumerator. Below a wiki
// category the element names do not matter: Folder, File and F are all read by position.
TEST_F(CodexManagerTest, TimeLineIssuesAndWikiSubjectsWithFoldersAndFiles) {
    file = R"(<CodexData>
      <Home><Mail><A><i/></A></Mail></Home>
      <TimeLine>
        <Issue_02 Type="CutScene" PopupAtlas="cutscene_atlas" PopupSprite="Pop_02" Texture="Tex_02"
                  SoundType="TimeLine" SoundCode="4" PlayCutScene="31" Episod="2"/>
        <Issue_01 Type="ZovuzaPass" PopupAtlas="NoSuchAtlas"/>
      </TimeLine>
      <Wiki>
        <Project>
          <C1>
            <Folder ContentType="Report" Texture="Wiki_01">
              <File ContentType="Profile" Texture="Face"><Deeper ContentType="Report"/></File>
              <File/>
            </Folder>
            <Folder ContentType="TextPhoto"/>
          </C1>
          <C2/>
        </Project>
        <VF/>
        <Place><C><F/></C></Place>
        <People><C><F></F></C></People>
      </Wiki>
    </CodexData>)";
    ZuCodexManager& codex = Restarted();

    std::vector<std::string> issues;
    for (const auto& [name, issue] : codex.p_timeLineDataDic()) issues.push_back(name);
    // Issue_02 stands first in the file and stays first, so the names are not sorted.
    EXPECT_EQ(issues, (std::vector<std::string>{"Issue_02", "Issue_01"}));
    const ZuCodexTimeLineData* cut = codex.GetTimeLineData("Issue_02");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->issue, "Issue_02");
    EXPECT_EQ(cut->type, ZuE_CODEX_TIMELINE_TYPE::CutScene);
    EXPECT_EQ(cut->popupAtlas, ZuE_ATLAS_TYPE::cutscene_atlas);
    EXPECT_EQ(cut->popupSprite, "Pop_02");
    EXPECT_EQ(cut->texture, "Tex_02");
    EXPECT_EQ(cut->soundType, ZuE_CODEX_SOUND_TYPE::TimeLine);
    EXPECT_EQ(cut->soundCode, 4);
    EXPECT_EQ(cut->playCutScene, 31);
    EXPECT_EQ(cut->zovuzaPassEpisod, 2);
    const ZuCodexTimeLineData* pass = codex.GetTimeLineData("Issue_01");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->type, ZuE_CODEX_TIMELINE_TYPE::ZovuzaPass);
    EXPECT_EQ(pass->popupAtlas, ZuE_ATLAS_TYPE::Common) << "an unknown atlas keeps the default";
    EXPECT_EQ(codex.GetTimeLineData("issue_01"), nullptr) << "issue names are exact";

    std::vector<Subject> subjects;
    for (const auto& [subject, data] : codex.p_codexWikiDataDic()) subjects.push_back(subject);
    EXPECT_EQ(subjects, (std::vector<Subject>{Subject::Project, Subject::People}))
        << "VF has no categories, Place is no subject";
    const ZuCodexWikiData* project = codex.GetWikiData(Subject::Project);
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(project->categoryDataList.size(), 2u);
    // C2 keeps its place as an empty list, so the index of a category still matches its position
    // in the file.
    EXPECT_TRUE(project->categoryDataList[1].empty());
    const std::vector<ZuCodexWikiFileData>& folders = project->categoryDataList[0];
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].contentType, ZuE_CODEX_WIKI_CONTENT_TYPE::Report);
    EXPECT_EQ(folders[0].texture, "Wiki_01");
    ASSERT_TRUE(folders[0].fileDataList.has_value());
    // The second File has no attributes and still counts as an entry.
    ASSERT_EQ(folders[0].fileDataList->size(), 2u);
    EXPECT_EQ(folders[0].fileDataList->at(0).contentType, ZuE_CODEX_WIKI_CONTENT_TYPE::Profile);
    EXPECT_EQ(folders[0].fileDataList->at(0).texture, "Face");
    // Reading stops one level below the folder. The Deeper element is dropped, and the file holds
    // no list at all, not an empty one.
    EXPECT_FALSE(folders[0].fileDataList->at(0).fileDataList.has_value()) << "files below a file are not read";
    EXPECT_EQ(folders[1].contentType, ZuE_CODEX_WIKI_CONTENT_TYPE::TextPhoto);
    EXPECT_FALSE(folders[1].fileDataList.has_value()) << "a folder without children has no file list";
    // An element written as an open and close pair with nothing between them is treated like a
    // self-closing one: no file list.
    EXPECT_FALSE(codex.GetWikiData(Subject::People)->categoryDataList[0][0].fileDataList.has_value());
}

// Load acts as a cache check. Content counts as held once both the home and the timeline tables
// have entries; a missing Wiki section does not matter.
TEST_F(CodexManagerTest, ContentIsReadUntilBothHomeAndTimeLineAreFoundThenNeverAgain) {
    file = R"(<CodexData><Home><Mail><A><i/></A></Mail></Home><TimeLine><Issue_01/></TimeLine></CodexData>)";
    ZuCodexManager& codex = Restarted();
    EXPECT_EQ(fileReads, 1);
    EXPECT_TRUE(codex.p_codexWikiDataDic().empty()) << "no Wiki section, no subjects";
    // The new text has a News app that the first one lacks, so a null News after the second Load
    // proves that the old tables were kept.
    file = kSmallFile;
    codex.Load();
    EXPECT_EQ(fileReads, 1) << "home and timeline held: the file is not read again";
    EXPECT_EQ(codex.GetCodexAppData(App::News), nullptr);

    file = R"(<CodexData><Home><Mail><A><i/><i/></A></Mail></Home></CodexData>)";
    ZuCodexManager& again = Restarted();
    again.Load();
    again.Load();
    // One read for the first manager, then three for the second: one inside Restarted() and two
    // from the explicit calls.
    EXPECT_EQ(fileReads, 4) << "without a timeline every Load reads the file";
    ASSERT_EQ(again.p_codexAppDataDic().size(), 1u);
    // After three loads of the same two items the count is still 2, so each load has to clear the
    // tables before it fills them.
    EXPECT_EQ(again.GetCodexAppData(App::Mail)->GetAllItemCount(), 2) << "into emptied tables, not appended";
}

// Each way of failing must leave a manager that can still be asked questions, with all three
// tables empty, and must say in the log what went wrong.
TEST_F(CodexManagerTest, AMissingOrMalformedFileLeavesEmptyTablesAndALogLine) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        const char* logged;
    };
    // The first three cases fail as XML and give the same load error. The last one is well formed
    // but has the wrong root, so its log line names the root that was expected.
    const Case cases[] = {
        {"missing", std::nullopt, "xml load error"},
        {"cut short", std::string(R"(<CodexData><Home><Mail><A><i/></A>)"), "xml load error"},
        {"not XML", std::string("CodexData"), "xml load error"},
        {"another root", std::string(R"(<Codex><Home><Mail><A><i/></A></Mail></Home></Codex>)"), "CodexData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three cases share a log text, so without this the line of the first would pass for the
        // second.
        errors.clear();
        file = c.text;
        ZuCodexManager& codex = Restarted();
        EXPECT_TRUE(codex.p_codexAppDataDic().empty());
        EXPECT_TRUE(codex.p_timeLineDataDic().empty());
        EXPECT_TRUE(codex.p_codexWikiDataDic().empty());
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(codex.NeedRedDotForHome(App::Mail)) << "an app the file lacks keeps its dot";
    }
}

// The two loaders are called directly with no section. Load is not run first, so the log lines can
// come only from these calls.
TEST_F(CodexManagerTest, LoadersHandedNoSectionLogTheirNames) {
    ZuCodexManager& codex = ZuCodexManager::Instance();
    codex.LoadHomeData(std::nullopt);
    codex.LoadTimeLineData(std::nullopt);
    EXPECT_TRUE(Logged("[ZuCodexManager.LoadHomeData] node is null"));
    EXPECT_TRUE(Logged("[ZuCodexManager.LoadTimeLineData] node is null"));
    EXPECT_TRUE(codex.p_codexAppDataDic().empty());
}

// A repeated name is neither merged nor replaced; the later element is dropped whole. The second A
// has two items and the second Mail has a category B, yet Mail ends with one category and one
// item.
TEST_F(CodexManagerTest, RepeatedNamesKeepTheirFirstEntry) {
    file = R"(<CodexData>
      <Home><Mail><A><i Texture="first"/></A><A><i/><i/></A></Mail><Mail><B><i/></B></Mail></Home>
      <TimeLine><Issue_01 SoundCode="1"/><Issue_01 SoundCode="2"/></TimeLine>
    </CodexData>)";
    ZuCodexManager& codex = Restarted();
    const ZuCodexAppData* mail = codex.GetCodexAppData(App::Mail);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->categoryDic.size(), 1u);
    EXPECT_EQ(mail->GetAllItemCount(), 1);
    EXPECT_EQ(mail->categoryDic.Find("A")->at(0).texture, "first");
    EXPECT_EQ(codex.GetTimeLineData("Issue_01")->soundCode, 1);
    // Dropping a duplicate is not silent: the log names the app or issue, so a slip in the content
    // file can be found.
    EXPECT_TRUE(Logged("repeated app Mail"));
    EXPECT_TRUE(Logged("repeated issue Issue_01"));
}

// The stored text is a list of entries parted by commas, each with app, category and item number
// parted by slashes. "Mail/A/1,Mail/A/2" becomes category A with the numbers 1 and 2 under Mail.
TEST_F(CodexManagerTest, ThePreferenceGivesTheReadTable) {
    struct Case {
        const char* stored;
        std::vector<std::pair<std::string, std::vector<std::int32_t>>> mail; // category -> numbers
        bool enumLogged;
    };
    // A bad entry is skipped without harm to its neighbours. "Mail/A" has no number and "2x" is
    // not wholly a number, so both go, while the extra part in "Mail/A/2/x" is ignored and 2 is
    // kept. A repeated entry is stored once, and categories keep the order in which they first
    // appear, here B before A.
    const Case cases[] = {
        {"", {}, false},
        {"Mail/A/1,Mail/A/2", {{"A", {1, 2}}}, false},
        {"Mail/A", {}, false},
        {"Mail/A/2/x", {{"A", {2}}}, false},
        {"Mail/A/x,Mail/A/,Mail/A/3", {{"A", {3}}}, false},
        {"Mail/A/2x,Mail/A/3", {{"A", {3}}}, false},
        {"Mail/B/1,,Mail/A/1,Mail/B/1", {{"B", {1}}, {"A", {1}}}, false},
        {"Mailbox/A/1", {}, true},
    };
    file = kSmallFile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        errors.clear();
        // The preference must be set before the restart, because the manager takes its read table
        // from it while loading.
        ZuUserConfig::Instance().SetCodexRedDotInfo(c.stored);
        ZuCodexManager& codex = Restarted();
        std::vector<std::pair<std::string, std::vector<std::int32_t>>> mail;
        // Find gives null when no entry for Mail was accepted, and `mail` then stays empty, which
        // is what the cases with an empty list expect.
        if (const auto* categories = codex.p_readHomeItemDataDic().Find(App::Mail))
            for (const auto& [name, numbers] : *categories) mail.emplace_back(name, numbers);
        EXPECT_EQ(mail, c.mail);
        EXPECT_EQ(Logged("[ Fail the Enum Convert ]"), c.enumLogged);
        if (c.enumLogged) {
            // An entry with an unknown app name is not thrown away: the failed conversion yields
            // None, and the entry lands under that key.
            EXPECT_NE(codex.p_readHomeItemDataDic().Find(App::None), nullptr);
        }
    }
}

// The preference is always written from the table in memory and as a whole. Entries loaded earlier
// must therefore be in the table, or the first new read would erase them from storage.
TEST_F(CodexManagerTest, ReadingANewItemSavesTheWholeTableAndARepeatSavesNothing) {
    file = kSmallFile;
    ZuUserConfig::Instance().SetCodexRedDotInfo("Mail/A/1");
    ZuCodexManager& codex = Restarted();
    EXPECT_TRUE(codex.NeedRedDotForHome(App::News, "B", 3));
    codex.ReadHomeItem(App::News, "B", 3);
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "Mail/A/1,News/B/3");
    EXPECT_FALSE(codex.NeedRedDotForHome(App::News, "B", 3));
    EXPECT_TRUE(codex.NeedRedDotForHome(App::News, "B", 2));
    EXPECT_TRUE(codex.NeedRedDotForHome(App::News, "A", 3)) << "the category is part of the item";

    // The marker text is put in behind the manager's back. Any save would replace it with the
    // table's text, so finding it unchanged proves that the repeat wrote nothing.
    ZuUserConfig::Instance().SetCodexRedDotInfo("untouched");
    codex.ReadHomeItem(App::News, "B", 3);
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "untouched") << "a repeat is no new read";
    // This read is new, so the table is saved and the marker disappears; the manager does not read
    // the preference back first. Mail/A/2 was read after News/B/3 but is written next to the other
    // Mail entry.
    codex.ReadHomeItem(App::Mail, "A", 2);
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "Mail/A/1,Mail/A/2,News/B/3")
        << "table order, apps grouped";

    // Save stores the values and Reset drops those in memory, so the new manager can know of the
    // read only from what was stored.
    pf::PlayerPrefs::Save();
    pf::PlayerPrefs::Reset();
    EXPECT_FALSE(Restarted().NeedRedDotForHome(App::Mail, "A", 2)) << "the read survives a restart";
}

// The dot of an app goes by numbers alone: it is hidden when the count of recorded reads equals
// the count of items in the file and that count is not zero. Which items were recorded plays no
// part.
TEST_F(CodexManagerTest, AnAppsDotShowsUntilEveryOneOfItsItemsIsRecorded) {
    struct Case {
        const char* stored;
        App app;
        bool dot;
    };
    // Mail holds 5 + 1 = 6 items. Six records hide its dot even if one is for item 9, which does
    // not exist. News holds 3, so 3 records hide the dot but 4 show it again, since the counts
    // must be equal. Media has no items, so its dot stays with or without records.
    const Case cases[] = {
        {"", App::Mail, true},
        {"Mail/A/1,Mail/A/2,Mail/A/3,Mail/A/4", App::Mail, true},          // 4 of 6
        {"Mail/A/1,Mail/A/2,Mail/A/3,Mail/A/4,Mail/A/5", App::Mail, true}, // 5 of 6
        {"Mail/A/1,Mail/A/2,Mail/A/3,Mail/A/4,Mail/A/5,Mail/B/1", App::Mail, false},
        {"Mail/A/1,Mail/A/2,Mail/A/3,Mail/A/4,Mail/A/5,Mail/A/9", App::Mail, false}, // counted, not matched
        {"News/B/1,News/B/2,News/B/3", App::News, false},
        {"News/B/1,News/B/2,News/B/3,News/B/4", App::News, true}, // one more than the file holds
        {"", App::Media, true},                                   // no records, no items
        {"Media/A/1", App::Media, true},                          // records for items the file lacks
    };
    file = kSmallFile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ZuUserConfig::Instance().SetCodexRedDotInfo(c.stored);
        EXPECT_EQ(Restarted().NeedRedDotForHome(c.app), c.dot);
    }
}

// Goes through ReadHomeItem and not a prepared preference, so the app's dot is seen to follow the
// table as it changes, with no reload between.
TEST_F(CodexManagerTest, FourOfFiveReadLeaveTheDotUntilTheFifth) {
    file = R"(<CodexData><Home><Mail><A><i/><i/><i/><i/><i/></A></Mail></Home><TimeLine><T/></TimeLine></CodexData>)";
    ZuCodexManager& codex = Restarted();
    // Item numbers start at 1, so five items are numbered 1 to 5.
    for (int number = 1; number <= 4; ++number) codex.ReadHomeItem(App::Mail, "A", number);
    EXPECT_TRUE(codex.NeedRedDotForHome(App::Mail));
    EXPECT_TRUE(codex.NeedRedDotForHome(App::Mail, "A", 5));
    codex.ReadHomeItem(App::Mail, "A", 5);
    EXPECT_FALSE(codex.NeedRedDotForHome(App::Mail));
}

// One manager serves two accounts in turn. Its content tables can be shared, but the read table
// has to belong to whoever is signed in.
TEST_F(CodexManagerTest, OneAccountsReadsNeverSeedAnothers) {
    file = kSmallFile;
    ZuCodexManager& codex = Restarted();
    codex.ReadHomeItem(App::Mail, "A", 1);
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "Mail/A/1");

    SignIn(8);
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "") << "the preference is per user";
    // Home and timeline are held already, so this Load does not read the file again, yet it must
    // still replace the read table with that of user 8.
    codex.Load();
    EXPECT_TRUE(codex.NeedRedDotForHome(App::Mail, "A", 1)) << "the second account read nothing";
    codex.ReadHomeItem(App::Mail, "A", 2);
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "Mail/A/2");

    SignIn(7);
    // If the table of user 8 were still in use here, "Mail/A/2,Mail/A/3" would be written into the
    // preference of user 7. The owner of the table therefore has to be checked on a read as well,
    // not just in Load.
    codex.ReadHomeItem(App::Mail, "A", 3); // without a Load between: still the first account's own table
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "Mail/A/1,Mail/A/3");
    EXPECT_FALSE(codex.NeedRedDotForHome(App::Mail, "A", 1));
    // Item 2 was read by user 8 only, so it is still new for user 7.
    EXPECT_TRUE(codex.NeedRedDotForHome(App::Mail, "A", 2));
}

// The data objects are filled by hand, with no manager or file, since the keys depend only on the
// name each object holds.
TEST_F(CodexManagerTest, TextKeysAreBuiltFromLowerCasedNames) {
    ZuCodexAppData app;
    app.appType = App::PrivateFolder;
    EXPECT_EQ(app.GetAppName(), "home_interaction_privatefolder_title");
    // An app with no categories counts zero items instead of failing.
    EXPECT_EQ(app.GetAllItemCount(), 0);
    ZuCodexTimeLineData issue;
    issue.issue = "Issue_01";
    EXPECT_EQ(issue.GetTitle(), "timeline_issue_01_title");
    EXPECT_EQ(issue.GetPopupTitle(), "timeline_issue_01_popup_title");
    EXPECT_EQ(issue.GetPopupDesc(), "timeline_issue_01_popup_desc");
}

// Runs the real content file through the manager and checks it against the game's texts, so an
// item added without its texts fails here.
TEST_F(CodexManagerTest, TheShippedFileLoadsWholeAndEveryEntryHasItsTexts) {
    file = dwtest::ReadBundleFile("lobby_common/tables/CodexData.xml");
    ASSERT_FALSE(file->empty());
    ZuCodexManager& codex = Restarted();
    // The message after the check is evaluated only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(codex.p_codexAppDataDic().size(), 5u) << "every app has its content";
    EXPECT_EQ(codex.GetCodexAppData(App::Mail)->categoryDic.Find("A")->size(), 5u);
    EXPECT_FALSE(codex.p_timeLineDataDic().empty());
    EXPECT_FALSE(codex.p_codexWikiDataDic().empty());

    std::vector<std::string> keys;
    for (const auto& [app, data] : codex.p_codexAppDataDic()) {
        // The same form as GetAppName() gives: PrivateFolder becomes "privatefolder".
        const std::string name = pf::ToLowerInvariant(PfEnumTable(app).ToString(app));
        keys.push_back("home_interaction_" + name + "_title");
        for (const auto& [category, items] : data.categoryDic) {
            const std::string prefix = "home_interaction_" + name + "_" + pf::ToLowerInvariant(category) + "_";
            keys.push_back(prefix + "title");
            // Counts from 1 to match the item numbers of the read state. The first item of Mail's
            // category A needs "home_interaction_mail_a_1_title", and the same with "_sub" and
            // "_content".
            for (std::size_t n = 1; n <= items.size(); ++n)
                for (const char* word : {"_title", "_sub", "_content"})
                    keys.push_back(prefix + std::to_string(n) + word);
        }
    }
    for (const auto& [issue, data] : codex.p_timeLineDataDic())
        for (const char* word : {"_title", "_popup_title", "_popup_desc"})
            keys.push_back("timeline_" + pf::ToLowerInvariant(issue) + word);
    // The keys are gathered first and checked with a non-fatal macro, so one run lists every text
    // that is missing.
    for (const std::string& key : keys) EXPECT_FALSE(dwtest::ShippedGameText(key).empty()) << key;
}

} // namespace
