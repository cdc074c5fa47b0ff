// Hacking against the development server's battle peer: the device's
// outcome, the hacking bar's end actions ("unlockMap" solo, "killEnemy"
// team) and what their replies change, the cancel, and the pass code,
// whose win waits for the server's consent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/CheckHackStatus.h"
#include "battle/session/skills/PanelHacking.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/FacadeActionFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::HackResult;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::SkillStatus;
using Duskwarden::Model::UseInventoryItemResult;

constexpr int HackingDevice = 53009;
constexpr const char* WinLine = "{0}(이)가 승리했습니다";

class HackingTest : public dwtest::FacadeActionFixture {
protected:
    void SetUp() override {
        FacadeActionFixture::SetUp();
        ItemDB::Model model;
        ItemData device;
        device.code = HackingDevice;
        device.itemTypeCode = static_cast<int>(ItemType::SPECIAL);
        model.items = {device};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        LocalizationDB::localData.Set("useitem/hacking_coolTime", "wait {0} s");
        ZuNetworkManager::Instance().isGameWin = false;

        siren = dwtest::BuildRestrictionSiren();

        // The session with the team hacking skill and another, and the
        // battle UI manager whose bar runs the hacking.
        session = StartSession();
        for (const int skillId : {OtherSkillId, TeamHackingSkillId}) {
            SkillData row;
            row.id = skillId;
            row.skillId = skillId;
            session->player->characterSkillContextList.push_back(
                CharacterSkillContextFactory::Create(row, *session->player));
        }
        session->eventManager->OnUpdateCharacterLevelAndExp.Subscribe(
            this, [this](int level, float exp, bool) { levels.emplace_back(level, exp); });
        session->eventManager->OnFieldUpdate.Subscribe(this, [this] { ++fieldsReset; });
        battleRoot = pf::SceneObject::Create("Battle");
        pf::SceneObject* overlays = pf::CreateChild(*battleRoot, "IngameUIManager");
        IngameUIManager::BuildTemplate(*overlays);
        // The skill durations count from the reply as sent.
        dwtest::BattleSession().battleSocketLatency = [] { return std::optional<float>(0.f); };
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        LocalizationDB::localData.clear();
        GameDB::set_item(nullptr);
        FacadeActionFixture::TearDown();
    }
    static PanelHacking* Bar() { return IngameUIManager::Instance()->panelHacking(); }
    // The hacking bar runs to its end.
    void RunBar() {
        for (int frame = 0; frame < 1000 && Bar()->p_isEnable(); ++frame) engine.Step(0.1f);
    }
    bool Activated(int skillId) const {
        CharacterSkillContext* context = session->player->FindSkillContext(skillId);
        return context && context->isActivate;
    }
    // Waits until the last request but the chat lines is `method` and answered.
    bool AnsweredLast(const std::string& method) {
        return StepUntil([&] {
            const std::vector<std::string> methods = Methods();
            return !methods.empty() && methods.back() == method && client->PendingRequests().empty();
        });
    }
    const ItemData* Device() const {
        FieldItem item;
        item.item = HackingDevice;
        return item.GetItemData();
    }
    static UseInventoryItemResult Outcome(HackResult result, int coolTime = 0) {
        UseInventoryItemResult reply;
        reply.hackResult = result;
        reply.hackCoolTime = coolTime;
        return reply;
    }
    // The requests but the chat lines, which go out beside them.
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const std::string& m : peer.RequestMethods())
            if (m != "chat") methods.push_back(m);
        return methods;
    }
    // The chat lines the peer received, as "message/chatType/chatSubType".
    std::vector<std::string> Chats() const {
        std::vector<std::string> chats;
        for (const nlohmann::json& request : peer.Requests())
            if (request.value("mtd", "") == "chat") {
                const nlohmann::json& prm = request["prm"];
                chats.push_back(prm.value("message", "") + "/" + std::to_string(prm.value("chatType", -1)) + "/" +
                                std::to_string(prm.value("chatSubType", -1)));
            }
        return chats;
    }

    static constexpr int TeamHackingSkillId = 1511;
    static constexpr int OtherSkillId = 2001;
    Ingame* session = nullptr;
    pf::SceneObject* battleRoot = nullptr;
    std::vector<std::pair<int, float>> levels;
    int fieldsReset = 0;
    pf::SceneObject* siren = nullptr;
};

