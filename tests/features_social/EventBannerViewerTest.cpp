// The lobby's banner strip on the manual game clock and a hand-moved device
// clock, with the banner and product files and the promotions set in the
// test: its order, one object per page kind, the dots, the 5 s advance that
// every change restarts, swipes at both ends, taps at the 10 px bound, the
// banner dropped when its end passes, and where each kind's tap leads.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "core/app/Roles.h"
#include "core/ui/TechnologyDrawEvents.h"
#include "data/player/PlayerDrawEvents.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/EventRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ZuBannerConfig.h"
#include "features/shop/ZuProductManager.h"
#include "features/social/SocialRegistration.h"
#include "features/social/events/ZuUIL_EventPopup.h"
#include "features/social/events/ZuUIL_Lobby_EventBanner.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerViewer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIPopup.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::AttendanceEventRecord;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::ZuProductConfig;
using StripInfo = ZuUIL_Lobby_EventBannerViewer::BannerInfo;
using StripKind = ZuUIL_Lobby_EventBannerViewer::ZuE_TYPE;

// Each tag is a ProductName and its ProductId is the key under which SetUp files the product.
// Pack() goes from name to id to product row and dereferences the row, so an id changed here must
// change in SetUp too.
constexpr const char* kStripProductXml = R"(<ProductData>
  <NEW_CHARACTER_PACK ProductId="pack-new"/>
  <LEAGUE_UP_FOX ProductId="pack-fox"/>
  <LEAGUE_UP_HORSE ProductId="pack-horse"/>
  <DAILY_PACK_C ProductId="pack-daily-c"/>
  <NICKY_ACTUATION_PACK_01 ProductId="pack-skin"/>
  <RUZI_FIRSTIAP_PACK_01 ProductId="pack-first"/>
  <GOLD_5600 ProductId="gold-5600"/>
</ProductData>)";

// The sort orders run against the order in which the tests list the packs: the fox has 13, the
// horse 10 and the daily pack 5. The fox is the pack with a Worth key, so a page refilled from fox
// to daily must clear its worth text. The two skin packs sit one level deeper, under SkinPack, and
// have no SortOrder.
constexpr const char* kStripBannerXml = R"(<BannerTypeData>
  <FIRST_IAP MiniBanner="FirstInapp" SortOrder="1"/>
  <GEM_ACCUMULATE_EVENT MiniBanner="GemCharge" SortOrder="2"/>
  <CONFIRMED_PICK_UP MiniBanner="PickUp" SortOrder="3"/>
  <VOTE MiniBanner="Vote" SortOrder="4"/>
  <LEAGUE_UP_FOX Title="FoxPack" Worth="WORTH_FOX" MiniBanner="Fox" SortOrder="13"/>
  <LEAGUE_UP_HORSE Title="HorsePack" MiniBanner="Horse" SortOrder="10"/>
  <DAILY_PACK_C Title="DailyPack_C" MiniBanner="Daily" SortOrder="5"/>
  <NEW_CHARACTER_PACK MiniBanner="New" SortOrder="6"/>
  <SkinPack MiniBanner="SkinVoice">
    <NICKY_ACTUATION_PACK_01 SkinCode="100102"/>
    <RUZI_FIRSTIAP_PACK_01 SkinCode="104202"/>
  </SkinPack>
</BannerTypeData>)";

// The type string must equal the pack's tag in the XML, since SetUp uses it both for the pack row
// and as the code of the PACK goods that point to that row.
PackData StripPackRow(const std::string& type, PackDetailType kind) {
    PackData pack;
    pack.type = type;
    pack.packDetailType = kind;
    return pack;
}

