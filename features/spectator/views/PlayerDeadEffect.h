#pragma once
// The death animation over a minimap zone's single-player frame.
//
// Least form: it shows and hides itself and, when its animation ends, hands
// back to the mark it belongs to; the animation's frames come later, its
// length is kept: each time it shows it plays from its start and ends
// LENGTH_SECONDS later.
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"

class PlayerMapMark;

class PlayerDeadEffect : public pf::ScriptBehaviour {
public:
    void SetMark(PlayerMapMark* owner) { mark = pf::Ref<PlayerMapMark>(owner); }
    void Show(bool shown) { gameObject()->SetActive(shown); }
    // The animation's end: the mark decides about its frame, then this hides.
    void End();

    void OnEnable() override { played_ = 0; }
    void Update() override;

    static constexpr float LENGTH_SECONDS = 1.0f;
    pf::Ref<PlayerMapMark> mark;

private:
    float played_ = 0;
};
