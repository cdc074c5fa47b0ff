#include "features/shop/research/ResearchRegistration.h"
#include "features/shop/research/GachaFx.h"

#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterResearchScreens() {
    pf::TypeRegistry::Register<ZuUIL_Technology>("ZuUIL_Technology");
    ZuUIL_TechnologyGacha::RegisterType();
    RegisterGachaFx();
    pf::RegisterTemplate(ZuUIL_Technology::TEMPLATE_NAME, &ZuUIL_Technology::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TechnologyGacha::TEMPLATE_NAME, &ZuUIL_TechnologyGacha::BuildTemplate,
                         pf::TemplateRoot::UI);
}
