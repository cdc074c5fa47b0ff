// The research tutorial placed by the real tutorial manager over stand-ins
// of the research, game-ready and loadout screens, buying its perk set from
// the development server. The steps on the perk-set editor are played on the
// real editor by tests/e2e/ResearchTutorialE2ETest.cpp.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/ProductDB.h"
#include "net/api/PerkApi.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/engine/Screen.h"
#include "tests/support/WidgetTaps.h"
#include "tests/tutorial/LobbyTutorialFixture.h"
#include "tutorial/scripted/ZuTutorialUI_Research.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace {

using lobbytutorial::LobbyTutorialFixture;

constexpr int kResearch = 2;

// A popup that keeps what it was opened with.
class StandInPopup : public ZuUIPopup {
public:
    // One entry for each opening, in order, so a test can check both how often the popup was
    // opened and with what.
    std::vector<std::any> opened;

protected:
    void _SetData(const std::any& data) override { opened.push_back(data); }
    void _Close() override {}
};

// A row of a list whose own click counts.
class StandInRow : public ZuUIScrollViewItem {
public:
    void SetData(const std::any&) override {}
    int chosen = 0;

protected:
    void _Init() override {}
    void _OnClick_Btn() override { ++chosen; }
};

// Builds just enough of the lobby for the tutorial to find its targets by name: the research
// screen, the game-ready screen with its loadout, the navigation bar and two popups. The tests
// either walk the steps by pressing the tutorial's copies of these buttons, or call a step
// directly to start in the middle.
class ResearchTutorialTest : public LobbyTutorialFixture {
protected:
    void SetUp() override {
        LobbyTutorialFixture::SetUp();
        pf::TypeRegistry::Register<StandInPopup>("ResearchTest.StandInPopup");
        pf::TypeRegistry::Register<StandInRow>("ResearchTest.StandInRow");
        rows = 2;
        // Registered before a popup is first asked for; the count is read when it is built.
        pf::RegisterTemplate("UIL_Experiment_Perk_Edit_Select_Popup", [this](pf::SceneObject& root) {
            pf::SceneObject* main = pf::CreateChild(root, "Perk_Main", pf::TemplateRoot::UI);
            for (int i = 0; i < rows; ++i) {
                // Only the first row has the item's own name. With two rows the children are
                // UIL_Experiment_Perk_Edit_Select_Item and Row1.
                pf::SceneObject* row = pf::CreateChild(
                    *main, i == 0 ? "UIL_Experiment_Perk_Edit_Select_Item" : "Row" + std::to_string(i),
                    pf::TemplateRoot::UI);
                row->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(100.f, 40.f, 0.f));
                pf::CreateChild(*row, "Label", pf::TemplateRoot::UI);
                row->AddComponent<StandInRow>();
                ZuUIButton::EventClick(row, [] {});
            }
            root.AddComponent<StandInPopup>();
        }, pf::TemplateRoot::UI);
        pf::RegisterTemplate("UIL_GameReadySetting_Perk_Popup", [](pf::SceneObject& root) {
            // The number at the end is the set's place in the list. A default player owns set 0,
            // so the set bought during the tutorial is row 1, which the loadout walk presses.
            for (const char* name : {"UIL_GameReadySetting_Perk_Item(Clone)0", "UIL_GameReadySetting_Perk_Item(Clone)1"}) {
                pf::SceneObject* row = pf::CreateChild(root, name, pf::TemplateRoot::UI);
                row->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(100.f, 40.f, 0.f));
                pf::CreateChild(*row, "Label", pf::TemplateRoot::UI);
                ZuUIButton::EventClick(row, [] {});
            }
            root.AddComponent<StandInPopup>();
        }, pf::TemplateRoot::UI);

        Button("BTN_Experiment");
        research = Screen(ZuE_UI_SCENE::L_Experiment, "UIL_Experiment");
        screens.perkPart = Object("Part_Perk", research);
        Button("Item_01", screens.perkPart);
        screens.naviBar = Object("UIL_LobbyNaviBar");
        Button("BTN_Back", screens.naviBar);

        pf::SceneObject* openGameReady = Button("Btn_GameReady");
        gameReady = Screen(ZuE_UI_SCENE::L_GameReady, "UIL_GameReady");
        // The back presses hide every screen; this button shows its screen again.
        ZuUIButton::EventClick(openGameReady, [this] {
            clicks.push_back("Btn_GameReady");
            gameReady->SetActive(true);
        });
        Button("UIL_Tab_03", gameReady);
        Button("Btn_Single", gameReady);
        Object("Label", Object("SingleTitle", gameReady));
        screens.loadout = Object("GameReadySetting", gameReady);
        Button("Btn_Change", Object("Perk", screens.loadout));
    }

    // The flag is set after signing in, on the player the sign-in leaves behind. Tests that never
    // reach the server make a bare player with Create() instead.
    void SignInDefaultPerkPlayer() {
        SignInFreshUser();
        ZuPlayerInfo::Get().p_isDefaultPerk = true;
    }
    // Replaces the whole product table, so a product that is not passed in does not exist for the
    // test.
    void Products(std::vector<std::pair<std::string, float>> prices) {
        ProductDB::Model model;
        for (const auto& [id, price] : prices) {
            Duskwarden::Model::Product product(id, std::nullopt);
            product.price = price;
            model.products.push_back(product);
        }
        GameDB::set_product(std::make_shared<ProductDB>(std::move(model)));
    }
    // Null when no tutorial is running or when the running one is of another type. Tests make sure
    // that Start() succeeded before they use the result.
    ZuTutorialUI_Research* Research() const { return dynamic_cast<ZuTutorialUI_Research*>(Running()); }
    std::string PriceLabel() const {
        pf::SceneObject* label = ZuObjectFinder::FindChild(Research()->p_goPurchasePopup(), "Label_Button");
        return label->GetComponent<pf::ui::Label>()->Text();
    }
    // Reads the step's messages to their end.
    void ReadAll() {
        // The limit of 8 keeps a step whose messages never run out from hanging the test; the
        // check that follows fails instead. If nothing is shown yet this returns at once, which is
        // why callers step a few frames after a screen change.
        for (int i = 0; i < 8 && !Shown().empty(); ++i) NextMessage();
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The copy is looked up
    // again for the press, so no pointer is kept across the frames of the wait.
    void PressCopyWhenShown(const std::string& name) {
        ASSERT_TRUE(Until([&] { return Pressable(Copy(name)); })) << name;
        Press(Copy(name));
    }
    // The first call builds the popup from its template, so a test that wants another number of
    // rows must set rows before it.
    StandInPopup* ChoicePopup() { return ZuUIPopupManager::Instance().p_perkSelect<StandInPopup>(); }

    int rows = 2;
    pf::SceneObject* research = nullptr;
    pf::SceneObject* gameReady = nullptr;
};

