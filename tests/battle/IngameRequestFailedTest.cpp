// What a failed battle reply does: the battle scene's table of codes 4000 to
// 8999 (action-log lines, panel shakes, boxes, fight and search ends), the
// general lines around it, and the other scenes' table, each step recorded
// through a stand-in for the game's effects; and the live effects' action
// log and box against the core.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/records/BattleActionErrorType.h"
#include "battle/facade/IngameFailureEffects.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/connection/messages/WebSocketRequest.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using Panel = IngameFailureEffects::Panel;
using Widget = IngameFailureEffects::Widget;
using Scene = ZuE_GAMESCENE_TYPE;
using Steps = std::vector<std::string>;

// The returned name becomes the middle part of shake and close steps, so the expected strings
// depend on it: Vibrate on Panel::Rest with text X is noted as "shake:Rest:X". A new panel needs a
// case here, or its steps read "?".
const char* PanelName(Panel panel) {
    switch (panel) {
    case Panel::ItemPopup: return "ItemPopup";
    case Panel::MakeItem: return "MakeItem";
    case Panel::Corpse: return "Corpse";
    case Panel::CharInfo: return "CharInfo";
    case Panel::Rest: return "Rest";
    }
    return "?";
}

// The game as a failure sees it: answers set by the test, every step noted
// in order. Texts are their keys (as for a key missing from the database).
class Recorder : public IngameFailureEffects {
public:
    // The defaults describe a running battle with no fight, no open panel and no search. A test
    // that sets nothing therefore gets the battle table, and 4112 in that table ends without a
    // cancelled search.
    Scene scene = Scene::Ingame;
    bool playEnd = false;
    bool team = false;
    bool battlePlaying = false;
    std::set<Panel> open;
    bool fieldSkill2035 = false;
    int searchSequence = 0;
    // ExecuteNotification lowers this by one, so a value of 2 means two deliveries before
    // HasHeldNotifications turns false.
    int heldFrames = 0; // frames during which notifications are still held
    bool matchingWaiting = false;
    bool readyRoom = false;
    bool chatRestricted = false;

    // Everything except Log lines and questions lands here, in call order, so comparing the whole
    // vector checks both the content and the order. The log lines go to their own list and cannot
    // be ordered against the steps.
    Steps steps;
    std::vector<std::string> logs;
    // An entry is added even when the box has no action, so index n belongs to the n-th box since
    // the last Run.
    std::vector<std::function<void()>> oks; // each box's answer, in order
    // Kept instead of called, so a test decides when the result arrives and which flags hold at
    // that moment.
    std::function<void()> gameResult;

    bool IsLoadedScene(Scene s) override { return s == scene; }
    bool IsPlayEnd() override { return playEnd; }
    bool IsTeamMode() override { return team; }
    bool IsBattlePlaying() override { return battlePlaying; }
    bool IsPanelOpen(Panel panel) override { return open.count(panel) > 0; }
    // Answers true for skill 2035 alone; a question about another skill gets false even with the
    // flag set.
    bool IsFieldSkillPanelActive(int skillId) override { return fieldSkill2035 && skillId == 2035; }
    int SearchSequence() override { return searchSequence; }
    bool HasHeldNotifications() override { return heldFrames > 0; }
    bool IsMatchingWaiting() override { return matchingWaiting; }
    bool IsReadyRoomProgress() override { return readyRoom; }
    bool IsChatRestricted() override { return chatRestricted; }

