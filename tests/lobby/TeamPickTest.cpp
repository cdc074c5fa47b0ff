// The team pick of a queued team match: the character list's order, the
// count-down from 30 that locks the pick, the team's cards and their ready
// marks, and notices for members without a card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Player_Item.h"
#include "data/records/BattleOptionParam.h"
#include "platform/ui/Markup.h"
#include "tests/lobby/WaitingRoomFixture.h"

namespace waitingtest {
namespace {

using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterPurchaseType;
using Item = ZuUIL_GameWaiting_TeamRoom_Player_Item;

class TeamPickTest : public WaitingRoomFixture {
protected:
    void SetUp() override {
        WaitingRoomFixture::SetUp();
        for (const char* key : {"게임시작 {0}초 전"}) LocalizationDB::localData[key] = key;
    }
    ZuUIL_GameWaitingPart_TeamRoom* Pick() const { return Room()->p_partTeamRoom(); }
    // The pick shown for the local player's team 1 of these members.
    void OpenPick(int members) {
        Open(PlayMode::TEAM, ZuE_UI_PART::L_GameWaiting_TeamRoom);
        auto players = Players(members);
        for (auto& p : players) p->teamNumber = 1;
        Pick()->SetData(players, 1);
    }
    std::vector<bool> ReadyMarks() const {
        std::vector<bool> marks;
        for (Item* card : Pick()->p_teamPlayers()) marks.push_back(card->p_isReadyShown());
        return marks;
    }
    std::string RemainText() const {
        pf::SceneObject* label = ZuObjectFinder::FindChild(Pick()->gameObject(), "Label_RemainTime");
        return label->GetComponent<pf::ui::Label>()->Text();
    }
    static Character Listed(int characterClass, CharacterPurchaseType purchase, int grade) {
        Character c;
        c.characterClass = characterClass;
        c.characterPurchaseType = purchase;
        c.characterGrade = static_cast<CharacterGrade>(grade);
        return c;
    }
};

TEST_F(TeamPickTest, TheListPutsThePickFirstThenOwnershipThenGradeThenClass) {
    const std::vector<Character> list{
        Listed(5, CharacterPurchaseType::TRIAL, 1), Listed(3, CharacterPurchaseType::PURCHASED, 2),
        Listed(9, CharacterPurchaseType::NONE, 5), Listed(7, CharacterPurchaseType::FREE, 2),
        Listed(1, CharacterPurchaseType::PURCHASED, 4)};
    struct Case {
        int picked;
        std::vector<int> order;
    };
    for (const Case& c : std::vector<Case>{{5, {5, 1, 3, 7, 9}}, {9, {9, 1, 3, 7, 5}}, {0, {1, 3, 7, 5, 9}}}) {
        SCOPED_TRACE(c.picked);
        auto sorted = list;
        ZuUIL_GameWaitingPart_TeamRoom::SortCharacters(sorted, c.picked);
        std::vector<int> order;
        for (const Character& s : sorted) order.push_back(s.characterClass);
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(TeamPickTest, ThePickCountsFromThirtyToOneThenLocksAndShowsEveryReadyMark) {
    OpenPick(3);
    ASSERT_EQ(Pick()->p_teamPlayers().size(), 3u);
    Pick()->SetTime(30);
    ASSERT_TRUE(StepUntil([&] { return !Pick()->p_characters().empty(); }));
    EXPECT_EQ(Pick()->p_characters().size(), 5u) << "the team mode's list from the server";
    std::vector<std::string> shown{RemainText()};
    for (int i = 0; i < 3200 && !Pick()->p_isReady(); ++i) {
        engine.Step(0.01f);
        if (RemainText() != shown.back()) shown.push_back(RemainText());
    }
    ASSERT_GE(shown.size(), 31u);
    EXPECT_EQ(shown.front(), "게임시작 30초 전");
    EXPECT_EQ(shown[29], "게임시작 1초 전");
    EXPECT_EQ(shown.back(), "[FF0000FF]곧 게임이 시작됩니다.[-]");
    EXPECT_TRUE(Pick()->p_isReady());
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(LabelText("Label_Ready"), "준비완료");
}

TEST_F(TeamPickTest, ANewPickOpensAgainWithNoReadyMarks) {
    OpenPick(2);
    Pick()->ReadyPlayer(Me(), true);
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{true, false, false}));
    Pick()->SetTime(0);
    EXPECT_FALSE(Pick()->p_isReady());
    EXPECT_FALSE(Pick()->p_isAllReady());
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(LabelText("Label_Ready"), "준비");
}

TEST_F(TeamPickTest, AReadyNoticeShowsTheMarkWhateverItsFlagAndOneWithoutACardIsLogged) {
    OpenPick(3);
    Pick()->ReadyPlayer(901, false);
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{false, true, false}));
    Pick()->ReadyPlayer(4242, true);
    EXPECT_TRUE(Logged("[ZuUIL_GameWaitingPart_TeamRoom.ReadyPlayer] no card for user 4242"));
    Pick()->SetData_Player(4242, 3, 10301, 6001, {});
    EXPECT_TRUE(Logged("[ZuUIL_GameWaitingPart_TeamRoom.SetData_Player] no card for user 4242"));
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{false, true, false}));
}

