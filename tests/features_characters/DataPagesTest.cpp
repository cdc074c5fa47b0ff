// The data pages of the character detail screen: the basic data (name on
// one line, the profile's comma parts), the experiment log built from the
// diary rows and the player's document (progress, completion, which entries
// open), and the record popup's two layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_ExperimentLog.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Story_Popup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_characters/CharacterDetailFixture.h"

namespace {

using namespace detailtest;
using LogPage = ZuUIL_CharacterDetail_Part_Data_ExperimentLog;
using LogEntry = ZuUIL_CharacterDetail_ExperimentLog_Item;
using RecordPopup = ZuUIL_CharacterDetail_Story_Popup;
using Duskwarden::Model::CharacterDocument;

// Class 1's diary has all five rows (pattern asks 5, weakness 3, likes 2,
// interview 1); class 2's states three; class 3 has none.
constexpr const char* kDataPageCharacters = R"({
  "characters":[{"cod":1,"dcs":100101,"acs":[100101]},{"cod":2,"dcs":100201,"acs":[100201]},
                {"cod":3,"dcs":100301,"acs":[100301]}],
  "characterDairy":[
    {"cod":1,"siz":5,"spc":[{"csc":1,"d":0},{"csc":1,"d":1,"dt":1,"f":5},{"csc":1,"d":1,"dt":2,"f":3},
                           {"csc":1,"d":1,"dt":3,"f":2},{"csc":1,"d":1,"dt":4,"f":1}]},
    {"cod":2,"siz":3,"spc":[{"csc":2,"d":0},{"csc":2,"d":1,"dt":1,"f":4},{"csc":2,"d":1,"dt":2,"f":4}]}
  ]})";

// Fixture for the data pages. SetUp leaves three purchased characters, the diary table above, the
// texts and a screen already open on class 1, so a test only supplies a document and picks a page.
// Tests that want a document push it with Document before ShowLog, because the page takes its
// texts and clickable flags from what is there when it is shown.
class DataPagesTest : public OfflineDetailTest {
protected:
    void SetUp() override {
        OfflineDetailTest::SetUp();
        // A new manager for each test starts without documents.
        // WithoutADocumentEveryEntryShowsItsPlainTextAndNoneOpens depends on that.
        ZuPlayerInfo::Get().p_signatureManager = std::make_shared<ZuSignatureManager>();
        GameDB::set_character(
            std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(kDataPageCharacters)));
        // In the C++ source "\\n" is a backslash followed by the letter n, not a line break, and
        // the tests rely on those two characters. The {0} in a record text is filled per row, so
        // type 1 with f 5 reads "Watch it move 5 times". Class 2 has a profile of only two parts.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"Character/FullName/001", "Zividu\\nAlder"},
                 {"Character/Code/001", "Z-01"},
                 {"Character/Char_Profile/001", "19,Nordmark,Courier"},
                 {"Character/Story/001", "Grew up on the docks."},
                 {"Character/FullName/002", "Rurad"},
                 {"Character/Char_Profile/002", "21,Eastreach"},
                 {"lobby_scenario/record/select_0", "Subject {0}"},
                 {"character_record/type/1", "Watch it move {0} times"},
                 {"character_record/type/2", "Find its weakness {0} times"},
                 {"character_record/type/3", "Give it {0} gifts"},
                 {"character_record/type/4", "Talk {0} times"},
                 {"완료", "Done"},
                 {"character_record/001/weakness", "It fears the light."},
                 {"character_record/001/profile", "Born in the north."},
                 {"character_record/001/interview", "Q: Why?"}})
            LocalizationDB::localData[key] = text;
        // Class 3 is owned but has no diary row in the table, the case the last but one test
        // needs.
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101), Record(2, CharacterPurchaseType::PURCHASED, 100201),
                    Record(3, CharacterPurchaseType::PURCHASED, 100301)});
        Enter(1);
        screen = Open();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use screen without
        // checking it again.
        ASSERT_NE(screen, nullptr);
        Frame();
    }

    // The class is changed while the main page is up, and the wanted part is opened after that, so
    // the part is entered anew for the new class. This also makes two calls in a row for the same
    // part work, as with classes 1 and 2 on the basic data page.
    void Show(int characterClass, ZuE_UI_PART part) {
        // Through the main page: a switch to the part shown now is ignored.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
        Frame();
        screen->SetSelectedCharacterClassData(characterClass);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, part);
        Frame();
    }
    // The screen has one log page for all characters, so a reference kept from an earlier call
    // still points at the page after another ShowLog.
    LogPage& ShowLog(int characterClass) {
        Show(characterClass, ZuE_UI_PART::L_Character_Detail_Data_ExperimentLog);
        return *screen->p_partData_ExperimentLog();
    }
    static void Document(int characterClass, CharacterDocument document) {
        ZuSignatureManager::Current()->UpdateCharacterDocument(characterClass, std::move(document));
    }
    // Null counts as hidden, so a false result does not prove that the object exists. ActiveSelf
    // is the object's own flag and leaves its parents out.
    static bool Shown(pf::SceneObject* object) { return object && object->ActiveSelf(); }
    // The record popup the entry's click opened, none when it opened nothing.
    RecordPopup* Click(LogEntry& entry) {
        // An opening is recognised by a changed number of active popups. Close an earlier popup
        // and run a frame before the next click, or the count may stay equal and the click look as
        // if it opened nothing.
        const int before = ZuUIPopupManager::Instance().ActiveCount();
        entry.OnClick_Btn();
        Frame();
        if (ZuUIPopupManager::Instance().ActiveCount() == before) return nullptr;
        return ZuUIPopupManager::Instance().p_characterStory();
    }

    ZuUIL_CharacterDetail* screen = nullptr;
};

