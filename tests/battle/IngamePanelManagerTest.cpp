// The battle panel registry: which panels each list-wide operation reaches
// (by their flags), panels registered twice, walks that survive panels
// registering, leaving or changing on the way, and the back key with a
// blocking panel open.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "battle/session/panels/Ingame_Panel_Interface.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"
#include "tests/support/EmptyScene.h"

namespace {

// A panel whose state the test sets; every call is noted as "name:call".
class FakePanel : public Ingame_Panel_Interface {
public:
    // The list is shared by reference among a test's panels, so it shows the order of calls across
    // panels and not just within one. It must outlive them.
    FakePanel(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}

    // The test alone sets these. open() and close() only note the call and leave the state as it
    // was, so the same panels can go through several operations in a row and a "closed" panel
    // still reports itself opened.
    bool closable = false, isStatic = false, opened = false, blocks = false;
    float alpha = 0;
    std::function<void()> onClose; // runs inside close()

    const std::string& Name() const override { return name_; }
    void openPopup() override { Note("openPopup"); }
    void open() override { Note("open"); }
    void close() override {
        Note("close");
        // Runs after the note, so a panel's own close is listed before whatever its callback sets
        // off.
        if (onClose) onClose();
    }
    float getAlpha() override { return alpha; }
    void onfinishedFadeOut() override { Note("fadeOutEnd"); }
    bool IsOpened() const override { return opened; }
    // Fixed, so no result here depends on it. A panel on its way out is modelled by an alpha above
    // 0 with `opened` false.
    bool IsFading() const override { return false; }
    bool IsClosable() const override { return closable; }
    bool IsStaticPanel() const override { return isStatic; }
    bool IsBlockBackEvent() const override { return blocks; }

private:
    void Note(const char* call) { calls_.push_back(name_ + ":" + call); }
    std::string name_;
    std::vector<std::string>& calls_;
};

class IngamePanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { dwtest::StartInEmptyScene(); }

