// The codex app popup over the home page: the flat list and the category
// headers, the rows' sizes, folding, titles cut to 20 EUC-KR bytes, reading
// an item (its dot, the app's dot, the saved read state) and what the
// backdrop and the close button close.
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Content.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Content_Views.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Item.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "tests/features_codex/CodexStage.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/TempDir.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using App = ZuE_CODEX_HOME_APP_TYPE;
using Item = ZuUIL_CodexPopup_Home_Popup_Item;
using Category = ZuUIL_CodexPopup_Home_Popup_CategoryItem;

// Opens the codex and its apps in a lobby, from a codex file that a test may replace.
class CodexAppPopupTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        // Read marks are saved, so storage is pointed at a temporary folder and the preferences
        // are reset before the codex starts. Otherwise dots cleared by an earlier test would stay
        // cleared.
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        file = codextest::ShippedCodexFile();
        // The lambda returns the member as it stands when called, not a copy taken now. A test can
        // therefore assign another file before it calls OpenApp.
        codextest::StartCodexLobby(engine, [this] { return file; });
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<dwtest::LoadingStandIn>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        SignInFreshUser();
        // Fetched last, once the lobby, the message box, the loading overlay and the signed-in
        // user are in place.
        codex = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>();
        ASSERT_NE(codex, nullptr);
    }
    void TearDown() override {
        // The loaders are global, and the lambda given to the lobby captures this fixture, so they
        // are cleared before the fixture goes away.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }

    // Loads the current file, opens the codex and the app, and lets the
    // opening animations end.
    ZuUIL_CodexPopup_Home_Popup* OpenApp(App app) {
        // The manager is thrown away and loaded again because the test may have changed the file
        // since SetUp.
        ZuCodexManager::ResetInstanceForTests();
        ZuCodexManager::Instance().Load();
        codex->SetData(std::any{});
        // The since label is empty until the codex has its values, so its text shows that the page
        // is ready for a click on the app.
        EXPECT_TRUE(StepUntil([this] { return codex->p_sinceLabel()->Text() != ""; }));
        codex->p_home()->GetApp(app)->OnClick_Btn();
        Frames(8, 0.1f);
        ZuUIL_CodexPopup_Home_Popup* popup = codex->p_home()->p_popup();
        EXPECT_EQ(popup->p_curRunApp(), app);
        return popup;
    }
    // Time moves by n times dt: Frames(8, 0.1f) is 0.8 seconds. Animations advance only through
    // these steps.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    template <class T>
    static std::vector<T*> Rows(ZuUIScrollView* list) {
        // If the list gives nothing back the result is an empty vector, so tests check the size,
        // or use at(), before they touch a row.
        std::vector<T*> rows;
        if (auto found = list->GetItemList<T>(true)) rows = *found;
        return rows;
    }
    static std::vector<std::int32_t> Numbers(const std::vector<Item*>& rows) {
        std::vector<std::int32_t> numbers;
        for (const Item* row : rows) numbers.push_back(row->p_itemData()->num);
        return numbers;
    }

    dwtest::TempDir dir;
    // The codex file's text. An assignment takes effect with the next OpenApp.
    std::string file;
    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::LoadingStandIn* loading = nullptr;
    ZuUIL_CodexPopup* codex = nullptr;
};

// Media has three items in First and two in Second. The numbers 1 and 2 show that the categories
// are not joined and that the last one is taken.
TEST_F(CodexAppPopupTest, AnAppWithoutHeadersListsItsLastCategoryNumberedFromOne) {
    file = R"(<CodexData>
      <Home><Media><First><i/><i/><i/></First><Second><i/><i/></Second></Media></Home>
      <TimeLine><T/></TimeLine>
    </CodexData>)";
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::Media);
    EXPECT_TRUE(popup->p_itemObj()->ActiveSelf());
    EXPECT_FALSE(popup->p_categoryObj()->ActiveSelf());
    const std::vector<Item*> rows = Rows<Item>(popup->p_itemScrollView());
    EXPECT_EQ(Numbers(rows), (std::vector<std::int32_t>{1, 2}));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->p_itemData()->category, "Second");
    EXPECT_EQ(popup->p_titleLabel()->Text(), "home_interaction_media_title");
    // A fill of 1 is the lit mark and 0 the unlit one. The popup has its own row of app buttons,
    // apart from those on the home page.
    EXPECT_NEAR(popup->GetApp(App::Media)->p_selectedSprite()->FillAmount(), 1.f, 1e-6f) << "its own app lit";
    EXPECT_NEAR(popup->GetApp(App::Mail)->p_selectedSprite()->FillAmount(), 0.f, 1e-6f);
}

