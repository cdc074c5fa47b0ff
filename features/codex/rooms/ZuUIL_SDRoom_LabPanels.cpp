/*
 * Registers the panel, row and popup classes under their names, then the template builders of
 * those created by template name, and last hands ZuUIL_SDRoom a builder for the panels that live
 * inside the room itself. Nothing is created here: the function only records types and builders,
 * which run when a template is made. Panels take one of two routes, a template of their own or a
 * place in the room's template.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_LabPanels.h"

#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_AvatarItemUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_DropDownUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_LabInfoUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_LabItemUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_Popup.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionHUDUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardUI.h"
#include "ui/TemplateParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSDRoomLabPanels() {
    // Eleven types are registered but only eight get a template below. The drop-down and the lab
    // info panel are built into the room instead, and the avatar scroll view has no template
    // registered here.
    pf::TypeRegistry::Register<ZuUIL_SDRoomDropDownUI>("ZuUIL_SDRoomDropDownUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_Room_TableUI>("ZuUIL_SDRoom_Room_TableUI");
    pf::TypeRegistry::Register<ZuUIL_AvatarRoom_TableItemUI>("ZuUIL_AvatarRoom_TableItemUI");
    pf::TypeRegistry::Register<ZuUIL_SignatureRoom_TableItemUI>("ZuUIL_SignatureRoom_TableItemUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_LabInfoUI>("ZuUIL_SDRoom_LabInfoUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_Avatar_ScrollViewUI>("ZuUIL_SDRoom_Avatar_ScrollViewUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_Avatar_TableUI>("ZuUIL_SDRoom_Avatar_TableUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_AvatarLab_TableItemUI>("ZuUIL_SDRoom_AvatarLab_TableItemUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_ProductionLab_TableItemUI>("ZuUIL_SDRoom_ProductionLab_TableItemUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoomPopup>("ZuUIL_SDRoomPopup");
    pf::TypeRegistry::Register<ZuUIL_SDRoomSimplePurchasePopup>("ZuUIL_SDRoomSimplePurchasePopup");

    using pf::TemplateRoot;
    // Each template is registered under the class's own TEMPLATE_NAME, which need not equal the
    // type name: the message popup is the type "ZuUIL_SDRoomPopup" but the template
    // "UIL_SDRoomPopup".
    pf::RegisterTemplate(ZuUIL_SDRoom_Room_TableUI::TEMPLATE_NAME, &ZuUIL_SDRoom_Room_TableUI::BuildTemplate, TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_AvatarRoom_TableItemUI::TEMPLATE_NAME, &ZuUIL_AvatarRoom_TableItemUI::BuildTemplate,
                         TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_SignatureRoom_TableItemUI::TEMPLATE_NAME, &ZuUIL_SignatureRoom_TableItemUI::BuildTemplate,
                         TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_SDRoom_Avatar_TableUI::TEMPLATE_NAME, &ZuUIL_SDRoom_Avatar_TableUI::BuildTemplate,
                         TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_SDRoom_AvatarLab_TableItemUI::TEMPLATE_NAME,
                         &ZuUIL_SDRoom_AvatarLab_TableItemUI::BuildTemplate, TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_SDRoom_ProductionLab_TableItemUI::TEMPLATE_NAME,
                         &ZuUIL_SDRoom_ProductionLab_TableItemUI::BuildTemplate, TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_SDRoomPopup::TEMPLATE_NAME, &ZuUIL_SDRoomPopup::BuildTemplate, TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_SDRoomSimplePurchasePopup::TEMPLATE_NAME, &ZuUIL_SDRoomSimplePurchasePopup::BuildTemplate,
                         TemplateRoot::UI);
    // The screen finds its panels among its children when it is made, so
    // they join its template.
    ZuUIL_SDRoom::AddPanelBuilder([](pf::SceneObject& root) {
        // The display and the reward panel each get a child object of their own. Both must sit
        // under the room: the display finds the room through its parents, and finds the reward
        // panel among the room's children.
        ZuUIL_SDRoom_ProductionHUDUI::BuildTemplate(*dw::templates::Place(root, "ProductionHUD", 0, 0));
        ZuUIL_SDRoom_ProductionRewardUI::BuildTemplate(*dw::templates::Place(root, "ProductionReward", 0, 0));
        // These two receive the room's root itself rather than a placed child.
        ZuUIL_SDRoomDropDownUI::BuildInto(root);
        ZuUIL_SDRoom_LabInfoUI::BuildInto(root);
    });
}
