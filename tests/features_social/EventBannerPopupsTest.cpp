// The lobby entry's dimmed popups as the popup manager makes them, with the
// banner, product, character and attendance tables set in the test: the
// queue in sort order, every way of moving on, a countdown at zero, a button
// that leaves the lobby ending the queue, the once-a-run and once-a-day
// marks (days in an injected zone), the first-purchase slots and the daily
// pack prices.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/EventRecords.h"
#include "data/tables/AttendanceEventDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ZuBannerConfig.h"
#include "features/shop/ZuProductManager.h"
#include "features/social/SocialRegistration.h"
#include "features/social/events/ZuUIL_EventPopup.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerPopup.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerPopupViewer.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIPopup.h"

namespace {

using Duskwarden::Model::AttendanceEventRecord;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::ZuProductConfig;
using QueueInfo = ZuUIL_Lobby_EventBannerPopupViewer::PopupInfo;
using QueueKind = ZuUIL_Lobby_EventBannerPopupViewer::ZuE_TYPE;

// ZuProductConfig takes its name-to-id mapping from this text, and Pack() goes through that
// mapping to find a product. DAILY_PACK_B has an id here but gets no row in the product table
// below, and the daily popup test depends on that gap.
constexpr const char* kQueueProductXml = R"(<ProductData>
  <LEAGUE_UP_FOX ProductId="pack-fox"/>
  <LEAGUE_UP_ELEPHANT ProductId="pack-elephant"/>
  <DAILY_PACK_A ProductId="pack-daily-a"/>
  <DAILY_PACK_B ProductId="pack-daily-b"/>
  <DAILY_PACK_C ProductId="pack-daily-c"/>
  <NICKY_ACTUATION_PACK_01 ProductId="pack-skin"/>
  <RUZI_FIRSTIAP_PACK_01 ProductId="pack-first"/>
</ProductData>)";

// The sort orders don't follow the order of the elements, and the tests queue entries out of order
// too, so a queue that kept either order would fail. VOTE has no UseDimdPopup, which makes it the
// entry without a popup. The packs nested under SkinPack are looked up by their own product names
// and shown by the skin popup.
constexpr const char* kQueueBannerXml = R"(<BannerTypeData>
  <FIRST_IAP UseDimdPopup="TRUE" SortOrder="0"/>
  <GEM_ACCUMULATE_EVENT UseDimdPopup="TRUE" SortOrder="9"/>
  <VOTE SortOrder="1"/>
  <LEAGUE_UP_FOX Title="FoxPack" MiniBanner="Fox" UseDimdPopup="TRUE" SortOrder="3"/>
  <LEAGUE_UP_ELEPHANT Title="ElephantPack" Worth="WORTH_ELEPHANT" UseDimdPopup="TRUE" SortOrder="4"/>
  <DAILY_PACK_C Title="DailyPack_C" UseDimdPopup="TRUE" SortOrder="1"/>
  <SkinPack MiniBanner="SkinVoice" UseDimdPopup="TRUE">
    <NICKY_ACTUATION_PACK_01 SkinCode="100102" UseDimdPopup="TRUE" SortOrder="2"/>
    <RUZI_FIRSTIAP_PACK_01 SkinCode="104202" UseDimdPopup="TRUE" SortOrder="5"/>
  </SkinPack>
</BannerTypeData>)";

// Leaves every other field of the row at its default. The type string has to equal the goods code
// of the product that sells the pack.
PackData QueuePackRow(const std::string& type, PackDetailType kind) {
    PackData pack;
    pack.type = type;
    pack.packDetailType = kind;
    return pack;
}

class EventBannerPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order in this method matters: the engine scene first, then types and templates, then
        // the screens built from them, then the tables and configs, and last the lobby and its
        // viewer.
        dwtest::StartInEmptyScene();
        RegisterUi();
        // The recording popup takes the place of the event popup under the template name
        // UIL_EventPopup. It must be registered before the screens are instantiated from the
        // templates, so that the link on the gem popup opens an object the test can inspect.
        pf::TypeRegistry::Register<QueueEventPopup>("QueueEventPopup");
        pf::RegisterTemplate("UIL_EventPopup", [](pf::SceneObject& root) { root.AddComponent<QueueEventPopup>(); },
                             pf::TemplateRoot::UI);
        RegisterFeaturesSocial();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        ProductDB::Model model;
        // Adds a gem-priced product together with its pack row, so the two can't drift apart. The
        // product's goods code is copied from row.type, which is why the row is moved into the
        // model only afterwards.
        const auto pack = [&](const std::string& id, PackData row, float price) {
            Product product(id, Goods(GoodsType::PACK, row.type, 1));
            product.purchaseMethod = PurchaseMethod::GEM;
            product.price = price;
            model.products.push_back(product);
            model.packs.push_back(std::move(row));
        };
        pack("pack-fox", QueuePackRow("LEAGUE_UP_FOX", PackDetailType::LEAGUE_UP), 1200.f);
        pack("pack-elephant", QueuePackRow("LEAGUE_UP_ELEPHANT", PackDetailType::LEAGUE_UP), 900.f);
        pack("pack-daily-a", QueuePackRow("DAILY_PACK_A", PackDetailType::DAILY), 100.f);
        pack("pack-daily-c", QueuePackRow("DAILY_PACK_C", PackDetailType::DAILY), 300.f);
        pack("pack-skin", QueuePackRow("NICKY_ACTUATION_PACK_01", PackDetailType::ACTUATION), 2500.f);
        pack("pack-first", QueuePackRow("RUZI_FIRSTIAP_PACK_01", PackDetailType::FIRST_IAP), 4000.f);
        // Character products have the character number as their goods code, and the first-purchase
        // slots show their prices. Character 33 is priced too, although the slot test never gives
        // it as a reward.
        for (const auto& [cls, price] : {std::pair{31, 980.f}, std::pair{33, 1280.f}, std::pair{34, 1500.f}}) {
            Product character("character-" + std::to_string(cls), Goods(GoodsType::CHARACTER, std::to_string(cls), 1));
            character.purchaseMethod = PurchaseMethod::GEM;
            character.price = price;
            model.products.push_back(character);
        }
        // The table is built from the finished model, so a product added to the model after this
        // line would not be in it.
        GameDB::set_product(std::make_shared<ProductDB>(model));
        // The hook must be in place before both LoadData calls below, since they read their XML
        // through it. It answers two file names; every other name gets nullopt, the same as a file
        // that does not exist.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string text = name == "ProductData.xml"           ? kQueueProductXml
                                     : name == ZuBannerConfig::kFileName ? kQueueBannerXml
                                                                         : "";
            if (text.empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        ZuProductConfig::LoadData();
        // The banner config is a singleton, so an instance left from an earlier test is dropped
        // before this one loads.
        ZuBannerConfig::ResetInstanceForTests();
        ZuBannerConfig::Instance().LoadData();
        // Promotions also live in a singleton, and Pack() only ever appends to them. Without the
        // clear, a promotion from an earlier test, with its own end time or discount, could be
        // found for the same product.
        ZuProductManager::Instance().promotions.clear();
        // Starting from the lobby makes the later checks for the shop scene meaningful, because
        // only a tap can have moved the screen there.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        viewer = ZuUIPopupManager::Instance().p_eventBannerViewer();
        // A fatal failure here makes the framework skip the test body, so the tests can use viewer
        // without checking it. TearDown still runs.
        ASSERT_NE(viewer, nullptr);
    }
    void TearDown() override {
        ZuBannerConfig::ResetInstanceForTests();
        // The hook is removed before the product config is loaded again. In the opposite order the
        // reload would read the test XML once more and leave its ids in place for later tests.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuProductConfig::LoadData();
        GameDB::Clear();
        // One test sets a fixed zone. The zone is global state, as are the stored preferences that
        // hold the day marks, so both are reset for whichever test runs next.
        pf::TimeZone::SetLocal(nullptr);
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    class QueueEventPopup : public ZuUIPopup {
    public:
        QueueEventPopup() = default;
        // Copies the base alone, so a popup cloned from a template starts with an empty openings
        // list and counts only what it was opened with itself.
        QueueEventPopup(const QueueEventPopup& other) : ZuUIPopup(other) {}
        std::vector<std::any> openings;

    protected:
        // Records the data instead of acting on it, one element for each opening, so a test can
        // check both how often the popup was opened and with what.
        void _SetData(const std::any& data) override { openings.push_back(data); }
        void _Close() override {}
    };

    // A pack's entry with a promotion ending in `endsInSeconds`.
    QueueInfo Pack(ProductName name, double endsInSeconds = 86400) {
        const std::string id = ZuProductConfig::GetProductId(name);
        Promotion promotion(id);
        // The end is measured from the fixed start time, not from the clock's current time: with
        // 10 seconds the promotion ends at 09:00:10, and the default is exactly one day later.
        promotion.endDtm = kNow.AddSeconds(endsInSeconds);
        ZuProductManager::Instance().promotions.push_back(promotion);
        QueueInfo info;
        info.bannerConfig = ZuBannerConfig::Instance().Find(name);
        // A product missing from the table leaves info.product at its default. The promotion has
        // been added to the manager by then, so calling this has a side effect even if the entry
        // is never opened.
        if (const Product* product = GameDB::product()->Find(id)) info.product = *product;
        return info;
    }
    // Entries of this sort have no product and no promotion; they carry their own expiry, three
    // days after the start time.
    QueueInfo Event(ZuE_BANNER_TYPE type) {
        QueueInfo info;
        info.bannerConfig = ZuBannerConfig::Instance().Find(type);
        info.expireDtm = kNow.AddDays(3);
        return info;
    }
    void Open(std::vector<QueueInfo> list) { viewer->SetData(std::any(std::move(list))); }
    QueueKind Shown() const {
        // PopupObject may return null for a kind the queue has not needed, hence the check before
        // its object is read. The first active kind in this list is returned, so the result names
        // one popup even if two were active.
        for (QueueKind kind : {QueueKind::PromotionPack, QueueKind::FirstInApp, QueueKind::FirstInAppPack,
                               QueueKind::SkinPack, QueueKind::DailyPack, QueueKind::GemAccumulateEvent})
            if (auto* popup = viewer->PopupObject(kind); popup && popup->gameObject()->ActiveSelf()) return kind;
        return QueueKind::None;
    }
    std::string Text(ZuUIL_Lobby_EventBannerPopup_Base* popup, const char* path) const {
        auto* child = popup->transform()->Find(path);
        auto* label = child ? child->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Frames past the closing fade.
    void Fade() {
        // Twenty steps of 0.05 seconds make one second of frames. The viewer hides itself and
        // empties its list only when the fade has finished, not when closing starts.
        for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    }

    // Members are initialised in the order they are declared, and two pairs depend on it: clock
    // starts from kNow, and engine binds to the current engine, which exists only once log has
    // been constructed.
    const pf::DateTime kNow{2026, 8, 1, 9, 0, 0, pf::DateTimeKind::Local};
    // Wall time moves only when a test sets or advances this clock, while engine.Step runs frames.
    // A countdown test needs both: the clock to use up the time and a frame for the popup to
    // notice.
    pf::ManualWallClock clock{kNow};
    dw::test::CapturedLog log; // holds the engine
    pf::Engine& engine = *pf::Engine::Current();
    ZuUIL_Lobby_EventBannerPopupViewer* viewer = nullptr;
};

// ---------------------------------------------------------------- the queue

TEST_F(EventBannerPopupsTest, EntriesShowInSortOrderAndTheCloseButtonAndTheBackKeyBothMoveOn) {
    // Queued as 3, 1, 2 by sort order, so the expected sequence is daily pack, skin pack,
    // promotion.
    Open({Pack(ProductName::LEAGUE_UP_FOX), Pack(ProductName::DAILY_PACK_C), Pack(ProductName::NICKY_ACTUATION_PACK_01)});
    EXPECT_TRUE(viewer->gameObject()->ActiveSelf());
    EXPECT_EQ(Shown(), QueueKind::DailyPack) << "sort order 1";
    viewer->Close();
    EXPECT_EQ(Shown(), QueueKind::SkinPack) << "sort order 2";
    EXPECT_TRUE(viewer->OnBack()) << "the back key is taken";
    EXPECT_EQ(Shown(), QueueKind::PromotionPack) << "sort order 3";
    EXPECT_FALSE(viewer->p_isClosing());
    viewer->Close();
    EXPECT_TRUE(viewer->p_isClosing()) << "past the last the popup closes";
    Fade();
    EXPECT_FALSE(viewer->gameObject()->ActiveSelf());
    EXPECT_TRUE(viewer->p_infos().empty());
    // The index returns to 0 along with the emptied list, so no stale position is left for the
    // next opening.
    EXPECT_EQ(viewer->p_curInfoIdx(), 0);
}

TEST_F(EventBannerPopupsTest, AnEntryOfNoKindShowsNothingAndStillMovesOnAndOtherDataIsIgnored) {
    // The vote has sort order 1 and the fox pack 3, so the entry without a popup comes first and
    // the queue has to get past it.
    Open({Event(ZuE_BANNER_TYPE::VOTE), Pack(ProductName::LEAGUE_UP_FOX)});
    EXPECT_EQ(Shown(), QueueKind::None) << "the vote has no popup";
    viewer->Close();
    EXPECT_EQ(Shown(), QueueKind::PromotionPack);
    // The viewer takes its data as std::any; a value that is not a list of entries must leave both
    // the list and the popup on screen as they were.
    viewer->SetData(std::any(std::string("not a list")));
    EXPECT_EQ(viewer->p_infos().size(), 2u) << "nothing changed";
    EXPECT_EQ(Shown(), QueueKind::PromotionPack);
}

TEST_F(EventBannerPopupsTest, ANewListStartsAtItsFirstEntryEvenWhileAnOldQueueIsOpen) {
    Open({Pack(ProductName::DAILY_PACK_C), Pack(ProductName::NICKY_ACTUATION_PACK_01), Pack(ProductName::LEAGUE_UP_FOX)});
    viewer->Close();
    viewer->Close();
    // Two closes have moved the old queue to index 2. The new list has a single entry, so keeping
    // that index would point past its end.
    Open({Pack(ProductName::LEAGUE_UP_ELEPHANT)});
    EXPECT_EQ(viewer->p_curInfoIdx(), 0);
    EXPECT_EQ(Shown(), QueueKind::PromotionPack);
}

TEST_F(EventBannerPopupsTest, APromotionWhoseCountdownReachesZeroMovesOnByItself) {
    Open({Pack(ProductName::LEAGUE_UP_FOX, 10), Pack(ProductName::LEAGUE_UP_ELEPHANT)});
    ZuUIL_Lobby_EventBannerPopup_Base* promotion = viewer->PopupObject(QueueKind::PromotionPack);
    ASSERT_NE(promotion, nullptr);
    // Both league packs are shown by the same popup object, so this pointer stays good when the
    // queue moves on, and its popupInfo tells which of the two is showing. Shown() could not tell
    // them apart.
    EXPECT_EQ(promotion->p_popupInfo().bannerConfig.p_productName(), ProductName::LEAGUE_UP_FOX);
    // At nine seconds one second remains and the fox pack must stay; the further second below
    // brings the countdown to exactly zero, which already counts as ended.
    clock.Advance(pf::TimeSpan::FromSeconds(9));
    engine.Step(0.1f);
    EXPECT_EQ(promotion->p_popupInfo().bannerConfig.p_productName(), ProductName::LEAGUE_UP_FOX);
    clock.Advance(pf::TimeSpan::FromSeconds(1));
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(promotion->p_popupInfo().bannerConfig.p_productName(), ProductName::LEAGUE_UP_ELEPHANT);
    EXPECT_FALSE(viewer->p_isClosing());
}

TEST_F(EventBannerPopupsTest, ABuyButtonOnTheFirstOfTwoGoesToTheShopAndEndsTheQueue) {
    Open({Pack(ProductName::LEAGUE_UP_FOX), Pack(ProductName::NICKY_ACTUATION_PACK_01)});
    // The skin pack has sort order 2 and the fox pack 3, so the entry listed second is the one
    // showing when the button is tapped.
    ASSERT_EQ(Shown(), QueueKind::SkinPack);
    dwtest::TapWidget(viewer->PopupObject(QueueKind::SkinPack), "Btn_Buy");
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_Shop_Package);
    EXPECT_TRUE(viewer->p_isClosing());
    // Closing keeps the current popup visible while it fades. Moving on as an ordinary close does
    // would flash the fox pack over the shop.
    EXPECT_EQ(Shown(), QueueKind::SkinPack) << "the second is never shown";
    Fade();
    EXPECT_TRUE(viewer->p_infos().empty());
}

