/*
 * Builds a complete shop in process-wide state and takes it down again. StartShop starts an empty
 * scene, registers and instantiates the UI, installs a text loader, fills the tables, resets the
 * product and purchase managers, prepares the player and finally makes one tile, kept in card. A
 * test then bends that state through helpers such as Promote, BoughtToday, HoldSkin and SetText,
 * and reads the result from tiles and popups. Because tables, managers, player and texts are
 * shared beyond a single test, a StartShop needs a StopShop with the same flag before the next
 * one.
 */
#pragma once
// A small shop for the item builder's tests: one product of each kind the
// builder draws, the product file's names of those it looks up by name, the
// character and skin rows they need, a player who owns the first character,
// and the templates of the tiles and popups. Nothing reaches the network:
// the purchases a confirm starts go to the expedition currency's route,
// which a test answers itself.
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
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/CharacterCollection.h"
#include "data/records/ProductRecords.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/SkillDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "features/shop/screens/ZuUIL_Shop_RandomPurchasePopup.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "features/shop/screens/ZuUIL_ShopPackageItem.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/features_shop/PointPurchaseAnswers.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"

namespace shopbuild {

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::UserDailyProduct;

// The sub type is text even where it holds a number, such as "102" for a skin. The price is
// counted in whatever currency the method names; fields without a parameter keep Product's
// defaults.
inline Product MakeProduct(const std::string& id, GoodsType type, const std::string& subType, std::int32_t amount,
                           PurchaseMethod method, float price) {
    Product product(id, Goods(type, subType, amount));
    product.purchaseMethod = method;
    product.price = price;
    return product;
}

// Values go into the XML unescaped, so the names and grades passed in must not contain quotes,
// ampersands or angle brackets.
inline std::string SkinRowXml(int code, const char* character, int parent, const char* grade,
                              const char* gradeLive2D) {
    // DefaultSkin is TRUE only for a skin without a parent whose code ends in 01. So 101 and 4201
    // are defaults, 103 is not although its parent is 0, and 102 is not because its parent is 101.
    return "<Skin_" + std::to_string(code) + " SkinCode=\"" + std::to_string(code) + "\" CharacterType=\"" +
           character + "\" DefaultSkin=\"" + (parent == 0 && code % 100 == 1 ? "TRUE" : "FALSE") +
           "\" IngamePivotX=\"0\" IngamePivotY=\"0\" IngameScale=\"1\" CharFullPivotX=\"0\" CharFullPivotY=\"0\" "
           "ParentSkinKey=\"" + std::to_string(parent) +
           "\" ExistLive2D=\"FALSE\" Live2DX=\"0\" Live2DY=\"0\" Live2DScale=\"1\" Grade=\"" + grade +
           "\" Grade_Live2D=\"" + gradeLive2D + "\"/>";
}

// Built on the first call and kept for the rest of the process, so the returned reference stays
// valid. Skin 102 has different values for its two grades, Rare and Epic, so a test can tell which
// of them was read.
inline const std::string& BuilderSkinXml() {
    static const std::string xml = "<CharacterSkinData>" + SkinRowXml(101, "Zividu", 0, "Common", "Common") +
                                   SkinRowXml(102, "Zividu", 101, "Rare", "Epic") +
                                   SkinRowXml(103, "Zividu", 0, "Uncommon", "Uncommon") +
                                   SkinRowXml(4201, "Eva", 0, "Common", "Common") +
                                   SkinRowXml(4202, "Eva", 4201, "Legend", "Legend") + "</CharacterSkinData>";
    return xml;
}

// Ties a product name, the element, to a product id. The ids have to match those in
// BuilderProducts letter for letter. dna_daily and daily_gold have a row here but no product in
// that table, while the character, skin and voice products are in the table without a row here.
constexpr const char* kBuilderProductXml = R"(<ProductData>
  <GOLD_5600 ProductId="gold_gem" Atlas="LobbyUI" ResourceName="Shop_Gold_01"/>
  <DALIY_EM_3 ProductId="daily_em" ResourceName="Shop_Em_01"/>
  <GEM_250 ProductId="gem_iap" ResourceName="Shop_Gem_01"/>
  <EXPERT_RESEARCH_SUPPORT ProductId="expert_support" ResourceName="Shop_Support_01"/>
  <REVIVE_1000 ProductId="revive" ResourceName="Shop_Revive_01"/>
  <LIGHT_LUNCH_BOX ProductId="box_credit" ResourceName="Shop_Box_01"/>
  <RANDOM_DNA ProductId="dna_daily" ResourceName="Shop_Dna_01"/>
  <OBSERVER ProductId="pve_goods" ResourceName="Shop_Observer_01"/>
  <DALIY_GOLD_1000 ProductId="daily_gold" ResourceName="Shop_Gold_Daily"/>
  <DAILY_PACK_A ProductId="pack_daily_a"/>
  <DAILY_PACK_B ProductId="pack_daily_b"/>
  <DAILY_PACK_C ProductId="pack_daily_c"/>
  <BEGINNERS_PACK ProductId="pack_beginners"/>
  <NICKY_ACTUATION_PACK_01 ProductId="pack_skinvoice"/>
  <EVA_ACTUATION_PACK_01 ProductId="pack_noskin"/>
  <POTENTIAL_SKILL_WIDE_HEAL ProductId="potential_heal" ResourceName="Potential_Heal"/>
</ProductData>)";

