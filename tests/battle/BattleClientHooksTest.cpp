// What the battle session answers for the battle socket client: a request
// made while the socket is closed writes the disconnection into the session's
// action log, and only while a session exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "data/model/ActionResults.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EmptyScene.h"
#include "core/app/Roles.h"
#include "core/app/CoreBattleSession.h"

namespace {

TEST(BattleClientHooksTest, ARefusedRequestIsLoggedInTheSessionsActionLog) {
    pf::Engine engine;
    dwtest::StartInEmptyScene();
    RegisterBattleSession();
    auto* client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
    int answers = 0;
    const auto answered = [&](const auto&, const auto& result) { answers += result ? 10 : 1; };

    client->KillEnemy(answered); // no session: no log, still answered
    dw::RoleOf<dw::CoreBattleSession>()->InitScenarioSession();
    ASSERT_NE(Ingame::inst(), nullptr);
    std::vector<std::string> lines;
    Ingame::inst()->eventManager->OnActionLog.Subscribe(
        [&](AllLogType type, const std::string& text, const std::string&) {
            if (type == AllLogType::LOG) lines.push_back(text);
        });
    client->KillEnemy(answered);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(lines, std::vector<std::string>{"게임 서버와 접속이 끊겼습니다."});
}

} // namespace
