// The shop tiles as their templates make them: the price, the lock that
// holds back one price, the discount, the tags a rendering clears, the skin
// grade frame, the picture's offset, the daily DNA deal without its
// signature row, and the package tile's countdown and sold-out overlay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/model/GoodsTexts.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "features/shop/screens/ZuUIL_ShopPackageItem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/NamedPictures.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::UserDailyProduct;

constexpr const char* kGem = "Common_Icon_Gem";

// Drives the tiles directly, with texts and prices already worked out, so a failure here lies in
// the tile and not in the rules that choose what it shows.
class ShopItemCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order is fixed: the scene has to exist and both registrations have to be done before
        // anything is instantiated, because the tile is found by its template name among the
        // registered ones.
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        card = Make<ZuUIL_ShopItem>(ZuUIL_ShopItem::TEMPLATE_NAME);
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // `card` without checking it again.
        ASSERT_NE(card, nullptr);
    }
    // Runs while `engine` is still alive, since the members of a test are destroyed only after
    // TearDown.
    void TearDown() override { pf::Application::Reset(); }

    // Gives null when the template cannot be instantiated or does not carry the wanted component,
    // which is why callers assert on the result. Init runs here, so a tile that is returned is
    // ready to be rendered.
    template <class T>
    T* Make(const char* templateName) {
        pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate(templateName);
        T* tile = object ? object->GetComponent<T>() : nullptr;
        if (tile) tile->Init();
        return tile;
    }
    // Looks only at the object's own switch, not at its parents, and treats null as hidden. A part
    // inside a hidden parent can therefore count as shown; where that matters, a test has to ask
    // for ActiveInHierarchy.
    static bool Shown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }
    static bool Shown(const pf::Component* part) { return part && part->gameObject()->ActiveSelf(); }
    std::string Price() const { return card->p_priceLabel()->Text(); }
    std::string LockText() const { return card->p_notLabel()->Text(); }
    static std::string NotPurchasable() { return LocalizationDB::Dynamic("구매불가"); }

    // Constructed with the test, before SetUp starts the scene, and destroyed after TearDown.
    pf::Engine engine;
    ZuUIL_ShopItem* card = nullptr;
};

// ---------------------------------------------------------------- price and lock

TEST_F(ShopItemCardsTest, AZeroOrEmptyPriceLocksTheTileWithoutPriceOrIcon) {
    struct Case {
        const char* price;
        bool locked;
    };
    // The price is judged as text, not as a number: exactly "0" and the empty string lock the
    // tile, while "00" passes as an ordinary price and is shown as written.
    for (const Case& c : {Case{"0", true}, Case{"", true}, Case{"1500", false}, Case{"00", false}}) {
        SCOPED_TRACE(std::string("price \"") + c.price + "\"");
        card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "999", kGem, false); // a price shown before
        card->SetPriceLabel(c.price, kGem);
        EXPECT_EQ(LockText(), c.locked ? NotPurchasable() : "");
        EXPECT_EQ(Price(), c.locked ? "" : c.price);
        EXPECT_EQ(Shown(card->p_assetIconSprite()), !c.locked);
        // The sprite name has to be emptied as well as the icon hidden, so that nothing old
        // returns if the icon is switched on again.
        EXPECT_EQ(card->p_assetIconSprite()->SpriteName(), c.locked ? "" : kGem);
        EXPECT_FALSE(card->p_isActiveLock()) << "the lock holds back only the price it came with";
    }
}

// SetActiveLock arms a lock which the next SetPriceLabel uses up: that call shows the lock text
// instead of its price. The same call made again then shows 1500.
TEST_F(ShopItemCardsTest, ALockHoldsBackExactlyOnePriceAndARenderingClearsIt) {
    card->SetActiveLock("Not yet");
    card->SetPriceLabel("1500", kGem);
    EXPECT_EQ(LockText(), "Not yet");
    EXPECT_EQ(Price(), "");
    EXPECT_FALSE(Shown(card->p_assetIconSprite()));
    card->SetPriceLabel("1500", kGem);
    EXPECT_EQ(Price(), "1500");
    EXPECT_TRUE(Shown(card->p_assetIconSprite()));

    // A full rendering discards a waiting lock before it sets its own price, so the 300 is shown
    // at once. A lock meant for a new rendering therefore has to be set after RenderItem.
    card->SetActiveLock("Not yet");
    card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "300", kGem, false);
    EXPECT_EQ(LockText(), "");
    EXPECT_EQ(Price(), "300");
}

