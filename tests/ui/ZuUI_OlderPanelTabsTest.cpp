// The older panels' tab pages and tab widgets: pages follow their tabs, the
// two tab-button styles restyle on select and deselect, the reward box
// switches its halves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/base/ButtonProperty.h"
#include "ui/lobbykit/ContainerSubView.h"
#include "ui/lobbykit/ContainerTabItem.h"
#include "ui/lobbykit/OvikBigPopupTabButton.h"
#include "ui/lobbykit/OvikBroadcastTabButton.h"
#include "ui/lobbykit/RewardView.h"
#include "ui/studio/OvikTabButton.h"

namespace {

// Writes down each hook as it runs, so a test can tell a repeated show or close from a single one.
class OlderTabsJournalPage : public ContainerSubView {
public:
    std::vector<std::string> journal;
    void OnInit() override { journal.push_back("init"); }
    void OnShow() override { journal.push_back("show"); }
    void OnClose() override { journal.push_back("close"); }
};

using OlderTabsLines = std::vector<std::string>;

class OlderPanelTabsTest : public uiinput::InputFixture {
protected:
    // Buttons are reset before and after each test so that none pushed in one test counts in the
    // next. The line view captures this fixture, so the destructor removes it.
    OlderPanelTabsTest() {
        OvikTweenButton::ResetForTests();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        panel = MakePanel("Panel", 1);
    }
    ~OlderPanelTabsTest() override {
        ZuFirebase::SetLineView({});
        OvikTweenButton::ResetForTests();
    }
    pf::SceneObject* Child(pf::SceneObject* parent, const std::string& name) {
        pf::SceneObject* go = pf::SceneObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    template <class T = OvikTabButton>
    T* MakeTab(const std::string& name, const std::string& group = "Pages") {
        // The tab comes back inactive, with its group already set. The caller adds labels and
        // decorations first and activates it afterwards, so the button starts with its children in
        // place. Tabs of one group exclude each other: pushing one pops the rest.
        pf::SceneObject* go = Child(panel->gameObject(), name);
        go->SetActive(false);
        go->AddComponent<pf::ui::Sprite>();
        T* tab = go->AddComponent<T>();
        tab->set_groupName(group);
        return tab;
    }
    OlderTabsJournalPage* MakePage(const std::string& name, OvikTabButton* tab) {
        auto* page = Child(panel->gameObject(), name)->AddComponent<OlderTabsJournalPage>();
        // Assigned before Init, which is what ties the page to its tab. Null is allowed and gives
        // a page without one.
        page->tab = tab;
        return page;
    }

    pf::ui::Panel* panel = nullptr;
};

TEST_F(OlderPanelTabsTest, APageFollowsItsTabAndShowsOrClosesOncePerChange) {
    OvikTabButton* tabA = MakeTab("TabA");
    OvikTabButton* tabB = MakeTab("TabB");
    tabA->gameObject()->SetActive(true);
    tabB->gameObject()->SetActive(true);
    OlderTabsJournalPage* a = MakePage("PageA", tabA);
    OlderTabsJournalPage* b = MakePage("PageB", tabB);
    // Init runs its hook but shows nothing; the page waits for its tab.
    a->Init();
    b->Init();
    EXPECT_EQ(a->journal, (OlderTabsLines{"init"}));

    a->Close(); // inactive: nothing
    // Pushing the tab shows the page, and showing a page pushes its tab. The loop ends because a
    // page that is already active does nothing.
    tabA->PushButton();
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(a->journal, (OlderTabsLines{"init", "show"})) << "the tab pushed again by Show adds nothing";
    a->Show(); // active: nothing
    EXPECT_EQ(a->journal, (OlderTabsLines{"init", "show"}));

    // Works from the page's side as well: B's tab goes down, A's pops up since they share a group,
    // and that closes page A.
    b->Show(); // pushes its tab, which pops A's
    EXPECT_TRUE(tabB->IsPushed());
    EXPECT_FALSE(tabA->IsPushed());
    EXPECT_EQ(a->journal, (OlderTabsLines{"init", "show", "close"}));
    EXPECT_EQ(b->journal, (OlderTabsLines{"init", "show"}));
    // A was already closed when its tab popped, so this adds no second "close".
    a->Close();
    EXPECT_EQ(a->journal, (OlderTabsLines{"init", "show", "close"}));
}

TEST_F(OlderPanelTabsTest, APageWithoutATabIsLoggedAndNeverShown) {
    OlderTabsJournalPage* page = MakePage("Lonely", nullptr);
    page->Init();
    // Init and Show are both refused for want of a tab. Even the init hook stays out of the
    // journal, and the two calls leave a single error.
    page->Show();
    EXPECT_TRUE(page->journal.empty());
    EXPECT_FALSE(page->IsActive());
    EXPECT_EQ(errors, (OlderTabsLines{"Lonely's tab is null"}));
}

TEST_F(OlderPanelTabsTest, TheBigPopupTabSwapsItsSpriteAndALabellessOneKeepsWorking) {
    auto* withLabel = MakeTab<OvikBigPopupTabButton>("WithLabel");
    // The label is found two levels down, under Deco/Text, once the tab is activated.
    Child(Child(withLabel->gameObject(), "Deco"), "Text")->AddComponent<pf::ui::Label>();
    auto* bare = MakeTab<OvikBigPopupTabButton>("Bare");
    withLabel->gameObject()->SetActive(true);
    bare->gameObject()->SetActive(true);
    withLabel->SetLabel("Rooms");
    ASSERT_TRUE(withLabel->label);
    EXPECT_EQ(withLabel->label->Text(), "Rooms");
    // Without a label the text has nowhere to go, and the call must simply return.
    bare->SetLabel("ignored");
    EXPECT_FALSE(bare->label);

    withLabel->PushButton();
    EXPECT_EQ(withLabel->uiSprite->SpriteName(), "PopupTabButton_Select");
    // Both tabs are in the default group, so pushing the bare one also deselects the other and
    // gives it back its normal sprite.
    bare->PushButton();
    EXPECT_EQ(withLabel->uiSprite->SpriteName(), "PopupTabButton_Normal");
    EXPECT_EQ(bare->uiSprite->SpriteName(), "PopupTabButton_Select");
}

TEST_F(OlderPanelTabsTest, TheBroadcastTabRecoloursBodyAndFirstDecoAndLeavesSecondDecoAlone) {
    auto* tab = MakeTab<OvikBroadcastTabButton>("Live");
    auto* other = MakeTab<OvikBroadcastTabButton>("Ready");
    auto* label = Child(tab->gameObject(), "Label")->AddComponent<pf::ui::Label>();
    auto* first = Child(tab->gameObject(), "First")->AddComponent<pf::ui::Sprite>();
    // The optionText of the ButtonProperty, not the object name, is meant to mark which decoration
    // is which: "First" is recoloured and "Second" is left alone.
    first->gameObject()->AddComponent<ButtonProperty>()->optionText = "First";
    auto* second = Child(tab->gameObject(), "Second")->AddComponent<pf::ui::Sprite>();
    second->gameObject()->AddComponent<ButtonProperty>()->optionText = "Second";
    // A colour found in neither style below, so any recolouring of the second decoration would be
    // noticed.
    const pf::Color secondColour{0.2f, 0.4f, 0.6f, 1.f};
    second->SetColor(secondColour);
    tab->gameObject()->SetActive(true);
    other->gameObject()->SetActive(true);
    pf::ui::Sprite* body = tab->GetComponent<pf::ui::Sprite>();
    EXPECT_TRUE(tab->disableColorTween);

    // The look expected in one state: colours for body, first decoration and label outline, and
    // the outline's width. The font size is missing because it is 27 in both.
    struct Style {
        bool selected;
        pf::Color32 body, first, effect;
        float outline;
    };
    const Style styles[] = {
        {true, {57, 151, 224, 255}, {129, 197, 245, 255}, {9, 83, 140, 255}, 1.5f},
        {false, {100, 100, 100, 255}, {210, 222, 233, 255}, {0, 0, 0, 255}, 1.f},
    };
    // The order matters. The tab is selected first; the second round pushes the other tab of the
    // group, which is what deselects this one.
    for (const Style& s : styles) {
        SCOPED_TRACE(s.selected ? "selected" : "deselected");
        (s.selected ? tab : other)->PushButton();
        EXPECT_EQ(body->GetColor(), pf::Color::FromColor32(s.body));
        EXPECT_EQ(tab->color(), pf::Color::FromColor32(s.body));
        EXPECT_EQ(first->GetColor(), pf::Color::FromColor32(s.first));
        EXPECT_EQ(second->GetColor(), secondColour);
        EXPECT_EQ(label->FontSize(), 27);
        EXPECT_EQ(label->EffectColor(), pf::Color::FromColor32(s.effect));
        EXPECT_EQ(label->EffectDistance().x, s.outline);
        EXPECT_EQ(label->EffectDistance().y, s.outline);
    }

    // The first value of each pair is for the selected state: after the next push the size is 30
    // and the body (1, 2, 3). Until then the label keeps its 27, although the tab is deselected
    // and a new size for that state is 20.
    tab->SetFontSize(30, 20);
    tab->SetButtonColor({1, 2, 3, 255}, {4, 5, 6, 255});
    EXPECT_EQ(label->FontSize(), 27) << "a style change waits for the next select";
    tab->PushButton();
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_EQ(body->GetColor(), pf::Color::FromColor32({1, 2, 3, 255}));
}

TEST_F(OlderPanelTabsTest, ATabHeaderShowsItsIconOnlyWithASpriteNameAndAnchorsToItsParent) {
    pf::SceneObject* go = Child(panel->gameObject(), "Header");
    go->SetActive(false);
    go->AddComponent<pf::ui::Sprite>();
    auto* label = Child(go, "Label")->AddComponent<pf::ui::Label>();
    auto* icon = Child(go, "Sprite")->AddComponent<pf::ui::Sprite>();
    auto* header = go->AddComponent<ContainerTabItem>();
    go->SetActive(true);
    // The header looks up its own button when it is activated; the test never assigns one.
    EXPECT_TRUE(header->button);

    header->setTab("Rooms", "Icon_Live");
    EXPECT_EQ(label->Text(), "Rooms");
    EXPECT_EQ(icon->SpriteName(), "Icon_Live");
    EXPECT_TRUE(icon->gameObject()->ActiveSelf());
    // Leaving out the sprite name hides the icon that the call before had shown, so a header can
    // be reused with or without one.
    header->setTab("Rooms");
    EXPECT_FALSE(icon->gameObject()->ActiveSelf());

    pf::SceneObject* bar = Child(panel->gameObject(), "Bar");
    bar->AddComponent<pf::ui::Sprite>();
    // Returns the header itself, so calls can be chained. The anchors then point at the bar, with
    // an offset of 1 at the top and -1 at the bottom.
    EXPECT_EQ(header->setParent(bar->transform()), header);
    EXPECT_EQ(header->widget->topAnchor.target.Get(), bar->transform());
    EXPECT_EQ(header->widget->topAnchor.absolute, 1);
    EXPECT_EQ(header->widget->bottomAnchor.absolute, -1);
}

TEST_F(OlderPanelTabsTest, TheRewardBoxShowsThePrizesOrTheWarningByTab) {
    auto* rewardTab = MakeTab<OvikBroadcastTabButton>("RewardTab", "Reward");
    auto* warningTab = MakeTab<OvikBroadcastTabButton>("WarningTab", "Reward");
    pf::SceneObject* go = Child(panel->gameObject(), "RewardView");
    go->SetActive(false);
    auto* view = go->AddComponent<RewardView>();
    // The fields are filled while the view is inactive, so it has both tabs and all four objects
    // when it starts.
    view->rewardTab = rewardTab;
    view->warningTab = warningTab;
    view->rewardBox = Child(go, "Box");
    view->rewardBackground = Child(go, "BoxBg");
    view->warningText = Child(go, "Warning");
    view->warningBackground = Child(go, "WarningBg");
    go->SetActive(true);
    rewardTab->gameObject()->SetActive(true);
    warningTab->gameObject()->SetActive(true);
    // Tabs of this kind otherwise use 27, so the 22 was written by the view, before any tab is
    // pushed. One size is read on each tab.
    EXPECT_EQ(rewardTab->ACTIVE_FONT_SIZE, 22);
    EXPECT_EQ(warningTab->DEACTIVE_FONT_SIZE, 22);

    // The warning comes first and the reward second, so both directions of the switch are covered.
    // Each push must turn one pair of box and background on and the other off.
    for (bool reward : {false, true}) {
        (reward ? rewardTab : warningTab)->PushButton();
        EXPECT_EQ(view->rewardBox->ActiveSelf(), reward);
        EXPECT_EQ(view->rewardBackground->ActiveSelf(), reward);
        EXPECT_EQ(view->warningText->ActiveSelf(), !reward);
        EXPECT_EQ(view->warningBackground->ActiveSelf(), !reward);
    }
}

} // namespace
