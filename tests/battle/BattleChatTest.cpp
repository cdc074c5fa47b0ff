// The chat, team alert, mute, last-words, revival, status-list,
// reconnaissance and cut-in operations of the battle facade against the
// development server's battle peer: what each sends, what its reply changes,
// what a refusal on either side leaves untouched, and the failure tags.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/TeamAlertType.h"
#include "data/model/ActionResults.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/MatchSideRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/battle/FacadeActionFixture.h"

namespace {

using Duskwarden::Model::BattleStatusResult;
using Duskwarden::Model::ChatModel;
using Duskwarden::Model::ChatType;
using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::FieldCharacterStatus;
using Duskwarden::Model::SilenceSet;
using Duskwarden::Model::TeamAlertType;
using Duskwarden::Model::TeamPlayerLog;
using nlohmann::json;

class BattleChatTest : public dwtest::FacadeActionFixture {
protected:
    void SetUp() override {
        FacadeActionFixture::SetUp();
        Duskwarden::Model::User user;
        user.userNum = 77001;
        user.nickname = "WrenAccount";
        ZuPlayerInfo::Get().UpdateUserData(user);
        socketHooks.chatTextAdd = [this](const ChatModel& line) { battleChat.push_back(line); };
        room.chat = [this](const std::string& nick, const std::string& msg) {
            waitingChat.push_back(nick + " : " + msg);
        };
        dw::SetRole<dw::BattleWaitingRoom>(&room);
        actions.panelAllTeamPlayersShowMyLog = [this](const TeamPlayerLog& log) { myLogs.push_back(log); };
        actions.teamAlertTypeGetDesc = [](TeamAlertType type, int option1, const std::string& option2) {
            return PfEnumTable(type).ToString(type) + "/" + std::to_string(option1) + "/" + option2;
        };
        actions.playerSkinType = [] { return 1001; };
        actions.playerMute = [this](const std::string& nick, bool mute) { mutes.emplace_back(nick, mute); };
        actions.playerGetLastWord = [this] { return lastWord; };
        actions.playerUpdateMuteList = [this](const std::vector<SilenceSet>& list) { muteLists.push_back(list); };
        actions.gameContextEnemyUpdatedbyRecon = [this](const std::vector<EnemyInfomation>& seen) {
            reconSeen.push_back(seen.size());
        };
        actions.resultPlayersUpdatePlayerStatus = [this](const std::vector<FieldCharacterStatus>& list, bool observer) {
            statusLists.emplace_back(list.size(), observer);
        };
    }

    json Sent(std::size_t index) const { return Received().at(index); }

