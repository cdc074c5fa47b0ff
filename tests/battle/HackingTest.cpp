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
#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/battle/FacadeActionFixture.h"
#include "tests/support/CoreRoleDoubles.h"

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

        actions.uiManagerShowHackingUI = [this](std::function<void()> onEnd) { hackingBars.push_back(std::move(onEnd)); };
        actions.gameContextGetRestrictFieldDuration = [] { return 180; };
        actions.gameContextResetFieldInformation = [this] { ++fieldsReset; };
        actions.playerSkillContextActivate = [this](int skillId, const SkillStatus& status) {
            activated.push_back(skillId);
            EXPECT_TRUE(status.isActivated);
        };
        actions.playerUpdateLevelAndExp = [this](int level, float exp) { levels.emplace_back(level, exp); };
        socketHooks.restrictionAlert = [this] { ++alerts; };
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        GameDB::set_item(nullptr);
        FacadeActionFixture::TearDown();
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

    std::vector<std::function<void()>> hackingBars;
    std::vector<int> activated;
    std::vector<std::pair<int, float>> levels;
    int fieldsReset = 0;
    int alerts = 0;
};

TEST_F(HackingTest, ASoloHackingEndsWithUnlockMapWhoseReplySetsTheNewCountdown) {
    Play(Scenario("hacking"));
    facade->RequestUseItem(Device(), "fi-hack");
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(hackingBars.size(), 1u) << "the success starts the hacking bar";
    EXPECT_TRUE(Chats().empty()) << "no team to warn";
    EXPECT_EQ(Methods(), std::vector<std::string>{"useInventoryItem"}) << "nothing more until the bar ends";

    facade->SetLeftTime(600);
    hackingBars[0]();
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Methods().back(), "unlockMap");
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 45);
    EXPECT_EQ(fieldsReset, 1);
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(actionLog, std::vector<std::string>{"useitem/hacking_success"});

    // A countdown of 0 from the server is the game's own restriction length.
    facade->UnLockMap();
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 180);
}

TEST_F(HackingTest, ATeamHackingWarnsTheTeamAndEndsWithKillEnemyWhichActivatesTheTeamSkill) {
    mode = 40;
    Play(Scenario("hacking"));
    facade->RequestUseItem(Device(), "fi-hack");
    ASSERT_TRUE(Answered(2)) << "the use and the team's warning";
    EXPECT_EQ(Chats(), std::vector<std::string>{"HackMsg1/7/0"});
    ASSERT_EQ(hackingBars.size(), 1u);

    hackingBars[0]();
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(Methods().back(), "killEnemy");
    EXPECT_EQ(activated, std::vector<int>{1511}) << "only the team hacking skill of the list";
    EXPECT_EQ(levels, (std::vector<std::pair<int, float>>{{4, 12.5f}}));
    EXPECT_EQ(fieldsReset, 0);

    // Without the team skill's status the level and experience still change.
    facade->KillEnemy();
    ASSERT_TRUE(Answered(4));
    EXPECT_EQ(activated.size(), 1u);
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
    EXPECT_TRUE(hackingBars.empty());
    EXPECT_EQ(Chats().size(), chatsBefore) << "no chat line";
    // A reply without an outcome is no hacking at all.
    facade->ApplyHackResult(UseInventoryItemResult());
    EXPECT_TRUE(hackingBars.empty());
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
    EXPECT_TRUE(activated.empty());
    EXPECT_TRUE(levels.empty());
}

