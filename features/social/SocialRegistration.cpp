#include "features/social/SocialRegistration.h"

#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterFeaturesSocial() {
    // --- the reward popup ---
    pf::TypeRegistry::Register<ZuUIL_RewardPopup>("ZuUIL_RewardPopup");
    pf::RegisterTemplate(ZuUIL_RewardPopup::TEMPLATE_NAME, &ZuUIL_RewardPopup::BuildTemplate, pf::TemplateRoot::UI);
}
