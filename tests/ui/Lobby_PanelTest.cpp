/*
 * Drives lobby panels through creation, opening, closing and destruction on a hand-stepped engine
 * and checks which hooks run, in what order and on which frame. The test panels append each hook
 * to one shared log, which a test clears just before the action it wants to judge and then
 * compares as a whole. The fixture builds panels inactive under the main camera, so that their
 * options are in place before activation runs their creation. Panel instances and the panel
 * manager are static state that outlives a test, so they are reset before each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTypes.h"
#include "ui/lobbykit/LobbyPanelManager.h"
#include "ui/lobbykit/Lobby_Panel.h"

namespace {

// One log serves all the panel classes, so the order of hooks across different panels can be
// checked too, as when a static panel has to open before a popup closes.
std::vector<std::string>& Hooks() {
    static std::vector<std::string> log;
    return log;
}

// A panel that records its hooks; its options are set in _OnCreate.
template <class Self>
class RecordingPanel : public Lobby_Panel<Self> {
public:
    // Read once, when _OnCreate runs. Changing it after activation has no effect on the panel; use
    // SetOption for that.
    int createOptions = Lobby_PanelBase::None;

protected:
    void _OnCreate() override {
        // The base class depends on the template parameter, so SetOption is only found through
        // this->.
        this->SetOption(createOptions);
        Add("_OnCreate");
    }
    void _OnRemove() override { Add("_OnRemove"); }
    void OnStart() override { Add("OnStart"); }
    void OnOpen() override { Add("OnOpen"); }
    void OnOpened() override { Add("OnOpened"); }
    void OnClose() override { Add("OnClose"); }
    void OnClosed() override { Add("OnClosed"); }

private:
    // Entries carry the object's name and not its class, for example "First._OnCreate", which
    // keeps two panels of the same class apart.
    void Add(const std::string& hook) { Hooks().push_back(this->Name() + "." + hook); }
};

// Each class passes itself as the template argument and so gets an Instance() of its own. Tests
// that need panels side by side use different classes, because a second panel of the same class
// takes the instance over.
class BroadcastPanel : public RecordingPanel<BroadcastPanel> {};
class BigPopupPanel : public RecordingPanel<BigPopupPanel> {};
class LobbyBarPanel : public RecordingPanel<LobbyBarPanel> {};

// At 60 frames a second the 0.25 s fade lasts 15 frames. Tests look at 13 frames (0.217 s) and 18
// frames (0.3 s), clear of the exact end.
constexpr float kPanelFrame = 1.f / 60.f;

class LobbyPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        engine = std::make_unique<pf::Engine>();
        pf::ui::RegisterUiTypes();
        BroadcastPanel::RegisterPanelType("BroadcastPanel");
        BigPopupPanel::RegisterPanelType("BigPopupPanel");
        LobbyBarPanel::RegisterPanelType("LobbyBarPanel");
        // Without these resets a test would start with an instance or a manager entry left by the
        // test before it, pointing at a panel from that test.
        BroadcastPanel::ResetInstanceForTests();
        BigPopupPanel::ResetInstanceForTests();
        LobbyBarPanel::ResetInstanceForTests();
        LobbyPanelManager::ResetInstanceForTests();
        Hooks().clear();
        // Only errors go to their own list; warnings and plain messages share the other. The
        // handler captures the fixture, so TearDown has to remove it by the id kept here.
        logId = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Error) errors.push_back(text);
            else lines.push_back(text);
        });
        // Lines from this logger arrive through its own view and are sorted into the same two
        // lists, so a test need not know which route a message took. The view captures the fixture
        // as well, and TearDown replaces it with an empty one.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            (level == dw::LogLevel::Error ? errors : lines).emplace_back(text);
        });
        // MakePanel hangs its panels under this object, which puts them where inst() searches.
        camera = pf::SceneObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<pf::Camera>();
    }
    void TearDown() override {
        // The engine goes first, while the log handlers and the lists they fill still exist, so
        // anything it logs on its way out has somewhere to land.
        engine.reset();
        ZuFirebase::SetLineView({});
        pf::RemoveLogHandler(logId);
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(kPanelFrame);
    }

    // A panel object under the camera, made inactive, its options given,
    // then activated (creation) unless asked otherwise.
    template <class T>
    T* MakePanel(const std::string& name, int options, bool activate = true, bool earlyAwake = false) {
        pf::SceneObject* go = pf::SceneObject::Create(name);
        go->transform()->SetParent(camera->transform());
        // Must come before the panel component is added: on an active object the creation would
        // run at once, with createOptions still None and isEarlyAwake not yet set.
        go->SetActive(false);
        go->AddComponent<pf::ui::Panel>();
        T* panel = go->AddComponent<T>();
        panel->createOptions = options;
        panel->isEarlyAwake = earlyAwake;
        // Activation runs _OnCreate within this call; OnStart waits for the first frame unless the
        // panel is opened with early awake.
        if (activate) go->SetActive(true);
        return panel;
    }
    // Needs a Panel component on the same object, which MakePanel adds.
    static float Alpha(Lobby_PanelBase* panel) { return panel->GetComponent<pf::ui::Panel>()->Alpha(); }

    std::unique_ptr<pf::Engine> engine;
    pf::SceneObject* camera = nullptr;
    int logId = 0;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
};

using O = Lobby_PanelBase::Options;

TEST_F(LobbyPanelTest, OpeningFadesInAndReportsOpenedOnceAtTheEnd) {
    auto* panel = MakePanel<BroadcastPanel>("Broadcast", O::Closable);
    Frames(1); // first frame: OnStart (closed, so no OnOpen)
    // Puts the panel into the hidden state a finished fade-out leaves, inactive at alpha 0, so
    // open() has to activate it and fade from the very start.
    panel->deactivePanel();
    panel->setPanelAlpha(0.f);
    Hooks().clear();

    panel->open();
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_TRUE(panel->IsOpened(false)) << "open from the call on";
    EXPECT_FALSE(panel->IsOpened(true)) << "not while the fade-in runs";
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast.OnOpen"})) << "enabling after the first frame";
    Frames(13); // 0.217 s of the 0.25 s fade
    EXPECT_FALSE(panel->IsOpened(true));
    EXPECT_LT(Alpha(panel), 1.f);
    // 18 frames in all, 0.3 s, so the 0.25 s fade is over.
    Frames(5);
    EXPECT_TRUE(panel->IsOpened(true));
    EXPECT_FLOAT_EQ(Alpha(panel), 1.f);
    // Half a second more, to show that OnOpened does not come again once the fade has ended.
    Frames(30);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast.OnOpen", "Broadcast.OnOpened"}));
    EXPECT_EQ(panel->eventOnFinishedFadeList.size(), 1u) << "one finish callback, never more";

    Hooks().clear();
    panel->close();
    EXPECT_FALSE(panel->IsOpened(false));
    EXPECT_TRUE(panel->IsFading());
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast.OnClose"}));
    // The fade-out mirrors the fade-in: OnClose comes with the call, OnClosed and the hiding of
    // the object only when the 0.25 s are over.
    Frames(13);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast.OnClose"}));
    Frames(5);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast.OnClose", "Broadcast.OnClosed"}));
    EXPECT_FALSE(panel->IsFading());
    EXPECT_FALSE(panel->gameObject()->ActiveSelf()) << "the fade-out end hides the object";
    EXPECT_FLOAT_EQ(Alpha(panel), 0.f);
    EXPECT_TRUE(panel->eventOnFinishedFadeList.empty());
}

TEST_F(LobbyPanelTest, OpeningAnOpenPanelOrClosingAClosedOneCallsNoHook) {
    auto* panel = MakePanel<BroadcastPanel>("Broadcast", O::Closable);
    Frames(1);
    Hooks().clear();
    // The panel's object is active here but it was never opened; closing goes by the open state
    // and not by whether the object is active.
    panel->close();
    EXPECT_TRUE(Hooks().empty());
    panel->open();
    // 20 frames, 0.333 s, finish the fade, so the second open() meets a panel that is fully open.
    Frames(20);
    Hooks().clear();
    panel->open();
    Frames(20);
    EXPECT_TRUE(Hooks().empty());
    EXPECT_TRUE(panel->IsOpened(true));
}

TEST_F(LobbyPanelTest, WithFadeOffOpenAndCloseEndAtOnce) {
    auto* panel = MakePanel<BroadcastPanel>("Broadcast", O::Closable | O::FadeOff);
    Frames(1);
    panel->deactivePanel();
    // Starts from half alpha, so the 1.0 after open() shows that the value is set outright. No
    // frame is stepped in between, and both hooks of each pair come within the call.
    panel->setPanelAlpha(0.5f);
    Hooks().clear();
    panel->open();
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast.OnOpen", "Broadcast.OnOpened"}));
    EXPECT_FLOAT_EQ(Alpha(panel), 1.f);
    EXPECT_TRUE(panel->IsOpened(true));
    Hooks().clear();
    panel->close();
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast.OnClose", "Broadcast.OnClosed"}));
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(panel), 0.f);
}

TEST_F(LobbyPanelTest, ClosingDuringTheFadeInEndsWithTheFadeOutOnly) {
    auto* panel = MakePanel<BroadcastPanel>("Broadcast", O::Closable);
    Frames(1);
    panel->open();
    // 5 frames are 0.083 s, a third of the way into the fade-in. The 30 frames after close() would
    // be enough for either fade to end, so a surviving fade-in callback would show up as OnOpened.
    Frames(5);
    Hooks().clear();
    panel->close();
    Frames(30);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast.OnClose", "Broadcast.OnClosed"}))
        << "the fade-in's end is replaced, not run";
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
}

TEST_F(LobbyPanelTest, CreationRegistersTakesTheInstanceAndAStaticPanelIsOpenFromIt) {
    auto* bar = MakePanel<LobbyBarPanel>("Bar", O::Static);
    EXPECT_EQ(LobbyBarPanel::Instance(), bar);
    EXPECT_TRUE(bar->IsOpened(false)) << "static: open from its creation";
    EXPECT_EQ(bar->uiPanel.Get(), bar->GetComponent<pf::ui::Panel>());
    EXPECT_EQ(bar->Event_Target_Class_Fade_In(), bar);
    EXPECT_EQ(bar->Event_Target_Class_Fade_Out(), bar);
    ASSERT_EQ(LobbyPanelManager::Instance().getPanels().size(), 1u);
    Frames(1);
    // A static panel gets OnOpen on its first frame, right after OnStart, though nothing called
    // open(). A panel without the Static option stays closed there and gets OnStart alone.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Bar._OnCreate", "Bar.OnStart", "Bar.OnOpen"}));
}

TEST_F(LobbyPanelTest, ReturnBackIsForOpenPopupPanelsOnly) {
    auto* bar = MakePanel<LobbyBarPanel>("Bar", O::Static | O::FadeOff);
    auto* popup = MakePanel<BroadcastPanel>("Broadcast", O::Closable | O::FadeOff);
    Frames(1);
    // Closed first, so that its reopening by the popup's ReturnBack can be seen below.
    bar->close();
    Hooks().clear();
    popup->ReturnBack();
    EXPECT_TRUE(Hooks().empty()) << "a closed panel";
    bar->open();
    bar->ReturnBack();
    EXPECT_TRUE(bar->IsOpened(false)) << "a static panel stays";
    bar->close();
    popup->open();
    Hooks().clear();
    popup->ReturnBack();
    EXPECT_TRUE(bar->IsOpened(false)) << "the static panels open first";
    EXPECT_FALSE(popup->IsOpened(false));
    // With FadeOff on both panels the whole exchange ends inside ReturnBack, so the first and last
    // log entries prove the order: the bar opens before the popup has closed.
    EXPECT_EQ(Hooks().front(), "Bar.OnOpen");
    EXPECT_EQ(Hooks().back(), "Broadcast.OnClosed");
}

TEST_F(LobbyPanelTest, ClosingThePopupGroupLeavesStaticUnclosableAndFadingPanels) {
    auto* bar = MakePanel<LobbyBarPanel>("Bar", O::Static);
    auto* broadcast = MakePanel<BroadcastPanel>("Broadcast", O::Closable);
    auto* big = MakePanel<BigPopupPanel>("Big", O::BigPopup);
    Frames(1);
    auto& manager = LobbyPanelManager::Instance();
    broadcast->open();
    big->open();
    // Lets both fades finish, since IsOpenedPopupPanel(true) counts only panels that are fully
    // open.
    Frames(20);
    EXPECT_TRUE(manager.IsOpenedPopupPanel(true));
    manager.closeAllPopupPanel();
    EXPECT_FALSE(broadcast->IsOpened(false));
    EXPECT_TRUE(big->IsOpened(false)) << "not closable";
    EXPECT_TRUE(bar->IsOpened(false)) << "static";
    // The big popup is still open at this point, so an open panel with BigPopup alone does not
    // count as an open popup here.
    EXPECT_FALSE(manager.IsOpenedPopupPanel(false));
    Frames(20);

    broadcast->open(); // still fading in
    manager.closeAllPopupPanel();
    EXPECT_TRUE(broadcast->IsOpened(false)) << "a panel still fading open is left";
    EXPECT_FALSE(manager.IsOpenedPopupPanel(true));
    EXPECT_TRUE(manager.IsOpenedPopupPanel(false));
    Frames(20);

    // Goes further than closeAllPopupPanel: it also closes the big popup, which lacks Closable,
    // and then opens the static panels again.
    manager.returnLobby();
    Frames(20);
    EXPECT_FALSE(broadcast->IsOpened(false));
    EXPECT_FALSE(big->IsOpened(false));
    EXPECT_TRUE(bar->IsOpened(true)) << "closed with the rest, then opened again";
    // The panel passed in is the one spared, so the bar stays open while the rest would be closed.
    manager.closeAll(bar);
    EXPECT_TRUE(bar->IsOpened(false));
    manager.closeAllStaticPanel();
    EXPECT_FALSE(bar->IsOpened(false));
    manager.openAllStaticPanel();
    EXPECT_TRUE(bar->IsOpened(false));
    EXPECT_FALSE(broadcast->IsOpened(false));
}

TEST_F(LobbyPanelTest, WholeSetFlagQuestions) {
    struct Case {
        int options;
        bool backkeyException, bigPopup, closable, isStatic, fadeOff;
    };
    // Two of the questions compare the whole option set: UponPanel alone is a back key exception
    // but Closable with UponPanel is not, and BigPopup stops counting once FadeOff joins it. The
    // other three look for their own flag, so Static with OpenableAfterEndGame is still static.
    const Case cases[] = {
        {O::UponPanel, true, false, false, false, false},
        {O::Closable | O::UponPanel, false, false, true, false, false},
        {O::BigPopup, false, true, false, false, false},
        {O::BigPopup | O::FadeOff, false, false, false, false, true},
        {O::Static | O::OpenableAfterEndGame, false, false, false, true, false},
        {O::None, false, false, false, false, false},
    };
    auto* panel = MakePanel<BroadcastPanel>("Broadcast", O::None);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // SetOption replaces the earlier set, which lets the rows share one panel; AddOption,
        // checked after the loop, joins its flag to what is there.
        panel->SetOption(c.options);
        EXPECT_EQ(panel->IsBackkeyException(), c.backkeyException);
        EXPECT_EQ(panel->IsBigPopup(), c.bigPopup);
        EXPECT_EQ(panel->IsClosable(), c.closable);
        EXPECT_EQ(panel->IsStaticPanel(), c.isStatic);
        EXPECT_EQ(panel->IsFadeOff(), c.fadeOff);
    }
    panel->SetOption(O::Closable);
    panel->AddOption(O::UponPanel);
    EXPECT_EQ(panel->GetOptions(), O::Closable | O::UponPanel);
}

TEST_F(LobbyPanelTest, InstFindsAnInactivePanelUnderTheMainCameraAndInstanceDoesNotSearch) {
    auto* panel = MakePanel<BroadcastPanel>("Broadcast", O::Closable, /*activate=*/false);
    // The panel was never activated, so its creation has not run and nothing has set the instance.
    // inst() then searches, finds it although it is inactive, and stores it for Instance().
    EXPECT_EQ(BroadcastPanel::Instance(), nullptr);
    EXPECT_EQ(BroadcastPanel::inst(), panel);
    EXPECT_EQ(BroadcastPanel::Instance(), panel) << "remembered";

    BigPopupPanel* elsewhere = nullptr;
    {
        pf::SceneObject* go = pf::SceneObject::Create("Big");
        go->SetActive(false);
        elsewhere = go->AddComponent<BigPopupPanel>();
    }
    EXPECT_EQ(BigPopupPanel::inst(), nullptr) << "not under the main camera";
    // An instance that is already set is returned without a search, so inst() now gives the very
    // object it could not find a moment ago.
    BigPopupPanel::SetInstance(elsewhere);
    EXPECT_EQ(BigPopupPanel::inst(), elsewhere);
}

