/*
 * Drives ZuUIPopupManager with fake popups through opening, stacking, the back key, clearing and
 * scene changes. A popup is built from its template on the first request for its type, then kept
 * and handed out again. Showing it takes panel depths from the manager's shared counter and pushes
 * it on the manager's stack, and closing undoes both, so the tests run fixed sequences of SetData,
 * Close and OnBack and then compare stack, counter and active flags. The popups record each back
 * request in a journal that the fixture connects for the length of a test.
 */
#include "core/ui/ZuUIPopupManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Type = ZuE_UIPopup_Type;

// Popups are built by templates that know nothing of the fixture, so they reach its notes through
// this pointer. While it is null, PopupNote drops what it is given.
std::vector<std::string>* popupJournal = nullptr;
void PopupNote(std::string what) {
    if (popupJournal) popupJournal->push_back(std::move(what));
}

// A popup as the UI framework's base behaves toward the manager: SetData
// takes the counter's depths for its panels and pushes itself, Close pops
// itself and gives them back (the fades are left out), and OnBack closes a
// showing popup unless its own hook takes the key.
class FakeManagedPopup : public pf::ScriptBehaviour, public dw::IUIPopup {
public:
    // A count instead of a flag, so that a second Initialize on the same popup would show.
    void Initialize() override { ++initialized; }
    void SetData() {
        ZuUIPopupManager& popups = ZuUIPopupManager::Instance();
        // Comes before the counter is read, so showing an open popup again reuses its range. With
        // three panels the counter goes 23, back to 20, and the panels get 20 to 22 again. Without
        // this they would get 23 to 25, and the first three depths would never be returned.
        GiveBackDepths();
        int depth = popups.p_depth();
        depths.clear();
        // The argument true includes inactive objects. The popup is still hidden at this point, so
        // without it no panel would be found and no depth taken.
        for (pf::ui::Panel* panel : gameObject()->GetComponentsInChildren<pf::ui::Panel>(true)) {
            panel->SetDepth(depth);
            depths.push_back(depth++);
        }
        popups.set_p_depth(depth);
        gameObject()->SetActive(true);
        // The push comes last, when the depths are assigned and the popup is active.
        popups.ActivePopup(this, true);
    }
    void Close() {
        ZuUIPopupManager::Instance().ActivePopup(this, false);
        GiveBackDepths();
        gameObject()->SetActive(false);
    }
    bool OnBack() override {
        // Noted before any decision, so the journal shows who was asked, including popups that
        // then refuse.
        PopupNote(templateName + " OnBack");
        // True stops the manager's walk down the stack even though this popup stays open.
        if (hookTakesBack) return true;
        // A hidden popup can still be in the stack. False lets the walk go on to the entry below
        // it.
        if (!gameObject()->ActiveSelf()) return false;
        Close();
        return true;
    }
    // Covers a popup destroyed while it is showing. After Close the list is already empty, so
    // nothing is subtracted twice.
    void OnDestroy() override { GiveBackDepths(); }

    std::string templateName;
    int initialized = 0;
    bool hookTakesBack = false;
    // The depths currently held, one for each panel. Empty means that nothing is owed to the
    // counter.
    std::vector<int> depths;

private:
    void GiveBackDepths() {
        if (depths.empty()) return;
        ZuUIPopupManager& popups = ZuUIPopupManager::Instance();
        // Returns a number of depths, not particular ones. If A holds 20 to 22 and B holds 23 and
        // 24, closing A takes the counter from 25 to 22 while B's panels keep their depths.
        popups.set_p_depth(popups.p_depth() - static_cast<int>(depths.size()));
        depths.clear();
    }
};

// No template builds this class. It serves as a type that the typed getters must fail to match.
class OtherPopup : public FakeManagedPopup {};

