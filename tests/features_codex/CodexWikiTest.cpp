// The codex's wiki page: the projects with category 1 open and folder 1
// shown, subject tabs, one category open and one folder or file selected at a
// time, and a folder row's measured height.
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Content.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Items.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_codex/CodexStage.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using WikiSubject = ZuE_CODEX_WIKI_SUBJECT_TYPE;
using WikiCategory = ZuUIL_CodexPopup_Wiki_CategoryItem;
using WikiFolder = ZuUIL_CodexPopup_Wiki_FileItem;

class CodexWikiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A small file of its own keeps the counts fixed. Entries are numbered by position: the
        // first subject has two categories, the first of them with two folders. Folder 1 holds two
        // files and folder 2 none. The second subject has one category with one folder, and People
        // has no entry at all.
        codextest::StartCodexLobby(engine, [] {
            return std::string(R"(<CodexData>
              <Home><Mail><A><i/></A></Mail></Home><TimeLine><T/></TimeLine>
              <Wiki>
                <Project>
                  <C1><F ContentType="Report"><File ContentType="Report" Texture="Page"/><File ContentType="TextPhoto"/></F><F/></C1>
                  <C2><F ContentType="Profile"/></C2>
                </Project>
                <VF><C1><F/></C1></VF>
              </Wiki>
            </CodexData>)");
        });
        // Reads the text above through the handler just installed, so it cannot move before the
        // lobby start.
        ZuCodexManager::Instance().Load();
        ZuUIL_CodexPopup* codex = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>();
        ASSERT_NE(codex, nullptr);
        codex->gameObject()->SetActive(true);
        wiki = codex->p_wiki();
        ASSERT_NE(wiki, nullptr);
        wiki->SetData();
        // Eight steps of 0.05 s, 0.4 s in all, let the first category finish opening; the tests
        // below expect it fully Opened.
        Frames(8);
    }
    void TearDown() override {
        // The handlers live in a shared double and would otherwise stay in place for the next
        // test.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Copies the rows present at this moment, or gives an empty vector if the view has no list.
    // After a tab rebinds the list, call it again instead of using the old pointers.
    std::vector<WikiCategory*> Categories() const {
        std::vector<WikiCategory*> rows;
        if (auto found = wiki->p_scrollView()->GetItemList<WikiCategory>(true)) rows = *found;
        return rows;
    }
    const ZuUIL_CodexPopup_Wiki_Content::ContentData& Shown() const {
        static const ZuUIL_CodexPopup_Wiki_Content::ContentData none;
        const auto* data = wiki->p_content()->p_contentData();
        return data ? *data : none;
    }

    pf::Engine engine;
    ZuUIL_CodexPopup_Wiki* wiki = nullptr;
};

TEST_F(CodexWikiTest, OpeningShowsTheProjectsFirstCategoryOpenAndItsFirstFolder) {
    EXPECT_EQ(wiki->p_curSubjectType(), WikiSubject::Project);
    const std::vector<WikiCategory*> categories = Categories();
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0]->p_openState(), WikiCategory::ZuE_OPEN_STATE::Opened);
    EXPECT_EQ(categories[1]->p_openState(), WikiCategory::ZuE_OPEN_STATE::Closed);
    EXPECT_FALSE(categories[1]->p_selectedObj()->ActiveSelf());
    WikiFolder* first = categories[0]->p_itemList().at(0).Get();
    EXPECT_TRUE(first->p_isSelected());
    // The three numbers are subject, category and folder, counted from 1, while the row lists are
    // indexed from 0.
    EXPECT_EQ(first->p_label()->Text(), "wiki_subject_1_1_1_title");
    EXPECT_EQ(Shown().folderNum, 1);
    // File number 0 means the folder itself is shown, not one of its files.
    EXPECT_EQ(Shown().fileNum, 0);
    EXPECT_EQ(Shown().contentType, ZuE_CODEX_WIKI_CONTENT_TYPE::Report);
    ASSERT_EQ(first->p_smallItemList().size(), 2u);
    // A file adds its own number to its folder's key: index 1 is file 2, so 1_1_1 becomes 1_1_1_2.
    EXPECT_EQ(first->p_smallItemList()[1]->p_label()->Text(), "wiki_subject_1_1_1_2_title");
}

