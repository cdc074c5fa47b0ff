#pragma once
// The loadout's booster and supply-box lists in a loadout panel built from
// its template, in the lobby scene with the overlay (whose navigation bar
// shows the gem preview) and the recording message box. Products and owned
// goods are set per test; the help popups come from their registered
// templates through the popup manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/lobby/OverlayFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"

namespace boosterstest {

using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::Goods;
// The goods kinds (the overlay fixture's GoodsType names the bar's counters).
using Kind = Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::Product;
using Item = ZuUIL_GameReady_Booster_Item;

constexpr League kCarnivore = static_cast<League>(26); // FOX5, the first carnivorous league
constexpr League kHerbivore = static_cast<League>(25);

inline std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BoostersFixture : public overlaytest::OverlayFixture {
protected:
    BoostersFixture() {
        RegisterLobbyBoosters();
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        // The grade catalogue: grade 3 needs 600 experience.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "CharacterGradeData.xml") return std::nullopt;
            const std::string text = ReadSource("content/bundles/lobby_common/tables/CharacterGradeData.xml");
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        GameDB::set_character(std::make_shared<CharacterDB>(CharacterDB::Model{}));
        Text("전체", "All");
        Text("무료", "Free");
        Text("보유 {0}", "Owned {0}");
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        player.p_invenManager = std::make_shared<ZuInvenManager>();
        player.p_PlayMode = PlayMode::NORMAL;
        SetLeague(kCarnivore);
        Duskwarden::Model::Character character;
        character.characterGrade = CharacterGrade::THREE_STAR;
        character.enhanceExp = 0;
        player.p_enterCharacter = character;
        Step(); // the bar builds its currency window on its first frame
    }
    ~BoostersFixture() override { GameDB::Clear(); }

    static void SetLeague(League league) { ZuPlayerInfo::Get().p_user()->league = league; }
    static void SetGems(std::int32_t gems) { ZuPlayerInfo::Get().p_user()->gem = gems; }

    // A product table of one product per entry, sold one at a time.
    struct Offer {
        Kind type;
        const char* subType;
        float price;
        std::int32_t amount = 1;
    };
    static void UseProducts(const std::vector<Offer>& offers) {
        ProductDB::Model model;
        for (const Offer& offer : offers) {
            Product product(IdOf(offer.type, offer.subType, offer.amount), Goods(offer.type, offer.subType, offer.amount));
            product.price = offer.price;
            model.products.push_back(product);
        }
        GameDB::set_product(std::make_shared<ProductDB>(std::move(model)));
    }
    static std::string IdOf(Kind type, const std::string& subType, std::int32_t amount = 1) {
        return (type == Kind::BOOSTER ? "booster_" : "supply_") + subType + (amount == 1 ? "" : "_x" + std::to_string(amount));
    }
    static void Own(Kind type, const char* subType, std::int32_t amount) {
        InvenGoods entry(type, subType, amount);
        ZuPlayerInfo::Get().p_invenManager->Update(entry, false);
    }

    ZuUIL_GameReadySetting* MakePanel() {
        pf::SceneObject* object = pf::SceneObject::Create("UIL_GameReadySetting");
        BuildGameReadySettingTemplate(*object, ZuE_UI_SCENE::L_GameReady);
        auto* made = object->AddComponent<ZuUIL_GameReadySetting>();
        made->Init(ZuE_UI_SCENE::L_GameReady);
        return made;
    }

    // The row of the sub type ("all": the all row); none when not listed.
    static Item* Row(const LoadoutTickList* list, const std::string& subType) {
        for (Item* item : list->Items())
            if (subType == "all" ? item->IsAllRow() : item->SubType() == subType) return item;
        return nullptr;
    }
    static void Tap(const LoadoutTickList* list, const std::string& subType) {
        Item* item = Row(list, subType);
        ASSERT_NE(item, nullptr) << subType;
        item->OnClick_Btn();
    }
    // The rows, "all" for the all row, each with its text and a "*" when ticked.
    static std::vector<std::string> Shown(const LoadoutTickList* list) {
        std::vector<std::string> out;
        for (const Item* item : list->Items()) {
            pf::SceneObject* self = item->gameObject();
            const bool onlyLabel = self->transform()->Find("OnlyLabel")->gameObject()->ActiveSelf();
            const char* path = onlyLabel ? "OnlyLabel/Label" : "Table_Price/Label";
            const std::string text = self->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Label>()->Text();
            out.push_back((item->IsAllRow() ? std::string("all") : item->SubType()) + " " + text +
                          (item->IsSelected() ? "*" : ""));
        }
        return out;
    }
    // The pending change of the bar's gem counter.
    std::int64_t GemPreview() const {
        ZuUIL_LobbyGlobalUI_GoodsItem* counter = WindowCounter(GoodsType::Gem);
        return counter ? counter->p_changedGoodsCount() : -1;
    }
};

} // namespace boosterstest