// The popups' templates, as the content names them.
const std::pair<Type, const char*> kPopupTemplates[] = {
    {Type::SimplePurchase, "UIL_Simple_Purchase_Popup"},
    {Type::Purchase, "UIL_Purchase_Popup"},
    {Type::Guide, "UIL_Guide_Popup"},
    {Type::NickChange, "UIL_NickChangePopup"},
    {Type::Notice, "UIL_NoticePopup"},
    {Type::Setting, "UIL_SettingPopup"},
    {Type::TermAgree, "UIL_TermAgreePopup"},
    {Type::DeviceDodeInput, "UIL_CodeInputPopup"},
    {Type::Button, "UIL_ButtonPopup"},
    {Type::MailBoxReward, "UIL_MailBox_RewardPopup"},
    {Type::Reward, "UIL_RewardPopup"},
    {Type::Admin, "UIL_AdminPopup"},
    {Type::Event, "UIL_EventPopup"},
    {Type::CharacterDetail_Stat, "UIL_CharacterDetail_Stat_Popup"},
    {Type::CharacterDetail_Story, "UIL_CharacterDetail_Story_Popup"},
    {Type::CharacterDetail_Promotion, "UIL_CharacterDetail_Promotion_Popup"},
    {Type::CharacterDetail_Promotion_Ani, "UIL_CharacterDetail_Promotion_Ani_Popup"},
    {Type::CharacterDetail_Recover_Ani, "UIL_CharacterDetail_Recover_Ani_Popup"},
    {Type::Experiment_Perk_Edit_Select, "UIL_Experiment_Perk_Edit_Select_Popup"},
    {Type::Experiment_Preset, "UIL_Experiment_Preset_Popup"},
    {Type::GameReadyHelp, "UIL_GameReady_Help"},
    {Type::GameReadyHelpTip, "UIL_GameReady_Help_TipPopup"},
    {Type::GameReadySetting_Perk, "UIL_GameReadySetting_Perk_Popup"},
    {Type::GameReadySetting_Potential, "UIL_GameReadySetting_Potential_Popup"},
    {Type::GameReadySetting_StartingSet, "UIL_GameReadySetting_StartingSet_Popup"},
    {Type::GameReadyPvE, "UIL_GameReady_PvE_PopUp"},
    {Type::GameReadyPvE_Purchase, "UIL_PvE_Purchase_Popup"},
    {Type::PvE_ItemDetail, "UIL_ItemDetailPopUp"},
    {Type::PvE_RankingReward, "UIL_PvE_Ranking_PopUp"},
    {Type::InviteFriend, "UIL_InviteFriend_Popup"},
    {Type::Profile_RecordDetail, "UIL_Profile_RankRecord_Detail"},
    {Type::Profile_SeasonReview, "UIL_SeasonalReview"},
    {Type::SDRoom, "UIL_SDRoomPopup"},
    {Type::SDRoom_SimplePopup, "UIL_SDRoom_Simple_Purchase_Popup"},
    {Type::ZovuzaPassArchive, "UIL_ZovuzaPass_Popup"},
    {Type::ZovuzaPassPaid, "UIL_ZovuzaPass_LevelPurchase"},
    {Type::ZovuzaPassYVPass, "UIL_ZovuzaPass_YVPassPurchase"},
    {Type::ZovuzaPassStory, "UIL_ZovuzaPass_Story_Popup"},
    {Type::ZovuzaPassStoryArchive, "UIL_ZovuzaPass_Story"},
    {Type::ZovuzaPassItemReview, "UIL_ZovuzaPass_Item_Popup"},
    {Type::ZovuzaPassPreview, "UIL_ZovuzaPass_Preview"},
    {Type::AreaDetail, "UIL_Dictionary_AreaDetailPopup"},
    {Type::MobDetail, "UIL_Dictionary_WildAnimalsDetailPopup"},
    {Type::ItemDetail, "UIL_Dictionary_ItemDetailPopup"},
    {Type::Tournament_SelectMode, "UIL_Tournament_SelectMode_Popup"},
    {Type::Quest_Help, "UIL_Quest_Help_Popup"},
    {Type::Ban, "UIL_BanPopup"},
    {Type::EventBanner, "UIL_EventBannerPopupViewer"},
    {Type::ConfirmedPickUp, "UIL_ConfirmedPickUp"},
    {Type::YvLive_Setting, "UIL_YVLive_SettingPopup"},
    {Type::Codex, "UIL_Codex"},
    {Type::Vote_Voting, "UIL_Vote_Voting_Popup"},
    {Type::Vote_Privilege, "UIL_Vote_Privilege_Popup"},
    {Type::Vote_PreliminaryResults, "UIL_Vote_PreliminaryResultsPopup"},
    {Type::Collection_Decompose, "UIL_Collection_Decompose_Popup"},
    {Type::Shop_RandomPurchase, "UIL_Random_Purchase_Popup"},
    {Type::NickCheck, "UIL_NickCheckPopup"},
};

