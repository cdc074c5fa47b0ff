/*
 * Works out the scroll ends and time from the label's width at the moment of the call, so a
 * changed name needs Init or Init_Observer again.
 */
#include "ui/lobbykit/Lobby_SkinName_Anim.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"

void Lobby_SkinName_Anim::Init() { Setup(skinName_width_half); }

void Lobby_SkinName_Anim::Init_Observer() { Setup(place_width_half); }

void Lobby_SkinName_Anim::Setup(float placeHalfWidth) {
    if (!skinName_Label) {
        ZuLogger::LogError("[Lobby_SkinName_Anim.Init] no skin name label on " + gameObject()->Name());
        return;
    }
    float a = static_cast<float>(skinName_Label->Width()) * 0.5f - placeHalfWidth;
    // A name that fits gives a negative a and also ends at 0. A label 200 wide gives 100 - 78 =
    // 22: ends at ±22, 2.2 s.
    if (a < MIN_GAP_SIZE) a = 0.0f;
    _travel = a;
    if (from) from->SetLocalPosition(pf::Vector3(a, 0.0f, 0.0f));
    if (to) to->SetLocalPosition(pf::Vector3(-a, 0.0f, 0.0f));
    if (auto* tween = GetComponent<pf::ui::TweenTransform>()) tween->duration = a * 0.1f;
}