    void Log(const std::string& line) override { logs.push_back(line); }
    void PlayFx(int fx) override { Note("sound:" + std::to_string(fx)); }
    std::string Text(const std::string& key) override { return key; }
    void ActionLog(const std::string& text) override { Note("log:" + text); }
    void Vibrate(Panel panel, const std::string& text) override {
        Note(std::string("shake:") + PanelName(panel) + ":" + text);
    }
    void ClosePanel(Panel panel) override { Note(std::string("close:") + PanelName(panel)); }
    void CloseWidget(Widget widget) override {
        Note(widget == Widget::SupplyDrone ? "widget:SupplyDrone" : "widget:StartingSet");
    }
    void ForceEndBattle() override { Note("endFight"); }
    void AnimationUpdate(const std::string& name) override { Note("anim:" + name); }
    void SetActiveAction(bool active) override { Note(active ? "buttons:on" : "buttons:off"); }
    void CloseMainCollider() override { Note("collider"); }
    void CancelSearch() override { Note("cancelSearch"); }
    // Builds "box:message|title", then "|OK" for a plain OK box and "|no action" for an empty
    // callback. A box with no title, type OK and no callback thus ends in "||OK|no action". The
    // callback has to be tested before it is moved into the list, since a moved-from function no
    // longer tells whether it was set.
    void ShowMessage(const std::string& message, const std::string& title, BoxType type,
                     std::function<void()> onOk) override {
        Note("box:" + message + "|" + title + (type == BoxType::OK ? "|OK" : "") + (onOk ? "" : "|no action"));
        oks.push_back(std::move(onOk));
    }
    void ErrorPopup(const std::string& message) override { Note("popup:" + message); }
    // Scenes are noted by their enum number: the tests below treat "scene:0" as the start scene
    // and "scene:1" as the lobby.
    void ChangeScene(Scene s) override { Note("scene:" + std::to_string(static_cast<int>(s))); }
    void ChangeToLobbyScreen() override { Note("lobbyScreen"); }
    void RestartStartScene() override { Note("restartStart"); }
    void CloseSocket() override { Note("closeSocket"); }
    void ClearSecretRoomKey() override { Note("clearSecret"); }
    void CancelMatch() override { Note("cancelMatch"); }
    void CloseBigPopup() override { Note("closeBigPopup"); }
    void LogMatchingSocketError(const std::string& reason) override { Note("analytics:" + reason); }
    void GetGameResult(std::function<void()> onResult) override {
        Note("gameResult");
        gameResult = std::move(onResult);
    }
    void GameLose() override { Note("gameLose"); }
    // Lowering the count here is what lets a routine that waits for held notifications finish;
    // without it the wait would never end.
    void ExecuteNotification() override {
        Note("execute");
        --heldFrames;
    }
    void ReJoinRoom(bool restricted) override { Note(std::string("rejoin:") + (restricted ? "true" : "false")); }

    // Answers the n-th box with OK; its steps follow.
    void Ok(std::size_t n = 0) {
        // A failed ASSERT returns from this helper only, so the calling test goes on and its next
        // comparison may fail as well.
        ASSERT_LT(n, oks.size());
        // Calling an empty std::function throws, so a box without an action is reported here as a
        // readable failure instead.
        ASSERT_TRUE(oks[n]) << "that box has no action";
        // The callback stays in the list, so the same box can be answered again under changed
        // flags.
        oks[n]();
    }

private:
    void Note(std::string step) { steps.push_back(std::move(step)); }
};

// The battle scene's sound and debug line, then the row's steps.
Steps InBattle(std::int32_t code, Steps row) {
    (void)code;
    // Puts the sound in front of the row: {"log:X"} becomes {"sound:8", "log:X"}, and an empty row
    // still expects {"sound:8"}.
    Steps all{"sound:8"};
    all.insert(all.end(), row.begin(), row.end());
    return all;
}

// Runs one failure at a time against the recorder. GoogleTest builds a new fixture for each test,
// so flags set in one test do not reach the next, but they do last from one Run to the next inside
// a test.
class IngameRequestFailedTest : public ::testing::Test {
protected:
    // Clears the steps, logs and box answers of the previous run but leaves the flags, scene and
    // panels as the test set them. The result is a copy, so answering a box later adds to fx.steps
    // without changing it. No component is passed, so codes that need a routine, such as 4006 in
    // battle, call Handle directly instead.
    Steps Run(std::int32_t code, const std::string& operation = "StartSearch", const std::string& msg = "server text") {
        fx.steps.clear();
        fx.logs.clear();
        fx.oks.clear();
        IngameRequestFailed::Handle(fx, nullptr, code, msg, operation);
        return fx.steps;
    }
    Recorder fx;
};

