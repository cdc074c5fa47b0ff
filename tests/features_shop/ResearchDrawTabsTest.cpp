// The research room's gem draw panel and its event draw tab, in the room the client registers:
// the prices and the sale of each kind, the confirmation and shortage boxes
// at the price and one under it, the matchmaking guard, the draw handed to
// the draw screen (count, kind, the tab reserved to come back to); the event
// tab's remaining count, price, greyed button and its end at Korea time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuTimer.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/DataRegistration.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/SocialRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "features/shop/research/ZuUIL_TechnologyPart_Event.h"
#include "features/shop/research/ZuUIL_Technology_GachaInfo.h"
#include "features/shop/research/ZuUIL_Technology_SeasonAndZovuza.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIScene.h"
#include "ui/base/ZuUIButton.h"
#include "ui/base/ZuUIButton_Util.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIRotateControl.h"

namespace {

using Duskwarden::Model::ZuE_ROULETTE_TYPE;
using GachaType = ZuUIL_TechnologyGacha::ZuE_GACHA_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// The gem draws of both kinds, and an event draw paid with gold, limited to
// five purchases, from 2026-12-01 to 2027-02-01 (epoch ms).
constexpr const char* kProducts = R"({
 "products": [
  {"pid": "season_1", "pm": 3, "pri": 150, "gs": {"c": "15-SEASON_ROULETTE", "a": 1}},
  {"pid": "season_11", "pm": 3, "pri": 1500, "gs": {"c": "15-SEASON_ROULETTE", "a": 11}},
  {"pid": "zovuza_1", "pm": 3, "pri": 200, "gs": {"c": "15-ZOVUZA_ROULETTE", "a": 1}},
  {"pid": "zovuza_11", "pm": 3, "pri": 2000, "gs": {"c": "15-ZOVUZA_ROULETTE", "a": 11}},
  {"pid": "event_draw", "pm": 2, "pri": 300, "pc": 4, "pcn": 5, "gs": {"c": "15-EVENT_ROULETTE", "a": 1}}
 ],
 "roulettes": [
  {"t": "SEASON_ROULETTE", "sd": 1704067200000, "ed": 1893456000000,
   "pmf": [{"key": {"c": "21-101", "a": 1, "rgg": {"grd": "A", "crd": 50}}, "value": 0.5},
           {"key": {"c": "17-201", "a": 1, "rgg": {"grd": "B", "crd": 10}}, "value": 0.5}]},
  {"t": "EVENT_ROULETTE", "sd": 1796083200000, "ed": 1801440000000,
   "pmf": [{"key": {"c": "1-GOLD", "a": 1000, "rgg": {"grd": "A", "crd": 50}}, "value": 1.0}]}
 ]
})";
// The event draw's end, as the server's "Date" header writes it nine hours before.
constexpr const char* kServerAtEventEnd = "Sun, 31 Jan 2027 15:00:00 GMT";
// Noon on 1 January 2027 in Korea (03:00 GMT plus nine hours), inside the event draw's run, so the
// event tab is on sale unless a test moves the clock.
constexpr const char* kServerInEvent = "Fri, 01 Jan 2027 03:00:00 GMT";

// Takes the place of the lobby's global overlay and hands itself out as its matchmaking part, so a
// test can hold matchmaking in the waiting state with one flag and count how often a draw button
// was turned away.
class MatchingGuard : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILobbyGlobalUI, public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool IsWaiting(bool isShowPopup) override {
        // A refusal is counted only when the caller also asks for the popup; a silent query while
        // waiting returns true and leaves the count alone.
        if (waiting && isShowPopup) ++refusals;
        return waiting;
    }
    void CancelMatch() override {}
    bool waiting = false;
    int refusals = 0;
};

