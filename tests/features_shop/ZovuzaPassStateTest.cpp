// The season pass state's local rules: the merged and ordered reward list
// the purchase popups show, the statuses derived from a cached progress, the
// claims kept once per step and track, where GoToEpisode leads, the pass
// prices, the points bound and the running episode's record handed to the
// quest screen's pass page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/PassQuestPage.h"
#include "lobby/LobbyHooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/NamedPictures.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ZovuzaPassProgress;
using Duskwarden::Model::ZovuzaPassReward;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

// Builds a row of episode 1 whose point threshold is a hundred per step, so step 3 needs 300
// points. Tests that need a row of another episode write it out field by field.
ZovuzaPassData Row(int step, Goods goods, bool paid = false) { return {1, step, step * 100, paid, std::move(goods), ""}; }

// Pairs a goods code with its amount, so one comparison checks order, merging and sums. The code
// carries the kind as a prefix, which keeps 1-GOLD and 8-GOLD apart; goods without a code fall
// back to the sub type.
std::vector<std::pair<std::string, int>> Listed(const std::vector<Goods>& goods) {
    std::vector<std::pair<std::string, int>> out;
    for (const Goods& g : goods) out.emplace_back(g.goodsCode.empty() ? g.subType() : g.goodsCode, g.amount);
    return out;
}

// Sets only the four fields these tests decide on and leaves the rest of the record at its
// defaults.
ZovuzaPassProgress Progress(int episode, int points, int status, pf::DateTime expiry) {
    ZovuzaPassProgress progress;
    progress.episode = episode;
    progress.point = points;
    progress.status = status;
    progress.expireDtm = expiry;
    return progress;
}

// A pass ticket of the episode: amount 1 is the plain pass, more the premium.
Product Ticket(int episode, int amount, float price) {
    // The first argument is unique per episode and amount, for example pass5x3, so several tickets
    // can stand in one table.
    Product product("pass" + std::to_string(episode) + "x" + std::to_string(amount),
                    Goods(GoodsType::TICKET, "ZOVUZA_PASS_" + std::to_string(episode), amount));
    product.price = price;
    return product;
}

// Swaps in a whole new product table. Whatever a call leaves out is gone afterwards: passing only
// products empties the skill rows, and the other way round.
void SetProducts(std::vector<Product> products, std::vector<Duskwarden::Model::PotentialSkillData> skills = {}) {
    ProductDB::Model model;
    model.products = std::move(products);
    model.potentialSkills = std::move(skills);
    GameDB::set_product(std::make_shared<ProductDB>(std::move(model)));
}

std::vector<std::string> SubTypes(const std::vector<Goods>& goods) {
    std::vector<std::string> out;
    for (const Goods& g : goods) out.push_back(g.subType());
    return out;
}

// The quest screen's pass page as the manager sees it: every record handed
// over, and whether the manager still ran the episode at that moment.
struct QuestPageDouble : dw::PassQuestPage {
    // Samples the manager's active episode inside the call. Reading it after UpdateProgress
    // returns could not show whether the page was told before or after a stop cleared it.
    void SetIsmPassProgress(const ZovuzaPassProgress& progress) override {
        received.push_back(progress);
        activeWhenReceived.push_back(ZuZovuzaPassManager::Instance().p_activeZovuzaPass.has_value());
    }
    std::vector<ZovuzaPassProgress> received;
    std::vector<bool> activeWhenReceived;
};

