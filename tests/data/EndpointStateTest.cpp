// What the community and owned-goods replies change in the player state,
// against the development server: a load replaces the owned goods (with the
// defaults every player owns), a save of the goods in use is what the next
// load answers, and the friend list is the player's, newest first, with an
// accepted request among them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/DataRegistration.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/CommunityApi.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tests/support/DevServer.h"

namespace {

using namespace Duskwarden::Model;

class EndpointStateTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        savedRoot = ApiConstants::apiRoot;
        ApiConstants::SetServerUrl(server->url("/"));
        RegisterData();
        userNum = nextUser++;
        // The device log-in; its session becomes the session header.
        std::optional<UserApi::LoginResult> login;
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-" + std::to_string(userNum)), false,
            [&](std::optional<RequestDelegateError>, std::optional<UserApi::LoginResult> r) { login = r; });
        ASSERT_TRUE(StepUntil([&] { return login.has_value(); }));
        ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        player.Initialize(login->userIdentity, login->user);
    }
    void TearDown() override {
        ZuPlayerInfo::Clear();
        ApiConstants::apiRoot = savedRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::SetLogEcho(true);
    }
    // Real sockets need real time: steps frames until the condition holds.
    bool StepUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            engine.Step(0.016f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    ZuInvenManager& Manager() { return *ZuPlayerInfo::Instance()->p_invenManager; }
    const InvenGoods* Owned(std::int64_t num) {
        for (const InvenGoods& entry : Manager().GetInvenGoodsList())
            if (entry.num == num) return &entry;
        return nullptr;
    }
    void LoadInven() {
        bool done = false;
        InvenApi::RequestInven([&](const InvenApi::InvenResult&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }

    pf::Engine engine;
    std::string savedRoot;
    std::int64_t userNum = 0;
    static inline std::int64_t nextUser = 62000;
};

TEST_F(EndpointStateTest, ALoadReplacesTheOwnedGoodsAndAddsTheDefaults) {
    ASSERT_TRUE(Manager().GetInvenGoodsList().empty());
    LoadInven();
    const std::vector<InvenGoods>& owned = Manager().GetInvenGoodsList();
    ASSERT_GE(owned.size(), 4u + 6u) << "the server's four and the six fixed defaults";
    ASSERT_TRUE(Owned(101));
    EXPECT_EQ(Owned(101)->subType(), "SUNSET");
    EXPECT_TRUE(Owned(101)->isActivated);
    const InvenGoods* basic = Manager().GetInvenGoods(GoodsType::BACKGROUND, "BASIC");
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->num, 0);
    EXPECT_FALSE(basic->isActivated) << "a background of the server's is in use";
}

TEST_F(EndpointStateTest, TheManagersSaveIsWhatTheNextLoadAnswers) {
    LoadInven();
    // The save the manager sends when the goods in use change: every entry
    // it holds, defaults (number 0) included; the server gets the numbered ones.
    std::vector<InvenGoods> list = Manager().GetInvenGoodsList();
    for (InvenGoods& entry : list)
        if (entry.goodsType() == GoodsType::BACKGROUND) entry.isActivated = entry.subType() == "BASIC";
    std::optional<std::vector<InvenGoods>> saved;
    dw::InvenServices::Get().saveInven(list, [&](std::vector<InvenGoods> goods) { saved = std::move(goods); });
    ASSERT_TRUE(StepUntil([&] { return saved.has_value(); }));
    EXPECT_FALSE(Owned(101)->isActivated);
    EXPECT_TRUE(Manager().GetInvenGoods(GoodsType::BACKGROUND, "BASIC")->isActivated)
        << "no background of the server's in use: the default is";

    ZuPlayerInfo::Instance()->p_invenManager->Replace(std::vector<InvenGoods>{});
    LoadInven();
    ASSERT_TRUE(Owned(101));
    EXPECT_FALSE(Owned(101)->isActivated) << "the server kept the save";
}

TEST_F(EndpointStateTest, TheFriendListIsThePlayersNewestFirstWithAnAcceptedRequest) {
    ZuPlayerInfo& player = *ZuPlayerInfo::Instance();
    player.p_listFriends.resize(5);
    bool done = false;
    CommunityApi::RequestAllFriends([&](const CommunityApi::FriendListResult&) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_EQ(player.p_listFriends.size(), 2u) << "the old list is emptied first";
    EXPECT_EQ(player.p_listFriends[0].friendUserNum, 7002) << "added 2024-05-01";
    EXPECT_EQ(player.p_listFriends[1].friendUserNum, 7001) << "added 2024-04-01";

    std::optional<CommunityApi::RequestListResult> accepted;
    RequestDelegate::request<CommunityApi::RequestListResult>(
        CommunityApi::AcceptAddFriend(userNum, 7003), false,
        [&](std::optional<RequestDelegateError>, std::optional<CommunityApi::RequestListResult> r) { accepted = r; });
    ASSERT_TRUE(StepUntil([&] { return accepted.has_value(); }));

    done = false;
    CommunityApi::RequestAllFriends([&](const CommunityApi::FriendListResult&) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_EQ(player.p_listFriends.size(), 3u);
    EXPECT_EQ(player.p_listFriends[0].friendUserNum, 7003) << "the friendship of today comes first";
}

} // namespace
