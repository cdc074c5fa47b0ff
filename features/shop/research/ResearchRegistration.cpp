#include "features/shop/research/ResearchRegistration.h"
#include "features/shop/research/GachaFx.h"

#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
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
}
