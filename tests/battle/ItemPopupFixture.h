#pragma once
// The item popup in a battle scene of the test's making: a scripted session
// (no battle connection unless a test adds one), the sample item table with
// the values the tests change, the main HUD (the craft list asks it what is
// held), the tap-outside catcher and the popup built from its template. The
// action log and the popup's log lines are kept.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/items/ItemPopup_Option.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/battle/SampleItemCodes.h"
#include "tests/support/EmptyScene.h"
#include "ui/UiRegistration.h"
#include "ui/studio/OvikUIRecyclePool.h"

namespace dwtest {

// Item codes of the sample table (content/metaData/item.json).
inline constexpr int kKnife = 101101;     // WEAPON BLADE, value 12; + whetstone makes the steel knife
inline constexpr int kSteelKnife = 101201; // WEAPON BLADE, value 25
inline constexpr int kSharpSword = 103201; // made of the steel knife and a steel plate
inline constexpr int kBayonet = 103301;    // made of the awl and the steel knife
inline constexpr int kAwl = 14000;         // WEAPON STAB
inline constexpr int kWhetstone = 601101;  // MATERIAL
inline constexpr int kSteelPlate = 62001;  // MATERIAL
inline constexpr int kBandage = 401101;    // HEALTH_FOOD, 1 a bundle, value 4 here
inline constexpr int kBullet = 42001;      // AMMO
inline constexpr int kShirt = 22001;       // CHEST_PROTECTOR
inline constexpr int kSilencer = 53001;    // SPECIAL
inline constexpr int kSnare = 71001;       // TRAP
inline constexpr int kHackingDevice = 53009;

inline Duskwarden::Model::FieldItem Field(int code, std::string fieldItemCode, int quantity = 1) {
    Duskwarden::Model::FieldItem item;
    item.item = code;
    item.fieldItemCode = std::move(fieldItemCode);
    item.quantity = quantity;
    return item;
}

// The crafting navigator in the current scene, its target `target` (0: none)
// made of `material`, as its model hands it the recipe.
inline Ingame_TreeNavigator* NavigatorAimingAt(int target, int material) {
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst();
    if (!navigator) {
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_TreeNavigator");
        Ingame_TreeNavigator::BuildTemplate(*root);
        navigator = root->GetComponent<Ingame_TreeNavigator>();
    }
    NavigatorTreeRecipe recipe;
    recipe.targetItem = target;
    NaviTreeItem line;
    line.item = &GameDB::item()->Find(material);
    line.treeGrade = 1;
    line.highTreeItemCode = target;
    recipe.materials = std::vector<NaviTreeItem>{line};
    navigator->recipe = recipe;
    return navigator;
}

// The sample item table; `edit` changes its rows before the table is built.
template <class Edit>
void LoadItemTable(Edit edit) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/item.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto model = pf::FromJson<ItemDB::Model>(text.str());
    edit(model);
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
}

inline ItemData& RowOf(ItemDB::Model& model, int code) {
    for (ItemData& row : model.items)
        if (row.code == code) return row;
    ItemData row;
    row.code = code;
    model.items.push_back(row);
    return model.items.back();
}

// On a plain test or on the development server's suite.
template <class Base>
class ItemPopupFixture : public Base {
protected:
    void SetUp() override {
        StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(0.016f);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // The widget kit's types and templates (the craft list's "new" marks).
        RegisterUi();
        OvikUIRecyclePool::ResetForTests();
        RegisterBattleSession();
        RegisterBattlePanels();
        ZuNetworkManager::Instance().isGameWin = false;
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        LoadItemTable([](ItemDB::Model& model) {
            // Food values for the recommendation, a special item to hold.
            RowOf(model, kBread).valueScore = 9;
            RowOf(model, kWater).valueScore = 4;
            RowOf(model, kBandage).valueScore = 4;
            ItemData& device = RowOf(model, kHackingDevice);
            device.itemTypeCode = static_cast<int>(Duskwarden::Model::ItemType::SPECIAL);
            device.initialBundleQty = 1;
            device.maxInventorOverlapQty = 1;
        });

        session = Ingame::InitScenario();
        session->game->mode = 20;
        session->game->mapType = Duskwarden::Model::MapType::TARSEL;
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        auto& ability = *session->player->ability;
        ability.health = ability.stamina = 50;
        ability.maxHealth = ability.maxStamina = 100;
        session->player->inventory->capacity = 6;
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });

        pf::SceneObject* uiRoot = pf::SceneObject::Create("UI_Root");
        camera = pf::CreateChild(*uiRoot, "Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        collider = pf::CreateChild(*camera, "MainCollider", pf::TemplateRoot::UI)->AddComponent<Ingame_MainCollider>();
        pf::SceneObject* hudRoot = pf::CreateChild(*camera, "Ingame_Basic", pf::TemplateRoot::UI);
        Ingame_Basic::BuildTemplate(*hudRoot);
        hud = hudRoot->GetComponent<Ingame_Basic>();
        hud->initInventoryItems(Ingame_Basic::maxInventoryCount);
        pf::SceneObject* popupRoot = pf::CreateChild(*camera, "Ingame_ItemPopup", pf::TemplateRoot::UI);
        Ingame_ItemPopup::BuildTemplate(*popupRoot);
        popup = popupRoot->GetComponent<Ingame_ItemPopup>();
        // The HUD's first frame hides every popup, as the scene's start does.
        engine.Step(0.016f);
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_item(nullptr);
        ZuNetworkManager::Instance().isGameWin = false;
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
    }

    // Opens the popup as a popup and lets its fade-in end.
    void Open() {
        popup->openPopup();
        Settle();
    }
    void Settle(float seconds = 0.3f) {
        for (float t = 0; t < seconds; t += 0.05f) engine.Step(0.05f);
    }
    void Hold(std::vector<Duskwarden::Model::FieldItem> items) {
        session->player->inventory->FieldItems = std::move(items);
    }
    void Wear(Duskwarden::Model::ItemType slot, int code) { session->player->equipments->AddEquipItem(slot, code); }
    void SetMastery(Duskwarden::Model::ZuE_WEAPON_TYPE type, float value) {
        auto& grades = session->player->fieldCharacter->weaponVeteranGrades;
        if (!grades) grades.emplace();
        for (auto& grade : *grades)
            if (grade.weaponType == type) {
                grade.baseFamiliarity = value;
                return;
            }
        Duskwarden::Model::FamiliarityStatus status;
        status.weaponType = type;
        status.baseFamiliarity = value;
        grades->push_back(status);
    }
    std::string Title() const { return popup->p_title()->Text(); }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The texts of the tags shown, slot 0 first.
    std::vector<std::string> Tags() const { return TagTexts(popup->p_tags()); }
    static std::vector<std::string> TagTexts(const ItemTagSlots& slots) {
        std::vector<std::string> texts;
        for (int slot = 0; slot < 2; ++slot)
            if (slots.IsUsed(slot)) texts.push_back(slots.badges[static_cast<std::size_t>(slot)]->label->Text());
        return texts;
    }

    pf::Engine engine;
    Ingame* session = nullptr;
    pf::SceneObject* camera = nullptr;
    Ingame_MainCollider* collider = nullptr;
    Ingame_Basic* hud = nullptr;
    Ingame_ItemPopup* popup = nullptr;
    std::vector<std::string> actionLog;
    std::vector<std::string> lines;
};

using ItemPopupTest = ItemPopupFixture<::testing::Test>;

} // namespace dwtest
