// The season pass's step and pass purchase popups, made from their
// templates, with the purchases going to the development server's pass
// state: the step count's bounds, the delayed list of the chosen steps, the
// package list, the tiers' tiles and prices, and what a purchase sends.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassPaidPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassRewardItem.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassYVPassPopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ZovuzaPassProgress;
using Tile = ZuUIL_ZovuzaPassRewardItem::Tile;

// Episode 1 of 60 steps 100 points apart from 0, every reward a ticket of
// its own ("T<step>F" free, "T<step>P" paid), so the tiles name the rows.
std::shared_ptr<ZovuzaPassDB> StepTable() {
    // Rows go in by rising step, free before paid within a step. The expected lists in the tests
    // below have the same order: T2F, T2P, T3F and so on. The last rows, of step 60, stand at 5900
    // points.
    ZovuzaPassDB::Model model;
    for (int step = 1; step <= 60; ++step)
        for (bool paid : {false, true})
            model.zovuzaPass.push_back({1, step, (step - 1) * 100, paid,
                                        Goods(GoodsType::TICKET, "T" + std::to_string(step) + (paid ? "P" : "F"), 1),
                                        "2026.12"});
    return std::make_shared<ZovuzaPassDB>(std::move(model));
}

// Reduces tiles to the sub type of their goods, the fourth element of the tuple. As StepTable
// gives each row its own sub type, the result tells exactly which rows a list took and in which
// order.
std::vector<std::string> SubTypes(const std::vector<Tile>& tiles) {
    std::vector<std::string> subs;
    for (const Tile& tile : tiles) subs.push_back(std::get<3>(tile).subType());
    return subs;
}

ZovuzaPassProgress Progress(std::int64_t userNum, int episode, int points) {
    ZovuzaPassProgress progress;
    progress.userNum = userNum;
    progress.episode = episode;
    progress.point = points;
    progress.status = 1;
    return progress;
}

// Runs the popups against a signed-in user on the development server, with the table replaced by
// StepTable and the message box by a recording one. A test opens a popup, presses its buttons,
// answers the recorded box where one was shown, and asks the server through Received what reached
// it.
class ZovuzaPassPurchasePopupsTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::Time::UseManualClock();
        RegisterFeaturesShop();
        // Needs the registration above, which supplies the templates that are instantiated here.
        dwtest::InstantiateScreensFromRegisteredTemplates();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The box is made known in both places, as the global screen and as the manager's own
        // message box, so a question is recorded whichever of the two it is shown through.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        GameDB::set_zovuzaPass(StepTable());
        SignInFreshUser();
    }
    void TearDown() override {
        // GameDB is shared by the whole process, so the tables set here would otherwise stay for
        // the next test.
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // Gives the server and the popup the same points, so that a purchase is judged on the state
    // the popup shows. A missing popup only records a failure here, because ASSERT cannot be used
    // in a function that returns a value; callers check the pointer before going on.
    ZuUIL_ZovuzaPassPaidPopup* OpenSteps(int points) {
        dwtest::DevControl(*server, "/_dev/zovuza_pass/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "progress": [{"es": 1, "pt": )" +
                               std::to_string(points) + R"(, "ss": 1, "pa": false, "ed": 1893456000000}],)" +
                               R"( "experimentMemory": 10000})");
        ZuUIL_ZovuzaPassPaidPopup* popup = ZuUIPopupManager::Instance().p_zovuzaPassPaid();
        EXPECT_NE(popup, nullptr);
        if (popup) popup->SetData(std::any(Progress(userNum, 1, points)));
        return popup;
    }
    void Wait(float seconds) {
        // The margin absorbs rounding in the sum, so Wait(0.05f) runs five frames and not six. The
        // timing checks below count on this.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine.Step(0.01f);
    }
    // How many times the server has been asked for this path by the user. A path never asked for
    // is missing from the answer and counts as 0. The count goes on over all cases of a test.
    std::int64_t Received(const std::string& path) {
        const pf::JsonValue requests =
            pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/zovuza_pass/state?userNum=" + std::to_string(userNum)))
                .Get("requests");
        return requests.Contains(path) ? requests.Get(path).AsInt64() : 0;
    }

    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(ZovuzaPassPurchasePopupsTest, PlusStopsAtTheStepsLeftAndAFullEpisodeBuysNothing) {
    struct Case {
        int points, presses, count;
        const char* price;
    };
    // The count ends where the points reach 6000, 60 steps of 100. From 5800 points that leaves
    // (6000 - 5800) / 100 = 2, so five presses still give 2 at a price of 200; from 6000 nothing
    // is left and the price is 0.
    for (const Case& c : {Case{0, 3, 3, "300"}, Case{5800, 5, 2, "200"}, Case{5900, 2, 1, "100"}, Case{6000, 3, 0, "0"}}) {
        SCOPED_TRACE(c.points);
        ZuUIL_ZovuzaPassPaidPopup* popup = OpenSteps(c.points);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->p_maxAddCount(), 60);
        for (int i = 0; i < c.presses; ++i) {
            popup->OnPressPlusButton(true);
            popup->OnPressPlusButton(false); // a release counts nothing
        }
        EXPECT_EQ(popup->p_currentCount(), c.count);
        EXPECT_EQ(popup->p_countLabel()->Text(), std::to_string(c.count));
        EXPECT_EQ(popup->p_assetPriceLabel()->Text(), c.price);
        // The recorder keeps the boxes of earlier cases, so only the growth in this case is
        // compared.
        const std::size_t boxes = box->shown.size();
        popup->OnClickCustomPaidButton();
        EXPECT_EQ(box->shown.size() - boxes, c.count > 0 ? 1u : 0u) << "a count of 0 buys nothing";
        popup->Close();
        // Lets the closing finish before the next case opens the popup again.
        Wait(0.4f);
    }
}