// Another app chosen in the open popup's own list marks that app on the home
// page behind it, and only that one.
TEST_F(CodexAppPopupTest, AnAppChosenInThePopupIsTheOneMarkedOnTheHomePage) {
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::Mail);
    ASSERT_NE(popup->GetApp(App::News), nullptr);
    // The click goes to the button in the popup, while the checks below read the home page's
    // buttons, which must follow.
    popup->GetApp(App::News)->OnClick_Btn();
    Frames(8, 0.1f);
    ASSERT_EQ(popup->p_curRunApp(), App::News);
    ZuUIL_CodexPopup_Home* home = codex->p_home();
    // Runs through the whole enum and skips values that have no button, so a mark left behind on
    // Mail or on another app would be found.
    for (App app : PfEnumTable(App{}).Values()) {
        const ZuUIL_CodexPopup_App* button = home->GetApp(app);
        if (!button) continue;
        SCOPED_TRACE(PfEnumTable(app).ToString(app));
        EXPECT_NEAR(button->p_selectedSprite()->FillAmount(), app == App::News ? 1.f : 0.f, 1e-6f);
    }
}

// The collider's height is 60 plus 80 per item and its centre lies at -(10 + 40 per item). For
// three items that is 300 and -130. The top edge stays at 20 in all four cases, as in -130 + 150,
// so the collider grows downwards from the header.
TEST_F(CodexAppPopupTest, HeadersHoldTheirItemsSizedToTheList) {
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::Mail);
    EXPECT_TRUE(popup->p_categoryObj()->ActiveSelf());
    EXPECT_FALSE(popup->p_itemObj()->ActiveSelf());
    const std::vector<Category*> headers = Rows<Category>(popup->p_categoryScrollView());
    ASSERT_EQ(headers.size(), 2u) << "A and B";

    struct Case {
        int items;
        float offset;
        float height;
    };
    // The same header takes 3, 0, 5 and then 1 items, so it has to shrink and grow again, and the
    // empty category is covered as well.
    const Case cases[] = {{3, -130.f, 300.f}, {0, -10.f, 60.f}, {5, -210.f, 460.f}, {1, -50.f, 140.f}};
    Category* header = headers[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Category::CategoryData data{App::Mail, "A", {}};
        for (int n = 1; n <= c.items; ++n) data.itemDatas.push_back(Item::ItemData{App::Mail, "A", n, {}});
        header->SetData(std::any(data));
        EXPECT_EQ(header->p_collider()->Center().y, c.offset);
        EXPECT_EQ(header->p_collider()->Size().y, c.height);
        // The background is as tall as the grid cells plus 20, so with no items 20 remains.
        EXPECT_EQ(header->p_itemContainerBgWidget()->Height(),
                  static_cast<int>(header->p_itemContainerGrid()->cellHeight * c.items) + 20);
        // Counts active rows rather than the length of the list: after the case with five items
        // the list may still hold rows that the case with one item does not use.
        int shown = 0;
        for (const auto& row : header->p_itemList()) shown += row && row->gameObject()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.items) << "rows are kept for reuse, the surplus hidden";
    }
    // The header takes its data as std::any, so a wrong type is found only at run time. The height
    // stays at that of the last case, one item: 60 + 80 = 140.
    header->SetData(std::any(std::string("not a category")));
    EXPECT_EQ(header->p_collider()->Size().y, 140.f) << "other data is ignored";
}

