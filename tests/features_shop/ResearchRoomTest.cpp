// The research room without a server: which tabs show at the edges of the
// draws' sale period (and that a hidden tab stays hidden), the tab pages
// other screens build (made from their templates, or logged and left out),
// what each part shows in the two shared panels (nothing changes for a part
// whose tab is hidden), and the back key over the two popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "net/api/ApiConstants.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductTableRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/research/TechnologyRoomPanels.h"
#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_Technology_GachaInfo.h"
#include "features/shop/research/ZuUIL_Technology_MileageAndCredit.h"
#include "features/shop/research/ZuUIL_Technology_SeasonAndZovuza.h"
#include "features/shop/research/ZuUIL_TechnologyPart_Event.h"
#include "features/shop/research/ZuUIL_TechnologyPart_VornPoint.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;
using Part = ZuE_UI_PART;

// 2026-03-01 00:00:00 UTC and 2026-03-08 00:00:00 UTC.
constexpr std::int64_t kStartMs = 1772323200000;
constexpr std::int64_t kEndMs = 1772928000000;
constexpr std::int64_t kInsideMs = kStartMs + 86400000;

pf::DateTime Utc(std::int64_t ms) { return pf::DateTime::FromUnixTimeMilliseconds(ms); }

// Season and Zovuza rows over the week above, each with one one-card gem
// draw, and two goods of the season draw.
std::shared_ptr<ProductDB> DrawTable() {
    const std::string period = R"(,"sd":)" + std::to_string(kStartMs) + R"(,"ed":)" + std::to_string(kEndMs);
    const std::string pmf = R"([{"key":{"c":"21-101","a":1,"rgg":{"grd":"A","crd":50}},"value":0.5},)"
                            R"({"key":{"c":"17-201","a":1,"rgg":{"grd":"B","crd":10}},"value":0.5}])";
    return std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(
        R"({"products":[{"pid":"season_1","pm":3,"pri":150,"gs":{"c":"15-SEASON_ROULETTE","a":1}},)"
        R"({"pid":"zovuza_1","pm":3,"pri":150,"gs":{"c":"15-ZOVUZA_ROULETTE","a":1}}],)"
        R"("roulettes":[{"t":"SEASON_ROULETTE")" +
        period + R"(,"pmf":)" + pmf + R"(},{"t":"ZOVUZA_ROULETTE")" + period + R"(,"pmf":)" + pmf + "}]}"));
}

class ResearchRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The point draw's page asks for the free draw's time when it shows:
        // nothing listens on the discard port, so that request fails, logged.
        savedRoot = ApiConstants::apiRoot;
        ApiConstants::apiRoot = "http://127.0.0.1:9/";
        dwtest::StartInEmptyScene();
        RegisterUi();
        // The pick-up tab's template holds no part here, as one not registered
        // gives none; registered first, it is the one found by its name. The
        // other pages are the client's own.
        pf::RegisterTemplate("Part_ConfirmedPickUp", [](pf::SceneObject&) {}, pf::TemplateRoot::UI);
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuPlayerInfo::Create().Initialize({}, {});
        // The goods and the draw notices at hand, as after the lobby's start-up:
        // the room fills its pages at once, with no request group first.
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        if (!player.p_invenManager) player.p_invenManager = std::make_shared<ZuInvenManager>();
        player.p_gachaNotices.push_back(Duskwarden::Model::Notice{});
        GameDB::set_product(DrawTable());
        ZuProductManager::Instance().SetAvailableProductList({"season_1", "zovuza_1"});
    }
    void TearDown() override {
        // The shop's own templates again for the suites that follow.
        RegisterFeaturesShop();
        ZuProductManager::Instance().SetAvailableProductList({});
        GameDB::Clear();
        ZuPlayerInfo::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        ApiConstants::apiRoot = savedRoot;
    }

    ZuUIL_Technology* Enter(Part part) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, part);
        return ZuUIManager::Instance().p_technologyUI();
    }
    ZuUIL_Technology_SeasonAndZovuza* Panel(ZuUIL_Technology* room) {
        return dynamic_cast<ZuUIL_Technology_SeasonAndZovuza*>(room->p_seasonAndZovuza());
    }

    dw::test::CapturedLog log; // holds the engine
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
    dwtest::RecordingMessageBox* box = nullptr;
    std::string savedRoot;
};