TEST_F(ResearchTutorialTest, APlayerWithMoreThanTheDefaultSetIsRecordedWithoutSeeingIt) {
    for (bool isDefault : {false, true}) {
        SCOPED_TRACE(isDefault);
        // The first pass leaves the tutorial recorded as done. Without clearing that record, the
        // second pass could not tell a fresh player from one who has finished.
        pf::PlayerPrefs::DeleteAll();
        manager().Initialize();
        ZuPlayerInfo::Create().p_isDefaultPerk = isDefault;
        const bool started = Start(kResearch) != nullptr;
        EXPECT_EQ(started, isDefault);
        EXPECT_EQ(Done(kResearch), !isDefault);
        // Only the default player gets a running tutorial, and it is ended here so that it does
        // not outlive its pass.
        if (started) manager().EndTutorial(kResearch);
        Frames(1);
    }
}

TEST_F(ResearchTutorialTest, ThePriceIsTheNextSetsProductAndTheLabelStaysWithoutOne) {
    struct Case {
        int sets;
        std::string expected;
    };
    Products({{"PPE001", 120.4f}, {"PPE002", 349.5f}});
    // The number of owned sets picks the product: 1 gives PPE001 and 2 gives PPE002. Prices are
    // rounded, so 120.4 reads 120 and 349.5 reads 350, where cutting the fraction would give 349.
    // Seven sets match no product in the table.
    for (const Case& c : std::vector<Case>{{1, "120"}, {2, "350"}, {7, "keep"}}) {
        SCOPED_TRACE(c.sets);
        pf::PlayerPrefs::DeleteAll();
        manager().Initialize();
        ZuPlayerInfo::Create().p_isDefaultPerk = true;
        screens.listedSets = c.sets;
        ASSERT_NE(Start(kResearch), nullptr);
        // A marker text that no price can produce. It tells a label left alone from one that was
        // written with an empty or zero price.
        ZuObjectFinder::FindChild(Research()->p_goPurchasePopup(), "Label_Button")
            ->GetComponent<pf::ui::Label>()
            ->SetText("keep");
        Research()->_Step_3();
        EXPECT_EQ(PriceLabel(), c.expected);
        // The popup opens in all three cases, also when there is no price to show.
        EXPECT_TRUE(Research()->p_goPurchasePopup()->ActiveInHierarchy());
        manager().EndTutorial(kResearch);
        Frames(1);
    }
}