// Each row runs with the recorder's default answers. Rows whose outcome depends on the screen show
// their plain form here: 4048 logs a line because no item popup is open, and 4017 closes the
// collider because the skill panel is not active.
TEST_F(IngameRequestFailedTest, TheBattleTableGivesEachCodeItsTextsAndFollowUps) {
    struct Row {
        std::int32_t code;
        Steps steps;
    };
    // Steps after the leading sound, in the order they must occur. An empty list means that the
    // code adds nothing to the sound, not that it is ignored altogether.
    const std::vector<Row> rows = {
        {4001, {"shake:ItemPopup:이미 해킹이 되었어"}},
        {4002, {"log:참가중입니다"}},
        {4003, {"shake:ItemPopup:배불러서 더 먹을수 없어", "shake:Rest:치료할게 없어"}},
        {4004, {"shake:ItemPopup:목마르지 않아", "shake:Rest:아직 팔팔해"}},
        {4009, {"buttons:off", "log:개수가 부족해"}},
        {4010, {"log:스테미너가 부족해", "shake:ItemPopup:스테미너가 부족해"}},
        {4014, {"log:유저 시체가 없어졌어"}},
        {4016, {"endFight", "anim:E_failed", "log:쳇 도망갔군."}},
        {4017, {"log:아이템이 존재하지 않습니다.", "collider"}},
        {4018, {"endFight", "log:몬스터가 사라졌다"}},
        {4021, {"box:방이 존재하지 않습니다.|ERROR (4021:NO_ROOM_EXISTS)|StartSearch"}},
        {4022, {"shake:ItemPopup:배터리가 필요해", "log:스킬이 없는것 같은데.."}},
        {4025, {"shake:Rest:부상상태가 아냐."}},
        {4027, {}},
        {4029, {}},
        {4030, {"box:플레이 가능한 방이 없어|ERROR (4030)"}},
        {4031, {"log:게임 시작 실패", "box:ERROR (4031)|게임 시작에 실패했습니다.\\n다시 시도해주시요."}},
        {4034, {"buttons:off", "log:아직 쓸수 없어."}},
        {4036, {"endFight", "log:이미 죽어있군."}},
        {4037, {"endFight", "log:이미 죽어있군."}},
        {4039, {"log:아이템을 누군가 주워갔어"}},
        {4043, {"log:이 상대에게 더는 쓸 수 없어", "buttons:off"}},
        {4048, {"log:해킹을 시도하기엔 늦어버렸다"}},
        {4049, {"buttons:off", "log:피스존인데공격"}},
        {4098, {}},
        {4101, {"box:ERROR (4101)|AI 초대가 실패했습니다.\\n잠시 후 다시 시도해주세요."}},
        {4103, {"log:체력이 충분하지 않아."}},
        {4106, {}},
        {4108, {}},
        {4112, {"log:탐색할 수 없어"}},
        {4114, {"log:popup_title/attempt_to_equip_ranged_weapons"}},
        {4116, {}},
        {4119, {"widget:SupplyDrone", "log:NOT_INGAME_SUPPLIES_TIME"}},
        {4121, {"endFight", "log:피스존인데공격"}},
        {4124, {"widget:StartingSet", "log:NOT_EXIST_STARTING_ITEM"}},
        {4126, {"widget:StartingSet", "popup:NO_EQUIPED_ITEM_STARTING_ITEM"}},
        {4128, {"popup:CANNOT_RIZERAD_ACTION_STARTING_ITEM"}},
        {4129, {"popup:CANNOT_RIZERAD_UNEQUIP_STARTING_ITEM"}},
        {5001, {"log:이미 부활한 팀원입니다."}},
        {5003, {"shake:ItemPopup:팀 인벤토리가 가득 찼어", "log:팀 인벤토리가 가득 찼어"}},
        {5004, {"log:이미 팀원이 아이템을 가져갔군요."}},
        // Codes of the range without a row: the sound and the debug line only.
        {4041, {}},
        {4130, {}},
        {8999, {}},
    };
    for (const Row& row : rows) {
        // Adds the code to any failure message of this pass, since the checks below are shared by
        // all rows.
        SCOPED_TRACE(row.code);
        EXPECT_EQ(Run(row.code), InBattle(row.code, row.steps));
        // The count is asserted first because the next two lines index into the vector; a shorter
        // one would be read out of bounds.
        ASSERT_EQ(fx.logs.size(), 2u);
        EXPECT_EQ(fx.logs[0], "[Ingame_Socket.Debug] ErrorCode: " + std::to_string(row.code));
        // The second line joins the operation and the server's message with an underscore, here
        // from Run's default arguments.
        EXPECT_EQ(fx.logs[1], "StartSearch_server text");
    }
}

