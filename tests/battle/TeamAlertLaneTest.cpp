// A team player's alert lane on the manual clock: quick calls shown once per
// player, a new log clearing what still slides, banners 0.2 s apart, a log
// waiting for a banner to fade out, frozen banners after the end of play;
// the alert texts and timings, and the radial selector's directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/panels/TeamAlert.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/ChatSceneFixture.h"
#include "tests/support/CapturedLog.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::TeamAlertType;
using Duskwarden::Model::TeamPlayerLog;

// The waits in these tests are whole numbers of these frames: the 0.2 s between banners is 4 of
// them, a 1 s slide 20.
constexpr float kTeamAlertLaneStep = 0.05f;

TeamPlayerLog Log(TeamAlertType type, std::string nick = "Moss", std::string desc = "text") {
    TeamPlayerLog log;
    log.alertType = type;
    log.nickName = std::move(nick);
    log.desc = std::move(desc);
    return log;
}

// Drives a lane frame by frame and reads its banners and queue directly. The mode is set to
// PLAYING because banners freeze after the end of play, and it is put back afterwards, since
// ZuGameManager outlives the fixture.
class TeamAlertLaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(dwtest::StartChatScene(engine, kTeamAlertLaneStep), nullptr);
        RegisterUi(); // the banners' fade
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    }
    void TearDown() override {
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        if (Ingame::inst()) Ingame::Destroy();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kTeamAlertLaneStep);
    }
    // Adds half a frame before cutting, so that a quotient a hair under a whole number, as 0.15 /
    // 0.05 may be in float, still gives 3 frames rather than 2.
    void Seconds(float s) { Frames(static_cast<int>(s / kTeamAlertLaneStep + 0.5f)); }

    // The slide runs along x from -100 to 0, so a test can tell from x alone whether a banner has
    // left its start. The number of banners bounds how many logs can be on screen at once.
    PanelTeamAlert& MakeLane(int banners) {
        pf::SceneObject* root = pf::SceneObject::Create("Lane");
        PanelTeamAlert::BuildContent(*root, banners);
        auto* lane = root->AddComponent<PanelTeamAlert>();
        lane->from = {-100.f, 0.f};
        lane->to = {0.f, 0.f};
        return *lane;
    }
    // The texts of the banners on screen, in banner order.
    static std::vector<std::string> Shown(const PanelTeamAlert& lane) {
        std::vector<std::string> out;
        for (const auto& entry : lane.alertEntries) {
            if (entry->gameObject()->ActiveSelf()) out.push_back(entry->alertLog.desc);
        }
        return out;
    }
    static float X(const TeamAlertEntry& entry) { return entry.transform()->LocalPosition().x; }

    dw::test::CapturedLog log;
    // Bound while the fixture is constructed, before SetUp, so an engine must be current by then.
    pf::Engine& engine = *pf::Engine::Current();
};