// Puts every test on an empty scene with the shop registered, a recording message box and a
// four-step episode 1. The manager is reached through Instance() and keeps its caches between
// cases, so tests that depend on an empty cache call ClearCaching themselves.
class ZovuzaPassStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Log echo is process-wide, so TearDown turns it back on for the tests that follow.
        pf::SetLogEcho(false);
        dwtest::StartInEmptyScene();
        RegisterFeaturesShop();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The box is handed over twice, as the registered global UI and as the manager's message
        // box, so a message is recorded whichever of the two ways the code under test takes.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // Episode 1: four steps, 100 to 400 points.
        ZovuzaPassDB::Model model;
        // Step 4 puts the top threshold at 400 points. The status and GoToEpisode cases count on
        // that number when they use 400 as a full pass.
        for (int step = 1; step <= 4; ++step) model.zovuzaPass.push_back(Row(step, Goods(GoodsType::ASSET, "GOLD", 1)));
        GameDB::set_zovuzaPass(std::make_shared<ZovuzaPassDB>(std::move(model)));
        // Records the arguments in place of filling the detail screen. The tuple keeps the hook's
        // order: episode, status, force, passPopup, lastStep, story.
        dw::LobbyHooks::Get().zovuzaPassDetailSetData = [this](std::int32_t episode, std::int32_t status, bool force,
                                                               bool passPopup, bool lastStep, bool story) {
            details.emplace_back(episode, status, force, passPopup, lastStep, story);
        };
    }
    void TearDown() override {
        // The view set by CaptureErrors holds this fixture's pointer, so it has to be dropped
        // before the fixture is destroyed.
        ZuFirebase::SetLineView({});
        pf::SetLogEcho(true);
    }

    // Error lines logged from now on.
    std::vector<std::string>& CaptureErrors() {
        // Keeps error lines only and copies the text, since a string_view need not outlive the
        // call. Lines logged before this point are not collected.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        return errors;
    }
    std::vector<std::string> errors;

    // As a member, the engine exists before SetUp runs and lasts until after TearDown, so scene
    // objects can be created and used throughout a test.
    pf::Engine engine;
    dwtest::RecordingMessageBox* box = nullptr;
    std::vector<std::tuple<int, int, bool, bool, bool, bool>> details;
};

// Sixteen rows become thirteen entries: the two GOLD currencies join to 150, the two experience
// tickets join to 5, and the avatar row is dropped. The rows are deliberately out of order, and
// equal goods are not neighbours, so neither the sorting nor the merging can pass by luck.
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
    // Kinds come first in the order, then each kind's own rule: skins by code, 100102 before
    // 100202, and currencies with GEM ahead of GOLD although GOLD appears earlier in the rows.
    EXPECT_EQ(Listed(ZuZovuzaPassManager::GetZovuzaPassRewardList(rows)),
              (std::vector<std::pair<std::string, int>>{
                  {"6-100101", 1}, {"4-100102", 1}, {"4-100202", 1}, {"26-4", 1}, {"1-GEM", 5},
                  {"1-EXPERIMENT_MEMORY", 30}, {"1-GOLD", 150}, {"1-VORNPOINT", 7}, {"12-CHARACTER_EXP_25", 5},
                  {"10-OFFENSIVE_BOX", 1}, {"10-ICE_BOX", 1}, {"8-GOLD", 1}, {"8-VORNPOINT", 1}}));
}

TEST_F(ZovuzaPassStateTest, TheStatusFollowsTheCachedProgressAndClaimsAreKeptOncePerTrack) {
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    const pf::DateTime ahead = pf::DateTime::Now().AddDays(3), past = pf::DateTime::Now().AddDays(-1);
    // With a top threshold of 400, no record and 300 points both read as 1, and 400 points on a
    // running record read as 202. The last case also has 400 points, but it is stopped and past
    // its expiry, and that gives 201.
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
        // Without this, the case with no progress would read whatever record an earlier test left
        // in the manager.
        pass.ClearCaching();
        if (c.progress) pass.UpdateProgress(*c.progress);
        EXPECT_EQ(pass.GetProgressStatus(1), c.status);
    }

    // Written directly to the property, because UpdateProgress replaces or clears a running
    // episode in these checks but is not what starts one.
    pass.p_activeZovuzaPass = Progress(1, 100, 1, ahead);
    pass.UpdateProgress(Progress(1, 200, 1, ahead));
    ASSERT_TRUE(pass.p_activeZovuzaPass);
    EXPECT_EQ(pass.p_activeZovuzaPass->point, 200) << "the active episode's progress replaces the active one";
    pass.UpdateProgress(Progress(2, 0, 1, ahead));
    EXPECT_EQ(pass.p_activeZovuzaPass->episode, 1) << "another episode leaves it";
    // The expiry is still three days ahead, so it is the status of 0 alone that ends the active
    // episode.
    pass.UpdateProgress(Progress(1, 200, 0, ahead));
    EXPECT_FALSE(pass.p_activeZovuzaPass) << "a paused active episode is none";

    ZovuzaPassReward claim;
    claim.episode = 1;
    claim.step = 3;
    // The same claim is sent twice on the free track and once on the paid one. Step 3 therefore
    // counts once per track, which makes two entries and not three.
    pass.UpdateReward(claim);
    pass.UpdateReward(claim);
    claim.paid = true;
    pass.UpdateReward(claim);
    // The list comes back as a pointer, so this has to be an ASSERT: it ends the test before the
    // next line dereferences null.
    ASSERT_NE(pass.GetRewardList(1), nullptr);
    EXPECT_EQ(pass.GetRewardList(1)->size(), 2u);
}

