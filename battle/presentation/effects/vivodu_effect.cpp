/*
 * Gives animation clips control of particle systems by index. Awake settles the list, and the
 * three clip methods go through At, which does the checks and returns null when there is nothing
 * to act on.
 */
#include "battle/presentation/effects/vivodu_effect.h"

#include <cstddef>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"

void vivodu_effect::Awake() {
    if (!fx.empty()) return;
    for (const char* name : {"thunder", "death01", "death02", "black01", "black02"}) {
        pf::Ref<pf::ParticleSystem> slot;
        ZuObjectFinder::FindComponent(gameObject(), name, slot, false);
        // Added whatever the search gave, so that the indices stay fixed: "black01" is 3 even when
        // "death02" has no system.
        fx.push_back(slot);
    }
}

pf::ParticleSystem* vivodu_effect::At(int index) const {
    if (fx.empty()) return nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= fx.size()) {
        ZuLogger::LogWarning("[vivodu_effect] no particle system " + std::to_string(index) + " on " +
                             gameObject()->Name());
        return nullptr;
    }
    return fx[static_cast<std::size_t>(index)].Get();
}

void vivodu_effect::fxstart_target(int index) {
    if (pf::ParticleSystem* live = At(index)) live->Play();
}

void vivodu_effect::fxstop_target(int index) {
    if (pf::ParticleSystem* live = At(index)) live->Stop();
}

void vivodu_effect::fxclear_target(int index) {
    if (pf::ParticleSystem* live = At(index)) {
        live->Stop();
        live->Clear();
    }
}
