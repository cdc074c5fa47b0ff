#pragma once
// The banner that warns the player their area is about to close: its
// background flickers red while the warning holds. The effect layer starts it
// with begin and stops it with end each time the warning state of the
// player's area is refreshed. The flicker speeds up in the last 30 s before
// the restriction. A derived banner may replace the flicker.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class RestrictionAlertControl : public pf::ScriptBehaviour {
public:
    enum class Phase { waitAtWhite = 0, red = 1, waitAtRed = 2, original = 3 };

    // Below this many whole seconds to the restriction the flicker runs fast.
    static constexpr int FastModeSeconds = 30;
    static constexpr float FastWaitAtWhite = 0.1f;
    static constexpr float FastWaitAtRed = 0.4f;
    static constexpr float FastOriginal = 0.3f;

    float durationRed = 0.05f;
    float durationOriginal = 1.5f;
    float durationWaitAtRed = 0.5f;
    float durationWaitAtWhite = 2.f;
    pf::Ref<pf::ui::Sprite> bg;
    pf::Ref<pf::ui::Label> label;
    pf::Color originColor{1.f, 1.f, 1.f, 1.f};
    pf::Color targetColor{1.f, 0.f, 0.f, 200.f / 255.f};
    pf::RoutineHandle coFlickering;
    bool isPlaying = false;
    float Classic_Pos_Y = -40.f;
    float Team_Pos_Y = -75.f;

    // The phase the flicker is in; for those that watch it.
    Phase phase() const { return phase_; }

    void Awake() override;
    void OnDisable() override;

    void begin(bool isForeverRestriction);
    void end();

    static void BuildTemplate(pf::SceneObject& root);

protected:
    virtual pf::Routine _flickering();

private:
    // True in the last FastModeSeconds before the restriction, read anew at
    // each use.
    static bool FastMode();
    void SetColours(pf::Color background, pf::Color text);

    Phase phase_ = Phase::waitAtWhite;
};
