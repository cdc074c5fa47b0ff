#pragma once
// The effect layer built from its own layout in the current scene, with the
// hook slots its registration fills saved and given back afterwards, and
// what it showed read back as lines.
#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/presentation/effects/EffectManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Sprite.h"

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

// What the layer started since the last look, each once: the fight's banner
// ("banner found", "banner ambush"), the kill effect with the count it shows
// ("kill effect 3"; "kill effect" when it shows none, as for an animal).
// Reading a line puts its part back, so a second start reads as a second
// line.
inline std::vector<std::string> TakeEffectLines(EffectManager& layer) {
    std::vector<std::string> lines;
    if (pf::ui::Sprite* band = layer.BattleAppearBGSprite.Get()) {
        if (band->SpriteName() == EffectManager::FoundBand) lines.push_back("banner found");
        if (band->SpriteName() == EffectManager::AmbushBand) lines.push_back("banner ambush");
        band->SetSpriteName("");
    }
    if (pf::SceneObject* kill = layer.KillObject.Get(); kill && kill->ActiveSelf()) {
        const pf::ui::Sprite* ones = layer.iconKillCount1.Get();
        const pf::ui::Sprite* tens = layer.iconKillCount10.Get();
        std::string count;
        if (tens && tens->Alpha() > 0.f) count += tens->SpriteName().substr(tens->SpriteName().rfind('_') + 1);
        if (ones && ones->Alpha() > 0.f) count += ones->SpriteName().substr(ones->SpriteName().rfind('_') + 1);
        lines.push_back(count.empty() ? "kill effect" : "kill effect " + count);
        layer.ActiveFalseKillEffect();
    }
    return lines;
}

struct SavedEffectHooks {
    SavedEffectHooks() : actions(dw::IngameActionHooks::Get()) {}
    ~SavedEffectHooks() { dw::IngameActionHooks::Get() = actions; }
    SavedEffectHooks(const SavedEffectHooks&) = delete;
    SavedEffectHooks& operator=(const SavedEffectHooks&) = delete;

    dw::IngameActionHooks actions;
};

} // namespace fxtest
