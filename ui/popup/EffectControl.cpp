/*
 * Starts visual effects on scene objects: tweens, sprite animations, and sprite or texture swaps,
 * with a few number helpers beside them. The tween calls share one path: check the object,
 * activate it, put it in its start state, let the kit's Begin set up the tween, then apply finish
 * call and play style. Tweens are components of the objects, so a repeated effect can meet the one
 * left by an earlier call. Init_Obj_Before_Play hides and resets an object until a Play call shows
 * it again.
 */
#include "ui/popup/EffectControl.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"

namespace {

// The method argument is just the name for the log line. A false result has to end the caller,
// which dereferences the object right afterwards.
bool Usable(pf::SceneObject* obj, const char* method) {
    if (obj) return true;
    ZuLogger::LogWarning(std::string("[EffectControl.") + method + "] no object");
    return false;
}

void Activate(pf::SceneObject* obj) {
    if (!obj->ActiveSelf()) obj->SetActive(true);
}

// Steps 3 and 6 of every tween operation: the finish call (when a method is
// named) and the play style. Begin has already restarted the tween as Once.
template <class T>
T* Finish(T* tween, EffectControl::Style style, pf::Component* target, const std::string& method) {
    // When Begin gives no tween, the null goes on to the caller of the Play method, which has to
    // test for it.
    if (!tween) return nullptr;
    // An empty name leaves onFinished alone: finish calls still listed on a reused component are
    // not removed by this step.
    if (!method.empty()) tween->onFinished = EffectControl::GetEventCallBack(target, method);
    tween->style = style;
    return tween;
}

// 100 stands for full size, so 150 gives {1.5, 1.5, 0}. The z scale is 0, as in the overloads that
// take x and y.
pf::Vector3 Percent(float percent) { return {percent * 0.01f, percent * 0.01f, 0.f}; }

} // namespace

std::vector<pf::ui::EventDelegate> EffectControl::GetEventCallBack(pf::Component* target, const std::string& method) {
    std::vector<pf::ui::EventDelegate> list;
    // Decided: a method without a target still replaces the list (by an
    // empty one), so the finish calls of an earlier effect do not run.
    if (!target) {
        ZuLogger::LogWarning("[EffectControl.GetEventCallBack] no target for " + method);
        return list;
    }
    list.emplace_back(target, method);
    return list;
}

pf::ui::TweenAlpha* EffectControl::Play_Alpha(pf::SceneObject* obj, float time, float toAlpha, Style style,
                                              pf::Component* evenTarget, const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Alpha")) return nullptr;
    Activate(obj);
    auto* tween = obj->GetComponent<pf::ui::TweenAlpha>();
    if (!tween) tween = obj->AddComponent<pf::ui::TweenAlpha>();
    tween->SetEnabled(true);
    tween = pf::ui::TweenAlpha::Begin(obj, time, toAlpha);
    return Finish(tween, style, evenTarget, onFinishedCallBack);
}

// This fade does not go through Finish: the finish call is set before Begin and the style after
// it. The start alpha is applied twice, once to the widgets so that they have it before the tween
// runs, and once to the tween's own from value.
pf::ui::TweenAlpha* EffectControl::Play_Alpha_From_To(pf::SceneObject* obj, float time, float fromAlpha,
                                                      float toAlpha, Style style, pf::Component* evenTarget,
                                                      const std::string& onFinishedCallBack,
                                                      const pf::AnimationCurve* curve) {
    if (!Usable(obj, "Play_Alpha_From_To")) return nullptr;
    Activate(obj);
    auto* tween = obj->GetComponent<pf::ui::TweenAlpha>();
    if (tween)
        tween->ResetToBeginning();
    else
        tween = obj->AddComponent<pf::ui::TweenAlpha>();
    if (!onFinishedCallBack.empty()) tween->onFinished = GetEventCallBack(evenTarget, onFinishedCallBack);
    if (auto* label = obj->GetComponent<pf::ui::Label>()) label->SetAlpha(fromAlpha);
    if (auto* sprite = obj->GetComponent<pf::ui::Sprite>()) sprite->SetAlpha(fromAlpha);
    if (auto* texture = obj->GetComponent<pf::ui::TextureWidget>()) texture->SetAlpha(fromAlpha);
    tween = pf::ui::TweenAlpha::Begin(obj, time, toAlpha);
    if (!tween) return nullptr;
    // Written after Begin, so that the fade starts at fromAlpha whatever start Begin chose.
    tween->from = fromAlpha;
    // Without a curve this method leaves the tween's animationCurve as it stands; it does not put
    // a default one back.
    if (curve) {
        ZuLogger::Debug("[ADD fade Curve]");
        tween->animationCurve = *curve;
    }
    tween->SetEnabled(true);
    tween->style = style;
    return tween;
}

