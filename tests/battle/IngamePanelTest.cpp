// The battle panel base: one instance per panel type, the order of its hooks
// through openings, fades and closings, the options, the registry's
// list-wide operations and the main collider behind the popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRoot.h"
#include "core/log/ZuFirebase.h"
#include "tests/support/EmptyScene.h"
#include "ui/UiRegistration.h"
#include "ui/studio/OvikUIRecyclePool.h"

namespace {

using Options = Ingame_PanelBase::Options;

// What every probe panel did, in order: "Kind:Hook".
std::vector<std::string>& PanelCalls() {
    // One list shared by every Probe<N>, so calls of different panel types land in a single
    // sequence and a test can compare their order, as in "2:OnOpened" arriving while panel 1
    // fades.
    static std::vector<std::string> calls;
    return calls;
}

// A panel type of its own for each N; its _OnCreate sets `createOptions`.
template <int N>
class Probe : public Ingame_Panel<Probe<N>> {
public:
    // One value per N, kept for the whole run of the program. It is read only when _OnCreate runs,
    // so a test must set it before it makes an active panel or first opens a hidden one.
    inline static Options createOptions = Options::None;

    // The number in front comes from the template argument: Probe<2> writes "2:OnOpen".
    void Note(const char* hook) { PanelCalls().push_back(std::to_string(N) + ":" + hook); }
    void _OnCreate() override {
        this->SetOption(createOptions);
        Note("_OnCreate");
    }
    void _OnRemove() override { Note("_OnRemove"); }
    void OnInit() override { Note("OnInit"); }
    void OnOpen() override { Note("OnOpen"); }
    void OnOpened() override { Note("OnOpened"); }
    // The one hook here that also runs the base version. The note comes first, so "OnClose" stands
    // ahead of whatever the base does in its turn.
    void OnClose() override {
        Note("OnClose");
        Ingame_Panel<Probe<N>>::OnClose();
    }
    void OnClosed() override { Note("OnClosed"); }
};
using PanelA = Probe<1>;
using PanelB = Probe<2>;
using PanelC = Probe<3>;

// Every test gets its own engine and an empty scene with three registered panel types. Most tests
// follow one pattern: set createOptions, make the panel, act on it, run frames, then compare what
// Take returns.
class IngamePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterIngamePanel<PanelA>("Test.PanelA");
        RegisterIngamePanel<PanelB>("Test.PanelB");
        RegisterIngamePanel<PanelC>("Test.PanelC");
        // These are statics of the types, so options chosen by one test would otherwise still hold
        // in the next.
        PanelA::createOptions = PanelB::createOptions = PanelC::createOptions = Options::None;
        PanelCalls().clear();
        // The view captures this fixture and appends to its lines, so it must not stay installed
        // after the fixture has gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) { lines.emplace_back(text, level); });
    }
    void TearDown() override {
        // An empty view drops the captured fixture pointer before gtest destroys the fixture.
        ZuFirebase::SetLineView({});
        PanelCalls().clear();
    }

    // A panel object with its container; hidden objects are created when
    // first shown.
    template <class P>
    P* MakePanel(const std::string& name, bool active = false, pf::SceneObject* parent = nullptr) {
        // The order matters: the object gets its parent, its container and its active state first,
        // and P is added last. With active true, _OnCreate therefore runs inside AddComponent;
        // with active false it waits for the first open.
        pf::SceneObject* go = pf::SceneObject::CreateUI(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        // Alpha 0 makes an active panel begin as not opened, which lets tests call open on it and
        // see a real opening.
        go->AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
        go->SetActive(active);
        return go->AddComponent<P>();
    }
    Ingame_MainCollider* MakeCollider() {
        pf::SceneObject* go = pf::SceneObject::CreateUI("MainCollider");
        return go->AddComponent<Ingame_MainCollider>();
    }
    // At the default 0.02 s a frame, 15 frames are 0.3 s and outlast the 0.2 s fade-in, while 8
    // frames are 0.16 s, which the tests rely on to outlast the fade-out.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Returns the notes and empties the list, so each expectation covers just what happened since
    // the previous Take.
    std::vector<std::string> Take() {
        std::vector<std::string> taken = PanelCalls();
        PanelCalls().clear();
        return taken;
    }

    // Keeps the order of logging, so back() is the latest error.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.second == dw::LogLevel::Error) out.push_back(line.first);
        return out;
    }
    // Compares whole lines at any level; the caller must give the text exactly, spacing included.
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.first == text) return true;
        return false;
    }

    // Members are destroyed in reverse order, so lines goes before the engine. TearDown has
    // removed the log view by then, and nothing logged while the engine ends can reach the dead
    // vector.
    pf::Engine engine;
    std::vector<std::pair<std::string, dw::LogLevel>> lines;
};

