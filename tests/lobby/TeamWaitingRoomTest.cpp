// The team waiting room's layout: the cards placed by team in the red and
// blue grids, the owner's team edit and a join that discards it, the versus
// stamp, and a private team room against the development server's battle
// peer ("changeTeam" answered by "changeTeamUser", refused from a member).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/facade/BattleWaitingRoom.h"
#include "core/app/Roles.h"
#include "data/model/BattleNotifications.h"
#include "data/model/RoomResults.h"
#include "data/records/BattleOptionParam.h"
#include "platform/engine/BoxCollider.h"
#include "platform/ui/Grid.h"
#include "tests/lobby/WaitingRoomFixture.h"
#include "tests/support/WidgetTaps.h"

namespace waitingtest {
namespace {

using Duskwarden::Model::ChangeCharacter;
using Duskwarden::Model::TeamNumber;

// Works on the room without a server: EnterTeamRoom hands the list over, Column reads where the
// cards ended up, and Teams reads the numbers in the room's own records. Comparing the last two
// tells a change of data from a change of layout.
class TeamLayoutTest : public WaitingRoomFixture {
protected:
    ZuUIL_GameWaitingPart_Team* Team() const { return Room()->p_partTeam(); }
    // A private team room of these team numbers, in list order.
    ZuUIL_GameWaiting::UserList EnterTeamRoom(const std::vector<int>& teams, bool meHosting = true) {
        Open(PlayMode::TEAM_PRIVATE, ZuE_UI_PART::L_GameWaiting_Team);
        auto players = Players(static_cast<int>(teams.size()), meHosting);
        // The numbers are written before the list is handed over, since they decide each card's
        // grid when the room lays it out. The caller gets the records back to name players by
        // their position.
        for (std::size_t i = 0; i < teams.size(); ++i) players[i]->teamNumber = teams[i];
        Room()->SetData_UserList(players, 0, {}, {}, {});
        Room()->set_p_waitRoomStatus(State::WAIT);
        return players;
    }
    // The user numbers of a grid's shown cards, in child order.
    static std::vector<std::int64_t> Column(pf::SceneObject* grid) {
        std::vector<std::int64_t> users;
        for (int i = 0; i < grid->transform()->ChildCount(); ++i) {
            pf::SceneObject* child = grid->transform()->GetChild(i)->gameObject();
            auto* card = child->GetComponent<ZuUIL_GameWaiting_Item>();
            // Hidden cards remain children of the grid, and a card may have no character yet, so
            // both are passed over. The child order is kept because it sets the place of a card in
            // the grid.
            if (card && child->ActiveSelf() && card->p_character()) users.push_back(card->p_character()->userNum);
        }
        return users;
    }
    // Turns positions in the joined list into user numbers, so a table can say {3, 0, 1, 2} for
    // the fourth player followed by the first three.
    static std::vector<std::int64_t> Nums(const ZuUIL_GameWaiting::UserList& players, std::vector<int> at) {
        std::vector<std::int64_t> nums;
        for (int i : at) nums.push_back(players[i]->userNum);
        return nums;
    }
    std::vector<int> Teams() const {
        std::vector<int> teams;
        for (const auto& c : Room()->p_joinedUserCharacters()) teams.push_back(c->teamNumber);
        return teams;
    }
    static bool Tappable(ZuUIL_GameWaiting_Item* card) {
        auto* collider = card->gameObject()->GetComponent<pf::BoxCollider>();
        return collider && collider->Enabled();
    }
    static bool ChangeButtonShown(ZuUIL_GameWaiting_Item* card) {
        pf::SceneObject* button = ZuObjectFinder::FindChild(card->gameObject(), "Btn_ChangeTeam");
        // Looks at the button's own flag and not at its parents, so a hidden card whose button was
        // left on still counts as showing it.
        return button && button->ActiveSelf();
    }
};

TEST_F(TeamLayoutTest, TheSetUpMakesSixHiddenCardsThreeInEachGridAndHidesTheVersusMark) {
    Open(PlayMode::TEAM_PRIVATE, ZuE_UI_PART::L_GameWaiting_Team);
    const auto cards = Team()->p_joinedUserItems();
    ASSERT_EQ(cards.size(), 6u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_FALSE(cards[i]->gameObject()->ActiveSelf()) << i;
        // The first three cards start in the red grid and the last three in the blue one, before
        // any player has a team.
        EXPECT_EQ(cards[i]->gameObject()->transform()->parent()->gameObject(),
                  i < 3 ? Team()->p_redTeamGrid() : Team()->p_blueTeamGrid())
            << i;
    }
    EXPECT_FALSE(Team()->p_versusObj()->ActiveSelf());
    EXPECT_FALSE(Team()->p_versusLineObj()->ActiveSelf());
    EXPECT_FALSE(Team()->p_isTeamSwapCompleteBtnShown());
}

TEST_F(TeamLayoutTest, CardsGoToTheGridOfTheirTeamAndAFourthMemberShiftsItsGrid) {
    struct Case {
        const char* name;
        std::vector<int> teams;
        std::vector<int> red;  // list indices, in child order
        std::vector<int> blue;
        float redShift;  // grid x in offsets
        float blueShift;
    };
    // A team's fourth member goes to the front of its grid and the grid moves to twice the offset.
    // With {1, 1, 1, 1, 1, 2} the red order is 3, 0, 1, 2, 4, so a fifth member joins the end
    // again. Of seven users the last gets no card, which leaves red at three and at the single
    // offset. Any number other than 1 lands in blue.
    const std::vector<Case> cases{
        {"three and three", {1, 2, 1, 2, 1, 2}, {0, 2, 4}, {1, 3, 5}, 1, 1},
        {"four and two", {1, 1, 1, 1, 2, 2}, {3, 0, 1, 2}, {4, 5}, 2, 1},
        {"five and one", {1, 1, 1, 1, 1, 2}, {3, 0, 1, 2, 4}, {5}, 2, 1},
        {"four blue", {2, 1, 2, 2, 2}, {1}, {4, 0, 2, 3}, 1, 2},
        {"seven users: six cards", {1, 2, 1, 2, 1, 2, 1}, {0, 2, 4}, {1, 3, 5}, 1, 1},
        {"team 0 and 3 count as blue", {1, 0, 3, 2}, {0}, {1, 2, 3}, 1, 1},
        {"two users", {1, 2}, {0}, {1}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto players = EnterTeamRoom(c.teams);
        pf::SceneObject* red = Team()->p_redTeamGrid();
        pf::SceneObject* blue = Team()->p_blueTeamGrid();
        // Scaled grids move further left: offset = w(1 - s) - w.
        red->transform()->SetLocalScale(pf::Vector3(0.8f, 0.8f, 1.f));
        // Entering the room has laid the cards out already; sorting again applies the new scale to
        // the positions. It also shows that a repeated sort keeps the order and does not bring
        // another card to the front.
        Team()->SortTeamList(Room()->p_joinedUserCharacters());
        // With the scale at 0.8 this is 0.2w - w = -0.8w: a cell 100 wide gives -80, and -160 for
        // a grid of four. The blue grid is measured by the same value, though its own scale was
        // not touched.
        const float offset = red->GetComponent<pf::ui::Grid>()->cellWidth * 0.2f -
                             red->GetComponent<pf::ui::Grid>()->cellWidth;
        EXPECT_EQ(Column(red), Nums(players, c.red));
        EXPECT_EQ(Column(blue), Nums(players, c.blue));
        EXPECT_FLOAT_EQ(red->transform()->LocalPosition().x, c.redShift * offset);
        EXPECT_FLOAT_EQ(blue->transform()->LocalPosition().x, c.blueShift * offset);
        const std::size_t shown = std::min<std::size_t>(c.teams.size(), 6);
        int visible = 0;
        for (ZuUIL_GameWaiting_Item* card : Team()->p_joinedUserItems()) visible += card->gameObject()->ActiveSelf();
        EXPECT_EQ(visible, static_cast<int>(shown));
        for (ZuUIL_GameWaiting_Item* card : Team()->p_joinedUserItems())
            if (card->gameObject()->ActiveSelf()) {
                // The card keeps the number of its record as it is: a player of team 3 sits in the
                // blue grid and the card still says 3.
                EXPECT_EQ(card->p_teamNumber(), static_cast<TeamNumber>(card->p_character()->teamNumber));
            }
        // The next case must start from an unscaled red grid.
        red->transform()->SetLocalScale(pf::Vector3(1.f, 1.f, 1.f));
    }
}

// Both calls come after a room is already shown, so the test would notice if an empty list or a
// null argument hid or moved the cards.
TEST_F(TeamLayoutTest, NoListOrAnEmptyOneChangesNothing) {
    EnterTeamRoom({1, 2, 1});
    const auto before = Column(Team()->p_redTeamGrid());
    Team()->SortTeamList({});
    Team()->SetData(nullptr);
    EXPECT_EQ(Column(Team()->p_redTeamGrid()), before);
}

TEST_F(TeamLayoutTest, OnlyTheOwnerOfAPrivateTeamRoomGetsTheEditButton) {
    EnterTeamRoom({1, 2, 1, 2}, true);
    EXPECT_TRUE(Team()->p_isTeamSwapBtnShown());
    EnterTeamRoom({1, 2, 1, 2}, false);
    EXPECT_FALSE(Team()->p_isTeamSwapBtnShown());
    // The room was last entered as a member, and the call still shows the button:
    // ActiveTeamSwapBtn follows its argument and leaves the question of ownership to its caller.
    // It does not bring up the complete button either way.
    for (bool active : {true, false}) {
        Team()->ActiveTeamSwapBtn(active);
        EXPECT_EQ(Team()->p_isTeamSwapBtnShown(), active);
        EXPECT_FALSE(Team()->p_isTeamSwapCompleteBtnShown());
    }
}

TEST_F(TeamLayoutTest, TheEditHidesTheRoomsControlsAndShowsEachCardsChangeButton) {
    EnterTeamRoom({1, 2, 1, 2, 1, 2});
    Seconds(2.5f); // the close button comes two seconds into a room
    ASSERT_TRUE(Shown("Button_Close"));
    Team()->OnClick_Btn_TeamSwap();
    // Opening the edit stores the list of joined users. A join or leave later puts the teams back
    // from it, and an empty list means that no edit is open.
    EXPECT_EQ(Team()->p_cachedJoinedUserList().size(), 6u);
    EXPECT_FALSE(Team()->p_isTeamSwapBtnShown());
    EXPECT_TRUE(Team()->p_isTeamSwapCompleteBtnShown());
    for (const char* control : {"Button_Close", "UIL_Chat", "Button_Invite", "Button_InviteAI", "Button_Start"})
        EXPECT_FALSE(Shown(control)) << control;
    // The room is full, so every card has a player and needs no check for being shown. While the
    // edit is open a tap belongs to the change button, so the card's own collider is off.
    for (ZuUIL_GameWaiting_Item* card : Team()->p_joinedUserItems()) {
        EXPECT_TRUE(ChangeButtonShown(card));
        EXPECT_FALSE(Tappable(card));
    }
}

// Without a battle socket the formation goes nowhere; the peer test below
// checks what is sent.
TEST_F(TeamLayoutTest, TheEditDoneClosesTheEditAndGivesTheControlsBack) {
    EnterTeamRoom({1, 2, 1, 2, 1, 2});
    Seconds(2.5f);
    Team()->OnClick_Btn_TeamSwap();
    // Moves the first player from red to blue, which turns {1, 2, 1, 2, 1, 2} into {2, 2, 1, 2, 1,
    // 2}. Finishing drops the stored list but keeps this change.
    Team()->p_joinedUserItems()[0]->OnClickChangeTeam();
    Team()->OnClick_Btn_TeamSwapComplete();
    EXPECT_TRUE(Team()->p_cachedJoinedUserList().empty());
    EXPECT_TRUE(Team()->p_isTeamSwapBtnShown());
    EXPECT_FALSE(Team()->p_isTeamSwapCompleteBtnShown());
    for (const char* control : {"Button_Close", "UIL_Chat", "Button_InviteAI", "Button_Start"})
        EXPECT_TRUE(Shown(control)) << control;
    EXPECT_EQ(Teams(), (std::vector<int>{2, 2, 1, 2, 1, 2})) << "the edit stays until the server answers";
    for (ZuUIL_GameWaiting_Item* card : Team()->p_joinedUserItems()) {
        EXPECT_FALSE(ChangeButtonShown(card));
        if (card->gameObject()->ActiveSelf()) {
            EXPECT_TRUE(Tappable(card));
        }
    }
}

// A full private team room as its owner sees it, with the edit closed and
// open: red's cards on the left half and blue's on the right, every card or
// change button on the screen, none over another one or over the room's
// chat and buttons, and a finger at each reaching it. Five in one team is the
// most the edit lets a team grow to.
TEST_F(TeamLayoutTest, AFullRoomsCardsLieOnTheirTeamsHalfOfTheScreenClearOfEachOtherAndOfTheButtons) {
    struct Case {
        const char* name;
        std::vector<int> teams;
        bool editOpen;
    };
    const std::vector<Case> cases{
        {"three and three", {1, 2, 1, 2, 1, 2}, false},
        {"three and three, edit open", {1, 2, 1, 2, 1, 2}, true},
        {"five red and one blue", {1, 1, 1, 1, 1, 2}, false},
        {"one red and five blue, edit open", {2, 2, 1, 2, 2, 2}, true},
    };
    pf::Camera* camera = dwtest::MakeTouchCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterTeamRoom(c.teams);
        Seconds(2.5f); // the close button comes two seconds into a room
        ASSERT_TRUE(Shown("Button_Close"));
        // A card that is still due its join effect may not be in its final state, so the boxes are
        // measured once no card is waiting for it.
        ASSERT_TRUE(StepUntil([&] {
            const auto cards = Team()->p_joinedUserItems();
            return std::none_of(cards.begin(), cards.end(), [](auto* card) { return card->p_needJoinEffect(); });
        }));
        if (c.editOpen) Team()->OnClick_Btn_TeamSwap();
        int shown = 0;
        for (ZuUIL_GameWaiting_Item* card : Team()->p_joinedUserItems()) {
            if (!card->gameObject()->ActiveSelf()) continue;
            ++shown;
            EXPECT_EQ(Tappable(card), !c.editOpen);
            EXPECT_EQ(ChangeButtonShown(card), c.editOpen);
            const auto box = dwtest::TouchBoxOf(card->gameObject(), camera);
            ASSERT_TRUE(box);
            // The touch boxes are compared with half the screen's width. A card may touch the
            // middle line but not cross it, so the two teams cannot overlap there.
            const float middle = float(pf::Screen::Width()) / 2.f;
            if (card->p_teamNumber() == TeamNumber::RED) {
                EXPECT_LE(box->right, middle) << card->p_character()->userNum;
            } else {
                EXPECT_GE(box->left, middle) << card->p_character()->userNum;
            }
        }
        // Hidden cards are skipped in the loop, so without this count a room that shows too few
        // cards would pass.
        EXPECT_EQ(shown, 6);
        // The helpers return the names of the controls at fault. Comparing with an empty list
        // prints those names on a failure, where a plain true or false would not.
        EXPECT_EQ(dwtest::ControlsOffScreenOrOverlapping({Room()->gameObject()}, camera), std::vector<std::string>{});
        EXPECT_EQ(dwtest::ControlsNoFingerReaches(Room()->gameObject(), camera), std::vector<std::string>{});
        // Closes the edit so that the next room is not entered with the stored list of this one.
        if (c.editOpen) Team()->OnClick_Btn_TeamSwapComplete();
    }
}

// The two taps turn {1, 2, 1, 2, 1} into {2, 1, 1, 2, 1}. A join with team 2 must then give {1, 2,
// 1, 2, 1, 2}, and the fifth player's leaving {1, 2, 1, 2}. So the old teams come back first and
// the notice is applied to them, not to the edited ones.
TEST_F(TeamLayoutTest, AJoinOrLeaveMidEditPutsTheTeamsBackAndClosesTheEdit) {
    const std::vector<std::string> notices{"join", "leave"};
    for (const std::string& notice : notices) {
        SCOPED_TRACE(notice);
        const auto players = EnterTeamRoom({1, 2, 1, 2, 1});
        Seconds(2.5f);
        Team()->OnClick_Btn_TeamSwap();
        Team()->p_joinedUserItems()[0]->OnClickChangeTeam();
        Team()->p_joinedUserItems()[1]->OnClickChangeTeam();
        // Makes sure that the edit has reached the records before the notice; otherwise finding
        // the old teams below would prove nothing.
        ASSERT_EQ(Teams(), (std::vector<int>{2, 1, 1, 2, 1}));
        ChangeCharacter change;
        if (notice == "join") {
            change.character = Player(990, "Late");
            change.character->teamNumber = 2;
            // The notice enters through the room's role, so the whole path is covered from the
            // join down to the closing of the edit.
            dw::RoleOf<dw::BattleWaitingRoom>()->JoinUser(change);
        } else {
            change.character = *players[4];
            dw::RoleOf<dw::BattleWaitingRoom>()->LeftUser(change);
        }
        const std::vector<int> expected =
            notice == "join" ? std::vector<int>{1, 2, 1, 2, 1, 2} : std::vector<int>{1, 2, 1, 2};
        EXPECT_EQ(Teams(), expected) << "the unsent edit is discarded";
        EXPECT_TRUE(Team()->p_isTeamSwapBtnShown());
        EXPECT_FALSE(Team()->p_isTeamSwapCompleteBtnShown());
        EXPECT_TRUE(Team()->p_cachedJoinedUserList().empty());
        for (const char* control : {"Button_Close", "UIL_Chat", "Button_Start"}) EXPECT_TRUE(Shown(control)) << control;
        for (ZuUIL_GameWaiting_Item* card : Team()->p_joinedUserItems()) {
            EXPECT_FALSE(ChangeButtonShown(card));
            if (card->gameObject()->ActiveSelf()) {
                EXPECT_TRUE(Tappable(card));
            }
        }
        // The cards must follow the restored numbers too: red shows three after the join and two
        // after the leave.
        EXPECT_EQ(Column(Team()->p_redTeamGrid()).size(),
                  static_cast<std::size_t>(std::count(expected.begin(), expected.end(), 1)));
    }
}

TEST_F(TeamLayoutTest, AJoinWithoutAnOpenEditKeepsTheTeamsAndOutsideAPrivateTeamRoomDoesNothing) {
    EnterTeamRoom({1, 2, 2});
    // No edit is open, so there is no stored list to put back and the call must leave the teams
    // and the button alone.
    Team()->CoveringJoinUserList();
    EXPECT_EQ(Teams(), (std::vector<int>{1, 2, 2}));
    EXPECT_TRUE(Team()->p_isTeamSwapBtnShown());

    // The mode is switched by hand in a room that is already open. The edit is then opened so that
    // a stored list exists; if the mode were not checked, the team written below would be put back
    // to 1 and the edit closed.
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::TEAM;
    Team()->OnClick_Btn_TeamSwap();
    Room()->p_joinedUserCharacters()[0]->teamNumber = 2;
    Team()->CoveringJoinUserList();
    EXPECT_EQ(Room()->p_joinedUserCharacters()[0]->teamNumber, 2) << "a queued team match has no edit to discard";
    EXPECT_TRUE(Team()->p_isTeamSwapCompleteBtnShown());
}

TEST_F(TeamLayoutTest, TheVersusMarkStampsFromTwiceItsSizeOverAFifthOfASecond) {
    EnterTeamRoom({1, 2});
    // Sounds from entering the room are dropped, so the counts below belong to the stamp.
    sounds.clear();
    Team()->ShowMatchingEffect();
    pf::Transform* mark = Team()->p_versusObj()->transform();
    EXPECT_TRUE(Team()->p_versusObj()->ActiveSelf());
    EXPECT_TRUE(Team()->p_versusLineObj()->ActiveSelf());
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 2.f);
    // Halfway through the 0.2 seconds the size lies strictly between 2 and 1, and the sound has
    // not played. The next 0.11 seconds bring the total to 0.21, just past the end, where the mark
    // rests at 1 and the sound has played once.
    Seconds(0.1f);
    EXPECT_GT(mark->LocalScale().x, 1.f);
    EXPECT_LT(mark->LocalScale().x, 2.f);
    EXPECT_EQ(CountOf(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP), 0);
    Seconds(0.11f);
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 1.f);
    EXPECT_EQ(CountOf(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP), 1);
}

