#include "battle/session/panels/StatusIcon.h"
#include "battle/session/panels/StatusIconPanel.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

// The status icon strip: its component types (the icons count their timers
// on the frame, so the type must be known to the frame's walks) and the
// panel's template.
void RegisterStatusIcons() {
    pf::TypeRegistry::Register<StatusIcon, pf::ScriptBehaviour>("StatusIcon").Method("OnClick", &StatusIcon::OnClick);
    pf::TypeRegistry::Register<StatusIconGrid, pf::ui::Grid>("StatusIconGrid");
    pf::TypeRegistry::Register<StatusIconTooltip, pf::ScriptBehaviour>("StatusIconTooltip");
    pf::TypeRegistry::Register<PanelStatusIcon, pf::ScriptBehaviour>("PanelStatusIcon");
    pf::RegisterTemplate("UI/PanelStatusIcon", &PanelStatusIcon::BuildTemplate, pf::TemplateRoot::UI);
}
