// What the network layer answers for the network session manager: the
// change of the active potential skill (UserApi), the server check and the
// running-battle check it fills into the core's slots (RegisterNet). Each
// runs against the REST peer (tests/net/endpoint_peer.py), whose prefix
// chooses the reply, or the development server's maintenance variants.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/NetRegistration.h"
#include "net/api/UserApi.h"
#include "tests/net/EndpointTest.h"
#include "tests/support/DevServer.h"
#include "core/app/Roles.h"
#include "core/app/CoreServer.h"

namespace {

class NetworkSessionTest : public dwtest::EndpointTest {
protected:
    void SetUp() override {
        EndpointTest::SetUp();
        dwtest::NetRoles().Records().setActivatedPotentialSkillId = [this](std::int32_t id) {
            events.push_back("activated " + std::to_string(id));
        };
        NoteBoxes();
    }
    // Until the overlay was hidden (the reply was handled), then a few frames more.
    void WaitForHide() {
        ASSERT_TRUE(StepUntil([&] { return Saw("loading hide 10"); }));
        Settle();
    }
    std::function<void(const UserApi::ChangePotentialSkillResult&)> Keep() {
        return [this](const UserApi::ChangePotentialSkillResult& r) {
            events.push_back("callback " + std::to_string(r.activatedPotentialSkillId));
        };
    }

    using Flags = std::optional<dw::ServerCheckFlags>;
    struct CheckAnswer {
        std::optional<std::string> error;
        Flags flags;
    };
    // The core's server-check slot, as RegisterNet fills it, with its answers kept.
    void CheckServer(std::vector<CheckAnswer>& answers) {
        dw::RoleOf<dw::CoreServer>()->ServerCheck([&answers](const std::optional<std::string>& error, const Flags& flags) {
            answers.push_back({error, flags});
        });
    }
};

TEST_F(NetworkSessionTest, APotentialChangeStoresTheActiveSkillThenCallsBack) {
    UserApi::RequestChangePotentialSkill(6001, Keep());
    EXPECT_EQ(events, std::vector<std::string>{"loading show 10"});
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "activated 6001",
                                                "callback 6001"}));
}

TEST_F(NetworkSessionTest, AFailedPotentialChangeShowsItsBoxAndCallsNothing) {
    struct Case {
        const char* root;
        int retryBoxes; // an HTTP failure also offers the retry dialog
    };
    for (const Case& c : {Case{"/status/500/", 1}, Case{"/code/9351/0/", 0}}) {
        SCOPED_TRACE(c.root);
        events.clear();
        ApiErrorHandler::ResetForTests();
        Root(c.root);
        UserApi::RequestChangePotentialSkill(6001, Keep());
        WaitForHide();
        std::vector<std::string> expected = {"loading show 10", "loading hide 10", "box key 사용할 수 없는 잠재력 | 6"};
        // The retry dialog shows on the UI manager's message box too.
        if (c.retryBoxes) expected.push_back("box key 서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요. | 6");
        EXPECT_EQ(events, expected);
        EXPECT_EQ(ApiErrorHandler::BoxCount(), c.retryBoxes);
    }
}

TEST_F(NetworkSessionTest, APotentialChangeBeforeSignInSendsNothing) {
    dwtest::NetRoles().Session().signedInUserNum = [] { return std::optional<std::int64_t>(); };
    UserApi::RequestChangePotentialSkill(6001, Keep());
    Settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(NetworkSessionTest, TheRunningBattleCheckIsSentWithoutACallback) {
    RegisterNet();
    dw::RoleOf<dw::CoreServer>()->CheckRunningBattle();
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10"}));
}

TEST_F(NetworkSessionTest, AServerCheckFailureAnswersWithTheErrorAndOffersTheRetry) {
    RegisterNet();
    std::vector<CheckAnswer> answers;
    Root("/status/500/");
    CheckServer(answers);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    Settle();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].error);
    EXPECT_FALSE(answers[0].flags);
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 1) << "HTTP failures offer the retry dialog";
}

// The server check's flags, from the development server.
class NetworkSessionServerCheckTest : public dwtest::EndpointTest {
protected:
    static void SetUpTestSuite() {
        EndpointTest::SetUpTestSuite();
        server = new dwtest::DevServer();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
        EndpointTest::TearDownTestSuite();
    }
    static inline dwtest::DevServer* server = nullptr;
};

TEST_F(NetworkSessionServerCheckTest, TheFlagsArriveAsTheServerSentThem) {
    RegisterNet();
    const struct {
        const char* root;
        bool before;
        bool running;
    } cases[] = {{"/", false, false}, {"/api/maintenance/soon/", true, false}, {"/api/maintenance/now/", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        // As the start-up sets the server: the session header follows the root.
        ApiConstants::SetServerUrl(server->url(c.root));
        std::optional<std::string> error;
        std::optional<dw::ServerCheckFlags> flags;
        int answers = 0;
        dw::RoleOf<dw::CoreServer>()->ServerCheck(
            [&](const std::optional<std::string>& e, const std::optional<dw::ServerCheckFlags>& f) {
                ++answers;
                error = e;
                flags = f;
            });
        ASSERT_TRUE(StepUntil([&] { return answers > 0; }));
        Settle();
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(error);
        ASSERT_TRUE(flags);
        EXPECT_EQ(flags->beforeServerCheck, c.before);
        EXPECT_EQ(flags->serverCheck, c.running);
    }
}

} // namespace
