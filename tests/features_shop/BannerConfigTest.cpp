// The banner table: definitions by banner type or product name with the
// skin-pack group's inheritance and the first definition of a key winning,
// and the pack lists the banner strips read from the product table, the
// promotions and today's purchases.
#include "features/shop/ZuBannerConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ZuProductManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/WallClock.h"
#include "platform/engine/Texture.h"
#include "core/log/ZuFirebase.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// The error lines logged while it lives (the fixture holds the engine).
class BannerConfigErrors {
public:
    // The view captures this object, so it must not outlive it, which is why the destructor takes
    // it out. Only error lines are kept, and each is copied, since a string_view does not own its
    // text.
    BannerConfigErrors() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors_.emplace_back(text);
        });
    }
    // An empty function removes the view, so lines logged later do not reach a destroyed list.
    ~BannerConfigErrors() { ZuFirebase::SetLineView({}); }
    const std::vector<std::string>& Errors() const { return errors_; }
    // Lets a test drop the lines a load produced and look only at what the following calls log.
    void Clear() { errors_.clear(); }

private:
    std::vector<std::string> errors_;
};

class BannerConfigTest : public ::testing::Test {
protected:
    BannerConfigTest() {
        pf::SetLogEcho(false);
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            // Looked up at each call and not copied up front, so a test can change bannerXml
            // between two loads and the second load reads the new text. Other file names give no
            // text at all.
            const std::string* text = name == ZuBannerConfig::kFileName ? &bannerXml
                                      : name == "ProductData.xml"      ? &productXml
                                                                       : nullptr;
            // An empty string counts as a file that is not there. Tests use this to get a failed
            // load without touching the loader.
            if (!text || text->empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text->begin(), text->end());
        };
    }
    // The order matters. The body runs while the members are still alive, so the product file can
    // be emptied and loaded once more through the hook. Only then are the hooks removed, as the
    // text loader holds this fixture and a test's texture loader may hold that test's locals.
    ~BannerConfigTest() override {
        GameDB::Clear();
        productXml.clear();
        ZuProductConfig::LoadData(); // no file: no entries left for the next suite
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        pf::SetLogEcho(true);
    }

    std::string bannerXml;
    std::string productXml;
    pf::Engine engine; // its static reset drops the table and the product manager
};

TEST_F(BannerConfigTest, DefinitionsByKeyWithTheSkinPacksInheritanceAndTheFirstOfAKeyWinning) {
    // The group gives values its children inherit, and each child tests one rule: CHARACTER_PACK
    // has values that clash with the parent's, CHARACTER_PACK2 leaves nearly all of them out, and
    // LEAGUE_UP_HORSE repeats a key already defined at the top level.
    bannerXml = R"(<BannerTypeData>
      <!-- comments are skipped -->
      <VOTE UseDimdPopup="true" MiniBanner="Vote" SortOrder="2"/>
      <VOTE UseDimdPopup="false" SortOrder="9"/>
      <LEAGUE_UP_HORSE Title="Horse" UseDimdPopup="TRUE" SortOrder="3"/>
      <FIRST_IAP UseDimdPopup="yes"/>
      <SkinPack MiniBanner="Parent" UseDimdPopup="True" SortOrder="0" SkinCode="10101">
        <CHARACTER_PACK UseDimdPopup="TRUE" MiniBanner="Child" SortOrder="5" SkinCode="7"/>
        <CHARACTER_PACK2 Worth="Worth"/>
        <LEAGUE_UP_HORSE Title="Second"/>
      </SkinPack>
    </BannerTypeData>)";
    ZuBannerConfig& config = ZuBannerConfig::Instance();
    config.LoadData();
    ASSERT_TRUE(config.p_isLoaded());

    const auto& vote = config.Find(ZuE_BANNER_TYPE::VOTE);
    EXPECT_TRUE(vote.p_useDimdPopup()) << "the flag ignores case";
    // The first definition wins as a whole: the later VOTE, with order 9 and a false flag, adds
    // nothing to it.
    EXPECT_EQ(vote.p_sortOrder(), 2) << "the first VOTE wins";
    EXPECT_FALSE(config.Find(ZuE_BANNER_TYPE::FIRST_IAP).p_useDimdPopup()) << "only TRUE is true";
    EXPECT_EQ(config.Find(ProductName::LEAGUE_UP_HORSE).title, "Horse") << "top-level before the group";
    // A key the file does not hold gives a definition with default values, so callers need no
    // check for a missing entry.
    EXPECT_FALSE(config.Find(ProductName::GOLD_5600).useDimdPopup) << "unknown: an empty definition";
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::CONFIRMED_PICK_UP).miniBannerTexture, "");
    // FIRST_IAP (1) and GOLD_5600 (1) are different keys.
    EXPECT_EQ(config.Find(ProductName::GOLD_5600).bannerType, ZuE_BANNER_TYPE::Product);

    // A parent's value replaces the child's unless it is the default: "Parent" beats "Child" and
    // 10101 beats 7, but the order 0 leaves the child's 5 alone. The popup flag follows another
    // rule, as parent and child must both be true.
    const auto& child = config.Find(ProductName::CHARACTER_PACK);
    EXPECT_EQ(child.miniBannerTexture, "Parent") << "the parent's name wins";
    EXPECT_EQ(child.sortOrder, 5) << "a parent's 0 is not inherited";
    EXPECT_EQ(child.skinCode, 10101);
    EXPECT_TRUE(child.useDimdPopup) << "TRUE under True";
    const auto& plain = config.Find(ProductName::CHARACTER_PACK2);
    // The child names no flag, which reads as false, and false with the group's True stays false.
    // Leaving the attribute out is therefore not a way to inherit it.
    EXPECT_FALSE(plain.useDimdPopup) << "the child's own false ANDed";
    EXPECT_EQ(plain.worthString, "Worth");
}