// Each test starts in the research room with 150 gems and 300 gold, exactly the price of the
// one-card season draw and of the event draw, so one unit less is already a shortage. The Zovuza
// draws are in the product table but not on the sale list.
class ResearchDrawTabsTest : public ::testing::Test {
protected:
    // Order matters: the registrations must be in before the screens are made from templates, and
    // the player, products, sale list and server time must be in before ChangeScene, because the
    // room fills a tab while it opens.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The lobby scene: its overlay holds the matchmaking guard.
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        RegisterUi();
        RegisterData();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        Duskwarden::Model::User user;
        user.gem = 150;
        user.gold = 300;
        ZuPlayerInfo::Create().Initialize({}, user);
        // The goods and the draw notices at hand, as after the lobby's start-up:
        // the room fills a tab at once, with no request group first.
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        if (!player.p_invenManager) player.p_invenManager = std::make_shared<ZuInvenManager>();
        player.p_gachaNotices.push_back(Duskwarden::Model::Notice{});
        GameDB::set_product(std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(kProducts)));
        // Leaving out zovuza_1 and zovuza_11 puts that kind off sale although the table holds both
        // rows; a test that needs it on sale sets a list of its own.
        ZuProductManager::Instance().SetAvailableProductList({"season_1", "season_11", "event_draw"});
        // A known format makes the price labels predictable: a price of 150 must read "150 gems".
        // The second entry does the same for the purchase count, as in "2 / 5".
        LocalizationDB::localData["{0} 소모"] = "{0} gems";
        LocalizationDB::localData["CHRISTMAS_PICKUP_REMAIN_LABEL"] = "{0} / {1}";
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        guard = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<MatchingGuard>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, guard);
        ZuTimer::SetServerTime(kServerInEvent);
        // The room the client registers, with its own panel and event tab;
        // the tabs are reserved from it.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
        room = ZuUIManager::Instance().p_technologyUI();
        ASSERT_NE(room, nullptr);
        panel = dynamic_cast<ZuUIL_Technology_SeasonAndZovuza*>(room->p_seasonAndZovuza());
        event = dynamic_cast<ZuUIL_TechnologyPart_Event*>(room->p_partEvent());
    }
    // The localized strings, player, tables, preferences and application state are global, so
    // whatever is left here would be seen by the next test.
    void TearDown() override {
        LocalizationDB::localData.Remove("{0} 소모");
        LocalizationDB::localData.Remove("CHRISTMAS_PICKUP_REMAIN_LABEL");
        ZuPlayerInfo::Clear();
        GameDB::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }
    // Hands the purchase manager one history entry per purchase of event_draw. The count is the
    // total a test wants, not an increment: after Bought(2), Bought(4) is expected to show 4 / 5,
    // not 6 / 5.
    void Bought(int count) {
        std::vector<Duskwarden::Model::PurchaseHistory> list(static_cast<std::size_t>(count));
        for (auto& entry : list) entry.productId = "event_draw";
        ZuPurchaseManager::Instance().AddPurchaseHistory(list);
    }
    ZuUIL_TechnologyGacha* Draw() { return ZuUIManager::Instance().p_technologyGachaUI(); }

    pf::Engine engine;
    dwtest::RecordingMessageBox* box = nullptr;
    MatchingGuard* guard = nullptr;
    ZuUIL_Technology* room = nullptr;
    ZuUIL_Technology_SeasonAndZovuza* panel = nullptr;
    ZuUIL_TechnologyPart_Event* event = nullptr;
};

TEST_F(ResearchDrawTabsTest, TheEventTabAsksTheRoomToShowItAndTheButtonsOpenTheRoomsPopupsForTheirKind) {
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(event, nullptr);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::L_Technology_Event);
    ASSERT_TRUE(event->p_bindProduct().has_value()) << "the room filled the tab it was asked to show";
    EXPECT_EQ(event->p_bindProduct()->productId, "event_draw");
    EXPECT_FALSE(event->_OnBack());

    // Each button opens the room's popup for its own kind: only the season has
    // a one-card gem draw on sale with its goods, so only its popups open; the
    // others' say the sale is over.
    ZuUIL_Technology_GachaInfo* info = room->p_gachaInfo();
    ZuUIL_Technology_GachaPreview* preview = room->p_gachaPreview();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(preview, nullptr);
    // The two panel rows share one panel, so their lambdas set the kind with UpdateData right
    // before the tap; without it a row would act for whatever kind the panel showed last. The
    // event tab serves a single kind and is tapped as it stands.
    const struct {
        const char* what;
        std::function<void(const char*)> tap;
        bool opens;
    } rows[] = {
        {"Zovuza panel", [&](const char* button) { panel->UpdateData(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE);
                                                   dwtest::TapWidget(panel, button); }, false},
        {"season panel", [&](const char* button) { panel->UpdateData(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
                                                   dwtest::TapWidget(panel, button); }, true},
        {"event tab", [&](const char* button) { dwtest::TapWidget(event, button); }, false},
    };
    for (const auto& row : rows) {
        for (const auto& [button, popup] : {std::pair<const char*, ZuUIL_TechnologyeGachaModuleBase*>{"Button_Info", info},
                                            {"Button_Preview", preview}}) {
            SCOPED_TRACE(std::string(row.what) + " " + button);
            box->shown.clear();
            row.tap(button);
            EXPECT_EQ(popup->IsOpen(), row.opens);
            EXPECT_EQ(!box->shown.empty() && box->Last().message == LocalizationDB::Dynamic("판매 기간 종료"), !row.opens);
            // The season row opens both popups; unless they are closed, the event row after it
            // would find IsOpen() true and fail.
            if (popup->IsOpen()) popup->Close();
        }
    }
}

