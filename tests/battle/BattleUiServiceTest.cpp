// The battle UI service in the built battle scene: one widget per class made
// from its template on first use, opened and closed by class and by group,
// and the failures that make nothing and are tried again on the next call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ZuBattleUI.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_Casting.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/panels/ZuUIB_SupplyEffect.h"
#include "battle/panels/ZuUIB_SupplyPanel.h"
#include "core/app/BackKeyControl.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/battle/BattleUiFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Group = ZuE_BattleUIGroupType;

// Shared by the widgets of every test here, so SetUp empties it before anything is built.
std::vector<std::string> journal;

// Widgets whose calls are written to the journal. They carry the plain
// names of marked classes, which gives them those markers: the warning
// message (top; opened before its data) and the starting-set toast
// (centre; closed with the match).
class JournalWidget : public ZuBattleUI {
public:
    void Init() override { journal.push_back(Name("Init")); }
    void Clear() override {}
    // The data is ignored and only the call is noted, so a test may pass any value, such as the
    // plain 1 used below.
    void SetData(const pf::Box&) override { journal.push_back(Name("SetData")); }
    // Noted before the base call, so the journal keeps the order in which the service made its
    // calls.
    void Open() override {
        journal.push_back(Name("Open"));
        ZuBattleUI::Open();
    }
    void Close() override {
        journal.push_back(Name("Close"));
        ZuBattleUI::Close();
    }
    // Pure virtual, and read only from calls made on a finished widget; a base constructor could
    // not use it yet.
    virtual std::string Tag() const = 0;

private:
    std::string Name(const char* call) const { return Tag() + "." + call; }
};
class ZuUIB_WarningMessage : public JournalWidget {
    std::string Tag() const override { return "warning"; }
};
class ZuUIB_StartSetToastMessage : public JournalWidget {
    std::string Tag() const override { return "toast"; }
};
// A class the marker table does not know.
class UnmarkedWidget : public JournalWidget {
    std::string Tag() const override { return "unmarked"; }
};

ZuCastingInfo LongCast() {
    ZuCastingInfo cast;
    cast.castingTime = 30.f;
    return cast;
}

class BattleUiServiceTest : public ::testing::Test {
protected:
    // The test templates are registered after Build but before any widget is asked for, which is
    // early enough because widgets are made on first use. If the assertion fails, the test body is
    // skipped but TearDown still runs.
    void SetUp() override {
        journal.clear();
        scene.Build(engine);
        ASSERT_NE(scene.service, nullptr) << "the battle scene places the service";
        pf::RegisterTemplate("UIB_WarningMessage",
                             [](pf::SceneObject& root) { root.AddComponent<ZuUIB_WarningMessage>(); },
                             pf::TemplateRoot::UI);
        // Without its component: the service adds it.
        pf::RegisterTemplate("UIB_ToastMessage_StartItem", [](pf::SceneObject&) {}, pf::TemplateRoot::UI);
    }
    void TearDown() override { scene.TearDown(); }

    // Relies on the assertion in SetUp, which keeps a test body from running with a null service.
    ZuBattleUIService& Service() { return *scene.service; }

    // Declared before the scene and so destroyed after it, since the scene holds a pointer to this
    // engine.
    pf::Engine engine;
    dwtest::BattleUiScene scene;
};

// Follows one widget through three stages: not made, made but hidden, and open. The activity
// queries must not make it, while GetUI makes it once and then returns the same object.
TEST_F(BattleUiServiceTest, AWidgetIsMadeOnceHiddenUnderItsAnchorRoot) {
    ZuBattleUIService& service = Service();
    ZuUIB_WarningMessage* asked = nullptr;
    EXPECT_FALSE(service.IsActiveUI<ZuUIB_WarningMessage>());
    EXPECT_FALSE(service.TryGetIsActiveUI(asked));
    EXPECT_EQ(asked, nullptr);
    EXPECT_EQ(service.CachedCount(), 0) << "asking makes nothing";

    ZuUIB_WarningMessage* warning = service.GetUI<ZuUIB_WarningMessage>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->gameObject()->ActiveSelf());
    EXPECT_EQ(warning->transform()->parent()->gameObject(), service.RootOf(ZuE_BattleUIAnchorType::TOP));
    EXPECT_EQ(service.GetUI<ZuUIB_WarningMessage>(), warning);
    EXPECT_EQ(journal, std::vector<std::string>{"warning.Init"}) << "Init once";

    // The query answers false both for a widget not yet made and for a hidden one; only the
    // pointer tells them apart, null in the first case and set in the second.
    EXPECT_FALSE(service.TryGetIsActiveUI(asked));
    EXPECT_EQ(asked, warning) << "made but hidden";
    service.OpenUI<ZuUIB_WarningMessage>();
    EXPECT_TRUE(service.TryGetIsActiveUI(asked));
    // The warning is the only widget made, so its groups alone decide both answers: it is in the
    // early-open group and not in the match-end group.
    EXPECT_TRUE(service.IsActiveUI(Group::EARLY_OPEN));
    EXPECT_FALSE(service.IsActiveUI(Group::BATTLE_END_CLOSE));
}

