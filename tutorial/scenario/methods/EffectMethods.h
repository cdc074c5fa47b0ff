#pragma once
// Staging of a scenario: fades to and from black, the eyelids, a tinted fog,
// a vertical shake of the scenario screen, the battle door, music and sound
// effects. The fade and fog screens are the interpreter's children "Fade"
// and "Fog"; the door is "Ingame_Door" beside the interpreter. Only `se`
// blocks; durations are milliseconds, times the scaled frame time.
//
// Decided:
// - A zero-length fade, lid move or fog change takes effect at once, in the
//   call, so a jump never shows a frame of the old state.
// - A screen or door the scene lacks is logged and its method ends at its
//   end time without effect.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tutorial/scenario/ScenarioMethod.h"

class DoorAnimationManager;

namespace pf::ui {
class Panel;
class Sprite;
} // namespace pf::ui

namespace Scenario {

class FadeUI : public pf::ScriptBehaviour {
public:
    void Start() override;

    void Fade(float a, float duration);
    // Closes the eyes: upper lid to (0, -200), lower lid to (0, 200).
    void EyeFadeIn(float duration);
    // Opens the eyes: upper lid to (0, 350), lower lid to (0, -350).
    void EyeFadeOut(float duration);

    pf::Ref<pf::ui::Sprite> fadeSprite;
    pf::Ref<pf::ui::Sprite> eyeUpper;
    pf::Ref<pf::ui::Sprite> eyeLower;

private:
    void Bind();
    void MoveLids(float upper, float lower, float duration);
    bool bound_ = false;
};

class FogUI : public pf::ScriptBehaviour {
public:
    void Start() override;

    void FogAlpha(float a, float duration);
    void FogColor(float r, float g, float b, float a, float duration);
    pf::ui::Sprite* GetFog();

    pf::Ref<pf::ui::Panel> fogPanel;
    pf::Ref<pf::ui::Sprite> fogSprite;

private:
    void Bind();
    bool bound_ = false;
};

namespace ScenarioMethods {

// Base of the staging methods that last their `ms`.
class TimedEffectMethod : public ScenarioMethod {
public:
    bool IsBlockMethod() const override { return false; }
    bool Update(JobContext& context) override;

protected:
    double endTime = 0;
};

class FadeIn : public TimedEffectMethod {
public:
    FadeIn();
    std::string GetID() const override { return "fadeIn"; }
    void Start(JobContext& context) override;

    pf::Ref<FadeUI> fadeUI;
};

class FadeOut : public TimedEffectMethod {
public:
    FadeOut();
    std::string GetID() const override { return "fadeOut"; }
    void Start(JobContext& context) override;
    // At its end the screen is black and the lids closed, whichever kind ran.
    bool Update(JobContext& context) override;

    pf::Ref<FadeUI> fadeUI;
};

class FogAlpha : public TimedEffectMethod {
public:
    FogAlpha();
    std::string GetID() const override { return "fogAlpha"; }
    void Start(JobContext& context) override;

    pf::Ref<FogUI> fogUI;
};

class FogColor : public TimedEffectMethod {
public:
    FogColor();
    std::string GetID() const override { return "fogColor"; }
    void Start(JobContext& context) override;

    pf::Ref<FogUI> fogUI;
};

class Shake : public ScenarioMethod {
public:
    std::string GetID() const override { return "shake"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;

    float duration = 0, startTime = 0, endTime = 0, fq = 0, speed = 0;
    int level = 0;
};

class Door : public ScenarioMethod {
public:
    Door();
    std::string GetID() const override { return "door"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext&) override { return true; }

    pf::Ref<DoorAnimationManager> doorAnimation;
};

class Bgm : public ScenarioMethod {
public:
    std::string GetID() const override { return "bgm"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext&) override { return true; }
};

class BgmOff : public ScenarioMethod {
public:
    std::string GetID() const override { return "bgmOff"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext&) override { return true; }
};

class Se : public ScenarioMethod {
public:
    std::string GetID() const override { return "se"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext&) override { return true; }
};

} // namespace ScenarioMethods
} // namespace Scenario