// The state passes through Progress between Opened and Closed, and a click counts only at the two
// ends.
TEST_F(CodexAppPopupTest, AHeaderFoldsOverAQuarterSecondAndIgnoresClicksMeanwhile) {
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::Mail);
    Category* header = Rows<Category>(popup->p_categoryScrollView()).at(0);
    EXPECT_EQ(header->p_openState(), Category::ZuE_OPEN_STATE::Opened);
    header->OnClick_Btn();
    EXPECT_EQ(header->p_openState(), Category::ZuE_OPEN_STATE::Progress);
    Frames(1, 0.1f);
    // Just 0.1 of the 0.25 seconds have passed. Had this click been kept or had it turned the fold
    // around, the header would not end up Closed.
    header->OnClick_Btn(); // ignored during the fold
    Frames(5, 0.1f);
    EXPECT_EQ(header->p_openState(), Category::ZuE_OPEN_STATE::Closed);
    // The fold works by scaling the container's height, so closed is 0 and open is 1.
    EXPECT_NEAR(header->p_itemContainerTransform()->LocalScale().y, 0.f, 1e-6f);
    header->OnClick_Btn();
    Frames(6, 0.1f);
    EXPECT_EQ(header->p_openState(), Category::ZuE_OPEN_STATE::Opened);
    EXPECT_NEAR(header->p_itemContainerTransform()->LocalScale().y, 1.f, 1e-6f);
}

// The File app has two items, and its dot stands for "at least one unread". It must survive the
// first reading and go with the second.
TEST_F(CodexAppPopupTest, ReadingEveryItemOnceClearsTheAppsDotAndSavesEachOnce) {
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::File);
    const std::vector<Item*> rows = Rows<Item>(popup->p_itemScrollView());
    ASSERT_EQ(rows.size(), 2u);
    ZuUIL_CodexPopup_App* homeButton = codex->p_home()->GetApp(App::File);
    EXPECT_TRUE(rows[0]->p_redDotObj()->ActiveSelf());
    EXPECT_TRUE(homeButton->p_redDotObj()->ActiveSelf());

    rows[0]->OnClick_Btn();
    // The second click on the same row must not add another entry to the saved state.
    rows[0]->OnClick_Btn();
    EXPECT_FALSE(rows[0]->p_redDotObj()->ActiveSelf());
    EXPECT_TRUE(rows[0]->p_selectedObj()->ActiveSelf());
    // A saved mark is made of app, category and item number, and several marks are joined by
    // commas.
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "File/Docs/1") << "read once";
    EXPECT_TRUE(homeButton->p_redDotObj()->ActiveSelf()) << "one of two read";
    EXPECT_EQ(popup->p_content()->p_itemData()->num, 1);

    // Reading the second item moves the selection, adds the second mark and leaves nothing unread
    // in the app.
    rows[1]->OnClick_Btn();
    EXPECT_FALSE(rows[0]->p_selectedObj()->ActiveSelf()) << "one mark at a time";
    EXPECT_TRUE(rows[1]->p_selectedObj()->ActiveSelf());
    EXPECT_EQ(ZuUserConfig::Instance().GetCodexRedDotInfo(), "File/Docs/1,File/Docs/2");
    EXPECT_FALSE(homeButton->p_redDotObj()->ActiveSelf());
    // The home page and the popup hold separate buttons for the same app, and both dots must be
    // updated.
    EXPECT_FALSE(popup->GetApp(App::File)->p_redDotObj()->ActiveSelf()) << "the popup's own row too";
}

