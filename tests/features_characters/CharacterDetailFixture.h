/*
 * Builds the offline world in which the character detail screen can be opened: skin rows and
 * product records made from short argument lists, player records, the lobby scene with its
 * screens, and the tables they read. DetailWorld puts these together and offers small steps to
 * give the player characters, promote a product and open the screen. OfflineDetailTest wraps it in
 * a fixture with a manual clock and a fresh player. The order is set by SetUp: screens first, then
 * text assets, tables and message box, and the player last, so records can be given only after
 * that.
 */
#pragma once
// The character detail screen as the UI manager loads it in the lobby scene:
// its templates from the registry, the shop's popups, a recording message
// box, and small tables of three characters with their skins and products:
//   class 1 (Zividu): skins 100101 (default), 100102 (with a Live2D model),
//     100103 (for sale for 3000 gems), 100104 (sold for gold: limited),
//     100105 (no product), 100106 (released only next year);
//     products: gold 5000 and gems 300;
//   class 2 (Rurad): skins 100201 (default), 100202; gems 300 ("char-2-gem");
//   class 3 (Zahir): skin 100301 (default); gems 300 ("char-3-gem").
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/CharacterCollection.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "features/shop/ShopRegistration.h"
#include "features/social/SocialRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"

namespace detailtest {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::Product;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::SkinEnableType;
using Page = ZuUIL_CharacterDetail_Part_Normal;

// Makes one element of the skin catalogue. Pivots are 0 and scales 1 throughout, and the one grade
// given is written for both the plain and the Live2D picture.
inline std::string SkinRow(int code, const char* type, bool isDefault, bool live2D, const char* grade,
                           const char* start = nullptr) {
    std::string row = "<Skin_" + std::to_string(code) + " SkinCode=\"" + std::to_string(code) + "\" CharacterType=\"" +
                      type + "\" DefaultSkin=\"" + (isDefault ? "TRUE" : "FALSE") +
                      "\" IngamePivotX=\"0\" IngamePivotY=\"0\" IngameScale=\"1\" CharFullPivotX=\"0\""
                      " CharFullPivotY=\"0\" ParentSkinKey=\"0\" ExistLive2D=\"" +
                      (live2D ? "TRUE" : "FALSE") + "\" Live2DX=\"0\" Live2DY=\"0\" Live2DScale=\"1\" Grade=\"" + grade +
                      "\" Grade_Live2D=\"" + grade + "\"";
    // Without a start date the attribute is left out altogether and not written as an empty one.
    if (start) row += std::string(" StartDate=\"") + start + "\"";
    return row + "/>";
}

// The nine rows carry the same codes as the "acs" lists of the character table in
// DetailWorld::SetUp. A skin added to one has to be added to the other.
inline std::string SkinCatalogue() {
    return "<CharacterSkinData>" + SkinRow(100101, "Zividu", true, false, "Common") +
           SkinRow(100102, "Zividu", false, true, "Rare") + SkinRow(100103, "Zividu", false, false, "Epic") +
           SkinRow(100104, "Zividu", false, false, "Common") + SkinRow(100105, "Zividu", false, false, "Common") +
           SkinRow(100106, "Zividu", false, false, "Common", "2099-01-01 00:00:00") +
           SkinRow(100201, "Rurad", true, false, "Common") + SkinRow(100202, "Rurad", false, false, "Common") +
           SkinRow(100301, "Zahir", true, false, "Common") + "</CharacterSkinData>";
}

// Goes through the JSON reader, so the record is filled by its wire names. Type 2 with subtype "1"
// becomes the goods code "2-1" with amount 1. The id and subtype are pasted in unescaped and must
// not contain quotes.
inline Product MakeProduct(const std::string& id, int goodsType, const std::string& subType, int method, float price) {
    return pf::FromJson<Product>(R"({"pid":")" + id + R"(","pm":)" + std::to_string(method) + R"(,"pri":)" +
                                 std::to_string(price) + R"(,"gs":{"c":")" + std::to_string(goodsType) + "-" +
                                 subType + R"(","a":1}})");
}

inline Character Record(int characterClass, CharacterPurchaseType purchase, int skin,
                        CharacterGrade grade = CharacterGrade::ONE_STAR, int playCount = 0) {
    Character c;
    // The record's number differs from its class, 502 for class 2, so a mix-up of the two shows in
    // a test.
    c.characterNum = 500 + characterClass;
    c.characterClass = characterClass;
    c.characterPurchaseType = purchase;
    c.activeCharacterSkinType = skin;
    c.characterGrade = grade;
    c.rankPlayCount = playCount;
    c.characterStatus = CharacterStatus::NORMAL;
    return c;
}

inline CharacterSkin Skin(int characterClass, int code, bool owned, SkinEnableType kind = SkinEnableType::NONE,
                          std::optional<pf::DateTime> until = std::nullopt, bool live2D = false) {
    CharacterSkin skin;
    skin.characterClass = characterClass;
    skin.characterSkinType = code;
    skin.owned = owned;
    skin.skinEnableType = kind;
    skin.activeLive2D = live2D;
    // Without an end date the field keeps the value a new CharacterSkin has.
    if (until) skin.enableDtm = *until;
    return skin;
}

