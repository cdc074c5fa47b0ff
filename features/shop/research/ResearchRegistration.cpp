#include "features/shop/research/ResearchRegistration.h"
#include "features/shop/research/GachaFx.h"

#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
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
    ZuUIL_TechnologyGacha::RegisterType();
    RegisterGachaFx();
    pf::RegisterTemplate(ZuUIL_Technology::TEMPLATE_NAME, &ZuUIL_Technology::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyGacha::TEMPLATE_NAME, &ZuUIL_TechnologyGacha::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The point draw: its tab (added to the room by this name) and card screen.
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_VornPoint>("ZuUIL_TechnologyPart_VornPoint");
    pf::TypeRegistry::Register<ZuUIL_TechnologyVornPoint>("ZuUIL_TechnologyVornPoint");
    pf::TypeRegistry::Register<ZuUIL_TechnologyVornPoint_Item>("ZuUIL_TechnologyVornPoint_Item");
    pf::RegisterTemplate(ZuUIL_TechnologyPart_VornPoint::TEMPLATE_NAME, &ZuUIL_TechnologyPart_VornPoint::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyVornPoint::TEMPLATE_NAME, &ZuUIL_TechnologyVornPoint::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The pick-up box: its tab (added to the room by this name), widgets and result popup.
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_ConfirmedPickUp>("ZuUIL_TechnologyPart_ConfirmedPickUp");
    pf::TypeRegistry::Register<ZuUIL_Tecgnology_ConfirmedPickUp_MainItem>("ZuUIL_Tecgnology_ConfirmedPickUp_MainItem");
    pf::TypeRegistry::Register<ZuUIL_Tecgnology_ConfirmedPickUp_SubItem>("ZuUIL_Tecgnology_ConfirmedPickUp_SubItem");
    pf::TypeRegistry::Register<ZuUIL_Tecgnology_ConfirmedPickUp_Info>("ZuUIL_Tecgnology_ConfirmedPickUp_Info");
    pf::TypeRegistry::Register<ZuUIL_TechnologyConfirmedPickUp>("ZuUIL_TechnologyConfirmedPickUp");
    pf::TypeRegistry::Register<ZuUIL_TechnologyConfirmedPickUp_Item>("ZuUIL_TechnologyConfirmedPickUp_Item");
    pf::RegisterTemplate(ZuUIL_TechnologyPart_ConfirmedPickUp::TEMPLATE_NAME,
                         &ZuUIL_TechnologyPart_ConfirmedPickUp::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyConfirmedPickUp::TEMPLATE_NAME, &ZuUIL_TechnologyConfirmedPickUp::BuildTemplate,
                         pf::TemplateRoot::UI);
}