// The first two cases show that a missing episode or ticket is refused even with a running
// progress. The cleared case has a stopped, expired record that would otherwise lead to 201, so
// its 202 proves that the cleared flag is looked at first.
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
        // Both recorders outlive a case, so they are emptied here; otherwise a box or a detail
        // call from the previous case would count for this one.
        details.clear();
        box->shown.clear();
        ZuZovuzaPassManager::Instance().GoToEpisode(ZuArchiveItemInfo(c.episode, c.ticket, c.progress, c.cleared), true);
        // Compares the message and not merely whether a box appeared, so a case that is not
        // refused may still show some other box. The emptiness check comes first so that Last() is
        // only asked when there is an entry.
        EXPECT_EQ(!box->shown.empty() && box->Last().message == "SB_IP_56", c.refused);
        ASSERT_EQ(details.size(), c.detailStatus ? 1u : 0u);
        if (!c.detailStatus) continue;
        // Only the status differs between the opened cases; the episode and the four flags are the
        // same whichever rule led to the detail screen.
        EXPECT_EQ(details[0], std::make_tuple(1, *c.detailStatus, false, false, true, true));
        EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Detail);
    }
}

TEST_F(ZovuzaPassStateTest, TheKindsSortByTheirOrdersWithUnlistedValuesFirstAndMergingLeavesTheInputs) {
    using Sort = ZuZovuzaPassManager::SortType;
    const struct {
        const char* name;
        GoodsType type;
        Sort sort;
        // Each input holds one value that its order does not list: CREDIT, HEAL_BOX, LUCK and
        // NO_ROW. It is expected at the front each time, wherever it stood in the input.
        std::vector<std::string> in, out;
    } cases[] = {
        {"assets, CREDIT is in no order", GoodsType::ASSET, Sort::ASSET,
         {"VORNPOINT", "GOLD", "GEM", "CREDIT", "EXPERIMENT_MEMORY"},
         {"CREDIT", "GEM", "EXPERIMENT_MEMORY", "GOLD", "VORNPOINT"}},
        {"supply boxes", GoodsType::SUPPLY_BOX, Sort::SUPPLY_BOX, {"ICE_BOX", "HEAL_BOX", "DEFENSIVE_BOX", "OFFENSIVE_BOX"},
         {"HEAL_BOX", "OFFENSIVE_BOX", "DEFENSIVE_BOX", "ICE_BOX"}},
        {"boosters", GoodsType::BOOSTER, Sort::BOOSTER, {"CHARACTER_EXP", "VORNPOINT", "LUCK", "GOLD"},
         {"LUCK", "GOLD", "VORNPOINT", "CHARACTER_EXP"}},
        // By the skill rows' specialties 30, 10, 20; a type without a row first.
        {"potential skills", GoodsType::POTENTIAL_SKILL, Sort::POTENTIAL_SKILL, {"WIDE_HEAL", "DASH", "NO_ROW", "SHIELD"},
         {"NO_ROW", "DASH", "SHIELD", "WIDE_HEAL"}},
    };
    // The specialties live in the product table, so it must be in place before the potential skill
    // case is sorted. Sorting by 10, 20, 30 gives DASH, SHIELD, WIDE_HEAL, which is not the order
    // of the rows.
    SetProducts({}, {{"WIDE_HEAL", 30}, {"DASH", 10}, {"SHIELD", 20}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Goods> goods;
        for (const std::string& sub : c.in) goods.emplace_back(c.type, sub, 1);
        EXPECT_EQ(SubTypes(ZuZovuzaPassManager::SortList(goods, c.sort)), c.out);
    }

    std::vector<Goods> kinds = {Goods(GoodsType::BOOSTER, "GOLD", 1), Goods(GoodsType::BGM, "4", 1),
                                Goods(GoodsType::ASSET, "GEM", 1), Goods(GoodsType::LIVE2D_SKIN, "100101", 1),
                                Goods(GoodsType::CHARACTER_SKIN, "100102", 1)};
    // The return value is ignored here and kinds itself is read below, so SortList must sort the
    // caller's vector in place as well as return it. With NONE it orders by kind rather than
    // within one.
    ZuZovuzaPassManager::SortList(kinds, Sort::NONE);
    std::vector<GoodsType> types;
    for (const Goods& g : kinds) types.push_back(g.goodsType());
    EXPECT_EQ(types, (std::vector<GoodsType>{GoodsType::LIVE2D_SKIN, GoodsType::CHARACTER_SKIN, GoodsType::BGM,
                                             GoodsType::ASSET, GoodsType::BOOSTER}));

    // The two currencies merge to 150 while the booster keeps its own 2. The sum must be built in
    // a copy: the inputs are read again at the end and still hold 100 and 50.
    const std::vector<Goods> inputs = {Goods(GoodsType::ASSET, "GOLD", 100), Goods(GoodsType::ASSET, "GOLD", 50),
                                       Goods(GoodsType::BOOSTER, "GOLD", 2)};
    const std::vector<Goods> merged = ZuZovuzaPassManager::MergeGoods(inputs);
    ASSERT_EQ(merged.size(), 2u) << "GOLD as a booster is not GOLD as a currency";
    EXPECT_EQ(merged[0].amount, 150);
    EXPECT_EQ(merged[1].amount, 2);
    EXPECT_EQ(inputs[0].amount, 100);
    EXPECT_EQ(inputs[1].amount, 50);
}

TEST_F(ZovuzaPassStateTest, AMusicRewardWithoutAPictureShowsTheRainbowAndACurrencyItsSprite) {
    // Kept as a named local so that the pictures stay in place until the end of the test, past
    // both icon lookups.
    const dwtest::NamedPictures pictures;
    // The result carries either a texture or a sprite name: music gives a texture and an empty
    // sprite, a currency gives a sprite and a null texture. Callers can tell from this which one
    // to draw.
    const auto [sprite, atlas, texture] = ZuZovuzaPassManager::GetZovuzaPassRewardIcon(Goods(GoodsType::BGM, "4", 1));
    EXPECT_EQ(dwtest::NamedPictures::NameOf(texture), "rainbow");
    EXPECT_TRUE(sprite.empty());
    const auto [goldSprite, goldAtlas, goldTexture] =
        ZuZovuzaPassManager::GetZovuzaPassRewardIcon(Goods(GoodsType::ASSET, "GOLD", 1));
    EXPECT_EQ(goldTexture, nullptr);
    EXPECT_FALSE(goldSprite.empty());
}

TEST_F(ZovuzaPassStateTest, PassPricesAreTheTicketsTruncatedAndTheFallbackIsNeverStored) {
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    pass.ClearCaching();
    // Episode 5 has both tickets, and its prices lose their fractions: 300.9 gives 300 and 999.5
    // gives 999, so nothing is rounded up. An amount of 3 counts as the premium ticket just as 2
    // does further down.
    SetProducts({Ticket(5, 1, 300.9f), Ticket(5, 3, 999.5f), Ticket(6, 1, 500.0f)});
    EXPECT_EQ(pass.GetEpisodePassPrice(5, false), 300);
    EXPECT_EQ(pass.GetEpisodePassPrice(5, true), 999);

    CaptureErrors();
    // The plain ticket of episode 6 exists at 500, yet 450 is returned: when either ticket is
    // missing, both prices come from the fallback pair.
    EXPECT_EQ(pass.GetEpisodePassPrice(6, false), 450) << "no premium ticket";
    EXPECT_EQ(pass.GetEpisodePassPrice(6, true), 1470);
    const auto priceLines = [this] {
        // The needle stops before the paid flag, so it matches the line of the plain call and that
        // of the premium call alike. Two matches for two calls also show that the first fallback
        // was not cached.
        return std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
            return line.find("normalTicket or paidTicket is Null || 6 || ") != std::string::npos;
        });
    };
    EXPECT_EQ(priceLines(), 2) << "logged on each call";
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& l) { return l.find("|| 6 || True") != std::string::npos; }),
              errors.end());

    // The tickets arrive with the next table: looked for again, not the fallback.
    SetProducts({Ticket(5, 1, 1.0f), Ticket(5, 3, 2.0f), Ticket(6, 1, 500.0f), Ticket(6, 2, 1200.0f)});
    // Only a stored fallback could still give 1470 here. Episode 5 shows the opposite: its price
    // was found earlier, so it stays 300 although the new table says 1.
    EXPECT_EQ(pass.GetEpisodePassPrice(6, true), 1200);
    EXPECT_EQ(pass.GetEpisodePassPrice(5, false), 300) << "a found price stays until the caches are cleared";
    EXPECT_EQ(ZuZovuzaPassManager::GetPassPrice(true, {450, 1470}), 1470);
    EXPECT_EQ(ZuZovuzaPassManager::GetPassPrice(false, {450, 1470}), 450);
}

