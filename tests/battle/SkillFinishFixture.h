#pragma once
// The battle facade that the skill contexts send their finish requests to,
// beside its client on one socket object, against the development server's
// battle peer, which answers every "finishSkillDuration" with the next of the
// replies a test gives (the last one repeats). The frames that carry the
// exchange pass no game time, so the contexts' timers move only when the
// test moves them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "core/app/ZuGameManager.h"
#include "tests/battle/IngameClientFixture.h"

namespace dwtest {

class SkillFinishFixture : public IngameClientFixture {
protected:
    void SetUp() override {
        IngameClientFixture::SetUp();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
    }
    void TearDown() override {
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        IngameClientFixture::TearDown();
    }

    // The reply that carries the skill's new state (a "skillStatus" record).
    static nlohmann::json NewState(const std::string& skillStatus) {
        return {{"rst", {{"skillStatus", nlohmann::json::parse(skillStatus)}}}};
    }
    // A reply without a state.
    static nlohmann::json NoState() { return {{"rst", nlohmann::json::object()}}; }
    // A refusal: code 4999 is in no row of the failure table.
    static nlohmann::json Refused() { return {{"cod", 4999}, {"msg", "refused"}}; }

    // The reply a tenth of a second late, so that it cannot come in during
    // the frame that sends the request, before the test looks.
    static nlohmann::json Later(nlohmann::json reply) {
        reply["delayMs"] = 100;
        return reply;
    }

    // The peer answers the finish requests with these, and the facade connects.
    void Answer(const std::vector<nlohmann::json>& replies) {
        peer.Load({{"methods", {{"finishSkillDuration", replies}}}});
        ASSERT_TRUE(Connect());
    }
    // Steps frames without game time until every request sent is answered
    // and its reply applied.
    bool Settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!client->PendingRequests().empty() && std::chrono::steady_clock::now() < until) {
            engine.Step(0.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return client->PendingRequests().empty();
    }
    // The skill ids of the finish requests the peer received, in order, once
    // every request sent has been answered.
    std::vector<int> Asked() {
        EXPECT_TRUE(Settle());
        std::vector<int> ids;
        for (const nlohmann::json& request : peer.Requests())
            if (request.value("mtd", "") == "finishSkillDuration") ids.push_back(request["prm"].value("skillId", 0));
        return ids;
    }

    Ingame_Socket* facade = nullptr;
};

} // namespace dwtest
