// The waiting room: its states and their entry actions, the count-down and
// the card reveal on the manual clock, the room notices as the battle
// connection's receiver delivers them, the owner's buttons and their gates,
// bad input from the server, and a room against the development server's
// battle peer from creation to the battle scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app/ZuGameManager.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "core/app/Roles.h"
#include "data/model/FightRecords.h"
#include "data/model/RoomResults.h"
#include "data/player/ZuInvenManager.h"
#include "data/tables/GameDB.h"
#include "lobby/gameready/NormalMatchingModeExt.h"
#include "data/model/MatchSideRecords.h"
#include "data/records/BattleOptionParam.h"
#include "platform/ui/Markup.h"
#include "tests/lobby/WaitingRoomFixture.h"
#include "tests/support/WidgetTaps.h"

namespace waitingtest {
namespace {

using Duskwarden::Model::ChangeCharacter;
using Duskwarden::Model::ChatModel;
using Duskwarden::Model::DeathInfoClass;
using Duskwarden::Model::MyInfoData;
using Duskwarden::Model::PlayModeExtension;

// Drives the room in two ways: through the receiver's notices, as a server message would arrive,
// and by calls on the room itself. A test makes at most one receiver but may reopen the screen
// many times, which the table tests use to give each row a fresh room.
class GameWaitingTest : public WaitingRoomFixture {
protected:
    // The battle connection's solo receiver, as the socket makes it.
    Ingame_Socket_Notification* Receiver() {
        // Created on first use, as not every test needs it. The host is kept over scene loads
        // because a test may reload the lobby between rows, and the stored pointer must stay
        // valid.
        if (!receiver) {
            pf::SceneObject* host = pf::SceneObject::Create("Receiver");
            pf::DontDestroyOnLoad(host);
            receiver = host->AddComponent<Ingame_Socket_Notification>();
        }
        return receiver;
    }
    static ChangeCharacter Change(const Character& c) {
        ChangeCharacter change;
        change.character = c;
        return change;
    }
    // Leaves and re-enters the screen, which ends its routines.
    void Reopen(PlayMode mode) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        // One frame runs between leaving and reopening, so a count or reveal from the row before
        // has ended when the new room opens.
        engine.Step(0.016f);
        Open(mode);
    }