// ---------------------------------------------------------------- once a run, once a day

TEST_F(EventBannerPopupsTest, ShowingAPackClearsItsOnceARunFlagAndLeavesPacksNotShown) {
    ZuPlayerInfo::Get().p_needShowEventBannerPopup =
        std::map<ProductName, bool>{{ProductName::LEAGUE_UP_FOX, true}, {ProductName::DAILY_PACK_C, true}};
    Open({Pack(ProductName::LEAGUE_UP_FOX), Pack(ProductName::DAILY_PACK_C)});
    // A reference to the live map, not a copy, so the checks after Close() see what the viewer has
    // changed in the meantime.
    const auto& flags = *ZuPlayerInfo::Get().p_needShowEventBannerPopup;
    EXPECT_TRUE(flags.at(ProductName::LEAGUE_UP_FOX)) << "queued, not yet shown";
    EXPECT_FALSE(flags.at(ProductName::DAILY_PACK_C));
    viewer->Close();
    EXPECT_FALSE(flags.at(ProductName::LEAGUE_UP_FOX));
    // A flag is cleared by setting it to false. Neither showing nor queueing a pack adds or
    // removes an entry.
    EXPECT_EQ(flags.size(), 2u);
}

TEST_F(EventBannerPopupsTest, TheFirstPurchaseAndGemPopupsMarkTodayInTheDevicesZone) {
    // 20:00 UTC is already the next day at UTC+9.
    pf::TimeZone::SetLocal(pf::TimeZone::FixedOffset(pf::TimeSpan::FromHours(9), "UTC+9"));
    clock.Set(pf::DateTime(2026, 8, 1, 20, 0, 0, pf::DateTimeKind::Utc));
    ZuUserConfig& config = ZuUserConfig::Instance();
    // Sort orders 0 and 9 put the first-purchase popup ahead of the gem popup. The two write their
    // day at different moments: the first when it is left, the second as soon as it is shown.
    Open({Event(ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT), Event(ZuE_BANNER_TYPE::FIRST_IAP)});
    ASSERT_EQ(Shown(), QueueKind::FirstInApp);
    EXPECT_EQ(config.GetLatestShownFirstIAPEventDay(), "") << "marked when it is left";
    EXPECT_EQ(config.GetLatestShowGemAccumulateEventDay(), "");
    viewer->Close();
    // At UTC+9 the clock reads 05:00 on 2 August, so a mark taken from the UTC date would say
    // 2026-08-01 and fail here.
    EXPECT_EQ(config.GetLatestShownFirstIAPEventDay(), "2026-08-02");
    ASSERT_EQ(Shown(), QueueKind::GemAccumulateEvent);
    EXPECT_EQ(config.GetLatestShowGemAccumulateEventDay(), "2026-08-02") << "marked when it is shown";
}