TEST_F(CodexWikiTest, AFileDeselectsItsFolderAndAnotherCategoryClosesTheOpenOne) {
    std::vector<WikiCategory*> categories = Categories();
    WikiFolder* folder = categories[0]->p_itemList().at(0).Get();
    // Index 1, so file number 2 in the checks below.
    ZuUIL_CodexPopup_Wiki_FileSmallItem* file2 = folder->p_smallItemList().at(1).Get();
    file2->OnClick_Btn();
    EXPECT_TRUE(file2->p_isSelected());
    EXPECT_FALSE(folder->p_isSelected());
    EXPECT_EQ(Shown().fileNum, 2);

    // Opening a category also picks its first folder. No folder is clicked here, yet the content
    // moves to category 2, folder 1, and the file chosen in the old category loses its selection.
    categories[1]->OnClick_Btn();
    // Half a second for one category to close and the other to open; the open states are read only
    // after that.
    Frames(10);
    EXPECT_EQ(categories[1]->p_openState(), WikiCategory::ZuE_OPEN_STATE::Opened);
    EXPECT_EQ(categories[0]->p_openState(), WikiCategory::ZuE_OPEN_STATE::Closed);
    EXPECT_FALSE(categories[0]->p_selectedObj()->ActiveSelf());
    EXPECT_FALSE(file2->p_isSelected());
    EXPECT_EQ(Shown().categoryNum, 2);
    EXPECT_EQ(Shown().folderNum, 1);
    EXPECT_EQ(Shown().contentType, ZuE_CODEX_WIKI_CONTENT_TYPE::Profile);
    categories[1]->OnClick_Btn(); // an open category: nothing
    EXPECT_EQ(categories[1]->p_openState(), WikiCategory::ZuE_OPEN_STATE::Opened);
}

TEST_F(CodexWikiTest, TabsRebindOnlyForAnotherSubject) {
    wiki->ClickTab(WikiSubject::Project);
    EXPECT_EQ(Categories().size(), 2u) << "the same subject again: nothing";
    wiki->ClickTab(WikiSubject::VF);
    Frames(8);
    const std::vector<WikiCategory*> categories = Categories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0]->p_openState(), WikiCategory::ZuE_OPEN_STATE::Opened);
    // Subject numbers follow the subject's place among the tabs, so this one is 2 although it has
    // a single category.
    EXPECT_EQ(Shown().subjectNum, 2);
    wiki->ClickTab(WikiSubject::People); // no data: the list stays
    // The current subject changes even though there is nothing to list, so the subject and the
    // visible rows can disagree: People is current while one row of the earlier subject remains.
    EXPECT_EQ(wiki->p_curSubjectType(), WikiSubject::People);
    EXPECT_EQ(Categories().size(), 1u);
}

TEST_F(CodexWikiTest, AFolderMeasuresItsRowAndItsFiles) {
    WikiFolder* folder = Categories()[0]->p_itemList().at(0).Get();
    // The files' grid sits 30 below the row's origin. Its negative y counts as a positive 30 in
    // the height, and the x of 20 plays no part.
    folder->p_grid()->gameObject()->transform()->SetLocalPosition(pf::Vector3(20.f, -30.f, 0.f));
    folder->p_grid()->cellHeight = 25.f;
    // A selected row is 37 high, an unselected one 27.5. With the offset of 30 and one cell height
    // of 25 for the two files, that makes 92 here and 82.5 after the next click.
    EXPECT_FLOAT_EQ(folder->GetItemSize(), 37.f + 30.f + 25.f) << "selected";
    // Picking folder 2 is what unselects folder 1. Folder 2 has no files, so its height is the
    // bare selected row of 37, with no grid offset added.
    Categories()[0]->p_itemList().at(1)->OnClick_Btn();
    EXPECT_FLOAT_EQ(folder->GetItemSize(), 27.5f + 30.f + 25.f) << "unselected";
    EXPECT_FLOAT_EQ(Categories()[0]->p_itemList().at(1)->GetItemSize(), 37.f) << "a folder without files";
}

TEST_F(CodexWikiTest, EntryTextsAreKeyedByTheirNumbersAndAWord) {
    struct Case {
        std::int32_t subject, category, folder, file;
        const char* word;
        const char* key;
    };
    // File 0 leaves its number out of the key and any other file adds it: 4, 2, 3 with file 0
    // gives 4_2_3, with file 1 it gives 4_2_3_1.
    const Case cases[] = {
        {4, 2, 3, 0, "desc", "wiki_subject_4_2_3_desc"},
        {4, 2, 3, 1, "desc", "wiki_subject_4_2_3_1_desc"},
        {1, 1, 1, 0, "nation", "wiki_subject_1_1_1_nation"},
    };
    for (const Case& c : cases) {
        ZuUIL_CodexPopup_Wiki_Content::ContentData data;
        data.subjectNum = c.subject;
        data.categoryNum = c.category;
        data.folderNum = c.folder;
        data.fileNum = c.file;
        EXPECT_EQ(data.GetText(c.word), c.key);
    }
    EXPECT_EQ(ZuUIL_CodexPopup_Wiki_Content::ContentData{}.GetTexture(), nullptr) << "no name, no picture";
}