// Show is called twice with no frame run in between: a delay of 1.5 leaves the icon disabled, and
// a delay of 0 enables it within the call itself, also when a delayed show came just before.
TEST_F(ResearchDrawTabsTest, TheRoomsSpinnerShowsItsIconOnlyOnceItsDelayHasPassed) {
    ZuUIRotateControl* spinner = room->p_rotateControl();
    ASSERT_NE(spinner, nullptr);
    pf::ui::Sprite* icon = spinner->p_icon();
    ASSERT_NE(icon, nullptr) << "the spinner's own object holds its icon";
    spinner->Show(true, 1.5f);
    EXPECT_FALSE(icon->Enabled());
    spinner->Show(true, 0.f);
    EXPECT_TRUE(icon->Enabled());
}

// The season comes first and last with the Zovuza kind between, so the third row shows that a
// refusal belongs to the kind shown and does not stick to the panel.
TEST_F(ResearchDrawTabsTest, APanelPricesBothCountsAndAKindOffSaleRefusesEveryDrawUntilOneOnSaleIsShown) {
    struct Case {
        ZuE_ROULETTE_TYPE kind;
        bool onSale;
        const char* one;
        const char* eleven;
    };
    // The Zovuza draws are not on the server's list: the table's first gem
    // draws of each count price them.
    const Case cases[] = {{ZuE_ROULETTE_TYPE::SEASON_ROULETTE, true, "150 gems", "1500 gems"},
                          {ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE, false, "150 gems", "1500 gems"},
                          {ZuE_ROULETTE_TYPE::SEASON_ROULETTE, true, "150 gems", "1500 gems"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        box->shown.clear();
        panel->UpdateData(c.kind);
        EXPECT_TRUE(panel->gameObject()->ActiveSelf());
        EXPECT_EQ(panel->p_availableTime(), c.onSale);
        EXPECT_EQ(panel->p_gachaOneMoneyLabel()->Text(), c.one);
        EXPECT_EQ(panel->p_gachaElevenMoneyLabel()->Text(), c.eleven);
        dwtest::TapWidget(panel, "Button_Gacha_One");
        ASSERT_EQ(box->shown.size(), 1u);
        if (c.onSale) {
            EXPECT_EQ(box->Last().message, "TECH_SEASON&ZOVUZA_ROULETTE_TRY_01") << "gems equal to the price";
            EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
        } else {
            EXPECT_EQ(box->Last().message, "판매 기간 종료");
            EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        }
    }
}

TEST_F(ResearchDrawTabsTest, AConfirmedDrawReservesTheTabAndHandsTheDrawScreenItsCountAndKind) {
    // 5000 gems cover the 2000 of zovuza_11 as well as the 200 of zovuza_1, so no shortage box
    // gets in the way of the confirmation.
    ZuPlayerInfo::Get().p_user()->gem = 5000;
    ZuProductManager::Instance().SetAvailableProductList({"zovuza_1", "zovuza_11"});
    panel->UpdateData(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE);
    struct Case {
        const char* button;
        const char* ask;
        const char* product;
        GachaType count;
    };
    const Case cases[] = {{"Button_Gacha_Eleven", "TECH_SEASON&ZOVUZA_ROULETTE_TRY_02", "zovuza_11", GachaType::ELEVEN},
                          {"Button_Gacha_One", "TECH_SEASON&ZOVUZA_ROULETTE_TRY_01", "zovuza_1", GachaType::ONCE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A pass ends on the draw screen, so the next one has to go back to the room before it
        // taps.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
        // Read only after the scene change: None names no tab, so the part that the draw must
        // reserve is the one the room ends up on, whichever that is.
        const ZuE_UI_PART tab = ZuUIManager::Instance().p_curUIPart();
        dwtest::TapWidget(panel, c.button);
        EXPECT_EQ(box->Last().message, c.ask);
        EXPECT_EQ(box->Last().title, "알림");
        // The first box is cancelled and the button tapped again, since the second tap must bring
        // a new question; the OK then answers that one.
        box->AnswerLast(Confirm::CANCEL);
        EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology) << "cancel does nothing";
        dwtest::TapWidget(panel, c.button);
        box->AnswerLast(Confirm::OK);
        ASSERT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TechnologyGacha);
        EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::L_Technology);
        EXPECT_EQ(ZuUIManager::Instance().p_reservationPart(), tab);
        ASSERT_TRUE(Draw()->p_gachaProduct().has_value());
        EXPECT_EQ(Draw()->p_gachaProduct()->productId, c.product);
        EXPECT_EQ(Draw()->p_gachaType(), c.count);
        EXPECT_TRUE(Draw()->p_creditTotal()->ActiveSelf()) << "a Zovuza draw counts its credit";
    }
}