// The percentage gives the scale to end at, not a factor on the current one: 120 ends at 1.2 in x
// and y, whatever the scale was before.
pf::ui::TweenScale* EffectControl::Play_Scale(pf::SceneObject* obj, float time, float percent, Style style,
                                              pf::Component* evenTarget, const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Scale")) return nullptr;
    Activate(obj);
    return Finish(pf::ui::TweenScale::Begin(obj, time, Percent(percent)), style, evenTarget, onFinishedCallBack);
}

// Takes plain scale values where the overload above takes percent: 1.2 here matches 120 there. One
// extra number before the style selects this overload, so a call that drops a number still
// compiles, but with the other meaning.
pf::ui::TweenScale* EffectControl::Play_Scale(pf::SceneObject* obj, float time, float toScale_x, float toScale_y,
                                              Style style, pf::Component* evenTarget,
                                              const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Scale")) return nullptr;
    Activate(obj);
    return Finish(pf::ui::TweenScale::Begin(obj, time, {toScale_x, toScale_y, 0.f}), style, evenTarget,
                  onFinishedCallBack);
}

pf::ui::TweenScale* EffectControl::Play_Scale_From_To(pf::SceneObject* obj, float time, float fromPercent,
                                                      float toPercent, Style style, pf::Component* evenTarget,
                                                      const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Scale_From_To")) return nullptr;
    Activate(obj);
    // The start reaches the tween only through the transform, so it has to be set before Begin.
    // From 50 to 100 means 0.5 to 1 in x and y.
    obj->transform()->SetLocalScale(Percent(fromPercent));
    return Finish(pf::ui::TweenScale::Begin(obj, time, Percent(toPercent)), style, evenTarget, onFinishedCallBack);
}

pf::ui::TweenScale* EffectControl::Play_Scale_From_To(pf::SceneObject* obj, float time, float fromScale_x,
                                                      float fromScale_y, float toScale_x, float toScale_y,
                                                      Style style, pf::Component* evenTarget,
                                                      const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Scale_From_To")) return nullptr;
    Activate(obj);
    obj->transform()->SetLocalScale({fromScale_x, fromScale_y, 0.f});
    return Finish(pf::ui::TweenScale::Begin(obj, time, {toScale_x, toScale_y, 0.f}), style, evenTarget,
                  onFinishedCallBack);
}

pf::ui::TweenWidth* EffectControl::Play_Size_Width_From_To(pf::SceneObject* obj, float time, int fromWidth,
                                                           int toWidth, Style style, pf::Component* evenTarget,
                                                           const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Size_Width_From_To")) return nullptr;
    Activate(obj);
    auto* sprite = obj->GetComponent<pf::ui::Sprite>();
    // The object is already active at this point, so a call that ends here for lack of a sprite
    // still leaves it shown.
    if (!sprite) {
        ZuLogger::LogWarning("[EffectControl.Play_Size_Width_From_To] no sprite on " + obj->Name());
        return nullptr;
    }
    // Begin is given just the end width, so the start width must already be on the sprite.
    sprite->SetWidth(fromWidth);
    return Finish(pf::ui::TweenWidth::Begin(sprite, time, toWidth), style, evenTarget, onFinishedCallBack);
}

pf::ui::TweenHeight* EffectControl::Play_Size_Height_From_To(pf::SceneObject* obj, float time, int fromHeight,
                                                             int toHeight, Style style, pf::Component* evenTarget,
                                                             const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Size_Height_From_To")) return nullptr;
    Activate(obj);
    auto* sprite = obj->GetComponent<pf::ui::Sprite>();
    if (!sprite) {
        ZuLogger::LogWarning("[EffectControl.Play_Size_Height_From_To] no sprite on " + obj->Name());
        return nullptr;
    }
    sprite->SetHeight(fromHeight);
    return Finish(pf::ui::TweenHeight::Begin(sprite, time, toHeight), style, evenTarget, onFinishedCallBack);
}

pf::ui::TweenColor* EffectControl::Play_Color(pf::SceneObject* obj, float time, pf::Color color, Style style,
                                              pf::Component* evenTarget, const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Color")) return nullptr;
    Activate(obj);
    return Finish(pf::ui::TweenColor::Begin(obj, time, color), style, evenTarget, onFinishedCallBack);
}