// --- Against the development server's battle peer ---

class TeamRoomPeerTest : public TeamLayoutTest {
protected:
    static Duskwarden::Model::BattleOptionParam Options() {
        Duskwarden::Model::BattleOptionParam options;
        options.SetLocation("GO").SetHost(true);
        return options;
    }
    // Moves the third player (703) to blue and the fourth (704) to red.
    void EditAndSend() {
        Team()->OnClick_Btn_TeamSwap();
        Team()->p_joinedUserItems()[2]->OnClickChangeTeam();
        Team()->p_joinedUserItems()[3]->OnClickChangeTeam();
        Team()->OnClick_Btn_TeamSwapComplete();
    }
};

TEST_F(TeamRoomPeerTest, TheOwnersFormationIsSentAndTheServersAnswerReLaysTheCards) {
    // The sample is loaded before the facade connects, so that the peer can answer the first
    // request.
    peer.LoadSample("team-private-room");
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::TEAM_PRIVATE;
    MakeFacade()->CreatePrivateRoom(Options(), PlayMode::TEAM_PRIVATE);
    ASSERT_TRUE(StepUntil([&] { return Room()->p_joinedUserCharacters().size() == 6; }));
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_GameWaiting_Team);
    EXPECT_EQ(Column(Team()->p_redTeamGrid()), (std::vector<std::int64_t>{701, 702, 703}));
    EditAndSend();
    ASSERT_TRUE(StepUntilReceived("changeTeam"));
    // The peer compares what it receives with the sample, so an empty list means that the
    // formation was sent as the sample has it.
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
    // The server also moved Reed (705) to red: four red, the fourth first.
    ASSERT_TRUE(StepUntil([&] { return Teams() == std::vector<int>{1, 1, 2, 1, 1, 2}; }));
    // Red now holds 701, 702, 704 and 705. The fourth of them, 705, goes to the front as in the
    // layout test above.
    EXPECT_EQ(Column(Team()->p_redTeamGrid()), (std::vector<std::int64_t>{705, 701, 702, 704}));
    EXPECT_EQ(Column(Team()->p_blueTeamGrid()), (std::vector<std::int64_t>{703, 706}));
}