// The bound is 6000 and does not depend on the table, whose last step is at 400. 5800 plus 500 is
// cut to 6000, plus 200 lands exactly on it, and plus 199 stays at 5999. Adding the largest 32-bit
// value to 100 must also give 6000 and not wrap to a negative number.
TEST_F(ZovuzaPassStateTest, AddedPointsStopAtTheBoundAndNeedARunningEpisode) {
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    const pf::DateTime ahead = pf::DateTime::Now().AddDays(3);
    const struct {
        int points, added, expected;
    } cases[] = {
        {5800, 500, 6000}, {5800, 200, 6000}, {5800, 199, 5999}, {100, std::numeric_limits<std::int32_t>::max(), 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " + " + std::to_string(c.added));
        pass.ClearCaching();
        // The cache was just cleared and this sets only the active record, so the progress found
        // below can only have been stored by AddActiveZovuzaPassPoint.
        pass.p_activeZovuzaPass = Progress(1, c.points, 1, ahead);
        pass.AddActiveZovuzaPassPoint(c.added);
        ASSERT_TRUE(pass.p_activeZovuzaPass);
        EXPECT_EQ(pass.p_activeZovuzaPass->point, c.expected);
        ASSERT_NE(pass.GetProgress(1), nullptr) << "stored as a progress of its episode";
        EXPECT_EQ(pass.GetProgress(1)->point, c.expected);
    }

    pass.ClearCaching();
    pass.p_activeZovuzaPass.reset();
    // The record is stored with status 0 and no episode is active, so the 500 points have nowhere
    // to go: the total stays at 5800 and no active episode appears.
    pass.UpdateProgress(Progress(1, 5800, 0, ahead));
    pass.AddActiveZovuzaPassPoint(500);
    EXPECT_FALSE(pass.p_activeZovuzaPass);
    EXPECT_EQ(pass.GetProgress(1)->point, 5800) << "a stopped episode earns nothing";
}