TEST_F(IngameRequestFailedTest, BattleRowsThatAskTheScreenFirst) {
    // A fight playing: 4103 ends it first; 4000 ends it, then boxes the error.
    fx.battlePlaying = true;
    // The table test expects 4103 to give its log line alone; with a fight playing, the fight end
    // and the failed animation come before that line.
    EXPECT_EQ(Run(4103), InBattle(4103, {"endFight", "anim:E_failed", "log:체력이 충분하지 않아."}));
    EXPECT_EQ(Run(4000), InBattle(4000, {"endFight", "box:ERROR (4000)|심각한 오류가 발생했습니다.\\n게임을 재접속합니다."}));
    // Index 0 is the box of 4000, because Run emptied the list before handling that code.
    fx.Ok();
    EXPECT_EQ(fx.steps.back(), "scene:0") << "OK goes to the start scene";
    fx.battlePlaying = false;
    fx.playEnd = true;
    // After the end of play neither the fight end nor the box follows, although 4000 would
    // otherwise send the player to the start scene. A log line takes their place.
    EXPECT_EQ(Run(4000), InBattle(4000, {}));
    EXPECT_EQ(fx.logs.back(), "========== 경기 종료 ==========");
    fx.playEnd = false;

    // Open panels.
    fx.open = {Panel::Corpse, Panel::ItemPopup};
    // The log line comes first and the corpse panel is closed after it; the open item popup is
    // left alone.
    EXPECT_EQ(Run(4015), InBattle(4015, {"log:몬스터 시체가 없어졌어", "close:Corpse"}));
    // An open item popup turns the line into a shake: the same text is an action-log line when the
    // popup is closed.
    EXPECT_EQ(Run(4048), InBattle(4048, {"shake:ItemPopup:해킹을 시도하기엔 늦어버렸다"}));
    // 4116 depends on two panels. With the item popup alone it shakes that popup, with the
    // character panel open as well it shows a box instead, and with neither it adds nothing, as in
    // the table above.
    EXPECT_EQ(Run(4116), InBattle(4116, {"shake:ItemPopup:Popup_title_impossible/2030"}));
    fx.open = {Panel::CharInfo, Panel::ItemPopup};
    EXPECT_EQ(Run(4116), InBattle(4116, {"box:Popup_text_impossible/2030||OK|no action"}));

    // The field-skill panel open for skill 2035 keeps the panels open on 4017.
    fx.fieldSkill2035 = true;
    // Compared with the table's row for 4017, the "collider" step is missing while the log line
    // stays.
    EXPECT_EQ(Run(4017), InBattle(4017, {"log:아이템이 존재하지 않습니다."}));

    // A search at its first step is cancelled; a later step is not.
    for (int sequence : {1, 2}) {
        // Step 1 expects the log line followed by "cancelSearch", step 2 the log line alone. Step
        // 0 is covered by the 4112 row of the table.
        fx.searchSequence = sequence;
        const Steps cancel = sequence == 1 ? Steps{"cancelSearch"} : Steps{};
        Steps expected{"log:탐색할 수 없어"};
        expected.insert(expected.end(), cancel.begin(), cancel.end());
        EXPECT_EQ(Run(4112), InBattle(4112, expected)) << sequence;
    }
}