TEST_F(ResearchTutorialTest, FewerThanTwoMainPerkRowsEndTheTutorialInsteadOfFailing) {
    // Set before ChoicePopup() is first called, since the template reads the count while it
    // builds.
    rows = 1;
    ZuPlayerInfo::Create().p_isDefaultPerk = true;
    ASSERT_NE(Start(kResearch), nullptr);
    ASSERT_NE(ChoicePopup(), nullptr);
    ChoicePopup()->gameObject()->SetActive(true);
    // Called directly, as the walk to this step needs the real editor. With a single row there is
    // no second one to point at, so the step must finish the tutorial.
    Research()->_Step_6_2(ChoicePopup()->gameObject());
    EXPECT_TRUE(Done(kResearch));
    EXPECT_EQ(Running(), nullptr);
    // Runs a few frames with the tutorial gone, so that anything it left scheduled would show up
    // here.
    Frames(3);
}

TEST_F(ResearchTutorialTest, TheWalkToTheEditorBuysASetFromTheServerAndOpensItNew) {
    SignInDefaultPerkPlayer();
    // Every new player of the development server owns the default set.
    const std::size_t setsBefore = 1;
    ASSERT_NE(Start(kResearch), nullptr);
    ASSERT_NE(Research(), nullptr);
    EXPECT_FALSE(Research()->p_goPurchasePopup()->ActiveSelf());

    // The research button, held until the third message.
    EXPECT_FALSE(Pressable(Copy("BTN_Experiment")));
    ReadAll();
    PressCopyWhenShown("BTN_Experiment");
    ASSERT_TRUE(Until([&] { return Copy("UIL_Experiment") != nullptr; })) << ::testing::PrintToString(errors) << (Running() != nullptr) << ::testing::PrintToString(clicks);
    EXPECT_FALSE(Pressable(Copy("UIL_Experiment"))) << "the screen is shown for reading";
    // Gives the new step time to put up its messages. ReadAll() would otherwise find none and
    // return, leaving the next button held.
    Frames(3);
    ReadAll();

    // The perk-set slot opens only the tutorial's purchase popup.
    PressCopyWhenShown("Item_01");
    ASSERT_TRUE(Until([&] { return Research()->p_goPurchasePopup()->ActiveInHierarchy(); }));
    // The slot's own click must not run, because it would open the real screen's reaction beside
    // the tutorial's popup.
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "Item_01"), 0);
    Press(ZuObjectFinder::FindChild(Research()->p_goPurchasePopup(), "Button_Purchase"));
    // The purchase goes to the development server, so the message popup appears only after its
    // reply.
    ASSERT_TRUE(StepUntil([&] { return Research()->p_goMessagePopup()->ActiveInHierarchy(); }));
    EXPECT_FALSE(Research()->p_goPurchasePopup()->ActiveInHierarchy());
    ASSERT_TRUE(ZuPlayerInfo::Get().p_perkPresetList.has_value());
    EXPECT_EQ(ZuPlayerInfo::Get().p_perkPresetList->size(), setsBefore + 1) << "the server's reply is the new list";
    Press(ZuObjectFinder::FindChild(Research()->p_goMessagePopup(), "BTN_OK"));
    // OK hands over to the editor exactly once, with the bought set marked as new.
    EXPECT_EQ(screens.editsOfNewSet, 1);
}

