// The home screen's side widgets, each built alone from its template on the
// manual clock: the live-broadcast prompt's decision and its 10 s close, the
// season-pass button's step progress, grey state and taps, the team chat's
// member cards (player text escaped), and the tournament panel's result
// label and entrant counters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/records/MatchingUser.h"
#include "data/records/ZovuzaPassRecords.h"
#include "lobby/LobbyHooks.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_LobbyIsmpassButton.h"
#include "lobby/shell/ZuUIL_LobbyTeamChat.h"
#include "lobby/shell/ZuUIL_LobbyYVLive.h"
#include "lobby/shell/ZuUIL_Lobby_TournamentInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "tests/lobby/MatchingStateOverlay.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::ZovuzaPassProgress;
using pf::DateTime;

using WidgetsOverlay = lobbytest::MatchingStateOverlay;

// Base fixture for each widget group below. It gives a test one loaded lobby scene, a fresh player
// record, an empty text table and an overlay standing in for the global lobby UI. Derived fixtures
// call this SetUp first, then install their doubles and build their widget, so the widget meets a
// complete environment.
class LobbyWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time moves only by the amounts passed to engine.Step, which is what lets a test stand
        // just before and just after a deadline.
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        // A silent player takes the place of the real one, so taps make no sound. TearDown passes
        // an empty function to take it out again.
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        // With the table empty a looked-up key comes back as its own text, so tests can expect raw
        // keys such as "TOURNAMENT_USER_STATE_02". Only strings whose formatting matters are given
        // a translation.
        LocalizationDB::localData.clear();
        RegisterLobbySideWidgets();
        ZuPlayerInfo::Create();
        // The overlay is registered before any widget is built. Tests set its waiting flag to
        // imitate matchmaking and read its refusals counter afterwards.
        overlay = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<WidgetsOverlay>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, overlay);
    }
    void TearDown() override {
        dw::SetUiSoundPlayerForTests({});
        LocalizationDB::localData.clear();
        // The network manager is a singleton that outlives the fixture, so a roster or play mode
        // left here would leak into the next test. A leftover NORMAL mode, for one, would keep the
        // live prompt hidden.
        ZuNetworkManager::Instance().p_teamRoomUserList().clear();
        ZuNetworkManager::Instance().previousPlayMode = PlayMode::NONE;
        ZuPlayerInfo::Clear();
        pf::Time::Reset();
    }

    // Lays out the template's children before adding the component, so the parts already exist
    // when the widget looks for them. Init is not called here: fixtures that need it call it
    // themselves.
    template <class W>
    W* Build(const char* name) {
        pf::SceneObject* root = pf::SceneObject::Create(name);
        W::BuildTemplate(*root);
        return root->AddComponent<W>();
    }
    // A missing part is recorded as a failure but null is still returned, because EXPECT does not
    // stop the test. Callers that chain straight onto the result rely on the template having that
    // name.
    static pf::SceneObject* Part(pf::Component* widget, const char* name) {
        pf::SceneObject* part = ZuObjectFinder::FindChild(widget->gameObject(), name);
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    // The placeholder makes a missing label fail the text comparison with a readable value instead
    // of dereferencing null.
    static std::string Text(pf::Component* widget, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(widget->gameObject(), name, false);
        return label ? label->Text() : "<no label>";
    }
    // Calls the click handler directly, with no pointer input involved. The ASSERT leaves only
    // this helper, so the calling test carries on after a failure.
    static void Tap(pf::Component* widget, const char* name) {
        pf::SceneObject* button = Part(widget, name);
        ASSERT_NE(button, nullptr);
        button->GetComponent<ZuUIButton>()->OnClick();
    }
    // Steps the engine's clock by whole frames of 0.1 s.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a product that lands just under a whole
        // number does not lose a frame: 9.9 s gives 99 steps and 0.2 s gives 2.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) engine.Step(0.1f);
    }

    // Calendar time is held apart from engine time: expiry and start dates are measured against
    // this clock, frame timers against the engine. As a base member it is constructed before any
    // derived field, so a derived initializer may already call DateTime::Now().
    pf::ManualWallClock wall{DateTime(2026, 5, 1, 12, 0, 0, pf::DateTimeKind::Utc)};
    pf::Engine engine;
    WidgetsOverlay* overlay = nullptr;
};