TEST_F(ShopItemCardsTest, TheDiscountStrikesThroughTheShownPriceUnlessTheTileIsLocked) {
    card->SetPriceLabel("1500", kGem);
    // The argument is the new price itself and not a percentage or a reduction: 1200 replaces the
    // 1500, which moves to the struck-through label.
    card->SetDiscount(1200);
    EXPECT_TRUE(Shown(card->p_discount()));
    EXPECT_EQ(card->p_discountLabel()->Text(), "[s]1500[-]");
    EXPECT_EQ(Price(), "1200");

    // A price of "0" locked and released the tile at once: the discount shows.
    card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "0", kGem, false);
    card->SetDiscount(1200);
    EXPECT_TRUE(Shown(card->p_discount()));
    // The struck-through text repeats what the price label showed, which was nothing here, so only
    // the marks remain.
    EXPECT_EQ(card->p_discountLabel()->Text(), "[s][-]");
    EXPECT_EQ(Price(), "1200");

    card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "1500", kGem, false);
    // Set after the rendering, this lock has not been used up by any price and is still active
    // when the discount arrives. That is the difference from the "0" above, whose lock was already
    // spent.
    card->SetActiveLock("Not yet");
    card->SetDiscount(1200);
    EXPECT_FALSE(Shown(card->p_discount()));
    EXPECT_EQ(Price(), "");
}

// ---------------------------------------------------------------- tags, frames, pictures

TEST_F(ShopItemCardsTest, EveryRenderingClearsTheTagsSetBeforeIt) {
    // Switches on everything a rendering has to clean up. Grade 3 is above Common, so both frame
    // sprites really appear, and the fade gets a text so that its label can be seen to be emptied
    // too.
    auto setEveryTag = [this] {
        card->SetSaleTag(true);
        card->SetValueTag("x2");
        card->SetCreditTag(true);
        card->SetLive2dTag(true);
        card->SetFade(true, "Sold");
        card->SetSkinGradeSprite(3);
    };
    auto tagsClear = [this] {
        return !Shown(card->p_saleTag()) && !Shown(card->p_valueTag()) && !Shown(card->p_creditTag()) &&
               !Shown(card->p_live2dTag()) && !Shown(card->p_fadeLock()) && card->p_fadeLockLabel()->Text().empty() &&
               !Shown(card->p_skinGradeBgSprite()) && !Shown(card->p_skinGradeLineSprite());
    };
    setEveryTag();
    card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "300", kGem, false);
    EXPECT_TRUE(tagsClear()) << "item";
    // The tags are set anew before each kind of rendering, because the one before has just cleared
    // them and the check would otherwise pass on its own.
    setEveryTag();
    card->RenderVoicePackItem("Voice", nullptr, "300", kGem);
    EXPECT_TRUE(tagsClear()) << "voice pack";
    EXPECT_TRUE(Shown(card->p_voiceTicket()));
    setEveryTag();
    card->RenderPotentialItem("Potential", nullptr, "Icon", "desc", "Lv 3", kGem);
    EXPECT_TRUE(tagsClear()) << "potential";
    // The ticket belongs to the voice pack alone, and the potential rendered over it has to take
    // it away.
    EXPECT_FALSE(Shown(card->p_voiceTicket()));
    // The price label takes whatever text is not empty or "0"; nothing requires it to be a number.
    EXPECT_EQ(Price(), "Lv 3");
}

