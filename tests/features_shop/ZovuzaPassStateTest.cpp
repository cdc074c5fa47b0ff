// The season pass state's local rules: the merged and ordered reward list
// the purchase popups show, the statuses derived from a cached progress, the
// claims kept once per step and track, and where GoToEpisode leads.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "data/records/Goods.h"
#include "data/tables/GameDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "lobby/LobbyHooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZovuzaPassProgress;
using Duskwarden::Model::ZovuzaPassReward;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

ZovuzaPassData Row(int step, Goods goods, bool paid = false) { return {1, step, step * 100, paid, std::move(goods), ""}; }

std::vector<std::pair<std::string, int>> Listed(const std::vector<Goods>& goods) {
    std::vector<std::pair<std::string, int>> out;
    for (const Goods& g : goods) out.emplace_back(g.goodsCode.empty() ? g.subType() : g.goodsCode, g.amount);
    return out;
}

ZovuzaPassProgress Progress(int episode, int points, int status, pf::DateTime expiry) {
    ZovuzaPassProgress progress;
    progress.episode = episode;
    progress.point = points;
    progress.status = status;
    progress.expireDtm = expiry;
    return progress;
}

class ZovuzaPassStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        dwtest::StartInEmptyScene();
        RegisterFeaturesShop();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // Episode 1: four steps, 100 to 400 points.
        ZovuzaPassDB::Model model;
        for (int step = 1; step <= 4; ++step) model.zovuzaPass.push_back(Row(step, Goods(GoodsType::ASSET, "GOLD", 1)));
        GameDB::set_zovuzaPass(std::make_shared<ZovuzaPassDB>(std::move(model)));
        dw::LobbyHooks::Get().zovuzaPassDetailSetData = [this](std::int32_t episode, std::int32_t status, bool force,
                                                               bool passPopup, bool lastStep, bool story) {
            details.emplace_back(episode, status, force, passPopup, lastStep, story);
        };
    }
    void TearDown() override { pf::SetLogEcho(true); }

    pf::Engine engine;
    dwtest::RecordingMessageBox* box = nullptr;
    std::vector<std::tuple<int, int, bool, bool, bool, bool>> details;
};

TEST_F(ZovuzaPassStateTest, TheRewardListMergesEqualGoodsAndOrdersTheKinds) {
    const std::vector<ZovuzaPassData> rows = {
        Row(1, Goods(GoodsType::BOOSTER, "VORNPOINT", 1)),
        Row(2, Goods(GoodsType::ASSET, "GOLD", 100)),
        Row(3, Goods(GoodsType::SUPPLY_BOX, "ICE_BOX", 1)),
        Row(4, Goods(GoodsType::CHARACTER_SKIN, "100202", 1)),
        Row(5, Goods(GoodsType::ASSET, "GEM", 5)),
        Row(6, Goods(GoodsType::TICKET, "CHARACTER_EXP_25", 2)),
        Row(7, Goods(GoodsType::BGM, "4", 1)),
        Row(8, Goods(GoodsType::ASSET, "GOLD", 50)),
        Row(9, Goods(GoodsType::SUPPLY_BOX, "OFFENSIVE_BOX", 1)),
        Row(10, Goods(GoodsType::LIVE2D_SKIN_TICKET, "100101", 1)),
        Row(11, Goods(GoodsType::CHARACTER_SKIN, "100102", 1)),
        Row(12, Goods(GoodsType::BOOSTER, "GOLD", 1)),
        Row(13, Goods(GoodsType::TICKET, "CHARACTER_EXP_25", 3)),
        Row(14, Goods(GoodsType::ASSET, "EXPERIMENT_MEMORY", 30)),
        Row(15, Goods(GoodsType::AVATAR, "2", 1)), // not a kind the list holds
        Row(16, Goods(GoodsType::ASSET, "VORNPOINT", 7)),
    };
    EXPECT_EQ(Listed(ZuZovuzaPassManager::GetZovuzaPassRewardList(rows)),
              (std::vector<std::pair<std::string, int>>{
                  {"6-100101", 1}, {"4-100102", 1}, {"4-100202", 1}, {"26-4", 1}, {"1-GEM", 5},
                  {"1-EXPERIMENT_MEMORY", 30}, {"1-GOLD", 150}, {"1-VORNPOINT", 7}, {"12-CHARACTER_EXP_25", 5},
                  {"10-OFFENSIVE_BOX", 1}, {"10-ICE_BOX", 1}, {"8-GOLD", 1}, {"8-VORNPOINT", 1}}));
}