using Hooks = std::vector<std::string>;

TEST_F(IngamePanelTest, FirstOpenOfAHiddenPanelCreatesItThenFadesByTheOptionsItSet) {
    // Without FadeOff: the fade-in starts; OnInit and OnOpen run before the
    // first frame, OnOpened once the 0.2 s fade has run.
    PanelA* a = MakePanel<PanelA>("PanelA");
    EXPECT_EQ(Take(), Hooks{}) << "a hidden object is not created yet";
    a->open();
    EXPECT_EQ(Take(), Hooks{"1:_OnCreate"});
    EXPECT_TRUE(a->IsOpened());
    EXPECT_TRUE(a->IsFading());
    Frames(1);
    EXPECT_EQ(Take(), (Hooks{"1:OnInit", "1:OnOpen"}));
    // With the frame before, this makes 13 frames or 0.26 s, past the end of the 0.2 s fade.
    Frames(12);
    EXPECT_EQ(Take(), Hooks{"1:OnOpened"});
    EXPECT_FALSE(a->IsFading());
    EXPECT_FLOAT_EQ(a->getAlpha(), 1.f);

    // FadeOff set by _OnCreate decides the first opening already.
    PanelB::createOptions = Options::FadeOff;
    PanelB* b = MakePanel<PanelB>("PanelB");
    b->open();
    // OnOpened comes ahead of OnInit and OnOpen here: without a fade the opening ends inside open,
    // while the other two still wait for the first frame.
    EXPECT_EQ(Take(), (Hooks{"2:_OnCreate", "2:OnOpened"}));
    EXPECT_FLOAT_EQ(b->getAlpha(), 1.f);
    Frames(1);
    EXPECT_EQ(Take(), (Hooks{"2:OnInit", "2:OnOpen"}));
}

// Both calls must be idempotent: a repeated open or close may neither run hooks again nor start
// another fade.
TEST_F(IngamePanelTest, OpenWhenOpenAndCloseWhenClosedChangeNothing) {
    PanelA::createOptions = Options::FadeOff;
    PanelA* a = MakePanel<PanelA>("PanelA");
    a->close();
    EXPECT_EQ(Take(), Hooks{}) << "not even created";
    a->open();
    Frames(1);
    // Drops the hooks of the first opening, so the next Take would show anything the second open
    // added.
    Take();
    a->open();
    Frames(1);
    EXPECT_EQ(Take(), Hooks{});
    a->close();
    EXPECT_EQ(Take(), (Hooks{"1:OnClose", "1:OnClosed"}));
    a->close();
    Frames(1);
    EXPECT_EQ(Take(), Hooks{});
}