TEST_F(ZovuzaPassPurchasePopupsTest, TheChosenStepsListFollowsTheCountOnceAfterTheLastPress) {
    ZuUIL_ZovuzaPassPaidPopup* popup = OpenSteps(0);
    ASSERT_NE(popup, nullptr);
    // Opening may itself build the list, so the later checks compare with the count after opening
    // and not with 0.
    const int opened = popup->p_customListBuilds();

    // Minus at 0 keeps 0 and still refreshes the (empty) list 0.3 s later.
    popup->OnPressMinusButton(true);
    EXPECT_EQ(popup->p_currentCount(), 0);
    // Still short of the 0.3 s delay; the 0.1 s that follows passes it.
    Wait(0.25f);
    EXPECT_EQ(popup->p_customListBuilds(), opened);
    Wait(0.1f);
    EXPECT_EQ(popup->p_customListBuilds(), opened + 1);
    EXPECT_TRUE(popup->p_customRewardList().empty());

    // Five presses within 0.3 s: one rebuild, 0.3 s to 0.6 s after the last.
    for (int i = 0; i < 5; ++i) {
        // Presses come 0.05 s apart, so all five fall inside the delay begun by the first. They
        // must end in one rebuild that uses the final count, not in five.
        popup->OnPressPlusButton(true);
        Wait(0.05f);
    }
    // Read 0.25 s after the first press and 0.05 s after the last, before even the first press's
    // delay has run out. The rebuild is therefore still to come and is counted from here.
    const int before = popup->p_customListBuilds();
    Wait(0.2f); // 0.25 s after the last press
    EXPECT_EQ(popup->p_customListBuilds(), before);
    Wait(0.35f); // 0.6 s after the last press
    EXPECT_EQ(popup->p_customListBuilds(), before + 1);
    // Five steps bought from 0 points reach 500, which takes in the rows at 100 to 500 points,
    // steps 2 to 6. Step 1 stands at 0 points and is already reached, so it is left out.
    EXPECT_EQ(SubTypes(popup->p_customRewardList()),
              (std::vector<std::string>{"T2F", "T2P", "T3F", "T3P", "T4F", "T4P", "T5F", "T5P", "T6F", "T6P"}))
        << "the rows above 0 and at most 500 points";

    // Closed within 0.3 s of a press and opened again: presses refresh anew.
    popup->OnPressPlusButton(true);
    popup->Close();
    // Longer than the delay, so the refresh asked for just before closing falls due while the
    // popup is closed. It must not leave behind a state that keeps later presses from asking for a
    // new one.
    Wait(0.4f);
    popup = OpenSteps(0);
    // Read again because the count belongs to the reopened popup, whatever the closing and opening
    // did to it.
    const int reopened = popup->p_customListBuilds();
    popup->OnPressPlusButton(true);
    Wait(0.35f);
    EXPECT_EQ(popup->p_customListBuilds(), reopened + 1);
    EXPECT_EQ(SubTypes(popup->p_customRewardList()), (std::vector<std::string>{"T2F", "T2P"}));
}

