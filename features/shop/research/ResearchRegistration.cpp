#include "features/shop/research/ResearchRegistration.h"
#include "features/shop/research/GachaFx.h"

#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "features/shop/research/ZuUIL_TechnologyPart_Event.h"
#include "features/shop/research/ZuUIL_Technology_SeasonAndZovuza.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterResearchScreens() {
    pf::TypeRegistry::Register<ZuUIL_Technology>("ZuUIL_Technology");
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
