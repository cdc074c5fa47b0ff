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
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/TeamAlert.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/presentation/skills/SkillEffectManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/ActionResults.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/MatchSideRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "platform/engine/Camera.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/FacadeActionFixture.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/battle/ResultPlayersFixture.h"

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

// Each test gives the development server its replies, calls the facade, waits for the answers and
// then compares the request sent with what changed in the session, panels and log. A chat line has
// two places it could appear, the battle chat and the waiting room, and both are recorded.
class BattleChatTest : public dwtest::FacadeActionFixture {
protected:
    // The base fixture is set up first. The account is called WrenAccount while the player's name
    // in the match is Wren, so a test can tell which of the two names an operation used.
    void SetUp() override {
        FacadeActionFixture::SetUp();
        Duskwarden::Model::User user;
        user.userNum = 77001;
        user.nickname = "WrenAccount";
        ZuPlayerInfo::Get().UpdateUserData(user);
        chat = dwtest::BuildChatLineRecorder();
        // Collects the lines that reach the waiting room, so that a test can show that a battle
        // line did not go there.
        room.chat = [this](const std::string& nick, const std::string& msg) {
            waitingChat.push_back(nick + " : " + msg);
        };
        dw::SetRole<dw::BattleWaitingRoom>(&room);
        session = Ingame::InitScenario();
        // A recognisable skin number that the team alert test expects to find in the player's own
        // alert.
        session->player->fieldCharacter->activeCharacterSkinType = 1001;
        session->eventManager->OnEnemyUpdated.Subscribe(this, [this] { ++enemyUpdates; });
    }
    // The session is destroyed before the base fixture is torn down, and the check allows for a
    // test that has already ended it.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        FacadeActionFixture::TearDown();
    }

    // Zero-based index into the requests the server received. An index with no request throws
    // instead of reading past the end, so tests wait for the answer first.
    json Sent(std::size_t index) const { return Received().at(index); }
    const std::vector<SilenceSet>& MuteList() const { return session->player->fieldCharacter->muteList; }
    // A team match with its team players view, whose own lane shows the
    // player's alerts.
    PanelTeamAlert& BuildTeamView() {
        // Replaces the session's game with a team one. The player holds a plain pointer to the
        // game, which must be set again or it would still point to the replaced one.
        auto team = std::make_unique<TeamGameContext>(*session->eventManager);
        team->mode = 40; // TEAM
        team->teamNumber = 1;
        session->game = std::move(team);
        session->player->game = session->game.get();
        PanelAllTeamPlayers::BuildTemplate(*pf::SceneObject::Create("PanelAllTeamPlayers"));
        // One frame lets the new view start before its lane is fetched.
        engine.Step(0.016f);
        PanelAllTeamPlayers* view = PanelAllTeamPlayers::Built("BuildTeamView");
        EXPECT_NE(view, nullptr);
        return *view->MyTeamAlert();
    }
    // The alerts a lane holds, shown or waiting.
    static std::vector<TeamPlayerLog> LaneLogs(const PanelTeamAlert& lane) {
        // An alert may be on a banner or still in the queue, depending on the frames run.
        // Gathering both keeps the tests independent of that; hidden banners are skipped because
        // they may hold an old alert.
        std::vector<TeamPlayerLog> logs;
        for (const auto& banner : lane.alertEntries)
            if (banner && banner->gameObject()->ActiveSelf()) logs.push_back(banner->alertLog);
        logs.insert(logs.end(), lane.queueAlert.begin(), lane.queueAlert.end());
        return logs;
    }

    Ingame* session = nullptr;
    int enemyUpdates = 0;

    dwtest::ChatLineRecorder* chat = nullptr;
    dwtest::WaitingRoomDouble room;
    std::vector<std::string> waitingChat;
};

