#pragma once
// The intro's presentation methods (group "Intro"): `effectText`, a large
// caption that fades in, throws a growing, fading echo and fades out;
// `miniMap`, the island map picture faded in or out; `supporterZuzed`, the
// supporter sliding in or out while the whole scenario screen shakes with a
// damped oscillation. Each drives one shared screen made from its template
// under the interpreter when a method object is made and none is there
// (registering the group makes one of each). Times are the scaled frame
// time; `ms` is milliseconds.
//
// - The caption ("EffectLabel") and Zuzed ("SupporterZuzed") stay until a
//   job of theirs is released or the scene ends; the map ("MiniMap") is one
//   of the interpreter's display objects and goes with the scenario.
// - The echo grows by 0.02 and loses 4 of 255 alpha each frame, from 1 and
//   200, until its alpha is used up: a step per frame, not per second.
// - `supporterZuzed`'s `startTime` is a time on the game clock (seconds
//   since start-up), the reference of the shake's phase and decay; the
//   shake's offset stays where it was when the method ends.
//
// Decided:
// - The caption has one fade-out handler, whatever number of jobs played
//   it, and the handler acts only on the end of a fade-in: the fade-out's
//   own end starts nothing, so the caption never fades out twice or keeps
//   fading for ever.
// - A zero-length map fade takes effect at once, so a job that ends at its
//   first update leaves the map as asked.
#include <string>

#include "platform/engine/Object.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Panel;
} // namespace pf::ui

namespace Scenario::ScenarioMethods {

class EffectText : public ScenarioMethod {
public:
    EffectText();
    std::string GetID() const override { return "effectText"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    void Release() override;

    // A caption fade ended: the caption fades to 0 over 1 s (after a fade-in
    // only).
    static void FadeOutText();

    static inline pf::Ref<pf::SceneObject> effectObject;
    static inline pf::Ref<pf::ui::Label> effectLabel;
    static inline pf::Ref<pf::ui::Label> shadowLabel;

    std::string text;
    float delay = 0, duration = 0;
    double endTime = 0, EffectStartTime = 0;
    int bChange = 4;
    float fSize = 1.f;
    int bAlpha = 200;

private:
    static inline bool fadingIn_ = false;
};

class MiniMap : public ScenarioMethod {
public:
    MiniMap();
    std::string GetID() const override { return "miniMap"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    void Release() override;

    static inline pf::Ref<pf::SceneObject> mapObject;
    static inline pf::Ref<pf::ui::Panel> mapPanel;

    float duration = 0;
    double endTime = 0;
};

class SupporterZuzed : public ScenarioMethod {
public:
    SupporterZuzed();
    std::string GetID() const override { return "supporterZuzed"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    void Release() override;

    static inline pf::Ref<pf::SceneObject> zuzedObject;
    static inline pf::Ref<pf::ui::Panel> zuzedPanel;

    float startTime = 0, endTime = 0, fq = 0, speed = 0, level = 0;
};

} // namespace Scenario::ScenarioMethods

namespace Scenario::IntroTemplates {

// "EffectLabel": the caption label "EffectLabel" with the echo label
// "ShadowLabel" under it.
void BuildEffectLabel(pf::SceneObject& root);
// "intro_MiniMap": a panel (alpha 0) with the island picture.
void BuildMiniMap(pf::SceneObject& root);
// "SupporterZuzed": a panel (alpha 0) with Zuzed's picture.
void BuildSupporterZuzed(pf::SceneObject& root);

} // namespace Scenario::IntroTemplates