// ---------------------------------------------------------------- live-broadcast prompt

class LiveBroadcastPromptTest : public LobbyWidgetsTest {
protected:
    // The double's answers are lambdas that read this fixture's fields at call time, so a test
    // changes a field and calls Show again without reinstalling anything. Registration requests
    // are merely counted.
    void SetUp() override {
        LobbyWidgetsTest::SetUp();
        auto& broadcasts = dwtest::Play<dw::LobbyBroadcasts, dwtest::BroadcastsDouble>();
        broadcasts.isStreamer = [this] { return streamer; };
        broadcasts.isExistMyRoom = [this] { return roomListed; };
        broadcasts.savedMyRoomStartDtm = [this] { return savedRoomStart; };
        broadcasts.createRoom = [this] { ++registrations; };
        prompt = Build<ZuUIL_LobbyYVLive>("YVLive");
        prompt->Init();
    }
    bool streamer = true;
    bool roomListed = false;
    // The defaults describe a prompt that is offered: a streamer with a saved room that is not
    // listed. Tests that only care about closing can call Show at once.
    std::optional<DateTime> savedRoomStart = DateTime::Now().AddHours(-2);
    int registrations = 0;
    ZuUIL_LobbyYVLive* prompt = nullptr;
};

// An unlisted saved room offers registration. A listed one offers an extension once it has run for
// 60 minutes, so 60 is shown and 59.9 is hidden. Not being a streamer, having no saved room, the
// alarm being off or coming from a match each hides the prompt alone.
TEST_F(LiveBroadcastPromptTest, ShowDecidesFromTheStreamerTheRoomAndTheRun) {
    struct Case {
        const char* name;
        bool streamer, saved, listed, alarmOff, played;
        double startedMinutesAgo;
        const char* desc; // none: hidden
        const char* button;
    };
    const Case cases[] = {
        {"not listed: register", true, true, false, false, false, 120, "VOZU_QuickPopup_Guide_Register1",
         "VOZU_QuickPopup_Btn_Register"},
        {"listed two hours ago: extend", true, true, true, false, false, 120, "VOZU_QuickPopup_Guide_Extend1",
         "VOZU_QuickPopup_Btn_Extend"},
        {"listed an hour ago: extend", true, true, true, false, false, 60, "VOZU_QuickPopup_Guide_Extend1",
         "VOZU_QuickPopup_Btn_Extend"},
        {"listed 30 minutes ago", true, true, true, false, false, 30, nullptr, nullptr},
        {"listed 59.9 minutes ago", true, true, true, false, false, 59.9, nullptr, nullptr},
        {"not a streamer", false, true, false, false, false, 120, nullptr, nullptr},
        {"no saved room", true, false, false, false, false, 120, nullptr, nullptr},
        {"switched off", true, true, false, true, false, 120, nullptr, nullptr},
        {"after a match", true, true, false, false, true, 120, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        streamer = c.streamer;
        roomListed = c.listed;
        // The wall clock stands still between this line and Show, so the 60-minute row is exactly
        // 60 minutes old and tests the inclusive edge.
        savedRoomStart = c.saved ? std::optional(DateTime::Now().AddMinutes(-c.startedMinutesAgo)) : std::nullopt;
        // The flag and the play mode live in shared objects and are written for every row;
        // otherwise the "switched off" row would also hide the one after it.
        ZuPlayerInfo::Get().broadcastAlarmOff = c.alarmOff;
        ZuNetworkManager::Instance().previousPlayMode = c.played ? PlayMode::NORMAL : PlayMode::NONE;
        prompt->Show();
        EXPECT_EQ(prompt->gameObject()->ActiveSelf(), c.desc != nullptr);
        if (c.desc) {
            EXPECT_EQ(Text(prompt, "Label_Desc"), c.desc);
            // Text searches below the component's own object. The sprite serves only as a handle
            // on the button, so that the "Label" found is the button's and not another one in the
            // prompt.
            EXPECT_EQ(Text(Part(prompt, "Button_Registration")->GetComponent<pf::ui::Sprite>(), "Label"), c.button);
        }
    }
}

// The two runs add up to 10.1 s, which straddles the deadline without depending on how the float
// frame times sum at exactly 10 s. The timeout sets broadcastAlarmOff, and that flag is what makes
// the later Show keep the prompt hidden. No room is registered along the way.
TEST_F(LiveBroadcastPromptTest, ClosesAfterTenSecondsAndStaysClosedOnLaterRefreshes) {
    prompt->Show();
    Run(9.9);
    EXPECT_TRUE(prompt->gameObject()->ActiveSelf()) << "9.9 s";
    Run(0.2);
    EXPECT_FALSE(prompt->gameObject()->ActiveSelf()) << "10 s";
    EXPECT_TRUE(ZuPlayerInfo::Get().broadcastAlarmOff);
    prompt->Show();
    EXPECT_FALSE(prompt->gameObject()->ActiveSelf()) << "a later lobby refresh";
    EXPECT_EQ(registrations, 0);
}

// The second Show comes at 6 s and moves the close from 10 s to 16 s. At 12 s the prompt is
// therefore still up, and 4.1 s later, at 16.1 s, it is gone.
TEST_F(LiveBroadcastPromptTest, ARefreshRestartsTheCloseAndAHiddenPromptHasNone) {
    prompt->Show();
    Run(6);
    prompt->Show();
    Run(6);
    EXPECT_TRUE(prompt->gameObject()->ActiveSelf()) << "12 s after the first show, 6 s after the second";
    Run(4.1);
    EXPECT_FALSE(prompt->gameObject()->ActiveSelf());

    // Hidden by a refresh that no longer offers it: its pending close is
    // gone, so the flag stays clear and a later offer shows again.
    ZuPlayerInfo::Get().broadcastAlarmOff = false;
    prompt->Show();
    streamer = false;
    prompt->Show();
    // Eleven seconds exceed the full delay, so a close that had survived the hiding would have
    // fired by now and set the flag.
    Run(11);
    EXPECT_FALSE(ZuPlayerInfo::Get().broadcastAlarmOff);
    streamer = true;
    prompt->Show();
    EXPECT_TRUE(prompt->gameObject()->ActiveSelf());
}

// Tapping the button ends in the same state as the timeout, hidden with the alarm off, but with
// exactly one room request made.
TEST_F(LiveBroadcastPromptTest, RegisterAsksForTheRoomAndCloses) {
    prompt->Show();
    Tap(prompt, "Button_Registration");
    EXPECT_EQ(registrations, 1);
    EXPECT_FALSE(prompt->gameObject()->ActiveSelf());
    EXPECT_TRUE(ZuPlayerInfo::Get().broadcastAlarmOff);
}

// ---------------------------------------------------------------- season-pass button

class PassButtonTest : public LobbyWidgetsTest {
protected:
    // The pass is read from the fixture through the shop double, and requests to open the detail
    // window are recorded, not carried out. The hook is installed before the widget is built.
    void SetUp() override {
        LobbyWidgetsTest::SetUp();
        dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>().activeZovuzaPass = [this] { return pass; };
        auto& hooks = dw::LobbyHooks::Get();
        hooks.zovuzaPassDetailSetData = [this](std::int32_t episode, std::int32_t status, bool force, bool popup,
                                               bool lastStep, bool story) {
            details.push_back({episode, status, force, popup, lastStep, story});
        };
        button = Build<ZuUIL_LobbyIsmpassButton>("IsmPass");
        button->Init();
    }
    // Returns an optional so the result can be assigned straight to pass, where an empty value
    // stands for no active pass.
    static std::optional<ZovuzaPassProgress> Pass(int episode, int point, DateTime expire) {
        ZovuzaPassProgress progress;
        progress.episode = episode;
        progress.point = point;
        progress.expireDtm = expire;
        return progress;
    }
    bool GroupShown() { return Part(button, "IsmPass_Activated")->ActiveSelf(); }
    float Gauge() { return Part(button, "Sprite_GaugeBg")->GetComponent<pf::ui::Slider>()->Value(); }

    // The hook fills this by position, so the field order must match the order of its arguments;
    // four neighbouring bools would swap without a compile error.
    struct Detail {
        std::int32_t episode, status;
        bool force, popup, lastStep, story;
    };
    std::optional<ZovuzaPassProgress> pass;
    std::vector<Detail> details;
    ZuUIL_LobbyIsmpassButton* button = nullptr;
};

// A step is 100 points and the gauge shows the remainder: 250 points give 50/100 and 0.5. A whole
// multiple such as 300 starts the next step at 0/100 and does not show a full bar.
TEST_F(PassButtonTest, TheGaugeShowsTheProgressWithinTheCurrentStep) {
    LocalizationDB::localData["Ismpass/Episode3/Title"] = "Ashes {0}";
    struct Case {
        int point;
        float gauge;
        const char* count;
    };
    for (const Case& c : {Case{250, 0.5f, "50/100"}, Case{300, 0.f, "0/100"}, Case{99, 0.99f, "99/100"},
                          Case{0, 0.f, "0/100"}}) {
        SCOPED_TRACE(c.point);
        pass = Pass(3, c.point, DateTime::Now().AddDays(2));
        button->SetData();
        EXPECT_TRUE(GroupShown());
        EXPECT_FLOAT_EQ(Gauge(), c.gauge);
        EXPECT_EQ(Text(button, "Label_Count"), c.count);
    }
    // The episode number appears twice: once in the "EP3. " prefix and once where it replaces {0}
    // in the translated title.
    EXPECT_EQ(Text(button, "Label_Title"), "EP3. Ashes 3");
}

// The pass ended one second ago, so SetData hides the activated group, yet the tap still passes
// episode 4 to the detail hook. The size is asserted first because indexing an empty list would be
// undefined.
TEST_F(PassButtonTest, AnExpiredPassHidesTheGroupYetItsDetailStillOpens) {
    pass = Pass(4, 10, DateTime::Now().AddSeconds(-1));
    button->SetData();
    EXPECT_FALSE(GroupShown());
    Tap(button, "Btn_IsmPass");
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].episode, 4);
    EXPECT_EQ(details[0].status, 1) << "ACTIVE";
    EXPECT_FALSE(details[0].force);
    EXPECT_FALSE(details[0].popup);
    EXPECT_TRUE(details[0].lastStep);
    EXPECT_FALSE(details[0].story);
}