// The kept part, "home_interaction_new", is exactly 20 bytes, as these letters take one byte each
// in EUC-KR. The three dots come on top and are not counted in the 20.
TEST_F(CodexAppPopupTest, TitlesAreCutToTwentyEucKrBytes) {
    file =
        R"(<CodexData><Home><News><Headline><i/></Headline><B><i/></B></News></Home><TimeLine><T/></TimeLine></CodexData>)";
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::News);
    const std::vector<Item*> rows = Rows<Item>(popup->p_itemScrollView());
    ASSERT_EQ(rows.size(), 1u);
    // The text database lacks the key, so the key is the title (26 bytes).
    EXPECT_EQ(rows[0]->p_titleLabel()->Text(), "home_interaction_new...");
    // The key is built from the app, the category in lower case and the item number, so item 1 of
    // B gives news_b_1.
    EXPECT_EQ(rows[0]->p_subLabel()->Text(), "home_interaction_news_b_1_sub") << "the sub title is not cut";
}

// There are two levels to close. The backdrop takes away the content and leaves the list, while
// the close button takes both and leaves the codex.
TEST_F(CodexAppPopupTest, TheBackdropClosesTheContentAndTheCloseButtonClosesBoth) {
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::File);
    std::vector<Item*> rows = Rows<Item>(popup->p_itemScrollView());
    ASSERT_FALSE(rows.empty());
    rows[0]->OnClick_Btn();
    ASSERT_TRUE(popup->p_content()->gameObject()->ActiveSelf());
    popup->OnClick_Btn_Content_Close();
    // Closing is animated, so half a second is played before the active flags are read.
    Frames(5, 0.1f);
    EXPECT_FALSE(popup->p_content()->gameObject()->ActiveSelf());
    EXPECT_FALSE(rows[0]->p_selectedObj()->ActiveSelf()) << "the marks go with the content";
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "the popup stays";

    // The content is opened again first, so that the close button has both levels to close. It
    // also sets the running app back to None.
    rows[0]->OnClick_Btn();
    popup->OnClick_Btn_Close();
    Frames(5, 0.1f);
    EXPECT_FALSE(popup->p_content()->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->p_curRunApp(), App::None);
    EXPECT_TRUE(codex->gameObject()->ActiveSelf()) << "the codex stays on its home page";
}

// TextPhoto and Text share one view, which shows or hides its picture. Photo has a view of its
// own.
TEST_F(CodexAppPopupTest, TheContentShowsTheViewOfItsKindWithItsSubTitleOnlyWhenItHasOne) {
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::Mail);
    Category* header = Rows<Category>(popup->p_categoryScrollView()).at(0); // A: TextPhoto, Text, Voice, Photo, Text
    ZuUIL_CodexPopup_Home_Popup_Content* content = popup->p_content();
    // Rows count from 0 and items from 1, so row(0) shows the texts of mail_a_1 and row(3) those
    // of mail_a_4.
    auto row = [&](int i) { return header->p_itemList().at(i).Get(); };

    row(0)->OnClick_Btn();
    EXPECT_TRUE(content->p_textPhoto()->gameObject()->ActiveSelf());
    EXPECT_TRUE(content->p_textPhoto()->p_texture()->gameObject()->ActiveSelf()) << "TextPhoto shows the picture";
    EXPECT_EQ(content->p_titleLabel()->Text(), "home_interaction_mail_a_1_title") << "the title in full";
    EXPECT_TRUE(content->p_subTitleLabel()->gameObject()->ActiveSelf());
    EXPECT_EQ(content->p_textPhoto()->p_label()->Text(), "home_interaction_mail_a_1_content");

    // The same view stays in use, so the picture left by the item before has to be hidden
    // explicitly.
    row(1)->OnClick_Btn();
    EXPECT_FALSE(content->p_textPhoto()->p_texture()->gameObject()->ActiveSelf()) << "Text hides it";
    EXPECT_FALSE(content->p_subTitleLabel()->gameObject()->ActiveSelf()) << "no sub-title in the content";
    EXPECT_EQ(row(1)->p_subLabel()->Text(), "home_interaction_mail_a_2_sub") << "the row shows it all the same";

    // Moving to another kind must hide the view used before. The photo's text is kept in a tip
    // that starts hidden, and the tip button switches it on and off.
    row(3)->OnClick_Btn();
    ZuUIL_CodexPopup_Home_Popup_Content_Photo* photo = content->p_photo();
    EXPECT_TRUE(photo->gameObject()->ActiveSelf());
    EXPECT_FALSE(content->p_textPhoto()->gameObject()->ActiveSelf()) << "one view at a time";
    EXPECT_FALSE(photo->p_tipObj()->ActiveSelf());
    photo->OnClick_Btn_Tip();
    EXPECT_TRUE(photo->p_tipObj()->ActiveSelf());
    EXPECT_EQ(photo->p_tipLabel()->Text(), "home_interaction_mail_a_4_content");
    photo->OnClick_Btn_Tip();
    EXPECT_FALSE(photo->p_tipObj()->ActiveSelf());
}

