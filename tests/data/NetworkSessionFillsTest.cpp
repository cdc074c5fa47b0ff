// The slots of the network session manager that the data model fills: the
// mode-entry check and the change of the active potential skill, against the
// development server, and what they read of the player and the skill table.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/GameDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Json.h"
#include "tests/support/RestSessionTest.h"
#include "core/app/Roles.h"
#include "core/app/CorePlayerData.h"

namespace {

using Duskwarden::Model::UserPotentialSkill;

// Tests act through the CorePlayerData role, step the engine until the callback has run, then
// compare the answer and the path the server noted. The base fixture supplies the server and the
// stepping; this class adds a signed-in player and the reading of the server's request list.
class NetworkSessionFillsTest : public dwtest::RestSessionTest {
protected:
    // User number 42 returns in the expected paths, as in /gameplay/check/42/30. The reference
    // lets a test go on to change the same player that the session reads.
    ZuPlayerInfo& SignIn() {
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        ZuPlayerInfo::User user;
        user.userNum = 42;
        user.nickname = "nick";
        player.Initialize({}, user);
        return player;
    }
    // The paths the development server noted, in order.
    std::vector<std::string> Received() {
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        // The request advances only while StepUntil runs. EXPECT is used because gtest's ASSERT
        // macros return without a value, which a function returning a vector cannot do.
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        std::vector<std::string> paths;
        // A response without text is read as an empty list, so the caller gets no paths instead of
        // a parse of nothing.
        const pf::JsonValue list = pf::JsonValue::Parse(request->ResponseText().value_or("[]"));
        for (std::size_t i = 0; i < list.Size(); ++i) paths.push_back(list.At(i).Get("path").AsString());
        return paths;
    }
    bool Received(const std::string& path) {
        // Whole paths are compared, so a right user with a wrong mode does not match.
        for (const std::string& p : Received())
            if (p == path) return true;
        return false;
    }
};

TEST_F(NetworkSessionFillsTest, TheModeCheckAsksForTheSignedInUserAndTheMode) {
    SignIn();
    // A vector of optionals tells "not called yet" (empty) from "called with no answer" (one
    // nullopt). It also makes a second call of the callback fail the comparison.
    std::vector<std::optional<bool>> answers;
    dw::RoleOf<dw::CorePlayerData>()->CheckModeEnterable(30, [&](std::optional<bool> possible) { answers.push_back(possible); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{true});
    EXPECT_TRUE(Received("/gameplay/check/42/30"));
}

TEST_F(NetworkSessionFillsTest, AFailedModeCheckAnswersNoneWithoutTheRetryDialog) {
    SignIn();
    ApiConstants::apiRoot = server->url("/api/fail/500/"); // no such path: HTTP 404
    std::vector<std::optional<bool>> answers;
    dw::RoleOf<dw::CorePlayerData>()->CheckModeEnterable(20, [&](std::optional<bool> possible) { answers.push_back(possible); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{std::nullopt});
    // The failure reaches the caller through the callback alone; no error box may be counted.
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);
}

TEST_F(NetworkSessionFillsTest, WithoutASignedInUserTheModeCheckSendsNothing) {
    const std::size_t before = Received().size(); // the server keeps the suite's earlier requests
    std::vector<std::optional<bool>> answers;
    dw::RoleOf<dw::CorePlayerData>()->CheckModeEnterable(20, [&](std::optional<bool> possible) { answers.push_back(possible); });
    // The engine is not stepped between the call and this check, so the callback has to run inside
    // CheckModeEnterable itself.
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{std::nullopt}) << "at once";
    // Twenty steps give 0.32 s of engine time and at least 100 ms of real time.
    for (int i = 0; i < 20; ++i) { // a request that should not go has its chance
        engine.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Equality also relies on the reading of the list not being noted in the list.
    EXPECT_EQ(Received().size(), before);
}

TEST_F(NetworkSessionFillsTest, ThePotentialSlotsReadThePlayerAndTheSkillTable) {
    // This has to come before SignIn, which creates the player.
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->SelectedPotentialBattleMode(), std::nullopt) << "no player";
    ZuPlayerInfo& player = SignIn();
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->SelectedPotentialBattleMode(), std::nullopt) << "no potential list yet";
    const auto potential = [](std::int32_t skillId, bool freeItem, std::int32_t battleMode) {
        UserPotentialSkill skill;
        skill.skillId = skillId;
        skill.freeItem = freeItem;
        skill.getBattleMode = battleMode;
        return skill;
    };
    player.p_potentialList = std::vector<UserPotentialSkill>{potential(6001, true, 20), potential(7002, false, 40)};
    // The selection matches the second entry, so the mode is 40; taking the first entry would give
    // 20.
    player.p_selectPotentialSkillId = 7002;
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->SelectedPotentialBattleMode(), 40);
    // No entry has id 9, so a filled list still gives no mode.
    player.p_selectPotentialSkillId = 9;
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->SelectedPotentialBattleMode(), std::nullopt);

    // The skill table is looked up by row id; the server is sent the row's skill id.
    player.p_selectPotentialSkillId = 7002;
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->SelectedPotentialSkill(), std::nullopt) << "no skill table";
    GameDB::set_skill(std::make_shared<SkillDB>(SkillDB::Model{{{6001, 601}, {7002, 702}}}));
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->SelectedPotentialSkill(), 702);
    // 702 is a skill id in the table but not a row id, so the lookup finds nothing.
    player.p_selectPotentialSkillId = 702;
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->SelectedPotentialSkill(), std::nullopt);
}

TEST_F(NetworkSessionFillsTest, APotentialChangeIsSentAndStoredBeforeTheCallback) {
    ZuPlayerInfo& player = SignIn();
    std::vector<std::int32_t> seen;
    dw::RoleOf<dw::CorePlayerData>()->RequestChangePotentialSkill(702,
                                                     [&] { seen.push_back(player.p_user()->activatedPotentialSkillId); });
    ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector<std::int32_t>{702});
    EXPECT_TRUE(Received("/users/42/changePotentialSkill/702"));
}

} // namespace
