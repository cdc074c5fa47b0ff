// The lobby record's filling, without a server: what it stores in the player
// state, and the order in which it hands the rest to the neighbours' managers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "lobby/LobbyHooks.h"
#include "lobby/shell/ZuLobbySceneObject.h"
#include "net/api/LobbyApi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/Json.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "ui/widgets/TouchGesture.h"

namespace {

class LobbyRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        RegisterData();
        UserApi::UserIdentity identity;
        // The identity and the user record carry the same number. It comes back as the text "77"
        // when the support service is given the user.
        identity.userNum = 77;
        Duskwarden::Model::User user;
        user.userNum = 77;
        // A starting value that no record in these tests sends, so a changed value can only come
        // from the filling.
        user.leaguePoint = 10;
        ZuPlayerInfo::Create().Initialize(identity, user);
        Record();
    }
    void TearDown() override {
        ZuPlayerInfo::Clear();
        pf::SetLogEcho(true);
    }
    // Every neighbour the filling calls notes its name.
    void Record() {
        auto& social = dwtest::Play<dw::LobbySocial, dwtest::SocialDouble>();
        auto& shop = dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>();
        auto& codex = dwtest::Play<dw::LobbyCodex, dwtest::CodexDouble>();
        auto& expedition = dwtest::Play<dw::LobbyExpedition, dwtest::ExpeditionDouble>();
        auto& support = dwtest::Play<dw::LobbyPlatformServices, dwtest::PlatformServicesDouble>();
        // Builds a handler that ignores its arguments, whatever their number and types, so it fits
        // neighbours with different signatures. It returns nothing, which is why a handler that
        // has to return a value or keep its arguments is written out.
        auto note = [this](const char* name) { return [this, name](auto&&...) { calls.emplace_back(name); }; };
        social.updateQuest = [this](bool daily, bool weekly, bool tutorial, bool dailyEvent, bool pass, bool expired) {
            calls.emplace_back("UpdateQuest");
            // Kept in the order of the parameters, which is the order the expected list uses.
            questFlags = {daily, weekly, tutorial, dailyEvent, pass, expired};
        };
        codex.initThemeFurniture = note("InitThemeFurniture");
        shop.updateTodayPurchaseHistory = note("UpdateTodayPurchaseHistory");
        shop.setUserPromotions = note("SetUserPromotions");
        social.resetQuestList = note("ResetQuestList");
        social.refreshQuests = note("Refresh");
        shop.clearZovuzaPassCaching = note("PassClearCaching");
        shop.setActiveZovuzaPass = [this](const auto& pass) {
            calls.emplace_back("SetActiveZovuzaPass");
            // A call without a pass stores -1, while the member starts at 0, so "called without a
            // pass" and "not called" can be told apart.
            activePassEpisode = pass ? pass->episode : -1;
        };
        social.clearStatisticsCaching = note("StatisticsClearCaching");
        expedition.clearStatisticsCaching = note("PvEClearCaching");
        expedition.clearCalculateCaching = note("PvEClearCalculateCaching");
        shop.loadBannerConfig = note("BannerLoad");
        codex.loadCodex = note("CodexLoad");
        expedition.loadSkillDetailDB = note("PvESkillDetailLoad");
        expedition.loadItemSkillDB = note("PvEItemSkillLoad");
        support.setSupportUserInfo = [this](const std::string& id, const std::string&, const std::string& mail) {
            calls.emplace_back("SetUserInfo");
            supportId = id;
            supportMail = mail;
        };
        // The caller expects a number back; 0 stands for no unread messages.
        support.requestUnreadMessagesCount = [this](int) {
            calls.emplace_back("RequestUnreadMessagesCount");
            return 0;
        };
    }
    // Fields left out of the text stay at the result type's defaults, so a test writes just the
    // ones it is about.
    static LobbyApi::LobbyInitResult Parse(const std::string& json) {
        return pf::FromJson<LobbyApi::LobbyInitResult>(json);
    }

    pf::Engine engine;
    std::vector<std::string> calls;
    std::vector<bool> questFlags;
    int activePassEpisode = 0;
    std::string supportId;
    std::string supportMail = "unset";
};

TEST_F(LobbyRecordTest, ARecordWithoutActiveCharacterEmptiesTheEnteringCharacter) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // A character is put in first. Otherwise the check below would also pass if the filling never
    // touched the field.
    player.p_enterCharacter = Duskwarden::Model::Character();
    ZuLobbySceneObject::FillLobbyRecord(Parse(R"({"rankPoint": 1200})"));
    EXPECT_FALSE(player.p_enterCharacter);
    EXPECT_EQ(activePassEpisode, -1) << "no pass runs";
    EXPECT_FALSE(player.p_upgradeLeagueInfo) << "no promotion series";

    // The opposite direction: a record with a character fills the field again, and the short key
    // "cnm" ends up as characterNum.
    ZuLobbySceneObject::FillLobbyRecord(Parse(R"({"activeCharacter": {"cnm": 5, "cls": 2}})"));
    ASSERT_TRUE(player.p_enterCharacter);
    EXPECT_EQ(player.p_enterCharacter->characterNum, 5);
}