// Returns a fresh model by value, so a caller can change its copy without touching another test's
// table.
inline ProductDB::Model BuilderProducts() {
    using G = GoodsType;
    using M = PurchaseMethod;
    ProductDB::Model model;
    // The order matters: two entries are addressed by index further down. For packs the sub type
    // is also the key to the PackData of the same type, and WIDE_HEAL links potential_heal to its
    // skill data in the same way.
    model.products = {
        MakeProduct("char_1", G::CHARACTER, "1", 1, M::GEM, 500.f),
        MakeProduct("char_42", G::CHARACTER, "42", 1, M::GEM, 700.f),
        MakeProduct("skin_00102", G::CHARACTER_SKIN, "102", 1, M::GEM, 3000.f),
        MakeProduct("skin_00103", G::CHARACTER_SKIN, "103", 1, M::GOLD, 2000.f),
        MakeProduct("skin_04202", G::CHARACTER_SKIN, "4202", 1, M::GEM, 3000.f),
        MakeProduct("voice_00102", G::CHARACTER_VOICE, "Voice_00102", 1, M::GEM, 900.f),
        MakeProduct("potential_heal", G::POTENTIAL_SKILL, "WIDE_HEAL", 9, M::VORNPOINT, 1500.f),
        MakeProduct("gold_gem", G::ASSET, "GOLD", 5600, M::GEM, 120.f),
        MakeProduct("daily_em", G::ASSET, "EXPERIMENT_MEMORY", 3, M::EXPERIMENT_MEMORY, 0.f),
        MakeProduct("gem_iap", G::ASSET, "GEM", 250, M::IAP, 0.f),
        MakeProduct("expert_support", G::MEMBERSHIP, "EXPERT_RESEARCH_SUPPORT", 30, M::GEM, 300.f),
        MakeProduct("revive", G::MEMBERSHIP, "REVIVE", 30, M::GEM, 200.f),
        MakeProduct("box_credit", G::SUPPLY_BOX, "LIGHT_LUNCH_BOX", 1, M::CREDIT, 40.f),
        MakeProduct("pve_goods", G::TICKET, "OBSERVER", 1, M::LABYRINTH_POINT, 60.f),
        MakeProduct("pack_daily_a", G::PACK, "DAILY_PACK_A", 1, M::GEM, 100.f),
        MakeProduct("pack_beginners", G::PACK, "BEGINNERS_PACK", 1, M::IAP, 0.f),
        MakeProduct("pack_skinvoice", G::PACK, "NICKY_ACTUATION_PACK_01", 1, M::GEM, 990.f),
        MakeProduct("pack_noskin", G::PACK, "EVA_ACTUATION_PACK_01", 1, M::GEM, 990.f),
        MakeProduct("pack_daily_b", G::PACK, "DAILY_PACK_B", 1, M::GEM, 200.f),
        MakeProduct("pack_daily_c", G::PACK, "DAILY_PACK_C", 1, M::GEM, 300.f),
    };
    // Counting from 0, entry 9 is gem_iap and entry 15 is pack_beginners, the two IAP products,
    // whose ordinary price is 0. A product inserted before either of them shifts these indices.
    model.products[9].mobileChinaPrice = 30.f;
    model.products[15].mobileChinaPrice = 68.f;
    Duskwarden::Model::PotentialSkillData heal;
    heal.type = "WIDE_HEAL";
    heal.characterSpecialty = 5001;
    // SetUpPlayer puts the player in MOUSE1, so the league asked for here is not the one the
    // player has.
    heal.minimumLeague = Duskwarden::Model::League::FOX5;
    model.potentialSkills = {heal};
    PackData daily;
    daily.type = "DAILY_PACK_A";
    daily.packDetailType = PackDetailType::DAILY;
    PackData starter;
    starter.type = "BEGINNERS_PACK";
    starter.packDetailType = PackDetailType::STARTER;
    PackData skinVoice;
    skinVoice.type = "NICKY_ACTUATION_PACK_01";
    skinVoice.packDetailType = PackDetailType::ACTUATION;
    // The voice stands before the skin, so code that simply took the first goods entry would get
    // the voice. Skin 102 has a row in BuilderSkinXml as well as a product of its own.
    skinVoice.goodsList = {Goods(GoodsType::CHARACTER_VOICE, "Voice_00102", 1),
                           Goods(GoodsType::CHARACTER_SKIN, "102", 1)};
    PackData noSkin;
    noSkin.type = "EVA_ACTUATION_PACK_01";
    noSkin.packDetailType = PackDetailType::ACTUATION;
    // The counterpart of the pack above: the same ACTUATION kind, but with no skin among its
    // goods.
    noSkin.goodsList = {Goods(GoodsType::CHARACTER_VOICE, "Voice_04202", 1)};
    // The copies are taken after the kind was set, so both stay DAILY and differ from the first
    // pack only in type.
    PackData dailyB = daily;
    dailyB.type = "DAILY_PACK_B";
    PackData dailyC = daily;
    dailyC.type = "DAILY_PACK_C";
    model.packs = {daily, starter, skinVoice, noSkin, dailyB, dailyC};
    return model;
}