TEST_F(DataPagesTest, TheBasicDataPageShowsTheNameOnOneLineAndTheProfilesParts) {
    Show(1, ZuE_UI_PART::L_Character_Detail_Data_Normal);
    ZuUIL_CharacterDetail_Part_Data_Normal* page = screen->p_partData_Normal();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->p_lblName()->Text(), "Zividu Alder");
    EXPECT_EQ(page->p_lblCode()->Text(), "Z-01");
    EXPECT_EQ(page->p_lblAge()->Text(), "19");
    EXPECT_EQ(page->p_lblNation()->Text(), "Nordmark");
    EXPECT_EQ(page->p_lblJob()->Text(), "Courier");
    EXPECT_EQ(page->p_lblContents()->Text(), "Grew up on the docks.");

    Show(2, ZuE_UI_PART::L_Character_Detail_Data_Normal);
    EXPECT_EQ(page->p_lblNation()->Text(), "Eastreach");
    // The page object is the one that showed class 1, so this also proves that "Courier" is
    // cleared and not left over.
    EXPECT_EQ(page->p_lblJob()->Text(), "") << "a profile of two parts has no occupation";
}

TEST_F(DataPagesTest, TheLogShowsProgressAndCompletionFromTheDocumentAndOnlyCompletedEntriesOpen) {
    CharacterDocument document;
    // Against the diary of class 1 this is 3 of 5 for the pattern, 3 of 3 with its reward for the
    // weakness, and 0 of 2 for likes. The interview is not set and counts as 0 of 1.
    document.pattern = 3;
    document.weakness = 3;
    document.weaknessReward = true;
    document.characterLike = 0;
    Document(1, document);
    LogPage& page = ShowLog(1);
    const auto& entries = page.p_listLogItem();
    ASSERT_EQ(entries.size(), 5u);
    struct Expected {
        const char* contents;
        bool clickable;
    };
    // One line per diary row, in row order. Row 0 has no target count and takes the character's
    // code, "Subject {0}" with "Z-01". An unfinished row adds its progress on a second line, and a
    // completed one shows only "Done".
    const Expected expected[] = {{"Subject Z-01", true},
                                 {"Watch it move 5 times\n(3/5)", false},
                                 {"Done", true},
                                 {"Give it 2 gifts\n(0/2)", false},
                                 {"Talk 1 times\n(0/1)", false}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(Shown(entries[i]->gameObject())) << i;
        EXPECT_EQ(entries[i]->p_lblContents()->Text(), expected[i].contents) << i;
        EXPECT_EQ(entries[i]->p_isClickable(), expected[i].clickable) << i;
        // The position in the list is also the record type, so the tests can pick an entry by
        // index.
        EXPECT_EQ(entries[i]->p_recordType(), static_cast<ZuE_RECORD_TYPE>(i)) << i;
    }
    EXPECT_EQ(Click(*entries[1]), nullptr) << "the pattern is not completed";

    RecordPopup* popup = Click(*entries[2]);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->p_recordProfileObj()));
    EXPECT_FALSE(Shown(popup->p_recordInterviewObj()));
    EXPECT_EQ(popup->p_recordProfileContentLabel()->Text(), "It fears the light.");
    // The popup title keeps the stored backslash and n, while the name label of the basic data
    // page turns them into a space.
    EXPECT_EQ(popup->p_recordProfileTitleLabel()->Text(), "Zividu\\nAlder");
}