TEST_F(ResearchDrawTabsTest, OneGemShortOffersTheShopAndWhileMatchmakingWaitsOnlyItsBoxShows) {
    ZuPlayerInfo::Get().p_user()->gem = 149;
    panel->UpdateData(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
    dwtest::TapWidget(panel, "Button_Gacha_One");
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().form(), "custom");
    EXPECT_EQ(box->Last().message, "보석부족");
    EXPECT_EQ(box->Last().ok, "구매하기");
    EXPECT_EQ(box->Last().cancel, "취소");
    box->AnswerLast(Confirm::OK);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_Shop_IAP);

    guard->waiting = true;
    box->shown.clear();
    panel->OnClick_Btn_Gacha_One();
    panel->OnClick_Btn_Gacha_Eleven();
    event->UpdateData();
    // Cleared again after UpdateData, so the empty check covers the event button alone; the
    // refusal count covers all three handlers.
    box->shown.clear();
    event->OnClickGachaButton();
    EXPECT_TRUE(box->shown.empty());
    // One refusal for each of the three handlers called: the panel's one-card and eleven-card
    // draws and the event draw. UpdateData adds none.
    EXPECT_EQ(guard->refusals, 3);
}

TEST_F(ResearchDrawTabsTest, TheEventTabShowsItsPriceAndTheLimitedCountAndGreysTheButtonOnceBoughtUp) {
    struct Case {
        int bought;
        bool greyed;
        const char* count;
    };
    // The limit is the table's pcn of 5: with 4 bought one purchase is left and the button stays
    // usable, with 5 it greys. The greyed row must come last, because the button does not recover
    // from it within the test.
    const Case cases[] = {{2, false, "2 / 5"}, {4, false, "4 / 5"}, {5, true, "5 / 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        Bought(c.bought);
        event->UpdateData();
        EXPECT_TRUE(box->shown.empty()) << "on sale";
        ASSERT_TRUE(event->p_bindProduct().has_value());
        EXPECT_EQ(event->p_bindProduct()->productId, "event_draw");
        EXPECT_TRUE(event->p_countLabel()->gameObject()->ActiveSelf());
        EXPECT_EQ(event->p_countLabel()->Text(), c.count);
        EXPECT_EQ(event->p_priceLabel()->Text(), "300");
        EXPECT_EQ(event->p_assetSprite()->SpriteName(), "Common_Icon_Gold");
        auto* looks = event->p_gachaButton()->gameObject()->GetComponent<ZuUIButton_Util>();
        EXPECT_EQ(looks && looks->IsGrayScale(), c.greyed);
    }

    // Greyed for good: the tab never enables it again.
    Bought(0);
    event->UpdateData();
    auto* looks = event->p_gachaButton()->gameObject()->GetComponent<ZuUIButton_Util>();
    EXPECT_TRUE(looks && looks->IsGrayScale());

    // Another purchase condition: no count.
    GameDB::set_product(std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(
        std::string(kProducts).replace(std::string(kProducts).find("\"pc\": 4"), 7, "\"pc\": 1"))));
    // The replaced text "pc": 4 is exactly 7 characters and occurs once in the table; the closing
    // quote keeps it from matching "pcn". The limit of 5 stays in the row, so what hides the count
    // is the condition and not a missing limit.
    event->UpdateData();
    EXPECT_FALSE(event->p_countLabel()->gameObject()->ActiveSelf());
}