TEST_F(ZovuzaPassPurchasePopupsTest, ThePackageListHoldsBothTracksOfTheNext1500Points) {
    // Step 51 stands at exactly 5000 points and counts as reached, so the list begins with step 52
    // at 5100. The upper end, 6500, lies past the table; the list simply stops at step 60 with 18
    // tiles.
    ZuUIL_ZovuzaPassPaidPopup* popup = OpenSteps(5000);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> expected;
    for (int step = 52; step <= 60; ++step)
        for (const char* track : {"F", "P"}) expected.push_back("T" + std::to_string(step) + track);
    EXPECT_EQ(SubTypes(popup->p_packageRewardInfoList()), expected) << "more than 5000, at most 6500 points";
}

TEST_F(ZovuzaPassPurchasePopupsTest, APurchaseAsksClosesAtOnceAndBuysOnOk) {
    struct Case {
        bool package;
        const char* path;
        const char* key;
    };
    // The number in the path is the points bought: two presses make 2 * 100 = 200. The package
    // sends 1500 whatever the count is, though the same two presses come before it.
    for (const Case& c : {Case{false, "/zovuza/pass/progress/paid/200/False", "ZOVUZAPASS_LEVELUP_PURCHASE_SP_01"},
                          Case{true, "/zovuza/pass/progress/paid/1500/True", "ZOVUZAPASS_LEVELUP_PURCHASE_SP_02"}}) {
        SCOPED_TRACE(c.path);
        ZuUIL_ZovuzaPassPaidPopup* popup = OpenSteps(0);
        ASSERT_NE(popup, nullptr);
        popup->OnPressPlusButton(true);
        popup->OnPressPlusButton(true);
        if (c.package)
            popup->OnClickPackagePaidButton();
        else
            popup->OnClickCustomPaidButton();
        EXPECT_TRUE(popup->p_isClosing()) << "closed before the answer";
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
        if (c.package) { EXPECT_EQ(box->Last().message, c.key); }
        // The popup has time to close completely while the question is still open. The purchase
        // must then go out on OK all the same, so it cannot depend on the popup being there.
        Wait(0.4f);
        EXPECT_EQ(Received(c.path), 0) << "nothing before OK";
        box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        ASSERT_TRUE(StepUntil([&] { return Received(c.path) == 1; }));
        // The server counts a request before the client has dealt with the reply. Waiting until
        // the manager no longer holds it in flight keeps this purchase from running into the next
        // case.
        ASSERT_TRUE(StepUntil([&] { return !ZuZovuzaPassManager::Instance().IsInFlight("point/1"); }));
    }
}

