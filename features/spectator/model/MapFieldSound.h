#pragma once
// The sound marks of one minimap area: a noise, a scream or a shot shows
// its mark for a second and plays its sound. A new sound cancels the marks
// still shown, so the last one always gets its full second.
#include <array>

#include "data/model/SpectatorRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class SceneObject;
} // namespace pf

class MapFieldSound : public pf::ScriptBehaviour {
public:
    static constexpr float kShownSeconds = 1.0f;

    // The mark templates, set in the scene.
    pf::Ref<pf::SceneObject> screamP, noisyP, gunP;
    // The animators of their instances under this widget.
    pf::Ref<pf::Animator> scream, noisy, gun;

    // Makes the three marks (scale 120) and hides them; once.
    void _OnCreate();
    void Start() override { _OnCreate(); }
    // Cancels the pending hides and hides the three marks.
    void Reset();
    // Only while the widget is shown in the scene.
    void Play(Duskwarden::Model::FieldSoundType kind);
    void Update() override;

private:
    // 0 scream, 1 noisy, 2 gun; -1 for a kind without mark.
    static int MarkIndex(Duskwarden::Model::FieldSoundType kind);
    pf::Ref<pf::Animator>& Mark(int index);

    bool made_ = false;
    // Seconds until each mark (scream, noisy, gun) hides; 0 when none waits.
    std::array<float, 3> hideIn_{};
};