TEST_F(TeamPickTest, JoinersOfTheOwnTeamFillEmptyCardsOnlyAndNicknamesAreText) {
    OpenPick(1);
    auto joiner = [](std::int64_t num, int team, std::string nick) {
        auto c = std::make_shared<Character>(Player(num, std::move(nick)));
        c->teamNumber = team;
        return c;
    };
    Pick()->JoinTeamPlayer(joiner(950, 2, "Other"));
    EXPECT_TRUE(Logged("[AddTeamPlayer] teamNumber is not matched / myTeam 1 / joinTeam 2"));
    Pick()->JoinTeamPlayer(joiner(951, 1, "[ff0000]Ash"));
    Pick()->JoinTeamPlayer(joiner(952, 1, "Moss"));
    Pick()->JoinTeamPlayer(joiner(953, 1, "Fourth"));
    const auto cards = Pick()->p_teamPlayers();
    EXPECT_TRUE(cards[1]->IsSamePlayer(951));
    EXPECT_TRUE(cards[2]->IsSamePlayer(952));
    pf::SceneObject* nick = ZuObjectFinder::FindChild(cards[1]->gameObject(), "Label_Nickname");
    EXPECT_EQ(nick->GetComponent<pf::ui::Label>()->Text(), pf::ui::Markup::EscapeSymbols("[ff0000]Ash"));
    Pick()->ExitPlayer(951);
    EXPECT_FALSE(cards[1]->IsDirty());
    Pick()->JoinTeamPlayer(joiner(953, 1, "Fourth"));
    EXPECT_TRUE(cards[1]->IsSamePlayer(953)) << "a freed card takes the next joiner";
}

TEST_F(TeamPickTest, MatesChatGoesToThePickAndIsClearedWhenTheTeamLayoutTakesOver) {
    OpenPick(2);
    Room()->UpdateChat("[ff0000]Ash", "hi");
    pf::SceneObject* chat = ZuObjectFinder::FindChild(Pick()->gameObject(), "UIL_Chat");
    ZuUIL_Chat* widget = chat->GetComponent<ZuUIL_Chat>();
    ASSERT_EQ(widget->p_lines().size(), 1u);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::L_GameWaiting_Team);
    engine.Step(0.016f);
    EXPECT_TRUE(widget->p_lines().empty());
}

// --- Against the development server's battle peer ---

TEST_F(TeamPickTest, TheReadyStatusShowsReadyMatesAndAWholeTeamReadyEndsThePickAtOnce) {
    peer.LoadSample("team-pick");
    Duskwarden::Model::BattleOptionParam options;
    options.SetLocation("GO").SetHost(true);
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::HIDDEN;
    MakeFacade()->CreatePrivateRoom(options, PlayMode::HIDDEN);
    ASSERT_TRUE(StepUntil([&] { return Room()->p_waitRoomStatus() == State::WAIT; }));
    OpenPick(3);
    ASSERT_TRUE(StepUntil([&] { return ReadyMarks() == std::vector<bool>{false, true, false}; }));
    Pick()->SetTime(30);
    ASSERT_TRUE(StepUntil([&] { return !Pick()->p_characters().empty(); }));
    Pick()->OnClick_Btn_Ready();
    ASSERT_TRUE(StepUntil([&] { return Pick()->p_isAllReady(); }));
    EXPECT_EQ(Received("ready2Start").size(), 1u);
    EXPECT_TRUE(Pick()->p_isReady());
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(RemainText(), "[FF0000FF]곧 게임이 시작됩니다.[-]") << "shown by the reply at once";
    Pick()->OnClick_Btn_Ready();
    Seconds(1.1f);
    EXPECT_EQ(Received("ready2Start").size(), 1u) << "a locked pick sends no second ready";
    EXPECT_EQ(RemainText(), "[FF0000FF]곧 게임이 시작됩니다.[-]") << "the count-down ended at its next step";
}

} // namespace
} // namespace waitingtest