// SetData is called once, so the later change has to come from the countdown itself. After 2 s one
// second is left and the group stays; after 3.5 s the expiry lies behind. Each Run supplies the
// frames in which the countdown can notice the moved wall clock.
TEST_F(PassButtonTest, TheCountdownEndRedrawsTheButton) {
    pass = Pass(1, 10, DateTime::Now().AddSeconds(3));
    button->SetData();
    EXPECT_TRUE(GroupShown());
    wall.Advance(pf::TimeSpan::FromSeconds(2));
    Run(0.2);
    EXPECT_TRUE(GroupShown());
    wall.Advance(pf::TimeSpan::FromSeconds(1.5));
    Run(0.2);
    EXPECT_FALSE(GroupShown()) << "the expiry passed: the end callback drew the button again";
}

// While the overlay reports waiting, a tap is counted as a refusal and never reaches the detail
// hook. Grey is applied to both the button and the gauge sprite, and SetData must clear both again
// once waiting ends.
TEST_F(PassButtonTest, WhileMatchingTheButtonIsGreyAndRefuses) {
    pass = Pass(2, 10, DateTime::Now().AddDays(1));
    overlay->waiting = true;
    button->SetData();
    EXPECT_TRUE(Part(button, "Btn_IsmPass")->GetComponent<ZuUIButton>()->IsGrayScale());
    EXPECT_TRUE(Part(button, "Sprite_GaugeBg")->GetComponent<pf::ui::Sprite>()->IsGray());
    Tap(button, "Btn_IsmPass");
    EXPECT_EQ(overlay->refusals, 1);
    EXPECT_TRUE(details.empty());
    overlay->waiting = false;
    button->SetData();
    EXPECT_FALSE(Part(button, "Btn_IsmPass")->GetComponent<ZuUIButton>()->IsGrayScale());
    EXPECT_FALSE(Part(button, "Sprite_GaugeBg")->GetComponent<pf::ui::Sprite>()->IsGray());
}