// Closing goes through the same making step as opening, so Init comes before Close. The journal
// holds no Open, and the widget still counts as cached afterwards.
TEST_F(BattleUiServiceTest, ClosingAClassNeverOpenedMakesItAndClosesIt) {
    Service().CloseUI<ZuUIB_WarningMessage>();
    EXPECT_EQ(journal, (std::vector<std::string>{"warning.Init", "warning.Close"}));
    EXPECT_EQ(Service().CachedCount(), 1);
    EXPECT_FALSE(Service().IsActiveUI<ZuUIB_WarningMessage>());
}

// The warning belongs to the early-open group, so it gets Open and then SetData; the toast does
// not, so its data arrives first. Init leads in both cases, since each call is the first use of
// its class.
TEST_F(BattleUiServiceTest, OpeningWithDataOpensEarlyWidgetsFirstAndOthersAfterTheirData) {
    Service().OpenUI<ZuUIB_WarningMessage>(1);
    Service().OpenUI<ZuUIB_StartSetToastMessage>(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"warning.Init", "warning.Open", "warning.SetData", "toast.Init",
                                                 "toast.SetData", "toast.Open"}));
    // The toast's template is registered with an empty builder, so the service has to add the
    // component itself and logs that it did.
    EXPECT_TRUE(scene.Logged("Missing Component ZuUIB_StartSetToastMessage. If possible, directly add components"));
}

// Six widgets are made and five of them list the match-end group. The warning is the odd one out,
// so it must still be open after the group is closed.
TEST_F(BattleUiServiceTest, TheMatchEndGroupClosesEveryMadeWidgetButTheWarning) {
    ZuBattleUIService& service = Service();
    service.OpenUI<ZuUIB_SupplyEffect>(2);
    service.OpenUI<ZuUIB_Casting>(LongCast());
    service.OpenUI<ZuUIB_WarningMessage>();
    service.OpenUI<ZuUIB_StartSetToastMessage>();
    service.OpenUI<ZuUIB_SupplyPanel>(ZuSupplyUIInfo{});
    // GetUI leaves a new widget hidden, so the drone is switched on by hand; otherwise its closing
    // would prove nothing.
    service.GetUI<ZuUIB_SupplyDrone>()->SetActive(true);

    // The effect was made first and the panel fifth, so the list holds them in that order. The
    // drone is missing because its class does not list the supply group, whatever its name
    // suggests.
    const std::vector<ZuBattleUI*> supply = service.GetGroupUIList(Group::SUPPLY);
    ASSERT_EQ(supply.size(), 2u);
    EXPECT_EQ(supply[0], service.GetUI<ZuUIB_SupplyEffect>()) << "in the order made";
    EXPECT_EQ(supply[1], service.GetUI<ZuUIB_SupplyPanel>());
    EXPECT_EQ(service.GetGroupUI(Group::BATTLE_END_CLOSE).size(), 5u);
    EXPECT_EQ(service.GetGroupUI(Group::NONE).size(), 0u);

    service.CloseUI(Group::BATTLE_END_CLOSE);
    // A group is active if any of its widgets is, so a false answer here means that all five were
    // hidden.
    EXPECT_FALSE(service.IsActiveUI(Group::BATTLE_END_CLOSE));
    EXPECT_FALSE(service.IsActiveUI(Group::SUPPLY));
    EXPECT_TRUE(service.IsActiveUI<ZuUIB_WarningMessage>());
    EXPECT_EQ(service.CachedCount(), 6) << "closing keeps every widget";
}

TEST_F(BattleUiServiceTest, AGroupTestNeedsAWidgetWhoseClassListsTheGroup) {
    // Held through the base pointer on purpose: the group test has to find the markers of the
    // object's real class, not of the pointer's type.
    ZuBattleUI* panel = Service().GetUI<ZuUIB_SupplyPanel>();
    EXPECT_TRUE(ZuBattleUIService::ContainsUIType(panel, Group::SUPPLY));
    EXPECT_TRUE(ZuBattleUIService::ContainsUIType(panel, Group::EARLY_OPEN));
    // NONE is not a wildcard: it matches no widget, even one that lists several groups.
    EXPECT_FALSE(ZuBattleUIService::ContainsUIType(panel, Group::NONE));
    EXPECT_FALSE(ZuBattleUIService::ContainsUIType(Service().GetUI<ZuUIB_SupplyDrone>(), Group::SUPPLY));
    EXPECT_FALSE(ZuBattleUIService::ContainsUIType(nullptr, Group::BATTLE_END_CLOSE));
}