// Replaces the step table with a small one in which the two tracks and the kinds of goods are
// mixed, and loads the real product table for the prices. It keeps the server, the message box and
// the helpers of the base fixture.
class ZovuzaPassTierPopupTest : public ZovuzaPassPurchasePopupsTest {
protected:
    void SetUp() override {
        ZovuzaPassPurchasePopupsTest::SetUp();
        // Episode 2's paid track: three animated skin tickets, two music
        // rewards, currencies to sum; the free track's goods never show.
        ZovuzaPassDB::Model model;
        int step = 0;
        const auto add = [&](bool paid, Goods goods) {
            // Elements in braces are evaluated from left to right, so step * 100 uses the number
            // just raised: the first row is step 1 at 100 points. Numbering runs on over both
            // tracks.
            model.zovuzaPass.push_back({2, ++step, step * 100, paid, std::move(goods), "2026.12"});
        };
        add(true, Goods(GoodsType::ASSET, "GOLD", 100));
        add(true, Goods(GoodsType::BGM, "1", 1));
        add(true, Goods(GoodsType::LIVE2D_SKIN_TICKET, "101", 1));
        add(true, Goods(GoodsType::ASSET, "GEM", 10));
        add(true, Goods(GoodsType::LIVE2D_SKIN_TICKET, "102", 1));
        // A second, separate amount of the same currency: together with the 100 above, it has to
        // show as one tile of 150.
        add(true, Goods(GoodsType::ASSET, "GOLD", 50));
        add(false, Goods(GoodsType::BGM, "9", 1));
        add(true, Goods(GoodsType::LIVE2D_SKIN_TICKET, "103", 1));
        add(true, Goods(GoodsType::BGM, "2", 1));
        // Has the sub type of a currency but is none. Summing by sub type alone would make 151 of
        // the gold.
        add(true, Goods(GoodsType::BOOSTER, "GOLD", 1));
        add(false, Goods(GoodsType::ASSET, "VORNPOINT", 5));
        // One reward only, so changing from episode 2 to 3 must also hide tiles that were in use.
        model.zovuzaPass.push_back({3, 1, 0, true, Goods(GoodsType::BGM, "3", 1), "2026.12"});
        GameDB::set_zovuzaPass(std::make_shared<ZovuzaPassDB>(std::move(model)));
        ProductDB::Model products;
        // Comes from the game's content files, so the prices expected in the tests below change
        // with the products in that file.
        const pf::JsonValue table = pf::JsonValue::Parse(dwtest::ReadContentFile("metaData/product.json"));
        products.products = pf::FromJsonValue<std::vector<Product>>(table.Get("products"));
        GameDB::set_product(std::make_shared<ProductDB>(std::move(products)));
    }
    ZuUIL_ZovuzaPassYVPassPopup* Open(int episode) {
        ZuUIL_ZovuzaPassYVPassPopup* popup = ZuUIPopupManager::Instance().p_zovuzaPassYVPass();
        EXPECT_NE(popup, nullptr);
        if (popup) popup->SetData(std::any(Progress(userNum, episode, 0)));
        return popup;
    }
    // Lists what a player would see: a tile counts if it is active and has goods bound. The bound
    // goods are tested before they are read, since a tile may have none.
    static std::vector<std::string> Shown(const std::vector<ZuUIL_ZovuzaPassRewardItem*>& tiles) {
        std::vector<std::string> subs;
        for (ZuUIL_ZovuzaPassRewardItem* tile : tiles)
            if (tile->gameObject()->ActiveSelf() && tile->p_bindGoods()) subs.push_back(tile->p_bindGoods()->subType());
        return subs;
    }
};

