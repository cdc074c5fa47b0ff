/*
 * Maps weapon kinds to the particle effects set by the scene and plays or stops them through that
 * map. Awake must run first, since Play does nothing, not even the sound, until the map is built.
 */
#include "battle/session/panels/ParticleScaleManager.h"

#include "core/sound/ZuSoundManager.h"
#include "data/model/ItemTypeExtension.h"
#include "platform/engine/ParticleSystem.h"

void ParticleScaleManager::Awake() {
    using W = WeaponType;
    const std::pair<W, const pf::Ref<pf::ParticleSystem>*> entries[] = {
        {W::GUN, &eff_gun},     {W::BOW, &eff_bow},     {W::PUNCH, &eff_hand}, {W::BLUNT, &eff_blunt},
        {W::BLADE, &eff_cut},   {W::THROW, &eff_throw}, {W::STAB, &eff_stab}};
    particleList.clear();
    for (const auto& [type, effect] : entries)
        if (*effect) particleList[type] = *effect;
    mapBuilt_ = true;
}

void ParticleScaleManager::Play(WeaponType weaponType, bool useSilencer) {
    if (!mapBuilt_) return;
    // The sound comes before the lookup, so a kind without an effect is still heard.
    ZuSoundManager::Instance().PlayFx(Duskwarden::Model::WeaponTypeExtension::GetSoundFXType(weaponType, useSilencer));
    auto found = particleList.find(weaponType);
    if (found == particleList.end()) return;
    if (pf::ParticleSystem* effect = found->second.Get()) effect->Play();
}

void ParticleScaleManager::Stop() {
    for (auto& [type, effect] : particleList)
        if (pf::ParticleSystem* live = effect.Get()) live->Stop();
}