// Every typed accessor, by the type its row names.
#define DW_TEST_ACCESSOR_(name, value, templateName, accessor, cls) \
    {Type::name, [](ZuUIPopupManager& popups) { return popups.accessor<FakeManagedPopup>(); }},
// Each row of DW_UI_POPUPS becomes a pair of the type and a call to its accessor, instantiated
// with the fake class instead of the row's own cls. The rows must run in the same order as
// kPopupTemplates, because the test below matches the two lists by index.
const std::vector<std::pair<Type, std::function<FakeManagedPopup*(ZuUIPopupManager&)>>> kAccessors = {
    DW_UI_POPUPS(DW_TEST_ACCESSOR_)};
#undef DW_TEST_ACCESSOR_

// Registers a popup with the given number of panels, which is also the number of depths it takes
// when shown.
void PopupTemplate(const std::string& name, int panels) {
    // Name and count are captured by value because the builder can run long after this function
    // has returned.
    pf::RegisterTemplate(name, [name, panels](pf::SceneObject& root) {
        root.AddComponent<FakeManagedPopup>()->templateName = name;
        for (int i = 0; i < panels; ++i)
            pf::CreateChild(root, "Panel" + std::to_string(i))->AddComponent<pf::ui::Panel>();
        root.SetActive(false); // hidden until shown
    });
}

class UIPopupManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        popupJournal = &notes;
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        // The objects made below belong to this scene. One test loads it again to make them all
        // disappear.
        pf::SceneManager::LoadScene(1);
        for (auto [type, name] : kPopupTemplates) PopupTemplate(name, 1);
        // A and B have different panel counts, so their depth ranges and the steps of the counter
        // cannot be mistaken for each other.
        PopupTemplate("A", 3);
        PopupTemplate("B", 2);
        // An unknown template name gives null instead of an instance, which the test on missing
        // templates relies on.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        // New popups are attached to this object. It is created after the scene is loaded, since
        // it would go away with the previous scene otherwise.
        ZuUIManager::Instance().set_p_goUIRoot(pf::SceneObject::Create("Camera"));
    }
    void TearDown() override {
        // Disconnected first, so a popup asked during or after the cleanup cannot write into notes
        // of a fixture that is gone.
        popupJournal = nullptr;
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    }
    // Builds the popup on the first call and returns the same one afterwards, so A()->SetData()
    // followed by A()->Close() acts on one object. Only after a Clear or a scene change does it
    // build another.
    FakeManagedPopup* A() { return popups().GetPopupUI<FakeManagedPopup>(Type::Guide, "A"); }
    FakeManagedPopup* B() { return popups().GetPopupUI<FakeManagedPopup>(Type::Notice, "B"); }
    ZuUIPopupManager& popups() { return ZuUIPopupManager::Instance(); }

    pf::Engine engine;
    std::vector<std::string> notes;
};

TEST_F(UIPopupManagerTest, TheTypesAreExactlyTheTablesFiftySeven) {
    const auto& table = PfEnumTable(Type{});
    // The loop below then requires the values to run 0 to 56 without gaps, in table order.
    // Inserting a type in the middle shifts the later numbers and breaks the two named checks.
    ASSERT_EQ(table.Size(), 57u);
    for (std::size_t i = 0; i < table.Size(); ++i)
        EXPECT_EQ(static_cast<int>(table.Entries()[i].value), static_cast<int>(i));
    EXPECT_EQ(table.ToString(static_cast<Type>(7)), "DeviceDodeInput");
    EXPECT_EQ(table.ToString(static_cast<Type>(56)), "NickCheck");
    ASSERT_EQ(kAccessors.size(), std::size(kPopupTemplates));
}