TEST_F(LobbyRecordTest, TheUserFieldsGoIntoTheRecordHeldNow) {
    // The pointer is taken before the filling and read after it. The values must appear in this
    // same object, because code that already holds the user would keep reading old data if the
    // filling put a new one in its place.
    const std::shared_ptr<Duskwarden::Model::User> held = ZuPlayerInfo::Get().p_user();
    ZuLobbySceneObject::FillLobbyRecord(
        Parse(R"({"rankPoint": 1450, "activatedPotentialSkillId": 6003, "newPostArrived": true})"));
    // The record calls the value rankPoint; the user keeps it as leaguePoint.
    EXPECT_EQ(held->leaguePoint, 1450);
    EXPECT_EQ(held->activatedPotentialSkillId, 6003);
    EXPECT_TRUE(held->newPostArrived);
}

TEST_F(LobbyRecordTest, TheNeighboursAreCalledInTheLobbysOrderWithTheRecordsFlags) {
    // Locked beforehand, so that the unlocked state below is known to come from the filling.
    TouchGesture::gestureLock = true;
    ZuLobbySceneObject::FillLobbyRecord(Parse(R"({"weeklyQuestClear": true, "ismPassQuestClear": true,
                                                  "activeZovuzaPass": {"es": 4}})"));
    EXPECT_FALSE(TouchGesture::gestureLock) << "the play state is the lobby's again";
    // The whole list is compared, so a missing, doubled, additional or misplaced call fails. A
    // neighbour newly called by the filling has to be added to both Record and this list if its
    // call is to be checked.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "UpdateQuest", "InitThemeFurniture", "UpdateTodayPurchaseHistory", "SetUserPromotions",
                         "ResetQuestList", "Refresh", "PassClearCaching", "SetActiveZovuzaPass",
                         "StatisticsClearCaching", "PvEClearCaching", "PvEClearCalculateCaching", "BannerLoad",
                         "CodexLoad", "PvESkillDetailLoad", "PvEItemSkillLoad", "SetUserInfo",
                         "RequestUnreadMessagesCount"}));
    // daily, weekly, tutorial, daily event, pass, expired reward
    EXPECT_EQ(questFlags, (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(activePassEpisode, 4);
    EXPECT_EQ(supportId, "77");
    EXPECT_EQ(supportMail, "");
}

TEST_F(LobbyRecordTest, OnlyAReturnFromASeasonPassStoryOpensThatEpisodesDetail) {
    struct Case {
        int storyType;
        bool opensDetail;
    };
    // Story type 1 opens the detail and is set back to 0. Types 0 and 2 open nothing, and the type
    // stays as it was.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.storyType);
        int storyType = c.storyType;
        std::vector<int> setData;
        auto& stories = dwtest::Play<dw::LobbyStories, dwtest::StoriesDouble>();
        // Getter and setter share one local, so what the code under test writes is what it would
        // read next, and the test can look at the final value.
        stories.currentStoryType = [&] { return storyType; };
        stories.setCurrentStoryType = [&](int type) { storyType = type; };
        stories.getZovuzaStoryScriptInfo = [] {
            return std::optional<dw::LobbyStories::ZovuzaStoryScriptInfo>({"Zovuza_7_2", 7, 2});
        };
        dw::LobbyHooks& h = dw::LobbyHooks::Get();
        // The hook refers to this round's setData and is set anew in each round, before the call
        // that may use it.
        h.zovuzaPassDetailSetData = [&](int episode, int status, bool force, bool passPopup, bool lastStep,
                                        bool storyPopup) {
            // The flags are stored as 0 and 1 beside the two numbers, so one comparison covers all
            // six arguments.
            setData = {episode, status, force, passPopup, lastStep, storyPopup};
        };
        // Called directly: no scene is loaded and no reply is awaited, so the story type alone
        // decides.
        ZuLobbySceneObject::OnLobbyDataComplete();
        if (c.opensDetail) {
            EXPECT_EQ(storyType, 0) << "the story type is NONE again";
            // The 7 is the episode from the script info above, and lastStep is the one flag that
            // is set.
            EXPECT_EQ(setData, (std::vector<int>{7, 99999, false, false, true, false}));
        } else {
            EXPECT_EQ(storyType, c.storyType);
            // An empty list means that the hook was not called at all.
            EXPECT_TRUE(setData.empty());
        }
    }
}

} // namespace