TEST_F(BattleUiServiceTest, AFailedMakingIsLoggedKeepsNothingAndIsTriedAgain) {
    ZuBattleUIService& service = Service();
    // A class without marker.
    service.OpenUI<UnmarkedWidget>();
    // One call logs two errors, the first from the failed making and the second from OpenUI, which
    // then has no widget to open.
    EXPECT_TRUE(scene.LoggedError("UnmarkedWidget Not Implemented CustomAttribute. Please Add ZuBattleUIAttribute."));
    EXPECT_TRUE(scene.LoggedError("ui is Null"));

    // A template that cannot be made, then can.
    auto& load = dwtest::CoreRoles().Resources().loadInstantiate;
    // The reference above names the live hook, while this is a copy of it. Assigning through the
    // reference therefore changes what the service calls, and the copy brings the working loader
    // back.
    const auto saved = load;
    load = [](const std::string&) -> pf::SceneObject* { return nullptr; };
    EXPECT_EQ(service.GetUI<ZuUIB_WarningMessage>(), nullptr);
    EXPECT_TRUE(scene.LoggedError("UIB_WarningMessage"));
    // A failure leaves no null entry in the cache; with one, the later call could return it
    // instead of trying again.
    EXPECT_EQ(service.CachedCount(), 0);
    load = saved;
    EXPECT_NE(service.GetUI<ZuUIB_WarningMessage>(), nullptr) << "the next call tries again";
    // A single Init shows that neither the unmarked class nor the failed load got as far as
    // starting a widget.
    EXPECT_EQ(journal, std::vector<std::string>{"warning.Init"});
}

TEST_F(BattleUiServiceTest, AnAnchorWithoutRootMakesNothing) {
    ZuBattleUIService& service = Service();
    // The built scene has no root for these two anchors, and asking for one gives null.
    EXPECT_EQ(service.RootOf(ZuE_BattleUIAnchorType::TOP_LEFT), nullptr);
    EXPECT_EQ(service.RootOf(ZuE_BattleUIAnchorType::BOTTOM_RIGHT), nullptr);
    // The top root gone: every top widget fails, the centred ones still work.
    pf::DestroyImmediate(service.RootOf(ZuE_BattleUIAnchorType::TOP));
    // DestroyImmediate has already removed the root, so no frame is needed before these calls.
    // Both classes are anchored at the top, so both fail and the cache stays empty.
    service.OpenUI<ZuUIB_WarningMessage>();
    service.OpenUI<ZuUIB_SupplyDrone>(1);
    EXPECT_TRUE(scene.LoggedError("Available Anchor Type"));
    EXPECT_TRUE(scene.LoggedError("ui is Null"));
    EXPECT_EQ(service.CachedCount(), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_NE(service.GetUI<ZuUIB_SupplyPanel>(), nullptr);
}

// The service is the back-key target for both kinds, so it must tell them apart by the kind passed
// in. The first pass closes the supply panel, and the second still expects the casting bar to be
// active, so one key press must not close both.
TEST_F(BattleUiServiceTest, TheBackKeyClosesTheSupplyPanelAndTheCastingBar) {
    ZuBattleUIService& service = Service();
    for (dw::BackKeyTarget kind : {dw::BackKeyTarget::SupplyPanel, dw::BackKeyTarget::CastingPanel}) {
        ASSERT_EQ(BackKeyControl::p_target(kind), &service);
        EXPECT_FALSE(service.IsBackKeyActive(kind));
    }
    // Asking whether a kind is active makes no widget, just as with the activity queries.
    EXPECT_EQ(service.CachedCount(), 0);
    service.OpenUI<ZuUIB_SupplyPanel>(ZuSupplyUIInfo{});
    service.OpenUI<ZuUIB_Casting>(LongCast());
    for (dw::BackKeyTarget kind : {dw::BackKeyTarget::SupplyPanel, dw::BackKeyTarget::CastingPanel}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_TRUE(service.IsBackKeyActive(kind));
        service.OnBackKey(kind);
        EXPECT_FALSE(service.IsBackKeyActive(kind));
    }
}

TEST_F(BattleUiServiceTest, ThePassCodeSceneClosesTheServiceAndOpensItAgain) {
    ZuBattleUIService& service = Service();
    service.open();
    // Opening and closing are given two frames to settle before the state is checked, here and
    // after each step below.
    scene.Frames(2);
    ASSERT_TRUE(service.IsOpened());
    pf::SceneObject* socket = pf::SceneObject::Create("Ingame_Socket");
    socket->AddComponent<IngameClient>();
    Ingame_Socket* facade = socket->AddComponent<Ingame_Socket>();
    facade->ShowPassCodeEnter();
    scene.Frames(2);
    // Fatal on purpose, because HackScene further down needs the pass-code scene to be there.
    ASSERT_NE(facade->CheckHackStatus(), nullptr) << "the scene's pass-code place holds the scene";
    EXPECT_FALSE(service.IsOpened());
    EXPECT_FALSE(service.gameObject()->ActiveSelf());
    // An entry without the server's consent ends the scene without a win.
    facade->HackScene(true);
    scene.Frames(2);
    EXPECT_TRUE(service.IsOpened());
}

} // namespace