class EventBannerViewerTest : public ::testing::Test {
protected:
    // The order matters. Types and templates are registered before the screens are made from them,
    // and the product table and the text loader are in place before the two configs load. The
    // lobby is the current scene before the strip is created, so a tap that leads nowhere leaves
    // L_Lobby standing.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        RegisterUi();
        // The event popup is another screen's: a stand-in that keeps what it was opened with.
        pf::TypeRegistry::Register<StripEventPopup>("StripEventPopup");
        pf::RegisterTemplate("UIL_EventPopup", [](pf::SceneObject& root) { root.AddComponent<StripEventPopup>(); },
                             pf::TemplateRoot::UI);
        RegisterFeaturesSocial();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        ProductDB::Model model;
        // Adds one product that grants a single pack, and the pack row behind it. The goods take
        // row.type before the row is moved into the model; with the two lines swapped, the goods
        // could be built from an emptied string.
        const auto pack = [&](const std::string& id, PackData row) {
            model.products.emplace_back(id, Goods(GoodsType::PACK, row.type, 1));
            model.packs.push_back(std::move(row));
        };
        pack("pack-new", StripPackRow("NEW_CHARACTER_PACK", PackDetailType::NEW_CHARACTER));
        pack("pack-fox", StripPackRow("LEAGUE_UP_FOX", PackDetailType::LEAGUE_UP));
        pack("pack-horse", StripPackRow("LEAGUE_UP_HORSE", PackDetailType::LEAGUE_UP));
        pack("pack-daily-c", StripPackRow("DAILY_PACK_C", PackDetailType::DAILY));
        pack("pack-skin", StripPackRow("NICKY_ACTUATION_PACK_01", PackDetailType::ACTUATION));
        pack("pack-first", StripPackRow("RUZI_FIRSTIAP_PACK_01", PackDetailType::FIRST_IAP));
        // Gold is an asset, so it gets no pack row. It is the product that GetBannerType is
        // expected to give no page kind.
        model.products.emplace_back("gold-5600", Goods(GoodsType::ASSET, "GOLD", 5600));
        GameDB::set_product(std::make_shared<ProductDB>(model));
        // The loader answers the two file names the configs ask for with the texts above, and
        // gives nullopt for other names, as for a file that does not exist.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string text = name == "ProductData.xml"           ? kStripProductXml
                                     : name == ZuBannerConfig::kFileName ? kStripBannerXml
                                                                         : "";
            if (text.empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        ZuProductConfig::LoadData();
        // The banner config is a singleton that may hold another test's data, so it is reset
        // before it loads this fixture's XML.
        ZuBannerConfig::ResetInstanceForTests();
        ZuBannerConfig::Instance().LoadData();
        // Pack() appends to this shared list, so it is emptied here; otherwise a promotion from an
        // earlier test could give a pack a second start or end.
        ZuProductManager::Instance().promotions.clear();
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);

        pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate(ZuUIL_Lobby_EventBannerViewer::TEMPLATE_NAME);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use viewer without
        // checking it again. TearDown still runs.
        ASSERT_NE(object, nullptr);
        viewer = object->GetComponent<ZuUIL_Lobby_EventBannerViewer>();
        ASSERT_NE(viewer, nullptr);
    }
    void TearDown() override {
        ZuBannerConfig::ResetInstanceForTests();
        // The loader goes before ZuProductConfig is loaded again, so that this second load cannot
        // read the test's XML and leave its ids behind for other suites.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuProductConfig::LoadData();
        GameDB::Clear();
        pf::Application::Reset();
    }

    // Keeps the data each opening brought.
    class StripEventPopup : public ZuUIPopup {
    public:
        // Declaring the copy constructor below removes the implicit default one, which
        // AddComponent needs to make the popup without arguments.
        StripEventPopup() = default;
        // The copy takes the base's state but not the recorded openings, so an instance copied
        // from another starts with an empty list.
        StripEventPopup(const StripEventPopup& other) : ZuUIPopup(other) {}
        std::vector<std::any> openings;

    protected:
        void _SetData(const std::any& data) override { openings.push_back(data); }
        void _Close() override {}
    };

    // A pack's banner: its product row, and a promotion that began that
    // many hours ago and ends in `endsInHours`.
    StripInfo Pack(ProductName name, std::optional<int> beganHoursAgo, int endsInHours = 24) {
        const std::string id = ZuProductConfig::GetProductId(name);
        // The start and end go into a Promotion in the shared manager, not into the returned info,
        // so calling this has a lasting effect even if the info is dropped. Without beganHoursAgo,
        // beginDtm stays as the constructor left it.
        Promotion promotion(id);
        if (beganHoursAgo) promotion.beginDtm = kNow.AddHours(-*beganHoursAgo);
        promotion.endDtm = kNow.AddHours(endsInHours);
        ZuProductManager::Instance().promotions.push_back(promotion);
        // bannerType keeps its default here, which has to be Product for Shown() to print the
        // pack's name.
        StripInfo info;
        info.productName = name;
        info.bannerConfig = ZuBannerConfig::Instance().Find(name);
        info.product = *GameDB::product()->Find(id);
        return info;
    }
    // An event has no promotion and therefore no start time. Its end travels in the info's own
    // expireDtm, where a pack's end comes from its promotion.
    StripInfo Event(ZuE_BANNER_TYPE type, int endsInHours = 24) {
        StripInfo info;
        info.bannerType = type;
        info.bannerConfig = ZuBannerConfig::Instance().Find(type);
        info.expireDtm = kNow.AddHours(endsInHours);
        return info;
    }
    // Names the banners in the order the strip holds them. The type decides which enum is printed,
    // because a product and an event type can share a number.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const StripInfo& info : viewer->p_infoList())
            names.push_back(info.bannerType == ZuE_BANNER_TYPE::Product
                                ? PfEnumTable(info.productName).ToString(info.productName)
                                : PfEnumTable(info.bannerType).ToString(info.bannerType));
        return names;
    }
    // Frames of 0.1 s of game time.
    void Wait(float seconds) {
        // The sum of 0.1f steps drifts a little from the true value, so the loop stops a
        // thousandth early. Without that margin, rounding could add a frame: Wait(4.9f) is meant
        // to be 49 frames, not 50.
        for (float t = 0.f; t < seconds - 0.001f; t += 0.1f) engine.Step(0.1f);
    }
    // Drags in ten equal moves with a frame after each; a positive distance goes right. With the
    // first touch and the two frames after release that makes 13 frames of 0.02 s, so a swipe
    // takes 0.26 s off the 5 s count.
    void Swipe(float by) {
        pf::Input::Driver().TouchBegin(0, pf::Vector2(500.f, 300.f));
        engine.Step(0.02f);
        for (int i = 1; i <= 10; ++i) {
            pf::Input::Driver().TouchMove(0, pf::Vector2(500.f + by * static_cast<float>(i) / 10.f, 300.f));
            engine.Step(0.02f);
        }
        pf::Input::Driver().TouchEnd(0);
        engine.Step(0.02f);
        engine.Step(0.02f);
    }
    // A press that travels `by` pixels before it is let go, then the tap
    // area's click as the widget kit sends it on release.
    void Tap(float by) {
        pf::Input::Driver().TouchBegin(0, pf::Vector2(300.f, 300.f));
        engine.Step(0.02f);
        // The factors 0.6 and 0.8 make the straight-line distance equal to by: 10 gives 6 across
        // and 8 along y, and 11 gives 6.6 and 8.8. Both parts of the longer press stay under 10,
        // so a check of each axis by itself would wrongly take it for a tap.
        pf::Input::Driver().TouchMove(0, pf::Vector2(300.f + by * 0.6f, 300.f + by * 0.8f));
        engine.Step(0.02f);
        pf::Input::Driver().TouchEnd(0);
        engine.Step(0.02f);
        dwtest::TapWidget(viewer, "Btn_EventBanner");
    }
    ZuE_UI_SCENE Scene() const { return ZuUIManager::Instance().p_curUIScene(); }
    ZuE_UI_PART Part() const { return ZuUIManager::Instance().p_curUIPart(); }

    // Members are built in the order they are declared: the clock starts from kNow, and the engine
    // reference reads Engine::Current(), which needs the log above it to exist already. Keep this
    // order.
    const pf::DateTime kNow{2026, 8, 1, 9, 0, 0, pf::DateTimeKind::Local};
    pf::ManualWallClock clock{kNow};
    dw::test::CapturedLog log; // holds the engine
    pf::Engine& engine = *pf::Engine::Current();
    ZuUIL_Lobby_EventBannerViewer* viewer = nullptr;
};

// ---------------------------------------------------------------- what it holds