// ---------------------------------------------------------------- team chat

class TeamChatTest : public LobbyWidgetsTest {
protected:
    // The local player is number 1 and is stored before the chat is built. The chat needs that
    // number to tell the player's own roster entry from the team mates.
    void SetUp() override {
        LobbyWidgetsTest::SetUp();
        auto user = std::make_shared<Duskwarden::Model::User>();
        user->userNum = 1;
        ZuPlayerInfo::Get().UpdateUserData(user);
        chat = Build<ZuUIL_LobbyTeamChat>("TeamChat");
        chat->Init();
    }
    // Replaces the whole roster. Mates are numbered from 10, so none of them collides with the
    // local player's number 1.
    void Team(int others, bool withSelf = true) {
        auto& list = ZuNetworkManager::Instance().p_teamRoomUserList();
        list.clear();
        if (withSelf) list.push_back(Member(1, "me", false));
        for (int i = 0; i < others; ++i) list.push_back(Member(10 + i, "mate" + std::to_string(i), false));
    }
    static std::shared_ptr<MatchingUser> Member(std::int64_t userNum, std::string nickname, bool batchEnd) {
        auto member = std::make_shared<MatchingUser>();
        member->userNum = userNum;
        member->nickname = std::move(nickname);
        member->batchEnd = batchEnd;
        return member;
    }
    // Whether a card counts as empty is decided by its member, not by its label, and is written as
    // "-". Nicknames come back in card order.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& item : chat->p_items())
            names.push_back(item->p_matchingUser() ? Text(item.Get(), "Label_NicName") : "-");
        return names;
    }
    ZuUIL_LobbyTeamChat* chat = nullptr;
};

