/*
 * Registers the promotion and demotion overlays, each as a type and as a UI template. Both use the
 * plain type registry, not RegisterIngamePanel.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/result/RankDownEffect.h"
#include "battle/presentation/result/RankUpEffect.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLeagueEffects() {
    pf::TypeRegistry::Register<RankUpEffect>("RankUpEffect");
    pf::TypeRegistry::Register<RankDownEffect>("RankDownEffect");
    pf::RegisterTemplate("UI/RankUpEffect", &RankUpEffect::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/RankDownEffect", &RankDownEffect::BuildTemplate, pf::TemplateRoot::UI);
}