TEST_F(ZovuzaPassStateTest, TheRunningEpisodesNewRecordReachesTheQuestPageBeforeAStopClearsIt) {
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    const pf::DateTime ahead = pf::DateTime::Now().AddDays(3);
    pass.ClearCaching();
    pass.p_activeZovuzaPass.reset();
    pass.UpdateProgress(Progress(1, 100, 1, ahead)); // without a player: only stored
    EXPECT_EQ(pass.GetProgress(1)->point, 100);

    QuestPageDouble page;
    // The role holds a plain pointer to a local, so it is set back to null at the end of the test,
    // before the page goes out of scope.
    dw::SetRole<dw::PassQuestPage>(&page);
    pass.UpdateProgress(Progress(1, 200, 1, ahead));
    EXPECT_TRUE(page.received.empty()) << "no episode runs";

    pass.p_activeZovuzaPass = Progress(1, 200, 1, ahead);
    // The order matters: a foreign episode, then a running record of episode 1, then a stopped
    // one. The page should get the last two, and the stop must come last because it ends the
    // active episode.
    const std::vector<ZovuzaPassProgress> list = {Progress(2, 50, 1, ahead), Progress(1, 300, 1, ahead),
                                                  Progress(1, 400, 0, ahead)};
    pass.UpdateProgress(&list);
    ASSERT_EQ(page.received.size(), 2u) << "another episode's record stays with the manager";
    EXPECT_EQ(page.received[0].point, 300);
    EXPECT_EQ(page.received[1].status, 0);
    // True for the stopped record as well, which proves that the page is told first and the active
    // episode is cleared afterwards.
    EXPECT_EQ(page.activeWhenReceived, (std::vector<bool>{true, true}));
    EXPECT_FALSE(pass.p_activeZovuzaPass) << "the stop clears the running episode after the page saw it";
    EXPECT_EQ(pass.GetProgress(2)->point, 50);
    // Episode 1 came twice in the list, with 300 and then 400 points; the later record is the one
    // that stays.
    EXPECT_EQ(pass.GetProgress(1)->point, 400);

    // A null list changes nothing and reaches no page. The cast selects the overload that takes a
    // list pointer.
    pass.UpdateProgress(static_cast<const std::vector<ZovuzaPassProgress>*>(nullptr));
    EXPECT_EQ(page.received.size(), 2u);
    dw::SetRole<dw::PassQuestPage>(static_cast<dw::PassQuestPage*>(nullptr));
}