TEST_F(ResearchDrawTabsTest, AtTheEventsEndTheTabStillFillsButTheDrawIsRefusedAndWithTheGoldItIsHandedToTheDrawScreen) {
    event->UpdateData();
    ASSERT_TRUE(event->p_bindRouletteData().has_value());
    ZuTimer::SetServerTime(kServerAtEventEnd);
    // 15:00 GMT on 31 January is 00:00 on 1 February in Korea, the same clock reading as the
    // table's end. Without exact equality the next steps would not test the boundary.
    ASSERT_EQ(ZuTimer::GetKST(), event->p_bindRouletteData()->endDtm);
    event->UpdateData();
    EXPECT_TRUE(box->shown.empty()) << "filled at its very end";
    EXPECT_EQ(event->p_priceLabel()->Text(), "300");
    // The end itself is treated differently by the two: UpdateData still accepts the moment, the
    // draw button already refuses it.
    event->OnClickGachaButton();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, "판매 기간 종료");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);

    // The tab is not filled again: the button judges the time at the tap, so with the clock back
    // inside the event the same bound product can be drawn.
    ZuTimer::SetServerTime(kServerInEvent);
    event->OnClickGachaButton();
    EXPECT_EQ(box->Last().message, "TECH_SEASON&ZOVUZA_ROULETTE_TRY_01");
    box->AnswerLast(Confirm::OK);
    ASSERT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TechnologyGacha);
    ASSERT_TRUE(Draw()->p_gachaProduct().has_value());
    EXPECT_EQ(Draw()->p_gachaProduct()->productId, "event_draw");
    EXPECT_EQ(Draw()->p_gachaType(), GachaType::ONCE);
    EXPECT_FALSE(Draw()->p_creditTotal()->ActiveSelf()) << "an event draw counts no credit";

    // Short of the gold: the currency's alert offers the shop.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    // 299 against a price of 300 is the smallest shortage; gems play no part, since this draw is
    // paid in gold.
    ZuPlayerInfo::Get().p_user()->gold = 299;
    event->OnClickGachaButton();
    EXPECT_EQ(box->Last().form(), "custom");
    EXPECT_EQ(box->Last().ok, "구매하기");
    box->AnswerLast(Confirm::OK);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_Shop_IAP);
}

TEST_F(ResearchDrawTabsTest, WithoutTheEventRowTheTabShowsTheEndAndItsButtonDoesNothing) {
    // The sale list still names event_draw, so what ends the sale here is the missing table row.
    GameDB::set_product(std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(R"({"products": []})")));
    event->UpdateData();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, "판매 기간 종료");
    event->OnClickGachaButton();
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology);
}

TEST_F(ResearchDrawTabsTest, TheDrawScreenTakesOnlyADrawOnSaleForTheKind) {
    struct Case {
        GachaType count;
        ZuE_ROULETTE_TYPE kind;
        const char* product; // none when nothing is on sale
    };
    // The third row asks for Zovuza, which is not on the sale list: the screen must hold no
    // product, also after season_11 was set in the row before.
    const Case cases[] = {{GachaType::ONCE, ZuE_ROULETTE_TYPE::SEASON_ROULETTE, "season_1"},
                          {GachaType::ELEVEN, ZuE_ROULETTE_TYPE::SEASON_ROULETTE, "season_11"},
                          {GachaType::ELEVEN, ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE, nullptr}};
    std::vector<std::string> errors;
    // The view gathers error lines only. It refers to the local vector, so it has to be taken off
    // again before the vector goes out of scope.
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.count));
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TechnologyGacha, ZuE_UI_PART::None);
        Draw()->SetData(c.count, c.kind);
        EXPECT_EQ(Draw()->p_gachaProduct().has_value(), c.product != nullptr);
        if (c.product) {
            EXPECT_EQ(Draw()->p_gachaProduct()->productId, c.product);
        }
    }
    // This overload is given the product itself. zovuza_1 is found in the table, so it is refused
    // for not being on the sale list and not for being unknown, and the log line names both the
    // product and the kind.
    const Duskwarden::Model::Product* zovuza = GameDB::product()->Find("zovuza_1");
    Draw()->SetData(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE, zovuza);
    EXPECT_FALSE(Draw()->p_gachaProduct().has_value());
    ZuFirebase::SetLineView({});
    EXPECT_NE(std::find(errors.begin(), errors.end(), "gachaProduct is null"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "product is Not Available || zovuza_1 || ZOVUZA_ROULETTE"),
              errors.end());
    // No draw count, or no product: the screen closes its parts and nothing breaks.
    Draw()->SetData(GachaType::NONE, ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
    Draw()->SetData(ZuE_ROULETTE_TYPE::EVENT_ROULETTE, nullptr);
}

} // namespace