TEST_F(HackingTest, ASoloHackingEndsWithUnlockMapWhoseReplySetsTheNewCountdown) {
    Play(Scenario("hacking"));
    facade->RequestUseItem(Device(), "fi-hack");
    ASSERT_TRUE(Answered(1));
    ASSERT_TRUE(Bar()->p_isEnable()) << "the success starts the hacking bar";
    // By day the bar sends its own warning on its first frame; no team line.
    ASSERT_TRUE(StepUntil([&] { return !Chats().empty(); }));
    EXPECT_EQ(Chats(), std::vector<std::string>{"HackMsg2/7/0"});
    EXPECT_EQ(Methods(), std::vector<std::string>{"useInventoryItem"}) << "nothing more until the bar ends";

    facade->SetLeftTime(600);
    session->game->restrictedFieldTypes = {3};
    siren->SetActive(true);
    RunBar();
    ASSERT_TRUE(AnsweredLast("unlockMap"));
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 45);
    EXPECT_TRUE(session->game->restrictedFieldTypes.empty()) << "the field information starts over";
    EXPECT_EQ(fieldsReset, 1);
    EXPECT_FALSE(siren->ActiveSelf()) << "the warning follows the player's unwarned area";
    EXPECT_EQ(actionLog, std::vector<std::string>{"useitem/hacking_success"});

    // A countdown of 0 from the server is the game's own restriction length.
    facade->UnLockMap();
    ASSERT_TRUE(StepUntil([&] { return fieldsReset == 2; }));
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), session->game->GetRestrictFieldDuration());
}

TEST_F(HackingTest, ATeamHackingWarnsTheTeamAndEndsWithKillEnemyWhichActivatesTheTeamSkill) {
    mode = 40;
    auto scenario = Scenario("hacking");
    // Both skills still run when the reply comes: only the team one may start.
    const nlohmann::json running = {{"isa", true}, {"stc", 1}, {"stm", 1}, {"rdu", 30}};
    nlohmann::json other = running, team = running;
    other["ski"] = OtherSkillId;
    team["ski"] = TeamHackingSkillId;
    scenario["methods"]["killEnemy"][0] = {
        {"rst", {{"me", {{"unn", "Wren"}, {"ctt", 1}, {"cha", {{"lvl", 4}, {"exp", 12.5}}}, {"sbl", {other, team}}}}}}};
    Play(scenario);
    facade->RequestUseItem(Device(), "fi-hack");
    ASSERT_TRUE(Answered(2)) << "the use and the team's warning";
    ASSERT_TRUE(Bar()->p_isEnable());
    // The team's warning goes out with the reply, the bar's day warning on its
    // first frame after.
    ASSERT_TRUE(StepUntil([&] { return Chats().size() >= 2; }));
    EXPECT_EQ(Chats(), (std::vector<std::string>{"HackMsg1/7/0", "HackMsg2/7/0"}));

    RunBar();
    ASSERT_TRUE(AnsweredLast("killEnemy"));
    EXPECT_TRUE(Activated(TeamHackingSkillId));
    EXPECT_FALSE(Activated(OtherSkillId)) << "only the team hacking skill of the list";
    EXPECT_EQ(levels, (std::vector<std::pair<int, float>>{{4, 12.5f}}));
    EXPECT_EQ(session->player->ability->level, 4);
    EXPECT_EQ(fieldsReset, 0);

    // Without the team skill's status the level and experience still change.
    session->player->FindSkillContext(TeamHackingSkillId)->isActivate = false;
    facade->KillEnemy();
    ASSERT_TRUE(StepUntil([&] { return levels.size() == 2; }));
    EXPECT_FALSE(Activated(TeamHackingSkillId));
    EXPECT_EQ(levels.back(), (std::pair<int, float>{5, 3.5f}));
}