// The play and stop icons are opposites: one is shown while the other is hidden, in step with the
// playing flag.
TEST_F(CodexAppPopupTest, PlayTogglesTheRecordingAndAnotherItemStopsIt) {
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::Mail);
    Category* header = Rows<Category>(popup->p_categoryScrollView()).at(0);
    ZuUIL_CodexPopup_Home_Popup_Content_Voice* voice = popup->p_content()->p_voice();
    header->p_itemList().at(2)->OnClick_Btn(); // the Voice item, recording 1
    ASSERT_TRUE(voice->gameObject()->ActiveSelf());
    EXPECT_EQ(voice->p_soundType(), ZuE_CODEX_SOUND_TYPE::Voice);
    EXPECT_EQ(voice->p_soundCode(), 1);
    EXPECT_FALSE(voice->p_logObj()->ActiveSelf());

    // The same button starts and stops the recording, so two clicks lead back to the state before.
    voice->OnClick_Btn_Play();
    EXPECT_TRUE(voice->p_isPlayingVoice());
    EXPECT_TRUE(voice->p_stopIconObj()->ActiveSelf());
    EXPECT_FALSE(voice->p_playIconObj()->ActiveSelf());
    voice->OnClick_Btn_Play();
    EXPECT_FALSE(voice->p_isPlayingVoice());
    EXPECT_TRUE(voice->p_playIconObj()->ActiveSelf());
    EXPECT_FALSE(voice->p_stopIconObj()->ActiveSelf());

    // Started once more, so that moving to another item has a running recording to stop.
    voice->OnClick_Btn_Play();
    header->p_itemList().at(1)->OnClick_Btn(); // another item clears the views
    EXPECT_FALSE(voice->p_isPlayingVoice());
    EXPECT_TRUE(voice->p_playIconObj()->ActiveSelf());
    EXPECT_FALSE(voice->gameObject()->ActiveSelf());
    // The view forgets its recording as well, so the sound type no longer names the item left
    // behind.
    EXPECT_EQ(voice->p_soundType(), ZuE_CODEX_SOUND_TYPE::None);
}

// The item names no kind of content but does ask for a sub-title. The titles must appear without
// one of the three views being opened.
TEST_F(CodexAppPopupTest, AnItemOfNoKindShowsOnlyItsTitles) {
    file =
        R"(<CodexData><Home><News><B><i ExistContentSubText="TRUE"/></B></News></Home><TimeLine><T/></TimeLine></CodexData>)";
    ZuUIL_CodexPopup_Home_Popup* popup = OpenApp(App::News);
    // at() throws on an empty list, so a missing row fails the test instead of being read out of
    // bounds.
    Rows<Item>(popup->p_itemScrollView()).at(0)->OnClick_Btn();
    ZuUIL_CodexPopup_Home_Popup_Content* content = popup->p_content();
    EXPECT_TRUE(content->gameObject()->ActiveSelf());
    EXPECT_EQ(content->p_subTitleLabel()->Text(), "home_interaction_news_b_1_sub");
    EXPECT_FALSE(content->p_textPhoto()->gameObject()->ActiveSelf());
    EXPECT_FALSE(content->p_photo()->gameObject()->ActiveSelf());
    EXPECT_FALSE(content->p_voice()->gameObject()->ActiveSelf());
}

} // namespace
