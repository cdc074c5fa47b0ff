// The research draw against the development server's seeded draw
// (devserver/routes/roulette.py), with a signed-in player of its own: a held
// box buys the eleven-draw once, the eleven cards show the server's results
// in its order with the credits of its duplicates, the reveals follow each
// result's grade, and the credit total the screen counts is what the server
// paid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductTableRecords.h"
#include "data/tables/GameDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/research/GachaOpenLock.h"
#include "features/shop/research/GachaProductQueue.h"
#include "features/shop/research/GachaResult.h"
#include "features/shop/research/GachaResultItem.h"
#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "net/api/ProductApi.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Duskwarden::Model::RouletteGoodsGradeExtend;
using Duskwarden::Model::ZuE_RouletteGoodsGrade;

// Fixture for draws checked from both ends: the test works the screens as a player would, then
// reads the server's own record of the draw through dev-control paths and compares the two. SetUp
// registers the screens and a recording message box, signs in a fresh user, gives that user a
// scripted seed and balances, and waits until the product list has been read, because that reply
// also brings the balances to the client. The scripted state and the later reads are both keyed by
// userNum, so each test sees only its own player's draws.
class DrawServerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        DecodeSampleTables({"product"});
        // The sign-in comes before the scenario calls because their bodies name the user by
        // userNum.
        SignInFreshUser();
        const std::string user = std::to_string(userNum);
        dwtest::DevControl(*server, "/_dev/store/scenario", R"({"userNum": )" + user + "}");
        // The fixed seed makes the draw repeatable, and CREDIT starts at 0 so that the later
        // balance is exactly what the draw paid.
        dwtest::DevControl(*server, "/_dev/roulette/scenario",
                           R"({"userNum": )" + user + R"(, "seed": 11, "balances": {"GEM": 5000, "CREDIT": 0}})");
        // The products' reply headers carry the balances to the player.
        bool read = false;
        // The callback only sets a flag; StepUntil runs frames until it is set. A fatal failure
        // here in SetUp keeps the test body from running without balances.
        ZuProductManager::Instance().UpdateAllProduct([&](const ProductApi::ProductAllResult*) { read = true; });
        ASSERT_TRUE(StepUntil([&] { return read; }));
    }
    void TearDown() override {
        // Tables, preferences and application state are reached through static calls and outlive
        // the fixture, so they are cleared here before the next test can see them.
        GameDB::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }
    // Each call asks the server again, so the value is a snapshot of that moment: read it after
    // the reply under test, not before.
    pf::JsonValue Control(const std::string& path) {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, path + "?userNum=" + std::to_string(userNum)));
    }

    // Points at the component SetUp added to a scene object; the fixture does not delete it.
    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(DrawServerTest, AHeldBoxBuysElevenDrawsOnceAndTheScreenShowsTheServersResults) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    ZuUIL_Technology* room = ZuUIManager::Instance().p_technologyUI();
    ASSERT_NE(room, nullptr);
    // The room has to know its product before the button is tapped, since the tap opens the draw
    // for that product.
    room->SetGachaProductId("roulette_season_11");
    dwtest::TapWidget(room, ZuUIL_Technology::GACHA_BUTTON);
    ZuUIL_TechnologyGacha* screen = ZuUIManager::Instance().p_technologyGachaUI();
    ASSERT_NE(screen, nullptr);
    GachaProductQueue* queue = screen->p_productQueue();

    // The lock is worked as a press and hold on its Box child: the press stays down over many
    // frames and is released only once the opening animation reports Complete.
    auto* touch = screen->p_openLock()->transform()->Find("Box")->gameObject()->GetComponent<pf::ui::EventTrigger>();
    touch->OnPress(true);
    ASSERT_TRUE(StepUntil([&] { return screen->p_openLock()->p_state() == GachaOpenLock::AnimationState::Complete; }));
    touch->OnPress(false);
    ASSERT_TRUE(StepUntil([&] { return queue->p_state() != GachaProductQueue::State::Init; })) << "the reply came";
    EXPECT_TRUE(box->shown.empty()) << box->Last().message;

    // The server's record of the draw: what the cards must show.
    const pf::JsonValue draws = Control("/_dev/roulette/state").Get("draws");
    // The record has one entry per purchase, so a hold that bought again on a later frame would
    // show up as a second entry here.
    ASSERT_EQ(draws.Size(), 1u) << "bought once";
    const pf::JsonValue drawn = draws.At(0);
    ASSERT_EQ(drawn.Size(), 11u);
    // Counts requests rather than recorded draws, so a repeated request would show even if it
    // added no draw.
    EXPECT_EQ(Control("/_dev/store/state").Get("purchaseRequests").AsInt64(), 1);

    GachaResult* result = screen->p_result();
    ASSERT_EQ(result->p_elevenResult().size(), 11u);
    std::int64_t paid = 0;
    int duplicates = 0;
    // Cards and server entries are compared index by index, so the right goods in the wrong order
    // fail too.
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const pf::JsonValue entry = drawn.At(i);
        GachaResultItem* card = result->p_elevenResult()[i].Get();
        // Stops the test before the optional is dereferenced on a card that was never filled.
        ASSERT_TRUE(card->p_goods().has_value());
        EXPECT_EQ(card->p_goods()->goodsCode, entry.Get("c").AsString());
        EXPECT_EQ(card->p_goods()->rouletteGoodsGrade.grade, entry.Get("grade").AsString());
        const bool duplicate = entry.Get("duplicate").AsBool();
        // Checked in both directions: the effect must be on for a duplicate and off for a first
        // copy.
        EXPECT_EQ(card->p_creditEffect()->ActiveSelf(), duplicate);
        if (duplicate) {
            ++duplicates;
            paid += entry.Get("credit").AsInt64();
            // The season draw's bonus rate of 1.5 strikes the plain credit through.
            EXPECT_EQ(card->p_creditBonusLabel()->Text(), "+" + std::to_string(entry.Get("credit").AsInt64()));
        }
    }
    // Without a duplicate the refund branch above would never run and its checks would pass
    // unseen.
    EXPECT_GT(duplicates, 0) << "the seed repeats the skin";
    const std::int64_t serverCredit = Control("/_dev/roulette/state").Get("balances").Get("CREDIT").AsInt64();
    // The balance began at 0, so it is 10 credits for each of the 11 draws plus the refunds.
    // Duplicates worth 30 and 45, for example, would give 110 + 75 = 185.
    EXPECT_EQ(serverCredit, 11 * 10 + paid);
    // The screen's total and the player's credit are each held to the server's balance, so an
    // error in either one shows by itself.
    EXPECT_EQ(screen->p_creditTotalValue(), serverCredit);
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->credit, serverCredit) << "the reply's headers";

    // Each item's reveal by its grade; two taps an item, one after the last.
    ASSERT_TRUE(StepUntil([&] { return queue->gameObject()->ActiveInHierarchy(); })) << "the opening";
    int taps = 0;
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const ZuE_RouletteGoodsGrade grade =
            RouletteGoodsGradeExtend::GetGradeType(result->p_elevenResult()[i]->p_goods()->rouletteGoodsGrade);
        // Read before this item's taps, because the second tap moves the queue on and the trigger
        // then belongs to the next item.
        const std::string& trigger = queue->p_lastTrigger();
        // The top two grades may play either gold trigger, so both are accepted; A has one trigger
        // and the remaining grades share blue.
        if (grade == ZuE_RouletteGoodsGrade::S || grade == ZuE_RouletteGoodsGrade::SS)
            EXPECT_TRUE(trigger == "gacha_gold" || trigger == "gacha_gold_fake") << trigger;
        else if (grade == ZuE_RouletteGoodsGrade::A)
            EXPECT_EQ(trigger, "gacha_purple");
        else
            EXPECT_EQ(trigger, "gacha_blue");
        for (int tap = 0; tap < 2; ++tap) {
            queue->OnClick();
            ++taps;
            // One frame after each tap, so that two taps never fall into the same frame.
            engine.Step(0.016f);
        }
    }
    EXPECT_TRUE(screen->p_isResultShown());
    EXPECT_EQ(taps, 22) << "the last item's second tap ended the draw";
    // The total's label is compared only after the confirm button is up, when the result page has
    // finished its presentation.
    ASSERT_TRUE(StepUntil([&] { return result->p_confirmButton()->ActiveSelf(); }));
    EXPECT_EQ(screen->p_creditTotalLabel()->Text(), std::to_string(serverCredit));
    // Confirm reads the inventory and the products again, then goes back.
    MarkRequests();
    // The requests are marked just before the tap because SetUp has already read the products
    // once; the counts below are for the confirm alone.
    result->p_confirmButton()->GetComponent<OvikTweenButton>()->Tap();
    ASSERT_TRUE(StepUntil([&] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Technology; }));
    EXPECT_EQ(Received("/inven"), 1);
    EXPECT_EQ(Received("/products/all"), 1);
}

