#pragma once
// The main battle HUD in a battle scene with a session of the test's making:
// the template's tree, the inventory and command widgets found, the field
// panel shown and the combat panel hidden (as the HUD's creation leaves
// them), the sample item table, and the action log kept.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/panels/Ingame_MiniMap.h"
#include "battle/presentation/effects/UpDownEffect.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/PanelTooltip.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "tests/battle/SampleItemCodes.h"
#include "tests/support/SampleTables.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {

// Item codes of the sample table.
inline constexpr int kSword = 101101; // WEAPON, BLADE
inline constexpr int kTrap = 71001;   // TRAP

inline Duskwarden::Model::FieldItem Item(int code, std::string fieldItemCode, bool almostBroken = false) {
    Duskwarden::Model::FieldItem item;
    item.item = code;
    item.fieldItemCode = std::move(fieldItemCode);
    item.quantity = 1;
    item.weaponAlmostBroken = almostBroken;
    return item;
}

// A fresh engine's battle scene, loaded (the battle scene's index, empty).
inline void LoadEmptyBattleScene(pf::Engine& engine) {
    StartInEmptyScene();
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
    engine.Step(0.016f);
}

struct HudScene {
    // The session (solo mode, Idle, health and stamina 50 of 100) and the HUD.
    void Build() {
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item"))));
        session = Ingame::InitScenario();
        session->game->mode = 20;
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        auto& ability = *session->player->ability;
        ability.health = ability.stamina = 50;
        ability.maxHealth = ability.maxStamina = 100;
        session->player->inventory->capacity = Ingame_Basic::maxInventoryCount;
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        root = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*root);
        hud = root->GetComponent<Ingame_Basic>();
        hud->initInventoryItems(Ingame_Basic::maxInventoryCount);
        // The casting overlay, which the facade reads.
        pf::SceneObject* overlay = pf::SceneObject::Create("CastingUI");
        CastingUI::BuildTemplate(*overlay);
        casting = overlay->AddComponent<CastingUI>();
    }
    // Something of that kind is being cast (NONE: nothing).
    void Cast(Duskwarden::Model::CastingType type) const {
        if (casting->GetRestStatus(false)) casting->OnEventEndRest();
        if (type != Duskwarden::Model::CastingType::NONE) casting->ShowUI(type, 10.f, {}, nullptr);
    }
    void Clear() {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_item(nullptr);
    }

    InventoryRotate& Ring() const { return *InventoryRotate::Instance(); }
    // Asks the ring for a type and lets its spin and refill play out.
    void SwitchRing(InventoryRotate::InventoryType type) const {
        Ring().ChangeInventoryType(type);
        FinishRingSpin();
    }
    void FinishRingSpin() const {
        for (int frame = 0; frame < 60 && Ring().p_isChangingType(); ++frame) pf::Engine::Current()->Step(0.02f);
    }
    void SetInventory(std::vector<Duskwarden::Model::FieldItem> items) const {
        session->player->inventory->FieldItems = std::move(items);
        hud->UpdateInventory(*session->player->inventory);
    }
    // A skill of the player, with the button of its kind.
    CharacterSkillContext& AddSkill(int id, Duskwarden::Model::SkillType type, int castingTime = 0,
                                    Duskwarden::Model::SkillHolder holder = Duskwarden::Model::SkillHolder::NONE) {
        SkillData row;
        row.id = row.skillId = id;
        row.skillType = type;
        row.holder = holder;
        row.castingTime = castingTime;
        auto& list = session->player->characterSkillContextList;
        list.push_back(CharacterSkillContextFactory::Create(row, *session->player));
        return *list.back();
    }
    bool Shown(const char* panel) const {
        auto* tween = root->transform()->Find(panel)->gameObject()->GetComponent<pf::ui::TweenAlpha>();
        return root->transform()->Find(panel)->gameObject()->ActiveSelf() &&
               tween->Direction() == pf::ui::TweenDirection::Forward;
    }
    pf::SceneObject* Object(const char* path) const { return root->transform()->Find(path)->gameObject(); }
    // The island map that the move button opens, built from its own layout.
    Ingame_MiniMap* BuildMap() {
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_MiniMap");
        Ingame_MiniMap::BuildTemplate(*object);
        map = object->GetComponent<Ingame_MiniMap>();
        return map;
    }
    // Whether the map was opened since the last ask; an open map is closed
    // again, so the next opening counts anew.
    bool TakeMapOpening() const {
        if (!map || !map->IsOpened()) return false;
        map->close();
        return true;
    }
    // The battle UI manager and the tooltip it shows, built from their layouts.
    PanelTooltip* BuildTooltip() {
        IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
        pf::SceneObject* object = pf::SceneObject::Create("PanelTooltip");
        PanelTooltip::BuildTemplate(*object);
        tooltip = object->GetComponent<PanelTooltip>();
        return tooltip;
    }
    // What the open tooltip shows; none while it is closed.
    struct ShownTooltip {
        std::string text;
        float x = 0, y = 0, seconds = 0;
        bool bottomLeftArrow = false;
    };
    std::optional<ShownTooltip> Tooltip() const {
        if (!tooltip || !tooltip->IsOpened()) return std::nullopt;
        pf::Transform* bubble = tooltip->gameObject()->transform()->Find("Tooltip");
        const pf::Vector3 at = bubble->LocalPosition();
        ShownTooltip shown{bubble->Find("Desc")->gameObject()->GetComponent<pf::ui::Label>()->Text(), at.x, at.y,
                           tooltip->p_duration()};
        if (pf::Transform* arrow = bubble->Find("Arrow"))
            if (const auto* bounce = arrow->gameObject()->GetComponent<UpDownEffect>()) {
                const pf::Vector2 corner = TooltipArrowDirectionExtension::GetPosition(
                    PanelTooltip::ArrowDirection::BOTTOM_LEFT);
                shown.bottomLeftArrow = arrow->gameObject()->ActiveSelf() && bounce->originPos.x == corner.x &&
                                        bounce->originPos.y == corner.y;
            }
        return shown;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : actionLog)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    Ingame* session = nullptr;
    pf::SceneObject* root = nullptr;
    Ingame_Basic* hud = nullptr;
    CastingUI* casting = nullptr;
    Ingame_MiniMap* map = nullptr;
    PanelTooltip* tooltip = nullptr;
    std::vector<std::string> actionLog;
};

} // namespace dwtest