TEST_F(BattleChatTest, AnAcceptedLineShowsInTheBattleChatAndARefusedOneNowhere) {
    json scenario = Scenario("battle-chat");
    // A list gives the replies in order: the first line is accepted and the second is refused with
    // code 4999.
    scenario["methods"]["chat"] = json::array({{{"rst", json::object()}}, {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);

    facade->SendChatMessage("[ff0000]hello", ChatType::SHOUT, 3);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Sent(0)["mtd"], "chat");
    // The type goes out as its number, and the text goes out with its colour tag untouched.
    EXPECT_EQ(Sent(0)["prm"], (json{{"message", "[ff0000]hello"}, {"chatType", 3}, {"chatSubType", 3}}));
    ASSERT_EQ(chat->lines.size(), 1u);
    EXPECT_EQ(chat->lines[0].nick, "Wren") << "the player's nickname in the match";
    EXPECT_EQ(chat->lines[0].message, "[ff0000]hello") << "the panel gets the text as data";
    EXPECT_EQ(static_cast<int>(chat->lines[0].type), 3);
    EXPECT_EQ(chat->lines[0].subType, 3);

    // The refused line must add nothing to the one already shown, nor turn up in the waiting room.
    facade->SendChatMessage("again", ChatType::NONE, 0);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(chat->lines.size(), 1u);
    EXPECT_TRUE(waitingChat.empty());
    EXPECT_TRUE(Logged("SendChatMessage_refused"));
}

TEST_F(BattleChatTest, ChatTypesSevenAndEightAreSentAndShownAsPlainLines) {
    Play(Scenario("battle-chat"));
    facade->SendChatMessage("HackMsg1", ChatType::Hacking, 11);
    facade->SendChatMessage("SUPER_EYE", ChatType::Public, 0);
    ASSERT_TRUE(Answered(2));
    ASSERT_EQ(chat->lines.size(), 2u);
    EXPECT_EQ(static_cast<int>(chat->lines[0].type), 7);
    EXPECT_EQ(static_cast<int>(chat->lines[1].type), 8);
    // Exactly one request for each line: these two types trigger no further call.
    EXPECT_EQ(Received().size(), 2u) << "nothing else goes out for them";
}

TEST_F(BattleChatTest, ATeamAlertIsSentOnlyInTeamModesAndShowsThePlayersOwnLog) {
    Play(Scenario("battle-chat"));
    PanelTeamAlert& lane = BuildTeamView();
    // The session's game is already in mode 40 here, yet nothing is sent until the fixture's own
    // mode is set below. That value, not the session's, decides whether an alert goes out.
    facade->SendTeamAlert(TeamAlertType::Help, 0, "");
    ASSERT_TRUE(NothingSentBefore()) << "a solo match sends no team alert";
    EXPECT_TRUE(LaneLogs(lane).empty());

    mode = 40; // TEAM
    area = 7;
    facade->SendTeamAlert(TeamAlertType::MadeItem, 101101, "x");
    // Two answers for one alert: the check that nothing was sent before made a request itself, so
    // the alert is at index 1.
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Sent(1)["mtd"], "alertTeam");
    // MadeItem travels as alert type 11, with the item number and the text as its two options.
    EXPECT_EQ(Sent(1)["prm"], (json{{"alertType", 11}, {"option1", 101101}, {"option2", "x"}}));
    const std::vector<TeamPlayerLog> logs = LaneLogs(lane);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].alertType, TeamAlertType::MadeItem);
    EXPECT_EQ(logs[0].desc, TeamAlertTypeExtension::GetDesc(TeamAlertType::MadeItem, 101101, "x"));
    // Unlike a chat line, which carries the match nickname Wren, the alert carries the account's
    // name.
    EXPECT_EQ(logs[0].nickName, "WrenAccount") << "the signed-in user's nickname";
    EXPECT_EQ(logs[0].actvieSkinType, 1001);
    // The area comes from the fixture's value set above, not from the session's player.
    EXPECT_EQ(logs[0].fieldType, 7);
    EXPECT_TRUE(Logged("[SendTeamAlert] alertType = MadeItem"));
}