TEST_F(EventBannerPopupsTest, AFirstPurchasePopupQueuedBehindAPackTheyBuyIsNotCountedAsSeen) {
    QueueInfo first = Event(ZuE_BANNER_TYPE::FIRST_IAP);
    // The configured order is 0, which would show this popup first. Raising it to 20 in the entry
    // itself puts it behind the fox pack at 3.
    first.bannerConfig.sortOrder = 20;
    Open({first, Pack(ProductName::LEAGUE_UP_FOX)});
    ASSERT_EQ(Shown(), QueueKind::PromotionPack);
    // Since this popup exists but was never active, closing or hiding it along with the queue must
    // not write the day mark that leaving it normally does.
    ASSERT_NE(viewer->PopupObject(QueueKind::FirstInApp), nullptr) << "made with the queue, hidden";
    dwtest::TapWidget(viewer->PopupObject(QueueKind::PromotionPack), "Btn_Buy");
    Fade();
    EXPECT_EQ(ZuUserConfig::Instance().GetLatestShownFirstIAPEventDay(), "") << "so the next lobby visit shows it";
}

// ---------------------------------------------------------------- the kinds

TEST_F(EventBannerPopupsTest, TheFirstPurchaseSlotsShowTheRewardedCharactersAndASlotWithoutOneOnlyItsFreeLabel) {
    AttendanceEventDB::Model events;
    AttendanceEvent first;
    first.eventId = 3;
    // Two rewards for three slots. The second reward is expected in the third slot, so slots are
    // not simply filled in reward order, and character 33 leaves no trace although it has a
    // product.
    first.rewards = {{1, Goods(GoodsType::CHARACTER, "31", 1)}, {2, Goods(GoodsType::CHARACTER, "34", 1)}};
    events.attendanceEvent.push_back(first);
    GameDB::set_attendanceEvent(std::make_shared<AttendanceEventDB>(events));
    // Supplies the dcs numbers from which the expected name keys are made: character 31 has
    // 103101, giving Concept/Skin_Name/103101. The title key uses the character number padded to
    // three digits, 031.
    GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
        R"({"characters": [{"cod": 31, "dcs": 103101}, {"cod": 34, "dcs": 103401}]})")));
    Open({Event(ZuE_BANNER_TYPE::FIRST_IAP)});
    ZuUIL_Lobby_EventBannerPopup_Base* popup = viewer->PopupObject(QueueKind::FirstInApp);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup, "Label_Title"), LocalizationDB::Dynamic("SB_FP_001"));
    EXPECT_EQ(Text(popup, "Btn_Buy/Label_Buy"), LocalizationDB::Dynamic("SB_FP_004"));
    struct Slot {
        const char* path;
        std::string name, title, gem;
    };
    const Slot slots[] = {
        {"CharacterInfo_01", "Concept/Skin_Name/103101", "Character/Title/031", "980"},
        {"CharacterInfo_02", "", "", ""},
        {"CharacterInfo_03", "Concept/Skin_Name/103401", "Character/Title/034", "1500"},
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.path);
        const std::string at = std::string(s.path) + "/";
        // An empty key stands for an empty label, so it is compared with "" directly and never
        // passed to the localization lookup.
        EXPECT_EQ(Text(popup, (at + "Label_Name").c_str()), s.name.empty() ? "" : LocalizationDB::Dynamic(s.name));
        EXPECT_EQ(Text(popup, (at + "Label_CharacterTitle").c_str()),
                  s.title.empty() ? "" : LocalizationDB::Dynamic(s.title));
        EXPECT_EQ(Text(popup, (at + "Label_Gem").c_str()), s.gem);
        EXPECT_EQ(Text(popup, (at + "Label_Free").c_str()), LocalizationDB::Dynamic("무료"));
    }
    dwtest::TapWidget(popup, "Btn_Buy");
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_Shop_IAP);
}

