#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/PanelHacking.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

// The HUD's status area and the timed-action bars: their component types and
// the templates of the casting overlay and of the overlay controller with
// its two bars.
void RegisterHudStatusAndCasting() {
    pf::TypeRegistry::Register<MasteryUI, pf::ScriptBehaviour>("MasteryUI");
    pf::TypeRegistry::Register<CastingUI, pf::ScriptBehaviour>("CastingUI");
    pf::TypeRegistry::Register<IngameUIManager, pf::ScriptBehaviour>("IngameUIManager");
    RegisterIngamePanel<PanelSkillCasting>("PanelSkillCasting");
    RegisterIngamePanel<PanelHacking>("PanelHacking");
    pf::RegisterTemplate("UI/CastingUI", &CastingUI::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/IngameUIManager", &IngameUIManager::BuildTemplate, pf::TemplateRoot::UI);
}