TEST_F(BannerConfigTest, AFailedLoadIsTriedAgainAndAChildWithoutItsParentsFlagIsNoPopup) {
    ZuBannerConfig& config = ZuBannerConfig::Instance();
    // No text has been set yet, so the loader reports no file. The failure must not be remembered,
    // or the second load below would do nothing.
    config.LoadData();
    EXPECT_FALSE(config.p_isLoaded()) << "no file";
    // The reverse of the plain child above: here the child says TRUE and the group says nothing,
    // and the combined flag is false again.
    bannerXml = R"(<BannerTypeData><SkinPack><CHARACTER_PACK UseDimdPopup="TRUE"/></SkinPack></BannerTypeData>)";
    config.LoadData();
    ASSERT_TRUE(config.p_isLoaded());
    EXPECT_FALSE(config.Find(ProductName::CHARACTER_PACK).useDimdPopup);
}

// A successful load replaces the whole table and does not merge into it. That is why VOTE loses
// its picture name and FIRST_IAP falls back to the defaults, though neither is mentioned as
// removed.
TEST_F(BannerConfigTest, AReloadTakesChangedEntriesAndAFailedOneKeepsTheTable) {
    ZuBannerConfig& config = ZuBannerConfig::Instance();
    bannerXml = R"(<BannerTypeData><VOTE SortOrder="2" MiniBanner="Vote"/><FIRST_IAP SortOrder="1"/><SkinPack/></BannerTypeData>)";
    config.LoadData();
    ASSERT_EQ(config.Find(ZuE_BANNER_TYPE::VOTE).sortOrder, 2);

    bannerXml = R"(<BannerTypeData><VOTE SortOrder="7"/><SkinPack/></BannerTypeData>)";
    config.LoadData();
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::VOTE).sortOrder, 7) << "the lobby's next entry sees the new order";
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::VOTE).miniBannerTexture, "") << "nothing kept from the old entry";
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::FIRST_IAP).sortOrder, 0) << "an entry the file dropped is gone";

    // The text ends in the middle of a tag and fails to parse, so the table from the previous load
    // must survive, including the 7 it set.
    bannerXml = "<BannerTypeData><VOTE"; // cut short
    config.LoadData();
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::VOTE).sortOrder, 7) << "a file that does not parse changes nothing";
}