TEST_F(BattleChatTest, ARefusedTeamAlertShowsNoLog) {
    json scenario = Scenario("battle-chat");
    Refuse(scenario, "alertTeam");
    Play(scenario);
    PanelTeamAlert& lane = BuildTeamView();
    // Mode 41 counts as a team mode too: the alert does reach the server, and it is the refusal
    // that keeps it out of the lane.
    mode = 41; // TEAM_PRIVATE
    facade->SendTeamAlert(TeamAlertType::Enemy, 0, "");
    ASSERT_TRUE(Answered(1));
    EXPECT_TRUE(LaneLogs(lane).empty());
    EXPECT_TRUE(Logged("SendTeamAlert_refused"));
}

TEST_F(BattleChatTest, MutingWithTypeOneMutesAndAnyOtherTypeUnmutes) {
    json scenario = Scenario("battle-chat");
    // One reply for each of the three calls below, the last of them a refusal.
    scenario["methods"]["silenceChat"] = json::array(
        {{{"rst", json::object()}}, {{"rst", json::object()}}, {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    facade->MuteChat("Moss", 1);
    facade->MuteChat("Ash", 2);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Sent(0)["prm"], (json{{"enemyNick", "Moss"}, {"silenceType", 1}}));
    EXPECT_EQ(Sent(1)["prm"], (json{{"enemyNick", "Ash"}, {"silenceType", 2}}));
    // Unmuting Ash does not remove anything: it adds an entry whose mute flag is false, so the
    // list has two entries after one mute and one unmute.
    ASSERT_EQ(MuteList().size(), 2u);
    EXPECT_EQ(MuteList()[0].userName, "Moss");
    EXPECT_TRUE(MuteList()[0].mute);
    EXPECT_EQ(MuteList()[1].userName, "Ash");
    EXPECT_FALSE(MuteList()[1].mute);

    facade->MuteChat("Fox", 1);
    ASSERT_TRUE(Answered(3));
    // The list changes on the server's acceptance and not on sending, so Fox does not appear in
    // it.
    EXPECT_EQ(MuteList().size(), 2u) << "a refused mute changes no list";
    EXPECT_TRUE(Logged("MuteChat_refused"));
}

TEST_F(BattleChatTest, LastWordsGoOutTwoSecondsLaterAsADeadWordLine) {
    Play(Scenario("battle-chat"));
    session->player->fieldCharacter->userLastword = "remember me";
    facade->ShoutDeadMessage();
    // 19 frames of 0.1 s make 1.9 s, just under the delay of two seconds.
    for (int i = 0; i < 19; ++i) engine.Step(0.1f);
    EXPECT_TRUE(Received().empty()) << "1.9 s: not yet";
    engine.Step(0.1f);
    // The short extra frame leaves room for the summed 0.1 s steps falling slightly short of 2 s.
    engine.Step(0.016f);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Sent(0)["mtd"], "chat");
    // The last words use the ordinary chat request with type 6 and subtype 0.
    EXPECT_EQ(Sent(0)["prm"], (json{{"message", "remember me"}, {"chatType", 6}, {"chatSubType", 0}}));
}

TEST_F(BattleChatTest, EmptyLastWordsSendNothing) {
    Play(Scenario("battle-chat"));
    facade->ShoutDeadMessage();
    // 2.5 s, beyond the two-second delay, so a late line would have gone out by now.
    for (int i = 0; i < 25; ++i) engine.Step(0.1f);
    EXPECT_TRUE(NothingSentBefore());
}

TEST_F(BattleChatTest, ARevivalCallsBackOnlyOnSuccess) {
    json scenario = Scenario("battle-chat");
    // The first revival succeeds and the second is refused.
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
    // A refusal does not call back with false, it does not call back at all. A caller that waits
    // for the answer has to allow for that.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Logged("reviveTeamPlayer_refused"));
}

TEST_F(BattleChatTest, TheStatusListReachesTheResultScreenAndTheCallerEvenOnFailure) {
    json scenario = Scenario("battle-chat");
    // The scenario's own status reply is used twice, once for each of the two calls that should
    // succeed, and then comes a refusal.
    scenario["methods"]["playerStatus"] = json::array({scenario["methods"]["playerStatus"],
                                                       scenario["methods"]["playerStatus"],
                                                       {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    pf::RegisterTemplate("UI/Ingame_Result_Players", &Ingame_Result_Players::BuildTemplate, pf::TemplateRoot::UI);
    dwtest::ResultPlayersScene list;
    list.Build(*session);
    std::vector<std::shared_ptr<BattleStatusResult>> answers;
    const auto record = [&](std::shared_ptr<BattleStatusResult> r) { answers.push_back(std::move(r)); };
    facade->BattleStatus(record);
    ASSERT_TRUE(Answered(1));
    // The observer's variant sends the same playerStatus request, and its answer reaches the
    // caller in the same way.
    facade->BattleStatusObserver(record);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Sent(0)["mtd"], "playerStatus");
    EXPECT_EQ(Sent(1)["mtd"], "playerStatus");
    EXPECT_EQ(list.ShownNames().size(), 2u) << "the list shows the reply's players";
    ASSERT_EQ(answers.size(), 2u);
    // Checked before the result is dereferenced, since a null pointer is a legal answer here.
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->Statuses()[1].userNickname, "Wren");

    facade->BattleStatus(record);
    ASSERT_TRUE(Answered(3));
    ASSERT_EQ(answers.size(), 3u);
    // A failure still calls back, with a null result, unlike a refused revival. Callers must check
    // the pointer before they read the statuses.
    EXPECT_EQ(answers[2], nullptr) << "the result screens do not wait for ever";
    // The failed request leaves the players from the last good reply on the list.
    EXPECT_EQ(list.ShownNames().size(), 2u);
    EXPECT_TRUE(Logged("BattleStatus_refused"));
}

TEST_F(BattleChatTest, AReconnaissanceUpdatesTheSessionAndCallsBackOnlyWithSeenPlayers) {
    json scenario = Scenario("battle-chat");
    // Three replies: the scenario's own with seen players, one that succeeds without a list of
    // seen players, and a refusal.
    scenario["methods"]["reconnoiter"] = json::array({scenario["methods"]["reconnoiter"],
                                                      {{"rst", {{"reconCount", 1}, {"silenceSet", json::array()}}}},
                                                      {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    std::vector<std::pair<int, std::size_t>> answers;
    // Keeps just the count and the size of the mute list, which is enough to compare the calls.
    const auto record = [&](int count, const std::vector<SilenceSet>& set) { answers.emplace_back(count, set.size()); };

    facade->Reconnoiter(record);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(enemyUpdates, 1);
    ASSERT_EQ(MuteList().size(), 1u);
    EXPECT_EQ(MuteList()[0].userName, "Moss");
    // The caller gets the reply's count of 2 together with its single mute entry, and the same
    // entry is now in the session.
    EXPECT_EQ(answers, (std::vector<std::pair<int, std::size_t>>{{2, 1}}));

    facade->Reconnoiter(record);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(enemyUpdates, 1) << "no seen players: nothing changes";
    // The second reply carries an empty silenceSet, yet Moss stays muted: without seen players the
    // reply is not applied to the session at all.
    EXPECT_EQ(MuteList().size(), 1u);
    // The request succeeded, but the callback is still left out, so a missing call does not mean a
    // failure.
    EXPECT_EQ(answers.size(), 1u);

    facade->Reconnoiter(record);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Logged("Ready_refused")) << "the reconnaissance shares the ready request's tag";
}

TEST_F(BattleChatTest, TheSkillCutInPlaysOnlyOnAnExistingHud) {
    facade->ShowSkillEffect("Azrael"); // no HUD yet: nothing to play on
    dwtest::HudScene scene;
    scene.Build();
    auto* cutIn = scene.Object("SkillEffect/SkillEffect")->GetComponent<SkillEffectManager>();
    ASSERT_NE(cutIn, nullptr);
    // The label is still empty, so the call made before the HUD existed was dropped and not kept
    // for later.
    EXPECT_EQ(cutIn->skillLabel()->Text(), "");
    facade->ShowSkillEffect("Zephyros");
    // The skill name is wrapped in the label's bold tags before it is shown.
    EXPECT_EQ(cutIn->skillLabel()->Text(), "[b]Zephyros[/b]");
    scene.Clear();
}

} // namespace