// There are three cards for the others. Team(4) makes a roster of five: the player is skipped,
// mate0 to mate2 fill the cards and mate3 is left out. Team(0) checks that cards filled earlier
// lose their member.
TEST_F(TeamChatTest, EachCardShowsOneOtherMemberAndSurplusMembersAreNotShown) {
    ASSERT_EQ(chat->p_items().size(), 3u);
    Team(2);
    chat->UpdateData();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"mate0", "mate1", "-"})) << "a team of three";
    EXPECT_TRUE(Part(chat->p_items()[2].Get(), "Sprite_Empty")->ActiveSelf());
    EXPECT_FALSE(Part(chat->p_items()[0].Get(), "Sprite_Empty")->ActiveSelf());
    Team(3);
    chat->UpdateData();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"mate0", "mate1", "mate2"}));
    Team(4);
    chat->UpdateData();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"mate0", "mate1", "mate2"})) << "one more than the cards";
    Team(0);
    chat->UpdateData();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-"})) << "the cards are emptied again";
}

// batchEnd set to true is the placing case here: the league icon is that of League::NONE and the
// tier mark is hidden. The expected nickname goes through EscapeSymbols too, so the test demands
// escaping without fixing its exact form.
TEST_F(TeamChatTest, NicknamesAreTextAndAPlacingMemberShowsTheLeagueZeroIcon) {
    auto& list = ZuNetworkManager::Instance().p_teamRoomUserList();
    list = {Member(1, "me", false), Member(7, "[ff0000]admin[-]", true)};
    chat->UpdateData();
    const auto& card = chat->p_items()[0];
    EXPECT_EQ(Text(card.Get(), "Label_NicName"), pf::ui::Markup::EscapeSymbols("[ff0000]admin[-]"));
    pf::SceneObject* league = Part(card.Get(), "Sprite_League");
    EXPECT_TRUE(league->ActiveSelf());
    EXPECT_EQ(league->GetComponent<pf::ui::Sprite>()->SpriteName(),
              Duskwarden::Model::LeagueExtension::GetIconName(Duskwarden::Model::League::NONE));
    EXPECT_FALSE(Part(card.Get(), "Sprite_Tier")->ActiveSelf()) << "no tier mark while placing";
    EXPECT_FALSE(Part(card.Get(), "Texture_Character")->ActiveSelf());
    EXPECT_FALSE(Part(card.Get(), "Sprite_TournamentTitle")->ActiveSelf());
}