TEST_F(BannerConfigTest, UnknownElementsBadNumbersAndAMissingGroupAreLoggedAndTheRestIsRead) {
    // Created before the load, because only lines logged during its lifetime are collected.
    BannerConfigErrors log;
    // Each entry carries a different mistake: a name that is no key, a known name in the wrong
    // case, a number that is no number, and one too large for a 32-bit integer. The file also
    // lacks the SkinPack group.
    bannerXml = R"(<BannerTypeData>
      <NOT_A_BANNER SortOrder="4" MiniBanner="Stray"/>
      <Vote SortOrder="5"/>
      <VOTE SortOrder="many" MiniBanner="Vote"/>
      <LEAGUE_UP_FOX SkinCode="99999999999" SortOrder="3"/>
    </BannerTypeData>)";
    ZuBannerConfig& config = ZuBannerConfig::Instance();
    config.LoadData();
    ASSERT_TRUE(config.p_isLoaded());
    // A name that matches nothing must not be stored under NONE, where "Stray" would then turn up
    // for any lookup without a product name.
    EXPECT_EQ(config.Find(ProductName::NONE).miniBannerTexture, "") << "no entry under the empty product name";
    const auto vote = config.Find(ZuE_BANNER_TYPE::VOTE);
    // Also shows that the entry spelled Vote was not taken as VOTE, since its order of 5 would
    // appear here as the first definition.
    EXPECT_EQ(vote.sortOrder, 0) << "a number that does not read keeps the default";
    EXPECT_EQ(vote.miniBannerTexture, "Vote") << "and the entry's other attributes are read";
    const auto fox = config.Find(ProductName::LEAGUE_UP_FOX);
    EXPECT_EQ(fox.skinCode, 0);
    // SortOrder comes after the bad SkinCode in the element, so one value that fails does not stop
    // the reading of the next.
    EXPECT_EQ(fox.sortOrder, 3);
    const auto& errors = log.Errors();
    // Compares whole lines and ignores their order, so these checks fix the exact wording of the
    // messages but not their sequence or number.
    const auto has = [&](const std::string& text) { return std::find(errors.begin(), errors.end(), text) != errors.end(); };
    EXPECT_TRUE(has("[ZuBannerConfig.LoadData] unknown element : NOT_A_BANNER"));
    EXPECT_TRUE(has("[ZuBannerConfig.LoadData] unknown element : Vote")) << "names match with their case";
    EXPECT_TRUE(has("[ZuBannerConfig.LoadData] BannerTypeData.xml has no SkinPack"));
    EXPECT_TRUE(has("[Xml] Error!!! xml load failed - Code : VOTE, Key : SortOrder, Value : many"));
}

TEST_F(BannerConfigTest, PicturesFallBackToThePlaceholderAndOnlyAMissingNameIsLogged) {
    BannerConfigErrors log;
    // Three separate textures, so comparing pointers tells which one came back: the placeholder,
    // the strip's picture or the popup's.
    pf::Texture* rainbow = pf::Texture2D::Create(4, 4);
    pf::Texture* mini = pf::Texture2D::Create(4, 4);
    pf::Texture* popup = pf::Texture2D::Create(4, 4);
    // The names show how one MiniBanner value serves both pictures: "Vote" is looked up as
    // UIL_EventBanner_Vote for the strip and as ShopBanner/Popup_EventBanner_Vote for the popup. A
    // null result makes the entry fall back to "rainbow".
    dwtest::CoreRoles().Resources().loadTexture = [&](const std::string& name, bool) -> pf::Texture* {
        if (name == "rainbow") return rainbow;
        if (name == "UIL_EventBanner_Vote") return mini;
        if (name == "ShopBanner/Popup_EventBanner_Vote") return popup;
        return nullptr;
    };
    bannerXml = R"(<BannerTypeData><VOTE MiniBanner="Vote"/><FIRST_IAP MiniBanner="Gone"/><SkinPack/></BannerTypeData>)";
    ZuBannerConfig& config = ZuBannerConfig::Instance();
    config.LoadData();
    // Drops whatever the load logged, so the checks below see only lines from the picture lookups.
    log.Clear();
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::VOTE).GetMiniBannerTexture(), mini);
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::VOTE).GetDimdPopupTexture(), popup);
    // "Gone" is a name without a picture. It falls back quietly, while an entry with no name at
    // all falls back and logs, as the last part of the test shows.
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::FIRST_IAP).GetMiniBannerTexture(), rainbow) << "a missing picture";
    EXPECT_EQ(config.Find(ZuE_BANNER_TYPE::FIRST_IAP).GetDimdPopupTexture(), rainbow);
    EXPECT_TRUE(log.Errors().empty()) << "a missing picture is no error";

    // A type the file lacks: a fresh entry with every default.
    const auto none = config.Find(ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT);
    EXPECT_EQ(none.p_sortOrder(), 0);
    EXPECT_FALSE(none.p_useDimdPopup());
    EXPECT_EQ(none.GetLabel(ZuE_BannerLabelType::WORTH), "") << "no worth key, no text";
    EXPECT_EQ(none.GetMiniBannerTexture(), rainbow);
    EXPECT_EQ(none.GetDimdPopupTexture(), rainbow);
    // The full list is compared, so the lines must be exactly these two, in the order of the two
    // picture calls above.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[ZuBannerConfig.GetMiniBannerTexture] Product | NONE _miniBannerTexture is "
                                "Null or Empty",
                                "[ZuBannerConfig.GetLobbyPopupBannerTexture] _lobbyTexture is Null or Empty"}));
}