TEST_F(IngamePanelTest, WithoutAFadeOpenAndCloseFinishBeforeReturning) {
    // Each way to go without a fade: FadeOff, or a length of 0.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "FadeOff" : "zero lengths");
        PanelA::createOptions = way == 0 ? Options::FadeOff : Options::None;
        // The object is active from the start, so _OnCreate runs here and the frame below settles
        // the first-frame hooks. What remains for open to note is OnOpened alone.
        PanelA* a = MakePanel<PanelA>("PanelA", true);
        // The options stay None in this round, so the zero lengths alone must remove the fade.
        if (way == 1) a->FADE_IN_DURATION = a->FADE_OUT_DURATION = 0.f;
        Frames(1);
        Take();
        a->open();
        EXPECT_EQ(Take(), Hooks{"1:OnOpened"});
        EXPECT_FALSE(a->IsFading());
        a->close();
        EXPECT_EQ(Take(), (Hooks{"1:OnClose", "1:OnClosed"}));
        EXPECT_FALSE(a->gameObject()->ActiveSelf()) << "hidden before close returns";
        EXPECT_FALSE(a->IsOpened());
        EXPECT_FLOAT_EQ(a->getAlpha(), 0.f);
        // The next round makes another PanelA, and a type has one instance at a time. The old one
        // has to be gone at once, or the new one would be refused as a duplicate.
        pf::DestroyImmediate(a->gameObject());
        Take();
    }
}

TEST_F(IngamePanelTest, LaterOpeningsCallOnOpenDuringOpenAndCloseFadesOutBeforeHiding) {
    PanelA* a = MakePanel<PanelA>("PanelA");
    a->open();
    Frames(15);
    Take();
    a->close();
    EXPECT_EQ(Take(), Hooks{"1:OnClose"});
    // IsOpened turns false only when the fade-out ends, which is why the open that follows is
    // ignored and does not cancel the closing.
    EXPECT_TRUE(a->IsOpened()) << "opened until the fade-out ends";
    a->open();
    EXPECT_EQ(Take(), Hooks{}) << "open during the fade-out does nothing";
    Frames(8);
    EXPECT_EQ(Take(), Hooks{"1:OnClosed"});
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    // The fade-end callback is taken off the list once it has run, so the next fade starts with
    // none pending.
    EXPECT_TRUE(a->p_eventOnFinishedFadeList().empty());

    a->open();
    // Unlike the first opening, where OnOpen waits for a frame, the panel has been initialised
    // already and OnOpen runs within the call.
    EXPECT_EQ(Take(), Hooks{"1:OnOpen"}) << "shown again: OnOpen inside open, before the fade";
    Frames(15);
    EXPECT_EQ(Take(), Hooks{"1:OnOpened"});
}

TEST_F(IngamePanelTest, ACloseDuringTheFadeInReplacesItsCallback) {
    PanelA* a = MakePanel<PanelA>("PanelA");
    a->open();
    // 4 frames are 0.08 s, well inside the fade, so the alpha must lie strictly between 0 and 1.
    Frames(4); // part of the 0.2 s
    const float partway = a->getAlpha();
    EXPECT_GT(partway, 0.f);
    EXPECT_LT(partway, 1.f);
    Take();
    a->close();
    // An ASSERT because the next line reads element 0. If the fade-in's callback stayed in the
    // list, the size would be 2 and OnOpened could still run on a closing panel.
    ASSERT_EQ(a->p_eventOnFinishedFadeList().size(), 1u) << "one fade-end callback pending at a time";
    EXPECT_EQ(a->p_eventOnFinishedFadeList()[0].MethodName(), "onfinishedFadeOut");
    Frames(1);
    // A fade-out that began from full alpha would show a value above partway after one frame.
    EXPECT_LE(a->getAlpha(), partway) << "the fade-out starts from the present alpha";
    Frames(10);
    EXPECT_EQ(Take(), (Hooks{"1:OnClose", "1:OnClosed"})) << "no OnOpened for that opening";
}

TEST_F(IngamePanelTest, FadeEndsRunOnTheTargetsTheSceneSets) {
    // The fade-in end goes to another panel's onfinishedFadeIn by name.
    PanelB::createOptions = Options::FadeOff;
    PanelB* b = MakePanel<PanelB>("PanelB");
    b->open();
    // Drops the hooks of b's own opening, so a later "2:OnOpened" can only come from a's fade.
    Take();
    PanelA* a = MakePanel<PanelA>("PanelA", true);
    a->set_Event_Target_Class_Fade_In(b);
    Frames(1);
    Take();
    a->open();
    Frames(15);
    EXPECT_EQ(Take(), Hooks{"2:OnOpened"});
    // Only a panel's own fade-end method clears its fading flag. With the target set to b, that
    // method ran on b and a still counts as fading.
    EXPECT_TRUE(a->IsFading()) << "its own fade-in end never ran";
}