TEST_F(UIPopupManagerTest, EveryPopupOpensOnFirstUseFromItsTemplateHiddenAndOnce) {
    for (std::size_t i = 0; i < kAccessors.size(); ++i) {
        const auto& [type, accessor] = kAccessors[i];
        SCOPED_TRACE(PfEnumTable(type).ToString(type));
        // Guards the pairing by index. If the lists drifted apart, the template comparison below
        // would blame the wrong popup.
        ASSERT_EQ(kPopupTemplates[i].first, type);
        FakeManagedPopup* popup = accessor(popups());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->templateName, kPopupTemplates[i].second);
        EXPECT_EQ(popup->initialized, 1);
        EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "made, not shown";
        EXPECT_EQ(popup->transform()->parent()->gameObject(), ZuUIManager::Instance().p_goUIRoot());
        // The second call must return the same object; a new one would also start its own count of
        // Initialize calls.
        EXPECT_EQ(accessor(popups()), popup);
        EXPECT_EQ(popup->initialized, 1) << "Initialize runs once";
    }
    EXPECT_FALSE(popups().GetActivePopup());
    // The popup for this accessor already exists from the loop, so the null comes from its class
    // and not from a missing instance.
    EXPECT_EQ(popups().p_codeInput<OtherPopup>(), nullptr) << "a popup of another class reads as none";
}