TEST_F(BannerConfigTest, TheShippedTableReadsWithoutAnErrorAndGivesEveryEventKindAnEntry) {
    BannerConfigErrors log;
    bannerXml = dwtest::ReadBundleFile("lobby_common/tables/BannerTypeData.xml");
    // Stops the test here if the file could not be read, because the loader would treat an empty
    // text as a missing file and the later checks would fail for a misleading reason.
    ASSERT_FALSE(bannerXml.empty());
    ZuBannerConfig& config = ZuBannerConfig::Instance();
    config.LoadData();
    ASSERT_TRUE(config.p_isLoaded());
    // An empty list means that each element name in the shipped table is known, the numbers read,
    // and the SkinPack group is present.
    EXPECT_TRUE(log.Errors().empty());
    for (ZuE_BANNER_TYPE type : {ZuE_BANNER_TYPE::FIRST_IAP, ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT,
                                 ZuE_BANNER_TYPE::CONFIRMED_PICK_UP, ZuE_BANNER_TYPE::VOTE})
        EXPECT_FALSE(config.Find(type).miniBannerTexture.empty()) << PfEnumTable(type).ToString(type);
    EXPECT_TRUE(config.Find(ProductName::DAILY_PACK_C).p_useDimdPopup());
    EXPECT_EQ(config.Find(ProductName::RUZI_ACTUATION_PACK_01).miniBannerTexture, "SkinVoicePack") << "the group's";
}

// The product table holds four packs and a gem product; the presentation
// file names them; the promotions end an hour from now unless told.
class PackageListTest : public BannerConfigTest {
protected:
    // Builds the three sources a package list joins. Goods sub-ids lead from a product to its pack
    // row, the product file leads from a product name to a product id, and promotions refer to
    // that id.
    void SetUp() override {
        ProductDB::Model model;
        const auto pack = [](const char* id, const char* sub) {
            return Product(id, Goods(GoodsType::PACK, sub, 1));
        };
        // p_unnamed has a product, a pack row and a promotion like the others but no entry in the
        // product file, so a missing name is the only thing that can leave it out.
        model.products = {pack("p_horse", "LEAGUE_UP_HORSE"), pack("p_daily", "DAILY_PACK_C"),
                          pack("p_bundle", "CHARACTER_PACK"), pack("p_new", "NEW_CHARACTER_PACK"),
                          pack("p_unnamed", "LEAGUE_UP_FOX"), Product("p_gem", Goods(GoodsType::ASSET, "GEM", 80))};
        const auto row = [](const char* type, PackDetailType kind) {
            PackData data;
            data.type = type;
            data.packDetailType = kind;
            return data;
        };
        model.packs = {row("LEAGUE_UP_HORSE", PackDetailType::LEAGUE_UP), row("DAILY_PACK_C", PackDetailType::DAILY),
                       row("CHARACTER_PACK", PackDetailType::CHARACTER_BUNDLE),
                       row("NEW_CHARACTER_PACK", PackDetailType::NEW_CHARACTER),
                       row("LEAGUE_UP_FOX", PackDetailType::LEAGUE_UP)};
        // The table is held statically and would outlast the test. The base fixture's destructor
        // clears it.
        GameDB::set_product(std::make_shared<ProductDB>(model));
        // Must be set before the load two lines on, which reads this string through the fixture's
        // loader.
        productXml = R"(<ProductData><LEAGUE_UP_HORSE ProductId="p_horse"/><DAILY_PACK_C ProductId="p_daily"/>
            <CHARACTER_PACK ProductId="p_bundle"/><NEW_CHARACTER_PACK ProductId="p_new"/></ProductData>)";
        ZuProductConfig::LoadData();
        // Even the products that should be left out get a running promotion, so their absence from
        // a list cannot be put down to a missing one.
        for (const char* id : {"p_horse", "p_daily", "p_bundle", "p_new", "p_unnamed", "p_gem"}) Promote(id, 3600);
    }
    // Replaces the promotion for an id instead of adding a second, so a test can shorten one that
    // SetUp made. An end of 0 is this very moment and a negative one has already passed.
    void Promote(const std::string& id, double endsInSeconds) {
        auto& promotions = ZuProductManager::Instance().promotions;
        std::erase_if(promotions, [&](const Promotion& p) { return p.productId == id; });
        Promotion promotion(id);
        promotion.endDtm = kNow.AddSeconds(endsInSeconds);
        promotions.push_back(promotion);
    }
    // Reduces the entries to their product ids, so a test can compare contents and order in one
    // check.
    static std::vector<std::string> Ids(const std::vector<ZuBannerConfig::PackageEntry>& list) {
        std::vector<std::string> ids;
        for (const auto& entry : list) ids.push_back(entry.product->productId);
        return ids;
    }
    const pf::DateTime kNow{2026, 8, 1, 9, 0, 0, pf::DateTimeKind::Local};
    // Declared after kNow because it is initialised from it. It stays at that time for the whole
    // test, so promotions end only by being given another end.
    const pf::ManualWallClock clock{kNow};
};