TEST_F(ZovuzaPassTierPopupTest, BothTiersShowThePaidTracksGoodsUpToTheirTilesAndTheSummedCurrencies) {
    ZuUIL_ZovuzaPassYVPassPopup* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->p_goodsItemList().size(), 4u);
    // Three skin tickets and two pieces of music. The free track's music "9" would make it six.
    EXPECT_EQ(popup->p_goodsList().size(), 5u) << "tickets and music of the paid track only";
    const std::vector<std::string> shown = Shown(popup->p_goodsItemList());
    // Five goods meet four tiles, so one is left over. The list above still holds it; the tiles do
    // not.
    EXPECT_EQ(shown.size(), 4u) << "goods beyond the tiles are not shown";
    EXPECT_EQ(shown, Shown(popup->p_premiumGoodsItemList()));
    std::vector<std::pair<std::string, int>> assets;
    for (const Goods& g : popup->p_assetList()) assets.emplace_back(g.subType(), g.amount);
    // The table begins with gold, yet the gem comes first here, so the summed list does not simply
    // follow the rows.
    EXPECT_EQ(assets, (std::vector<std::pair<std::string, int>>{{"GEM", 10}, {"GOLD", 150}}));
    EXPECT_EQ(Shown(popup->p_assetItemList()), (std::vector<std::string>{"GEM", "GOLD"})) << "spare tiles hide";
    EXPECT_EQ(popup->p_passPriceLabel()->Text(), "450") << "episode 2 has no ticket product";
    EXPECT_EQ(popup->p_passPlusPriceLabel()->Text(), "1470");

    Open(2);
    // The first popup pointer is still used after opening again, and its build count shows that
    // the tiles were not made a second time for the same episode.
    EXPECT_EQ(popup->p_builds(), 1) << "the same episode keeps its tiles";
    Open(3);
    EXPECT_EQ(popup->p_builds(), 2);
    // Four tiles were filled for episode 2. With a single reward in episode 3, the other three
    // must be hidden and not keep their old goods.
    EXPECT_EQ(Shown(popup->p_goodsItemList()), (std::vector<std::string>{"3"}));
    EXPECT_EQ(popup->p_passPriceLabel()->Text(), "950");
    EXPECT_EQ(popup->p_passPlusPriceLabel()->Text(), "2400");
    popup->SetData(std::any(std::string("not a progress")));
    EXPECT_EQ(popup->p_builds(), 2) << "other data is ignored";
}

TEST_F(ZovuzaPassTierPopupTest, TooLittleExperimentMemoryOffersTheShopAndClosesThePopup) {
    ZuUIL_ZovuzaPassYVPassPopup* popup = Open(3);
    ASSERT_NE(popup, nullptr);
    // One less than episode 3's higher price of 2400, the largest amount that must still be
    // refused.
    ZuPlayerInfo::Get().p_user()->experimentMemory = 2399;
    popup->OnClickPremiumYvPassButton();
    EXPECT_EQ(box->Last().message, ZuUIL_ZovuzaPassYVPassPopup::PREMIUM_MESSAGE_KEY);
    // OK on the purchase question leads to a second box, the shortage, and not to a request. Up to
    // here the popup stays open; only the answer to the second box closes it and changes to the
    // shop.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(box->Last().message, "SB_IP_21");
    EXPECT_FALSE(popup->p_isClosing());
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_TRUE(popup->p_isClosing()) << "the shortage's OK closes the pass popup";
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    // Frames for a request to go out, so that the 0 below does not come merely from asking too
    // early.
    Wait(0.4f);
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/progress/True"), 0);

}

TEST_F(ZovuzaPassTierPopupTest, TheServersShortageAnswerOffersTheShopAndClosesThePopupOnTheDetailScreen) {
    // The client believes it holds enough; the server's balance says otherwise.
    dwtest::DevControl(*server, "/_dev/zovuza_pass/state",
                       R"({"userNum": )" + std::to_string(userNum) +
                           R"(, "progress": [{"es": 3, "pt": 0, "ss": 1, "pa": false, "ed": 1893456000000}],)"
                           R"( "experimentMemory": 100})");
    // Starts on the detail screen, so that ending on the shop screen shows a real change of
    // screen.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
    ZuUIL_ZovuzaPassYVPassPopup* popup = Open(3);
    ASSERT_NE(popup, nullptr);
    // Enough for the price of 950, so the client's own check passes and the request is sent. The
    // server holds 100 and refuses.
    ZuPlayerInfo::Get().p_user()->experimentMemory = 5000;
    popup->OnClickYvPassButton();
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // The shortage box appears only after the reply, so frames have to run until it is the last
    // one shown. Answering earlier would answer the wrong box.
    ASSERT_TRUE(StepUntil([&] { return box->Last().message == LocalizationDB::Dynamic("SB_IP_21"); }));
    // The path ends in False for the plain tier; the premium button in the test above is checked
    // against the path ending in True.
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/progress/False"), 1);
    EXPECT_FALSE(ZuZovuzaPassManager::Instance().GetProgress(3)) << "a refused purchase stores nothing";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_TRUE(popup->p_isClosing());
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
}

} // namespace