TEST_F(HackingTest, OutcomesOtherThanSuccessWriteTheirLineOnlyWhereTheModeWantsIt) {
    struct Case {
        HackResult result;
        int mode;
        std::vector<std::string> lines;
    } cases[] = {
        {HackResult::PC_BROKEN, 20, {"useitem/hacking_broken"}},
        {HackResult::PC_BROKEN, 40, {"useitem/hacking_broken"}},
        {HackResult::DEAD, 20, {"useitem/hacking_killed"}},
        {HackResult::DEAD, 40, {}},
        {HackResult::FAIL, 20, {"useitem/hacking_failed"}},
        {HackResult::FAIL, 40, {}},
        {HackResult::COOL_TIME, 20, {"wait 30 s"}},
        {HackResult::COOL_TIME, 40, {"wait 30 s"}},
        {HackResult::NONE, 20, {}},
    };
    const std::size_t chatsBefore = Chats().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result) * 100 + c.mode);
        mode = c.mode;
        actionLog.clear();
        facade->ApplyHackResult(Outcome(c.result, 30));
        EXPECT_EQ(actionLog, c.lines);
    }
    EXPECT_FALSE(Bar()->p_isEnable());
    EXPECT_EQ(Chats().size(), chatsBefore) << "no chat line";
    // A reply without an outcome is no hacking at all.
    facade->ApplyHackResult(UseInventoryItemResult());
    EXPECT_FALSE(Bar()->p_isEnable());
}

TEST_F(HackingTest, FailedEndActionsAndCancelReportTheirTagsAndChangeNothing) {
    auto scenario = Scenario("hacking");
    Refuse(scenario, "unlockMap");
    Refuse(scenario, "killEnemy");
    Refuse(scenario, "cancelHacking");
    Play(scenario);
    facade->SetLeftTime(600);
    facade->UnLockMap();
    facade->KillEnemy();
    facade->CancelHackingProgress();
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"unlockMap", "killEnemy", "cancelHacking"}));
    EXPECT_TRUE(Logged("UnlockMap_refused"));
    EXPECT_TRUE(Logged("killEnemy_refused"));
    EXPECT_TRUE(Logged("CancelHackingProgress_refused"));
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 600);
    EXPECT_EQ(fieldsReset, 0);
    EXPECT_FALSE(Activated(TeamHackingSkillId));
    EXPECT_TRUE(levels.empty());
}

// The pass-code scene from its registered template: its clip reaches the
// check (which asks the server for the pass code, the player alive) and then
// the entry, whose win waits for the server's consent; the battle UI
// service shows what the scene closes.
class HackingPassCodeTest : public HackingTest {
protected:
    void SetUp() override {
        HackingTest::SetUp();
        RegisterSkillButtonsAndHacking();
        dwtest::LoadTemplateAssetsFromRegistry();
        hackObject = pf::CreateChild(*battleRoot, "HackObject");
        pf::SceneObject* serviceObject = pf::SceneObject::Create("ZuBattleUIService");
        ZuBattleUIService::BuildTemplate(*serviceObject);
        service = serviceObject->GetComponent<ZuBattleUIService>();
        service->open();
        engine.Step(0.016f);
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        HackingTest::TearDown();
    }
    bool Won() const {
        for (const std::string& line : actionLog)
            if (line == LocalizationDB::StringFormat(WinLine, std::string("Wren"))) return true;
        return false;
    }
    // The panels' fades run out.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.25f);
    }
    // Frames of the scene's clip, a quarter second each, until `done`; the
    // clip is five seconds long.
    bool Animate(const std::function<bool()>& done) {
        for (int frame = 0; frame < 24 && !done(); ++frame) engine.Step(0.25f);
        return done();
    }
    // The clip reaches its check, which sends the pass code (a quick answer
    // may be in by the end of that frame).
    bool Check() {
        return Animate([&] { return facade->p_passCodeReply() != Ingame_Socket::PassCodeReply::None; });
    }
    // The clip reaches its entry, which closes the scene.
    bool Entry() {
        return Animate([&] { return facade->CheckHackStatus() == nullptr; });
    }
    // Frames that hold the clip where it is until the server's answer is in.
    bool Answer() {
        return dwtest::StepUntilReal(
            engine,
            [&] {
                const auto reply = facade->p_passCodeReply();
                return reply == Ingame_Socket::PassCodeReply::Accepted ||
                       reply == Ingame_Socket::PassCodeReply::Refused;
            },
            5.0, 0.f);
    }

    pf::SceneObject* hackObject = nullptr;
    ZuBattleUIService* service = nullptr;
};