TEST_F(PackageListTest, PromotionPacksOfTheFourKindsWhosePromotionEndsLaterInTableOrder) {
    // Of the kinds in this table, LEAGUE_UP and DAILY get through. The bundle and the
    // new-character pack are promoted as well, so it is their kind that keeps them out.
    auto list = ZuBannerConfig::GetPackageList_PromotionPack();
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"p_horse", "p_daily"}))
        << "a bundle, a new-character pack, a pack without a name and a gem product are left out";
    // Guards the index access below, since a shorter list would otherwise be read past its end.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].productName, ProductName::LEAGUE_UP_HORSE);
    EXPECT_FALSE(list[0].purchased);

    // A purchase today does not remove the pack from the list. The entry stays and is only marked
    // as purchased.
    ZuProductManager::Instance().UpdateTodayPurchaseHistory({PurchaseHistory{1, "p_daily", kNow}});
    Promote("p_horse", 0);
    list = ZuBannerConfig::GetPackageList_PromotionPack();
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"p_daily"})) << "a promotion ending now is over";
    EXPECT_TRUE(list[0].purchased);

    // p_horse ended in the step above, so once p_daily has a promotion with no end set, neither is
    // left. A promotion needs an end in the future, and a missing one does not mean that it runs
    // forever.
    std::erase_if(ZuProductManager::Instance().promotions, [](const Promotion& p) { return p.productId == "p_daily"; });
    ZuProductManager::Instance().promotions.push_back(Promotion("p_daily"));
    EXPECT_TRUE(ZuBannerConfig::GetPackageList_PromotionPack().empty()) << "a promotion without an end";
}

TEST_F(PackageListTest, TheNewCharacterPackWhileANewProductNamesItAndItsPromotionRuns) {
    // Fills in only the product id, which is enough for the list to match a new product to its
    // pack.
    const auto newProduct = [](const char* id) {
        NewProduct p;
        p.productId = id;
        return p;
    };
    EXPECT_TRUE(ZuBannerConfig::GetNewCharacterPackageList({}).empty()) << "no new products";
    // p_horse has a running promotion and is named as new, but its pack is of another kind.
    EXPECT_TRUE(ZuBannerConfig::GetNewCharacterPackageList({newProduct("p_horse")}).empty()) << "another product";

    // The product that does not fit comes first, so the search has to go past it to reach p_new.
    const auto list = ZuBannerConfig::GetNewCharacterPackageList({newProduct("p_horse"), newProduct("p_new")});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].product->productId, "p_new");
    EXPECT_EQ(list[0].productName, ProductName::NEW_CHARACTER_PACK);
    // The pack row in SetUp lists no goods, so there is nothing the player lacks. The flag is true
    // here although no purchase was recorded.
    EXPECT_TRUE(list[0].purchased) << "a pack without goods is all owned";

    // One second in the past is enough to empty the list, although the new product still names the
    // pack.
    Promote("p_new", -1);
    EXPECT_TRUE(ZuBannerConfig::GetNewCharacterPackageList({newProduct("p_new")}).empty()) << "its promotion ended";
}

} // namespace
