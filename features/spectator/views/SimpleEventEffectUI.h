#pragma once
// The short banner tags beside the followed player's panel: a wound or a
// weapon about to break (or broken) slides a tag in, which stays three
// seconds and slides out. Tags are taken in their order while one is free;
// when all show, the one after the last taken is reused.
#include <string>
#include <vector>

#include "data/model/FightRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class SimpleEventTag : public pf::ScriptBehaviour {
public:
    static constexpr const char* BLUE_SPRITE = "Fx_Event_Gunfire_Background";
    static constexpr const char* RED_SPRITE = "Fx_Event_Attack_Background";
    static constexpr float HIDDEN_X = -500.f;
    static constexpr float SHOWN_X = 0.f;
    static constexpr float GONE_X = 500.f;
    static constexpr float SLIDE_SECONDS = 0.1f;
    static constexpr float STAY_SECONDS = 3.f;

    // "Sprite" and "Label" under the tag.
    static void BuildTemplate(pf::SceneObject& root);

    void Show(Duskwarden::Model::FightAddtionalEffect effect);
    void Clear();
    void Disappear();
    bool IsShowing() const { return isShowing; }

    void Awake() override { FindParts(); }

    pf::Ref<pf::ui::Sprite> sprite;
    pf::Ref<pf::ui::Label> label;

private:
    void FindParts();
    bool partsFound_ = false;
    bool isShowing = false;
};

class SimpleEventEffectUI : public pf::ScriptBehaviour {
public:
    static constexpr int TAG_COUNT = 4;

    // TAG_COUNT tags "Tag_0".. in display order.
    static void BuildTemplate(pf::SceneObject& root);

    void Clear();
    void Push(Duskwarden::Model::FightAddtionalEffect effect);
    void PlaySound(Duskwarden::Model::FightAddtionalEffect effect);

    void Awake() override;
    void OnEnable() override { Clear(); }

    std::vector<pf::Ref<SimpleEventTag>> tags;
    int lastShowingIdx = -1;
};