TEST_F(EventBannerViewerTest, StartedBannersComeFirstLatestStartFirstThenBySortOrderAndUndatedOnesKeepTheirOrder) {
    // With kNow at 09:00 the skin pack began at 08:00 and the other three packs at 04:00. The vote
    // is listed before the gem event although its SortOrder is 4 against 2, so the result also
    // shows that undated banners are not sorted by it.
    viewer->SetData({Event(ZuE_BANNER_TYPE::VOTE), Pack(ProductName::LEAGUE_UP_FOX, 5),
                     Event(ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT), Pack(ProductName::DAILY_PACK_C, 5),
                     Pack(ProductName::NICKY_ACTUATION_PACK_01, 1), Pack(ProductName::LEAGUE_UP_HORSE, 5)});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"NICKY_ACTUATION_PACK_01", "DAILY_PACK_C", "LEAGUE_UP_HORSE",
                                                 "LEAGUE_UP_FOX", "VOTE", "GEM_ACCUMULATE_EVENT"}))
        << "the latest start; three equal starts by sort order 5, 10, 13; then the lobby's order";
    EXPECT_EQ(viewer->PageMarks(), (std::vector<bool>{true, false, false, false, false, false}));
}

TEST_F(EventBannerViewerTest, EachBannerTypeAndPackKindHasItsPageKind) {
    struct Case {
        ZuE_BANNER_TYPE type;
        ProductName product;
        StripKind kind;
    };
    // FIRST_IAP the event type is a Normal page, while RUZI_FIRSTIAP_PACK_01, a pack of the
    // FIRST_IAP kind, has a page of its own. League and daily packs share PromotionPack, and the
    // rows for events carry NONE as their product.
    const Case cases[] = {
        {ZuE_BANNER_TYPE::Product, ProductName::NICKY_ACTUATION_PACK_01, StripKind::SkinPack},
        {ZuE_BANNER_TYPE::Product, ProductName::LEAGUE_UP_FOX, StripKind::PromotionPack},
        {ZuE_BANNER_TYPE::Product, ProductName::DAILY_PACK_C, StripKind::PromotionPack},
        {ZuE_BANNER_TYPE::Product, ProductName::RUZI_FIRSTIAP_PACK_01, StripKind::FirstInAppPack},
        {ZuE_BANNER_TYPE::Product, ProductName::NEW_CHARACTER_PACK, StripKind::Normal},
        {ZuE_BANNER_TYPE::Product, ProductName::GOLD_5600, StripKind::None},
        {ZuE_BANNER_TYPE::FIRST_IAP, ProductName::NONE, StripKind::Normal},
        {ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT, ProductName::NONE, StripKind::GemAccumulateEvent},
        {ZuE_BANNER_TYPE::CONFIRMED_PICK_UP, ProductName::NONE, StripKind::ConfiremdPickUp},
        {ZuE_BANNER_TYPE::VOTE, ProductName::NONE, StripKind::Vote},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZuUIL_Lobby_EventBannerViewer::GetBannerType(c.type, c.product), c.kind)
            << PfEnumTable(c.type).ToString(c.type) << " " << PfEnumTable(c.product).ToString(c.product);
}

