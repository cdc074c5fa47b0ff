// What the community and owned-goods replies change in the player state,
// against the development server: a load replaces the owned goods (with the
// defaults every player owns), a save of the goods in use is what the next
// load answers, and the friend list is the player's, newest first, with an
// accepted request among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/CommunityApi.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "tests/support/RestSessionTest.h"

namespace {

using namespace Duskwarden::Model;

class EndpointStateTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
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
    InvenApi::RequestSaveInven(list, [&](const InvenApi::InvenResult& result) { saved = result.invenGoodsList; });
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
