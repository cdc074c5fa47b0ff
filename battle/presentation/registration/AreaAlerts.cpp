/*
 * Registers the restricted-area alerts and the blood overlay. Component types are entered under
 * their names, and each template path is tied to the function that builds its content.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/alerts/RestrictionAlertControl.h"
#include "battle/presentation/alerts/RestrictionPopupControl.h"
#include "battle/presentation/effects/BloodEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/state/Ingame.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Sprite.h"

namespace {

// The banner with its siren, both under the effect layer.
void BuildRestrictionAlert(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // The banner is built on a child, not on the root, so that one template can carry the siren
    // beside it.
    RestrictionAlertControl::BuildTemplate(*pf::CreateChild(root, "RestrictionAlert", TemplateRoot::UI));
    pf::CreateChild(root, "Siren", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
}

} // namespace

void RegisterAreaAlerts() {
    pf::TypeRegistry::Register<RestrictionAlertControl>("RestrictionAlertControl");
    pf::TypeRegistry::Register<RestrictionPopupControl>("RestrictionPopupControl");
    // This path comes from EffectManager's own constant, so both sides keep the same name; the
    // popup's path is a literal.
    pf::RegisterTemplate(EffectManager::RestrictionAlertTemplate, &BuildRestrictionAlert, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/RestrictionPopup", &RestrictionPopupControl::BuildTemplate, pf::TemplateRoot::UI);
}

void RegisterBloodEffect() {
    // The panel goes through RegisterIngamePanel, not the plain type registry.
    RegisterIngamePanel<BloodEffect>("BloodEffect");
    pf::RegisterTemplate("UI/BloodEffect", &BloodEffect::BuildTemplate, pf::TemplateRoot::UI);
}
