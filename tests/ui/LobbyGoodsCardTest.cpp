/*
 * Runs shop cards, and rows of such cards, against a scene template built in code and data answers
 * supplied through global hooks. The fixture installs the hooks and registers the template before
 * each test; a test then sets fixture members, passes goods to a card and reads back its widgets
 * and purchase state. Because the hooks read those members when called, a test can change the
 * answers between two calls on the same card. The hooks capture the fixture, so they have to be
 * cleared before it is destroyed. The row tests reuse the same fixture and look at how a row
 * fills, places and hides its cards.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "ui/lobbykit/LobbyGoodsCard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiTypes.h"
#include "ui/UiRegistration.h"
#include "ui/popup/PriceLabel.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Card = LobbyGoodsCard;

// The card's template: a 200 x 280 frame, the two picture widgets, the tag
// marks, price tag, name and description.
void BuildCard(pf::SceneObject& root) {
    // Makes a named child with a sized sprite. The card reports missing parts by path, such as
    // "Tag/Live", so the names and nesting built here have to match the paths it looks up.
    auto sprite = [](pf::SceneObject& parent, const char* name, int w, int h) {
        auto* s = pf::CreateChild(parent, name)->AddComponent<pf::ui::Sprite>();
        s->SetDimensions(w, h);
        return s;
    };
    pf::CreateChild(root, "Texture")->AddComponent<pf::ui::TextureWidget>()->SetDimensions(50, 50);
    sprite(root, "Sprite", 50, 50);
    pf::SceneObject* tag = pf::CreateChild(root, "Tag");
    for (const char* name : {"Live", "LiveTicket", "VoiceMark"}) sprite(*tag, name, 20, 20);
    pf::SceneObject* frame = pf::CreateChild(root, "Frame");
    sprite(*frame, "Fade", 20, 20);
    // The row layout is measured from this width: half of 200 plus a margin of 10 puts the first
    // card at x = 110.
    sprite(*frame, "DefaultBg", 200, 280);
    pf::CreateChild(*frame, "Live2dTicket")->AddComponent<pf::ui::TextureWidget>()->SetDimensions(20, 20);
    pf::SceneObject* price = pf::CreateChild(root, "Price");
    pf::CreateChild(*price, "Icon")->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(*price, "Label")->AddComponent<pf::ui::Label>();
    price->AddComponent<PriceLabel>();
    pf::CreateChild(root, "Name")->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Desc")->AddComponent<pf::ui::Label>();
    // The button and the card go on last, when all the children they may look up are already
    // there.
    root.AddComponent<OvikTweenButton>();
    root.AddComponent<LobbyGoodsCard>();
}

// The goods code is built from the type, and the art hook puts it into the name, so a test can
// tell from "Name of G4" which goods reached the label.
dw::GoodsCardGoods Goods(int type, std::string subType = "101", int amount = 0, bool seasonLimit = false) {
    dw::GoodsCardGoods g;
    g.goodsType = type;
    g.subType = std::move(subType);
    g.goodsCode = "G" + std::to_string(type);
    g.amount = amount;
    g.seasonLimit = seasonLimit;
    return g;
}

// The skin type is a number here while goods carry theirs as text in subType; the ownership check
// has to bring the two together.
dw::GoodsCardSkin Skin(int type, bool owned, bool live) {
    dw::GoodsCardSkin s;
    s.characterSkinType = type;
    s.owned = owned;
    s.activeLive2D = live;
    return s;
}

// Shared ground for the card and row tests: an engine, captured log lines, two atlases, three
// textures and the switches that the hooks consult.
class GoodsCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::ui::RegisterUiTypes();
        RegisterUi();
        OvikTweenButton::ResetForTests();
        // Keeps an own copy of each line, since a string_view does not own the text it points at.
        // The level is dropped, so tests can only match on wording.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        LocalizationDB::localData.clear();
        for (auto [key, text] : {std::pair{"보유중", "Owned"}, {"기간 한정", "Limited"}, {"특별 상품", "Special"},
                                 {"일반 상품", "Regular"}})
            LocalizationDB::localData[key] = text;
        pf::RegisterTemplate(Card::TEMPLATE_NAME, &BuildCard);
        atlas = pf::SceneObject::Create("Goods")->AddComponent<pf::ui::Atlas>();
        // The picture sizes are picked to hit both width limits. 60 is below the smallest width of
        // 80 and 440 is above the largest of 220; the 400 and 40 wide textures further down do the
        // same for texture art.
        atlas->AddSprite(pf::ui::SpriteData{"gold", 0, 0, 60, 40});
        atlas->AddSprite(pf::ui::SpriteData{"gem_pack", 0, 0, 440, 100});
        currency = pf::SceneObject::Create("Common")->AddComponent<pf::ui::Atlas>();
        currency->AddSprite(pf::ui::SpriteData{"Common_Icon_Gem", 0, 0, 64, 64});
        picture = pf::Texture2D::Create(400, 100);
        thumb = pf::Texture2D::Create(40, 40);
        mask = pf::Texture2D::Create(256, 256);

        // With templateLoads off, only loads through this hook fail. MakeCard and MakeGroup call
        // Resources::Load directly and can still build cards.
        dwtest::CoreRoles().Resources().loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            if (!templateLoads) return nullptr;
            return pf::Resources::Load<pf::Template>(name);
        };
        dwtest::CoreRoles().Tables().goodsCardArt =
            [this](const dw::GoodsCardGoods& g) -> std::optional<dw::GoodsCardArt> {
            // The sub type "none" stands for goods without any art entry, which is a different
            // case from art that names a missing sprite.
            if (g.subType == "none") return std::nullopt;
            dw::GoodsCardArt art;
            art.name = "Name of " + g.goodsCode;
            // Type 0 makes the card draw a sprite from an atlas, and type 1 a texture.
            art.artResourceType = spriteArt ? 0 : 1;
            art.atlasName = "Goods";
            art.spriteName = spriteName;
            // Both textures are always supplied, so which one ends up on the widget shows the
            // card's own choice by goods type.
            art.texture = picture;
            art.thumbTexture = thumb;
            return art;
        };
        dwtest::CoreRoles().Resources().loadAtlas = [this](const std::string& name) -> pf::ui::Atlas* {
            return name == "Goods" ? atlas : nullptr;
        };
        // Answers only to the name "256", so finding this mask on the material also proves which
        // name the card asked for.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            return name == "256" ? mask : nullptr;
        };
        dwtest::CoreRoles().Player().signedInCharacterSkins = [this] { return skins; };
        // Type and sub type both have to match. The default heldType of -1 equals none of the
        // goods types used here, so nothing is held until a test says so.
        dwtest::CoreRoles().Player().inventoryHoldsGoods = [this](int type, const std::string& sub) {
            return type == heldType && sub == heldSubType;
        };
        dwtest::CoreRoles().Tables().currencySpriteName = [](int method) {
            return method == 3 ? "Common_Icon_Gem" : "";
        };
    }
    // The hooks and the localisation table outlive a single test. Left in place, the lambdas would
    // point at a destroyed fixture and the texts would leak into the next test.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        dwtest::CoreRoles().Tables().goodsCardArt = nullptr;
        dwtest::CoreRoles().Resources().loadAtlas = nullptr;
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        dwtest::CoreRoles().Player().signedInCharacterSkins = nullptr;
        dwtest::CoreRoles().Player().inventoryHoldsGoods = nullptr;
        dwtest::CoreRoles().Tables().currencySpriteName = nullptr;
        LocalizationDB::localData.clear();
        OvikTweenButton::ResetForTests();
        ZuFirebase::ResetForTests();
    }
    // Builds a card from the registered template without going through the template hook. The
    // price icon has no atlas in that template, so one is assigned here; card->priceLabel must
    // already be set by then.
    Card* MakeCard() {
        pf::SceneObject* go = pf::BuildTemplate(pf::Resources::Load<pf::Template>(Card::TEMPLATE_NAME));
        Card* card = go->GetComponent<Card>();
        // The price tag's icon reads the currency atlas.
        card->priceLabel->gameObject()->GetComponentInChildren<pf::ui::Sprite>(true)->SetAtlas(currency);
        return card;
    }
    // Reads the part's own active flag, not that of its parents, and counts a missing part as not
    // shown.
    static bool Shown(const pf::Component* part) { return part && part->gameObject()->ActiveSelf(); }
    // Searches all the lines since the start of the test. Nothing clears them in between, so a
    // match may come from an earlier step.
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The defaults pair a price of 1200 with purchase method 3, the one method for which the
    // currency hook names a sprite.
    dw::GoodsCardProduct Product(int type, std::string subType, float price = 1200.f, int method = 3) {
        dw::GoodsCardProduct p;
        p.productId = "shop.item";
        p.goods = Goods(type, std::move(subType));
        p.price = price;
        p.purchaseMethod = method;
        return p;
    }

    // As the first member, the engine is constructed before the others and destroyed after them,
    // so it is up before SetUp creates any scene object.
    pf::Engine engine;
    std::vector<std::string> lines;
    pf::ui::Atlas* atlas = nullptr;
    pf::ui::Atlas* currency = nullptr;
    pf::Texture* picture = nullptr;
    pf::Texture* thumb = nullptr;
    pf::Texture* mask = nullptr;
    bool templateLoads = true;
    bool spriteArt = false;
    std::string spriteName = "gold";
    std::vector<dw::GoodsCardSkin> skins;
    int heldType = -1;
    std::string heldSubType;
};

TEST_F(GoodsCardTest, AnOwnedSkinShowsTheOwnedMarkAndNoPriceAndAnUnownedOneThePriceAndIcon) {
    skins = {Skin(101, true, false), Skin(102, false, false)};
    Card* card = MakeCard();
    card->SetProduct(Product(Card::CHARACTER_SKIN, "101"));
    EXPECT_EQ(card->state, Card::State::ALREADY_HAVE);
    EXPECT_TRUE(Shown(card->descLabel.Get()));
    EXPECT_EQ(card->descLabel->Text(), "Owned");
    EXPECT_FALSE(Shown(card->priceLabel.Get()));

    // The same card is filled again, so this also checks that the owned mark from the first
    // product goes away and the price comes back.
    card->SetProduct(Product(Card::CHARACTER_SKIN, "102", 1200.f));
    EXPECT_EQ(card->state, Card::State::PURCHASE_ABLE);
    EXPECT_FALSE(Shown(card->descLabel.Get()));
    ASSERT_TRUE(Shown(card->priceLabel.Get()));
    EXPECT_EQ(card->priceLabel->label->Text(), "1200");
    EXPECT_EQ(card->priceLabel->icon->SpriteName(), "Common_Icon_Gem");
    EXPECT_EQ(card->nameLabel->Text(), "Name of G4");
}

TEST_F(GoodsCardTest, PurchaseStateByGoodsTypeSkinListAndInventory) {
    struct Case {
        int type;
        std::string subType;
        std::vector<dw::GoodsCardSkin> skins;
        int heldType;
        Card::State state;
    };
    // Each goods type has its own rule. A character skin needs the owned flag, a live skin needs
    // owned and live, a ticket needs live alone, and furniture or an avatar needs a matching
    // inventory entry. The "0101" case shows that sub types are compared as text: as numbers, it
    // would equal 101 and count as owned.
    const std::vector<Case> cases = {
        {Card::CHARACTER_SKIN, "101", {Skin(101, true, false)}, -1, Card::State::ALREADY_HAVE},
        {Card::CHARACTER_SKIN, "101", {Skin(101, false, true)}, -1, Card::State::PURCHASE_ABLE},
        {Card::CHARACTER_SKIN, "101", {Skin(7, true, true)}, -1, Card::State::PURCHASE_ABLE},
        {Card::CHARACTER_SKIN, "0101", {Skin(101, true, true)}, -1, Card::State::PURCHASE_ABLE},
        {Card::LIVE2D_SKIN, "101", {Skin(101, true, true)}, -1, Card::State::ALREADY_HAVE},
        {Card::LIVE2D_SKIN, "101", {Skin(101, true, false)}, -1, Card::State::PURCHASE_ABLE},
        {Card::LIVE2D_SKIN, "101", {Skin(101, false, true)}, -1, Card::State::PURCHASE_ABLE},
        // A ticket counts as owned once the live version is on, owned skin or not.
        {Card::LIVE2D_SKIN_TICKET, "101", {Skin(101, false, true)}, -1, Card::State::ALREADY_HAVE},
        {Card::LIVE2D_SKIN_TICKET, "101", {Skin(101, true, false)}, -1, Card::State::PURCHASE_ABLE},
        {Card::FURNITURE, "101", {}, Card::FURNITURE, Card::State::ALREADY_HAVE},
        {Card::AVATAR, "101", {}, Card::AVATAR, Card::State::ALREADY_HAVE},
        {Card::CHARACTER_VOICE, "101", {}, Card::EMOTICON, Card::State::PURCHASE_ABLE},
        {Card::ANNOUNCE, "101", {}, -1, Card::State::PURCHASE_ABLE},
        // Gold and the like are never owned, held or not.
        {1, "101", {Skin(101, true, true)}, 1, Card::State::PURCHASE_ABLE},
    };
    Card* card = MakeCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.subType);
        skins = c.skins;
        heldType = c.heldType;
        heldSubType = "101";
        // The return value and the stored state are checked together, because one call sets both.
        // Reusing one card also shows that an earlier ALREADY_HAVE does not stick.
        EXPECT_EQ(card->CheckPurchaseAble(Goods(c.type, c.subType)), c.state == Card::State::PURCHASE_ABLE);
        EXPECT_EQ(card->state, c.state);
    }

    // Without the data model's answers nothing is owned.
    dwtest::CoreRoles().Player().signedInCharacterSkins = nullptr;
    // With both hooks empty, the check falls back to purchasable instead of calling an empty
    // function.
    dwtest::CoreRoles().Player().inventoryHoldsGoods = nullptr;
    EXPECT_TRUE(card->CheckPurchaseAble(Goods(Card::CHARACTER_SKIN)));
    EXPECT_TRUE(card->CheckPurchaseAble(Goods(Card::FURNITURE)));
}

TEST_F(GoodsCardTest, PricesAreTheShortestTextOfTheirFloat) {
    EXPECT_EQ(Card::PriceText(100.f), "100");
    EXPECT_EQ(Card::PriceText(2.5f), "2.5");
    EXPECT_EQ(Card::PriceText(0.f), "0");
    EXPECT_EQ(Card::PriceText(12000.f), "12000");
    // NaN and infinity have no usable price text, so both come out as "0".
    EXPECT_EQ(Card::PriceText(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(Card::PriceText(std::numeric_limits<float>::infinity()), "0");
}

TEST_F(GoodsCardTest, SkinsAreCroppedThroughTheMaskedMaterialOnTheirFrame) {
    Card* card = MakeCard();
    card->SetProduct(Product(Card::LIVE2D_SKIN, "5"));
    EXPECT_EQ(card->bg.bg->SpriteName(), "RizEradBg");
    EXPECT_TRUE(Shown(card->tags.live.Get()));
    // A skin gets a fixed size instead of the usual fitting: the 400 x 100 picture fitted to the
    // largest width would be 220 x 55, not 218 x 282.
    EXPECT_EQ(card->uiTexture->Width(), 218);
    EXPECT_EQ(card->uiTexture->Height(), 282);
    EXPECT_EQ(card->uiTexture->UvRect(), Card::SKIN_RECT);
    pf::Material* material = card->uiTexture->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material, card->mat.Get());
    EXPECT_EQ(material->GetTexture("_Mask"), mask);
    // The shader receives the crop as four separate floats. The area stays inside the texture:
    // 0.129 + 0.72 = 0.849 across and 0.04 + 0.93 = 0.97 along the other axis.
    EXPECT_FLOAT_EQ(material->GetFloat("_UVRectX"), 0.129f);
    EXPECT_FLOAT_EQ(material->GetFloat("_UVRectY"), 0.04f);
    EXPECT_FLOAT_EQ(material->GetFloat("_UVRectWidth"), 0.72f);
    EXPECT_FLOAT_EQ(material->GetFloat("_UVRectHeight"), 0.93f);

    // An announcement also goes through the masked material but on the shop frame. Getting the
    // same pointer back shows that the material is kept across calls and not built again.
    card->SetProduct(Product(Card::ANNOUNCE, "5"));
    EXPECT_EQ(card->bg.bg->SpriteName(), "Shop_Bg");
    EXPECT_EQ(card->uiTexture->GetMaterial(), material) << "made once";
    EXPECT_FALSE(Shown(card->tags.live.Get())) << "reset between calls";

    card->SetGoods(Goods(Card::FURNITURE, "5", 3));
    EXPECT_EQ(card->uiTexture->UvRect(), Card::DEFAULT_RECT) << "the crop goes with the reset";
    EXPECT_EQ(card->bg.bg->SpriteName(), "Shop_Bg");
}

TEST_F(GoodsCardTest, TexturePicturesByTypeTakeTheirPlaceAndAreClampedIntoTheCard) {
    Card* card = MakeCard();
    struct Case {
        int type;
        pf::Texture* texture;
        float y;
        bool ticketBg;
        int w, h;
    };
    // The 400 x 100 picture is narrowed to 220 (55 high); the 40 x 40
    // thumbnail widened to 80.
    for (const Case& c : {Case{Card::LIVE2D_SKIN_TICKET, thumb, 39.f, true, 80, 80},
                          Case{Card::CHARACTER_VOICE, thumb, 39.f, true, 80, 80},
                          Case{Card::BACKGROUND, thumb, 0.f, false, 80, 80},
                          Case{Card::FURNITURE, picture, 0.f, false, 220, 55}}) {
        SCOPED_TRACE(c.type);
        card->SetGoods(Goods(c.type, "7", 2));
        EXPECT_TRUE(Shown(card->uiTexture.Get()));
        EXPECT_FALSE(Shown(card->uiSprite.Get()));
        EXPECT_EQ(card->uiTexture->MainTexture(), c.texture);
        EXPECT_EQ(card->uiTexture->transform()->LocalPosition(), (pf::Vector3{0.f, c.y, 0.f}));
        EXPECT_EQ(Shown(card->bg.liveTicketBg.Get()), c.ticketBg);
        EXPECT_EQ(card->uiTexture->Width(), c.w);
        EXPECT_EQ(card->uiTexture->Height(), c.h);
        EXPECT_EQ(card->descLabel->Text(), "2");
    }
    // The voice case ran earlier in the loop and furniture came last, so a voice mark still
    // showing would mean that the reset had missed it.
    EXPECT_TRUE(Shown(card->tags.voicePack.Get()) == false) << "the last goods had no voice";
    card->SetGoods(Goods(Card::CHARACTER_VOICE, "7"));
    EXPECT_TRUE(Shown(card->tags.voicePack.Get()));
    EXPECT_FALSE(Shown(card->tags.live.Get()));
}

TEST_F(GoodsCardTest, SpritePicturesComeFromTheirAtlasAndAMissingOneStaysHidden) {
    spriteArt = true;
    Card* card = MakeCard();
    card->SetGoods(Goods(1, "gold", 5000));
    ASSERT_TRUE(Shown(card->uiSprite.Get()));
    EXPECT_FALSE(Shown(card->uiTexture.Get()));
    EXPECT_EQ(card->uiSprite->GetAtlas(), atlas);
    EXPECT_EQ(card->uiSprite->SpriteName(), "gold");
    EXPECT_EQ(card->uiSprite->Width(), 80) << "60 x 40 widened to the smallest width";
    // Keeping the proportions gives 40 * 80 / 60 = 53.3, which ends up as the whole number 53.
    EXPECT_EQ(card->uiSprite->Height(), 53);
    EXPECT_EQ(card->descLabel->Text(), "5000");

    spriteName = "gem_pack";
    card->SetGoods(Goods(1, "gem"));
    // The other limit: 440 is cut to 220, and the height is halved with it from 100 to 50.
    EXPECT_EQ(card->uiSprite->Width(), 220);
    EXPECT_EQ(card->uiSprite->Height(), 50);

    // The atlas is found but has no such sprite. The card hides the widget and logs both names
    // instead of keeping the previous picture.
    spriteName = "missing";
    card->SetGoods(Goods(1, "gem"));
    EXPECT_FALSE(Shown(card->uiSprite.Get()));
    EXPECT_TRUE(Logged("no sprite missing in atlas Goods"));

    // Without art the picture is hidden and the name is blank, yet the amount is still written and
    // the goods are still cached, so callers can ask what the card holds.
    card->SetGoods(Goods(1, "none"));
    EXPECT_FALSE(Shown(card->uiSprite.Get()));
    EXPECT_EQ(card->nameLabel->Text(), "");
    EXPECT_EQ(card->descLabel->Text(), "0");
    ASSERT_NE(card->goodsCache(), nullptr);
    EXPECT_EQ(card->goodsCache()->subType, "none");
}

TEST_F(GoodsCardTest, RouletteGoodsShowTheirLimitText) {
    Card* card = MakeCard();
    struct Case {
        int type;
        bool season;
        const char* text;
    };
    // The season limit is decided before the type: a live skin reads "Limited" with it and
    // "Special" without it. A plain character skin without the limit falls through to "Regular",
    // like gold.
    for (const Case c : {Case{Card::CHARACTER_SKIN, true, "Limited"}, Case{Card::LIVE2D_SKIN, true, "Limited"},
                         Case{Card::LIVE2D_SKIN, false, "Special"}, Case{Card::LIVE2D_SKIN_TICKET, false, "Special"},
                         Case{Card::CHARACTER_SKIN, false, "Regular"}, Case{1, false, "Regular"}}) {
        card->SetRouletteGoods(Goods(c.type, "3", 1, c.season));
        EXPECT_TRUE(Shown(card->descLabel.Get()));
        EXPECT_EQ(card->descLabel->Text(), c.text) << c.type << " " << c.season;
    }
}

TEST_F(GoodsCardTest, AResetHidesEveryPartAndRunsEachTimeTheCardIsShown) {
    Card* card = MakeCard();
    card->SetProduct(Product(Card::LIVE2D_SKIN_TICKET, "9"));
    ASSERT_TRUE(Shown(card->priceLabel.Get()));
    // Only the active flag is toggled and no setter is called, so whatever changes below comes
    // from the card being shown again.
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
    EXPECT_FALSE(Shown(card->priceLabel.Get()));
    EXPECT_FALSE(Shown(card->descLabel.Get()));
    EXPECT_FALSE(Shown(card->uiTexture.Get()));
    EXPECT_FALSE(Shown(card->uiSprite.Get()));
    EXPECT_FALSE(Shown(card->tags.live.Get()));
    EXPECT_FALSE(Shown(card->bg.liveTicketBg.Get()));
    EXPECT_FALSE(Shown(card->bg.fade.Get()));
    EXPECT_EQ(card->bg.bg->SpriteName(), "Shop_Bg");
    EXPECT_EQ(card->nameLabel->Text(), "");
    EXPECT_EQ(card->state, Card::State::NONE);

    // SetBG only knows its two frames.
    card->bg.SetBG(static_cast<Card::Bg::BGType>(7));
    EXPECT_EQ(card->bg.bg->SpriteName(), "Shop_Bg");
}

TEST_F(GoodsCardTest, TheClickCallbackReplacesTheButtonsListAndMissingPartsAreLoggedOnce) {
    Card* card = MakeCard();
    int first = 0;
    int second = 0;
    card->SetOnClick([&] { ++first; });
    card->SetOnClick([&] { ++second; });
    // A single entry is left after two calls, so cards that are filled repeatedly do not pile up
    // old callbacks and fire them all on one click.
    ASSERT_EQ(card->ovikTweenButton->onClick.size(), 1u);
    card->ovikTweenButton->onClick[0].Execute();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A card without any children. Each setter has to get past the missing parts without
    // dereferencing them.
    pf::SceneObject* bare = pf::SceneObject::Create("Bare");
    auto* empty = bare->AddComponent<Card>();
    empty->SetProduct(Product(Card::CHARACTER_SKIN, "1"));
    empty->SetGoods(Goods(Card::FURNITURE));
    int priceLines = 0;
    // Adds one for each line that matches. Both setters ran on the bare card, so a total of 1
    // shows that the second call did not repeat the message.
    for (const auto& line : lines) priceLines += line.find("no Price on Bare") != std::string::npos;
    EXPECT_EQ(priceLines, 1);
    EXPECT_TRUE(Logged("no Tag/Live on Bare"));
    // There is no button on this object either; the check is simply that the call returns.
    empty->SetOnClick([] {});
}

TEST_F(GoodsCardTest, ASkinIsATrialWhileItsEnableTimeLiesAhead) {
    dw::GoodsCardSkin skin = Skin(1, true, false);
    // An hour on either side leaves ample room for the time that passes between this Now() and the
    // one the check reads. The owned flag is the same both times, so the time alone decides.
    skin.enableDtm = pf::DateTime::Now() + pf::TimeSpan::FromHours(1);
    EXPECT_TRUE(Card::CheckExperianceSkin(skin));
    skin.enableDtm = pf::DateTime::Now() - pf::TimeSpan::FromHours(1);
    EXPECT_FALSE(Card::CheckExperianceSkin(skin));
}

// --- the row ---

class GoodsCardGroupTest : public GoodsCardTest {
protected:
    // Cards are parented while the row is inactive, so the group already has them when it wakes
    // and tops the row up from the template.
    LobbyGoodsCardGroup* MakeGroup(int templateCards, bool active = true) {
        pf::SceneObject* go = pf::SceneObject::Create("Row");
        go->SetActive(false);
        for (int i = 0; i < templateCards; ++i)
            pf::BuildTemplate(pf::Resources::Load<pf::Template>(Card::TEMPLATE_NAME), go);
        auto* group = go->AddComponent<LobbyGoodsCardGroup>();
        if (active) go->SetActive(true);
        return group;
    }
    // Lists the x positions in GetItems() order, so a comparison checks the sequence of the cards
    // as well as the spacing.
    static std::vector<float> Xs(const LobbyGoodsCardGroup& group) {
        std::vector<float> xs;
        for (LobbyGoodsCard* card : group.GetItems()) xs.push_back(card->transform()->LocalPosition().x);
        return xs;
    }
};

TEST_F(GoodsCardGroupTest, ARowFillsUpToFiveCardsFromTheTemplateAndLaysThemOutByTheFirstCardsWidth) {
    // Two cards come with the row, and the group adds the other three through the template hook.
    LobbyGoodsCardGroup* group = MakeGroup(2);
    EXPECT_EQ(group->Count(), 5);
    EXPECT_EQ(group->itemCount, 5);
    // Half of the 200-wide frame is 100; 10 apart.
    EXPECT_EQ(Xs(*group), (std::vector<float>{110.f, 320.f, 530.f, 740.f, 950.f}));
    for (LobbyGoodsCard* card : group->GetItems()) {
        EXPECT_FALSE(card->gameObject()->ActiveSelf()) << "hidden until filled";
        // Parent and scale are checked on all five, so the cards added later have to fit in just
        // like the two that were there.
        EXPECT_EQ(card->transform()->parent(), group->transform());
        EXPECT_EQ(card->transform()->LocalScale(), pf::Vector3::one);
    }
}

TEST_F(GoodsCardGroupTest, ATemplateHoldingSevenCardsKeepsAllSeven) {
    // Five is a minimum to fill up to and not a cap: the surplus cards are kept, and itemCount
    // follows the real number. The last one sits at 110 + 6 * 210 = 1370.
    LobbyGoodsCardGroup* group = MakeGroup(7);
    EXPECT_EQ(group->Count(), 7);
    EXPECT_EQ(group->itemCount, 7);
    EXPECT_EQ(Xs(*group).back(), 110.f + 6.f * 210.f);

    // A changed margin takes effect at the next layout, which ResetAll triggers. With no margin,
    // the first card is at 100 and the second at 100 + 200 = 300.
    group->margin = 0;
    group->ResetAll();
    EXPECT_EQ(Xs(*group)[1], 300.f);
    group->GetItems()[2]->SetGoods(Goods(1, "x"));
    EXPECT_TRUE(group->GetItems()[2]->gameObject()->ActiveSelf());
    group->gameObject()->SetActive(false);
    // Shown-ness is read from the card's own flag, so this proves that the row switched the card
    // itself off. An inactive parent alone would leave that flag true.
    EXPECT_FALSE(group->GetItems()[2]->gameObject()->ActiveSelf()) << "hidden with the row";
}

TEST_F(GoodsCardGroupTest, WithoutTheTemplateTheRowKeepsTheCardsItHas) {
    // Has to be set before the row is made, because the row asks for the template when it becomes
    // active.
    templateLoads = false;
    LobbyGoodsCardGroup* group = MakeGroup(1);
    EXPECT_EQ(group->Count(), 1);
    EXPECT_EQ(group->itemCount, 1);
    EXPECT_TRUE(Logged("no card from template LobbyGoodsCard"));
    EXPECT_EQ(Xs(*group), (std::vector<float>{110.f}));

    // An empty row has no first card to take a width from, so layout and reset have to cope with
    // an empty list.
    LobbyGoodsCardGroup* none = MakeGroup(0);
    EXPECT_EQ(none->Count(), 0);
    none->Reposition();
    none->ResetAll();
}

} // namespace
