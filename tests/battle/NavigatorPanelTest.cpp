// The crafting navigator panel in the built battle scene, on the navigator's
// sample tables (NavigatorFixture.h), frame by frame on the manual clock:
// the HUD's start sets it up, targets are set and cleared, the list folds and
// swaps its views, and a target that does not stack is dropped once held.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/panels/NavigatorTreeEntries.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/BackKeyControl.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ZuUserConfig.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/battle/NavigatorFixture.h"
#include "tests/support/WidgetTaps.h"
#include "platform/ui/UiTypes.h"
#include "ui/UiRegistration.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using namespace navtest;

// Loads the battle scene and lets one frame run so that the HUD sets up its navigator, then works
// on that instance. Choosing a target changes the description, the material list, the arrow, the
// swap button and the target list's selection together, and the tests check that they stay in step
// when a target is chosen, cleared or obtained. Inventory changes reach the navigator through the
// session's event manager. The last tests cover the view preference, the back key and a copied
// panel.
constexpr float kNavigatorPanelFrame = 0.1f;
// Shown while no target has been chosen yet. Once one has been cleared or obtained, the other
// prompt takes its place.
const std::string kAskForTarget = "도감에서 목표를 선택해주세요.";
const std::string kAskForAnother = "다른 목표를 선택해주세요.";

class NavigatorPanelTest : public NavigatorSession {
protected:
    void SetUp() override {
        pf::PlayerPrefs::Reset();
        NavigatorSession::SetUp();
        session->game->mode = 20;
        const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
        // The scene has to be registered under its number before it can be loaded.
        pf::SceneManager::RegisterScene(scene, "Ingame", BuildBattleScene);
        pf::SceneManager::LoadScene(scene);
        // The navigator is looked up after a frame has run, since the HUD's start is what sets it
        // up.
        engine.Step(kNavigatorPanelFrame);
        navigator = Ingame_TreeNavigator::inst();
        ASSERT_NE(navigator, nullptr);
    }
    void TearDown() override {
        // The game manager is a shared instance that outlives the session, so its mode is put back
        // here for the next test.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        NavigatorSession::TearDown();
        pf::PlayerPrefs::Reset();
    }

    std::string Desc() const { return navigator->targetDesc->Desc(); }
    std::string Named(std::int32_t code) const { return "목표 : " + Row(code).itemName; }
    // Finds the button by its object name under the navigator, so renaming that object breaks
    // these tests with a null dereference.
    OvikTweenButton* SwapButton() const {
        return navigator->gameObject()
            ->transform()
            ->Find("Btn_SwapNavi")
            ->gameObject()
            ->GetComponent<OvikTweenButton>();
    }
    // On or off is judged by the collider, which is what lets a finger reach the button.
    bool SwapEnabled() const { return SwapButton()->isColliderEnabled(); }
    NavigatorTreeListPanel& Frame() const { return *navigator->listPanel; }
    NavigatorTreeEntries& Entries() const { return *Frame().materialList; }
    // Both the panel's state and the list object's flag must agree, so a list that says it is open
    // but is switched off counts as closed.
    bool ListOpen() const {
        return Frame().status == NavigatorTreeListPanel::Status::Opened && Entries().gameObject()->ActiveSelf();
    }
    // The arrow is flipped by its vertical scale: -1 while the list is open, 1 while it is folded.
    float ArrowY() const { return Frame().arrow->LocalScale().y; }
    // Counts the lines of the last recipe handed to the list, not the rows on screen; 0 when there
    // is no recipe or it has no materials.
    std::size_t Shown() const {
        const auto& recipe = Entries().LatestRecipe();
        return recipe && recipe->materials ? recipe->materials->size() : 0;
    }
    // Puts the item in the bag and announces it. No frame is stepped, and the tests check right
    // afterwards, so the navigator has to react within the event.
    void Obtain(std::int32_t code) {
        Hold(code);
        session->eventManager->UpdateInventory(*session->player->inventory);
    }

    Ingame_TreeNavigator* navigator = nullptr;
};

TEST_F(NavigatorPanelTest, TheHudsStartSetsTheNavigatorUpInItsViewAskingForATarget) {
    EXPECT_EQ(navigator->gameObject()->transform()->parent()->gameObject()->Name(), "TreetNavigator");
    EXPECT_EQ(Desc(), kAskForTarget);
    EXPECT_FALSE(navigator->IsExistTarget());
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(SwapEnabled());
    // Having no target must not read as having item 0 for a target, although 0 is also what the
    // target list holds as its selection after a clear.
    EXPECT_FALSE(navigator->IsTarget(0));
    EXPECT_FALSE(navigator->IsMaterial(kStormCleaver));
}

