#pragma once
// The effect layer built from its own layout in the current scene, with the
// hook slots its registration fills saved and given back afterwards.
#include "battle/facade/IngameActionHooks.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "battle/session/skills/SearchHooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace fxtest {

// Call while a scene is loaded. `before` runs on the still inactive layout.
template <class Before>
EffectManager* BuildEffectLayer(Before&& before) {
    pf::SceneObject* root = pf::SceneObject::Create("EffectManager");
    root->SetActive(false);
    EffectManager::BuildLayout(*root);
    before(*root);
    root->SetActive(true);
    return root->GetComponent<EffectManager>();
}
inline EffectManager* BuildEffectLayer() {
    return BuildEffectLayer([](pf::SceneObject&) {});
}

struct SavedEffectHooks {
    SavedEffectHooks()
        : panels(dw::BattlePanelsHooks::Get()), hud(dw::IngameHudHooks::Get()), search(dw::SearchHooks::Get()),
          actions(dw::IngameActionHooks::Get()) {}
    ~SavedEffectHooks() {
        dw::BattlePanelsHooks::Get() = panels;
        dw::IngameHudHooks::Get() = hud;
        dw::SearchHooks::Get() = search;
        dw::IngameActionHooks::Get() = actions;
    }
    SavedEffectHooks(const SavedEffectHooks&) = delete;
    SavedEffectHooks& operator=(const SavedEffectHooks&) = delete;

    dw::BattlePanelsHooks panels;
    dw::IngameHudHooks hud;
    dw::SearchHooks search;
    dw::IngameActionHooks actions;
};

} // namespace fxtest