TEST_F(EventBannerPopupsTest, TheDailyPopupPricesItsThreePacksAndEmptiesTheOneTheTableLacks) {
    // One daily pack is queued, yet the popup fills all three columns by looking up the other
    // packs itself.
    Open({Pack(ProductName::DAILY_PACK_C)});
    ZuUIL_Lobby_EventBannerPopup_Base* popup = viewer->PopupObject(QueueKind::DailyPack);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup, "Desc_A/Label_Price"), "100");
    EXPECT_EQ(Text(popup, "Desc_B/Label_Price"), "");
    EXPECT_EQ(Text(popup, "Desc_C/Label_Price"), "300");
    EXPECT_EQ(Text(popup, "Desc_B/Label_Title"), LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Title/DailyPack_B"));
    // The column for the missing product keeps its title and loses only its price, and the gap is
    // reported as an error in the log.
    const auto errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "[ZuUIL_Lobby_EventBannerPopup_DailyPack.SetData] Not Product : DAILY_PACK_B"),
              errors.end());
}

TEST_F(EventBannerPopupsTest, ThePromotionPopupShowsTheSalePriceAndTheElephantsGoodsLine) {
    QueueInfo elephant = Pack(ProductName::LEAGUE_UP_ELEPHANT);
    // Pack() has just appended the elephant's promotion, so back() is that one. Half of 900 gives
    // the 450 expected below.
    ZuProductManager::Instance().promotions.back().discountPercent = 50;
    Open({elephant});
    ZuUIL_Lobby_EventBannerPopup_Base* popup = viewer->PopupObject(QueueKind::PromotionPack);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup, "Label_Price"), "450");
    EXPECT_EQ(Text(popup, "Label_Desc"), LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Desc/ElephantPack"));
    EXPECT_EQ(Text(popup, "Label_Value"), LocalizationDB::Dynamic("WORTH_ELEPHANT"));
    EXPECT_TRUE(popup->transform()->Find("Label_GoodsDesc")->gameObject()->ActiveSelf());
    EXPECT_TRUE(popup->transform()->Find("Label_Date")->gameObject()->ActiveSelf());

    // The same popup object is filled a second time, so whatever the elephant switched on must be
    // switched off again. The fox promotion has no discount and shows the full 1200.
    Open({Pack(ProductName::LEAGUE_UP_FOX)});
    EXPECT_EQ(Text(popup, "Label_Price"), "1200");
    EXPECT_EQ(Text(popup, "Label_Desc"), LocalizationDB::Dynamic("EVENT_BANNER_DESC_01"));
    EXPECT_FALSE(popup->transform()->Find("Label_GoodsDesc")->gameObject()->ActiveSelf());
}

TEST_F(EventBannerPopupsTest, TheGemPopupsLinkClosesTheQueueAndOpensTheEventPopupsGemPage) {
    // The fox pack at 3 comes before the gem event at 9, so one close is needed to reach the popup
    // with the link.
    Open({Event(ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT), Pack(ProductName::LEAGUE_UP_FOX)});
    ASSERT_EQ(Shown(), QueueKind::PromotionPack);
    viewer->Close();
    ZuUIL_Lobby_EventBannerPopup_Base* gem = viewer->PopupObject(QueueKind::GemAccumulateEvent);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(Text(gem, "Btn_Link/Label_Link"), LocalizationDB::Dynamic("SB_GC_PopUp_Button"));
    dwtest::TapWidget(gem, "Btn_Link");
    EXPECT_TRUE(viewer->p_isClosing());
    auto* events = ZuUIPopupManager::Instance().p_event<QueueEventPopup>();
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->openings.size(), 1u);
    // The cast throws if the popup was opened with any other type, so this checks the kind of data
    // passed as well as the event id in it.
    EXPECT_EQ(std::any_cast<ZuUIL_EventPopup::PopupInfo>(events->openings[0]).eventID,
              AttendanceEventRecord::EventID::SEASON_VOTE);
}

} // namespace