TEST_F(IngamePanelTest, APanelTypeNeverRegisteredStillEndsItsFades) {
    // SetUp does not register Probe<9>, so the fade ends have to reach it without a registration.
    // No test sets its options either, so it fades both ways.
    Probe<9>* panel = MakePanel<Probe<9>>("Unregistered");
    panel->open();
    Frames(15);
    EXPECT_FALSE(panel->IsFading());
    panel->close();
    Frames(8);
    // Nothing was taken in between, so this one list covers the whole life of the panel from
    // creation to hiding.
    EXPECT_EQ(Take(), (Hooks{"9:_OnCreate", "9:OnInit", "9:OnOpen", "9:OnOpened", "9:OnClose", "9:OnClosed"}));
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
}

// The check lies in openPopup: a win or the PLAYEND mode is enough by itself to keep a panel
// without OpenableAfterEndGame closed. A plain open passes in all three cases.
TEST_F(IngamePanelTest, OpenPopupAfterTheMatchOpensOnlyPanelsOpenableAfterTheEnd) {
    struct EndCase {
        const char* name;
        bool gameWin;
        ZuE_GAME_MODE mode;
        bool opens;
    };
    for (const EndCase& c : {EndCase{"playing", false, ZuE_GAME_MODE::PLAYING, true},
                             EndCase{"won", true, ZuE_GAME_MODE::PLAYING, false},
                             EndCase{"ended", false, ZuE_GAME_MODE::PLAYEND, false}}) {
        SCOPED_TRACE(c.name);
        // Both values live in singletons that outlast the test, hence the reset after the loop.
        ZuNetworkManager::Instance().isGameWin = c.gameWin;
        ZuGameManager::Instance().set_p_modeStatus(c.mode);
        PanelA::createOptions = Options::FadeOff | Options::Closable;
        PanelB::createOptions = Options::FadeOff | Options::Closable | Options::OpenableAfterEndGame;
        PanelC::createOptions = Options::FadeOff;
        PanelA* a = MakePanel<PanelA>("PanelA", true);
        PanelB* b = MakePanel<PanelB>("PanelB", true);
        PanelC* plain = MakePanel<PanelC>("PanelC", true);
        a->openPopup();
        b->openPopup();
        plain->open();
        EXPECT_EQ(a->IsOpened(), c.opens);
        EXPECT_TRUE(b->IsOpened());
        EXPECT_TRUE(plain->IsOpened()) << "open is not subject to the check";
        // The three panels are different template instances, so they are cast to their common
        // component base to share one loop. Each must be destroyed before the next case makes its
        // types again.
        for (pf::Component* p : {static_cast<pf::Component*>(a), static_cast<pf::Component*>(b),
                                 static_cast<pf::Component*>(plain)})
            pf::DestroyImmediate(p->gameObject());
    }
    ZuNetworkManager::Instance().isGameWin = false;
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
}