TEST_F(LobbyPanelTest, EarlyAwakeOpenRunsTheSetUpAtOnceAndOnlyOnce) {
    auto* panel = MakePanel<BroadcastPanel>("Broadcast", O::Closable | O::FadeOff, /*activate=*/false,
                                            /*earlyAwake=*/true);
    // The object is still inactive, yet the whole set-up runs inside open(), including OnStart,
    // which otherwise waits for the first frame. FadeOff brings OnOpened into the same call.
    panel->open();
    EXPECT_TRUE(panel->IsInitialized());
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Broadcast._OnCreate", "Broadcast.OnStart", "Broadcast.OnOpen",
                                                 "Broadcast.OnOpened"}));
    EXPECT_EQ(LobbyPanelManager::Instance().getPanels().size(), 1u);
    EXPECT_TRUE(panel->IsClosable()) << "the options _OnCreate set are kept";
    Hooks().clear();
    // The engine now gets its own chance to create and start the panel; a second _OnCreate or
    // OnStart would appear in the cleared log.
    Frames(2);
    EXPECT_TRUE(Hooks().empty()) << "the engine's first frame finds it initialised";
    EXPECT_TRUE(errors.empty());
}

TEST_F(LobbyPanelTest, ASecondPanelOfAClassLogsTakesTheInstanceAndIsNotRegistered) {
    auto* first = MakePanel<BroadcastPanel>("First", O::Closable);
    auto* second = MakePanel<BroadcastPanel>("Second", O::Closable);
    // An ASSERT, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Second"), std::string::npos);
    EXPECT_EQ(BroadcastPanel::Instance(), second);
    EXPECT_EQ(LobbyPanelManager::Instance().getPanels(), (std::vector<Lobby_Panel_Interface*>{first}));
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"First._OnCreate"})) << "no hooks for the second";

    // The first is no longer the instance; destroying it must still take it
    // out of the manager, which would otherwise keep a dead panel.
    pf::DestroyImmediate(first->gameObject());
    EXPECT_TRUE(LobbyPanelManager::Instance().getPanels().empty());
    EXPECT_EQ(Hooks().back(), "First._OnCreate") << "no _OnRemove for a panel that is not the instance";
    // Walks the manager's list, so an entry left behind for a destroyed panel would be used here.
    LobbyPanelManager::Instance().closeAll();

    pf::DestroyImmediate(second->gameObject());
    EXPECT_EQ(BroadcastPanel::Instance(), nullptr);
}

