/*
 * Drives the popup manager's guide popup with taps and stepped time, and reads the result back
 * from labels, textures and dots found by path below the popup. The fixture first puts its own
 * loaders behind the resource calls, then fetches the popup, so pictures are small textures that
 * carry the name they were asked by. A test opens a guide with a type, turns pages with the two
 * arrow buttons and compares what the scene shows. Texts stay equal to their keys until a test
 * registers one, which is why expectations can be written as keys.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextureWidget.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace {

using GuideType = ZuUIL_Guide_Popup::ZuE_GUIDE_TYPE;

// The shared guide popup of the popup manager, made from the registered
// template; illustrations are textures named as asked, each load counted.
// Texts are left out of the text table, so every label shows its key.
class ZuUIL_Guide_PopupTest : public globalscreens::GlobalScreenFixture {
protected:
    // The loaders have to be in place before the popup is fetched, because its template comes
    // through loadInstantiate. The manager is cleared in between, so the test doesn't start from a
    // popup it already held.
    ZuUIL_Guide_PopupTest() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // A name without a template gives null instead of an attempt to instantiate null.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        // The count is kept per asked name, and the texture takes that name too, so Illustration()
        // can tell which picture a page shows. The expectation inside fails any test in which a
        // picture is asked for without setPreload.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool setPreload) -> pf::Texture* {
            EXPECT_TRUE(setPreload) << name;
            ++loads[name];
            pf::Texture2D* texture = pf::Texture2D::Create(4, 4);
            texture->SetName(name);
            return texture;
        };
        ZuUIPopupManager::Instance().Clear();
        popup = ZuUIPopupManager::Instance().p_guide();
    }
    // The texture loader and the line view capture this fixture and write into its members, so
    // they must be taken out before those members go.
    ~ZuUIL_Guide_PopupTest() override {
        ZuUIPopupManager::Instance().Clear();
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        ZuFirebase::SetLineView({});
    }

    // SetData does the opening; the half second after it lets the popup settle before a test reads
    // the scene or taps a button.
    void Open(const std::any& data) {
        popup->SetData(data);
        Seconds(0.5f);
    }
    // The path has to exist in the template, since the found transform is used at once.
    pf::SceneObject* Part(const char* path) const { return popup->transform()->Find(path)->gameObject(); }
    std::string TextOf(const char* path) const { return Part(path)->GetComponent<pf::ui::Label>()->Text(); }
    std::string Title() const { return TextOf("Frame/Label_Title"); }
    std::string ImageTitle() const { return TextOf("Frame/GuideImage/Label_GuideTitle"); }
    std::string ImageDesc() const { return TextOf("Frame/GuideImage/Label_GuideDesc"); }
    std::string TextTitle() const { return TextOf("Frame/GuideText/ScrollView/Label_GuideTitle"); }
    std::string TextDesc() const { return TextOf("Frame/GuideText/ScrollView/Label_GuideDesc"); }
    // "none" stands for a widget without a texture, which is how a closed popup is told from one
    // that still holds its picture.
    std::string Illustration() const {
        pf::Texture* texture =
            Part("Frame/GuideImage/Texture_Guide")->GetComponent<pf::ui::TextureWidget>()->MainTexture();
        return texture ? texture->Name() : std::string("none");
    }
    bool ImagePage() const { return Part("Frame/GuideImage")->ActiveSelf(); }
    bool TextPage() const { return Part("Frame/GuideText")->ActiveSelf(); }
    // Per dot: '-' hidden, 'o' shown, '*' shown and selected.
    std::string Dots() const {
        std::string out;
        for (const auto& dot : popup->p_dotList()) {
            pf::SceneObject* marker = ZuObjectFinder::FindChild(dot->gameObject(), "Sprite_Selected");
            out += !dot->gameObject()->ActiveSelf() ? '-' : marker->ActiveSelf() ? '*' : 'o';
        }
        return out;
    }
    void Right() { Tap(Part("Frame/Button_Right")); }
    void Left() { Tap(Part("Frame/Button_Left")); }

    ZuUIL_Guide_Popup* popup = nullptr;
    std::map<std::string, int> loads;
    std::vector<std::string> lines;
};

TEST_F(ZuUIL_Guide_PopupTest, TheVoteGuideHasFourIllustratedPagesThenATextPageAtItsStart) {
    ASSERT_NE(popup, nullptr);
    Open(GuideType::VoteGuide);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(Title(), "VOTE_MAIN_HELP");
    EXPECT_TRUE(ImagePage());
    EXPECT_FALSE(TextPage());
    EXPECT_EQ(Illustration(), "Vote_Guide_01");
    EXPECT_EQ(ImageTitle(), "VOTE_HELP_1_TITLE");
    EXPECT_EQ(ImageDesc(), "VOTE_HELP_1_DESC");
    EXPECT_EQ(Dots(), "*oooo");

    // Three steps from index 0 end at index 3, the last page with a picture.
    for (int i = 0; i < 3; ++i) Right();
    EXPECT_EQ(Illustration(), "Vote_Guide_04");
    EXPECT_EQ(Dots(), "ooo*o");

    // Scrolled away, the text page comes back at its start.
    auto* scroll = Part("Frame/GuideText/ScrollView")->GetComponent<pf::ui::ScrollView>();
    // The text page is inactive while a picture page is up, so it is switched on just long enough
    // to be scrolled and then off again. Right must then be what brings it back.
    Part("Frame/GuideText")->SetActive(true);
    scroll->MoveRelative(pf::Vector3(0.f, 150.f, 0.f));
    const float moved = scroll->transform()->LocalPosition().y;
    Part("Frame/GuideText")->SetActive(false);
    Right();
    EXPECT_TRUE(TextPage());
    EXPECT_FALSE(ImagePage());
    EXPECT_EQ(TextTitle(), "VOTE_HELP_5_TITLE");
    EXPECT_EQ(TextDesc(), "VOTE_HELP_5_DESC");
    // Compared with the scrolled position rather than with a fixed start, so the check holds
    // wherever the template rests the view.
    EXPECT_NE(scroll->transform()->LocalPosition().y, moved);
    EXPECT_EQ(Dots(), "oooo*");
    // The map has one key per picture name: five pages were visited and four names were asked for.
    EXPECT_EQ(loads.size(), 4u) << "no illustration for the text page";
}

// With three pages the indices are 0 to 2, so a step left from 0 must give 2 and a step right from
// 2 must give 0.
TEST_F(ZuUIL_Guide_PopupTest, TheArrowsWrapAround) {
    Open(GuideType::SDRoom);
    Left();
    EXPECT_EQ(popup->p_pageIndex(), 2) << "left on the first page goes to the last";
    EXPECT_EQ(Illustration(), "SDRoom_Guide_03");
    Right();
    EXPECT_EQ(popup->p_pageIndex(), 0) << "right on the last page goes to the first";
    EXPECT_EQ(Dots(), "*oo");
    EXPECT_EQ(sounds.back(), ZuE_SOUND_FX_TYPE::UI_BTN);
}

// The cases run one after another on the same popup without closing it, so each Open must also
// replace the title and pages of the guide before. One tap on the right arrow leads to page 2,
// whose picture and keys the table holds.
TEST_F(ZuUIL_Guide_PopupTest, EachGuideHasItsTitlePagesAndKeys) {
    struct Case {
        GuideType type;
        int pages;
        const char* title;
        const char* image;     // of page 2
        const char* pageTitle; // of page 2
        const char* pageDesc;
    };
    const std::vector<Case> cases = {
        {GuideType::TeamGuide, 5, "팀 대전 가이드", "team_guide_02", "TeamGuide/Theme/2", "TeamGuide/Desc/2"},
        {GuideType::TournamentHelp, 5, "TOURNAMENT_HELP_TITLE", "Tournament_Guide_02", "TOURNAMENT_HELP_02_TITLE",
         "TOURNAMENT_HELP_02_DESC"},
        {GuideType::ZovuzaPassGuide, 4, "ZOVUZAPASS_HELP_TITLE", "IsmPass_guide_02", "ZOVUZAPASS_HELP_2_TITLE",
         "ZOVUZAPASS_HELP_2_DESC"},
        {GuideType::SDRoom, 3, "도움말", "SDRoom_Guide_02", "AVATAR_ROOM_HELP_TITLE_02", "AVATAR_ROOM_HELP_DESC_02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Open(c.type);
        EXPECT_EQ(Title(), c.title);
        Right();
        EXPECT_EQ(Illustration(), c.image);
        EXPECT_EQ(ImageTitle(), c.pageTitle);
        EXPECT_EQ(ImageDesc(), c.pageDesc);
        // Pages gives a pointer, asserted here before the size is read through it.
        ASSERT_NE(popup->Pages(c.type), nullptr);
        EXPECT_EQ(static_cast<int>(popup->Pages(c.type)->size()), c.pages);
    }
    // Registered only after the cases, which needed the bare keys. The team guide was already
    // opened above, so its texts must be looked up again on this opening and not kept from the
    // first.
    Text("TeamGuide/Theme/1", "Teams of three");
    Open(GuideType::TeamGuide);
    EXPECT_EQ(ImageTitle(), "Teams of three") << "keys go through the text table";
}

// The guides have 5, 3 and 4 pages in this order: the first makes five dots, the second hides two
// of them and the third shows one of those again.
TEST_F(ZuUIL_Guide_PopupTest, DotsAccumulateAndAShorterGuideHidesTheRest) {
    Open(GuideType::TeamGuide);
    EXPECT_EQ(Dots(), "*oooo");
    Open(GuideType::SDRoom);
    EXPECT_EQ(Dots(), "*oo--");
    Open(GuideType::ZovuzaPassGuide);
    EXPECT_EQ(Dots(), "*ooo-");
    EXPECT_EQ(Part("Frame/Grid_Dots")->transform()->ChildCount(), 5) << "dots are never destroyed";
}

// Two taps reach page 3, so a popup that kept its page would reopen at index 2 instead of 0.
TEST_F(ZuUIL_Guide_PopupTest, ReopeningStartsAtTheFirstPageAndReusesThePages) {
    Open(GuideType::TournamentHelp);
    Right();
    Right();
    popup->Close();
    Seconds(0.5f);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    Open(GuideType::TournamentHelp);
    EXPECT_EQ(popup->p_pageIndex(), 0);
    EXPECT_EQ(Illustration(), "Tournament_Guide_01");
    // Pages 4 and 5 are never turned to here, yet five pictures were loaded: a guide loads its
    // pictures when it opens, not page by page. The second opening adds no load.
    for (const auto& [name, count] : loads) EXPECT_EQ(count, 1) << name << " loaded once";
    EXPECT_EQ(loads.size(), 5u);
}

// The second page is turned to first, so a popup that wrongly started over would show index 0.
TEST_F(ZuUIL_Guide_PopupTest, DataThatIsNoGuideTypeLeavesThePopupAsItWas) {
    Open(GuideType::SDRoom);
    Right();
    // Neither a text that spells a guide's name nor a boxed value of another enum counts as a
    // guide type.
    Open(std::string("SDRoom"));
    Open(dw::EnumObject::Make(ZuE_SOUND_FX_TYPE::UI_BTN));
    EXPECT_EQ(popup->p_pageIndex(), 1);
    EXPECT_EQ(Illustration(), "SDRoom_Guide_02");
    EXPECT_EQ(Title(), "도움말");

    Open(dw::EnumObject::Make(GuideType::VoteGuide)); // the type held as an object also opens its guide
    EXPECT_EQ(Title(), "VOTE_MAIN_HELP");

    // A number outside the five: no pages, the title stays, no dots, the arrows do nothing.
    Open(static_cast<GuideType>(9));
    EXPECT_EQ(Title(), "VOTE_MAIN_HELP");
    EXPECT_EQ(Dots(), "-----");
    Right();
    Left();
    EXPECT_EQ(popup->p_pageIndex(), 0);
}

// The action is set before the guide opens and must survive the opening. After the eight taps the
// illustrated page is in front when the popup closes.
TEST_F(ZuUIL_Guide_PopupTest, ClosingRunsTheActionAndEmptiesTheTitleAndTheIllustratedPage) {
    int closed = 0;
    popup->set_onClose([&] { ++closed; });
    Open(GuideType::VoteGuide);
    for (int i = 0; i < 4; ++i) Right(); // the text page
    // From index 4 the taps go to 0, 1, 2 and 3.
    for (int i = 0; i < 4; ++i) Right(); // back round to page 4
    EXPECT_EQ(Illustration(), "Vote_Guide_04");

    // Closes by way of the UI's back handling, where the reopening test calls Close itself.
    ui().OnBack();
    Seconds(0.5f);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "the back key closes it";
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(ImageTitle(), "");
    EXPECT_EQ(ImageDesc(), "");
    EXPECT_EQ(Illustration(), "none");
    EXPECT_EQ(TextTitle(), "VOTE_HELP_5_TITLE") << "the text page keeps its texts";
}

} // namespace
