#pragma once
// The status visuals of two skills with a presentation of their own:
// - the blood transfusion's, a duration effect on the template "skill_{id}"
//   that sounds its duration start and end;
// - the paint play's, a standalone whose three full-screen colours show the
//   player's paint stack (2 yellow, 1 red, 0 blue, any other none);
// - the drunken master's, a screen-sized overlay of the area picture that
//   follows the picture while it lasts and hides after its "end" state.
#include <cstdint>
#include <optional>

#include "battle/presentation/skills/StatusEffectObject.h"
#include "platform/engine/Object.h"
#include "platform/lib/Event.h"

namespace pf {
class Texture2D;
}
namespace pf::ui {
class TextureWidget;
}
class BackGroundMapEffect;

class BloodTransfusion_StandaloneStatusEffectObject : public DurationEffect_StandaloneStatusEffectObject {
public:
    ~BloodTransfusion_StandaloneStatusEffectObject() override;

    // Loaded as every standalone, from the skill's own template.
    std::string path() const override { return "skill_{0}"; }
    // The duration-start sound of the bound skill.
    void PlaySound() override;
    // Shown when hidden, its sound, "start".
    void Play() override;
    // "end", then the end sound.
    void Stop() override;
    // Sounds the duration's end; nothing is silenced.
    void StopSound(int skillId) override;
    // After `delay` seconds of battle time, asks the player's context of the
    // bound skill to finish its duration and traces the answer.
    void DelayDurationCall(float delay);

private:
    // Counts the delay off; at its end, the call.
    void DelayTick(float tick);

    std::optional<std::int64_t> delayObserver_;
    float delayLeft_ = 0;
};

class PaintPlay_StandaloneStatusEffectObject : public StandaloneStatusEffectObject {
public:
    // The standalone's, then the three colours take the screen's tight size
    // and hide.
    void Init(pf::SceneObject& object, int skillId) override;
    // The colour of the player's paint stack; logged without the player's
    // paint context.
    void Play() override;
    void Clear();

    pf::ui::TextureWidget* yellowEffect() const { return _yellowEffect.Get(); }
    pf::ui::TextureWidget* redEffect() const { return _redEffect.Get(); }
    pf::ui::TextureWidget* blueEffect() const { return _blueEffect.Get(); }

private:
    pf::Ref<pf::ui::TextureWidget> _yellowEffect, _redEffect, _blueEffect;
};

class DrunkenMaster_StandaloneStatusEffectObject : public DurationEffect_StandaloneStatusEffectObject {
public:
    ~DrunkenMaster_StandaloneStatusEffectObject() override;

    // The standalone's, then the texture widgets "Effect" and "SubEffect".
    void Init(pf::SceneObject& object, int skillId) override;
    // Both widgets take the screen's tight size, "Effect" the area picture
    // shown now and every later one; shown, "start", the standalone sound.
    void Play() override;
    // Stops following the picture and runs the exit on the persistent host;
    // the standalone sound goes on until the timer's expiry cuts it.
    //
    // Decided: the exit outlives this object and may outlive the scene, so it
    // holds only handles and touches nothing the unload has destroyed.
    void Stop() override;
    void ChangeBackground(pf::Texture2D* picture);

    pf::ui::TextureWidget* texture() const { return _texture.Get(); }
    pf::ui::TextureWidget* subTexture() const { return _subTexture.Get(); }

private:
    void StopFollowing();

    pf::Ref<pf::ui::TextureWidget> _texture, _subTexture;
    pf::Ref<BackGroundMapEffect> background_;
    std::optional<pf::EventToken> backgroundToken_;
};
