#include "battle/panels/ZuBattleUI.h"
#include "battle/panels/ZuUIB_StartSetToastMessage.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

// The starting set's widgets: the toast of an accepted change.
void RegisterStartingSet() {
    pf::TypeRegistry::Register<ZuUIB_StartSetToastMessage, ZuBattleUI>("ZuUIB_StartSetToastMessage");
    pf::RegisterTemplate(ZuUIB_StartSetToastMessage::TemplateName, &ZuUIB_StartSetToastMessage::BuildTemplate,
                         pf::TemplateRoot::UI);
}
