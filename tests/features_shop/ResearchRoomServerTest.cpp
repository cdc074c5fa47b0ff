// The research room against the development server (routes/startup_steps.py's
// GACHA notices, routes/store.py's products, routes/users.py's free draw
// time): entering a tab reads the products and the draw notices together
// once and then fills the tab; later tabs ask nothing; a failed notice
// request still ends the group and fills the tab, and the next tab asks
// again; the point draw's red dot follows the time left to its free draw.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_Technology_MileageAndCredit.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/SampleTables.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIL_Tab.h"

namespace {

using Part = ZuE_UI_PART;
constexpr const char* kRoomProducts = "/products/all";

class ResearchRoomServerTest : public dwtest::RestSessionTest {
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
        SignInFreshUser();
        dwtest::DevControl(*server, "/_dev/store/scenario", R"({"userNum": )" + std::to_string(userNum) + "}");
        dwtest::DevControl(*server, "/_dev/notices/scenario", R"({"failGacha": 0})");
        MarkRequests();
    }
    void TearDown() override {
        GameDB::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }
    int NoticeRequests() {
        return static_cast<int>(pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/notices/state"))
                                    .Get("gachaRequests")
                                    .AsInt64());
    }
    ZuUIL_Technology* Room() { return ZuUIManager::Instance().p_technologyUI(); }
    bool MileageShows() {
        ZuUIL_Technology* room = Room();
        auto* shop = room ? room->p_mileageAndCredit() : nullptr;
        return shop && shop->gameObject()->ActiveSelf();
    }

    bool MileageFilled() {
        return MileageShows() &&
               Room()->p_mileageAndCredit()->p_curPurchaseMethod() == Duskwarden::Model::PurchaseMethod::MILEAGE;
    }

    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(ResearchRoomServerTest, ATabFillsAfterTheProductsAndTheDrawNoticesAndLaterTabsAskNothing) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, Part::L_Technology_Mileage);
    ASSERT_NE(Room(), nullptr);
    EXPECT_FALSE(MileageShows()) << "not before both replies";
    ASSERT_TRUE(StepUntil([&] { return MileageShows(); }));
    EXPECT_EQ(Received(kRoomProducts), 1);
    EXPECT_EQ(NoticeRequests(), 1);
    const auto& notices = ZuPlayerInfo::Instance()->p_gachaNotices;
    ASSERT_EQ(notices.size(), 4u) << "one for each draw kind of the sample";
    EXPECT_EQ(notices[0].subType, "SEASON_ROULETTE");
    EXPECT_EQ(notices[1].subType, "ZOVUZA_ROULETTE");
    EXPECT_FALSE(notices[0].imageHash.empty());

    Room()->OnClick_Tab(Part::L_Technology_Credit);
    EXPECT_EQ(Room()->p_mileageAndCredit()->p_curPurchaseMethod(), Duskwarden::Model::PurchaseMethod::CREDIT)
        << "filled at once";
    Room()->OnClick_Tab(Part::L_Technology_Mileage);
    for (int i = 0; i < 20; ++i) engine.Step(0.02f);
    EXPECT_EQ(Received(kRoomProducts), 1);
    EXPECT_EQ(NoticeRequests(), 1);
}

TEST_F(ResearchRoomServerTest, AFailedNoticeRequestStillFillsTheTabAndTheNextTabAsksAgain) {
    // 9012 reaches the endpoint's error callback; 9000 gets the request
    // runner's own box and no answer at all, so the room stops waiting when
    // the loading overlay closes itself. The game clock is held while the
    // server's reply is awaited, so the overlay's ten seconds are the test's
    // frames however long a loaded machine takes to answer.
    struct Case {
        int code;
        bool runnerBox;
    };
    for (const Case& c : {Case{9012, false}, Case{9000, true}}) {
        SCOPED_TRACE(c.code);
        dwtest::DevControl(*server, "/_dev/notices/scenario",
                           R"({"failGacha": 1, "code": )" + std::to_string(c.code) + "}");
        ZuPlayerInfo::Instance()->p_gachaNotices.clear();
        box->shown.clear();
        if (Room()) Room()->OnClick_Tab(Part::L_Technology_Credit);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, Part::L_Technology_Mileage);
        ASSERT_NE(Room(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return NoticeRequests() == 1; }, 0.0f));
        if (c.runnerBox) {
            // The products' reply too: the room fills once both have ended.
            ASSERT_TRUE(StepUntil([&] { return !box->shown.empty() && pf::BackgroundWork::InFlight() == 0; }, 0.0f));
            for (int i = 0; i < 400; ++i) engine.Step(0.02f);
            EXPECT_FALSE(MileageFilled()) << "still waiting at 8 s";
            for (int i = 0; i < 120; ++i) engine.Step(0.02f);
            EXPECT_TRUE(MileageFilled()) << "filled once the overlay closed itself";
        } else {
            ASSERT_TRUE(StepUntil([&] { return MileageFilled(); })) << "the group ended";
            EXPECT_TRUE(box->shown.empty());
        }
        EXPECT_TRUE(ZuPlayerInfo::Instance()->p_gachaNotices.empty());

        Room()->OnClick_Tab(Part::L_Technology_Credit);
        ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Instance()->p_gachaNotices.size() == 4u; }));
        EXPECT_EQ(NoticeRequests(), 2) << "asked again";
        ASSERT_TRUE(StepUntil([&] {
            return Room()->p_mileageAndCredit()->p_curPurchaseMethod() == Duskwarden::Model::PurchaseMethod::CREDIT;
        }));
    }
}

TEST_F(ResearchRoomServerTest, ThePointDrawsRedDotStaysOffWhileItsFreeDrawIsAhead) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, Part::L_Technology_Mileage);
    ZuUIL_Technology* room = Room();
    ASSERT_NE(room, nullptr);
    ZuUIL_Tab* tab = room->p_vornPointTab();
    ASSERT_NE(tab, nullptr);
    // Set on first, so the reply's answer is what turns it off.
    tab->ShowRedDot(true);
    ASSERT_TRUE(StepUntil([&] { return Received("/users/remainFreeVpRouletteTime") == 1 && !tab->_redDotObj->ActiveSelf(); }));
    EXPECT_TRUE(tab->_selectedDecoObj->ActiveSelf());
}

} // namespace