// A failed inventory read on confirm still ends the refresh: the player is
// back in the room, not left on the result page.
TEST_F(DrawServerTest, ConfirmGoesBackToTheRoomEvenWhenTheInventoryReadFails) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    ZuUIL_Technology* room = ZuUIManager::Instance().p_technologyUI();
    room->SetGachaProductId("roulette_season_1");
    dwtest::TapWidget(room, ZuUIL_Technology::GACHA_BUTTON);
    ZuUIL_TechnologyGacha* screen = ZuUIManager::Instance().p_technologyGachaUI();
    auto* touch = screen->p_openLock()->transform()->Find("Box")->gameObject()->GetComponent<pf::ui::EventTrigger>();
    touch->OnPress(true);
    ASSERT_TRUE(StepUntil([&] { return screen->p_openLock()->p_state() == GachaOpenLock::AnimationState::Complete; }));
    touch->OnPress(false);
    // The skip button appearing is the sign that the draw's reply has arrived; skipping earlier
    // would have no results to show.
    ASSERT_TRUE(StepUntil([&] { return screen->p_skipButton()->ActiveSelf(); })) << "the reply came";
    // Skipping goes past the item-by-item reveals, which the test above covers, straight to the
    // result page.
    screen->OnClickSkip();
    GachaResult* result = screen->p_result();
    ASSERT_TRUE(StepUntil([&] { return result->p_confirmButton()->ActiveSelf(); }));

    // The failure is armed only now, so the purchase and the draw run normally and just the
    // refresh after confirm meets it.
    dwtest::DevControl(*server, "/_dev/inven/fail", R"({"userNum": )" + std::to_string(userNum) + R"(, "code": 9999})");
    MarkRequests();
    result->p_confirmButton()->GetComponent<OvikTweenButton>()->Tap();
    ASSERT_TRUE(StepUntil([&] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Technology; }));
    // One request each: the failed inventory read is not repeated, and it does not keep the
    // products from being read.
    EXPECT_EQ(Received("/inven"), 1);
    EXPECT_EQ(Received("/products/all"), 1);
    // The screen must not stay marked as closing, although one of its two reads failed.
    EXPECT_FALSE(screen->p_isClosing());
}

} // namespace