pf::ui::TweenColor* EffectControl::Play_Color_From_To(pf::SceneObject* obj, float time, pf::Color fromColor,
                                                      pf::Color toColor, Style style, pf::Component* evenTarget,
                                                      const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Color_From_To")) return nullptr;
    Activate(obj);
    auto* tween = obj->GetComponent<pf::ui::TweenColor>();
    if (!tween) tween = obj->AddComponent<pf::ui::TweenColor>();
    // Applies the start colour before Begin runs. The tween's from is then written after Begin as
    // well, so the start does not depend on what Begin read from the object.
    tween->SetValue(fromColor);
    tween = pf::ui::TweenColor::Begin(obj, time, toColor);
    if (tween) tween->from = fromColor;
    return Finish(tween, style, evenTarget, onFinishedCallBack);
}

pf::ui::TweenPosition* EffectControl::Play_Position(pf::SceneObject* obj, float time, pf::Vector3 position,
                                                    Style style, pf::Component* evenTarget,
                                                    const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Position")) return nullptr;
    Activate(obj);
    // Only an existing tween is touched; when there is none, creating it is left to Begin.
    if (auto* tween = obj->GetComponent<pf::ui::TweenPosition>()) tween->SetEnabled(true);
    return Finish(pf::ui::TweenPosition::Begin(obj, time, position), style, evenTarget, onFinishedCallBack);
}

pf::ui::TweenPosition* EffectControl::Play_LocalPosition_From_To(pf::SceneObject* obj, float time, pf::Vector3 from,
                                                                 pf::Vector3 to, Style style,
                                                                 pf::Component* evenTarget,
                                                                 const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_LocalPosition_From_To")) return nullptr;
    Activate(obj);
    if (auto* tween = obj->GetComponent<pf::ui::TweenPosition>()) tween->SetEnabled(true);
    // Moves the object to its start before Begin, which is told the end point alone. Without this
    // step the value of from would not be used at all.
    obj->transform()->SetLocalPosition(from);
    return Finish(pf::ui::TweenPosition::Begin(obj, time, to, false), style, evenTarget, onFinishedCallBack);
}

pf::ui::TweenRotation* EffectControl::Play_Rotation(pf::SceneObject* obj, float time, pf::Quaternion rotation,
                                                    Style style, pf::Component* evenTarget,
                                                    const std::string& onFinishedCallBack) {
    if (!Usable(obj, "Play_Rotation")) return nullptr;
    Activate(obj);
    return Finish(pf::ui::TweenRotation::Begin(obj, time, rotation), style, evenTarget, onFinishedCallBack);
}

namespace {

// Null is normal here, as Init_Obj_Before_Play tries both widget kinds and passes on whatever it
// finds. Alpha goes back to 1 because an earlier fade may have left the widget invisible.
void PrepareWidget(pf::ui::Widget* widget, int sizeX, int sizeY) {
    if (!widget) return;
    widget->SetEnabled(true);
    widget->SetAlpha(1.f);
    // A size of (0, 0) asks for the pixel-perfect one. A single non-zero value is enough to pass
    // both on: (64, 0) calls SetDimensions(64, 0), not a change of width alone.
    if (sizeX != 0 || sizeY != 0)
        widget->SetDimensions(sizeX, sizeY);
    else
        widget->MakePixelPerfect();
}

} // namespace

void EffectControl::Init_Obj_Before_Play(pf::SceneObject* obj, int sizeX, int szieY) {
    if (!Usable(obj, "Init_Obj_Before_Play")) return;
    // The object is hidden while it is reset and is still hidden on return; a following Play call
    // activates it.
    obj->SetActive(false);
    pf::Transform* t = obj->transform();
    t->SetLocalPosition({1.f, 1.f, 1.f});
    t->SetLocalRotation(pf::Quaternion::identity);
    t->SetLocalScale({1.f, 1.f, 0.f});
    PrepareWidget(obj->GetComponent<pf::ui::Sprite>(), sizeX, szieY);
    PrepareWidget(obj->GetComponent<pf::ui::TextureWidget>(), sizeX, szieY);
}