TEST_F(ZovuzaPassStateTest, TheStatusFollowsTheCachedProgressAndClaimsAreKeptOncePerTrack) {
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    const pf::DateTime ahead = pf::DateTime::Now().AddDays(3), past = pf::DateTime::Now().AddDays(-1);
    const struct {
        std::optional<ZovuzaPassProgress> progress;
        std::int32_t status;
    } cases[] = {
        {std::nullopt, 1},
        {Progress(1, 300, 1, ahead), 1},
        {Progress(1, 400, 1, ahead), 202},
        {Progress(1, 400, 0, past), 201},
    };
    for (const auto& c : cases) {
        pass.ClearCaching();
        if (c.progress) pass.UpdateProgress(*c.progress);
        EXPECT_EQ(pass.GetProgressStatus(1), c.status);
    }

    pass.p_activeZovuzaPass = Progress(1, 100, 1, ahead);
    pass.UpdateProgress(Progress(1, 200, 1, ahead));
    ASSERT_TRUE(pass.p_activeZovuzaPass);
    EXPECT_EQ(pass.p_activeZovuzaPass->point, 200) << "the active episode's progress replaces the active one";
    pass.UpdateProgress(Progress(2, 0, 1, ahead));
    EXPECT_EQ(pass.p_activeZovuzaPass->episode, 1) << "another episode leaves it";
    pass.UpdateProgress(Progress(1, 200, 0, ahead));
    EXPECT_FALSE(pass.p_activeZovuzaPass) << "a paused active episode is none";

    ZovuzaPassReward claim;
    claim.episode = 1;
    claim.step = 3;
    pass.UpdateReward(claim);
    pass.UpdateReward(claim);
    claim.paid = true;
    pass.UpdateReward(claim);
    ASSERT_NE(pass.GetRewardList(1), nullptr);
    EXPECT_EQ(pass.GetRewardList(1)->size(), 2u);
}

TEST_F(ZovuzaPassStateTest, GoToEpisodeLeadsByTheProgressAndItsExpiry) {
    const pf::DateTime ahead = pf::DateTime::Now().AddDays(3), past = pf::DateTime::Now().AddDays(-1);
    const Goods ticket(GoodsType::TICKET, "ZOVUZA_PASS_1", 1);
    struct Case {
        const char* name;
        int episode;
        std::optional<Goods> ticket;
        std::optional<ZovuzaPassProgress> progress;
        bool cleared;
        std::optional<int> detailStatus; // none: the detail screen is not opened
        bool refused;                    // the "SB_IP_56" box
    };
    const Case cases[] = {
        {"no episode", 0, ticket, Progress(1, 0, 1, ahead), false, std::nullopt, true},
        {"no ticket", 1, std::nullopt, Progress(1, 0, 1, ahead), false, std::nullopt, true},
        {"cleared", 1, ticket, Progress(1, 400, 0, past), true, 202, false},
        {"never opened", 1, ticket, std::nullopt, false, std::nullopt, false},
        {"paused, running", 1, ticket, Progress(1, 0, 0, ahead), false, std::nullopt, false},
        {"paused, expired", 1, ticket, Progress(1, 0, 0, past), false, 201, false},
        {"active", 1, ticket, Progress(1, 0, 1, ahead), false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        details.clear();
        box->shown.clear();
        ZuZovuzaPassManager::Instance().GoToEpisode(ZuArchiveItemInfo(c.episode, c.ticket, c.progress, c.cleared), true);
        EXPECT_EQ(!box->shown.empty() && box->Last().message == "SB_IP_56", c.refused);
        ASSERT_EQ(details.size(), c.detailStatus ? 1u : 0u);
        if (!c.detailStatus) continue;
        EXPECT_EQ(details[0], std::make_tuple(1, *c.detailStatus, false, false, true, true));
        EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Detail);
    }
}

} // namespace
