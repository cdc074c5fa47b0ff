// The skill visuals: the HUD's cut-in, the cast-skill effects, the self
// effects of skills that fire on the player and the area-effect visuals.
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/presentation/skills/CastSkillEffect.h"
#include "battle/presentation/skills/FieldSkillEffect.h"
#include "battle/presentation/skills/SkillEffectManager.h"
#include "battle/presentation/skills/StatusSelfEffect.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

SkillEffectManager* CutIn(pf::SceneObject& player) { return player.GetComponent<SkillEffectManager>(); }

} // namespace

void RegisterSkillEffects() {
    pf::TypeRegistry::Register<SkillEffectManager>("SkillEffectManager");
    pf::TypeRegistry::Register<CastSkillEffect>("CastSkillEffect");
    pf::RegisterTemplate("UI/CastSkillEffect", &CastSkillEffect::BuildTemplate);
    pf::TypeRegistry::Register<StatusSelfEffect>("StatusSelfEffect");
    pf::RegisterTemplate("UI/StatusSelfEffect", &StatusSelfEffect::BuildTemplate);
    pf::TypeRegistry::Register<FieldSkillEffect>("FieldSkillEffect");
    pf::RegisterTemplate("UI/FieldSkillEffect", &FieldSkillEffect::BuildTemplate);
    auto& hud = dw::IngameHudHooks::Get();
    // The HUD's template leaves its cut-in object empty: the first Init
    // fills it.
    hud.skillEffectManagerInit = [](pf::SceneObject& player) {
        SkillEffectManager* cutIn = CutIn(player);
        if (!cutIn) {
            SkillEffectManager::BuildContent(player);
            cutIn = player.AddComponent<SkillEffectManager>();
        }
        cutIn->Init();
    };
    hud.skillEffectManagerSetCharacter = [](pf::SceneObject& player, int skinType) {
        if (SkillEffectManager* cutIn = CutIn(player)) cutIn->SetCharacter(skinType);
    };
    hud.skillEffectManagerPlay = [](pf::SceneObject& player, const std::string& skillName) {
        if (SkillEffectManager* cutIn = CutIn(player)) cutIn->Play(skillName);
    };
}