TEST_F(NavigatorPanelTest, ATargetOpensTheListWithItsTreeOrItsOwnRowWhenItHasNoRecipe) {
    const struct {
        std::int32_t target;
        std::size_t lines;
        std::int32_t material;
    } cases[] = {{kPocketKnife, 1, kPocketKnife}, {kStormCleaver, 9, kCharcoal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        navigator->OnClickTarget(c.target);
        EXPECT_TRUE(navigator->IsTarget(c.target));
        EXPECT_EQ(navigator->isPickableTarget, c.lines == 1);
        EXPECT_EQ(Desc(), Named(c.target));
        EXPECT_TRUE(ListOpen());
        EXPECT_FLOAT_EQ(ArrowY(), -1.f);
        EXPECT_TRUE(SwapEnabled());
        EXPECT_EQ(Shown(), c.lines);
        EXPECT_EQ(navigator->targetSelectList->selectedItemCode, c.target);
        EXPECT_TRUE(navigator->IsMaterial(c.target)) << "the target's own line counts";
        EXPECT_TRUE(navigator->IsMaterial(c.material));
        // The Fire Bomb uses Charcoal too, but it is a product and not part of either tree.
        EXPECT_FALSE(navigator->IsMaterial(kFireBomb));
    }
}

// The target button takes the finger at its place from the start; the swap
// button only once a target turns it on, and the open material list's
// background keeps a finger on the list from the field picture under it.
TEST_F(NavigatorPanelTest, AFingerReachesTheTargetButtonAndTheSwapButtonOnlyOnceATargetTurnsItOn) {
    pf::Camera* camera = pf::Camera::Main();
    ASSERT_NE(camera, nullptr);
    pf::SceneObject* select = navigator->transform()->Find("target/btn_select")->gameObject();
    pf::SceneObject* swap = SwapButton()->gameObject();
    ASSERT_TRUE(select->ActiveInHierarchy());
    EXPECT_EQ(dwtest::FingerReaches(select, camera), select);
    // Checks just that the finger does not land on the button; what it hits instead is left open.
    EXPECT_NE(dwtest::FingerReaches(swap, camera), swap) << "off without a target";
    navigator->OnClickTarget(kStormCleaver);
    engine.Step(kNavigatorPanelFrame);
    ASSERT_TRUE(ListOpen());
    EXPECT_EQ(dwtest::FingerReaches(swap, camera), swap);
    EXPECT_EQ(dwtest::FingerReaches(select, camera), select);
    pf::SceneObject* background = Entries().transform()->Find("Background")->gameObject();
    EXPECT_EQ(dwtest::FingerReaches(background, camera), background);
}

TEST_F(NavigatorPanelTest, ChoosingNoItemOrAnUnknownOneChangesNothing) {
    navigator->OnClickTarget(0);
    navigator->OnClickTarget(123456);
    EXPECT_FALSE(navigator->IsExistTarget());
    EXPECT_EQ(Desc(), kAskForTarget);

    navigator->OnClickTarget(kStormCleaver);
    navigator->OnClickTarget(0);
    // Choosing 0 is not a way to clear: the earlier target stays until ClearTarget or until it is
    // obtained.
    EXPECT_TRUE(navigator->IsTarget(kStormCleaver));
}

TEST_F(NavigatorPanelTest, FoldingTheListTurnsTheSwapButtonOffAndWithoutTargetItStaysFolded) {
    navigator->OnClickTarget(kStormCleaver);
    Frame().OnClickFoldButton();
    EXPECT_FALSE(ListOpen());
    EXPECT_FLOAT_EQ(ArrowY(), 1.f);
    EXPECT_FALSE(SwapEnabled());
    // The same button unfolds the list again, and the swap button follows it both ways.
    Frame().OnClickFoldButton();
    EXPECT_TRUE(ListOpen());
    EXPECT_TRUE(SwapEnabled());

    navigator->ClearTarget();
    EXPECT_EQ(Desc(), kAskForAnother);
    // The same press that opened the list above must leave it folded now.
    Frame().OnClickFoldButton();
    EXPECT_FALSE(ListOpen()) << "nothing to show";
    EXPECT_FALSE(SwapEnabled());
}

TEST_F(NavigatorPanelTest, ObtainingATargetThatDoesNotStackDropsItAndAsksForAnother) {
    navigator->OnClickTarget(kStormCleaver);
    Obtain(kStormCleaver);
    EXPECT_FALSE(navigator->IsExistTarget());
    EXPECT_EQ(Desc(), kAskForAnother);
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(SwapEnabled());
    EXPECT_EQ(navigator->targetSelectList->selectedItemCode, 0);
    // The wood belongs to the dropped cleaver's tree, so an update still tied to the old target
    // would show here.
    Obtain(kWoodHaft);
    EXPECT_FALSE(navigator->IsExistTarget()) << "the cleared model stays quiet";

    for (std::int32_t kept : {kFireBomb, kPocketKnife}) { // stacks; is itself looked for
        SCOPED_TRACE(kept);
        // The bag still holds the cleaver and the wood from above, and neither may disturb the new
        // target.
        navigator->OnClickTarget(kept);
        Obtain(kept);
        EXPECT_TRUE(navigator->IsTarget(kept));
        EXPECT_EQ(Desc(), Named(kept));
        EXPECT_TRUE(ListOpen()) << "a refresh does not reopen or close the list";
    }
}

TEST_F(NavigatorPanelTest, TheSwapButtonFlipsTheViewThatThePlayersPreferenceStartsFrom) {
    EXPECT_FALSE(Entries().UseNewNavi()) << "unset: the tree view";
    ZuUserConfig::Instance().SetUseNewNavi(true, true);
    // Init takes the view from the preference, so the new value has no effect on the panel until
    // this call.
    navigator->Init();
    EXPECT_TRUE(Entries().UseNewNavi());

    navigator->OnClickTarget(kStormCleaver);
    // Taps the real button, so its wiring to the navigator is tested along with the swap.
    SwapButton()->Tap();
    EXPECT_FALSE(Entries().UseNewNavi());
    EXPECT_EQ(Shown(), 9u) << "the last recipe redrawn";
    // The swap changes this panel's view alone, so a later Init would start from the summary view
    // again.
    EXPECT_TRUE(ZuUserConfig::Instance().GetUseNewNavi(true)) << "the preference is not written";
    EXPECT_EQ(Desc(), Named(kStormCleaver)) << "a second set-up keeps the target";
}

TEST_F(NavigatorPanelTest, TheTargetListOpensFromTheMaterialButtonWithoutTargetAndTheBackKeyClosesIt) {
    // Without a target there is no list to open, so this press leads to the choice of a target
    // instead.
    navigator->OnOpenMaterialList();
    EXPECT_TRUE(navigator->IsOpendTargetSelectPanel());
    EXPECT_FALSE(ListOpen());
    dw::IBackKeyTarget* back = BackKeyControl::p_target(dw::BackKeyTarget::TreeNavigatorTargetSelect);
    // The navigator itself must be what is registered for this key, as the call below goes through
    // the registered pointer.
    ASSERT_EQ(back, navigator);
    EXPECT_TRUE(back->IsBackKeyActive(dw::BackKeyTarget::TreeNavigatorTargetSelect));
    back->OnBackKey(dw::BackKeyTarget::TreeNavigatorTargetSelect);
    EXPECT_FALSE(navigator->IsOpendTargetSelectPanel());

    navigator->OnClickTarget(kStormCleaver);
    // Folds the list first; otherwise the last check would pass on the list that choosing the
    // target had opened.
    Frame().Close();
    navigator->OnOpenSelectPanel();
    EXPECT_TRUE(navigator->IsOpendTargetSelectPanel());
    EXPECT_TRUE(ListOpen()) << "with a target the list opens beside it";
}

TEST_F(NavigatorPanelTest, ACopyOfTheNavigatorShowsItsOwnTargetAndTheHudKeepsItsNavigator) {
    // Both registrations come before Instantiate, which needs the widget types known to copy them.
    pf::ui::RegisterUiTypes(); // the kit's widgets and the game's buttons, copied with the panel
    RegisterUi();
    navigator->OnClickTarget(kStormCleaver);
    pf::SceneObject* copyObject = pf::Instantiate(navigator->gameObject());
    ASSERT_NE(copyObject, nullptr);
    auto* copy = copyObject->GetComponent<Ingame_TreeNavigator>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Ingame_TreeNavigator::inst(), navigator) << "the scene's navigator stays the one found";
    ASSERT_NE(copy->targetDesc.Get(), nullptr);
    // A reference still pointing at the HUD's parts would make the copy draw over the original, so
    // the copy's description must sit under the copy.
    EXPECT_EQ(copy->targetDesc->gameObject()->transform()->parent(), copyObject->transform()) << "its own parts";
    EXPECT_EQ(copy->targetingNavi, nullptr) << "no model of its own until its Init";
    EXPECT_NE(copy->targetDesc->desc.Get(), navigator->targetDesc->desc.Get());
    EXPECT_NE(copy->listPanel->materialList.Get(), navigator->listPanel->materialList.Get());
    // Gives the copy its own model. It asks for a target although the HUD has one, so the target
    // is not taken over.
    copy->Init();
    EXPECT_EQ(copy->targetDesc->Desc(), kAskForTarget);
    EXPECT_EQ(Desc(), Named(kStormCleaver)) << "the HUD's description is the HUD's";
    navigator->OnClickTarget(kPocketKnife);
    EXPECT_EQ(copy->targetDesc->Desc(), kAskForTarget) << "the HUD's target does not redraw the copy";
    // Removed at once, so the next line already sees the effect of its end on the shared instance.
    pf::DestroyImmediate(copyObject);
    EXPECT_EQ(Ingame_TreeNavigator::inst(), navigator) << "the copy's end leaves the slot alone";
}

} // namespace
