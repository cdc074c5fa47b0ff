// The account link's two requests as the network layer fills them into the
// core's slots (RegisterNet): the provider-token check and the log-in, sent
// to the REST peer (tests/net/endpoint_peer.py), whose prefix chooses the
// reply.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "net/NetRegistration.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/SystemInfo.h"
#include "platform/kits/LoginToken.h"
#include "tests/net/EndpointTest.h"
#include "core/app/Roles.h"
#include "core/app/CoreServer.h"

namespace {

// What the peer received.
struct SocialEcho {
    std::string method;
    std::string path;
    std::string body;
};
PF_JSON_FIELDS(SocialEcho, method, path, body);

class SocialLinkTest : public dwtest::EndpointTest {
protected:
    void SetUp() override {
        EndpointTest::SetUp();
        RegisterNet();
        pf::SystemInfo::SetDeviceUniqueIdentifier("device-1");
        pf::kits::AttributeMap nested;
        nested.Set("kind", "steam");
        pf::kits::AttributeMap attributes;
        attributes.Set("ticket", "t-1").Set("issued", 1700000000).Set("extra", std::move(nested)).Set("none", nullptr);
        token = std::make_shared<pf::kits::SimpleLoginToken>("p1", std::move(attributes));
    }
    SocialEcho Sent(UserApi::RequestPtr request) {
        std::optional<SocialEcho> echo;
        RequestDelegate::request<SocialEcho>(
            std::move(request), [&](std::optional<RequestDelegateError> error, std::optional<SocialEcho> result) {
                EXPECT_FALSE(error);
                echo = result.value_or(SocialEcho{"none", "", ""});
            });
        EXPECT_TRUE(StepUntil([&] { return echo.has_value(); }));
        return echo.value_or(SocialEcho{});
    }
    std::shared_ptr<const pf::kits::LoginToken> token;
};

TEST_F(SocialLinkTest, BothRequestsPostTheProviderTheNumberTheDeviceAndTheTokensEntriesInOrder) {
    const struct {
        const char* path;
        UserApi::RequestPtr (*build)(std::int32_t, const UserApi::TokenPtr&, std::int64_t);
    } cases[] = {{"/authenticate", &UserApi::authenticate}, {"/users/authProvider/token", &UserApi::checkServerEmail}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const SocialEcho echo = Sent(c.build(8, token, Own));
        EXPECT_EQ(echo.method, "POST");
        EXPECT_EQ(echo.path, c.path);
        const pf::JsonValue body = pf::JsonValue::Parse(echo.body);
        EXPECT_EQ(body.Keys(), (std::vector<std::string>{"authProvider", "userNum", "machineNum", "ticket", "issued",
                                                         "extra", "none"}));
        EXPECT_EQ(body.Get("authProvider").AsInt64(), 8);
        EXPECT_EQ(body.Get("userNum").AsInt64(), Own) << "all 64 bits";
        EXPECT_EQ(body.Get("machineNum").AsString(), "device-1");
        EXPECT_EQ(body.Get("issued").AsInt64(), 1700000000);
        EXPECT_EQ(body.GetPath("extra.kind").AsString(), "steam");
        EXPECT_TRUE(body.Get("none").IsNull());
    }
    // Without a token only the three leading entries go.
    const pf::JsonValue bare = pf::JsonValue::Parse(Sent(UserApi::authenticate(20, nullptr, 0)).body);
    EXPECT_EQ(bare.Keys(), (std::vector<std::string>{"authProvider", "userNum", "machineNum"}));
}

TEST_F(SocialLinkTest, TheSlotsAnswerWithTheRepliesParts) {
    std::optional<dw::SocialUserIdentity> identity;
    std::optional<dw::SocialLoginReply> reply;
    int answers = 0;
    dw::RoleOf<dw::CoreServer>()->CheckServerEmail(8, token, Own, [&](const auto& error, const auto& result) {
        ++answers;
        EXPECT_FALSE(error);
        identity = result;
    });
    dw::RoleOf<dw::CoreServer>()->SocialAuthenticate(8, token, 0, [&](const auto& error, const auto& result) {
        ++answers;
        EXPECT_FALSE(error);
        reply = result;
    });
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
    Settle();
    EXPECT_EQ(answers, 2);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->userNum, 8002);
    EXPECT_EQ(identity->authProvider, 8);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->userNum, 8002);
    EXPECT_EQ(reply->nickname, "nick");
    EXPECT_EQ(reply->encryptedUserNum, "ENC-8002");
    EXPECT_EQ(reply->userStatus, "NORMAL");
}

// The check keeps the runner's HTTP-error handling (the retry dialog); the
// log-in's failures reach only the caller, which retries on its own.
TEST_F(SocialLinkTest, OnlyTheAccountCheckOffersTheRetryDialog) {
    Root("/status/500/");
    std::vector<std::string> errors;
    dw::RoleOf<dw::CoreServer>()->SocialAuthenticate(8, token, 0, [&](const auto& error, const auto& result) {
        EXPECT_FALSE(result);
        errors.push_back(error.value_or("none"));
    });
    ASSERT_TRUE(StepUntil([&] { return errors.size() == 1; }));
    Settle();
    EXPECT_NE(errors[0], "none");
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);

    dw::RoleOf<dw::CoreServer>()->CheckServerEmail(8, token, Own, [&](const auto& error, const auto& result) {
        EXPECT_FALSE(result);
        errors.push_back(error.value_or("none"));
    });
    ASSERT_TRUE(StepUntil([&] { return errors.size() == 2; }));
    Settle();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 1);
}

} // namespace