TEST_F(EventBannerViewerTest, BannersOfOneKindShareOneObjectAndOnlyTheShownKindIsActive) {
    // The fox began two hours ago and the daily pack three, so the pages are fox, daily, vote. The
    // first two use the same PromotionPack object.
    viewer->SetData({Pack(ProductName::LEAGUE_UP_FOX, 2), Pack(ProductName::DAILY_PACK_C, 3),
                     Event(ZuE_BANNER_TYPE::VOTE)});
    auto* promotion = dynamic_cast<ZuUIL_Lobby_EventBanner_PromotionPack*>(viewer->BannerObject(StripKind::PromotionPack));
    ASSERT_NE(promotion, nullptr);
    ZuUIL_Lobby_EventBanner_Base* vote = viewer->BannerObject(StripKind::Vote);
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(viewer->BannerObject(StripKind::SkinPack), nullptr) << "made only when a banner needs it";
    EXPECT_TRUE(promotion->gameObject()->ActiveSelf());
    EXPECT_FALSE(vote->gameObject()->ActiveSelf());
    EXPECT_EQ(promotion->p_titleLabel()->Text(), LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Title/FoxPack"));
    EXPECT_EQ(promotion->p_valueLabel()->Text(), LocalizationDB::Dynamic("WORTH_FOX"));
    EXPECT_EQ(promotion->gameObject()->transform()->parent()->gameObject()->Name(), "Items");

    viewer->ShowNextBanner();
    // The same object is refilled in place. The config's title for this pack is DailyPack_C, but
    // the text comes from the Dimmed_Popup_Title key instead of the shop banner title the fox
    // used.
    EXPECT_EQ(promotion->p_titleLabel()->Text(), LocalizationDB::Dynamic("Lobby_LUI/Dimmed_Popup_Title/DailyPack"))
        << "a daily pack's own title";
    EXPECT_EQ(promotion->p_valueLabel()->Text(), "") << "no worth key";
    viewer->ShowNextBanner();
    EXPECT_FALSE(promotion->gameObject()->ActiveSelf());
    EXPECT_TRUE(vote->gameObject()->ActiveSelf());
    EXPECT_EQ(vote->p_timeLabel()->_timeLabel->Text(), LocalizationDB::Dynamic("VOTE_MINIBANNER_DATE"))
        << "the vote shows a date text, not a countdown";
    EXPECT_FALSE(vote->p_timeLabel()->IsRunning());
}

TEST_F(EventBannerViewerTest, APickUpBannerWhosePictureNeverComesKeepsItsWaitingLook) {
    StripInfo pickUp = Event(ZuE_BANNER_TYPE::CONFIRMED_PICK_UP);
    // Neither the info nor the event's JSON gives this banner an end: the info has MinValue and
    // the JSON a null endDtm.
    pickUp.expireDtm = pf::DateTime::MinValue;
    PickUpApi::PickUpEvent event;
    event.json = pf::JsonValue::Parse(R"({"eventId": 7, "bannerImage": "", "endDtm": null})");
    pickUp.pickUpEvent = event;
    // The pack has a start and so takes page 0, which puts the pick-up on page 1; one step forward
    // brings it on screen.
    viewer->SetData({Pack(ProductName::LEAGUE_UP_FOX, 2), pickUp});
    viewer->ShowNextBanner();
    auto* banner = dynamic_cast<ZuUIL_Lobby_EventBanner_ConfirmedPickUp*>(viewer->BannerObject(StripKind::ConfiremdPickUp));
    ASSERT_NE(banner, nullptr);
    // Two frames pass before the check, so the waiting mark is seen to outlast the frame in which
    // the page was filled.
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_TRUE(banner->p_progress()->ActiveSelf());
    EXPECT_EQ(banner->p_titleLabel()->Text(), LocalizationDB::Dynamic("DECIDED_PICKUP_MINI_BANNER_TITLE"));
}

TEST_F(EventBannerViewerTest, AnEmptyListHidesTheStripAndANewListShowsItAgain) {
    // The strip switches off its own object, so the next SetData runs on an inactive object and
    // has to switch it on again.
    viewer->SetData({});
    EXPECT_FALSE(viewer->gameObject()->ActiveSelf());
    viewer->SetData({Event(ZuE_BANNER_TYPE::VOTE)});
    EXPECT_TRUE(viewer->gameObject()->ActiveSelf());
}

// ---------------------------------------------------------------- paging

TEST_F(EventBannerViewerTest, OneBannerHasOneDotAndIsShownAgainEveryFiveSeconds) {
    viewer->SetData({Pack(ProductName::LEAGUE_UP_FOX, 2)});
    EXPECT_EQ(viewer->PageMarks(), (std::vector<bool>{true}));
    ZuUIL_Lobby_EventBanner_Base* banner = viewer->BannerObject(StripKind::PromotionPack);
    ASSERT_NE(banner, nullptr);
    // With one banner the index is 0 before and after an advance and cannot show that one
    // happened. The title is blanked instead: it is still blank at 4.9 s and filled again by 5.1
    // s.
    banner->p_titleLabel()->SetText("");
    Wait(4.9f);
    EXPECT_EQ(banner->p_titleLabel()->Text(), "");
    Wait(0.2f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0);
    EXPECT_EQ(banner->p_titleLabel()->Text(), LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Title/FoxPack"))
        << "the page was filled again";
}

TEST_F(EventBannerViewerTest, ItAdvancesEveryFiveSecondsWrapsAndASwipeRestartsTheCount) {
    // The later start goes first, so the pages are daily 0, fox 1 and vote 2.
    viewer->SetData({Pack(ProductName::LEAGUE_UP_FOX, 3), Pack(ProductName::DAILY_PACK_C, 2),
                     Event(ZuE_BANNER_TYPE::VOTE)});
    Wait(4.9f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0);
    Wait(0.2f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 1);
    Wait(5.0f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 2);
    Wait(5.0f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0) << "past the last, the first";
    EXPECT_EQ(viewer->PageMarks(), (std::vector<bool>{true, false, false}));

    // The last advance came near 15 s and the swipe ends near 18.4 s. Without a restart the next
    // advance would fall near 20 s, yet page 2 still stands at about 22.9 s. Counted from the
    // swipe it is due near 23.3 s, which the last wait passes.
    Wait(3.0f);
    Swipe(300.f); // a right swipe shows the one before
    EXPECT_EQ(viewer->p_curBannerIdx(), 2);
    Wait(4.5f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 2) << "the swipe postponed the advance";
    Wait(0.6f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0);
}

TEST_F(EventBannerViewerTest, SwipesWrapAtBothEnds) {
    viewer->SetData({Pack(ProductName::LEAGUE_UP_FOX, 3), Pack(ProductName::DAILY_PACK_C, 2),
                     Event(ZuE_BANNER_TYPE::VOTE)});
    Swipe(300.f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 2) << "right on page 0 of 3";
    Swipe(-300.f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0) << "left on page 2";
    EXPECT_EQ(viewer->PageMarks(), (std::vector<bool>{true, false, false}));
    // A 40 px drag is ignored where 300 px turned the page, so the swipe bound lies between the
    // two.
    Swipe(-40.f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0) << "too short to swipe";
}

TEST_F(EventBannerViewerTest, HiddenItNeitherAdvancesNorWatchesUntilItIsFilledAgain) {
    viewer->SetData({Pack(ProductName::LEAGUE_UP_FOX, 3), Event(ZuE_BANNER_TYPE::VOTE)});
    // Hiding ends the strip's watches, and showing the object again does not start them. Code that
    // hides the strip has to call SetData afterwards to get it moving.
    viewer->gameObject()->SetActive(false);
    viewer->gameObject()->SetActive(true);
    Wait(10.f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0);
    // On page 0 of 2 a left swipe that was noticed would show page 1.
    Swipe(-300.f);
    EXPECT_EQ(viewer->p_curBannerIdx(), 0) << "no swipe watch";
}

// ---------------------------------------------------------------- the end watch

TEST_F(EventBannerViewerTest, TheEarliestEndDropsThatBannerAndTheLastEndHidesTheStrip) {
    // The fox ends at 11:00 and the vote at 10:00. The fox has a start and is page 0, so the step
    // forward makes the vote, the first to end, the page on show when it is dropped.
    viewer->SetData({Pack(ProductName::LEAGUE_UP_FOX, 3, 2), Event(ZuE_BANNER_TYPE::VOTE, 1)});
    viewer->ShowNextBanner();
    // The device clock and the game clock are separate: this moves the wall time alone, and the
    // frame after it lets the strip look at the new time. The 5 s advance gets just 0.1 s from it.
    clock.Advance(pf::TimeSpan::FromMinutes(59));
    engine.Step(0.1f);
    EXPECT_EQ(Shown().size(), 2u) << "not before its end";
    // Now it is exactly 10:00, so a banner goes at its end time, not after it. The index falls
    // back from 1 to 0 because page 1 no longer exists.
    clock.Advance(pf::TimeSpan::FromMinutes(1));
    engine.Step(0.1f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"LEAGUE_UP_FOX"}));
    EXPECT_EQ(viewer->PageMarks(), (std::vector<bool>{true})) << "one dot fewer";
    EXPECT_EQ(viewer->p_curBannerIdx(), 0);
    clock.Advance(pf::TimeSpan::FromHours(1));
    engine.Step(0.1f);
    EXPECT_TRUE(viewer->p_infoList().empty());
    EXPECT_FALSE(viewer->gameObject()->ActiveSelf());
}