    Ingame_Socket_Notification* receiver = nullptr;
};

// --- The states ---

TEST_F(GameWaitingTest, EachStateRunsItsEntryActionInARoom) {
    struct Row {
        State state;
        std::function<void(GameWaitingTest&)> check;
    };
    // The checks run right after the state is set, with no frame in between, so they cover what an
    // entry action does at once: the count-down already reads 3 here.
    const std::vector<Row> rows = {
        {State::NONE,
         [this](GameWaitingTest&) {
             EXPECT_TRUE(Shown("RoomInfo"));
             EXPECT_FALSE(Shown("Label_WaitRoomState"));
         }},
        {State::WAIT,
         [this](GameWaitingTest&) {
             EXPECT_TRUE(Room()->p_waitStartTime().has_value());
             EXPECT_FALSE(Shown("AverageLeague")) << "a fresh room shows no average league";
         }},
        {State::COUNT_DOWN,
         [this](GameWaitingTest&) {
             EXPECT_FALSE(Shown("RoomInfo"));
             EXPECT_FALSE(Shown("Button_Close"));
             EXPECT_EQ(StateText(), "게임이 시작됩니다... 3");
         }},
        {State::SELECT_CHARACTER, [](GameWaitingTest&) { EXPECT_EQ(Room()->p_partTeamRoom()->p_time, 30); }},
        {State::EXIT_BAN,
         [this](GameWaitingTest&) { EXPECT_EQ(StateText(), "곧 게임이 시작됩니다. 조금만 기다려주세요"); }},
        {State::START,
         [this](GameWaitingTest&) {
             EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
             EXPECT_TRUE(InScene(ZuE_GAMESCENE_TYPE::Ingame));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        Reopen(PlayMode::HIDDEN);
        Room()->SetData_UserList(Players(2), 0, {}, {}, {});
        // A league is known in every row, yet the WAIT row expects no average league, so a stored
        // value alone must not bring that part up.
        Room()->SetAvgLeague(League::MOUSE3);
        // Puts the room into NONE first, so that the later states are entered from a known one.
        // The WAIT row goes without this step and takes the room as filling left it.
        if (row.state != State::WAIT) Room()->set_p_waitRoomStatus(State::NONE);
        Room()->set_p_waitRoomStatus(row.state);
        // START's entry loads the battle scene, which takes the lobby's screens with it.
        if (row.state != State::START) {
            EXPECT_EQ(Room()->p_waitRoomStatus(), row.state);
        }
        row.check(*this);
    }
}

TEST_F(GameWaitingTest, ARoomCountsThreeToOneAndAnObservingOwnerGoesToTheSpectatorScene) {
    struct Row {
        const char* name;
        bool observer;
        ZuE_GAMESCENE_TYPE scene;
    };
    for (const Row& row : {Row{"player", false, ZuE_GAMESCENE_TYPE::Ingame},
                           Row{"observing owner", true, ZuE_GAMESCENE_TYPE::Observer}}) {
        SCOPED_TRACE(row.name);
        // The first row ends in the battle scene, so the second needs the lobby loaded again
        // before it can enter a room.
        ReloadLobby();
        EnterRoom(PlayMode::HIDDEN, 2);
        if (row.observer) Room()->SetObserver(true, MyNick(), Me());
        Room()->set_p_waitRoomStatus(State::COUNT_DOWN);
        std::vector<std::string> shown{StateText()};
        // The samples at 0.95, 1.05, 2.05, 2.95 and 3.05 s lie 0.05 s to one side of a change,
        // which leaves room for the frame length. Each number stands for one second, and the scene
        // loads at 3 s, not before.
        Seconds(0.95f);
        EXPECT_EQ(StateText(), shown.back()) << "the first number stays a whole second";
        Seconds(0.1f); // 1.05 s
        shown.push_back(StateText());
        Seconds(1.f); // 2.05 s
        shown.push_back(StateText());
        EXPECT_EQ(shown, (std::vector<std::string>{"게임이 시작됩니다... 3", "게임이 시작됩니다... 2",
                                                   "게임이 시작됩니다... 1"}));
        Seconds(0.9f); // 2.95 s
        EXPECT_FALSE(ZuGameManager::Instance().IsLoadedScene(row.scene));
        Seconds(0.1f);
        EXPECT_TRUE(InScene(row.scene));
    }
}

TEST_F(GameWaitingTest, AQueueMatchRevealsItsCardsThenCountsFromEight) {
    Open(PlayMode::NORMAL);
    Room()->SetData_UserList(Players(7), 0, {}, {}, {});
    EXPECT_EQ(ShownCards(), 7) << "the matched room's cards stand blank";
    EXPECT_NE(StateText().find("을 찾고 있습니다."), std::string::npos) << StateText();
    // Entering the count hides the blank cards and reveals them again one by one, which is why the
    // same seven cards are now counted from 1 upwards.
    Room()->set_p_waitRoomStatus(State::COUNT_DOWN);
    EXPECT_FALSE(Shown("Button_Start"));
    EXPECT_FALSE(Shown("UIL_Chat"));
    // One card each 0.2 s, from the first at once.
    for (int shown = 1; shown <= 7; ++shown) {
        EXPECT_EQ(ShownCards(), shown) << "at " << (shown - 1) * 0.2 << " s";
        Seconds(0.2f);
    }
    EXPECT_EQ(CardsShown(), (std::vector<bool>{true, true, true, true, true, true, true, false, false, false}));
    // Then the three empty slots at 0.1 s each before the count.
    Seconds(0.25f);
    // Seven reveals have used 1.4 s. The three empty slots add 0.3 s, so the count begins at 1.7
    // s: its text is still missing at 1.65 s, and the 8 is there at 1.75 s.
    EXPECT_EQ(StateText().find("게임이 시작됩니다..."), std::string::npos);
    Seconds(0.1f);
    EXPECT_EQ(StateText(), "게임이 시작됩니다... 8");
    std::vector<std::string> counted{StateText()};
    for (int i = 0; i < 7; ++i) {
        Seconds(1.f);
        counted.push_back(StateText());
    }
    EXPECT_EQ(counted.back(), "게임이 시작됩니다... 1");
    EXPECT_EQ(counted.size(), 8u);
    EXPECT_FALSE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame));
    // Seven seconds have passed since the 8 was read, so the text stands at 1. The scene loads
    // once that last number has had its second too.
    Seconds(1.f);
    EXPECT_TRUE(InScene(ZuE_GAMESCENE_TYPE::Ingame));
}

// --- The notices in each state ---

TEST_F(GameWaitingTest, EachNoticeInEachState) {
    // One notice with what its rows need: how to deliver it, the state it leads to, and an
    // optional further check. The check also gets the state before the notice, since a start acts
    // differently during the count.
    struct Notice {
        const char* name;
        std::function<void(GameWaitingTest&)> deliver;
        // The state after the notice, given the state before it.
        std::function<State(State)> after;
        std::function<void(GameWaitingTest&, State)> check;
    };
    const Character joiner = Player(777, "Joiner");
    const std::vector<Notice> notices = {
        {"exitBan", [this](GameWaitingTest&) { Receiver()->ExitBan(); }, [](State) { return State::EXIT_BAN; }, {}},
        {"userJoin",
         [this, joiner](GameWaitingTest&) {
             const ChangeCharacter change = Change(joiner);
             Receiver()->UserJoin(&change);
         },
         [](State s) { return s; },
         [](GameWaitingTest&, State) { EXPECT_EQ(Room()->p_joinedUserCharacters().size(), 3u); }},
        {"userLeft",
         [this](GameWaitingTest&) {
             // 901 and P1 are the number and name of the second player that Players(2) makes, so
             // exactly that player leaves and one remains.
             const ChangeCharacter change = Change(Player(901, "P1"));
             Receiver()->UserLeft(&change);
         },
         [](State s) { return s; },
         [](GameWaitingTest&, State) { EXPECT_EQ(Room()->p_joinedUserCharacters().size(), 1u); }},
        {"userChat",
         [this](GameWaitingTest&) {
             ChatModel line;
             line.userNick = "P1";
             line.message = "hello";
             Receiver()->UserChat(&line);
         },
         [](State s) { return s; },
         [](GameWaitingTest&, State) { EXPECT_EQ(Room()->p_chat()->p_lines().back(), "P1 : hello"); }},
        {"dead",
         [this](GameWaitingTest&) {
             DeathInfoClass info;
             Receiver()->Dead(&info);
         },
         [](State) { return State::NONE; },
         [this](GameWaitingTest&, State) {
             // The text holds a backslash followed by n, two characters, and not a line break. The
             // room stays readable after the return to the lobby, which is how the loop below can
             // still check for the state NONE.
             EXPECT_EQ(box->Last().message, "30분동안 게임 시작조건을 만족하지 못해\\n로비로 돌아왔습니다.");
             EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
         }},
        // Last: a start loads the battle scene, which takes the lobby's global screens with it.
        {"startGame",
         [this](GameWaitingTest&) {
             // A first start notice begins the count; one that arrives during the count goes
             // straight to the battle.
             MyInfoData data;
             data.avgLeague = League::RABBIT2;
             Receiver()->StartGame(&data);
         },
         [](State s) { return s == State::COUNT_DOWN ? State::START : State::COUNT_DOWN; },
         [this](GameWaitingTest&, State s) {
             if (s != State::COUNT_DOWN) {
                 EXPECT_TRUE(Shown("AverageLeague"));
             }
         }},
    };
    const std::vector<State> states = {State::NONE, State::WAIT, State::COUNT_DOWN, State::SELECT_CHARACTER,
                                       State::EXIT_BAN};
    // Six notices in five states give 30 rooms, each opened anew so that no notice sees the
    // effects of another.
    for (const Notice& notice : notices) {
        for (State state : states) {
            SCOPED_TRACE(std::string(notice.name) + " in state " + std::to_string(static_cast<int>(state)));
            Reopen(PlayMode::HIDDEN);
            Room()->SetData_UserList(Players(2), 0, {}, {}, {});
            Room()->set_p_waitRoomStatus(state);
            notice.deliver(*this);
            const State expected = notice.after(state);
            // Reached by a start during the count alone. The lobby has gone by then, so the scene
            // is checked in place of the room's state, and the lobby is loaded again for whatever
            // follows.
            if (expected == State::START) {
                EXPECT_TRUE(InScene(ZuE_GAMESCENE_TYPE::Ingame));
                ReloadLobby();
                continue;
            }
            EXPECT_EQ(Room()->p_waitRoomStatus(), expected);
            if (notice.check) notice.check(*this, state);
        }
    }
}

// --- Filling the room ---

TEST_F(GameWaitingTest, AMatchedRoomWritesTheSearchTextOfItsQueue) {
    struct Row {
        PlayMode mode;
        std::string text; // "<hidden>": the label stays hidden
    };
    // The expected texts are put together from the localized mode names, so renaming a mode does
    // not break the test. NORMAL has a second line with the limits of the chosen matching mode.
    // The TEAM row expects an empty text, which is not the same as the hidden label of a private
    // room.
    const std::vector<Row> rows = {
        {PlayMode::NORMAL,
         LocalizationDB::StringFormat("{0}을 찾고 있습니다.\\n{1}", PlayModeExtension::GetName(PlayMode::NORMAL),
                                      NormalMatchingModeExt::GetLimitedDesc(Duskwarden::Model::NormalMatchingMode::Normal3))},
        {PlayMode::RANK, LocalizationDB::StringFormat("{0}을 찾고 있습니다.", PlayModeExtension::GetName(PlayMode::RANK))},
        {PlayMode::TOURNURMENT,
         LocalizationDB::StringFormat("{0}을 찾고 있습니다.", PlayModeExtension::GetName(PlayMode::TOURNURMENT))},
        {PlayMode::TEAM, ""},
        {PlayMode::HIDDEN, "<hidden>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        Reopen(row.mode);
        // Set before the room is filled, because filling writes the text. It matters to the NORMAL
        // row, whose second line gives the limits of Normal3.
        ZuPlayerInfo::Instance()->p_SelectedNormalMatching = Duskwarden::Model::NormalMatchingMode::Normal3;
        Room()->SetData_UserList(Players(3), 0, {}, {}, {});
        if (row.text == "<hidden>") EXPECT_FALSE(Shown("Label_WaitRoomState"));
        else EXPECT_EQ(StateText(), row.text);
    }
}

TEST_F(GameWaitingTest, ATeamQueueGivesTheTeamRoomItsOwnTeamWithThePlayerFirst) {
    Open(PlayMode::TEAM, ZuE_UI_PART::L_GameWaiting_TeamRoom);
    auto players = Players(6);
    // Players 0, 2 and 4 get team 2 and the others team 1. Player 0 is the local one, so its own
    // team is 2 and three members are expected below.
    for (std::size_t i = 0; i < players.size(); ++i) players[i]->teamNumber = i % 2 == 0 ? 2 : 1;
    // After the rotation the order is 1, 2, 3, 4, 5, 0. If the local player still comes first in
    // the team room, it is because the room puts it there and not because of the order of the
    // list.
    std::rotate(players.begin(), players.begin() + 1, players.end()); // the local player comes last
    Room()->SetData_UserList(players, 2, {}, {}, {});
    const auto& members = Room()->p_partTeamRoom()->p_members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->userNum, Me());
    for (const auto& m : members) EXPECT_EQ(m->teamNumber, 2);
    EXPECT_EQ(ShownCards(), 0) << "the reveal fills the cards later";
}

// --- Joins and leaves ---

TEST_F(GameWaitingTest, JoinsFillTheCardsAndOnlyTheLastOnePopsIn) {
    EnterRoom(PlayMode::HIDDEN, 1);
    dw::BattleWaitingRoom& room = *dw::RoleOf<dw::BattleWaitingRoom>();
    room.JoinUser(Change(Player(801, "Moss")));
    room.JoinUser(Change(Player(802, "Fern")));
    EXPECT_EQ(ShownCards(), 3);
    const auto cards = Cards();
    EXPECT_TRUE(cards[0]->p_isTappable());
    EXPECT_TRUE(cards[1]->p_isTappable());
    // No frame runs between the two joins, so the second join must itself finish Moss's effect:
    // card 1 is tappable at once, and card 2 alone still waits for its pop.
    EXPECT_TRUE(cards[2]->p_needJoinEffect());
    EXPECT_FLOAT_EQ(cards[2]->gameObject()->transform()->LocalScale().x, 2.f);
    room.LeftUser(Change(Player(801, "Moss")));
    EXPECT_EQ(ShownCards(), 2);
    // The cards were fetched before the leave and are still good, because the room moves the
    // records between its cards: Fern goes from card 2 to card 1.
    EXPECT_EQ(cards[1]->p_character()->userNickname, "Fern") << "the cards close up";
}

TEST_F(GameWaitingTest, TheRoomSoundsTheLastPlayersLeagueWhenItIsFilled) {
    struct Row {
        const char* name;
        PlayMode mode;
        League last;
        League mine;
        int placementGames;
        ZuE_SOUND_FX_TYPE sound; // NONE: silent
    };
    // The silent rows show one condition each: the last player has no league, the room comes from
    // a queue, or the local player is in a carnivore league with a placement count of 3 instead of
    // -1. The sound follows the last player's league and not the local one, which is MOUSE5 in the
    // rows that play.
    const std::vector<Row> rows = {
        {"a dragon", PlayMode::HIDDEN, League::DRAGON3, League::MOUSE5, -1, ZuE_SOUND_FX_TYPE::WAITROOM_READY_DRAGON},
        {"a mouse", PlayMode::AI, League::MOUSE1, League::MOUSE5, -1, ZuE_SOUND_FX_TYPE::WAITROOM_READY_MOUSE},
        {"no league", PlayMode::HIDDEN, League::NONE, League::MOUSE5, -1, ZuE_SOUND_FX_TYPE::NONE},
        {"a queue match", PlayMode::NORMAL, League::DRAGON3, League::MOUSE5, -1, ZuE_SOUND_FX_TYPE::NONE},
        {"carnivore placement", PlayMode::HIDDEN, League::DRAGON3, League::FOX3, 3, ZuE_SOUND_FX_TYPE::NONE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reopen(row.mode);
        Seconds(0.1f); // past the 0.05 s sound guard
        sounds.clear();
        ZuPlayerInfo::Instance()->p_user()->league = row.mine;
        ZuPlayerInfo::Instance()->p_carnivorousTenPlay = row.placementGames;
        auto players = Players(2);
        players.back()->league = row.last;
        Room()->SetData_UserList(players, 0, {}, {}, {});
        int roomSounds = 0;
        // Counts the sounds with values 14 to 23, the range taken as room sounds here. A silent
        // row thus fails on a sound for any league, and a sounding row on a second one; the check
        // below then asks for the right one.
        for (ZuE_SOUND_FX_TYPE s : sounds) roomSounds += static_cast<int>(s) >= 14 && static_cast<int>(s) <= 23;
        EXPECT_EQ(roomSounds, row.sound == ZuE_SOUND_FX_TYPE::NONE ? 0 : 1);
        if (row.sound != ZuE_SOUND_FX_TYPE::NONE) {
            EXPECT_EQ(CountOf(row.sound), 1);
        }
    }
}

TEST_F(GameWaitingTest, BadRoomNoticesAreLoggedAndChangeNothing) {
    EnterRoom(PlayMode::HIDDEN, 2);
    dw::BattleWaitingRoom& room = *dw::RoleOf<dw::BattleWaitingRoom>();
    room.JoinUser(Change(Player(901, "P1")));
    EXPECT_EQ(Room()->p_joinedUserCharacters().size(), 2u) << "a repeated join adds no second player";
    EXPECT_TRUE(Logged("already in the room: P1"));
    room.LeftUser(Change(Player(4242, "Ghost")));
    EXPECT_EQ(Room()->p_joinedUserCharacters().size(), 2u);
    EXPECT_TRUE(Logged("[Remove 실패] = Ghost"));
    room.JoinUser(ChangeCharacter{}); // no character at all
    room.LeftUser(ChangeCharacter{});
    EXPECT_EQ(Room()->p_joinedUserCharacters().size(), 2u);
    EXPECT_EQ(Room()->p_waitRoomStatus(), State::WAIT);
}

// --- Perks ---

TEST_F(GameWaitingTest, APerkPageReplacesAStoredEntryOnly) {
    PerkDB::Model perks;
    for (int id : {11, 21, 22, 31}) {
        PerkData row;
        row.id = id;
        perks.perkData.push_back(row);
    }
    GameDB::set_perk(std::make_shared<PerkDB>(std::move(perks)));
    Open(PlayMode::TEAM, ZuE_UI_PART::L_GameWaiting_TeamRoom);
    // The local player starts with an entry whose perks 1, 2 and 3 differ from the page's, so the
    // replacement shows plainly. Player 901 is in the room but has no entry.
    Room()->SetData_UserList(Players(2), 0, {{Me(), {1, 2, 3}}}, {}, {});
    const PerkApi::PerkPreset page(1, Me(), "page", 11, 21, 22);
    Room()->SetPerk(page);
    EXPECT_EQ(Room()->p_perkDic().at(Me()), (std::vector<std::int32_t>{11, 21, 22}));
    EXPECT_EQ(Room()->p_partTeamRoom()->p_myPerkPreset.category, 11) << "the team room shows the page";

    // One unknown perk of three is enough to refuse the page: 11 and 22 are in the table, yet the
    // stored list stays as it was and is not partly updated.
    const PerkApi::PerkPreset broken(2, Me(), "broken", 11, 99, 22);
    Room()->SetPerk(broken);
    EXPECT_EQ(Room()->p_perkDic().at(Me()), (std::vector<std::int32_t>{11, 21, 22})) << "a perk the table lacks";
    EXPECT_TRUE(Logged("not in the perk table: broken"));

    // 31 is in the table, so the missing entry is what stops this one.
    Room()->SetPerk(901, {31});
    EXPECT_FALSE(Room()->p_perkDic().contains(901)) << "a member without an entry gets none";
}

// --- Text from players ---

TEST_F(GameWaitingTest, NicknamesAndChatLinesAreShownAsTextNotMarkup) {
    EnterRoom(PlayMode::HIDDEN, 1);
    // Square brackets are markup to the labels. Read as a tag, the first part would vanish and
    // leave a plain Admin in red, so the label must hold the escaped form.
    const std::string forged = "[ff0000]Admin[-]";
    Room()->SetOwner(true, forged, 5);
    EXPECT_EQ(LabelText("Label_Nickname"), pf::ui::Markup::EscapeSymbols(forged));
    // Name and message are escaped each on its own and then joined with " : ", so neither can open
    // a tag that runs on into the other.
    Room()->UpdateChat(forged, "[s]gone[/s]");
    EXPECT_EQ(Room()->p_chat()->p_lines().back(),
              pf::ui::Markup::EscapeSymbols(forged) + " : " + pf::ui::Markup::EscapeSymbols("[s]gone[/s]"));
    EXPECT_EQ(CountOf(ZuE_SOUND_FX_TYPE::UI_CHAT), 1);
}

// A full private room as its host sees it: all ten cards shown at once, each
// on the screen, none over another card or over the room's buttons and chat,
// and a finger at each card or button reaches it.
TEST_F(GameWaitingTest, TheTenCardsOfAFullRoomLieOnTheScreenClearOfEachOtherAndOfTheButtons) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    EnterRoom(PlayMode::HIDDEN, ZuUIL_GameWaiting::MAX_JOINED_USER_COUNT);
    ASSERT_EQ(ShownCards(), ZuUIL_GameWaiting::MAX_JOINED_USER_COUNT);
    // The last card pops in at twice its size; the layout is the one it settles in.
    ASSERT_TRUE(StepUntil([&] {
        const auto cards = Cards();
        return std::none_of(cards.begin(), cards.end(), [](auto* card) { return card->p_needJoinEffect(); });
    }));
    for (ZuUIL_GameWaiting_Item* card : Cards()) EXPECT_TRUE(card->p_isTappable());
    EXPECT_EQ(dwtest::ControlsOffScreenOrOverlapping({Room()->gameObject()}, camera), std::vector<std::string>{});
    EXPECT_EQ(dwtest::ControlsNoFingerReaches(Room()->gameObject(), camera), std::vector<std::string>{});
}

// --- The owner's buttons ---

TEST_F(GameWaitingTest, StartIsRefusedAloneAndInAnUnevenTeamRoom) {
    MakeFacade();
    struct Row {
        const char* name;
        PlayMode mode;
        int players;
        int red;
        std::string box; // empty: no box
    };
    // Each row breaks one rule: a player alone, an odd number split three and two, or an even
    // number split two and four. The key and the WAIT state are set for each, so the press gets as
    // far as the player check.
    const std::vector<Row> rows = {
        {"alone", PlayMode::HIDDEN, 1, 0, "혼자서는 시작할 수 없습니다."},
        {"team room of five", PlayMode::TEAM_PRIVATE, 5, 3, "SB_FM_020"},
        {"team room with two red", PlayMode::TEAM_PRIVATE, 6, 2, "SB_FM_020"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        box->shown.clear();
        Reopen(row.mode);
        ZuNetworkManager::Instance().secretRoomKey = "ROOM-1";
        auto players = Players(row.players);
        for (int i = 0; i < row.players; ++i) players[i]->teamNumber = i < row.red ? 1 : 2;
        Room()->SetData_UserList(players, 0, {}, {}, {});
        Room()->set_p_waitRoomStatus(State::WAIT);
        Room()->OnClick_Btn_Start();
        EXPECT_EQ(box->Last().message, row.box);
        EXPECT_FALSE(Room()->p_isClickedStart());
    }
    // Without a room key, or while counting, the press does nothing at all.
    box->shown.clear();
    // Two players rule out the refusal for being alone, so the empty key is the one thing in the
    // way. The key is then put back, which leaves the count as the sole gate for the second press.
    EnterRoom(PlayMode::HIDDEN, 2);
    ZuNetworkManager::Instance().secretRoomKey.clear();
    Room()->OnClick_Btn_Start();
    ZuNetworkManager::Instance().secretRoomKey = "ROOM-1";
    Room()->set_p_waitRoomStatus(State::COUNT_DOWN);
    Room()->OnClick_Btn_Start();
    EXPECT_TRUE(box->shown.empty());
    EXPECT_FALSE(Room()->p_isClickedStart());
}

TEST_F(GameWaitingTest, AFullRoomDisablesTheComputerPlayerButton) {
    MakeFacade();
    EnterRoom(PlayMode::AI, 9);
    EXPECT_TRUE(ButtonEnabled("Button_InviteAI"));
    dw::RoleOf<dw::BattleWaitingRoom>()->JoinUser(Change(Player(990, "Tenth")));
    EXPECT_FALSE(ButtonEnabled("Button_InviteAI"));
    EXPECT_TRUE(Logged("[Lobby_WaitRoom.SetInviteAlButton] room is full -> force enable false"));
    // Calls the handler directly, past the disabled button, so the handler must refuse a full room
    // by itself. The loading display stands for a request under way.
    Room()->OnClick_Btn_InviteAI();
    EXPECT_FALSE(loading->showing) << "a full room sends no request";
}

TEST_F(GameWaitingTest, TheCloseButtonComesTwoSecondsIntoARoomAndNeverInAQueue) {
    EnterRoom(PlayMode::HIDDEN, 2);
    Seconds(1.9f);
    EXPECT_FALSE(Shown("Button_Close"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown("Button_Close"));

    Reopen(PlayMode::RANK);
    Room()->SetData_UserList(Players(2), 0, {}, {}, {});
    Room()->set_p_waitRoomStatus(State::COUNT_DOWN);
    Seconds(2.2f);
    EXPECT_FALSE(Shown("Button_Close"));
}

TEST_F(GameWaitingTest, TheBackKeyByStateAndMode) {
    struct Row {
        const char* name;
        PlayMode mode;
        State state;
        bool consumed;
        std::string box; // empty: no box
    };
    const std::vector<Row> rows = {
        {"counting", PlayMode::HIDDEN, State::COUNT_DOWN, true, "게임이 시작되었습니다."},
        {"waiting in a room", PlayMode::HIDDEN, State::WAIT, true, "대기방을 나가시겠습니까?"},
        {"a team queue", PlayMode::TEAM, State::SELECT_CHARACTER, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        box->shown.clear();
        Reopen(row.mode);
        Room()->set_p_waitRoomStatus(row.state);
        EXPECT_EQ(Room()->OnBack(), row.consumed);
        if (row.box.empty()) EXPECT_TRUE(box->shown.empty());
        else EXPECT_EQ(box->Last().message, row.box);
    }
}

TEST_F(GameWaitingTest, LeavingIsRefusedOnceTheCountHasBegun) {
    EnterRoom(PlayMode::HIDDEN, 2);
    // The question is put while leaving is still allowed, and the state changes under the open
    // box. OK must therefore check again: a second box refuses, and the first answer does not take
    // effect.
    Room()->ShowPopUp_LeftRoom();
    Room()->set_p_waitRoomStatus(State::EXIT_BAN);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(box->Last().message, "곧 게임이 시작됩니다.");
    EXPECT_FALSE(Room()->IsPossibleLeft());
}

// --- Ready items ---

TEST_F(GameWaitingTest, TheCountTakesEachReadyItemOnceOffTheLocalInventory) {
    using Duskwarden::Model::Goods;
    using Duskwarden::Model::GoodsType;
    using Duskwarden::Model::InvenGoods;
    ProductDB::Model model;
    // Four kinds of product: a booster that is held, a supply box, a booster of which none is
    // held, and an id without goods. The ready list below adds an id that the table lacks.
    model.products = {{"booster", Goods(GoodsType::BOOSTER, "EXP", 1)},
                      {"supply", Goods(GoodsType::SUPPLY_BOX, "BOX_A", 1)},
                      {"spent", Goods(GoodsType::BOOSTER, "GOLD", 1)},
                      {"no-goods", std::nullopt}};
    GameDB::set_product(std::make_shared<ProductDB>(std::move(model)));
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player->p_invenManager) player->p_invenManager = std::make_shared<ZuInvenManager>();
    auto hold = [&](GoodsType type, const std::string& subType, std::int32_t amount) {
        InvenGoods entry;
        entry.goodsCode = std::to_string(static_cast<int>(type)) + "-" + subType;
        entry.amount = amount;
        player->p_invenManager->Update(entry, false);
    };
    auto amount = [&](GoodsType type, const std::string& subType) {
        const InvenGoods* owned = player->p_invenManager->GetInvenGoods(type, subType);
        // -1 keeps an item without an entry apart from one held zero times.
        return owned ? owned->amount : -1;
    };
    struct Row {
        const char* name;
        League league;
        int supplyAfter;
    };
    for (const Row& row : {Row{"a herbivore league keeps its supplies", League::RABBIT1, 2},
                           Row{"a carnivore league spends them", League::FOX3, 1}}) {
        SCOPED_TRACE(row.name);
        hold(GoodsType::BOOSTER, "EXP", 3);
        hold(GoodsType::SUPPLY_BOX, "BOX_A", 2);
        hold(GoodsType::BOOSTER, "GOLD", 0);
        player->p_user()->league = row.league;
        // Of these four ids booster alone takes something from the inventory, from 3 to 2. The
        // others must be passed over without stopping the count or driving an amount below 0.
        player->p_BoosterIdList = std::vector<std::string>{"booster", "spent", "unknown", "no-goods"};
        player->p_SupplyIdList = std::vector<std::string>{"supply"};
        EnterRoom(PlayMode::HIDDEN, 2);
        Room()->set_p_waitRoomStatus(State::COUNT_DOWN);
        EXPECT_EQ(amount(GoodsType::BOOSTER, "EXP"), 2);
        EXPECT_EQ(amount(GoodsType::BOOSTER, "GOLD"), 0) << "none held, none taken";
        EXPECT_EQ(amount(GoodsType::SUPPLY_BOX, "BOX_A"), row.supplyAfter);
        // A second count in the same room (an observer's start after the players') takes nothing more.
        Room()->set_p_waitRoomStatus(State::COUNT_DOWN);
        EXPECT_EQ(amount(GoodsType::BOOSTER, "EXP"), 2);
        // The once-only rule holds within one room; leaving it lets the next row's count take its
        // items.
        Reopen(PlayMode::HIDDEN);
    }
}

// --- Against the development server's battle peer ---

class GameWaitingPeerTest : public GameWaitingTest {
protected:
    // The host flag is also set when a test joins a room. It does not make the player the owner
    // there: the joined room below has Ash as its host.
    static Duskwarden::Model::BattleOptionParam Options() {
        Duskwarden::Model::BattleOptionParam options;
        options.SetLocation("GO").SetHost(true);
        return options;
    }
};

TEST_F(GameWaitingPeerTest, ARoomFillsStartsCountsAndLoadsTheBattle) {
    peer.LoadSample("waiting-room");
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::HIDDEN;
    MakeFacade()->CreatePrivateRoom(Options(), PlayMode::HIDDEN);
    // The room is complete when the two other players of the sample have joined. Nothing below may
    // run before that, or index 2 would have no player.
    ASSERT_TRUE(StepUntil([&] { return Room()->p_joinedUserCharacters().size() == 3; }));
    EXPECT_EQ(Room()->p_waitRoomStatus(), State::WAIT);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_GameWaiting);
    EXPECT_EQ(ShownCards(), 3);
    EXPECT_EQ(Cards()[2]->p_character()->userNickname, "[ff0000]Ash");

    Room()->OnClick_Btn_Start();
    EXPECT_TRUE(Room()->p_isClickedStart());
    // The press marks the start as clicked at once, but the count begins when the server's answer
    // arrives, so it has to be waited for.
    ASSERT_TRUE(StepUntil([&] { return Room()->p_waitRoomStatus() == State::COUNT_DOWN; }));
    EXPECT_EQ(Received("startRoom").size(), 1u);
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
    std::vector<std::string> counted{StateText()};
    ASSERT_TRUE(StepUntil([&] {
        // The battle scene takes the room away, so Room() is tested before the text is read from
        // it. The list grows when the text changes, not with each frame, so it ends with three
        // entries however many frames pass.
        if (!Room()) return true;
        if (StateText() != counted.back()) counted.push_back(StateText());
        return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame);
    }));
    EXPECT_EQ(counted, (std::vector<std::string>{"게임이 시작됩니다... 3", "게임이 시작됩니다... 2",
                                                 "게임이 시작됩니다... 1"}));
    EXPECT_TRUE(InScene(ZuE_GAMESCENE_TYPE::Ingame));
}

TEST_F(GameWaitingPeerTest, TheServerRefusesAMembersStart) {
    peer.LoadSample("waiting-room");
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::HIDDEN;
    MakeFacade()->JoinPrivateRoom(Options(), "ROOM-W1", PlayMode::HIDDEN);
    ASSERT_TRUE(StepUntil([&] { return Room()->p_waitRoomStatus() == State::WAIT; }));
    EXPECT_FALSE(Room()->p_isOwner()) << "Ash hosts the joined room";
    // The owner gate only hides the button; a press still reaches the server.
    Room()->OnClick_Btn_Start();
    // Waits for the reply and then for the client to handle it, which clears the clicked mark. The
    // WAIT state and the enabled button below show that the player could press again.
    ASSERT_TRUE(StepUntil([&] { return !Replies("startRoom").empty(); }));
    ASSERT_TRUE(StepUntil([&] { return !Room()->p_isClickedStart(); }));
    EXPECT_EQ(Replies("startRoom")[0]["cod"], 4100);
    EXPECT_EQ(Room()->p_waitRoomStatus(), State::WAIT);
    EXPECT_TRUE(ButtonEnabled("Button_Start"));
}

TEST_F(GameWaitingPeerTest, ARoomEndedByDeadReturnsToTheLobbyAndLeaves) {
    peer.LoadSample("waiting-room-dead");
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::HIDDEN;
    MakeFacade()->CreatePrivateRoom(Options(), PlayMode::HIDDEN);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "30분동안 게임 시작조건을 만족하지 못해\\n로비로 돌아왔습니다.");
    EXPECT_EQ(Room()->p_waitRoomStatus(), State::NONE);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
    // The return to the lobby is the client's own step, so it has to tell the server as well.
    ASSERT_TRUE(StepUntilReceived("leftRoom"));
    EXPECT_EQ(Received("leftRoom")[0]["prm"]["waiting"], 1);
}

} // namespace
} // namespace waitingtest