    IngamePanelManager& Panels() { return IngamePanelManager::Instance(); }
    // Hands over the calls so far and leaves the list empty, so each check sees only what happened
    // since the one before.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    pf::Engine engine; // its static reset empties the registry after each test
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(IngamePanelManagerTest, EachListWideOperationReachesThePanelsItsFlagsSelect) {
    struct Flags {
        const char* name;
        bool closable, isStatic, opened;
        float alpha;
    };
    // Every combination that tells the operations apart: an opened panel at
    // alpha 0 (faded in not yet begun), a shown one not opened (fading out).
    const std::vector<Flags> flags = {
        {"hud", false, true, true, 1.f},        {"hiddenHud", false, true, false, 0.f},
        {"popup", true, false, true, 1.f},      {"fadingPopup", true, false, false, 0.5f},
        {"openedAtZero", true, false, true, 0.f}, {"hiddenPopup", true, false, false, 0.f},
        {"shownPlain", false, false, false, 0.3f},
    };
    // The registry is given plain pointers, so each panel needs an address that stays put; panels
    // stored by value would move as the vector grows.
    std::vector<std::unique_ptr<FakePanel>> panels;
    for (const Flags& f : flags) {
        auto panel = std::make_unique<FakePanel>(f.name, calls);
        panel->closable = f.closable;
        panel->isStatic = f.isStatic;
        panel->opened = f.opened;
        panel->alpha = f.alpha;
        Panels().addPanel(panel.get());
        panels.push_back(std::move(panel));
    }
    // Index 3 is the "fadingPopup" row of the table, so reordering the rows breaks the excluded
    // case.
    FakePanel* fadingPopup = panels[3].get();

    struct Case {
        const char* name;
        std::function<void()> run;
        Calls expected;
    };
    // All cases run over the same panels, and the expected calls are in registration order. The
    // two odd popups separate the closing rules: closeOpenedPanel goes by `opened` and takes
    // "openedAtZero" but not "fadingPopup", while closeAllPopupPanel goes by alpha and does the
    // reverse.
    const std::vector<Case> cases = {
        {"closeAll: alpha above 0, closable or not", [&] { Panels().closeAll(); },
         {"hud:close", "popup:close", "fadingPopup:close", "shownPlain:close"}},
        {"closeOpenedPanel: closable and opened", [&] { Panels().closeOpenedPanel(); },
         {"popup:close", "openedAtZero:close"}},
        {"closeAllPopupPanel: closable with alpha above 0", [&] { Panels().closeAllPopupPanel(); },
         {"popup:close", "fadingPopup:close"}},
        {"closeAllPopupPanel(excluded)", [&] { Panels().closeAllPopupPanel(fadingPopup); }, {"popup:close"}},
        {"deactiveAllPopupPanel: every closable", [&] { Panels().deactiveAllPopupPanel(); },
         {"popup:fadeOutEnd", "fadingPopup:fadeOutEnd", "openedAtZero:fadeOutEnd", "hiddenPopup:fadeOutEnd"}},
        {"openAllStaticPanel: static, opened or not", [&] { Panels().openAllStaticPanel(); },
         {"hud:open", "hiddenHud:open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        // Take() empties the list even when the comparison fails, so one wrong case does not spill
        // its calls into the next.
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(IngamePanelManagerTest, ABlockPanelIsAClosableOpenedPanelThatBlocksTheBackEvent) {
    struct Case {
        bool closable, opened, blocks, expected;
    };
    // One row has all three flags set and each other row clears exactly one, which is enough to
    // show that every flag is needed.
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false},
                          Case{true, false, true, false}, Case{true, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.closable << c.opened << c.blocks);
        // Registered first with all flags off, so the search has to pass a panel that does not
        // match before it reaches the one under test.
        FakePanel plain("plain", calls);
        FakePanel panel("panel", calls);
        panel.closable = c.closable;
        panel.opened = c.opened;
        panel.blocks = c.blocks;
        Panels().addPanel(&plain);
        Panels().addPanel(&panel);
        EXPECT_EQ(Panels().IsExistBlockPanel(), c.expected);
        // Both panels are locals of the loop body while the registry lives on, so they must leave
        // before the round ends or the next round would ask destroyed panels.
        Panels().removePanel(&panel);
        Panels().removePanel(&plain);
    }
    EXPECT_FALSE(Panels().IsExistBlockPanel()) << "an empty registry";
}

TEST_F(IngamePanelManagerTest, APanelRegisteredTwiceIsReachedOncePerEntryAndLeavesOneEntryAtATime) {
    FakePanel a("a", calls), b("b", calls), stranger("stranger", calls);
    Panels().addPanel(&a);
    Panels().addPanel(&b);
    Panels().addPanel(&a);
    // addPanel does not filter duplicates and keeps the order of the calls.
    EXPECT_EQ(Panels().getPanels(), (std::vector<Ingame_Panel_Interface*>{&a, &b, &a}));

    Panels().openPanel(&a);
    Panels().closePanel(&a);
    Panels().openPopupPanel(&a);
    EXPECT_EQ(Take(), (Calls{"a:open", "a:open", "a:close", "a:close", "a:openPopup"}))
        << "open and close per entry; openPopup on the first found";

    Panels().openPanel(&stranger);
    Panels().closePanel(&stranger);
    Panels().openPopupPanel(&stranger);
    Panels().removePanel(&stranger);
    EXPECT_TRUE(Take().empty()) << "an unregistered target is ignored";

    Panels().removePanel(&a);
    // Taking the last match would leave a, b instead. This is the opposite of the battle events,
    // where removing a bound method takes the latest equal entry.
    EXPECT_EQ(Panels().getPanels(), (std::vector<Ingame_Panel_Interface*>{&b, &a})) << "the first entry goes";
    Panels().openPanel(&a);
    EXPECT_EQ(Take(), (Calls{"a:open"}));
    Panels().removePanel(&a);
    Panels().openPanel(&a);
    // The second removal took the last entry of `a`. Only `b` is still registered, so opening `a`
    // is now ignored like any unregistered target.
    EXPECT_TRUE(Take().empty());
}

TEST_F(IngamePanelManagerTest, FindPanelHandsTheFirstMatchToTheCallback) {
    FakePanel a("a", calls), b("b", calls), c("c", calls);
    // Two panels match, so a search that did not stop at the first would hand over `c` as well.
    b.closable = c.closable = true;
    for (FakePanel* p : {&a, &b, &c}) Panels().addPanel(p);
    std::vector<Ingame_Panel_Interface*> found;
    auto keep = [&](Ingame_Panel_Interface* p) { found.push_back(p); };
    Panels().findPanel([](Ingame_Panel_Interface* p) { return p->IsClosable(); }, keep);
    Panels().findPanel([](Ingame_Panel_Interface* p) { return p->IsStaticPanel(); }, keep);
    // `b` matches here, so only the missing callback can keep this from calling anything; the
    // search has to check for it before handing over the panel.
    Panels().findPanel([](Ingame_Panel_Interface* p) { return p->IsClosable(); }, nullptr);
    EXPECT_EQ(found, (std::vector<Ingame_Panel_Interface*>{&b})) << "no match and no callback call nothing";
}

TEST_F(IngamePanelManagerTest, AWalkSurvivesPanelsRegisteringLeavingAndChangingOnTheWay) {
    FakePanel first("first", calls), second("second", calls), third("third", calls), late("late", calls);
    // All three would be closed if nothing changed on the way, so each one missing from the result
    // is due to the first panel's callback.
    for (FakePanel* p : {&first, &second, &third}) {
        p->closable = true;
        p->opened = true;
        p->alpha = 1.f;
        Panels().addPanel(p);
    }
    late.closable = late.opened = true;
    late.alpha = 1.f;
    // Closing the first registers a new panel, takes the third out (as its
    // destruction would) and closes the second by itself.
    first.onClose = [&] {
        // The registry's list grows while it is being walked, so the walk cannot depend on
        // positions or iterators into the live list.
        Panels().addPanel(&late);
        Panels().removePanel(&third);
        // Changes only the panel's state; it stays registered. The walk must therefore ask each
        // panel when it gets there and not pick out all the opened ones beforehand.
        second.opened = false;
    };
    Panels().closeOpenedPanel();
    EXPECT_EQ(Take(), (Calls{"first:close"}))
        << "the second is asked its state when reached; the third left; the new one was not in the walk";

    // The first panel still reports itself opened, so its callback runs again: it registers "late"
    // a second time and removes the third to no effect. "late" is closed just once, because its
    // second entry was not there when this walk began.
    Panels().closeOpenedPanel();
    EXPECT_EQ(Take(), (Calls{"first:close", "late:close"}));
}

TEST_F(IngamePanelManagerTest, ADestroyedPanelIsNeverCalledEvenWithoutLeaving) {
    // Engine-object panels are watched: one destroyed by an earlier panel's
    // close in the same walk is skipped.
    struct ObjectPanel : pf::Object, FakePanel {
        ObjectPanel(std::vector<std::string>& c) : pf::Object("ObjectPanel"), FakePanel("object", c) {}
        // The constructor gives two names, "ObjectPanel" to the engine base and "object" to the
        // panel base; the panel interface answers with the second.
        const std::string& Name() const override { return FakePanel::Name(); }
    };
    FakePanel first("first", calls);
    auto object = std::make_unique<ObjectPanel>(calls);
    // closeAll selects by alpha, so both panels are due to be closed, and only the destruction can
    // explain a missing call.
    first.alpha = object->alpha = 1.f;
    Panels().addPanel(&first);
    Panels().addPanel(object.get());
    // No removePanel here, unlike in the walk test above: the registry has to notice the
    // destruction by itself.
    first.onClose = [&] { pf::DestroyImmediate(object.get()); };
    Panels().closeAll();
    EXPECT_EQ(Take(), (Calls{"first:close"}));
    // The destroyed panel is gone from the list too, not merely passed over in the walk.
    EXPECT_EQ(Panels().getPanels(), (std::vector<Ingame_Panel_Interface*>{&first}));
}

// --- the back key over real panels ---

template <int N>
class KeyProbe : public Ingame_Panel<KeyProbe<N>> {
public:
    // Static because AddComponent builds the panel and leaves no room to pass options in. Each N
    // is a class of its own with its own copy, so Popup and Blocker can differ.
    inline static Ingame_PanelBase::Options createOptions = Ingame_PanelBase::Options::None;
    // `this->` is required: SetOption comes from a base that depends on the template parameter,
    // and a bare name would not be looked up there.
    void _OnCreate() override { this->SetOption(createOptions); }
};
using Popup = KeyProbe<1>;
using Blocker = KeyProbe<2>;

class BattleBackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterIngamePanel<Popup>("Test.KeyPopup");
        RegisterIngamePanel<Blocker>("Test.KeyBlocker");
        using O = Ingame_PanelBase::Options;
        // Must be set before MakePanel below, as _OnCreate reads them when the component is made.
        // The two differ only in BlockBackEvent, so any difference in how the back key treats them
        // comes from that option.
        Popup::createOptions = O::FadeOff | O::Closable;
        Blocker::createOptions = O::FadeOff | O::Closable | O::BlockBackEvent;
        pf::SceneObject::Create("BackKeyControl")->AddComponent<BackKeyControl>();
        collider = pf::SceneObject::CreateUI("MainCollider")->AddComponent<Ingame_MainCollider>();
        popup = MakePanel<Popup>("Popup");
        blocker = MakePanel<Blocker>("Blocker");
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    }
    // The game manager is a single shared instance, so a mode left at PLAYING would carry over
    // into later tests.
    void TearDown() override { ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE); }