TEST_F(TeamChatTest, OpenAndTheCloseButton) {
    chat->Open();
    EXPECT_TRUE(chat->gameObject()->ActiveSelf());
    Tap(chat, "Btn_Close");
    EXPECT_FALSE(chat->gameObject()->ActiveSelf());
}

// ---------------------------------------------------------------- tournament panel

class TournamentPanelTest : public LobbyWidgetsTest {
protected:
    // The double's address is kept so that a single test can install further answers. The summary
    // starts empty, which means not participating. Only the strings needed to check placeholder
    // filling are translated.
    void SetUp() override {
        LobbyWidgetsTest::SetUp();
        events = &dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>();
        events->tournamentSummary = [this] { return summary; };
        LocalizationDB::localData["TOURNAMENT_PRELIMINARY"] = "Prelims";
        LocalizationDB::localData["TOURNAMENT_USER_STATE_01"] = "Won the {0}";
        panel = Build<ZuUIL_Lobby_TournamentInfo>("TournamentInfo");
    }
    // emplace starts a new summary each time, so entries from an earlier call are dropped. Each
    // pair is a stage followed by the ranking reached in it.
    void Participate(int stage, std::vector<std::pair<int, int>> entries) {
        summary.emplace();
        summary->stage = stage;
        for (auto [entryStage, ranking] : entries) {
            Duskwarden::Model::TournamentEntry entry;
            entry.stage = entryStage;
            entry.ranking = ranking;
            summary->userEntryList.push_back(entry);
        }
    }
    std::optional<TournamentApi::TournamentSummary> summary;
    dwtest::EventsDouble* events = nullptr;
    ZuUIL_Lobby_TournamentInfo* panel = nullptr;
};

// With stage 3 running, the entry for stage 2 decides the label. The stage 1 win is there as a
// decoy: were it picked up, ranks 4 and 0 would read "Won the Prelims" instead of nothing.
TEST_F(TournamentPanelTest, TheUserStateFollowsThePreviousStagesRanking) {
    struct Case {
        int ranking;
        const char* state;
    };
    for (const Case& c : {Case{1, "Won the Prelims"}, Case{2, "TOURNAMENT_USER_STATE_02"},
                          Case{3, "TOURNAMENT_USER_STATE_03"}, Case{4, ""}, Case{0, ""}}) {
        SCOPED_TRACE(c.ranking);
        Participate(3, {{1, 1}, {2, c.ranking}});
        panel->SetData(2);
        EXPECT_EQ(Text(panel, "Label_UserState"), c.state);
    }
    Participate(3, {{1, 1}, {3, 1}});
    panel->SetData(2);
    EXPECT_EQ(Text(panel, "Label_UserState"), "") << "no entry of the stage before";
    // No summary at all has its own text, unlike a participant who merely lacks an entry for the
    // previous stage and gets an empty label.
    summary.reset();
    panel->SetData(2);
    EXPECT_EQ(Text(panel, "Label_UserState"), "TOURNAMENT_USER_STATE_04") << "not participating";
}

TEST_F(TournamentPanelTest, TheTitleNamesTheChosenLeagueAndTheRunningStage) {
    LocalizationDB::localData["TOURNAMENT_FINAL"] = "Final";
    LocalizationDB::localData["TOURNAMENT_08"] = "{0} league, {1}";
    bool final = false;
    // The answer is read from a local by reference, so the loop can flip it between calls. It may
    // only be asked while this test body is running.
    events->isTournamentFinalStage = [&] { return final; };
    events->tournamentSelectedLeagueBorderName = [] { return std::string("Wolf"); };
    for (const bool isFinal : {false, true}) {
        final = isFinal;
        panel->SetData(2);
        EXPECT_EQ(Text(panel, "Label_Title"), isFinal ? "Wolf league, Final" : "Wolf league, Prelims");
    }
}