TEST_F(IngameRequestFailedTest, AFullInventoryShakesFourPanelsAndLogsOnlyForAFieldSkill) {
    // The full-inventory sound is a second sound, played after the general "sound:8". The four
    // shakes are requested although no panel is open in the recorder, so the handler does not ask
    // first.
    const Steps shakes = {"sound:51", "shake:MakeItem:인벤토리가 가득 찼어", "shake:ItemPopup:인벤토리가 가득 찼어",
                          "shake:Corpse:인벤토리가 가득 찼어", "shake:CharInfo:인벤토리가 가득 찼어"};
    EXPECT_EQ(Run(4008, "StartItemSearch"), InBattle(4008, shakes));
    Steps withLog = shakes;
    withLog.push_back("log:인벤토리가 가득 차서 가져올 수 없어...");
    // The operation name alone makes the difference: the code, message and screen are the same as
    // in the run before.
    EXPECT_EQ(Run(4008, "UseFieldSkill"), InBattle(4008, withLog));
}

TEST_F(IngameRequestFailedTest, CodesAroundTheBattleTableInBattle) {
    // Outside the table's range the battle sound is missing too, so these expectations are
    // compared without InBattle.
    EXPECT_EQ(Run(3999), Steps{}) << "below 4000: the first log line only";
    EXPECT_EQ(fx.logs, std::vector<std::string>{"[Ingame_Socket.Debug] ErrorCode: 3999"});
    EXPECT_EQ(Run(0), Steps{}) << "a reply without a code";
    EXPECT_EQ(Run(9060), Steps{});
    // Run clears the logs, so this count belongs to 9060 alone: the line with operation and
    // message is not written for it.
    EXPECT_EQ(fx.logs.size(), 1u);
    for (std::int32_t code : {9998, 9999}) {
        // Both codes show a fixed text rather than the server's, and without the battle sound. For
        // 9998 the title is "ERROR (9998)".
        EXPECT_EQ(Run(code), Steps{"box:네트워크 연결 실패|ERROR (" + std::to_string(code) + ")"});
        fx.Ok();
        EXPECT_EQ(fx.steps.back(), "scene:1") << "to the lobby";
    }
}

TEST_F(IngameRequestFailedTest, TheOtherScenesTable) {
    // One code in one scene: the steps noted while Handle runs, then those noted once the box is
    // answered with OK.
    struct Case {
        Scene scene;
        std::int32_t code;
        Steps atOnce;
        Steps onOk; // empty: the box has no action
    };
    const std::string room = "box:방이 존재하지 않습니다.|ERROR (";
    // The same code can lead to different places: after 4012 the start scene restarts itself, the
    // lobby goes to scene 0 and the observer to scene 1, each time after closing the socket. Codes
    // without a row of their own, such as 3000 in the lobby, show the server's text in a box
    // without an action. The "rejoin:false" of 4108 carries the recorder's chat restriction, which
    // is off by default.
    const std::vector<Case> cases = {
        {Scene::LobbyScene, 9001, {"box:server text|ERROR (9001)"}, {"closeSocket"}},
        {Scene::StartScene, 4006, {room + "4006:DEAD_CHARACTER)|Op"}, {"closeSocket", "restartStart"}},
        {Scene::LobbyScene, 4021, {room + "4021:NO_ROOM_EXISTS)|Op"}, {"closeSocket", "lobbyScreen"}},
        {Scene::Observer, 4021, {room + "4021:NO_ROOM_EXISTS)|Op"}, {"closeSocket", "scene:1"}},
        {Scene::StartScene, 4012, {"box:게임이 사라졌어|ERROR (4012:NO_BATTLE_EXISTS)|Op"}, {"closeSocket", "restartStart"}},
        {Scene::LobbyScene, 4012, {"box:게임이 사라졌어|ERROR (4012:NO_BATTLE_EXISTS)|Op"}, {"closeSocket", "scene:0"}},
        {Scene::Observer, 4012, {"box:게임이 사라졌어|ERROR (4012:NO_BATTLE_EXISTS)|Op"}, {"closeSocket", "scene:1"}},
        {Scene::LobbyScene, 4031, {"box:ERROR (4031)|게임 시작에 실패했습니다.\\n다시 시도해주시요."}, {"scene:0"}},
        {Scene::LobbyScene, 4101, {"box:AI 초대가 실패했습니다.\\n잠시 후 다시 시도해주세요.|ERROR (4101)|no action"}, {}},
        {Scene::LobbyScene, 4106,
         {"box:알 수 없는 오류로 인해 방에 입장할 수 없습니다.|ERROR (4106:NO_BATTLE_SEAT)|Op",
          "analytics:NO_BATTLE_SEAT"},
         {"closeSocket", "scene:0"}},
        {Scene::LobbyScene, 4108,
         {"box:이미 방이 시작되었습니다.\\n접속을 위해 타이틀로 돌아갑니다.|ROOM_IS_PLAYING"}, {"scene:0"}},
        {Scene::StartScene, 4108, {"rejoin:false"}, {}},
        {Scene::LobbyScene, 4017, {"box:server text|ERROR (4017)|no action"}, {}},
        {Scene::LobbyScene, 3000, {"box:server text|ERROR (3000)|no action"}, {}},
        // Only in the lobby.
        {Scene::StartScene, 4029, {}, {}},
        {Scene::StartScene, 4098, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " in scene " + std::to_string(static_cast<int>(c.scene)));
        fx.scene = c.scene;
        // No "sound:8" is expected here; that sound belongs to the battle scene.
        EXPECT_EQ(Run(c.code, "Op"), c.atOnce);
        EXPECT_EQ(fx.logs.front(), "[Ingame_Socket.Debug] ErrorCode: " + std::to_string(c.code));
        // An empty list covers both a box without an action and no box at all. Ok would fail in
        // either case, so the pass ends here.
        if (c.onOk.empty()) continue;
        // Drops the steps already compared, so that what remains afterwards comes from the answer
        // alone.
        fx.steps.clear();
        fx.Ok();
        EXPECT_EQ(fx.steps, c.onOk);
    }
}