// A card shows only the pictures its rendering fills: an empty picture
// widget left on a card is a blank the player sees.
TEST_F(ShopItemCardsTest, EachRenderingShowsOnlyThePicturesItFills) {
    // The picture source is set up first and the tile made after it, so that the ticket's texture
    // can be recognised by name at the end. The card from SetUp was made without it.
    const dwtest::NamedPictures pictures;
    ZuUIL_ShopItem* tile = Make<ZuUIL_ShopItem>(ZuUIL_ShopItem::TEMPLATE_NAME);
    ASSERT_NE(tile, nullptr);
    // Asks about the whole chain of parents, unlike Shown. The face sits on the ticket, so its own
    // switch may be on while the player sees nothing.
    auto shownIn = [](const pf::Component* part) { return part && part->gameObject()->ActiveInHierarchy(); };
    EXPECT_FALSE(shownIn(tile->p_productTexture())) << "a new card holds no picture yet";
    EXPECT_FALSE(shownIn(tile->p_voiceCharacterTexture())) << "the face is on the hidden ticket";

    // The checks compare addresses, so this one picture has to live as long as the tile is
    // rendered with it.
    pf::Texture2D face(4, 4);
    struct Case {
        const char* name;
        // Each rendering is wrapped in a function, so it runs inside the loop and over what the
        // previous case left on the tile.
        std::function<void()> render;
        bool texture, sprite, ticket;
    };
    // The order is part of the test. The plain item must remove the skin's texture, and the
    // potential must remove the ticket and face of the voice pack; sorted otherwise, those rows
    // would have nothing to remove.
    const std::vector<Case> cases = {
        {"skin", [&] { tile->RenderCharacterSkinItem("Skin", &face, "30", kGem, 1, pf::Rect(0.f, 0.f, 0.f, 0.f)); },
         true, false, false},
        {"item after a skin", [&] { tile->RenderItem("Gold", nullptr, "Gold_Pile", "", "300", kGem, false); }, false,
         true, false},
        {"voice pack", [&] { tile->RenderVoicePackItem("Voice", &face, "15", kGem); }, false, true, true},
        {"potential after a voice pack",
         [&] { tile->RenderPotentialItem("Potential", nullptr, "Icon", "", "100", kGem); }, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.render();
        EXPECT_EQ(shownIn(tile->p_productTexture()), c.texture);
        if (c.texture) EXPECT_EQ(tile->p_productTexture()->MainTexture(), &face);
        EXPECT_EQ(shownIn(tile->p_productSprite()), c.sprite);
        EXPECT_EQ(Shown(tile->p_voiceTicket()), c.ticket);
        EXPECT_EQ(shownIn(tile->p_voiceCharacterTexture()), c.ticket) << "the face shows with its ticket";
    }
    // The last case hid the ticket again, so the voice pack is rendered once more before its
    // pictures are examined.
    tile->RenderVoicePackItem("Voice", &face, "15", kGem);
    EXPECT_EQ(tile->p_voiceCharacterTexture()->MainTexture(), &face);
    // The ticket is an object with a texture widget of its own, separate from the face it carries.
    auto* ticket = tile->p_voiceTicket()->GetComponent<pf::ui::TextureWidget>();
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(dwtest::NamedPictures::NameOf(ticket->MainTexture()), ZuUIL_ShopItem::VOICE_TICKET_TEXTURE);
}

// The last argument says whether the item was bought. The second rendering matters as much as the
// first: the widgets are reused, so grey and fade have to be taken back for an item that was not
// bought.
TEST_F(ShopItemCardsTest, ABoughtItemFadesAndGreysItsPicture) {
    card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "300", kGem, true);
    EXPECT_TRUE(Shown(card->p_fadeLock()));
    EXPECT_TRUE(card->p_productTexture()->IsGray());
    EXPECT_EQ(card->p_goodsName()->Text(), "Gold");
    EXPECT_EQ(card->p_goodsDesc()->Text(), "desc");
    card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "300", kGem, false);
    EXPECT_FALSE(Shown(card->p_fadeLock()));
    EXPECT_FALSE(card->p_productTexture()->IsGray());
}

TEST_F(ShopItemCardsTest, TheSkinGradeFrameShowsAboveCommonOnly) {
    using Grade = CharacterDB::ZuE_GRADE;
    // 1 and 2 lie on either side of the limit: up to 1 both frame sprites are hidden, from 2 on
    // both are shown, each with the name that belongs to its grade.
    for (int grade : {0, 1, 2, 5}) {
        SCOPED_TRACE(grade);
        card->SetSkinGradeSprite(grade);
        const bool shown = grade > 1;
        EXPECT_EQ(Shown(card->p_skinGradeBgSprite()), shown);
        EXPECT_EQ(Shown(card->p_skinGradeLineSprite()), shown);
        if (shown) {
            EXPECT_EQ(card->p_skinGradeBgSprite()->SpriteName(),
                      CharacterDB::GetSkinGradeBgSprite(static_cast<Grade>(grade)));
            EXPECT_EQ(card->p_skinGradeLineSprite()->SpriteName(),
                      CharacterDB::GetSkinGradeLineSprite(static_cast<Grade>(grade)));
        }
    }
}