TEST_F(ResearchRoomTest, TheDrawTabsShowOnlyStrictlyInsideTheirSalePeriod) {
    std::optional<pf::ManualWallClock> clock(std::in_place, Utc(kInsideMs).Ticks());
    ZuUIL_Technology* room = Enter(Part::L_Technology_Mileage);
    ASSERT_NE(room, nullptr);
    struct Case {
        std::int64_t utcMs;
        bool open;
    };
    for (const Case& c : {Case{kStartMs - 1, false}, Case{kStartMs, false}, Case{kStartMs + 1, true},
                          Case{kEndMs - 1, true}, Case{kEndMs, false}, Case{kEndMs + 1, false}}) {
        SCOPED_TRACE(c.utcMs - kStartMs);
        clock.emplace(Utc(c.utcMs).Ticks());
        // As in a freshly loaded lobby: every tab shown before the check.
        for (const auto& tab : ZuUIL_Technology::TabTable()) room->TabObject(tab.part)->SetActive(true);
        room->CheckActiveTab();
        EXPECT_EQ(room->IsTabShown(Part::L_Technology_Season), c.open);
        EXPECT_EQ(room->IsTabShown(Part::L_Technology_Zovuza), c.open);
        EXPECT_FALSE(room->IsTabShown(Part::L_Technology_ConfirmedPickUp)) << "no pick-up event";
        EXPECT_FALSE(room->IsTabShown(Part::L_Technology_Event)) << "no event draw";
        for (Part always : {Part::L_Technology_VornPoint, Part::L_Technology_Mileage, Part::L_Technology_Credit})
            EXPECT_TRUE(room->IsTabShown(always));
    }
}

TEST_F(ResearchRoomTest, ATabWhoseDrawEndedStaysHiddenUntilTheSceneIsLoadedAgain) {
    std::optional<pf::ManualWallClock> clock(std::in_place, Utc(kInsideMs).Ticks());
    ZuUIL_Technology* room = Enter(Part::L_Technology_Season);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->IsTabShown(Part::L_Technology_Season));
    clock.emplace(Utc(kEndMs + 1000).Ticks());
    room->OnClick_Tab(Part::L_Technology_Credit);
    EXPECT_FALSE(room->IsTabShown(Part::L_Technology_Season)) << "hidden at the next tab selection";
    clock.emplace(Utc(kInsideMs).Ticks());
    room->OnClick_Tab(Part::L_Technology_Mileage);
    EXPECT_FALSE(room->IsTabShown(Part::L_Technology_Season)) << "never shown again";
}

TEST_F(ResearchRoomTest, PagesOfOtherScreensComeFromTheirTemplatesAndAMissingOneIsLeftOut) {
    pf::ManualWallClock clock(Utc(kInsideMs).Ticks());
    ZuUIL_Technology* room = Enter(Part::L_Technology_Mileage);
    ASSERT_NE(room, nullptr);
    EXPECT_NE(dynamic_cast<ZuUIL_TechnologyPart_VornPoint*>(room->p_partVornPoint()), nullptr);
    EXPECT_NE(dynamic_cast<ZuUIL_TechnologyPart_Event*>(room->p_partEvent()), nullptr);
    ASSERT_NE(Panel(room), nullptr);
    EXPECT_EQ(room->p_partConfirmedPickUp(), nullptr);
    const auto errors = log.Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("Part_ConfirmedPickUp") != std::string::npos;
    }));
    EXPECT_EQ(room->gameObject()->transform()->Find("Part_ConfirmedPickUp"), nullptr) << "no stray page left";
    // The room goes on: its own tabs all work.
    for (Part part : {Part::L_Technology_Season, Part::L_Technology_Zovuza, Part::L_Technology_Credit})
        EXPECT_NE(room->GetPart(part), nullptr);
}