TEST_F(IngameRequestFailedTest, AFullOrBannedRoomInTheLobbyLeavesTheRoomBeforeTheAnswer) {
    fx.scene = Scene::LobbyScene;
    // "lobbyScreen" follows the box at once, without waiting for its answer. The extra parentheses
    // are needed because the macro would otherwise split its arguments at the commas inside the
    // braces.
    EXPECT_EQ(Run(4029), (Steps{"closeSocket", "box:대기방이 가득 찼습니다|", "lobbyScreen"}));
    fx.readyRoom = true;
    // With a ready room in progress, closing the big popup replaces the change to the lobby
    // screen; the socket is still closed first.
    EXPECT_EQ(Run(4029), (Steps{"closeSocket", "box:대기방이 가득 찼습니다|", "closeBigPopup"}));
    // The answer cancels matchmaking only while it waits.
    fx.steps.clear();
    // The same box is answered twice, with the waiting flag changed in between. This shows that
    // the flag is read when the answer comes, not when the box is shown.
    fx.Ok();
    EXPECT_EQ(fx.steps, Steps{});
    fx.matchingWaiting = true;
    fx.Ok();
    EXPECT_EQ(fx.steps, Steps{"cancelMatch"});

    fx.readyRoom = false;
    // A ban also clears the secret room key before the box. Its box has no action, so there is no
    // matchmaking to cancel from it.
    EXPECT_EQ(Run(4098), (Steps{"closeSocket", "clearSecret", "box:강퇴당한 방입니다.||no action", "lobbyScreen"}));
}

// A component that only runs routines, as the facade does for 4006.
class Runner : public pf::ScriptBehaviour {};

// The routine of 4006 runs on a component of the scene.
class DeadCharacterTest : public IngameRequestFailedTest {
protected:
    // The component needs a scene to live in, so the empty scene is started before the object is
    // created. The engine is a fixture member and therefore exists by the time this runs.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        runner = pf::SceneObject::Create("Facade")->AddComponent<Runner>();
    }
    pf::Engine engine;
    Runner* runner = nullptr;
};

