#pragma once
// One-call effects on a screen object for the older screens: alpha, colour,
// scale, size, position and rotation tweens of the widget kit (the tween is
// added when the object lacks one), each with an optional finish method run
// by name on a component; frame-by-frame sprite animation, sprite and
// texture swaps, the pop-in of a label, and small random and digit helpers.
//
// Every tween operation: activates the object when it is inactive; takes the
// object's tween of the kind (adding one); when a method name is given,
// replaces the tween's finish list by that single call (GetEventCallBack);
// applies the start value of a from-to form; begins the tween towards the end
// value; and sets the play style. The finish method is called by name through
// the target's method table (register it with TypeRegistry's .Method), so it
// runs once each time the tween ends; an empty name keeps the finish list the
// tween already had.
//
// - Decided: a null object is logged and ignored (returns null): effects are
//   cosmetic and a missing part must not stop the screen that asked.
// - Decided: Play_Position moves the local position, as the kit's position
//   tween does by default; both position forms move the same value.
// - Random(start, end) for ints includes both ends (either order);
//   Random(count) is 0 to count - 1 (0 for a count of 1 or less).
#include <string>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Tweener.h"

namespace pf {
class AnimationCurve;
class Component;
class SceneObject;
class Texture;
} // namespace pf

namespace pf::ui {
class Label;
class SpriteAnimation;
class TweenAlpha;
class TweenColor;
class TweenHeight;
class TweenPosition;
class TweenRotation;
class TweenScale;
class TweenWidth;
} // namespace pf::ui

class EffectControl {
public:
    using Style = pf::ui::TweenStyle;

    EffectControl() = delete;

    // A finish list holding one call of `method` on `target`.
    static std::vector<pf::ui::EventDelegate> GetEventCallBack(pf::Component* target, const std::string& method);

    // --- tweens (Style: Once 0, Loop 1, PingPong 2) ---
    static pf::ui::TweenAlpha* Play_Alpha(pf::SceneObject* obj, float time, float toAlpha, Style style = Style::Once,
                                          pf::Component* evenTarget = nullptr,
                                          const std::string& onFinishedCallBack = {});
    // fromAlpha goes to the object's label, sprite and texture widget (each
    // that exists); a running alpha tween starts over from it. With a curve,
    // the tween follows it.
    static pf::ui::TweenAlpha* Play_Alpha_From_To(pf::SceneObject* obj, float time, float fromAlpha, float toAlpha,
                                                  Style style = Style::Once, pf::Component* evenTarget = nullptr,
                                                  const std::string& onFinishedCallBack = {},
                                                  const pf::AnimationCurve* curve = nullptr);
    // To percent x 0.01 on x and y, 0 on z.
    static pf::ui::TweenScale* Play_Scale(pf::SceneObject* obj, float time, float percent, Style style = Style::Once,
                                          pf::Component* evenTarget = nullptr,
                                          const std::string& onFinishedCallBack = {});
    static pf::ui::TweenScale* Play_Scale(pf::SceneObject* obj, float time, float toScale_x, float toScale_y,
                                          Style style = Style::Once, pf::Component* evenTarget = nullptr,
                                          const std::string& onFinishedCallBack = {});
    static pf::ui::TweenScale* Play_Scale_From_To(pf::SceneObject* obj, float time, float fromPercent,
                                                  float toPercent, Style style = Style::Once,
                                                  pf::Component* evenTarget = nullptr,
                                                  const std::string& onFinishedCallBack = {});
    static pf::ui::TweenScale* Play_Scale_From_To(pf::SceneObject* obj, float time, float fromScale_x,
                                                  float fromScale_y, float toScale_x, float toScale_y,
                                                  Style style = Style::Once, pf::Component* evenTarget = nullptr,
                                                  const std::string& onFinishedCallBack = {});
    // The width or height of the object's sprite; null (logged) without one.
    static pf::ui::TweenWidth* Play_Size_Width_From_To(pf::SceneObject* obj, float time, int fromWidth, int toWidth,
                                                       Style style = Style::Once, pf::Component* evenTarget = nullptr,
                                                       const std::string& onFinishedCallBack = {});
    static pf::ui::TweenHeight* Play_Size_Height_From_To(pf::SceneObject* obj, float time, int fromHeight,
                                                         int toHeight, Style style = Style::Once,
                                                         pf::Component* evenTarget = nullptr,
                                                         const std::string& onFinishedCallBack = {});
    static pf::ui::TweenColor* Play_Color(pf::SceneObject* obj, float time, pf::Color color,
                                          Style style = Style::Once, pf::Component* evenTarget = nullptr,
                                          const std::string& onFinishedCallBack = {});
    static pf::ui::TweenColor* Play_Color_From_To(pf::SceneObject* obj, float time, pf::Color fromColor,
                                                  pf::Color toColor, Style style = Style::Once,
                                                  pf::Component* evenTarget = nullptr,
                                                  const std::string& onFinishedCallBack = {});
    static pf::ui::TweenPosition* Play_Position(pf::SceneObject* obj, float time, pf::Vector3 position,
                                                Style style = Style::Once, pf::Component* evenTarget = nullptr,
                                                const std::string& onFinishedCallBack = {});
    static pf::ui::TweenPosition* Play_LocalPosition_From_To(pf::SceneObject* obj, float time, pf::Vector3 from,
                                                             pf::Vector3 to, Style style = Style::Once,
                                                             pf::Component* evenTarget = nullptr,
                                                             const std::string& onFinishedCallBack = {});
    static pf::ui::TweenRotation* Play_Rotation(pf::SceneObject* obj, float time, pf::Quaternion rotation,
                                                Style style = Style::Once, pf::Component* evenTarget = nullptr,
                                                const std::string& onFinishedCallBack = {});

    // --- set-up, sprites and labels ---
    // Hides the object, local position (1, 1, 1), no rotation, local scale
    // (1, 1, 0); its sprite and texture widget (each present) enabled, alpha
    // 1, sized (sizeX, szieY) when either is not 0, else pixel-perfect.
    static void Init_Obj_Before_Play(pf::SceneObject* obj, int sizeX, int szieY);
    // The same at (localPosition_x, localPosition_y, 0) with the local scale
    // (localScale_x, localScale_y, 0), or (1, 1, 0) when both are 0, applied
    // after the widgets.
    static void Init_Obj_Before_Play(pf::SceneObject* obj, float localPosition_x, float localPosition_y,
                                     float localScale_x, float localScale_y, int sizeX, int szieY);
    static pf::ui::SpriteAnimation* Play_UISprite_Animation(pf::SceneObject* obj, const std::string& namePrefix,
                                                            int frame, bool isLoop, bool isEndActive,
                                                            bool isReturnAfterSprite);
    static void Change_Sprite(pf::SceneObject* obj, const std::string& spriteName);
    static void Change_Texture(pf::SceneObject* obj, pf::Texture* texture);
    // Scale 1.4 at once, then back to 1 over Time seconds (tweening library).
    static void Text_Effect(pf::ui::Label* label, float Time);

    // --- numbers ---
    // Decimal digits of a non-negative number; 1 for a negative one.
    static int GetNumbLength(int numb);
    static int Random(int start, int end);
    static float Random(float start, float end);
    static int Random(int count);
    static bool RandomHalf();
};
