// What the battle facade's field skills and their item choices reach in the
// session: the skill contexts, the player's character, the game context's
// map marks, the casting bars and the HUD; and the skill contexts' and the
// casting bar's requests, which go to the facade.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/CharacterSkillContext_Special.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/Ingame.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/model/WorldRecords.h"

namespace {

using dw::session::Player;
using dw::session::Game;

CharacterSkillContext* SkillContext(int skillId) {
    PlayerContext* player = Player();
    return player ? player->FindSkillContext(skillId) : nullptr;
}

} // namespace

void RegisterFieldSkills() {
    using namespace Duskwarden::Model;
    using Facts = dw::IngameActionHooks::FieldSkillContextFacts;
    auto& actions = dw::IngameActionHooks::Get();

    // --- The skill contexts and the player's character ---
    actions.playerFieldSkillContext = [](int skillId) -> std::optional<Facts> {
        CharacterSkillContext* context = SkillContext(skillId);
        if (!context) return std::nullopt;
        Facts facts;
        facts.resultUsePanel = context->IsResultUsePanel();
        facts.blocked = context->CheckBlockCondition();
        facts.varietyLocation = static_cast<int>(context->GetVarietyLocation());
        facts.specialSound = context->IsSpecialSound();
        return facts;
    };
    actions.skillContextOnActivate = [](int skillId) {
        if (CharacterSkillContext* context = SkillContext(skillId)) context->OnActivate();
    };
    actions.playerEquipedWeapon = []() -> std::optional<FieldItem> {
        PlayerContext* player = Player();
        const FieldItem* weapon = player ? player->GetEquipedFieldItem(ItemType::WEAPON) : nullptr;
        if (!weapon) return std::nullopt;
        return *weapon;
    };
    actions.playerCharacterClass = [] {
        PlayerContext* player = Player();
        return player ? player->fieldCharacter->characterClass : 0;
    };
    actions.playerEquipFixWeaponType = [] {
        PlayerContext* player = Player();
        return player && player->equipments ? player->equipments->GetEquipFixWeaponType() : ZuE_WEAPON_TYPE::PUNCH;
    };
    actions.playerSetInventory = [](std::shared_ptr<Inventory> inventory) {
        PlayerContext* player = Player();
        if (!player || !inventory) return;
        player->inventory = std::move(inventory);
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetItem(player->inventory->FieldItems);
    };

    // --- The map marks ---
    actions.gameContextEnableMinimapAzaelTeam = [](const std::map<std::int64_t, std::int32_t>& slayers) {
        if (GameContext* game = Game()) game->EnableMinimapAzaelTeam(&slayers);
    };
    actions.gameContextUseFieldRader = [](const std::map<std::int32_t, std::int32_t>& counts) {
        if (GameContext* game = Game()) game->UseFieldRader(&counts);
    };
    actions.gameContextUpdateEverythingLocations = [](const EverythingLocation& location) {
        if (GameContext* game = Game()) game->UpdateEverythingLocations(location);
    };

    // --- The casting bars and the HUD ---
    actions.uiManagerShowCastingUI = [](int skillId, float castingTime, const std::string& icon,
                                        const std::string& name, std::function<void()> onEnd, bool isActiveDelayCall) {
        if (IngameUIManager* manager = IngameUIManager::Instance())
            manager->ShowCastingUI(skillId, castingTime, icon, name, std::move(onEnd), isActiveDelayCall);
    };
    actions.panelSkillCastingSetEndDelay = [] {
        IngameUIManager* manager = IngameUIManager::Instance();
        if (PanelSkillCasting* panel = manager ? manager->panelSkillCasting() : nullptr) panel->SetEndDelay(true);
    };
    actions.castingShowPotentialUI = [](float duration, const std::string& sprite) {
        if (CastingUI* casting = CastingUI::Instance()) casting->ShowPotentialUI(duration, sprite);
    };
    actions.hudSkillEffectPlay = [](const std::string& skillName) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SkillEffectPlay(skillName);
    };
    actions.skillContextCastingEndLog = [](int skillId, const std::string& areaNames) -> std::optional<std::string> {
        auto* context = dynamic_cast<CharacterSkillContext_UseItem*>(SkillContext(skillId));
        if (!context) return std::nullopt;
        return context->GetCastingEndLog(areaNames);
    };
    actions.hudViewMap = [] {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ViewMap();
    };

    // --- What the session asks of the facade ---
    dw::CharacterSkillServices::Get().finishSkillDuration =
        [](int skillId, std::function<void(const SkillStatus*)> callback) {
            if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->FinishSkillDuration(skillId, std::move(callback));
        };
}