    template <class P>
    P* MakePanel(const std::string& name) {
        pf::SceneObject* go = pf::SceneObject::CreateUI(name);
        // Added before the panel component, so that one finds it in place and starts out hidden at
        // alpha 0.
        go->AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
        return go->AddComponent<P>();
    }
    // Down in one frame, up in the next: the key acts on the release.
    void PressBack() {
        pf::Input::Driver().TapKey(pf::KeyCode::Escape);
        // Two steps are needed, one for the press and one for the release; after a single step the
        // key would not have acted yet.
        engine.Step(0.1f);
        engine.Step(0.1f);
    }

    pf::Engine engine;
    Ingame_MainCollider* collider = nullptr;
    Popup* popup = nullptr;
    Blocker* blocker = nullptr;
};

TEST_F(BattleBackKeyTest, TheBackKeyClosesTheOpenPopupsOnlyOnceNoBlockingPanelIsOpen) {
    popup->openPopup();
    blocker->openPopup();
    // Checks the starting point: opening the popups has switched the collider on and set the back
    // key to CLOSE. Otherwise the "still on" and "now off" checks below would prove nothing.
    ASSERT_TRUE(collider->gameObject()->ActiveSelf());
    ASSERT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::CLOSE);

    PressBack();
    EXPECT_TRUE(popup->IsOpened()) << "a blocking panel keeps every popup open";
    EXPECT_TRUE(blocker->IsOpened());
    EXPECT_TRUE(collider->gameObject()->ActiveSelf());

    // Closed through the registry, as game code would do it, because the back key has just been
    // shown to do nothing while this panel is open.
    IngamePanelManager::Instance().closePanel(blocker);
    // Switched on by hand, whatever closing the blocker did to it, so that finding it off
    // afterwards is the work of the key press.
    collider->SetActiveMainCollider(true);
    PressBack();
    EXPECT_FALSE(popup->IsOpened()) << "without it the key closes the popups";
    EXPECT_FALSE(collider->gameObject()->ActiveSelf());
    // From CLOSE to NONE: with the popups closed, the back key has nothing left to act on here.
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::NONE);
}

} // namespace
