/*
 * Registers the event banner and the match's door. The banner is entered as an ingame panel and
 * the door as a plain component type, and each gets a UI template made by its own BuildTemplate.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/DoorAnimationManager.h"
#include "battle/presentation/EventEffect.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/popup/DelegateQueueControl.h"

void RegisterBanners() {
    RegisterIngamePanel<EventEffect>("EventEffect");
    pf::RegisterTemplate("UI/EventEffect", &EventEffect::BuildTemplate, pf::TemplateRoot::UI);

    // The door of the match's opening; the intro finds it beside itself.
    pf::TypeRegistry::Register<DoorAnimationManager>("DoorAnimationManager");
    pf::RegisterTemplate("UI/Ingame_Door", &DoorAnimationManager::BuildTemplate, pf::TemplateRoot::UI);
}
