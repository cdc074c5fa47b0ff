#pragma once
// The death animation over a minimap zone's single-player frame. Each time
// it shows it plays from its start; LENGTH_SECONDS later it ends by itself:
// the mark it belongs to decides about its frame (while the mark still has
// a dead player and is shown), then the animation hides.
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"

class PlayerMapMark;

class PlayerDeadEffect : public pf::ScriptBehaviour {
public:
    static constexpr float LENGTH_SECONDS = 1.0f;

    // The mark stores itself here when it is created.
    void Initialize(PlayerMapMark* owner) { playerIcon = pf::Ref<PlayerMapMark>(owner); }
    void SetMark(PlayerMapMark* owner) { Initialize(owner); }
    void Show(bool shown) { gameObject()->SetActive(shown); }
    // The animation's end.
    void EndEffect();
    void End() { EndEffect(); }

    void OnEnable() override { played_ = 0; }
    void Update() override;

    pf::Ref<PlayerMapMark> playerIcon;

private:
    float played_ = 0;
};