// With two held deliveries, Handle does the first at once (2 to 1) and the first frame the second
// (1 to 0). The second frame finds none left, asks for the result and writes the log line. That
// makes five steps with the sound, and a further frame must add none.
TEST_F(DeadCharacterTest, TheResultIsAskedOnTheFirstFrameWithoutHeldNotifications) {
    fx.heldFrames = 2;
    // Called directly rather than through Run, because the routine needs a component to run on.
    IngameRequestFailed::Handle(fx, runner, 4006, "", "Move");
    EXPECT_EQ(fx.steps, (Steps{"sound:8", "execute"})) << "delivering the held ones";
    engine.Step(0.02f);
    EXPECT_EQ(fx.steps.back(), "execute");
    engine.Step(0.02f);
    EXPECT_EQ(fx.steps, (Steps{"sound:8", "execute", "execute", "gameResult", "log:이미 난 죽었어"}));
    engine.Step(0.02f);
    EXPECT_EQ(fx.steps.size(), 5u) << "once";

    // The result starts the defeat screen outside team modes.
    fx.gameResult();
    EXPECT_EQ(fx.steps.back(), "gameLose");
    fx.team = true;
    fx.steps.clear();
    // The same callback, called again in a team mode, adds nothing: the mode is checked when the
    // result arrives, not when it was asked for.
    fx.gameResult();
    EXPECT_EQ(fx.steps, Steps{});

    // Already ended: nothing is asked.
    fx.steps.clear();
    fx.playEnd = true;
    IngameRequestFailed::Handle(fx, runner, 4006, "", "Move");
    // One more frame, so that a routine started by mistake would have the chance to show its
    // steps.
    engine.Step(0.02f);
    EXPECT_EQ(fx.steps, Steps{"sound:8"});
}

TEST(IngameRequestFailedTitles, CodesWithoutANameShowTheirDigits) {
    // The long title is "ERROR (code:name)|operation". A code without a name repeats its digits in
    // the name's place, so 4041 gives "4041:4041".
    EXPECT_EQ(IngameRequestFailed::LongErrorTitle(4014, "Loot"), "ERROR (4014:NO_DEAD_ENEMY_EXISTS)|Loot");
    EXPECT_EQ(IngameRequestFailed::LongErrorTitle(4041, "Loot"), "ERROR (4041:4041)|Loot");
    EXPECT_EQ(IngameRequestFailed::ShortErrorTitle(5004), "ERROR (5004)");
    // This name is separate from the text shown to the player: the battle table uses a different
    // key for the popup of 4129.
    EXPECT_EQ(BattleActionErrorName(4129), "CANNOT_UNEQUIP_ITEM");
    EXPECT_EQ(BattleActionErrorName(5000), "5000");
}

// --- the live effects ---

class LiveEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The scenes are empty, since only their index matters here: the tests load 1 as the lobby
        // and 2 as the battle. They have to be registered before a test can load them.
        for (int index : {1, 2}) pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
        RegisterBattleConnection();
        box = pf::SceneObject::Create("MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // Without this the box would be destroyed by the first scene load of a test, leaving the
        // registered pointer dangling.
        pf::DontDestroyOnLoad(box->gameObject()); // global screens outlive scene loads
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        // The session, whose hub holds the action log; it outlives scene loads.
        Ingame::InitScenario()->eventManager->OnActionLog.Subscribe(
            this, [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
    }
    void TearDown() override {
        // The session is global and its listener captures this fixture, so it is ended here and
        // not left to the next test.
        if (Ingame::inst()) Ingame::Destroy();
    }
    pf::Engine engine;
    dwtest::RecordingMessageBox* box = nullptr;
    std::vector<std::string> actionLog;
};

TEST_F(LiveEffectsTest, ActionLogLinesReachTheSessionOnlyInTheBattleScene) {
    pf::SceneManager::LoadScene(1);
    engine.Step(0.02f);
    // Both ways in are tried, the direct call and the failure table; neither line may reach the
    // session from the lobby.
    IngameRequestFailed::MakeActionLog("lobby line");
    IngameRequestFailed::Handle(DefaultEffects(), nullptr, 4002, "", "JoinRoom");
    EXPECT_TRUE(actionLog.empty());

    pf::SceneManager::LoadScene(2);
    engine.Step(0.02f);
    // The same call as in the lobby, so the loaded scene is all that makes the line appear.
    IngameRequestFailed::Handle(DefaultEffects(), nullptr, 4002, "", "JoinRoom");
    EXPECT_EQ(actionLog, std::vector<std::string>{"참가중입니다"});
}

TEST_F(LiveEffectsTest, OnlyARequestWithAReplyIsHandled) {
    pf::SceneManager::LoadScene(2);
    engine.Step(0.02f);
    std::vector<std::string> lines;
    // The view writes into a local vector through a reference, so it must be removed before the
    // test returns.
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    IngameRequest refused(WebSocketRequest("search", 3, 0, pf::JsonValue::Object()), nullptr);
    // Two cases end before anything is logged: no request at all, and a request that never
    // received a response.
    IngameRequestFailed::DebugIngameRequestFailed(nullptr, nullptr, "StartSearch");
    IngameRequestFailed::DebugIngameRequestFailed(nullptr, &refused, "StartSearch");
    EXPECT_TRUE(lines.empty()) << "not even the code's log line";

    IngameRequest answered(WebSocketRequest("search", 4, 0, pf::JsonValue::Object()), nullptr);
    answered.SetRequestTime(pf::DateTime::UtcNow());
    // The reply's "cod" supplies the code and "msg" the text: 4005 and "resting" come back in the
    // two log lines checked below. Its "rid" of 4 matches the request's number.
    auto reply = std::make_shared<WebSocketMessage>(WebSocketMessage::Decode(R"({"rid":4,"cod":4005,"msg":"resting"})"));
    answered.SetResponse(reply);
    IngameRequestFailed::DebugIngameRequestFailed(nullptr, &answered, "StartRest");
    // Removes the view while the vector still exists. The checks before this line are EXPECTs,
    // which do not leave the test early, so it is reached even when one fails.
    ZuFirebase::SetLineView({});
    EXPECT_EQ(actionLog, std::vector<std::string>{"이미 휴식중이야"});
    // Searched for rather than compared by position, as the view may receive other lines as well.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Ingame_Socket.Debug] ErrorCode: 4005"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "StartRest_resting"), lines.end());
}

TEST_F(LiveEffectsTest, OutsideTheBattleTheServersTextIsBoxedWithTheShortTitle) {
    pf::SceneManager::LoadScene(1);
    engine.Step(0.02f);
    // 9002 takes the server's text as the message, like 9001 in the table of the other scenes, and
    // the title carries the digits without a name or operation.
    IngameRequestFailed::Handle(DefaultEffects(), nullptr, 9002, "version info missing", "JoinRoom");
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "version info missing");
    EXPECT_EQ(box->shown[0].title, "ERROR (9002)");
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
}

TEST_F(LiveEffectsTest, AFullRoomsAnswerCancelsTheLobbyStripsWaitOnlyWhileItWaits) {
    pf::SceneManager::LoadScene(1);
    engine.Step(0.02f);
    dwtest::MatchingStripDouble strip;
    // Declared after the strip, so it is destroyed first and the role never refers to a strip that
    // is already gone.
    dwtest::ScopedRole<dw::BattleMatchingStrip> playing(strip);
    int cancelled = 0;
    strip.cancelMatch = [&] { ++cancelled; };
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        // The flag is captured by value; the counter above is captured by reference, so that the
        // test sees its changes.
        strip.waiting = [waiting] { return waiting; };
        cancelled = 0;
        IngameRequestFailed::Handle(DefaultEffects(), nullptr, 4029, "", "JoinRoom");
        ASSERT_FALSE(box->shown.empty());
        // The list of shown boxes grows with each pass, so the last entry is the one of this pass.
        EXPECT_EQ(box->shown.back().message, "대기방이 가득 찼습니다");
        EXPECT_EQ(cancelled, 0) << "not before the box is answered";
        box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        // Answering cancels once when the strip waits and not at all otherwise, the live
        // counterpart of the recorder's "cancelMatch" step.
        EXPECT_EQ(cancelled, waiting ? 1 : 0);
    }
}

TEST_F(LiveEffectsTest, TheChatRestrictionIsThePlayersFlag) {
    // Set explicitly before the first check, because the player's data is shared and may hold a
    // value from elsewhere. Asking again after the change shows that the flag is read on each
    // call.
    ZuPlayerInfo::Get().p_IsChatRestricted = false;
    EXPECT_FALSE(DefaultEffects().IsChatRestricted());
    ZuPlayerInfo::Get().p_IsChatRestricted = true;
    EXPECT_TRUE(DefaultEffects().IsChatRestricted());
}

} // namespace