// The purchase popup and the box that follows it come up while the
// tutorial's full-screen touch background is up: a finger on their buttons
// must reach the buttons, not the background, or the player cannot buy.
TEST_F(ResearchTutorialTest, AFingerReachesThePurchaseAndOkButtonsAboveTheTouchBackground) {
    pf::Screen::SetSize(1280, 720);
    pf::Camera* camera = dwtest::MakeTouchCamera();
    SignInDefaultPerkPlayer();
    ASSERT_NE(Start(kResearch), nullptr);
    ReadAll();
    PressCopyWhenShown("BTN_Experiment");
    ASSERT_TRUE(Until([&] { return Copy("UIL_Experiment") != nullptr; }));
    Frames(3);
    ReadAll();
    PressCopyWhenShown("Item_01");
    ASSERT_TRUE(Until([&] { return Research()->p_goPurchasePopup()->ActiveInHierarchy(); }));
    ZuTutorialUI_TouchBackBG* dimmer = Research()->p_touchBG();
    ASSERT_NE(dimmer, nullptr);
    pf::SceneObject* background = ZuObjectFinder::FindChild(dimmer->gameObject(), "BTN_TouchBG");
    // Without a visible background and an enabled collider on it, nothing could cover the buttons
    // and the checks below would prove nothing.
    ASSERT_TRUE(background && background->ActiveInHierarchy()) << "the background is up under the popup";
    ASSERT_TRUE(background->GetComponent<pf::BoxCollider>()->Enabled());
    // Goes through the camera like a real finger, so a collider in front takes the press. Press()
    // names its target and would not notice one.
    const auto tap = [&](pf::SceneObject* button) {
        return dwtest::FingerTap(button, camera, [&] { Frames(1); });
    };
    // Gives the name of whatever takes the touch, so that a failure says what lay over the button.
    const auto reached = [&](pf::SceneObject* button) {
        pf::SceneObject* top = dwtest::FingerReaches(button, camera);
        return top ? top->Name() : std::string("nothing");
    };

    pf::SceneObject* purchase = ZuObjectFinder::FindChild(Research()->p_goPurchasePopup(), "Button_Purchase");
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(reached(purchase), "Button_Purchase");
    ASSERT_TRUE(tap(purchase));
    ASSERT_TRUE(StepUntil([&] { return Research()->p_goMessagePopup()->ActiveInHierarchy(); }))
        << "the finger's press sends the purchase";
    EXPECT_FALSE(Research()->p_goPurchasePopup()->ActiveInHierarchy());

    pf::SceneObject* ok = ZuObjectFinder::FindChild(Research()->p_goMessagePopup(), "BTN_OK");
    ASSERT_NE(ok, nullptr);
    // Checked again because the second popup is a separate object and must also sit above the
    // background.
    ASSERT_TRUE(background->ActiveInHierarchy());
    EXPECT_EQ(reached(ok), "BTN_OK");
    ASSERT_TRUE(tap(ok));
    EXPECT_EQ(screens.editsOfNewSet, 1) << "the finger's OK opens the new set";
}

