// The expedition shop's purchase popups as the application wires them,
// against the development server: a skin bought in the lobby's purchase
// popup goes through the expedition shop's purchase, once, after the OK,
// and a second is refused; the confirmation popup serves both the
// expedition's exchange goods (with their picture) and the lobby's
// message-only openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/ProductRecords.h"
#include "expedition/screens/shop/ExpeditionShopPurchases.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "lobby/LobbyShopScreens.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionLoopback.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"

namespace {

using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;

// Fixture that runs the application's own registration against the base class's server, with a
// recording message box in place of the real one so that a test decides when each question is
// answered.
class ExpeditionShopRolesTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        app::RegistrationOptions options;
        // The server's address has to be in the options before RegisterGameModules reads them, and
        // the screens come from registered templates, so they are instantiated after it.
        options.apiRoot = server->url("/");
        app::RegisterGameModules(options);
        dwtest::InstantiateScreensFromRegisteredTemplates();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The recorder is put in both places a box can be looked up from, the global UI table and
        // the manager's message box pointer, so messages sent either way land in the same list.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        SignInFreshUser();
        // The purchase popup checks the price against the player's expedition
        // points before anything is sent.
        Duskwarden::Model::User user = *ZuPlayerInfo::Get().p_user();
        // Two attempts at 3000 come to 6000, far under this balance, so the popup's own price
        // check lets both through and the second refusal has to come from the server. The user
        // here is a copy, and the new balance counts once UpdateUserData stores it.
        user.labyrinthPoint = 100000;
        ZuPlayerInfo::Get().UpdateUserData(user);
        // The shop's own sample, whatever the run's sample sells.
        dwtest::DevControl(*server, "/_dev/labyrinth/shopSample",
                           R"({"userNum":)" + std::to_string(userNum) + R"(,"sample":"skins"})");
    }
    // Counts requests that reached the server, refused ones included, by exact path: a longer id
    // that starts the same does not match.
    std::size_t Purchases(const std::string& productId) {
        const auto all = dwtest::LabyrinthNoted(*server);
        return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const dwtest::Noted& n) {
            return n.path == "/labyrinth/shop/purchase/" + productId;
        }));
    }

    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(ExpeditionShopRolesTest, ASkinIsBoughtOnceThroughTheExpeditionShopAndASecondRefused) {
    const Product skin = pf::FromJson<Product>(
        R"({"pid":"pve-skin-102","pm":12,"pri":3000.0,"gs":{"c":"4-102","a":1}})");
    // Declared outside the loop because the callbacks of both attempts append to it by reference.
    std::vector<std::string> delivered;
    auto* shop = dw::RoleOf<dw::ExpeditionShopPurchases>();
    ASSERT_NE(shop, nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        shop->OpenPurchasePopup(skin, [&](const ProductApi::PurchaseResult& reply) {
            // A reply without goods adds nothing, which is how a refusal leaves the list as it
            // was.
            if (reply.provideResult && reply.provideResult->goods) delivered.push_back(reply.provideResult->goods->goodsCode);
        });
        ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->p_purchaseButton()->ActiveSelf());
        dwtest::TapWidget(popup, "Button_Purchase");
        // The count carries over between passes: 0 before the OK and 1 after it in the first, then
        // 1 and 2 in the second.
        EXPECT_EQ(Purchases("pve-skin-102"), static_cast<std::size_t>(attempt)) << "nothing before the OK";
        box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        // This waits for the request to arrive, not for its reply, so the reply still needs the
        // stepping below.
        ASSERT_TRUE(StepUntil([&] { return Purchases("pve-skin-102") == static_cast<std::size_t>(attempt + 1); }));
        // A delivered skin is told with the payment notice, whose close hands the reply on.
        const std::string notice = LocalizationDB::Dynamic("processed_payment_iap") + "\n";
        // The result is deliberately not asserted. The first pass ends when the size reaches 1,
        // above attempt 0; in the second the size should stay at 1, so the wait runs out, giving a
        // wrong second delivery time to show.
        StepUntil([&] {
            if (!box->shown.empty() && box->Last().message == notice && box->Last().handler) {
                box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
                // The condition is evaluated again on later steps, and an empty handler keeps the
                // same notice from being answered twice.
                box->shown.back().handler = nullptr;
            }
            return delivered.size() > static_cast<std::size_t>(attempt);
        });
    }
    // The first is delivered; the server refuses the owned skin the second time.
    EXPECT_EQ(delivered, std::vector<std::string>{"4-102"});
}

TEST_F(ExpeditionShopRolesTest, TheConfirmationServesTheExchangeGoodsAndTheLobbysMessageOnlyOpenings) {
    int exchanged = 0;
    int lobby = 0;
    auto* shop = dw::RoleOf<dw::ExpeditionShopPurchases>();
    ASSERT_NE(shop, nullptr);
    shop->OpenSimplePurchasePopup("300 gems", "Common", "Goods_Gem", PurchaseMethod::LABYRINTH_POINT, "900",
                                  [&] { ++exchanged; });
    ZuUIL_Simple_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_simplePurchase();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->p_imageGroup()->ActiveSelf());
    dwtest::TapWidget(popup, "Button_Purchase");
    // The exchange callback has already run when the tap returns; no message box answer or server
    // step comes between.
    EXPECT_EQ(exchanged, 1);

    dw::LobbyShopScreens* lobbyShop = dw::RoleOf<dw::LobbyShopScreens>();
    ASSERT_TRUE(lobbyShop);
    lobbyShop->OpenSimplePurchase("one more page?", PurchaseMethod::GOLD, "1000", [&] { ++lobby; });
    EXPECT_EQ(ZuUIPopupManager::Instance().p_simplePurchase(), popup) << "one popup serves both";
    // The popup still holds the first opening's state, so this opening must hide the picture group
    // itself.
    EXPECT_FALSE(popup->p_imageGroup()->ActiveSelf());
    EXPECT_TRUE(popup->p_onlyMessageGroup()->ActiveSelf());
    dwtest::TapWidget(popup, "Button_Purchase");
    EXPECT_EQ(lobby, 1);
    // Still 1 after the second tap: the new opening replaced the earlier callback, where a kept
    // one would have made it 2.
    EXPECT_EQ(exchanged, 1);
}

} // namespace