TEST_F(DataPagesTest, WithoutADocumentEveryEntryShowsItsPlainTextAndNoneOpens) {
    LogPage& page = ShowLog(1);
    const auto& entries = page.p_listLogItem();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0]->p_lblContents()->Text(), "Subject Z-01");
    // Without a document the "(n/5)" line is left out altogether, rather than shown as "(0/5)".
    EXPECT_EQ(entries[1]->p_lblContents()->Text(), "Watch it move 5 times");
    // This includes entry 0, which opens as soon as there is a document.
    for (const auto& entry : entries) {
        EXPECT_FALSE(entry->p_isClickable());
        EXPECT_EQ(Click(*entry), nullptr);
    }
}

TEST_F(DataPagesTest, TheProfileEntryOpensTheProfileLayoutAndTheInterviewItsOwn) {
    CharacterDocument document;
    document.interview = 1;
    document.interviewReward = true;
    Document(1, document);
    LogPage& page = ShowLog(1);
    const auto& entries = page.p_listLogItem();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0]->p_lblContents()->Text(), "Subject Z-01") << "complete, and still its record text";

    RecordPopup* popup = Click(*entries[0]);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->p_recordProfileObj()));
    EXPECT_EQ(popup->p_recordProfileContentLabel()->Text(), "Born in the north.");
    // Closing first brings the popup count back down, so that Click can notice the next opening.
    popup->Close();
    Frame();

    popup = Click(*entries[4]);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->p_recordInterviewObj()));
    EXPECT_FALSE(Shown(popup->p_recordProfileObj()));
    EXPECT_EQ(popup->p_recordInterviewContentLabel()->Text(), "Q: Why?");
    EXPECT_FALSE(Shown(popup->p_recordInterviewTexture()->gameObject())) << "no picture Interview_001: hidden";

    // Data of another kind is not a record.
    popup->SetData(std::any(7));
    // The any holds an int, so the popup ignores it and keeps the interview text it already had.
    EXPECT_EQ(popup->p_recordInterviewContentLabel()->Text(), "Q: Why?");
}

TEST_F(DataPagesTest, EntriesPastTheDiarysRowsAreHiddenAndACharacterWithoutADiaryKeepsTheLog) {
    LogPage& page = ShowLog(2);
    const auto& entries = page.p_listLogItem();
    ASSERT_EQ(entries.size(), 5u);
    // The page has five entries and class 2 only three rows, so indexes 0 to 2 are shown and 3 and
    // 4 hidden.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(entries[i]->gameObject()), i < 3) << i;

    // The return value is not needed, since entries still refers to the same page. Class 3 has no
    // rows to apply, so the page keeps the state class 2 left.
    ShowLog(3);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(entries[i]->gameObject()), i < 3) << "left as it was, " << i;
}

TEST_F(DataPagesTest, InDebugModeEveryEntryOpens) {
    // The flag is set before ShowLog because the entries are filled when the page is shown.
    screen->p_partData_ExperimentLog()->set_isDebugMode(true);
    LogPage& page = ShowLog(1);
    for (const auto& entry : page.p_listLogItem()) EXPECT_TRUE(entry->p_isClickable());
    // No document was pushed, so "Done" here comes from debug mode alone and not from any
    // progress.
    EXPECT_EQ(page.p_listLogItem()[1]->p_lblContents()->Text(), "Done");
}

} // namespace
