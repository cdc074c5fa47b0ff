// What the item builder draws on a tile for each kind of product and each
// state that matters to the player: the price and its icon, the lock that
// says why it cannot be bought (the last true lock wins), the fade, the sale,
// value and credit tags, the discount only beside a shown price; a tile the
// builder cannot fill is hidden and loses the tap of what it showed before;
// and the order of package entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/PurchaseMethod.h"
#include "features/shop/screens/ZuShopItemBuildManager.h"
#include "platform/lib/DateTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_shop/ShopBuilderFixture.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using namespace shopbuild;
using Build = ZuShopItemBuildManager;
using Duskwarden::Model::PurchaseMethodExtension;

// The sprite name expected beside a gem price. The tables compare it with Icon(), where an empty
// string stands for no icon on show.
constexpr const char* kCellGem = "Common_Icon_Gem";

// Adds readers that look at the one tile `card` as it stands now, so each must be called after the
// rendering it checks. The tests run all their cases over the same card, so a case also shows that
// nothing of the case before it lingers.
class ShopItemBuilderTest : public ShopBuilderFixture {
protected:
    // The sprite name counts only while the icon is shown. A hidden icon gives an empty string
    // even if its widget still carries a name, so one comparison covers both whether the icon is
    // visible and which one it is.
    std::string Icon() const {
        return Shown(card->p_assetIconSprite()) ? card->p_assetIconSprite()->SpriteName() : std::string();
    }
    bool Faded() const { return Shown(card->p_fadeLock()); }
    bool Discounted() const { return Shown(card->p_discount()); }
};

// ---------------------------------------------------------------- the lock step

TEST_F(ShopItemBuilderTest, ALockStepActsOnlyWhenItsFlagHoldsAndATextLessStepOnlyClearsTheFade) {
    // `faded`, `lock` and the price derived from them are the state after the step; each case
    // starts faded, without a lock and with a price.
    struct Case {
        const char* why;
        bool flag;
        const char* text;
        bool faded;
        const char* lock;
    };
    const Case cases[] = {
        {"a false flag changes nothing", false, "Not yet", true, ""},
        {"no text: the fade goes, no lock", true, "", false, ""},
        {"a text locks the tile", true, "Not yet", false, "Not yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each round is put back to an unlocked, faded tile priced 300. The order matters: a
        // rendering clears the fade, so SetFade has to follow RenderItem, or the false flag would
        // have no fade to leave alone.
        card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "300", kCellGem, false);
        card->SetFade(true);
        Build::CheckActiveLock(card, c.flag, c.text, false);
        EXPECT_EQ(Faded(), c.faded);
        EXPECT_EQ(LockText(), c.lock);
        // A lock takes the price with it. "Not yet" therefore leaves an empty price, while the
        // false flag and the empty text both leave the 300 from RenderItem.
        EXPECT_EQ(Price(), *c.lock ? "" : "300");
    }
}

// ---------------------------------------------------------------- characters