TEST_F(ZovuzaPassStateTest, AnEpisodesSkinRowsGiveItsSkinGoodsAndCodes) {
    ZovuzaPassDB::Model model;
    // Only the CHARACTER_SKIN rows count, so the ticket at step 3 and the currency at step 2 fall
    // out. Step 4 is on the paid track and is still included.
    model.zovuzaPass = {Row(1, Goods(GoodsType::CHARACTER_SKIN, "100202", 1)), Row(2, Goods(GoodsType::ASSET, "GOLD", 1)),
                        Row(3, Goods(GoodsType::LIVE2D_SKIN_TICKET, "100301", 1)),
                        Row(4, Goods(GoodsType::CHARACTER_SKIN, "100101", 1), true)};
    // A skin of episode 2, which must not show up when episode 1 is asked for.
    model.zovuzaPass.push_back({2, 1, 100, false, Goods(GoodsType::CHARACTER_SKIN, "900001", 1), ""});
    GameDB::set_zovuzaPass(std::make_shared<ZovuzaPassDB>(std::move(model)));
    const std::vector<ZovuzaPassData> rows = ZuZovuzaPassManager::GetEpisodeSkinPassDataList(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].step, 1);
    EXPECT_EQ(rows[1].step, 4);
    EXPECT_EQ(SubTypes(ZuZovuzaPassManager::GetEpisodeSkinGoodsList(1)), (std::vector<std::string>{"100202", "100101"}));
    // The codes are the goods' sub types read as numbers, in row order and not sorted: 100202
    // stays ahead of 100101.
    EXPECT_EQ(ZuZovuzaPassManager::GetEpisodeSkinCodeList(1), (std::vector<std::int32_t>{100202, 100101}));
    // An episode without rows gives an empty list rather than an error.
    EXPECT_TRUE(ZuZovuzaPassManager::GetEpisodeSkinCodeList(7).empty());
}

TEST_F(ZovuzaPassStateTest, AnUnknownRecordStatusReadsAsStoppedAndAnExpiryOfNowIsOver) {
    const pf::DateTime now(2027, 1, 10, 12, 0, 0, pf::DateTimeKind::Local);
    // Pins the current time while it is in scope. The case that expires exactly now needs this,
    // since a moving clock would already be past the expiry when GoToEpisode compares them.
    const pf::ManualWallClock clock(now);
    const Goods ticket(GoodsType::TICKET, "ZOVUZA_PASS_1", 1);
    const struct {
        const char* name;
        int status;
        pf::DateTime expiry;
        std::optional<int> detailStatus;
        bool resumePopup;
    } cases[] = {
        {"unknown status, time left", 7, now.AddSeconds(1), std::nullopt, true},
        {"unknown status, expired", 7, now.AddSeconds(-1), 201, false},
        {"stopped, expiring now", 0, now, 201, false},
        {"a display status", 202, now.AddDays(1), std::nullopt, false},
    };
    // The popups are asked for by template; none is built here.
    std::vector<std::string> asked;
    // Notes the template's name and returns null, so no popup object is created. The lambda refers
    // to a local vector, which is why the hook is emptied at the end of the test.
    dwtest::CoreRoles().Resources().loadInstantiate = [&asked](const std::string& name) -> pf::SceneObject* {
        asked.push_back(name);
        return nullptr;
    };
    // Starts from the archive, so that the scene reserved for the way back can be checked below.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        details.clear();
        asked.clear();
        ZuUIManager::Instance().ResetPrevScene();
        ZuZovuzaPassManager::Instance().GoToEpisode(1, ticket, Progress(1, 0, c.status, c.expiry), false, false);
        ASSERT_EQ(details.size(), c.detailStatus ? 1u : 0u);
        if (c.detailStatus) {
            EXPECT_EQ(std::get<1>(details[0]), *c.detailStatus);
        }
        // Compares the whole list, so the resume cases must ask for exactly this one template,
        // once and with nothing else beside it.
        EXPECT_EQ(asked == std::vector<std::string>{"UIL_ZovuzaPass_Popup"}, c.resumePopup);
        if (!c.detailStatus) {
            EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::L_ZovuzaPass_Archive)
                << "the way back is the archive whatever follows";
        }
    }
    dwtest::CoreRoles().Resources().loadInstantiate = {};
}

} // namespace
