#include "features/shop/research/ResearchRegistration.h"
#include "features/shop/research/GachaFx.h"

#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_Technology_GachaInfo.h"
#include "features/shop/research/ZuUIL_Technology_Item.h"
#include "features/shop/research/ZuUIL_Technology_MileageAndCredit.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "features/shop/research/ZuUIL_TechnologyPart_Event.h"
#include "features/shop/research/ZuUIL_Technology_SeasonAndZovuza.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterResearchScreens() {
    pf::TypeRegistry::Register<ZuUIL_Technology>("ZuUIL_Technology");
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Season>("ZuUIL_TechnologyPart_Season");
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Zovuza>("ZuUIL_TechnologyPart_Zovuza");
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Mileage>("ZuUIL_TechnologyPart_Mileage");
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Credit>("ZuUIL_TechnologyPart_Credit");
    pf::TypeRegistry::Register<ZuUIL_Technology_MileageAndCredit>("ZuUIL_Technology_MileageAndCredit");
    pf::TypeRegistry::Register<ZuUIL_Technology_GachaInfo>("ZuUIL_Technology_GachaInfo");
    pf::TypeRegistry::Register<ZuUIL_Technology_GachaPreview>("ZuUIL_Technology_GachaPreview");
    pf::TypeRegistry::Register<ZuUIL_Technology_Item, ZuUIScrollViewItem>("ZuUIL_Technology_Item");
    pf::TypeRegistry::Register<ZuUIL_Technology_Item_Group, ZuUIScrollViewItem>("ZuUIL_Technology_Item_Group");
    pf::TypeRegistry::Register<ZuUIL_Technology_GachaInfo_Item, ZuUIScrollViewItem>("ZuUIL_Technology_GachaInfo_Item");
    pf::RegisterTemplate(ZuUIL_Technology_Item::TEMPLATE_NAME, &ZuUIL_Technology_Item::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Technology_Item_Group::TEMPLATE_NAME, &ZuUIL_Technology_Item_Group::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Technology_GachaInfo_Item::TEMPLATE_NAME,
                         &ZuUIL_Technology_GachaInfo_Item::BuildTemplate, pf::TemplateRoot::UI);
    ZuUIL_TechnologyGacha::RegisterType();
    RegisterGachaFx();
    pf::RegisterTemplate(ZuUIL_Technology::TEMPLATE_NAME, &ZuUIL_Technology::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyGacha::TEMPLATE_NAME, &ZuUIL_TechnologyGacha::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The room's gem draw panel (its season and Zovuza tabs) and its event tab.
    ZuUIL_Technology_SeasonAndZovuza::RegisterType();
    ZuUIL_TechnologyPart_Event::RegisterType();
    pf::RegisterTemplate(ZuUIL_Technology_SeasonAndZovuza::TEMPLATE_NAME, &ZuUIL_Technology_SeasonAndZovuza::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyPart_Event::TEMPLATE_NAME, &ZuUIL_TechnologyPart_Event::BuildTemplate,
                         pf::TemplateRoot::UI);
}
