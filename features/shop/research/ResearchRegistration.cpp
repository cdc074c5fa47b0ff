/*
 * Registers the research screens, their tabs, rows and popups by name, and the builders of their
 * templates. Everything happens in one function that keeps no state of its own. A class gets a
 * type entry, either here or through its own RegisterType; one that is built from a template also
 * gets a template entry, which pairs its TEMPLATE_NAME with its BuildTemplate function.
 */
#include "features/shop/research/ResearchRegistration.h"
#include "features/shop/research/GachaFx.h"

#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_Technology_GachaInfo.h"
#include "features/shop/research/ZuUIL_Technology_Item.h"
#include "features/shop/research/ZuUIL_Technology_MileageAndCredit.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "features/shop/research/ZuUIL_TechnologyPart_Event.h"
#include "features/shop/research/ZuUIL_Technology_SeasonAndZovuza.h"
#include "features/shop/research/ZuUIL_Tecgnology_ConfirmedPickUp_Widgets.h"
#include "features/shop/research/ZuUIL_TechnologyConfirmedPickUp.h"
#include "features/shop/research/ZuUIL_TechnologyPart_ConfirmedPickUp.h"
#include "features/shop/research/ZuUIL_TechnologyPart_VornPoint.h"
#include "features/shop/research/ZuUIL_TechnologyVornPoint.h"
#include "features/shop/research/ZuUIL_TechnologyVornPoint_Item.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterResearchScreens() {
    pf::TypeRegistry::Register<ZuUIL_Technology>("ZuUIL_Technology");
    // The four parts and the panel below get a type entry here but no template entry of their own
    // in this function.
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Season>("ZuUIL_TechnologyPart_Season");
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Zovuza>("ZuUIL_TechnologyPart_Zovuza");
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Mileage>("ZuUIL_TechnologyPart_Mileage");
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Credit>("ZuUIL_TechnologyPart_Credit");
    pf::TypeRegistry::Register<ZuUIL_Technology_MileageAndCredit>("ZuUIL_Technology_MileageAndCredit");
    pf::TypeRegistry::Register<ZuUIL_Technology_GachaInfo>("ZuUIL_Technology_GachaInfo");
    pf::TypeRegistry::Register<ZuUIL_Technology_GachaPreview>("ZuUIL_Technology_GachaPreview");
    // The scroll rows name ZuUIScrollViewItem as a second type, in the place where GachaResult
    // names its base class ScriptBehaviour. A new kind of row needs the same, along with its
    // template below.
    pf::TypeRegistry::Register<ZuUIL_Technology_Item, ZuUIScrollViewItem>("ZuUIL_Technology_Item");
    pf::TypeRegistry::Register<ZuUIL_Technology_Item_Group, ZuUIScrollViewItem>("ZuUIL_Technology_Item_Group");
    pf::TypeRegistry::Register<ZuUIL_Technology_GachaInfo_Item, ZuUIScrollViewItem>("ZuUIL_Technology_GachaInfo_Item");
    // BuildTemplate is passed by address and not called here, so no row is built at this point;
    // only the name and the function are handed over.
    pf::RegisterTemplate(ZuUIL_Technology_Item::TEMPLATE_NAME, &ZuUIL_Technology_Item::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Technology_Item_Group::TEMPLATE_NAME, &ZuUIL_Technology_Item_Group::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Technology_GachaInfo_Item::TEMPLATE_NAME,
                         &ZuUIL_Technology_GachaInfo_Item::BuildTemplate, pf::TemplateRoot::UI);
    // The draw screen registers itself, as GachaResult does, where RegisterType also binds methods
    // such as "CloseGacha" to their names. A method called by name needs such a binding, which the
    // plain Register lines here do not add.
    ZuUIL_TechnologyGacha::RegisterType();
    // Comes from GachaFx.h, not from one of the screen classes, and takes no template entry here.
    RegisterGachaFx();
    pf::RegisterTemplate(ZuUIL_Technology::TEMPLATE_NAME, &ZuUIL_Technology::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyGacha::TEMPLATE_NAME, &ZuUIL_TechnologyGacha::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The room's gem draw panel (its season and Zovuza tabs) and its event tab.
    ZuUIL_Technology_SeasonAndZovuza::RegisterType();
    // The panel and the event tab follow the same pattern as the draw screen: the type through the
    // class's own RegisterType, then the template here.
    ZuUIL_TechnologyPart_Event::RegisterType();
    pf::RegisterTemplate(ZuUIL_Technology_SeasonAndZovuza::TEMPLATE_NAME, &ZuUIL_Technology_SeasonAndZovuza::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyPart_Event::TEMPLATE_NAME, &ZuUIL_TechnologyPart_Event::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The point draw: its tab (added to the room by this name) and card screen.
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_VornPoint>("ZuUIL_TechnologyPart_VornPoint");
    pf::TypeRegistry::Register<ZuUIL_TechnologyVornPoint>("ZuUIL_TechnologyVornPoint");
    // The card has a type entry only; the two templates that follow belong to the tab and to the
    // card screen.
    pf::TypeRegistry::Register<ZuUIL_TechnologyVornPoint_Item>("ZuUIL_TechnologyVornPoint_Item");
    pf::RegisterTemplate(ZuUIL_TechnologyPart_VornPoint::TEMPLATE_NAME, &ZuUIL_TechnologyPart_VornPoint::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyVornPoint::TEMPLATE_NAME, &ZuUIL_TechnologyVornPoint::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The pick-up box: its tab (added to the room by this name), widgets and result popup.
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_ConfirmedPickUp>("ZuUIL_TechnologyPart_ConfirmedPickUp");
    // The odd spelling "Tecgnology" is in both the class name and the string. The string is the
    // key, so correcting it here alone would break any lookup that uses the present name.
    pf::TypeRegistry::Register<ZuUIL_Tecgnology_ConfirmedPickUp_MainItem>("ZuUIL_Tecgnology_ConfirmedPickUp_MainItem");
    pf::TypeRegistry::Register<ZuUIL_Tecgnology_ConfirmedPickUp_SubItem>("ZuUIL_Tecgnology_ConfirmedPickUp_SubItem");
    pf::TypeRegistry::Register<ZuUIL_Tecgnology_ConfirmedPickUp_Info>("ZuUIL_Tecgnology_ConfirmedPickUp_Info");
    pf::TypeRegistry::Register<ZuUIL_TechnologyConfirmedPickUp>("ZuUIL_TechnologyConfirmedPickUp");
    // Like the three widgets above, the popup's item has no template entry here; only the tab and
    // the popup have one.
    pf::TypeRegistry::Register<ZuUIL_TechnologyConfirmedPickUp_Item>("ZuUIL_TechnologyConfirmedPickUp_Item");
    pf::RegisterTemplate(ZuUIL_TechnologyPart_ConfirmedPickUp::TEMPLATE_NAME,
                         &ZuUIL_TechnologyPart_ConfirmedPickUp::BuildTemplate, pf::TemplateRoot::UI);
    // Each template name comes from the class's own constant, so renaming a template is done in
    // the class, while the type names above are plain strings that have to be changed by hand.
    pf::RegisterTemplate(ZuUIL_TechnologyConfirmedPickUp::TEMPLATE_NAME, &ZuUIL_TechnologyConfirmedPickUp::BuildTemplate,
                         pf::TemplateRoot::UI);
}