// From the editor's back on: the steps after the set is filled.
TEST_F(ResearchTutorialTest, FromTheEditorsBackTheWalkPicksTheNewSetInTheLoadout) {
    SignInDefaultPerkPlayer();
    const std::size_t setsBefore = 1;
    ASSERT_NE(Start(kResearch), nullptr);
    // The set bought from the server, as the walk to the editor does.
    Research()->_Step_3();
    Press(ZuObjectFinder::FindChild(Research()->p_goPurchasePopup(), "Button_Purchase"));
    ASSERT_TRUE(StepUntil([&] { return Research()->p_goMessagePopup()->ActiveInHierarchy(); }));
    // Hidden by hand instead of pressing OK, which would open the new set. _Step_13 then starts
    // where the player leaves the editor.
    Research()->p_goMessagePopup()->SetActive(false);
    Research()->_Step_13();

    // Back to the research screen and to the lobby, one back each.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Messages are read inside the condition because the button is held until they are gone,
        // and they may appear on any of the polled frames.
        ASSERT_TRUE(Until([&] {
            ReadAll();
            return Pressable(Copy("BTN_Back"));
        }, 200));
        Press(Copy("BTN_Back"));
        // Here the press on the copy does reach the original button, unlike the perk-set slot,
        // whose click the tutorial keeps to itself.
        EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "BTN_Back"), i + 1);
        EXPECT_TRUE(manager().IsOnBackLock()) << "the lock stays";
    }

    for (const char* name : {"Btn_GameReady", "UIL_Tab_03", "Btn_Single"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Until([&] {
            ReadAll();
            return Pressable(Copy(name));
        }, 200)) << ::testing::PrintToString(errors) << (Running() != nullptr);
        Press(Copy(name));
    }

    // The loadout: the change button, held until its last message, then the second set.
    ASSERT_TRUE(Until([&] { return Copy("Btn_Change") != nullptr; }, 200));
    EXPECT_FALSE(Pressable(Copy("Btn_Change")));
    Frames(3);
    ReadAll();
    PressCopyWhenShown("Btn_Change");
    auto* sets = ZuUIPopupManager::Instance().p_gameReadySettingPerk<StandInPopup>();
    ASSERT_NE(sets, nullptr);
    // Must hold before the first entry is read. The cast below also needs the exact type that was
    // passed in and throws on any other.
    ASSERT_EQ(sets->opened.size(), 1u);
    // The popup receives the list from the server's reply, the default set and the bought one, so
    // 1 + 1 = 2.
    EXPECT_EQ(std::any_cast<std::vector<PerkApi::PerkPreset>>(sets->opened[0]).size(), setsBefore + 1);
    ASSERT_TRUE(Until([&] { return Copy("UIL_GameReadySetting_Perk_Item(Clone)1") != nullptr; }));
    Frames(3);
    ReadAll();
    PressCopyWhenShown("UIL_GameReadySetting_Perk_Item(Clone)1");

    // The last screen: a copy of the game-ready screen that takes no touch.
    ASSERT_TRUE(Until([&] { return Research()->p_gameReadyCopy() != nullptr; }));
    Frames(3);
    pf::SceneObject* copy = Research()->p_gameReadyCopy();
    EXPECT_EQ(screens.refreshed.size(), 2u);
    EXPECT_FALSE(ZuObjectFinder::FindChild(copy, "SingleTitle")->ActiveSelf());
    // The argument true takes in inactive children too, so a collider on a hidden part of the copy
    // is checked as well.
    for (auto* collider : copy->GetComponentsInChildren<pf::BoxCollider>(true))
        EXPECT_FALSE(collider->Enabled()) << collider->gameObject()->Name();
    // Showing the last screen is not enough: the tutorial counts as done only after its messages
    // are read and some frames have passed.
    EXPECT_FALSE(Done(kResearch));
    ReadAll();
    Frames(20);
    EXPECT_TRUE(Done(kResearch));
}

} // namespace