TEST_F(IngamePanelTest, ADuplicatePanelIsRefusedAndTheFirstStaysWhole) {
    PanelA::createOptions = Options::FadeOff;
    PanelA* first = MakePanel<PanelA>("FirstA", true);
    // Built by hand because the test keeps the object: after the duplicate component has gone, the
    // object is what it can still ask.
    pf::SceneObject* secondObject = pf::SceneObject::CreateUI("SecondA");
    secondObject->AddComponent<pf::ui::Panel>();
    PanelA* second = secondObject->AddComponent<PanelA>();
    EXPECT_EQ(Take(), Hooks{"1:_OnCreate"});
    EXPECT_EQ(PanelA::inst(), first);
    ASSERT_FALSE(Errors().empty());
    // The error names the object that already holds the instance, which helps to find the pair in
    // a scene.
    EXPECT_NE(Errors().back().find("FirstA"), std::string::npos) << Errors().back();

    const auto listed = IngamePanelManager::Instance().getPanels();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), static_cast<Ingame_Panel_Interface*>(first)), 1);
    // Must stand before the next frame, since the refused component is still there until then.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), static_cast<Ingame_Panel_Interface*>(second)), 0);

    PanelA::inst()->open();
    EXPECT_EQ(Take(), Hooks{"1:OnOpened"}) << "the instance is the prepared one";
    Frames(1);
    // Looks the component up through its object; the pointer in second may no longer be used after
    // this frame.
    EXPECT_EQ(secondObject->GetComponent<PanelA>(), nullptr) << "the duplicate is gone";
    Take();
    pf::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Take(), Hooks{"1:_OnRemove"});
    EXPECT_EQ(PanelA::inst(), nullptr);
}

TEST_F(IngamePanelTest, InstFindsAHiddenPanelUnderTheMainCamera) {
    // With neither a panel nor a main camera, inst gives null instead of creating a panel.
    EXPECT_EQ(PanelA::inst(), nullptr);
    pf::SceneObject* cameraGo = pf::SceneObject::Create("Main Camera");
    // The tag together with the Camera component makes this the main camera, under which inst
    // looks for panels that are hidden and so not yet created.
    cameraGo->SetTag("MainCamera");
    cameraGo->AddComponent<pf::Camera>();
    pf::SceneObject* holder = pf::SceneObject::CreateUI("Popups");
    holder->transform()->SetParent(cameraGo->transform(), false);
    PanelA* hidden = MakePanel<PanelA>("PanelA", false, holder);
    EXPECT_EQ(PanelA::inst(), hidden);
    hidden->open();
    // This Take covers the inst call and the open together, so the panel was created exactly once.
    EXPECT_EQ(Take(), Hooks{"1:_OnCreate"}) << "the found panel is created as the instance";
    EXPECT_EQ(PanelA::inst(), hidden);
}

TEST_F(IngamePanelTest, TheMainColliderClosesOpenClosablePanelsUnlessOneBlocks) {
    Ingame_MainCollider* collider = MakeCollider();
    EXPECT_FALSE(collider->gameObject()->ActiveSelf()) << "hidden at creation";
    PanelA::createOptions = Options::FadeOff | Options::Closable;
    PanelB::createOptions = Options::FadeOff | Options::Closable;
    PanelC::createOptions = Options::FadeOff | Options::Static;
    PanelA* a = MakePanel<PanelA>("PanelA", true);
    PanelB* b = MakePanel<PanelB>("PanelB", true);
    PanelC* hud = MakePanel<PanelC>("Hud", true);
    hud->open();

    // A tap while hidden does nothing.
    a->open();
    collider->OnClickCloseCollider();
    EXPECT_TRUE(a->IsOpened());

    a->close();
    a->openPopup();
    b->openPopup();
    EXPECT_TRUE(collider->gameObject()->ActiveSelf());
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::CLOSE);

    // Closing one closable popup hides the collider although the other is open.
    b->close();
    EXPECT_FALSE(collider->gameObject()->ActiveSelf());
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::NONE);
    EXPECT_TRUE(a->IsOpened());

    // A blocking popup (the skill casting panel's bits) keeps everything open.
    PanelB::inst()->AddOption(Options::BlockBackEvent);
    b->openPopup();
    collider->OnClickCloseCollider();
    EXPECT_TRUE(a->IsOpened());
    EXPECT_TRUE(b->IsOpened());
    EXPECT_TRUE(Logged("[Ingame_MainCollider] IsExistBlockPanel =  true"));

    // SetOption replaces the whole set, which drops the blocking bit; a and b are both still open
    // at this point.
    b->SetOption(Options::FadeOff | Options::Closable);
    collider->SetActiveMainCollider(true);
    collider->Close();
    EXPECT_FALSE(a->IsOpened());
    EXPECT_FALSE(b->IsOpened());
    EXPECT_TRUE(hud->IsOpened()) << "only closable panels";
    EXPECT_FALSE(collider->gameObject()->ActiveSelf());
}