TEST_F(HackingPassCodeTest, APassCodeTheServerRefusesShowsNoVictoryAndGivesTheHudBack) {
    Play(Scenario("passcode-refused"));
    facade->ShowPassCodeEnter();
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PASSCODE);
    ASSERT_NE(facade->CheckHackStatus(), nullptr);
    pf::Ref<pf::SceneObject> scene(facade->CheckHackStatus()->gameObject());
    EXPECT_EQ(scene->transform()->parent(), hackObject->transform());
    Frames(3);
    EXPECT_FALSE(service->IsOpened()) << "the scene closes the battle UI";
    EXPECT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::None) << "before the clip's check";

    ASSERT_TRUE(Check());
    ASSERT_TRUE(Answer());
    EXPECT_EQ(Methods(), std::vector<std::string>{"enterPasscode"});
    EXPECT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::Refused);
    ASSERT_TRUE(Entry());
    ASSERT_TRUE(StepUntil([&] { return !scene; }));
    EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
    EXPECT_FALSE(Won());
    EXPECT_TRUE(service->IsOpened()) << "given back";
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING) << "the match goes on";
}

TEST_F(HackingPassCodeTest, AnEntryBeforeARefusalWaitsAndStillShowsNoVictory) {
    // The peer keeps its answer until the entry has come.
    auto scenario = Scenario("passcode-refused");
    scenario["methods"]["enterPasscode"]["hold"] = true;
    Play(scenario);
    facade->ShowPassCodeEnter();
    ASSERT_TRUE(Check());
    ASSERT_TRUE(Entry());
    ASSERT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::Sent) << "the entry came first";
    Frames(3);
    EXPECT_FALSE(service->IsOpened()) << "the answer is still out";
    ASSERT_TRUE(peer.Release());
    ASSERT_TRUE(Answered(1));
    EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
    EXPECT_FALSE(Won());
    EXPECT_TRUE(service->IsOpened());
}

TEST_F(HackingPassCodeTest, AnAcceptedPassCodeWinsOnceWhicheverComesFirst) {
    auto scenario = Scenario("hacking");
    scenario["methods"]["enterPasscode"] = {{{"rst", nlohmann::json::object()}},
                                           {{"rst", nlohmann::json::object()}, {"hold", true}}};
    Play(scenario);
    std::size_t sent = 0;
    for (const bool entryFirst : {false, true}) {
        SCOPED_TRACE(entryFirst ? "the entry before the reply" : "the reply before the entry");
        ZuNetworkManager::Instance().isGameWin = false;
        actionLog.clear();
        facade->ShowPassCodeEnter();
        ASSERT_TRUE(Check());
        ++sent;
        if (entryFirst) {
            ASSERT_TRUE(Entry());
            ASSERT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::Sent) << "the entry came first";
            EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin) << "not before the server's consent";
            ASSERT_TRUE(peer.Release());
        }
        ASSERT_TRUE(Answer());
        ASSERT_TRUE(Answered(sent));
        EXPECT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::Accepted);
        if (!entryFirst) {
            EXPECT_FALSE(Won()) << "not before the entry";
            ASSERT_TRUE(Entry());
        }
        EXPECT_TRUE(ZuNetworkManager::Instance().isGameWin);
        EXPECT_TRUE(Won());
        // The scene is gone: a second entry does nothing.
        actionLog.clear();
        facade->HackScene(true);
        EXPECT_FALSE(Won());
    }
    EXPECT_EQ(Methods(), (std::vector<std::string>{"enterPasscode", "enterPasscode"})) << "one check a scene";
    EXPECT_FALSE(service->IsOpened()) << "a win keeps the battle UI closed";
}

TEST_F(HackingPassCodeTest, NoWinAfterTheGameIsWonNorFromTheDefeatScreen) {
    Play(Scenario("hacking"));
    for (const bool alreadyWon : {true, false}) {
        SCOPED_TRACE(alreadyWon ? "already won" : "the defeat screen");
        ZuNetworkManager::Instance().isGameWin = alreadyWon;
        actionLog.clear();
        facade->ShowPassCodeEnter();
        ASSERT_TRUE(Check());
        ASSERT_TRUE(Answer());
        ASSERT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::Accepted);
        // Only the entry asks for the win; the defeat screen never does.
        facade->HackScene(alreadyWon);
        EXPECT_EQ(facade->CheckHackStatus(), nullptr);
        EXPECT_FALSE(Won());
    }
    EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
}

} // namespace