TEST_F(ShopItemBuilderTest, ACharacterTileLocksByCurrencyAndOwnershipAndDiscountsOnlyWhatItShowsAPriceFor) {
    // `lock` holds the localization key, not the shown text, and an empty one means no lock.
    // `price` is what remains visible after any lock.
    struct Case {
        const char* why;
        PurchaseMethod method;
        bool owned;
        int promotion; // percent, 0 for none
        const char* lock;
        std::string price;
        bool sale;
        bool discount;
    };
    // The sale tag follows the promotion alone, so it is expected on two locked rows. The discount
    // also needs a visible price, which only the promoted gem row has: 500 less 20 percent is 400.
    const Case cases[] = {
        {"on sale for gems", PurchaseMethod::GEM, false, 0, "", "500", false, false},
        {"points are no shop currency", PurchaseMethod::VORNPOINT, false, 0, "구매불가", "", false, false},
        {"not sold", PurchaseMethod::NONE, false, 0, "구매불가", "", false, false},
        {"owned", PurchaseMethod::GEM, true, 0, "보유중", "", false, false},
        {"owned on promotion: the tag, no discount", PurchaseMethod::GEM, true, 20, "보유중", "", true, false},
        {"promoted", PurchaseMethod::GEM, false, 20, "", "400", true, true},
        {"promoted for points: the tag, no price", PurchaseMethod::VORNPOINT, false, 20, "구매불가", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Promotions live in the shared product manager and outlast a round. Clearing them lets a
        // row without a promotion stand anywhere in the table.
        ZuProductManager::Instance().promotions.clear();
        // Ownership is not a property of the product. The row chooses between character 1, which
        // the tile treats as owned, and character 42, which it does not, and the product id and
        // the sub type have to name the same character.
        Product product = MakeProduct(c.owned ? "char_1" : "char_42", GoodsType::CHARACTER, c.owned ? "1" : "42", 1,
                                      c.method, 500.f);
        if (c.promotion) Promote(product.productId, c.promotion);
        Build::RenderCharacter(card, &product, product.productId);
        EXPECT_EQ(LockText(), *c.lock ? Key(c.lock) : "");
        EXPECT_EQ(Price(), c.price);
        // The icon goes whenever the price goes, so its expectation is derived from the price
        // column and needs none of its own.
        EXPECT_EQ(Icon(), c.price.empty() ? "" : kCellGem);
        EXPECT_EQ(Shown(card->p_saleTag()), c.sale);
        EXPECT_EQ(Discounted(), c.discount);
        if (c.discount) {
            // The price before the promotion moves into the discount label between strike-through
            // marks, while the price label carries the reduced 400.
            EXPECT_EQ(card->p_discountLabel()->Text(), "[s]500[-]");
        }
        // A lock on a character does not fade the tile. The fade belongs to the placeholder drawn
        // when there is no product at all.
        EXPECT_FALSE(Faded());
        EXPECT_TRUE(Shown(card->gameObject()));
    }
    // The character's name and the default skin's picture and grade frame.
    Build::RenderCharacter(card, &Find("char_1"), "char_1");
    EXPECT_EQ(card->p_goodsName()->Text(), GameDB::character()->Find(1)->Name());
    EXPECT_FALSE(Shown(card->p_skinGradeBgSprite())) << "the default skin is Common";
}

// With a null product, the id passed beside it is all there is to show, so it becomes the name.
// The gold tile rendered first gives the last check its meaning: on a card that never had a tap,
// no screen would open anyway.
TEST_F(ShopItemBuilderTest, ACharacterWithoutAProductIsAFadedPlaceholderThatBuysNothing) {
    Build::RenderCategoryShopItem(card, "gold_gem"); // a tap that would open a purchase
    Build::RenderCharacter(card, nullptr, "char_gone");
    EXPECT_EQ(card->p_goodsName()->Text(), "char_gone");
    EXPECT_TRUE(Faded());
    EXPECT_EQ(LockText(), Key("구매불가"));
    Tap(card);
    EXPECT_FALSE(SimpleOpen()) << "the old tap is gone";
}

// ---------------------------------------------------------------- skins

TEST_F(ShopItemBuilderTest, ASkinTileShowsTheLastLockThatHoldsForItsSkinCharacterAndBaseSkin) {
    // One day to either side of now keeps the trial rows well clear of the moment of expiry,
    // however long the test runs.
    const pf::DateTime later = pf::DateTime::Now().AddDays(1);
    const pf::DateTime earlier = pf::DateTime::Now().AddDays(-1);
    struct Case {
        const char* why;
        // The character number times 100 plus the number of the skin: 102 is skin 2 of character
        // 1, and 4202 is skin 2 of character 42.
        int skinType;
        bool skinOwned;
        // Whether the player holds the skin numbered 1 of the same character, which is separate
        // from owning the character.
        bool holdsBase;
        std::optional<pf::DateTime> trialUntil;
        const char* lock;
    };
    // Several rows make two locks true at once to fix which one shows. The missing character beats
    // a running trial, the missing base skin beats the missing character, and owning the skin
    // beats the missing base. Reordering the lock steps in the builder changes these texts.
    const Case cases[] = {
        {"an owned character's skin for gems", 102, false, true, std::nullopt, ""},
        {"a gold skin is limited", 103, false, true, std::nullopt, "한정 스킨"},
        {"owned", 102, true, true, std::nullopt, "보유중"},
        {"another character's skin, its base held", 4202, false, true, std::nullopt, "캐릭터 미보유"},
        {"another character's skin without its base", 4202, false, false, std::nullopt, "스킨 미보유"},
        {"the base skin missing on an owned character", 102, false, false, std::nullopt, "스킨 미보유"},
        {"owned although the character is not", 4202, true, false, std::nullopt, "보유중"},
        {"a running trial of an owned character", 102, false, true, later, "EXPERIENCE_TYPE_BOX"},
        {"an ended trial", 102, false, true, earlier, ""},
        {"a trial of a character not owned", 4202, false, true, later, "캐릭터 미보유"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A base skin held for one row would still be held in the next, and the rows that expect
        // it to be missing would then show a price or another lock.
        ZuPlayerInfo::Get().p_characterSkins->clear();
        // Integer division drops the skin number and adding 1 names the base skin: 4202 / 100 *
        // 100 + 1 is 4201, and 102 gives 101.
        if (c.holdsBase) HoldSkin(c.skinType / 100 * 100 + 1, true);
        CharacterSkin skin;
        skin.characterSkinType = c.skinType;
        // The character number is cut out of the skin number: 102 gives 1 and 4202 gives 42. The
        // remainder by 1000 leaves both as they are.
        skin.characterClass = c.skinType / 100 % 1000;
        skin.owned = c.skinOwned;
        // The kind and the end are set together. The row with the ended trial has the trial kind
        // as well and still expects no lock, so the end date decides and not the kind alone.
        if (c.trialUntil) {
            skin.skinEnableType = Duskwarden::Model::SkinEnableType::EXPERIENCE;
            skin.enableDtm = *c.trialUntil;
        }
        Build::RenderSkin(card, skin);
        EXPECT_EQ(LockText(), *c.lock ? Key(c.lock) : "");
        // As with characters, any lock empties the price; each row without one shows the full
        // 3000, including the ended trial.
        EXPECT_EQ(Price(), *c.lock ? "" : "3000");
        EXPECT_EQ(card->p_goodsName()->Text(), CharacterDB::GetSkinName(c.skinType));
        EXPECT_FALSE(Faded());
    }
}

// Both skins get the same promotion and both base skins are held, so the only thing that separates
// the two tiles is whether the character is owned.
TEST_F(ShopItemBuilderTest, ASkinOnPromotionIsDiscountedOnlyForAnOwnedCharacterAndTheAnimatedGradeFollowsTheRecord) {
    // Promotions go by product id, in which the skin number is padded to five digits: 102 becomes
    // skin_00102 and 4202 becomes skin_04202.
    Promote("skin_00102", 50);
    Promote("skin_04202", 50);
    HoldSkin(101, true);
    HoldSkin(4201, true);
    CharacterSkin mine;
    mine.characterSkinType = 102;
    mine.characterClass = 1;
    Build::RenderSkin(card, mine);
    EXPECT_TRUE(Shown(card->p_saleTag()));
    EXPECT_TRUE(Discounted());
    // 3000 less 50 percent.
    EXPECT_EQ(Price(), "1500");
    EXPECT_EQ(card->p_skinGradeBgSprite()->SpriteName(),
              CharacterDB::GetSkinGradeBgSprite(CharacterDB::ZuE_GRADE::Rare));
    // Only this flag changes between the two renderings, and the frame moves from Rare to Epic.
    // The grade must therefore be worked out from the record on each rendering and not kept from
    // the previous one.
    mine.activeLive2D = true;
    Build::RenderSkin(card, mine);
    EXPECT_EQ(card->p_skinGradeBgSprite()->SpriteName(),
              CharacterDB::GetSkinGradeBgSprite(CharacterDB::ZuE_GRADE::Epic));

    CharacterSkin other;
    other.characterSkinType = 4202;
    other.characterClass = 42;
    Build::RenderSkin(card, other);
    EXPECT_TRUE(Shown(card->p_saleTag())) << "the tag stays over the lock";
    EXPECT_FALSE(Discounted());
}

// Covers both directions of the lookup. Starting from a product id, the tile needs a skin record
// and hides without one; starting from a record, it needs a product and stays visible as a faded
// placeholder without one.
TEST_F(ShopItemBuilderTest, ASkinTileFindsItsRecordOrProductAndOtherwiseOffersNothing) {
    // The product form reads the product manager's skin record.
    ZuProductManager::Instance().SetAllSkinList({});
    Build::RenderCategoryShopItem(card, "skin_00102");
    EXPECT_FALSE(Shown(card->gameObject())) << "no record of the skin";
    CharacterSkin record;
    record.characterSkinType = 102;
    record.characterClass = 1;
    record.owned = true;
    ZuProductManager::Instance().SetAllSkinList({record});
    Build::RenderCategoryShopItem(card, "skin_00102");
    // The failed lookup above hid this same tile, so a rendering that succeeds has to switch it on
    // again.
    EXPECT_TRUE(Shown(card->gameObject()));
    EXPECT_EQ(LockText(), Key("보유중"));

    // A skin no product sells: its number over the placeholder, faded, no tap.
    CharacterSkin unsold;
    unsold.characterSkinType = 101;
    Build::RenderSkin(card, unsold);
    EXPECT_EQ(card->p_goodsName()->Text(), "101");
    EXPECT_TRUE(Faded());
    Tap(card);
    EXPECT_FALSE(PurchaseOpen());
}

// ---------------------------------------------------------------- voice packs and potentials

TEST_F(ShopItemBuilderTest, AVoicePackLocksOnCurrencyAndOwnershipAndItsPromotionShowsThePercent) {
    // The plain state comes first because the steps below build on each other: the promotion needs
    // a pack that is not yet owned, and once the pack is in the inventory its lock would hide the
    // price.
    Build::RenderVoicePack(card, Find("voice_00102"));
    EXPECT_EQ(Price(), "900");
    EXPECT_EQ(Icon(), kCellGem);
    EXPECT_TRUE(Shown(card->p_voiceTicket()));

    // The same voice row as the pack above, sold for gold, so the currency is the only possible
    // cause of the lock.
    Build::RenderVoicePack(card, MakeProduct("voice_gold", GoodsType::CHARACTER_VOICE, "Voice_00102", 1,
                                             PurchaseMethod::GOLD, 900.f));
    EXPECT_EQ(LockText(), Key("구매불가")) << "voice packs sell for gems only";

    Promote("voice_00102", 30);
    Build::RenderVoicePack(card, Find("voice_00102"));
    EXPECT_TRUE(Shown(card->p_valueTag()));
    EXPECT_EQ(card->p_valueTag()->GetComponentInChildren<pf::ui::Label>()->Text(), "30%");
    // 900 less 30 percent.
    EXPECT_EQ(Price(), "630") << "the character is owned";

    // The pack counts as owned through the inventory, under the goods type and the sub type the
    // product carries. The promotion is still running, so the missing discount below comes from
    // the lock and not from a lack of promotion.
    ZuPlayerInfo::Get().p_invenManager->Update(
        Duskwarden::Model::InvenGoods(GoodsType::CHARACTER_VOICE, "Voice_00102", 1), false);
    Build::RenderVoicePack(card, Find("voice_00102"));
    EXPECT_EQ(LockText(), Key("보유중"));
    EXPECT_FALSE(Discounted());

    Build::RenderVoicePack(card, MakeProduct("voice_x", GoodsType::CHARACTER_VOICE, "Voice_999", 1,
                                             PurchaseMethod::GEM, 900.f));
    EXPECT_FALSE(Shown(card->gameObject())) << "a voice row the table lacks";
}

// In these rows the days are the amount less two, but at least one: 2 and 3 both give 1, 4 gives 2
// and 9 gives 7. Amount 2 is the row that catches a missing lower bound, since it would show 0.
TEST_F(ShopItemBuilderTest, APotentialShowsItsDaysAnyCurrencyAndTheLeagueItOpensAt) {
    struct Case {
        int amount;
        const char* days;
    };
    for (const Case& c : {Case{2, "1"}, Case{3, "1"}, Case{4, "2"}, Case{9, "7"}}) {
        SCOPED_TRACE(c.amount);
        Build::RenderPotential(card, MakeProduct("potential_heal", GoodsType::POTENTIAL_SKILL, "WIDE_HEAL", c.amount,
                                                 PurchaseMethod::VORNPOINT, 1500.f));
        EXPECT_EQ(card->p_goodsDesc()->Text(), pf::Format(Key("{0}일"), c.days));
    }
    // The tile still shows the last product of the loop. Points are accepted here although they
    // lock a character, and the price stays visible under the fade: the league requirement is
    // drawn as a fade with its own text and not as a lock, which would empty the price.
    EXPECT_EQ(Price(), "1500");
    EXPECT_EQ(Icon(), PurchaseMethodExtension::GetSpriteName(PurchaseMethod::VORNPOINT));
    EXPECT_TRUE(Faded()) << "a mouse league player";
    // The key contains a backslash and the letter n as two separate characters. Written with a
    // real line break it would be a different key.
    EXPECT_EQ(card->p_fadeLockLabel()->Text(),
              pf::Format(Key("{0} 리그부터\\n구매 가능"),
                         Duskwarden::Model::LeagueExtension::GetLocalizationName(Duskwarden::Model::League::FOX5)));

    // The requirement includes its own league: FOX5 may buy, the league just below may not.
    // Running the lower one first also makes the second pass prove that an existing fade is
    // lifted.
    for (const auto league : {Duskwarden::Model::League::ELEPHANT1, Duskwarden::Model::League::FOX5}) {
        Duskwarden::Model::User user;
        user.league = league;
        ZuPlayerInfo::Get().UpdateUserData(user);
        Build::RenderPotential(card, Find("potential_heal"));
        EXPECT_EQ(Faded(), league == Duskwarden::Model::League::ELEPHANT1) << "one below the minimum, then at it";
    }
    // The player goes back to a league that is too low, so that only ownership can explain the
    // missing fade. The skill number has to be the one potential_heal grants, or the tile would
    // stay faded.
    Duskwarden::Model::User mouse;
    mouse.league = Duskwarden::Model::League::MOUSE1;
    ZuPlayerInfo::Get().UpdateUserData(mouse);
    Duskwarden::Model::UserPotentialSkill held;
    held.skillId = 5001;
    ZuPlayerInfo::Get().p_potentialList->push_back(held);
    Build::RenderPotential(card, Find("potential_heal"));
    EXPECT_FALSE(Faded()) << "an owned potential is never held back";
}

// ---------------------------------------------------------------- ordinary products, deals, memberships

TEST_F(ShopItemBuilderTest, AnOrdinaryProductShowsItsPriceByCurrencyAndABoughtOneIsDoneForToday) {
    // Recorded before the loop, and it concerns one id only; the other rows show that a purchase
    // does not spill over to other products.
    BoughtToday("revive");
    // `faded` also serves as the expectation for the grey picture, since a product bought today
    // gets both and an unbuyable one gets neither.
    struct Case {
        const char* id;
        std::string price;
        std::string icon;
        const char* lock;
        bool faded;
        bool credit;
    };
    // The store price is split into two literals on purpose. A hex escape swallows every hex digit
    // after it, so "30" written directly behind the last escape would become part of it. An icon
    // is expected for the gem price only: free, store and locked tiles have none.
    const Case cases[] = {
        {"gold_gem", "120", kCellGem, "", false, false},
        {"daily_em", Key("무료"), "", "", false, false},
        {"gem_iap", "\xEF\xBF\xA5" "30", "", "", false, true},
        {"box_credit", "", "", "구매불가", false, false},
        {"revive", "", "", "구매완료", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Build::RenderCategoryShopItem(card, c.id);
        EXPECT_EQ(Price(), c.price);
        EXPECT_EQ(Icon(), c.icon);
        EXPECT_EQ(LockText(), *c.lock ? Key(c.lock) : "");
        EXPECT_EQ(Faded(), c.faded);
        EXPECT_EQ(card->p_productTexture()->IsGray(), c.faded);
        EXPECT_EQ(Shown(card->p_creditTag()), c.credit);
        EXPECT_TRUE(Shown(card->gameObject()));
    }
    Build::RenderCategoryShopItem(card, "gold_gem");
    EXPECT_EQ(card->p_goodsName()->Text(), ZuProductConfig::GetLocalizationName(ProductName::GOLD_5600));
    EXPECT_EQ(card->p_productSprite()->SpriteName(), "Shop_Gold_01");

    // Two reasons to draw nothing: a product that exists but is a package, which this entry point
    // does not draw, and an id that names no product.
    for (const char* hidden : {"pack_daily_a", "no_such_product"}) {
        // A proper tile is drawn before each hidden one. Without it the second pass would start
        // from a tile that is already hidden and prove nothing.
        Build::RenderCategoryShopItem(card, "gold_gem");
        Build::RenderCategoryShopItem(card, hidden);
        EXPECT_FALSE(Shown(card->gameObject())) << hidden;
    }
}

// The currency and amount come from the deal and not from the product it names: gold_gem costs 120
// in its own tile and 30 here.
TEST_F(ShopItemBuilderTest, ADailyDealIsFreeBelowOneAndABoughtDealIsFadedGreyAndDone) {
    struct Case {
        const char* why;
        PurchaseMethod method;
        int amount;
        bool bought;
        std::string price;
        std::string icon;
        const char* lock;
    };
    // The amounts 0 and 1 mark the boundary between free and paid. A free deal also drops the
    // currency icon, whichever currency it names, and a currency the shop does not take locks the
    // tile without fading it.
    const Case cases[] = {
        {"gems", PurchaseMethod::GEM, 30, false, "30", kCellGem, ""},
        {"free gems", PurchaseMethod::GEM, 0, false, Key("무료"), "", ""},
        {"free gold", PurchaseMethod::GOLD, 0, false, Key("무료"), "", ""},
        {"one gem", PurchaseMethod::GEM, 1, false, "1", kCellGem, ""},
        {"points", PurchaseMethod::VORNPOINT, 30, false, "", "", "구매불가"},
        {"bought", PurchaseMethod::GEM, 30, true, "", "", "구매완료"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        UserDailyProduct deal;
        deal.productId = "gold_gem";
        deal.paySubType = c.method;
        deal.payAmount = c.amount;
        deal.purchased = c.bought;
        Build::RenderDailyProduct(card, deal);
        EXPECT_EQ(Price(), c.price);
        EXPECT_EQ(Icon(), c.icon);
        EXPECT_EQ(LockText(), *c.lock ? Key(c.lock) : "");
        // Only the purchase fades and greys a deal. The row for points is locked too, but it keeps
        // its colours.
        EXPECT_EQ(Faded(), c.bought);
        EXPECT_EQ(card->p_productTexture()->IsGray(), c.bought);
    }
    // The form that takes a pointer accepts null and hides the tile, which the loop left visible
    // with a bought deal.
    Build::RenderDailyProduct(card, nullptr);
    EXPECT_FALSE(Shown(card->gameObject()));
}

// Memberships are looked up by product name instead of id. The second rendering must also remove
// the gem icon the first one left, and the third finds no product and leaves the tile as it is,
// where a category tile would hide.
TEST_F(ShopItemBuilderTest, AMembershipShowsItsValueTagAndAStorePriceWithoutIcon) {
    Build::RenderMembership(card, ProductName::REVIVE_1000, "x2");
    EXPECT_EQ(Price(), "200");
    EXPECT_EQ(Icon(), kCellGem);
    EXPECT_TRUE(Shown(card->p_valueTag()));
    EXPECT_EQ(card->p_valueTag()->GetComponentInChildren<pf::ui::Label>()->Text(), "x2");
    Build::RenderMembership(card, ProductName::GEM_250, "+10%");
    EXPECT_EQ(Price(), "\xEF\xBF\xA5" "30");
    EXPECT_EQ(Icon(), "");
    EXPECT_FALSE(Faded());
    Build::RenderMembership(card, ProductName::GOLD_31500, "x3"); // no such product
    EXPECT_EQ(Price(), "\xEF\xBF\xA5" "30") << "untouched when the product file names no product";
}

// ---------------------------------------------------------------- packages

TEST_F(ShopItemBuilderTest, APackageTileShowsWhyItIsSoldOutItsPriceAndItsSkin) {
    // Packages use a tile class of their own, so `card` plays no part here. The same tile is
    // reused for all the cases and for the hidden ones after them.
    auto* package = MakeTile<ZuUIL_ShopPackageItem>(ZuUIL_ShopPackageItem::TEMPLATE_NAME);
    ASSERT_NE(package, nullptr);
    const PackData* daily = GameDB::product()->FindPackData("DAILY_PACK_A");
    const PackData* starter = GameDB::product()->FindPackData("BEGINNERS_PACK");
    const PackData* skinVoice = GameDB::product()->FindPackData("NICKY_ACTUATION_PACK_01");
    // An empty `soldOut` means the package can still be bought and no overlay is expected.
    struct Case {
        const char* id;
        const PackData* pack;
        bool bought;
        std::string soldOut;
        std::string price;
        std::string icon;
    };
    // 10 percent off a full price of 100 gives the 90 expected for the daily pack, and it stays 90
    // once the pack is sold out.
    Promote("pack_daily_a", 10);
    // The rows depend on their order. A purchase recorded for one row is not taken back, so the
    // daily pack has to appear unbought before it appears bought. A sold-out package keeps its
    // price under the overlay, unlike an item tile, whose lock empties it.
    const Case cases[] = {
        {"pack_daily_a", daily, false, "", "90", kCellGem},
        {"pack_daily_a", daily, true, Key("SHOP_RECOMMEND_SOLDOUT_BTN_01"), "90", kCellGem},
        {"pack_beginners", starter, true, Key("구매완료"), "\xEF\xBF\xA5" "68", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.bought) BoughtEver(c.id);
        // The package info is built only now because it reads the purchase history while it is
        // constructed; one built before BoughtEver would still say unbought.
        Build::RenderPackage(package, ZuShopPackageItemInfo(Find(c.id), *c.pack), false);
        EXPECT_TRUE(Shown(package->gameObject()));
        EXPECT_EQ(Shown(package->p_soldOutObject()), !c.soldOut.empty());
        if (!c.soldOut.empty()) {
            EXPECT_EQ(package->p_soldOutLabel()->Text(), c.soldOut);
        }
        EXPECT_EQ(package->p_priceLabel()->Text(), c.price);
        EXPECT_EQ(package->p_assetSprite()->SpriteName(), c.icon);
        EXPECT_FALSE(Shown(package->p_skinVoice()));
    }

    Build::RenderPackage(package, ZuShopPackageItemInfo(Find("pack_skinvoice"), *skinVoice), true);
    EXPECT_TRUE(Shown(package->p_skinVoice()));
    // The skin number is not passed in. The tile has to find skin 102 through the contents of the
    // pack.
    EXPECT_EQ(package->p_packageSkinVoice()->p_fullTexture()->MainTexture(), CharacterDB::GetSkinTexture(102, false));
    EXPECT_EQ(package->p_backgroundSprite()->SpriteName(), "Package_Limited");

    struct Hidden {
        const char* why;
        Product product;
        const PackData* pack;
    };
    const Hidden hidden[] = {
        {"an actuation pack without a skin", Find("pack_noskin"), GameDB::product()->FindPackData("EVA_ACTUATION_PACK_01")},
        {"a product the product file does not name",
         MakeProduct("pack_unnamed", GoodsType::PACK, "DAILY_PACK_A", 1, PurchaseMethod::GEM, 100.f), daily},
    };
    for (const Hidden& h : hidden) {
        SCOPED_TRACE(h.why);
        // A good package goes first, so that there is a visible tile to hide and an old tap to
        // lose.
        Build::RenderPackage(package, ZuShopPackageItemInfo(Find("pack_daily_a"), *daily), false);
        Build::RenderPackage(package, ZuShopPackageItemInfo(h.product, *h.pack), false);
        EXPECT_FALSE(Shown(package->gameObject()));
        Tap(package);
        EXPECT_FALSE(PurchaseOpen()) << "the tap of the daily pack is gone";
    }
    // A null product hides the tile even though a valid pack row and a valid product name come
    // with it.
    Build::RenderPackage(package, nullptr, daily, ProductName::DAILY_PACK_A, false, false, pf::DateTime::MinValue);
    EXPECT_FALSE(Shown(package->gameObject()));
}

// Fixes the sort order of the package list. Each criterion counts only when those before it are
// equal, so changing their sequence changes what the player sees first.
TEST_F(ShopItemBuilderTest, PackageEntriesGoUnboughtFirstThenByEndThenByKindThenByName) {
    const pf::DateTime soon = pf::DateTime::Now().AddDays(1);
    const pf::DateTime late = pf::DateTime::Now().AddDays(5);
    // Fills just the fields the order depends on and leaves the rest at the same defaults on both
    // sides, so no other field can decide a comparison.
    const auto entry = [](ProductName name, PackDetailType kind, pf::DateTime end, bool bought) {
        ZuShopPackageItemInfo info;
        info.productName = name;
        info.packData.packDetailType = kind;
        info.expiredTime = end;
        info.isPurchased = bought;
        return info;
    };
    using N = ProductName;
    using K = PackDetailType;
    struct Case {
        const char* why;
        ZuShopPackageItemInfo first, second;
    };
    // The first row sets the two leading criteria against each other: the unbought pack ends in
    // five days, the bought one tomorrow, and the unbought one still wins. A package without an
    // end carries the smallest possible date, which puts it ahead of any real end.
    const Case cases[] = {
        {"unbought before bought, even when it ends later", entry(N::BEGINNERS_PACK, K::STARTER, late, false),
         entry(N::BEGINNERS_PACK, K::STARTER, soon, true)},
        {"no end before an end", entry(N::DAILY_PACK_C, K::DAILY, pf::DateTime::MinValue, false),
         entry(N::BEGINNERS_PACK, K::NONE, soon, false)},
        {"the earlier end", entry(N::DAILY_PACK_C, K::DAILY, soon, false),
         entry(N::BEGINNERS_PACK, K::NONE, late, false)},
        {"the smaller kind at the same end", entry(N::DAILY_PACK_C, K::LEAGUE_UP, soon, false),
         entry(N::BEGINNERS_PACK, K::DAILY, soon, false)},
        {"the smaller name of one kind", entry(N::DAILY_PACK_A, K::DAILY, soon, false),
         entry(N::DAILY_PACK_B, K::DAILY, soon, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both directions are checked because sorting relies on them agreeing. A comparison that
        // answered "smaller" either way round would pass the first line alone.
        EXPECT_LT(c.first.CompareTo(c.second), 0);
        EXPECT_GT(c.second.CompareTo(c.first), 0);
    }
    const ZuShopPackageItemInfo same = entry(N::DAILY_PACK_A, K::DAILY, soon, false);
    EXPECT_EQ(same.CompareTo(entry(N::DAILY_PACK_A, K::DAILY, soon, false)), 0);

    // Bought is what the histories say; a new-character pack is bought once
    // all it holds is owned.
    BoughtEver("pack_daily_a");
    EXPECT_TRUE(ZuShopPackageItemInfo(Find("pack_daily_a"), *GameDB::product()->FindPackData("DAILY_PACK_A")).isPurchased);
    // The counterpart to the line above: the history holds a purchase, but of another product, so
    // this pack stays unbought.
    EXPECT_FALSE(
        ZuShopPackageItemInfo(Find("pack_beginners"), *GameDB::product()->FindPackData("BEGINNERS_PACK")).isPurchased);
    // Building from a tuple takes the end as given and derives the product name from the product.
    // The empty pack data shows that the name does not come from there.
    const ZuShopPackageItemInfo fromTuple(std::make_tuple(Find("pack_daily_a"), PackData{}, soon));
    EXPECT_EQ(fromTuple.productName, N::DAILY_PACK_A);
    EXPECT_EQ(fromTuple.expiredTime.Ticks(), soon.Ticks());
}

} // namespace
