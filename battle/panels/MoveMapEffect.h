#pragma once
// The area-change transition: a veil fades over the screen, the area changes
// behind it (place name, the area's monologue line, background) and the
// caller's action runs; then two side bars and the veil open again. While it
// runs a blank layer swallows taps and the search touch area and the move
// button are off. One per battle scene, made on the first move
// (SingletonComponent); its parts are built when the object has none.
//
// Timeline, on the game clock:
//   0 .. kAlphaTime             veiling: the veil's alpha 0 -> 1
//   kAlphaTime                  veiled: area switched, caller's action run
//   + kSettleSeconds            the facade may move again, the move button back;
//                               bars 1200 -> 0 wide and fading, veil fading in half the time
//   + kAlphaTime                idle: taps and the search touch area back,
//                               "[MoveMapEffect] arrived in area N" logged
// Area 0 plays the whole transition without switching the area.
//
// Decided: a transition started while one runs starts veiling again from the
// first step; its action replaces the earlier one, which is not run if the
// screen was not yet veiled.
#include <functional>

#include "core/app/SingletonComponent.h"
#include "platform/engine/Routine.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Sprite;
class TweenAlpha;
} // namespace pf::ui

class MoveMapEffect : public SingletonComponent<MoveMapEffect> {
public:
    static constexpr float kAlphaTime = 0.5f;
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr int kBarWidth = 1200;
    // Drawing depths of the panel when it covers everything or the field only.
    static constexpr int kAllCoverDepth = 1900;
    static constexpr int kFieldCoverDepth = 1000;

    // The transition of the loaded scenes, never made here; none without one.
    static MoveMapEffect* Live();

    // Its parts: "SpriteLeft", "SpriteRight", "SpriteMain" (bars and veil),
    // "SpriteFade" with the fade tween, "BlankCollider" (hidden).
    static void BuildParts(pf::SceneObject& root);

    void OnStartMoveEffect(int fieldType, std::function<void()> onFinished);
    // A screen that starts dark and opens (the intro).
    void SetupDarkScreen();

    // The veil is showing: it exists and its alpha is above 0.
    bool isMovingMap() const;
    bool IsRunningMoveEffect() const { return m_flagMoveAction; }
    // The area of the last transition started; 0 before any.
    int FieldType() const { return MoveFieldTarget; }

    // The veil on its own, for callers that cover the screen themselves.
    void OnFadeIn(float duration, bool isAllCover);
    void OnFadeOut(float duration, bool isAllCover);
    void OnFade(float value, bool flag, pf::SceneObject* target, const char* methodName);
    bool IsEffectFading() const;
    void SkipFade();
    void SetMapFadeAlpha(float alpha);

    pf::ui::Sprite* sprMoveEffectLeft = nullptr;
    pf::ui::Sprite* sprMoveEffectRight = nullptr;
    pf::ui::Sprite* sprMoveEffectMain = nullptr;
    pf::ui::TweenAlpha* twMainShade = nullptr;
    pf::SceneObject* MoveEffectCollider = nullptr;

protected:
    void OnCreateSingleton() override;

private:
    pf::Routine MoveEffectEndFadeIn();
    // The veil is complete: the area switches and the caller's action runs.
    void CallbackMoveEnd();
    void ComplateDarkScreen();
    // Both bars shown at full width with the alpha given; the veil at 0.1.
    void ShowBars(float barAlpha);
    // Bars close and fade over kAlphaTime, the veil fades in half of it;
    // `veilOpen` runs when the veil is gone.
    void OpenBars(std::function<void()> veilOpen = {});
    void SetPanelDepth(int depth);

    bool m_flagMoveAction = false;
    int MoveFieldTarget = 0;
    pf::RoutineHandle moveEffectRoutine;
    std::function<void()> onFinishedCallback;
};