// Two rules meet here. A quick call of the same type by the same player is dropped while the first
// is queued or shown, leaving "a". Another log is taken and clears what still waits or slides,
// leaving "b"; MadeItem, being no quick call, is taken even when repeated.
TEST_F(TeamAlertLaneTest, AQuickCallAlreadyQueuedOrShownForThePlayerIsShownOnce) {
    struct Case {
        const char* name;
        std::vector<TeamPlayerLog> logs;
        int framesBetween;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"the same call while queued", {Log(TeamAlertType::Enemy, "Moss", "a"), Log(TeamAlertType::Enemy, "Moss", "b")},
         0, {"a"}},
        {"the same call while shown", {Log(TeamAlertType::Enemy, "Moss", "a"), Log(TeamAlertType::Enemy, "Moss", "b")},
         4, {"a"}},
        {"two different calls", {Log(TeamAlertType::Enemy, "Moss", "a"), Log(TeamAlertType::Help, "Moss", "b")}, 0,
         {"b"}},
        {"the same call of another player",
         {Log(TeamAlertType::Enemy, "Moss", "a"), Log(TeamAlertType::Enemy, "Wren", "b")}, 0, {"b"}},
        {"an event twice", {Log(TeamAlertType::MadeItem, "Moss", "a"), Log(TeamAlertType::MadeItem, "Moss", "b")}, 0,
         {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelTeamAlert& lane = MakeLane(3);
        std::vector<std::string> seen;
        lane.ShowLog(c.logs[0]);
        // With 0 frames the second log arrives before any time has passed; 4 frames put the first
        // banner 0.2 s in, past its fade-in and still sliding.
        Frames(c.framesBetween);
        lane.ShowLog(c.logs[1]);
        // A log that was taken clears the sliding one; the survivor is shown.
        Seconds(0.5f);
        EXPECT_EQ(Shown(lane), c.shown);
        EXPECT_TRUE(lane.queueAlert.empty());
        pf::Destroy(lane.gameObject());
        Frames(1);
    }
}

TEST_F(TeamAlertLaneTest, AKillLogClearsTheSlidingCallAtOnceAndPlaysTheKillBanner) {
    PanelTeamAlert& lane = MakeLane(3);
    lane.ShowLog(Log(TeamAlertType::Enemy, "Moss", "enemy"));
    // 0.2 s in, the 0.1 s fade-in is over and the slide has begun, so the call is one that a new
    // log may clear.
    Frames(4);
    ASSERT_EQ(Shown(lane), std::vector<std::string>{"enemy"});
    TeamAlertEntry& sliding = *lane.alertEntries[0];
    ASSERT_FALSE(sliding.IsDone());

    lane.ShowLog(Log(TeamAlertType::Kill_Player, "Moss", "kill"));
    EXPECT_TRUE(sliding.IsDone());
    EXPECT_FALSE(sliding.gameObject()->ActiveSelf()) << "cleared in the same call";
    // The running pass puts it on its next free banner.
    Seconds(0.25f);
    ASSERT_EQ(Shown(lane), std::vector<std::string>{"kill"});
    // Looked up by its active flag because the banner is the next free one and its index is not
    // fixed here. The ASSERT above guarantees that one is found before the result is dereferenced.
    const TeamAlertEntry& kill = **std::find_if(lane.alertEntries.begin(), lane.alertEntries.end(),
                                                [](const auto& e) { return e->gameObject()->ActiveSelf(); });
    EXPECT_TRUE(kill.kill->gameObject()->ActiveSelf());
    EXPECT_FALSE(kill.arrow->ActiveSelf());
    EXPECT_FALSE(kill.desc->gameObject()->ActiveSelf());
}

// Logs queued while the lane is hidden wait for the team view to start a
// pass; a new log on a shown lane would clear the banners still sliding.
TEST_F(TeamAlertLaneTest, BannersEnterAFifthOfASecondApartAndALogWaitsForAFreeBanner) {
    {
        PanelTeamAlert& lane = MakeLane(3);
        lane.gameObject()->SetActive(false);
        for (const char* nick : {"A", "B", "C"}) lane.ShowLog(Log(TeamAlertType::Enemy, nick, nick));
        lane.gameObject()->SetActive(true);
        lane.StartShowAlert();
        EXPECT_EQ(Shown(lane), std::vector<std::string>{"A"});
        Seconds(0.15f);
        EXPECT_EQ(Shown(lane).size(), 1u) << "not yet 0.2 s";
        // 0.25 s in all, past the first gap; the next wait brings it to 0.45 s, past the second
        // gap at 0.4 s.
        Seconds(0.1f);
        EXPECT_EQ(Shown(lane).size(), 2u);
        Seconds(0.2f);
        EXPECT_EQ(Shown(lane), (std::vector<std::string>{"A", "B", "C"}));
        pf::Destroy(lane.gameObject());
        Frames(1);
    }
    PanelTeamAlert& lane = MakeLane(1);
    lane.gameObject()->SetActive(false);
    for (const char* nick : {"A", "B"}) lane.ShowLog(Log(TeamAlertType::Enemy, nick, nick));
    lane.gameObject()->SetActive(true);
    lane.StartShowAlert();
    // 0.1 s fade-in, 1 s move, 2 s fade-out.
    Seconds(3.f);
    // At 3.0 s A still has 0.1 s of its 3.1 s to go and B waits for the only banner. At 3.4 s A
    // has gone and B has taken it; the last wait, up to 6.9 s, covers B's own 3.1 s too.
    EXPECT_EQ(Shown(lane), std::vector<std::string>{"A"});
    Seconds(0.4f);
    EXPECT_EQ(Shown(lane), std::vector<std::string>{"B"});
    EXPECT_TRUE(lane.queueAlert.empty());
    Seconds(3.5f);
    EXPECT_TRUE(Shown(lane).empty());
    EXPECT_TRUE(lane.IsDone());
    EXPECT_TRUE(lane.alertEntries[0]->IsDone());
}

TEST_F(TeamAlertLaneTest, AfterTheEndOfPlayANewBannerStaysAtItsStart) {
    PanelTeamAlert& lane = MakeLane(2);
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    lane.ShowLog(Log(TeamAlertType::Help));
    Seconds(4.f);
    // 4 s is more than the 3.1 s a banner lives while playing, so one still on screen shows that
    // the fade-out is held as well as the slide.
    ASSERT_EQ(Shown(lane).size(), 1u);
    EXPECT_FLOAT_EQ(X(*lane.alertEntries[0]), lane.from.x);

    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    // Clear is needed first: the frozen banner still shows a Help call by Moss, and the same call
    // again would be dropped as a repeat. It also frees the first banner, which is the one checked
    // below.
    lane.Clear();
    lane.ShowLog(Log(TeamAlertType::Help));
    Seconds(0.5f);
    EXPECT_GT(X(*lane.alertEntries[0]), lane.from.x) << "while playing it slides";
}

TEST_F(TeamAlertLaneTest, ClearEmptiesTheQueueAndHidesEveryBannerAndAHiddenLaneWaits) {
    PanelTeamAlert& lane = MakeLane(1);
    lane.ShowLog(Log(TeamAlertType::Enemy, "A", "1"));
    // Put into the queue by hand, as ShowLog would clear A to make way. With the only banner
    // taken, B is still waiting when Clear is called.
    lane.queueAlert.push_back(Log(TeamAlertType::Enemy, "B", "2"));
    Frames(2);
    lane.Clear();
    EXPECT_TRUE(lane.IsDone());
    EXPECT_TRUE(lane.queueAlert.empty());
    Seconds(4.f);
    EXPECT_TRUE(Shown(lane).empty());

    lane.gameObject()->SetActive(false);
    lane.ShowLog(Log(TeamAlertType::Help, "A", "queued"));
    Frames(2);
    EXPECT_EQ(lane.queueAlert.size(), 1u) << "a hidden lane only queues";
}

// One row per kind checks three separate rules: the text, the slide time and whether repeats are
// held back. For SkillUse the 7 in option1 gives "TEAM_HUD_7"; ReviveStart passes option2 through
// as "9.5", while Attack ignores its "x".
TEST(TeamAlertTypeTest, TextsAndTimesOfTheAlertKinds) {
    struct Case {
        TeamAlertType type;
        int option1;
        const char* option2;
        std::string desc;
        float move;
        bool quickCall;
    };
    // Keys without a text database read as themselves.
    const std::vector<Case> cases = {
        {TeamAlertType::None, 0, "", "", 1.f, false},
        {TeamAlertType::Enemy, 0, "", "여기 적이 있어!", 1.f, true},
        {TeamAlertType::Monster, 0, "", "여기 야생동물이 있어!", 1.f, true},
        {TeamAlertType::RunAway, 0, "", "흩어져", 1.f, true},
        {TeamAlertType::Help, 0, "", "도와줘", 1.f, true},
        {TeamAlertType::Attack, 0, "x", "", 1.f, false},
        {TeamAlertType::KIll_Monster, 0, "", "", 2.f, false},
        {TeamAlertType::Kill_Player, 0, "", "", 2.f, false},
        {TeamAlertType::Assist, 0, "", "", 2.f, false},
        {TeamAlertType::DeadTeamPlayer, 0, "", "으윽.. 더는 힘들것 같아..", 1.f, false},
        {TeamAlertType::ReviveStart, 0, "9.5", "9.5", 1.f, false},
        {TeamAlertType::SkillUse, 7, "", "TEAM_HUD_7", 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(TeamAlertTypeExtension::GetDesc(c.type, c.option1, c.option2), c.desc);
        EXPECT_FLOAT_EQ(TeamAlertTypeExtension::GetMoveDuration(c.type), c.move);
        // Of the kinds listed, true for just the four calls the radial selector offers; this is
        // what makes a repeat of them be dropped.
        EXPECT_EQ(TeamAlertTypeExtension::IsDelayAlert(c.type), c.quickCall);
    }
}

TEST(TeamAlertTypeTest, ARevivesTimeIsReadWithAPointAndABadTextStartsNoCountdown) {
    struct Case {
        const char* text;
        std::optional<float> seconds;
    };
    // Plain digits with an optional point count, and the whole text has to fit. strtof would take
    // several of the refused ones: "nan", "inf", "1e3", "-1", a leading space, or the 9.5 at the
    // front of "9.5s".
    const std::vector<Case> cases = {
        {"9.5", 9.5f}, {"10", 10.f}, {"0", 0.f}, {"0.25", 0.25f},
        {"9,5", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt}, {"[[]FF0000]9.5", std::nullopt},
        {"9.5s", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e3", std::nullopt},
        {" 9.5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // "0" gives a value and not an absence. The comparison can be exact because 9.5, 10, 0 and
        // 0.25 are all exact in binary.
        EXPECT_EQ(TeamAlertTypeExtension::ReviveSeconds(c.text), c.seconds);
    }
}

// Two signs choose the quarter: y > x or not, and x + y above zero or not. For (-0.3, 0.31), y is
// larger and the sum is 0.01, so it is Monster, upwards; at (-0.3, 0.3) the sum is 0 and falls to
// Enemy, left. The dead zone ends at 0.11 itself, which already picks.
TEST(TeamAlertSelectorTest, TheDeadZoneAndTheQuadrantsBetweenTheDiagonals) {
    struct Case {
        float x, y;
        TeamAlertType pick;
    };
    const std::vector<Case> cases = {
        {0.f, 0.f, TeamAlertType::None},
        {0.f, 0.1099f, TeamAlertType::None},
        {0.f, 0.11f, TeamAlertType::Monster},
        {0.f, -0.11f, TeamAlertType::RunAway},
        {-0.5f, 0.f, TeamAlertType::Enemy},
        {0.5f, 0.f, TeamAlertType::Help},
        {0.f, 0.5f, TeamAlertType::Monster},
        {0.f, -0.5f, TeamAlertType::RunAway},
        // On the diagonal x + y = 0 with y > x: the sign of x + y decides.
        {-0.3f, 0.3f, TeamAlertType::Enemy},
        {-0.3f, 0.31f, TeamAlertType::Monster},
        // On the diagonal y = x: the y <= x side.
        {0.3f, 0.3f, TeamAlertType::Help},
        {-0.3f, -0.3f, TeamAlertType::RunAway},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(TeamAlertSelector::Pick(c.x, c.y), c.pick);
    }
}

// The selector over a toggle at the world origin, seen by an orthographic
// camera; drags are given in world units from the toggle.
class TeamAlertSelectorDragTest : public TeamAlertLaneTest {
protected:
    void SetUp() override {
        TeamAlertLaneTest::SetUp();
        pf::SceneObject* cameraObject = pf::SceneObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        // The view reaches 5 units above and below the centre, so a drag of 1 unit is 1/5 = 0.2 of
        // half the screen's height, past the dead zone of 0.11, while (0.05, 0.05) comes to about
        // 0.014 and stays inside.
        camera->SetOrthographicSize(5.f);
        pf::SceneObject* view = pf::SceneObject::Create("Team");
        selector = view->AddComponent<TeamAlertSelector>();
        selector->toggle = pf::Ref<pf::Transform>(pf::CreateChild(*view, "Toggle")->transform());
        pf::SceneObject* wheel = pf::CreateChild(*view, "TeamMessage");
        wheel->SetActive(false);
        selector->teamMassgae = pf::Ref<pf::SceneObject>(wheel);
        selector->selectedCancel = pf::Ref<pf::ui::Sprite>(pf::CreateChild(*wheel, "Cancel")->AddComponent<pf::ui::Sprite>());
        for (TeamAlertType type : {TeamAlertType::Enemy, TeamAlertType::Monster, TeamAlertType::RunAway,
                                   TeamAlertType::Help}) {
            pf::SceneObject* entryObject = pf::CreateChild(*wheel, "Entry");
            auto* entry = entryObject->AddComponent<SelectTeamAlertEntry>();
            entry->alertType = type;
            entry->highlight = pf::Ref<pf::ui::Sprite>(entryObject->AddComponent<pf::ui::Sprite>());
            selector->alertEntryList.emplace_back(entry);
        }
        Frames(1);
    }
    // Expects finger 0 to be down already. The target lies in the toggle's plane, z = 0, and the
    // frames after the move let the selector read the new position.
    void DragTo(float x, float y) {
        const pf::Vector3 screen = camera->WorldToScreenPoint({x, y, 0.f});
        pf::Input::Driver().TouchMove(0, {screen.x, screen.y});
        Frames(2);
    }
    std::vector<TeamAlertType> Highlighted() const {
        std::vector<TeamAlertType> out;
        for (const auto& entry : selector->alertEntryList) {
            if (entry->highlight->Enabled()) out.push_back(entry->alertType);
        }
        return out;
    }

    pf::Camera* camera = nullptr;
    TeamAlertSelector* selector = nullptr;
};

TEST_F(TeamAlertSelectorDragTest, ADragHighlightsItsDirectionAndADragBackToTheToggleCancels) {
    const pf::Vector3 centre = camera->WorldToScreenPoint({0.f, 0.f, 0.f});
    pf::Input::Driver().TouchBegin(0, {centre.x, centre.y});
    selector->OnClickDownToggle();
    EXPECT_TRUE(selector->teamMassgae->ActiveSelf());
    struct Step {
        float x, y;
        TeamAlertType pick;
    };
    // The finger is not lifted between steps, so each must also put out the highlight of the one
    // before; the last returns to the toggle and leaves nothing lit but the cancel sprite.
    for (const Step& step : {Step{0.f, 1.f, TeamAlertType::Monster}, Step{-1.f, 0.f, TeamAlertType::Enemy},
                             Step{0.f, -1.f, TeamAlertType::RunAway}, Step{1.f, 0.f, TeamAlertType::Help},
                             Step{0.05f, 0.05f, TeamAlertType::None}}) {
        SCOPED_TRACE(static_cast<int>(step.pick));
        DragTo(step.x, step.y);
        EXPECT_EQ(selector->Selection(), step.pick);
        EXPECT_EQ(selector->selectedCancel->Enabled(), step.pick == TeamAlertType::None);
        const std::vector<TeamAlertType> lit =
            step.pick == TeamAlertType::None ? std::vector<TeamAlertType>{} : std::vector<TeamAlertType>{step.pick};
        EXPECT_EQ(Highlighted(), lit);
    }
    selector->OnClickUpToggle();
    pf::Input::Driver().TouchEnd(0);
    Frames(2);
    EXPECT_FALSE(selector->teamMassgae->ActiveSelf());
    EXPECT_EQ(selector->Selection(), TeamAlertType::None);
}

TEST_F(TeamAlertLaneTest, AMissingSelectorEntryIsLoggedAndSendsNothing) {
    PanelSelectTeamAlert* selector = pf::SceneObject::Create("Selector")->AddComponent<PanelSelectTeamAlert>();
    // A null entry must be reported rather than dereferenced. The text below has to equal the
    // logged one letter for letter, odd spelling included.
    selector->OnClickAlertEnrty(nullptr);
    const auto errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[PanelrMacroAlert.OnClickAlertEntry] entry is null"),
              errors.end());
}

// --- the selector under a perspective camera ---

// The battle scene's main camera sees the UI in perspective, from the UI's
// own plane: the drag is read on the screen, the dead zone being 0.11 of
// half the screen's height.
class TeamAlertSelectorPerspectiveTest : public TeamAlertSelectorDragTest {
protected:
    void SetUp() override {
        TeamAlertSelectorDragTest::SetUp();
        camera->SetOrthographic(false);
        camera->transform()->SetPosition({0.f, 0.f, 0.f});
    }
};

TEST_F(TeamAlertSelectorPerspectiveTest, ADragInPixelsPicksPastTheDeadZoneOnly) {
    const pf::Vector3 centre = camera->WorldToScreenPoint(selector->toggle->Position());
    // The dead zone in pixels: a screen 1000 pixels high would give 0.11 * 1000 / 2 = 55. Offsets
    // are given in pixels because the toggle lies in the camera's own plane, at depth zero, where
    // world units have no usable size on the screen.
    const float limit = TeamAlertSelector::kDeadZone * camera->PixelRect().height / 2.f;
    ASSERT_GT(limit, 1.f);
    pf::Input::Driver().TouchBegin(0, {centre.x, centre.y});
    selector->OnClickDownToggle();
    struct Case {
        float dx, dy;
        TeamAlertType pick;
    };
    for (const Case& c : {Case{limit * 0.98f, 0.f, TeamAlertType::None}, Case{limit * 1.02f, 0.f, TeamAlertType::Help},
                          Case{0.f, limit * 1.02f, TeamAlertType::Monster}, Case{-limit * 1.02f, 0.f, TeamAlertType::Enemy},
                          Case{0.f, -limit * 0.98f, TeamAlertType::None}, Case{0.f, -limit * 1.02f, TeamAlertType::RunAway}}) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        pf::Input::Driver().TouchMove(0, {centre.x + c.dx, centre.y + c.dy});
        Frames(2);
        EXPECT_EQ(selector->Selection(), c.pick);
    }
    selector->OnClickUpToggle();
    pf::Input::Driver().TouchEnd(0);
    Frames(2);
}

} // namespace