// Modes 1 to 4 light the character at index mode - 1. Modes 0 and 5 match no index and show none,
// though the panel still stores them as given.
TEST_F(TournamentPanelTest, SetDataShowsTheModesCharacterOnly) {
    for (int mode : {1, 2, 3, 4, 0, 5}) {
        SCOPED_TRACE(mode);
        panel->SetData(mode);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Part(panel, ZuUIL_Lobby_TournamentInfo::CHARACTER_OBJECT_NAMES[i])->ActiveSelf(), i + 1 == mode);
        EXPECT_EQ(static_cast<int>(panel->p_mode()), mode);
    }
    // The loop ends on mode 5, so this reads that mode's title key, with the number padded to two
    // digits.
    EXPECT_EQ(Text(panel, "Label_ModeTitle"), "TOURNAMENT_MODE_05");
}

// Three billion does not fit a signed 32-bit integer, so the prize has to stay 64-bit all the way
// to the label. A zero is written as "0", which keeps it distinct from the blank counters that
// SetData leaves.
TEST_F(TournamentPanelTest, TheCountersUseThousandsSeparatorsAndSetDataEmptiesThem) {
    panel->UpdateTournamentInfo(12345, 3'000'000'000LL);
    EXPECT_EQ(Text(panel, "Label_Participant_Count"), "12,345");
    EXPECT_EQ(Text(panel, "Label_PrizeMoney_Count"), "3,000,000,000");
    panel->UpdateTournamentInfo(0, 0);
    EXPECT_EQ(Text(panel, "Label_Participant_Count"), "0");
    EXPECT_EQ(Text(panel, "Label_PrizeMoney_Count"), "0");
    panel->SetData(1);
    EXPECT_EQ(Text(panel, "Label_Participant_Count"), "");
    EXPECT_EQ(Text(panel, "Label_Participant"), "TOURNAMENT_09");
}

// Stage 2 is running, so the stage 1 ranking picks the text: ranks 1 to 3 give keys 04 to 06 and
// no participation gives 07. Rank 4 must leave the box closed.
TEST_F(TournamentPanelTest, TheTooltipExplainsThePreviousStagesRankingOrNothing) {
    pf::SceneObject* tipObject = pf::SceneObject::Create("UIG_TooltipBox");
    ZuUIG_ToolTipBox::BuildTemplate(*tipObject); // the template adds the tip itself
    auto* tip = tipObject->GetComponent<ZuUIG_ToolTipBox>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_TooltipBox, tip);
    engine.Step(0.1f); // started and hidden, as the UI manager leaves it once made
    ASSERT_EQ(ZuUIManager::Instance().p_tooltipBox(), tip);
    // Reads the label only while the box is active, since a closed box may still hold the text of
    // the previous case.
    auto message = [&] {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(tipObject, "Label_Message", false);
        return tipObject->ActiveSelf() && label ? label->Text() : std::string("<hidden>");
    };
    struct Case {
        const char* name;
        std::optional<int> ranking; // none: not participating
        const char* shown;
    };
    const Case cases[] = {
        {"first", 1, "TOURNAMENT_TOOLTIP_04"},
        {"second", 2, "TOURNAMENT_TOOLTIP_05"},
        {"third", 3, "TOURNAMENT_TOOLTIP_06"},
        {"fourth", 4, "<hidden>"},
        {"not participating", std::nullopt, "TOURNAMENT_TOOLTIP_07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        summary.reset();
        if (c.ranking) Participate(2, {{1, *c.ranking}, {2, 0}});
        panel->OnClick_Btn_ToolTip();
        EXPECT_EQ(message(), c.shown);
        // The box is shared by all rows, so it is closed and given half a second of frames before
        // the next one. Otherwise the "fourth" row could find the box still open from "third".
        if (tipObject->ActiveSelf()) tip->Close();
        Run(0.5);
    }
}

} // namespace
