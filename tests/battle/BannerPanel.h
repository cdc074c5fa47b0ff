#pragma once
// The presentation's event banner panel built into the current scene, for the
// tests that check which banners a notice or a fight raised: every banner the
// panel took is either still queued or on one of its slots (a slot keeps the
// type it showed until it takes the next one).
#include <string>
#include <vector>

#include "battle/presentation/EventEffect.h"
#include "platform/engine/SceneObject.h"

namespace dwtest {

// The panel; it finds its slots as it wakes, before its first frame. A held
// panel's object is hidden at once: it queues every banner, in order, and
// shows none, for a test whose frames would otherwise cycle its slots.
inline EventEffect* BuildBannerPanel(bool held = false) {
    pf::SceneObject* root = pf::SceneObject::Create("EventEffect");
    EventEffect::BuildTemplate(*root);
    if (held) root->SetActive(false);
    return root->GetComponent<EventEffect>();
}

// One banner the panel took, as "banner TYPE" or, with a name, "banner TYPE NAME".
inline std::string BannerText(EventEffectType type, const std::string& nickname) {
    std::string text = "banner " + std::to_string(static_cast<int>(type));
    return nickname.empty() ? text : text + " " + nickname;
}

// The banners the panel took: those on its slots, then those still queued.
inline std::vector<std::string> BannersTaken(const EventEffect* panel) {
    std::vector<std::string> taken;
    if (!panel) return taken;
    for (const auto& slot : panel->arrEventEffectForm)
        if (slot->eventEffectType != EventEffectType::NONE)
            taken.push_back(BannerText(slot->eventEffectType, slot->name_text));
    for (const EventEffectData& queued : panel->queEventEffect)
        taken.push_back(BannerText(queued.GetEventType(), queued.GetNickName()));
    return taken;
}

} // namespace dwtest