TEST_F(UIPopupManagerTest, DepthsStackFromTwentyAndBackClosesFromTheTop) {
    EXPECT_EQ(popups().p_depth(), 20) << "0 reads as the first panel depth";
    A()->SetData();
    // A has three panels and takes 20 to 22, which leaves the counter at 23. B has two and
    // continues with 23 and 24, which leaves 25.
    EXPECT_EQ(A()->depths, (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(popups().p_depth(), 23);
    B()->SetData();
    EXPECT_EQ(B()->depths, (std::vector<int>{23, 24}));
    EXPECT_EQ(popups().p_depth(), 25);
    EXPECT_TRUE(popups().GetActivePopup());

    EXPECT_TRUE(popups().OnBack());
    // Only B was asked: the walk ends at the first popup that takes the key, so one press closes
    // one popup.
    EXPECT_EQ(notes, (std::vector<std::string>{"B OnBack"}));
    EXPECT_FALSE(B()->gameObject()->ActiveSelf());
    EXPECT_TRUE(A()->gameObject()->ActiveSelf());
    // B returned its two depths, 25 - 2 = 23. The next press returns A's three and brings the
    // counter back to 20.
    EXPECT_EQ(popups().p_depth(), 23);
    EXPECT_TRUE(popups().OnBack());
    EXPECT_EQ(popups().p_depth(), 20);
    EXPECT_FALSE(popups().OnBack());
    EXPECT_FALSE(popups().GetActivePopup());
}

TEST_F(UIPopupManagerTest, APopupClosedBelowTheTopStaysInTheStackAndIsSkipped) {
    A()->SetData();
    B()->SetData();
    A()->Close();
    // A was closed with B above it. Only the top entry can be popped, so A's entry remains and the
    // count is still 2.
    EXPECT_EQ(popups().ActiveCount(), 2);
    EXPECT_TRUE(popups().OnBack());
    EXPECT_FALSE(B()->gameObject()->ActiveSelf());
    notes.clear();
    EXPECT_FALSE(popups().OnBack()) << "A is hidden: it does not take the key";
    // B is not asked again, since its own Close took it off the stack. A's leftover entry is asked
    // and declines.
    EXPECT_EQ(notes, (std::vector<std::string>{"A OnBack"}));
}

TEST_F(UIPopupManagerTest, ShowingTwicePushesTwiceAndOneCloseTakesOne) {
    A()->SetData();
    A()->SetData();
    // The stack has no check for duplicates: the same popup now has two entries.
    EXPECT_EQ(popups().ActiveCount(), 2);
    EXPECT_EQ(A()->depths, (std::vector<int>{20, 21, 22})) << "its own depths were given back first";
    A()->Close();
    EXPECT_EQ(popups().ActiveCount(), 1);
    // The counter is fully back although one entry remains. Depths belong to the popup and not to
    // its stack entries.
    EXPECT_EQ(popups().p_depth(), 20);
}

TEST_F(UIPopupManagerTest, AHookThatTakesTheKeyStopsTheWalk) {
    A()->SetData();
    B()->SetData();
    B()->hookTakesBack = true;
    EXPECT_TRUE(popups().OnBack());
    EXPECT_EQ(notes, (std::vector<std::string>{"B OnBack"}));
    // B stays open and A was never asked, so a popup can block the back key for everything beneath
    // it.
    EXPECT_TRUE(B()->gameObject()->ActiveSelf());
    // The typed form also compares the class of the active popup: the fake class matches and its
    // subclass does not.
    EXPECT_TRUE(popups().GetActivePopup<FakeManagedPopup>());
    EXPECT_FALSE(popups().GetActivePopup<OtherPopup>());
}

TEST_F(UIPopupManagerTest, ClearDestroysEveryPopupAndResetsTheCounterAndTheStack) {
    // A Ref reads as empty once its object is destroyed. A raw pointer could not be checked after
    // that.
    pf::Ref<FakeManagedPopup> a(A());
    a->SetData();
    B()->SetData();
    popups().Clear();
    EXPECT_EQ(popups().ActiveCount(), 0);
    // The stack is empty at once, but the objects are only checked after a frame, when their
    // destruction has been carried out.
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_EQ(popups().p_depth(), 20);
    // The old one reads as gone, so this one is made anew: initialised once.
    FakeManagedPopup* again = A();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->initialized, 1);
}

TEST_F(UIPopupManagerTest, APopupGoneWithItsSceneIsMadeAgainAndItsStackEntrySkipped) {
    pf::Ref<FakeManagedPopup> a(A());
    a->SetData();
    pf::SceneManager::LoadScene(1); // the popups go with the old scene
    EXPECT_FALSE(a);
    EXPECT_FALSE(popups().GetActivePopup());
    EXPECT_FALSE(popups().OnBack());
    // The old UI root went with its scene as well, so a new parent is needed before the popup can
    // be built again.
    ZuUIManager::Instance().set_p_goUIRoot(pf::SceneObject::Create("Camera"));
    ASSERT_NE(A(), nullptr);
    EXPECT_EQ(A()->initialized, 1) << "made anew";
}

TEST_F(UIPopupManagerTest, ATemplateWithoutAPopupLeavesNothing) {
    pf::RegisterTemplate("UIL_Plain", [](pf::SceneObject&) {});
    std::vector<std::string> errors;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    // The template exists but carries no popup component, so the new instance is useless: the
    // result is null and an error names the template.
    EXPECT_EQ(popups().GetPopupUI(Type::Ban, "UIL_Plain"), nullptr);
    // With no template there is no instance to reject. This adds no error, which is why the count
    // below is one.
    EXPECT_EQ(popups().GetPopupUI(Type::Ban, "UIL_Missing"), nullptr);
    // Gives the rejected instance a frame to be destroyed before the root's children are counted.
    Frames(1);
    EXPECT_EQ(ZuUIManager::Instance().p_goUIRoot()->ChildCount(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UIL_Plain"), std::string::npos);
}

TEST_F(UIPopupManagerTest, TheBackKeyReachesTheTopPopupBeforeTheScreens) {
    // The host has to exist, because it is what looks at the input during a frame and passes the
    // back key on.
    ZuGlobalObject::EnsureHost();
    A()->SetData();
    B()->SetData();
    // Goes the whole way from a tapped key through the frame loop, where the other tests call
    // OnBack themselves.
    auto press = [&] {
        pf::Input::Driver().TapKey(pf::KeyCode::Escape);
        Frames(2);
    };
    press();
    EXPECT_FALSE(B()->gameObject()->ActiveSelf());
    EXPECT_TRUE(A()->gameObject()->ActiveSelf());
    // The scene value stays None as long as a popup takes the key. Only the third press, with both
    // popups closed, gets through to the screens.
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::None);
    press();
    EXPECT_FALSE(A()->gameObject()->ActiveSelf());
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::None);
    press(); // no popup left: the lobby screen
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);

    A()->SetData();
    ZuUIManager::Instance().ClearUIWhenStartBattle();
    EXPECT_FALSE(popups().GetActivePopup()) << "a battle starts without popups";
}

} // namespace