// The shop and the player, started by a suite's SetUp and stopped by its
// TearDown; offline, requests go to the discard port.
class ShopBuilderWorld {
protected:
    // Pass the same flag to StopShop. With false the API root stays as it was and StopShop leaves
    // the application running, which suits a suite that manages both itself.
    void StartShop(bool offline) {
        dwtest::StartInEmptyScene();
        // Both registrations come before the screens are instantiated, since those are built from
        // the registered templates.
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // Saved in both modes, because StopShop writes it back without looking at the flag.
        savedRoot = ApiConstants::apiRoot;
        if (offline) ApiConstants::apiRoot = "http://127.0.0.1:9/"; // nothing listens on the discard port
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The recorder is entered in the UI manager twice, as a registered global screen and as
        // the direct message box pointer, so messages sent by either way end up in the same box.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // The loader must be in place before ZuProductConfig::LoadData below. Product names and
        // skins come from the strings above and the voice table from the bundle; other names yield
        // nullopt. The bytes are copied, so the result does not depend on the local string.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            std::string text;
            if (name == "ProductData.xml") text = kBuilderProductXml;
            else if (name == "CharacterSkinData.xml") text = BuilderSkinXml();
            else if (name == "CharacterVoiceTypeData.xml")
                text = dwtest::ReadBundleFile("lobby_common/tables/CharacterVoiceTypeData.xml");
            else return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        // Characters and skills are read from the real content files, whereas products are made by
        // hand. A change to those files can therefore reach these tests, but a change to the real
        // product list cannot.
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(dwtest::ReadContentFile("metaData/character.json"))));
        GameDB::set_skill(
            std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(dwtest::ReadContentFile("metaData/skill.json"))));
        GameDB::set_product(std::make_shared<ProductDB>(BuilderProducts()));
        ZuProductConfig::LoadData();
        // Promotions and purchase histories live in these two managers; without the reset, those
        // of an earlier test would still count here.
        ZuProductManager::ResetInstanceForTests();
        ZuPurchaseManager::ResetInstanceForTests();
        SetUpPlayer();
        // Made last, so that the tile's Init runs with tables, managers and player already in
        // place. The result is null if the template or its component is not found;
        // ShopBuilderFixture checks that.
        card = MakeTile<ZuUIL_ShopItem>(ZuUIL_ShopItem::TEMPLATE_NAME);
    }
    // A mouse-league player with gems and expedition points who owns the
    // first character; a signed-in player keeps the rest of the record.
    void SetUpPlayer() {
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        Duskwarden::Model::User user = player.p_user() ? *player.p_user() : Duskwarden::Model::User{};
        user.league = Duskwarden::Model::League::MOUSE1;
        user.gold = 10000;
        user.gem = 10000;
        user.labyrinthPoint = 5000;
        player.UpdateUserData(user);
        Duskwarden::Model::Character owned;
        // Class 1 is the character sold as char_1, so that product meets an owner, while char_42
        // is for a character the player lacks.
        owned.characterClass = 1;
        owned.characterPurchaseType = Duskwarden::Model::CharacterPurchaseType::PURCHASED;
        player.p_characters = std::vector<Duskwarden::Model::Character>{owned};
        // An empty list, not an unset one: HoldSkin appends through this optional and needs it to
        // hold a value.
        player.p_characterSkins = std::vector<CharacterSkin>{};
        player.p_potentialList = std::vector<Duskwarden::Model::UserPotentialSkill>{};
        if (!player.p_invenManager) player.p_invenManager = std::make_shared<ZuInvenManager>();
    }
    void StopShop(bool offline) {
        // Takes away the answer a test may have installed for point purchases, so it cannot reply
        // to the next test.
        shoptest::AnswerPointPurchases(nullptr);
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        player.p_characters.reset();
        player.p_characterSkins.reset();
        player.p_potentialList.reset();
        player.p_invenManager.reset();
        player.UpdateUserData(Duskwarden::Model::User{});
        ZuProductManager::ResetInstanceForTests();
        ZuPurchaseManager::ResetInstanceForTests();
        // The loader goes first, so that the LoadData after it cannot read this shop's product
        // names again.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuProductConfig::LoadData();
        for (const std::string& key : textsSet) LocalizationDB::localData.Remove(key);
        LocalizationDB::ResetForTests();
        GameDB::Clear();
        ApiConstants::apiRoot = savedRoot;
        if (offline) pf::Application::Reset();
    }

    // T must be the component the named template carries. Init runs only if it is found; otherwise
    // the caller gets null and has to check for it.
    template <class T>
    T* MakeTile(const char* templateName) {
        pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate(templateName);
        T* tile = object ? object->GetComponent<T>() : nullptr;
        if (tile) tile->Init();
        return tile;
    }
    // The id has to be one of BuilderProducts. Do not keep the reference past StopShop, which
    // clears the tables.
    const Product& Find(const std::string& id) const {
        const Product* product = GameDB::product()->Find(id);
        EXPECT_NE(product, nullptr) << id;
        return *product;
    }
    // Use this instead of writing to localData directly: the remembered key is what lets StopShop
    // remove the text.
    void SetText(const std::string& key, const std::string& text) {
        LocalizationDB::localData.Set(key, text);
        textsSet.push_back(key);
    }
    // Call it after StartShop, which resets the manager. The percentage is a whole number, such as
    // 30 for 30 percent off, and a second call for the same product adds another promotion without
    // replacing the first.
    void Promote(const std::string& productId, int percent) {
        Promotion promotion(productId);
        promotion.discountPercent = percent;
        ZuProductManager::Instance().promotions.push_back(promotion);
    }
    void BoughtToday(const std::string& productId) { ZuPurchaseManager::Instance().AddTodayPurchaseHistory(productId); }
    void BoughtEver(const std::string& productId) {
        // Only the product id is filled in; a test that depends on another field of the history
        // needs its own record.
        Duskwarden::Model::PurchaseHistory history;
        history.productId = productId;
        ZuPurchaseManager::Instance().AddPurchaseHistory({history});
    }
    // With owned false the player still gets a row for the skin, which is a different state from
    // having no row at all.
    void HoldSkin(int code, bool owned) {
        CharacterSkin skin;
        skin.characterSkinType = code;
        // Dropping the last two digits leaves the character: 102 gives 1 and 4202 gives 42. The
        // remainder keeps three digits of that, so 1004202 would also give 42.
        skin.characterClass = code / 100 % 1000;
        skin.owned = owned;
        ZuPlayerInfo::Get().p_characterSkins->push_back(skin);
    }
    // A tap on the tile, past the buttons' double-tap guard.
    static void Tap(ZuUIL_ShopItemBase* tile) {
        auto* button = tile ? tile->gameObject()->GetComponent<ZuUIButton>() : nullptr;
        // A failed ASSERT leaves only this function, so the calling test goes on after a missing
        // button.
        ASSERT_NE(button, nullptr);
        button->_time = pf::DateTime::MinValue;
        button->OnClick();
    }
    // A popup counts as open while it stands in the popup manager's stack.
    static bool SimpleOpen() { return ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Simple_Purchase_Popup>(); }
    static bool PurchaseOpen() { return ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Purchase_Popup>(); }
    static bool RandomOpen() { return ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Shop_RandomPurchasePopup>(); }
    // Null counts as not shown. An EXPECT_FALSE on Shown therefore also passes when the part does
    // not exist.
    static bool Shown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }
    static bool Shown(const pf::Component* part) { return part && part->gameObject()->ActiveSelf(); }
    // Looks the text up at run time, so expectations follow the texts now loaded, including those
    // from SetText.
    static std::string Key(const char* key) { return LocalizationDB::Dynamic(key); }
    // This and Price read card alone; for a tile from MakeTile, read its own labels.
    std::string LockText() const { return card->p_notLabel()->Text(); }
    std::string Price() const { return card->p_priceLabel()->Text(); }

    dwtest::RecordingMessageBox* box = nullptr;
    // A plain pointer to a component in the scene; StopShop neither deletes it nor sets it to
    // null.
    ZuUIL_ShopItem* card = nullptr;
    std::vector<std::string> textsSet;
    std::string savedRoot;
};

// The world is a separate base class, so a suite with a different test base can use it too.
// Protected inheritance keeps the helpers within reach of the tests derived from this fixture.
class ShopBuilderFixture : public ::testing::Test, protected ShopBuilderWorld {
protected:
    void SetUp() override {
        StartShop(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // the shared state is cleaned up even then.
        ASSERT_NE(card, nullptr);
    }
    void TearDown() override { StopShop(true); }

    // The lines logged during the test; it holds the engine too.
    dw::test::CapturedLog log;
};

} // namespace shopbuild