TEST_F(IngamePanelTest, CloseAllClosesEveryShownPanelTheHudIncluded) {
    Ingame_MainCollider* collider = MakeCollider();
    PanelA::createOptions = Options::FadeOff | Options::Closable;
    PanelB::createOptions = Options::FadeOff | Options::Static;
    PanelC::createOptions = Options::FadeOff | Options::Closable;
    PanelA* popup = MakePanel<PanelA>("Popup", true);
    PanelB* hud = MakePanel<PanelB>("Hud", true);
    PanelC* closed = MakePanel<PanelC>("Closed", true);
    // Goes by the Static bit: the HUD opens and the two closable panels stay shut.
    IngamePanelManager::Instance().openAllStaticPanel();
    EXPECT_TRUE(hud->IsOpened());
    EXPECT_FALSE(popup->IsOpened());
    popup->openPopup();
    Frames(1);
    Take();

    // The popup-only form keeps the static HUD.
    collider->CloseAllPopupPanel();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_TRUE(hud->IsOpened());
    // The third panel is active and closable but was never opened. It adds no "3:" hooks, so
    // closing goes by whether a panel is shown.
    EXPECT_EQ(Take(), (Hooks{"1:OnClose", "1:OnClosed"})) << "a panel at alpha 0 is not closed again";

    popup->openPopup();
    collider->CloseAllPanel();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(hud->IsOpened());
    EXPECT_FALSE(closed->IsOpened());
    EXPECT_FALSE(collider->gameObject()->ActiveSelf());
}

TEST_F(IngamePanelTest, ClosingReturnsThePooledItemsUnderThePanelHiddenOnesIncluded) {
    RegisterUi();
    // The pool is shared by the whole program, so it is emptied here and again at the end to keep
    // items from crossing between tests.
    OvikUIRecyclePool::ResetForTests();
    pf::SceneObject* uiRoot = pf::SceneObject::Create("UI Root");
    uiRoot->AddComponent<pf::ui::UiRoot>();
    PanelA::createOptions = Options::FadeOff;
    PanelA* a = MakePanel<PanelA>("PanelA", true, uiRoot);
    a->open();
    OvikUIRecycle_NewIcon* shown = OvikUIRecyclePool::instance()->GetUI<OvikUIRecycle_NewIcon>(a->transform());
    OvikUIRecycle_NewIcon* hidden = OvikUIRecyclePool::instance()->GetUI<OvikUIRecycle_NewIcon>(a->transform());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    // An inactive child must be returned too; a search over active children alone would leave this
    // item out of the pool.
    hidden->gameObject()->SetActive(false);
    a->close();
    EXPECT_EQ(shown->p_curState(), OvikUIRecycle::State::Refresh);
    EXPECT_EQ(hidden->p_curState(), OvikUIRecycle::State::Refresh);
    OvikUIRecyclePool::ResetForTests();
}

TEST_F(IngamePanelTest, TheRegistryListsPanelsInCreationOrderUntilRemoved) {
    PanelA* a = MakePanel<PanelA>("PanelA", true);
    PanelB* b = MakePanel<PanelB>("PanelB", true);
    // Both panels are active, so they were listed as they were created, a before b.
    EXPECT_EQ(IngamePanelManager::Instance().getPanels(),
              (std::vector<Ingame_Panel_Interface*>{a, b}));
    pf::DestroyImmediate(a->gameObject());
    EXPECT_EQ(IngamePanelManager::Instance().getPanels(), std::vector<Ingame_Panel_Interface*>{b});
    b->open();
    // b has no Closable bit, so this call must pass it over.
    IngamePanelManager::Instance().deactiveAllPopupPanel();
    EXPECT_TRUE(b->IsOpened()) << "only closable panels are hidden at once";
}

} // namespace