TEST_F(ShopItemCardsTest, ASkinPictureTakesOnlyTheOffsetOfItsRectangleAndASpriteReplacesIt) {
    pf::ui::TextureWidget* texture = card->p_productTexture();
    // Four known values are put in first, so that the checks can tell which parts of the rectangle
    // a rendering replaces and which it leaves.
    texture->SetUvRect(pf::Rect(0.3f, 0.f, 0.5f, 0.25f));
    pf::Texture2D picture(4, 4);
    card->RenderCharacterSkinItem("Skin", &picture, "900", kGem, 2, pf::Rect(0.f, 0.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(texture->UvRect().x, 0.3f) << "an all-zero rectangle leaves the picture";
    // A skin picture is also moved 4 units to the right, whether or not its rectangle carries an
    // offset.
    EXPECT_EQ(texture->transform()->LocalPosition().x, 4.f);
    // The width and height of 0.9 are there to be ignored: of this rectangle only x and y arrive,
    // and the widget keeps its 0.5 by 0.25.
    card->RenderCharacterSkinItem("Skin", &picture, "900", kGem, 2, pf::Rect(0.1f, 0.2f, 0.9f, 0.9f));
    EXPECT_FLOAT_EQ(texture->UvRect().x, 0.1f);
    EXPECT_FLOAT_EQ(texture->UvRect().y, 0.2f);
    EXPECT_FLOAT_EQ(texture->UvRect().width, 0.5f) << "the size stays the template's";
    EXPECT_FLOAT_EQ(texture->UvRect().height, 0.25f);
    EXPECT_TRUE(Shown(texture));
    EXPECT_FALSE(Shown(card->p_productSprite()));
    EXPECT_TRUE(Shown(card->p_skinGradeBgSprite()));

    card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "300", kGem, false);
    // The texture is let go as well as hidden, so the tile no longer points to a skin picture it
    // does not show.
    EXPECT_EQ(texture->MainTexture(), nullptr);
    EXPECT_FALSE(Shown(texture));
    EXPECT_TRUE(Shown(card->p_productSprite()));
    EXPECT_EQ(card->p_productSprite()->SpriteName(), "Gold_Pile");
    // The shift of a skin picture has to be undone, or the next kind of tile would inherit it.
    EXPECT_EQ(texture->transform()->LocalPosition().x, 0.f);
}

TEST_F(ShopItemCardsTest, ADailyDnaDealWithoutItsSignatureRowShowsOnlyNamePriceAndFade) {
    UserDailyProduct deal;
    deal.productId = "dna_daily";
    deal.buyGoodsType = GoodsType::DNA;
    // No signature row carries this sub type. The tile then does without the description, the icon
    // and the reroll tag, but still has to finish the name, the price and the fade.
    deal.buySubType = "Nobody-A_GROWTH";
    // Marked as bought so that the fade shows the rendering went on to the end despite the missing
    // row.
    deal.purchased = true;
    card->RenderDailyItem(deal, "120", kGem);
    EXPECT_EQ(card->p_goodsName()->Text(), deal.GetLocalizationName());
    EXPECT_EQ(card->p_goodsDesc()->Text(), "");
    EXPECT_EQ(Price(), "120");
    EXPECT_TRUE(Shown(card->p_fadeLock()));
    EXPECT_FALSE(Shown(card->p_reRollTag()));
    // The icon is created only when a deal has a signature to show, so on this fresh card it does
    // not exist yet.
    EXPECT_EQ(card->p_dnaIcon(), nullptr);
}

TEST_F(ShopItemCardsTest, ADailyDnaDealShowsItsSignatureIconOnceAndTheRerollTag) {
    SignatureData row;
    row.code = 1;
    row.characterClass = 1;
    row.signatureType = ZuScript::GameDB::ZuE_SignatureType::A_GROWTH;
    // This text links the row to the deal: it has to equal the deal's buySubType exactly, or the
    // tile behaves as in the test above.
    row.goodsSubType = "Zividu-A_GROWTH";
    SignatureDB::Model model;
    model.signatureList = {row};
    // The table is shared by the whole program, so it has to be in place before the deal is
    // rendered and removed when the test ends.
    GameDB::set_signature(std::make_shared<SignatureDB>(model));
    UserDailyProduct deal;
    deal.productId = "dna_daily";
    deal.buyGoodsType = GoodsType::DNA;
    deal.buySubType = "Zividu-A_GROWTH";
    card->RenderDailyItem(deal, "120", kGem);
    ZuUIL_Dna_Icon* icon = card->p_dnaIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(Shown(icon));
    EXPECT_EQ(icon->transform()->parent()->gameObject()->Name(), "Goods");
    EXPECT_EQ(icon->transform()->LocalPosition().x, 10.f);
    EXPECT_FLOAT_EQ(icon->transform()->LocalScale().y, 0.8f);
    // The description is built from the two halves of the sub type: "Zividu-A_GROWTH" gives the
    // character and the signature kind.
    EXPECT_EQ(card->p_goodsDesc()->Text(), GoodsTexts::GetSignatureName("Zividu", "A_GROWTH"));
    EXPECT_TRUE(Shown(card->p_reRollTag()));
    EXPECT_FALSE(Shown(card->p_fadeLock()));

    // The next deal reuses the icon; a rendering of another kind hides it.
    card->RenderDailyItem(deal, "120", kGem);
    // The same pointer comes back, so the icon is created once per tile and filled again. A tile
    // that made a new one each time would pile up icons under "Goods".
    EXPECT_EQ(card->p_dnaIcon(), icon);
    card->RenderItem("Gold", nullptr, "Gold_Pile", "desc", "300", kGem, false);
    EXPECT_FALSE(Shown(icon));
    EXPECT_FALSE(Shown(card->p_reRollTag()));
    // Takes the one-row table away again, so that later tests do not find it.
    GameDB::Clear();
}

// ---------------------------------------------------------------- package tiles

TEST_F(ShopItemCardsTest, APackageCountsDownToItsEndUntilItIsSoldOut) {
    // Holds the time still while it lives, so the end two days ahead stays two days ahead whatever
    // the speed of the run.
    pf::ManualWallClock clock{pf::DateTime(2026, 12, 27, 10, 0, 0, pf::DateTimeKind::Utc)};
    auto* package = Make<ZuUIL_ShopPackageItem>(ZuUIL_ShopPackageItem::TEMPLATE_NAME);
    ASSERT_NE(package, nullptr);
    ZuUIL_ExpiredTimeLabel* time = package->p_expiredTimeLabel();
    const pf::DateTime end = pf::DateTime::Now().AddDays(2);

    package->RenderPackageItem("Package_Starter", kGem, "Starter", "990", "", end, true);
    // An end date and an empty sold-out text together start the countdown.
    EXPECT_TRUE(Shown(time));
    EXPECT_TRUE(time->IsRunning());
    EXPECT_FALSE(Shown(package->p_soldOutObject()));
    // The last argument chooses the background between the limited and the normal one; the
    // "Package_Starter" passed as the first argument does not end up in this sprite.
    EXPECT_EQ(package->p_backgroundSprite()->SpriteName(), "Package_Limited");
    EXPECT_EQ(package->p_nameLabel()->Text(), "Starter");
    EXPECT_EQ(package->p_priceLabel()->Text(), "990");

    package->RenderPackageItem("Package_Starter", kGem, "Starter", "990", "Bought", end, true);
    // The sold-out text is also the switch: any text shows the overlay and hides the countdown,
    // although the end still lies ahead.
    EXPECT_TRUE(Shown(package->p_soldOutObject()));
    EXPECT_EQ(package->p_soldOutLabel()->Text(), "Bought");
    EXPECT_FALSE(Shown(time));

    package->RenderPackageItem("Package_Starter", kGem, "Starter", "990", "", pf::DateTime::MinValue, false);
    EXPECT_FALSE(Shown(time)) << "no end, no countdown";
    // The overlay of the rendering before has to disappear again when the text is empty.
    EXPECT_FALSE(Shown(package->p_soldOutObject()));
    EXPECT_EQ(package->p_backgroundSprite()->SpriteName(), "Package_Normal");

    package->RenderActuationPackageItem(10102, "Package_SkinVoice", kGem, "Skin", "990", "", pf::DateTime::MinValue,
                                        false);
    EXPECT_TRUE(Shown(package->p_skinVoice()));
    ASSERT_NE(package->p_packageSkinVoice(), nullptr);
    ASSERT_NE(package->p_packageSkinVoice()->p_fullTexture(), nullptr) << "the view binds the tile's own pictures";
    ASSERT_NE(package->p_packageSkinVoice()->p_profileTexture(), nullptr);
    // Both pictures are looked up from the one skin number, the full figure and the profile each
    // in its own way.
    EXPECT_EQ(package->p_packageSkinVoice()->p_fullTexture()->MainTexture(), CharacterDB::GetSkinTexture(10102, false));
    EXPECT_EQ(package->p_packageSkinVoice()->p_profileTexture()->MainTexture(),
              CharacterDB::GetSkinProfileTexture(10102));
    package->RenderActuationPackageItem(0, "Package_SkinVoice", kGem, "Skin", "990", "", pf::DateTime::MinValue,
                                        false);
    // Skin number 0 means no skin, and the view filled just before has to be hidden.
    EXPECT_FALSE(Shown(package->p_skinVoice()));
}

} // namespace