TEST_F(EventBannerViewerTest, AnEndedBannerIsTakenByItsKindNotByANumberAnEventSharesWithAProduct) {
    // GOLD_5600 has the product number 1, as FIRST_IAP has the banner type
    // number 1: the pack's end must not take the event.
    StripInfo gold = Pack(ProductName::GOLD_5600, 3, 1);
    // The event ends at 14:00 and the gold at 10:00, so after one hour just the gold may go.
    StripInfo first = Event(ZuE_BANNER_TYPE::FIRST_IAP, 5);
    AttendanceEventRecord record;
    record.eventId = 3;
    record.expireDtm = kNow.AddHours(5);
    first.attendanceEventRecord = record;
    // The test means something only while the two numbers are equal; if either enum is renumbered,
    // this stops it with a clear failure.
    ASSERT_EQ(static_cast<int>(ProductName::GOLD_5600), static_cast<int>(ZuE_BANNER_TYPE::FIRST_IAP));
    viewer->SetData({first, gold});
    clock.Advance(pf::TimeSpan::FromHours(1));
    engine.Step(0.1f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FIRST_IAP"}));
}

// ---------------------------------------------------------------- taps

TEST_F(EventBannerViewerTest, APressThatTravelsTenPixelsIsATapAndElevenIsADrag) {
    struct Case {
        float travel;
        bool opens;
    };
    for (const Case c : {Case{11.f, false}, Case{10.f, true}}) {
        SCOPED_TRACE(c.travel);
        // Back to the lobby before each pass, so that a shop opened by an earlier tap cannot count
        // for the next one.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        viewer->SetData({Pack(ProductName::LEAGUE_UP_FOX, 3)});
        Tap(c.travel);
        EXPECT_EQ(Scene() == ZuE_UI_SCENE::L_Shop, c.opens);
    }
}

TEST_F(EventBannerViewerTest, EachBannerTypesTapLeadsToItsScreenOrEventPage) {
    using EventID = AttendanceEventRecord::EventID;
    struct Case {
        StripInfo info;
        ZuE_UI_SCENE scene;
        ZuE_UI_PART part;
        std::optional<EventID> page;
    };
    // A case without a page must open no event popup. The last two stay in the lobby and open the
    // popup at a page instead; the gem event's banner leads to the page whose id is SEASON_VOTE.
    const std::vector<Case> cases = {
        {Pack(ProductName::DAILY_PACK_C, 1), ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Package, std::nullopt},
        {Event(ZuE_BANNER_TYPE::CONFIRMED_PICK_UP), ZuE_UI_SCENE::L_Technology,
         ZuE_UI_PART::L_Technology_ConfirmedPickUp, std::nullopt},
        {Event(ZuE_BANNER_TYPE::VOTE), ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None, std::nullopt},
        {Event(ZuE_BANNER_TYPE::FIRST_IAP), ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None, EventID::FIRST_INAPP},
        {Event(ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT), ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None, EventID::SEASON_VOTE},
    };
    // The research room opens its pick-up page only while a pick-up event runs.
    PickUpApi::PickUpEvent running;
    // The end is 24 hours after kNow, so the event is running on the test's device clock.
    running.json = pf::JsonValue::Parse(R"({"eventId": 7, "endDtm": "2026-08-02T09:00:00"})");
    ZuPlayerInfo::Get().p_pickUpEvents = std::vector{running};
    dw::SetRole<dw::TechnologyDrawEvents>(std::make_unique<PlayerDrawEvents>());
    // Checks the condition for the pick-up case up front, so a failure shows here rather than as a
    // wrong part inside the loop.
    ASSERT_TRUE(ZuPlayerInfo::Get().IsActiveConfirmedPickUpEvent());
    auto* popup = ZuUIPopupManager::Instance().p_event<StripEventPopup>();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.info.bannerType).ToString(c.info.bannerType));
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        // The popup lives through the whole loop, so its list is emptied to count the openings of
        // this tap alone.
        popup->openings.clear();
        viewer->SetData({c.info});
        Tap(0.f);
        EXPECT_EQ(Scene(), c.scene);
        if (c.scene != ZuE_UI_SCENE::L_Lobby) {
            EXPECT_EQ(Part(), c.part);
        }
        // This must be fatal, because the lines below read openings[0]. Zero openings are required
        // where the tap changes the scene.
        ASSERT_EQ(popup->openings.size(), c.page ? 1u : 0u);
        if (c.page) {
            // any_cast by value throws if the popup was opened with data of another type, which
            // also fails the test.
            EXPECT_EQ(std::any_cast<ZuUIL_EventPopup::PopupInfo>(popup->openings[0]).eventID, *c.page);
        }
    }
}

} // namespace