TEST_F(TeamRoomPeerTest, AMembersFormationIsRefusedAndTheEditStaysUntilTheNextAnswer) {
    peer.LoadSample("team-private-room");
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::TEAM_PRIVATE;
    MakeFacade()->JoinPrivateRoom(Options(), "ROOM-T1", PlayMode::TEAM_PRIVATE);
    ASSERT_TRUE(StepUntil([&] { return Room()->p_joinedUserCharacters().size() == 6; }));
    EXPECT_FALSE(Team()->p_isTeamSwapBtnShown()) << "Wren owns the room";
    // The hidden button only shapes the screen; the server decides.
    EditAndSend();
    ASSERT_TRUE(StepUntil([&] { return !Replies("changeTeam").empty(); }));
    // The refusal is on record at the peer by now; ten more frames, 0.16 seconds, let the client
    // handle it before the reply count and the teams are checked.
    for (int i = 0; i < 10; ++i) engine.Step(0.016f);
    ASSERT_EQ(Replies("changeTeam").size(), 1u);
    EXPECT_EQ(Replies("changeTeam")[0]["cod"], 4100);
    // The refusal does not put the teams back: the numbers stay as edited, and the edit has been
    // closed, so no stored list is left to restore them from.
    EXPECT_EQ(Teams(), (std::vector<int>{1, 1, 2, 1, 2, 2})) << "no answer came: the cards keep the edit";
}

} // namespace
} // namespace waitingtest