TEST_F(ResearchRoomTest, EachPartFillsOrHidesTheSharedPanelsAndAHiddenTabChangesNothing) {
    pf::ManualWallClock clock(Utc(kInsideMs).Ticks());
    ZuUIL_Technology* room = Enter(Part::L_Technology_Mileage);
    ASSERT_NE(room, nullptr);
    ZuUIL_Technology_SeasonAndZovuza* panel = Panel(room);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->p_gachaOneMoneyLabel(), nullptr);
    auto* event = dynamic_cast<ZuUIL_TechnologyPart_Event*>(room->p_partEvent());
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->p_priceLabel(), nullptr);
    // A panel's fill shows in its price labels: each case starts from a mark.
    constexpr const char* kUnfilled = "-";
    ZuUIL_Technology_MileageAndCredit* shop = room->p_mileageAndCredit();
    ASSERT_NE(shop, nullptr);

    enum class Shows { None, Season, Zovuza };
    struct Case {
        Part part;
        bool changes;          // false: the tab is hidden, both panels stay as they were
        Shows drawPanel;       // what the draw panel was asked for
        bool shopShown;        // the mileage and credit panel afterwards
        PurchaseMethod method; // its currency when shown
        bool eventFilled;
    };
    const Case cases[] = {
        {Part::L_Technology_Season, true, Shows::Season, false, PurchaseMethod::NONE, false},
        {Part::L_Technology_Zovuza, true, Shows::Zovuza, false, PurchaseMethod::NONE, false},
        {Part::L_Technology_VornPoint, true, Shows::None, false, PurchaseMethod::NONE, false},
        {Part::L_Technology_Mileage, true, Shows::None, true, PurchaseMethod::MILEAGE, false},
        {Part::L_Technology_Credit, true, Shows::None, true, PurchaseMethod::CREDIT, false},
        {Part::L_Technology_ConfirmedPickUp, false, Shows::None, true, PurchaseMethod::MILEAGE, false},
        {Part::L_Technology_Event, false, Shows::None, true, PurchaseMethod::MILEAGE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        // Before each case: the mileage shop showing, the draw panel hidden.
        room->UpdateData(Part::L_Technology_Mileage);
        panel->gameObject()->SetActive(false);
        panel->p_gachaOneMoneyLabel()->SetText(kUnfilled);
        event->p_priceLabel()->SetText(kUnfilled);

        room->UpdateData(c.part);
        const bool drawShown = panel->gameObject()->ActiveSelf();
        EXPECT_EQ(drawShown, c.drawPanel != Shows::None);
        if (c.drawPanel != Shows::None) {
            EXPECT_EQ(panel->p_rouletteType(), c.drawPanel == Shows::Season ? ZuE_ROULETTE_TYPE::SEASON_ROULETTE
                                                                             : ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE);
            EXPECT_EQ(panel->p_gachaOneMoneyLabel()->Text().rfind("150", 0), 0u)
                << "the kind's one-card gem draw: " << panel->p_gachaOneMoneyLabel()->Text();
        } else {
            EXPECT_EQ(panel->p_gachaOneMoneyLabel()->Text(), kUnfilled);
        }
        EXPECT_EQ(shop->gameObject()->ActiveSelf(), c.shopShown);
        if (c.shopShown) {
            EXPECT_EQ(shop->p_curPurchaseMethod(), c.method);
        }
        EXPECT_EQ(event->p_priceLabel()->Text() != kUnfilled, c.eventFilled);
    }

    // Past the sale period the season part changes nothing either.
    pf::ManualWallClock after(Utc(kEndMs + 1).Ticks());
    room->CheckActiveTab();
    room->UpdateData(Part::L_Technology_Mileage);
    panel->p_gachaOneMoneyLabel()->SetText(kUnfilled);
    room->UpdateData(Part::L_Technology_Season);
    EXPECT_EQ(panel->p_gachaOneMoneyLabel()->Text(), kUnfilled);
    EXPECT_TRUE(shop->gameObject()->ActiveSelf());
}

TEST_F(ResearchRoomTest, TheBackKeyClosesTheInformationPopupThenThePreviewThenPassesOn) {
    pf::ManualWallClock clock(Utc(kInsideMs).Ticks());
    ZuUIL_Technology* room = Enter(Part::L_Technology_Season);
    ASSERT_NE(room, nullptr);
    ZuUIL_Technology_GachaInfo* info = room->p_gachaInfo();
    ZuUIL_Technology_GachaPreview* preview = room->p_gachaPreview();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(info->IsOpen());
    EXPECT_FALSE(preview->IsOpen());

    room->OpenGachaPreview(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
    room->OpenGachaInfo(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
    ASSERT_TRUE(info->IsOpen());
    ASSERT_TRUE(preview->IsOpen());
    EXPECT_TRUE(room->OnBack());
    EXPECT_FALSE(info->IsOpen());
    EXPECT_TRUE(preview->IsOpen()) << "one popup a press";
    EXPECT_TRUE(room->OnBack());
    EXPECT_FALSE(preview->IsOpen());
    EXPECT_FALSE(room->OnBack()) << "the season part does not take the key either";

    // A tab change closes both.
    room->OpenGachaInfo(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE);
    room->OnClick_Tab(Part::L_Technology_Credit);
    EXPECT_FALSE(info->IsOpen());
}

} // namespace
