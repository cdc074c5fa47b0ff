/*
 * Registers the navigator panel, its target and tree lists with their entries, and the panel's
 * template. Some types also expose methods by name through the object that Register returns.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/panels/NavigatorTreeEntries.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterNavigator() {
    // Each string is the name a method is registered under, and it does not follow a rename of the
    // method it stands beside; both have to be kept in step by hand.
    pf::TypeRegistry::Register<Ingame_TreeNavigator>("Ingame_TreeNavigator")
        .Method("OnOpenSelectPanel", &Ingame_TreeNavigator::OnOpenSelectPanel)
        .Method("OnOpenMaterialList", &Ingame_TreeNavigator::OnOpenMaterialList)
        .Method("OnClick_Btn_SwapNavi", &Ingame_TreeNavigator::OnClick_Btn_SwapNavi);
    pf::TypeRegistry::Register<NavigatorTargetDesc>("NavigatorTargetDesc");
    pf::TypeRegistry::Register<NavigatorTreeListPanel>("NavigatorTreeListPanel")
        .Method("OnClickFoldButton", &NavigatorTreeListPanel::OnClickFoldButton);
    pf::TypeRegistry::Register<NavigatorTargetList>("NavigatorTargetList");
    pf::TypeRegistry::Register<NavigatorTreeEntries>("NavigatorTreeEntries");
    pf::TypeRegistry::Register<NavigatorTreeEntry>("NavigatorTreeEntry");
    pf::TypeRegistry::Register<ZuUIB_NavigatorTreeItem>("ZuUIB_NavigatorTreeItem");
    // The panel is the only type of this group with a template.
    pf::RegisterTemplate("UI/Ingame_TreeNavigator", &Ingame_TreeNavigator::BuildTemplate, pf::TemplateRoot::UI);
}
