#include "battle/session/BattleSceneBuild.h"

#include <string>

#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/skills/SearchManager.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "ui/UiRegistration.h"

namespace {

pf::SceneObject* FromTemplate(pf::SceneObject& parent, const std::string& templateName, const std::string& name) {
    const auto* source = pf::Resources::Load<pf::Template>(templateName);
    if (!source) {
        ZuLogger::LogError("[BuildBattleScene] the template " + templateName + " is not registered");
        return nullptr;
    }
    pf::SceneObject* object = pf::BuildTemplate(source, &parent);
    object->SetName(name);
    return object;
}

// A panel of the battle panels module, which registers its template; a
// session without that module (its own tests) simply has none.
void FromTemplateAbove(pf::SceneObject& parent, const std::string& templateName, const std::string& name) {
    if (pf::Resources::Load<pf::Template>(templateName)) FromTemplate(parent, templateName, name);
}

} // namespace

void BuildBattleScene(pf::Scene& /*scene*/) {
    pf::SceneObject* uiRoot = pf::SceneObject::Create("UI_Root");
    // Panels that start hidden are found under the main camera.
    pf::SceneObject* camera = BuildUiRoot(*uiRoot);
    // The scene's own root is the UI manager's: the HUD's scene set-up then
    // makes no second root, and popups and tutorials go under this camera.
    ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
    // The popup first: the HUD takes it as the scene's popup when it is created.
    FromTemplate(*camera, "PopUpControl", "PopUp");
    pf::CreateChild(*camera, "MainCollider", pf::TemplateRoot::UI)->AddComponent<Ingame_MainCollider>();
    pf::SceneObject* hud = FromTemplate(*camera, "UI/Ingame_Basic", "Ingame_Basic");
    FromTemplate(*camera, "UI/PanelStatusIcon", "PanelStatusIcon");

    // The battle's managers, one line each.
    FromTemplate(*camera, "UI/CastingUI", "CastingUI");
    FromTemplate(*camera, "UI/IngameUIManager", "IngameUIManager");
    pf::CreateChild(*camera, "HackObject"); // the pass-code scene's place
    FromTemplate(*camera, "UI/PanelTooltip", "PanelTooltip");
    FromTemplate(*camera, "UI/PanelTextAlert", "PanelTextAlert");
    FromTemplate(*camera, "UI/Ingame_Choices", "Ingame_Choices");
    FromTemplate(*camera, "UI/Ingame_Rest", "Ingame_Rest");
    FromTemplate(*camera, "UI/Ingame_RememberBox", "Ingame_RememberBox");
    FromTemplate(*camera, "UI/PanelStartWeapon", "PanelStartWeapon");
    FromTemplate(*camera, "UI/Ingame_StartEquip", "Ingame_StartEquip");
    FromTemplate(*camera, "UI/Ingame_Monologue", "Ingame_Monologue");
    FromTemplate(*camera, "UI/Ingame_GameStartMonologue", "Ingame_GameStartMonologue");
    FromTemplate(*camera, "UI/IngameLoading", "IngameLoading");
    FromTemplateAbove(*camera, "UI/PanelReviveGage", "PanelReviveGage");
    // --- the crafting navigator (navigator): in the HUD's navigator view, so it shows with that tab ---
    if (pf::Transform* view = hud ? hud->transform()->Find("TreetNavigator") : nullptr)
        FromTemplateAbove(*view->gameObject(), "UI/Ingame_TreeNavigator", "Ingame_TreeNavigator");
    FromTemplateAbove(*camera, "UI/ZuBattleUIService", "ZuBattleUIService");
    // --- the corpse popup ---
    FromTemplateAbove(*camera, "UI/Ingame_Corpse", "Ingame_Corpse");
    // --- the item popup ---
    FromTemplateAbove(*camera, "UI/Ingame_ItemPopup", "Ingame_ItemPopup");
    pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
    // --- The fight's figure, enemy panel and damage numbers ---
    // The panel first: the figure slides it out when it is made.
    FromTemplateAbove(*camera, "UI/Ingame_EnemyInfo", "Ingame_EnemyInfo");
    FromTemplateAbove(*camera, "UI/BattleCharacter", "BattleCharacter");
    // --- the event banners and the door of the match's opening ---
    FromTemplateAbove(*camera, "UI/EventEffect", "EventEffect");
    FromTemplateAbove(*camera, "UI/Ingame_Door", "Ingame_Door");
    FromTemplateAbove(*camera, "UI/DamageEffect", "DamageEffect");
    // --- The defeat and victory screens ---
    FromTemplateAbove(*camera, "UI/GameOverEffect", "GameOverEffect");
    FromTemplateAbove(*camera, "UI/GameWinEffect", "GameWinEffect");
    FromTemplateAbove(*camera, "UI/Ingame_Result", "Ingame_Result");
    // --- the result's share card (the shop's), hidden until the result's share button ---
    FromTemplateAbove(*camera, "UI/ZuUIB_Share", "ZuUIB_Share");
    // --- The league change overlays over the result screen ---
    FromTemplateAbove(*camera, "UI/RankUpEffect", "RankUpEffect");
    FromTemplateAbove(*camera, "UI/RankDownEffect", "RankDownEffect");
    FromTemplateAbove(*camera, "UI/ZuUIB_Tournament_Win_Panel", "ZuUIB_Tournament_Win_Panel");
    // --- the crafting panel ---
    FromTemplateAbove(*camera, "UI/Ingame_MakeItem", "Ingame_MakeItem");
    // --- the character panel ---
    FromTemplateAbove(*camera, "UI/Ingame_CharInfo", "Ingame_CharInfo");
    // --- the survivor list and the result players list ---
    FromTemplateAbove(*camera, "UI/Ingame_AliveList", "Ingame_AliveList");
    FromTemplateAbove(*camera, "UI/Ingame_Result_Players", "Ingame_Result_Players");
    // --- the island map and the chat popup (polish): opened by the HUD's map and chat buttons ---
    FromTemplateAbove(*camera, "UI/Ingame_MiniMap", "Ingame_MiniMap");
    FromTemplateAbove(*camera, "UI/ChattingManager", "ChattingManager");
    // --- the skill visuals (skillfx): cast effects after the casting bar, whose handlers they install ---
    FromTemplateAbove(*camera, "UI/CastSkillEffect", "CastSkillEffect");
    FromTemplateAbove(*camera, "UI/StatusSelfEffect", "StatusSelfEffect");
    FromTemplateAbove(*camera, "UI/FieldSkillEffect", "FieldSkillEffect");
    // --- the restricted-area countdown and the blood overlay ---
    FromTemplateAbove(*camera, "UI/RestrictionPopup", "RestrictionPopup");
    FromTemplateAbove(*camera, "UI/BloodEffect", "BloodEffect");
    // --- the team status panel (teamhud): hides itself outside the team modes ---
    FromTemplateAbove(*camera, "UI/PanelTeamStatus", "PanelTeamStatus");
    // --- the field skill panel (fieldskill): opened by the HUD's field-skill button or a skill's reply ---
    FromTemplateAbove(*camera, "UI/FieldSkillPanel", "FieldSkillPanel");
    // --- the team players view (teamhud): in the HUD's team area, so it shows with that tab ---
    if (pf::Transform* view = hud ? hud->transform()->Find("TeamPlayers") : nullptr)
        FromTemplateAbove(*view->gameObject(), "UI/PanelAllTeamPlayers", "PanelAllTeamPlayers");
    // No message is up when the battle starts: the message popup's shade
    // would take every touch. It took its place as the scene's popup when
    // it was created, and shows itself for its first message.
    if (pf::Transform* popup = camera->transform()->Find("PopUp")) popup->gameObject()->SetActive(false);
}