TEST_F(LobbyPanelTest, DestroyingTheInstanceForgetsItLeavesTheManagerAndRunsOnRemove) {
    auto* panel = MakePanel<BroadcastPanel>("Broadcast", O::Closable);
    auto* bar = MakePanel<LobbyBarPanel>("Bar", O::Static);
    pf::DestroyImmediate(panel->gameObject());
    EXPECT_EQ(BroadcastPanel::Instance(), nullptr);
    EXPECT_EQ(LobbyPanelManager::Instance().getPanels(), (std::vector<Lobby_Panel_Interface*>{bar}));
    EXPECT_EQ(Hooks().back(), "Broadcast._OnRemove");
}

TEST_F(LobbyPanelTest, TheManagerKeepsOneEntryPerPanelAndFindsByPredicate) {
    auto* broadcast = MakePanel<BroadcastPanel>("Broadcast", O::Closable);
    auto* bar = MakePanel<LobbyBarPanel>("Bar", O::Static);
    auto& manager = LobbyPanelManager::Instance();
    // Drops whatever the creation of the two panels logged, so the single line expected below
    // comes from addPanel. Creation had already registered the panel, which makes this call the
    // duplicate.
    lines.clear();
    manager.addPanel(broadcast);
    EXPECT_EQ(manager.getPanels().size(), 2u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[Lobby_Panel] already exist panel = Broadcast");

    Lobby_Panel_Interface* found = nullptr;
    // The bar was registered second, so finding it shows that the predicate decides and not the
    // position.
    manager.findPanel([](Lobby_Panel_Interface* p) { return p->IsStaticPanel(); },
                      [&](Lobby_Panel_Interface* p) { found = p; });
    EXPECT_EQ(found, bar);
    manager.findPanel([](Lobby_Panel_Interface*) { return false; }, [&](Lobby_Panel_Interface*) { FAIL(); });
    // A match with an empty callback has to pass quietly.
    manager.findPanel([](Lobby_Panel_Interface*) { return true; }, {});

    Frames(1);
    manager.openPanel(broadcast);
    EXPECT_TRUE(broadcast->IsOpened(false));
    manager.removePanel(broadcast);
    manager.closePanel(broadcast);
    EXPECT_TRUE(broadcast->IsOpened(false)) << "not registered: left alone";
}

} // namespace