    std::vector<ChatModel> battleChat;
    dwtest::WaitingRoomDouble room;
    std::vector<std::string> waitingChat;
    std::vector<TeamPlayerLog> myLogs;
    std::vector<std::pair<std::string, bool>> mutes;
    std::string lastWord;
    std::vector<std::vector<SilenceSet>> muteLists;
    std::vector<std::size_t> reconSeen;
    std::vector<std::pair<std::size_t, bool>> statusLists;
};

TEST_F(BattleChatTest, AnAcceptedLineShowsInTheBattleChatAndARefusedOneNowhere) {
    json scenario = Scenario("battle-chat");
    scenario["methods"]["chat"] = json::array({{{"rst", json::object()}}, {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);

    facade->SendChatMessage("[ff0000]hello", ChatType::SHOUT, 3);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Sent(0)["mtd"], "chat");
    EXPECT_EQ(Sent(0)["prm"], (json{{"message", "[ff0000]hello"}, {"chatType", 3}, {"chatSubType", 3}}));
    ASSERT_EQ(battleChat.size(), 1u);
    EXPECT_EQ(battleChat[0].userNick, "Wren") << "the player's nickname in the match";
    EXPECT_EQ(battleChat[0].message, "[ff0000]hello") << "the panel gets the text as data";
    EXPECT_EQ(battleChat[0].chatType, 3);
    EXPECT_EQ(battleChat[0].chatSubType, 3);

    facade->SendChatMessage("again", ChatType::NONE, 0);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(battleChat.size(), 1u);
    EXPECT_TRUE(waitingChat.empty());
    EXPECT_TRUE(Logged("SendChatMessage_refused"));
}

TEST_F(BattleChatTest, ChatTypesSevenAndEightAreSentAndShownAsPlainLines) {
    Play(Scenario("battle-chat"));
    facade->SendChatMessage("HackMsg1", ChatType::Hacking, 11);
    facade->SendChatMessage("SUPER_EYE", ChatType::Public, 0);
    ASSERT_TRUE(Answered(2));
    ASSERT_EQ(battleChat.size(), 2u);
    EXPECT_EQ(battleChat[0].chatType, 7);
    EXPECT_EQ(battleChat[1].chatType, 8);
    EXPECT_EQ(Received().size(), 2u) << "nothing else goes out for them";
}

TEST_F(BattleChatTest, ATeamAlertIsSentOnlyInTeamModesAndShowsThePlayersOwnLog) {
    Play(Scenario("battle-chat"));
    facade->SendTeamAlert(TeamAlertType::Help, 0, "");
    ASSERT_TRUE(NothingSentBefore()) << "a solo match sends no team alert";
    EXPECT_TRUE(myLogs.empty());

    mode = 40; // TEAM
    area = 7;
    facade->SendTeamAlert(TeamAlertType::MadeItem, 101101, "x");
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Sent(1)["mtd"], "alertTeam");
    EXPECT_EQ(Sent(1)["prm"], (json{{"alertType", 11}, {"option1", 101101}, {"option2", "x"}}));
    ASSERT_EQ(myLogs.size(), 1u);
    EXPECT_EQ(myLogs[0].alertType, TeamAlertType::MadeItem);
    EXPECT_EQ(myLogs[0].desc, "MadeItem/101101/x");
    EXPECT_EQ(myLogs[0].nickName, "WrenAccount") << "the signed-in user's nickname";
    EXPECT_EQ(myLogs[0].actvieSkinType, 1001);
    EXPECT_EQ(myLogs[0].fieldType, 7);
    EXPECT_TRUE(Logged("[SendTeamAlert] alertType = MadeItem"));
}

TEST_F(BattleChatTest, ARefusedTeamAlertShowsNoLog) {
    json scenario = Scenario("battle-chat");
    Refuse(scenario, "alertTeam");
    Play(scenario);
    mode = 41; // TEAM_PRIVATE
    facade->SendTeamAlert(TeamAlertType::Enemy, 0, "");
    ASSERT_TRUE(Answered(1));
    EXPECT_TRUE(myLogs.empty());
    EXPECT_TRUE(Logged("SendTeamAlert_refused"));
}

TEST_F(BattleChatTest, MutingWithTypeOneMutesAndAnyOtherTypeUnmutes) {
    json scenario = Scenario("battle-chat");
    scenario["methods"]["silenceChat"] = json::array(
        {{{"rst", json::object()}}, {{"rst", json::object()}}, {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    facade->MuteChat("Moss", 1);
    facade->MuteChat("Ash", 2);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Sent(0)["prm"], (json{{"enemyNick", "Moss"}, {"silenceType", 1}}));
    EXPECT_EQ(Sent(1)["prm"], (json{{"enemyNick", "Ash"}, {"silenceType", 2}}));
    EXPECT_EQ(mutes, (std::vector<std::pair<std::string, bool>>{{"Moss", true}, {"Ash", false}}));

    facade->MuteChat("Fox", 1);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(mutes.size(), 2u) << "a refused mute changes no list";
    EXPECT_TRUE(Logged("MuteChat_refused"));
}

TEST_F(BattleChatTest, LastWordsGoOutTwoSecondsLaterAsADeadWordLine) {
    Play(Scenario("battle-chat"));
    lastWord = "remember me";
    facade->ShoutDeadMessage();
    for (int i = 0; i < 19; ++i) engine.Step(0.1f);
    EXPECT_TRUE(Received().empty()) << "1.9 s: not yet";
    engine.Step(0.1f);
    engine.Step(0.016f);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Sent(0)["mtd"], "chat");
    EXPECT_EQ(Sent(0)["prm"], (json{{"message", "remember me"}, {"chatType", 6}, {"chatSubType", 0}}));
}

TEST_F(BattleChatTest, EmptyLastWordsSendNothing) {
    Play(Scenario("battle-chat"));
    facade->ShoutDeadMessage();
    for (int i = 0; i < 25; ++i) engine.Step(0.1f);
    EXPECT_TRUE(NothingSentBefore());
}

TEST_F(BattleChatTest, ARevivalCallsBackOnlyOnSuccess) {
    json scenario = Scenario("battle-chat");
    scenario["methods"]["reviveTeamPlayer"] = json::array(
        {{{"rst", {{"isSuccess", true}}}}, {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    std::vector<bool> answers;
    facade->ReviveTeam(602, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Sent(0)["prm"], (json{{"teamPlayerNumber", 602}}));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Logged("[Ingame_Socket.ReviveTeamPlayer] teamPlayerUserNumber = 602"));

    facade->ReviveTeam(602, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Logged("reviveTeamPlayer_refused"));
}

TEST_F(BattleChatTest, TheStatusListReachesTheResultScreenAndTheCallerEvenOnFailure) {
    json scenario = Scenario("battle-chat");
    scenario["methods"]["playerStatus"] = json::array({scenario["methods"]["playerStatus"],
                                                       scenario["methods"]["playerStatus"],
                                                       {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    std::vector<std::shared_ptr<BattleStatusResult>> answers;
    const auto record = [&](std::shared_ptr<BattleStatusResult> r) { answers.push_back(std::move(r)); };
    facade->BattleStatus(record);
    ASSERT_TRUE(Answered(1));
    facade->BattleStatusObserver(record);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Sent(0)["mtd"], "playerStatus");
    EXPECT_EQ(Sent(1)["mtd"], "playerStatus");
    EXPECT_EQ(statusLists, (std::vector<std::pair<std::size_t, bool>>{{2, false}, {2, true}}));
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->fieldCharacterStatus[1].userNickname, "Wren");

    facade->BattleStatus(record);
    ASSERT_TRUE(Answered(3));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], nullptr) << "the result screens do not wait for ever";
    EXPECT_EQ(statusLists.size(), 2u);
    EXPECT_TRUE(Logged("BattleStatus_refused"));
}

TEST_F(BattleChatTest, AReconnaissanceUpdatesTheSessionAndCallsBackOnlyWithSeenPlayers) {
    json scenario = Scenario("battle-chat");
    scenario["methods"]["reconnoiter"] = json::array({scenario["methods"]["reconnoiter"],
                                                      {{"rst", {{"reconCount", 1}, {"silenceSet", json::array()}}}},
                                                      {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    std::vector<std::pair<int, std::size_t>> answers;
    const auto record = [&](int count, const std::vector<SilenceSet>& set) { answers.emplace_back(count, set.size()); };

    facade->Reconnoiter(record);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(reconSeen, std::vector<std::size_t>{2});
    ASSERT_EQ(muteLists.size(), 1u);
    EXPECT_EQ(muteLists[0][0].userName, "Moss");
    EXPECT_EQ(answers, (std::vector<std::pair<int, std::size_t>>{{2, 1}}));

    facade->Reconnoiter(record);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(reconSeen.size(), 1u) << "no seen players: nothing changes";
    EXPECT_EQ(muteLists.size(), 1u);
    EXPECT_EQ(answers.size(), 1u);

    facade->Reconnoiter(record);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Logged("Ready_refused")) << "the reconnaissance shares the ready request's tag";
}

TEST_F(BattleChatTest, TheSkillCutInPlaysOnlyOnAnExistingHud) {
    std::vector<std::string> played;
    actions.hudSkillEffectPlay = [&](const std::string& name) { played.push_back(name); };
    bool hud = false;
    actions.hudExists = [&] { return hud; };
    facade->ShowSkillEffect("Azrael");
    hud = true;
    facade->ShowSkillEffect("Zephyros");
    EXPECT_EQ(played, std::vector<std::string>{"Zephyros"});
}

} // namespace