TEST_F(CodexWikiTest, OnlyTheEntrysViewStaysOpenAndASecondReportReplaysItsOpening) {
    ZuUIL_CodexPopup_Wiki_Content* content = wiki->p_content();
    std::vector<WikiCategory*> categories = Categories();
    EXPECT_TRUE(content->p_report()->gameObject()->ActiveSelf()) << "folder 1 is a report";
    EXPECT_EQ(content->p_report()->p_label()->Text(), "wiki_subject_1_1_1_desc");
    EXPECT_FALSE(content->p_report()->p_texture()->gameObject()->ActiveSelf()) << "no picture named: hidden";

    WikiFolder* folder = categories[0]->p_itemList().at(0).Get();
    folder->p_smallItemList().at(0)->OnClick_Btn(); // a second report
    // One frame is enough here, because a view of the same kind takes the new entry without first
    // playing its closing.
    Frames(1);
    EXPECT_TRUE(content->p_report()->gameObject()->ActiveSelf()) << "replayed, not closed";
    EXPECT_EQ(content->p_report()->p_label()->Text(), "wiki_subject_1_1_1_1_desc");

    // A different kind this time: the new view opens at once while the old one is still closing,
    // so for a few frames both are active.
    folder->p_smallItemList().at(1)->OnClick_Btn(); // text and photo, no picture
    EXPECT_TRUE(content->p_textPhoto()->gameObject()->ActiveSelf());
    EXPECT_TRUE(content->p_textPhoto()->p_texture()->gameObject()->ActiveSelf()) << "the photo stays, empty";
    EXPECT_TRUE(content->p_report()->gameObject()->ActiveSelf()) << "the report plays its closing first";
    // After 0.4 s the closing has ended. The text goes only then, so the view does not turn blank
    // while it is still visible.
    Frames(8);
    EXPECT_FALSE(content->p_report()->gameObject()->ActiveSelf());
    EXPECT_EQ(content->p_report()->p_label()->Text(), "") << "cleared when its closing ended";

    categories[1]->OnClick_Btn(); // its folder 1 is a profile
    Frames(10);
    ZuUIL_CodexPopup_Wiki_Content_Profile* profile = content->p_profile();
    EXPECT_TRUE(profile->gameObject()->ActiveSelf());
    EXPECT_FALSE(content->p_textPhoto()->gameObject()->ActiveSelf());
    EXPECT_EQ(profile->p_nameLabel()->Text(), "wiki_subject_1_2_1_name");
    // Each line joins two texts with a colon: a caption shared by all profiles and the entry's own
    // value under its numbers.
    EXPECT_EQ(profile->p_nationalityLabel()->Text(), "wiki_character_nation: wiki_subject_1_2_1_nation");
    EXPECT_EQ(profile->p_infoLabel()->Text(), "wiki_character_uniqueness: wiki_subject_1_2_1_uniqueness");

    categories[0]->OnClick_Btn(); // back to a report: the profile closes
    Frames(10);
    EXPECT_FALSE(profile->gameObject()->ActiveSelf());
    EXPECT_TRUE(content->p_report()->gameObject()->ActiveSelf());
}

TEST_F(CodexWikiTest, AViewPickedAgainWhileItClosesKeepsTheNewEntry) {
    ZuUIL_CodexPopup_Wiki_Content* content = wiki->p_content();
    WikiFolder* folder = Categories()[0]->p_itemList().at(0).Get();
    folder->p_smallItemList().at(1)->OnClick_Btn(); // text and photo: the report starts closing
    // A single step of 0.05 s keeps the closing under way, which is the state this test needs.
    Frames(1);
    ASSERT_TRUE(content->p_report()->gameObject()->ActiveSelf()) << "still playing its closing";
    // The closing already under way would end by hiding the view and clearing its label. Picking
    // the view again has to cancel that ending, or the new entry would vanish shortly after it
    // appeared.
    folder->p_smallItemList().at(0)->OnClick_Btn(); // the report again, before its closing ends
    // Twelve steps are 0.6 s, longer than the 0.4 s that sufficed for a closing above, so a
    // leftover ending would have shown itself by now.
    Frames(12);
    EXPECT_TRUE(content->p_report()->gameObject()->ActiveSelf()) << "the closing's end does not hide it";
    EXPECT_EQ(content->p_report()->p_label()->Text(), "wiki_subject_1_1_1_1_desc");
    EXPECT_FALSE(content->p_textPhoto()->gameObject()->ActiveSelf()) << "the other view closed as usual";
    EXPECT_EQ(content->p_textPhoto()->p_label()->Text(), "");

    // Cancelling one closing must not block later ones: this one has to run to its end, hiding the
    // view and clearing its text.
    folder->p_smallItemList().at(1)->OnClick_Btn(); // and it still closes when another kind is picked
    Frames(12);
    EXPECT_FALSE(content->p_report()->gameObject()->ActiveSelf());
    EXPECT_EQ(content->p_report()->p_label()->Text(), "");
}

} // namespace
