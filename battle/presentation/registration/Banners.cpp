#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/DoorAnimationManager.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/panels/StatusIconPanel.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/popup/DelegateQueueControl.h"

namespace {

// Raisers pass the type as its number; values outside the table are not banners.
void QueueBanner(int type, int skin, const std::string& nickname, int damage, int skill, bool hit) {
    EventEffect* banners = EventEffect::inst();
    if (!banners) return;
    const auto kind = static_cast<EventEffectType>(type);
    if (!PfEnumTable(kind).IsDefined(kind)) return;
    banners->AddNewEventEffect(kind, skin, nickname, damage, skill, hit);
}

void QueuePlainBanner(int type) { QueueBanner(type, 0, {}, 0, 0, true); }

} // namespace

void RegisterBanners() {
    RegisterIngamePanel<EventEffect>("EventEffect");
    pf::RegisterTemplate("UI/EventEffect", &EventEffect::BuildTemplate, pf::TemplateRoot::UI);

    // The door of the match's opening; the intro finds it beside itself.
    pf::TypeRegistry::Register<DoorAnimationManager>("DoorAnimationManager");
    pf::RegisterTemplate("UI/Ingame_Door", &DoorAnimationManager::BuildTemplate, pf::TemplateRoot::UI);

    dw::StatusIconHooks::Get().eventEffectAddNewEventEffect = &QueuePlainBanner;
    ResultScreenHooks::Get().eventEffectIsPlayingEvent = [] {
        const EventEffect* banners = EventEffect::inst();
        return banners && banners->IsPlayingEvent();
    };
}