// The pass-code scene, as far as the facade owns it: the scene object stands
// in for the session's component, the win is the facade's win sequence.
class HackingPassCodeTest : public HackingTest {
protected:
    void SetUp() override {
        HackingTest::SetUp();
        pf::RegisterTemplate("Hacking_Camera_Obj", [](pf::SceneObject& root) { pf::CreateChild(root, "Hacking"); });
        dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        hackObject = pf::SceneObject::Create("HackObject");
        actions.hackObjectParent = [this] { return hackObject; };
        actions.checkHackStatusAttach = [](pf::SceneObject& scene) -> pf::Component* {
            return scene.AddComponent<pf::BoxCollider>();
        };
        actions.hudSetOpenForPassCode = [this](bool open) { hud.push_back(open); };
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
    // The scene's entry, as its animation reaches it.
    void Entry() {
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        facade->HackScene(true);
    }

    pf::SceneObject* hackObject = nullptr;
    std::vector<bool> hud;
};

TEST_F(HackingPassCodeTest, APassCodeTheServerRefusesShowsNoVictoryAndGivesTheHudBack) {
    Play(Scenario("passcode-refused"));
    facade->ShowPassCodeEnter();
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PASSCODE);
    ASSERT_NE(facade->CheckHackStatus(), nullptr);
    pf::Ref<pf::SceneObject> scene(facade->CheckHackStatus()->gameObject());
    EXPECT_EQ(scene->transform()->parent(), hackObject->transform());
    EXPECT_EQ(hud, std::vector<bool>{false});

    facade->AllKillPassCode();
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Methods(), std::vector<std::string>{"enterPasscode"});
    EXPECT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::Refused);
    Entry();
    EXPECT_EQ(facade->CheckHackStatus(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !scene; }));
    EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
    EXPECT_FALSE(Won());
    EXPECT_EQ(hud, (std::vector<bool>{false, true}));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING) << "the match goes on";
}

TEST_F(HackingPassCodeTest, AnEntryBeforeARefusalWaitsAndStillShowsNoVictory) {
    auto scenario = Scenario("passcode-refused");
    scenario["methods"]["enterPasscode"]["delayMs"] = 300;
    Play(scenario);
    facade->ShowPassCodeEnter();
    facade->AllKillPassCode();
    Entry();
    EXPECT_EQ(hud, std::vector<bool>{false}) << "the answer is still out";
    ASSERT_TRUE(Answered(1));
    EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
    EXPECT_FALSE(Won());
    EXPECT_EQ(hud, (std::vector<bool>{false, true}));
}

TEST_F(HackingPassCodeTest, AnAcceptedPassCodeWinsOnceWhicheverComesFirst) {
    auto scenario = Scenario("hacking");
    scenario["methods"]["enterPasscode"] = {{{"rst", nlohmann::json::object()}},
                                           {{"rst", nlohmann::json::object()}, {"delayMs", 300}}};
    Play(scenario);
    std::size_t sent = 0;
    for (const bool entryFirst : {false, true}) {
        SCOPED_TRACE(entryFirst ? "the entry before the reply" : "the reply before the entry");
        ZuNetworkManager::Instance().isGameWin = false;
        actionLog.clear();
        facade->ShowPassCodeEnter();
        facade->AllKillPassCode();
        if (entryFirst) {
            Entry();
            EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin) << "not before the server's consent";
        }
        ASSERT_TRUE(Answered(++sent));
        EXPECT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::Accepted);
        if (!entryFirst) Entry();
        EXPECT_TRUE(ZuNetworkManager::Instance().isGameWin);
        EXPECT_TRUE(Won());
        // The scene is gone: a second entry does nothing.
        actionLog.clear();
        facade->HackScene(true);
        EXPECT_FALSE(Won());
    }
    EXPECT_EQ(hud, (std::vector<bool>{false, false})) << "a win keeps the HUD closed";
}

TEST_F(HackingPassCodeTest, NoWinAfterTheGameIsWonNorFromTheDefeatScreen) {
    Play(Scenario("hacking"));
    for (const bool alreadyWon : {true, false}) {
        SCOPED_TRACE(alreadyWon ? "already won" : "the defeat screen");
        ZuNetworkManager::Instance().isGameWin = alreadyWon;
        actionLog.clear();
        facade->ShowPassCodeEnter();
        facade->AllKillPassCode();
        ASSERT_TRUE(StepUntil([&] { return facade->p_passCodeReply() == Ingame_Socket::PassCodeReply::Accepted; }));
        // Only the entry asks for the win; the defeat screen never does.
        facade->HackScene(alreadyWon);
        EXPECT_EQ(facade->CheckHackStatus(), nullptr);
        EXPECT_FALSE(Won());
    }
    EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
}

} // namespace
