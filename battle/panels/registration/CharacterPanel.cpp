/*
 * Registers the character panel and the widget types that go with it under their class names, and
 * ties the panel's build function to its template name.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/CharInfoEquipItem.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_CharInfoParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCharacterPanel() {
    RegisterIngamePanel<Ingame_CharInfo>("Ingame_CharInfo");
    pf::TypeRegistry::Register<CharInfoEquipItem>("CharInfoEquipItem");
    pf::TypeRegistry::Register<Ingame_CharInfo_Stat>("Ingame_CharInfo_Stat");
    pf::TypeRegistry::Register<Ingame_CharInfo_Research>("Ingame_CharInfo_Research");
    // The one template of this group; the three types above it are registered by name alone.
    pf::RegisterTemplate("UI/Ingame_CharInfo", &Ingame_CharInfo::BuildTemplate, pf::TemplateRoot::UI);
}
