// The battle screen's small panels: text alerts, monologues, the clue
// answers, the rest popup, the remembered items and the start weapon and
// equipment offers: their types and templates.
#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_GameStartMonologue.h"
#include "battle/session/panels/Ingame_Monologue.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/panels/Ingame_StartEquip.h"
#include "battle/session/panels/PanelStartWeapon.h"
#include "battle/session/panels/PanelTextAlert.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/ZuUIComponent.h"

namespace {

// Registers nine types first, then the eight templates that build panels from them.
// StartWeaponView is the one type that gets no template here.
void RegisterTypesAndTemplates() {
    RegisterIngamePanel<PanelTextAlert>("PanelTextAlert");
    RegisterIngamePanel<Ingame_Choices>("Ingame_Choices");
    RegisterIngamePanel<Ingame_Rest>("Ingame_Rest");
    RegisterIngamePanel<Ingame_RememberBox>("Ingame_RememberBox");
    RegisterIngamePanel<PanelStartWeapon>("PanelStartWeapon");
    RegisterIngamePanel<Ingame_StartEquip>("Ingame_StartEquip");
    // From here on the types go straight into the type registry with a base type named, instead of
    // through RegisterIngamePanel.
    pf::TypeRegistry::Register<StartWeaponView, pf::ScriptBehaviour>("StartWeaponView");
    pf::TypeRegistry::Register<Ingame_Monologue, pf::ScriptBehaviour>("Ingame_Monologue");
    // Named with ZuUIComponent where the two types above name pf::ScriptBehaviour, which is what
    // the ZuUIComponent include is for.
    pf::TypeRegistry::Register<Ingame_GameStartMonologue, ZuUIComponent>("Ingame_GameStartMonologue");
    // Each template's key is "UI/" followed by the registered type name, as in "UI/Ingame_Rest"
    // for Ingame_Rest. Keep the two in step when adding or renaming a panel.
    pf::RegisterTemplate("UI/PanelTextAlert", &PanelTextAlert::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_Choices", &Ingame_Choices::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_Rest", &Ingame_Rest::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_RememberBox", &Ingame_RememberBox::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/PanelStartWeapon", &PanelStartWeapon::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_StartEquip", &Ingame_StartEquip::BuildTemplate, pf::TemplateRoot::UI);
    // The two monologues are not registered through RegisterIngamePanel, but they have templates
    // under the UI root like the panels.
    pf::RegisterTemplate("UI/Ingame_Monologue", &Ingame_Monologue::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_GameStartMonologue", &Ingame_GameStartMonologue::BuildTemplate,
                         pf::TemplateRoot::UI);
}

} // namespace

// The only function here that other files can call; the helper is local to this file.
void RegisterSessionPanels() { RegisterTypesAndTemplates(); }
