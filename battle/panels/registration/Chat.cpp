#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/ActionLogUI.h"
#include "platform/engine/TypeRegistry.h"

void RegisterChat() {
    pf::TypeRegistry::Register<ActionLogObject>("ActionLogObject");
    pf::TypeRegistry::Register<ActionLogUI>("ActionLogUI");
    pf::TypeRegistry::Register<ActionNoticeLogUI>("ActionNoticeLogUI");
}
