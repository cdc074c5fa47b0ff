/*
 * Looks up three particle children once on waking, then plays one sound per found item and shows
 * at most one of the children, picked by grade. What a call shows stays on afterwards, so the next
 * call begins by hiding it.
 */
#include "battle/presentation/effects/FindItemEffect.h"

#include "core/sound/ZuSoundManager.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

using Duskwarden::Model::ItemGrade;

namespace {

// A missing child, or one without a particle system, gives an empty reference, which the play
// method skips.
pf::Ref<pf::ParticleSystem> Burst(const pf::Transform& parent, const char* name) {
    pf::Transform* child = parent.Find(name);
    return pf::Ref<pf::ParticleSystem>(child ? child->GetComponent<pf::ParticleSystem>() : nullptr);
}

} // namespace

void FindItemEffect::Awake() {
    rare = Burst(*transform(), "rare");
    epic = Burst(*transform(), "epic");
    legend = Burst(*transform(), "legend");
}

void FindItemEffect::PlayFindItemEffect(ItemGrade grade) {
    playedGrade = grade;
    ZuSoundManager::Instance().PlayFx(static_cast<int>(grade) < static_cast<int>(ItemGrade::RARE)
                                          ? ZuE_SOUND_FX_TYPE::SEARCH_ITEM_LOW
                                          : ZuE_SOUND_FX_TYPE::SEARCH_ITEM_HIGH);
    for (const auto* burst : {&rare, &epic, &legend})
        if (pf::ParticleSystem* live = burst->Get(); live && live->gameObject()->ActiveSelf())
            live->gameObject()->SetActive(false);

    pf::ParticleSystem* shown = nullptr;
    switch (grade) {
    case ItemGrade::RARE: shown = rare.Get(); break;
    case ItemGrade::EPIC: shown = epic.Get(); break;
    case ItemGrade::LEGEND: shown = legend.Get(); break;
    default: break;
    }
    // A grade without a burst ends here with its sound played and the old burst hidden; so does a
    // grade whose child was not found.
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    shown->Play();
}