void EffectControl::Init_Obj_Before_Play(pf::SceneObject* obj, float localPosition_x, float localPosition_y,
                                         float localScale_x, float localScale_y, int sizeX, int szieY) {
    if (!Usable(obj, "Init_Obj_Before_Play")) return;
    obj->SetActive(false);
    pf::Transform* t = obj->transform();
    t->SetLocalPosition({localPosition_x, localPosition_y, 0.f});
    t->SetLocalRotation(pf::Quaternion::identity);
    PrepareWidget(obj->GetComponent<pf::ui::Sprite>(), sizeX, szieY);
    PrepareWidget(obj->GetComponent<pf::ui::TextureWidget>(), sizeX, szieY);
    // Zero for both scales stands for unset and gives 1 and 1. A single zero is taken as meant: 0
    // and 2 give {0, 2, 0}.
    if (localScale_x == 0.f && localScale_y == 0.f)
        t->SetLocalScale({1.f, 1.f, 0.f});
    else
        t->SetLocalScale({localScale_x, localScale_y, 0.f});
}

// Reuses the object's animation component when it has one. Prefix, rate, loop and both end flags
// are written on each call, so none of them carries over from an earlier animation.
pf::ui::SpriteAnimation* EffectControl::Play_UISprite_Animation(pf::SceneObject* obj, const std::string& namePrefix,
                                                                int frame, bool isLoop, bool isEndActive,
                                                                bool isReturnAfterSprite) {
    if (!Usable(obj, "Play_UISprite_Animation")) return nullptr;
    Activate(obj);
    auto* animation = obj->GetComponent<pf::ui::SpriteAnimation>();
    if (!animation) animation = obj->AddComponent<pf::ui::SpriteAnimation>();
    animation->SetNamePrefix(namePrefix);
    animation->SetFramesPerSecond(frame);
    animation->SetLoop(isLoop);
    animation->endActive = isEndActive;
    animation->returnToFirstFrame = isReturnAfterSprite;
    animation->SetEnabled(true);
    // Decided: each call plays from the first frame. A run that ended (not
    // looping) stays stopped otherwise, and the effect would never show again.
    animation->ResetToBeginning();
    return animation;
}

void EffectControl::Change_Sprite(pf::SceneObject* obj, const std::string& spriteName) {
    if (!Usable(obj, "Change_Sprite")) return;
    Activate(obj);
    auto* sprite = obj->GetComponent<pf::ui::Sprite>();
    if (!sprite) {
        ZuLogger::LogWarning("[EffectControl.Change_Sprite] no sprite on " + obj->Name() + " for " + spriteName);
        return;
    }
    sprite->SetSpriteName(spriteName);
}

void EffectControl::Change_Texture(pf::SceneObject* obj, pf::Texture* texture) {
    if (!Usable(obj, "Change_Texture")) return;
    Activate(obj);
    auto* widget = obj->GetComponent<pf::ui::TextureWidget>();
    if (!widget) {
        ZuLogger::LogWarning("[EffectControl.Change_Texture] no texture widget on " + obj->Name());
        return;
    }
    widget->SetMainTexture(texture);
}

void EffectControl::Text_Effect(pf::ui::Label* label, float Time) {
    if (!label) {
        ZuLogger::LogWarning("[EffectControl.Text_Effect] no label");
        return;
    }
    pf::SceneObject* obj = label->gameObject();
    Activate(obj);
    // Each call starts again at 1.4 and shrinks to 1, whatever scale the label had. This goes
    // through DOScale, so no kit tween, style or finish call is involved.
    obj->transform()->SetLocalScale({1.4f, 1.4f, 0.f});
    pf::tween::DOScale(obj->transform(), 1.f, Time);
}

// Counts decimal digits by dividing: 345 goes to 34 and then 3, which gives 3, and 0 to 9 give 1.
// Negative numbers do not reach the loop, so -42 gives 1 too.
int EffectControl::GetNumbLength(int numb) {
    if (numb < 0) return 1;
    int digits = 1;
    while (numb >= 10) {
        numb /= 10;
        ++digits;
    }
    return digits;
}

// Both ends can come up: Random(1, 3) gives 1, 2 or 3. Two ints pick this overload and two floats
// the next one; one int with one float is ambiguous and does not compile.
int EffectControl::Random(int start, int end) { return pf::EngineRandom::RangeInclusive(start, end); }

float EffectControl::Random(float start, float end) { return pf::EngineRandom::Range(start, end); }

// Meant for an index into count items. A count of one or less needs no draw and gives 0, so a
// caller with an empty list has to test for that before indexing.
int EffectControl::Random(int count) {
    if (count <= 1) return 0;
    return pf::EngineRandom::Range(0, count);
}

bool EffectControl::RandomHalf() { return pf::EngineRandom::Range(0, 2) == 0; }