// The lobby scene with the character screens and the screens they open
// (shop, social) made from their registered templates; lists make their
// items from the registered item templates.
inline void LoadCharacterScreens() {
    // Emptying the list first drops scenes registered before, so index 1 means this lobby.
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    RegisterUi();
    RegisterFeaturesShop();
    RegisterFeaturesCharacters();
    RegisterFeaturesSocial();
    // Has to follow the four registrations, because the screens are made from what they
    // registered.
    dwtest::InstantiateScreensFromRegisteredTemplates();
    dwtest::LoadTemplateAssetsFromRegistry();
}

// Sets the screen's world up; the test then opens the screen (Open).
class DetailWorld {
public:
    void SetUp() {
        LoadCharacterScreens();
        // Answers text assets by name. The function captures nothing, so it does not depend on
        // this object still being there when an asset is asked for.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string text = name == "CharacterSkinData.xml" ? SkinCatalogue()
                                     : name == "CharacterGradeData.xml" ? std::string("<CharacterGradeData/>")
                                                                        : std::string();
            // A name not listed above comes out as a missing asset, not as an empty one. The grade
            // file is different: it exists but has no rows.
            if (text.empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        // "dcs" names the default skin and "acs" the skins of the class, the default among them.
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters":[{"cod":1,"dcs":100101,"acs":[100101,100102,100103,100104,100105,100106]},)"
            R"({"cod":2,"dcs":100201,"acs":[100201,100202]},{"cod":3,"dcs":100301,"acs":[100301]}]})")));
        ProductDB::Model products;
        // Goods type 2 sells the character of the class in the subtype, type 4 the skin with that
        // code. Method 2 takes gold and method 3 gems, so skin 100104 costs 800 gold and 100202
        // costs 1000 gems.
        products.products = {MakeProduct("char-1-gold", 2, "1", 2, 5000), MakeProduct("char-1-gem", 2, "1", 3, 300),
                             MakeProduct("char-2-gem", 2, "2", 3, 300), MakeProduct("char-3-gem", 2, "3", 3, 300),
                             MakeProduct("skin-100103", 4, "100103", 3, 3000),
                             MakeProduct("skin-100104", 4, "100104", 2, 800),
                             MakeProduct("skin-100202", 4, "100202", 3, 1000)};
        GameDB::set_product(std::make_shared<ProductDB>(products));
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        // The product manager is one shared instance, so promotions left by another test would
        // change the prices shown here.
        ZuProductManager::Instance().promotions.clear();
        ZuProductManager::Instance().userPromotions.clear();
    }
    // Empties the shared managers and tables that SetUp or a test has filled. The player is not
    // among them; OfflineDetailTest clears it itself.
    void TearDown() {
        ZuProductManager::Instance().promotions.clear();
        ZuProductManager::Instance().userPromotions.clear();
        ZuUIPopupManager::Instance().Clear();
        LocalizationDB::localData.clear();
        GameDB::Clear();
    }

    // Adds to the list, so promotions of several products can stand side by side, and a second
    // call for the same product does not replace the first.
    static void Promote(const std::string& productId, int percent) {
        Promotion promotion(productId);
        promotion.discountPercent = percent;
        ZuProductManager::Instance().promotions.push_back(promotion);
    }
    static void Characters(std::vector<Character> characters) {
        ZuPlayerInfo::Get().p_characters = std::move(characters);
    }
    // Needs Characters to have been called, since it reads the player's list. For a class that is
    // not in the list it changes nothing, and the entered character stays as it was.
    static void Enter(int characterClass) {
        for (const Character& c : *ZuPlayerInfo::Get().p_characters)
            if (c.characterClass == characterClass) ZuPlayerInfo::Get().p_enterCharacter = c;
    }

    // Opens the screen at its main page the way every opener does.
    ZuUIL_CharacterDetail* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
        return ZuUIManager::Instance().p_characterDetailUI();
    }
    // The page shown for a class without asking the server: the selection
    // and the page refresh.
    static void ShowWithoutServer(Page& page, int characterClass) {
        // The selection comes first, so the refresh that follows already works with the new class.
        page.SetSelectedCharacterClassData(characterClass);
        page.SetDataRequestCharacters(characterClass);
    }

    dwtest::RecordingMessageBox* box = nullptr;
};

// A detail-screen test without a server: the log kept quiet, the manual
// clock, a fresh player; a frame is a sixtieth of a second.
class OfflineDetailTest : public ::testing::Test, protected DetailWorld {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        // Set before the world is built, so the screens are made under the manual clock as well.
        pf::Time::UseManualClock();
        DetailWorld::SetUp();
        // The player is new for each test and has no characters from here on until the test gives
        // it some.
        ZuPlayerInfo::Create();
    }
    void TearDown() override {
        DetailWorld::TearDown();
        ZuPlayerInfo::Clear();
        pf::Application::Reset();
        pf::Time::Reset();
        // The echo setting outlives the test, so it is switched back on for the tests that follow.
        pf::SetLogEcho(true);
    }
    // Sixty calls make about one second.
    void Frame() { engine.Step(1.f / 60.f); }

    // As a member, the engine exists before SetUp loads the scene and is still there while
    // TearDown runs.
    pf::Engine engine;
};

} // namespace detailtest
