/*
 * Shows and hides the shade and spinner through their alpha, with the routine's name as the key by
 * which a pending show is replaced or cancelled.
 */
#include "ui/lobbykit/Lobby_Loading.h"

#include "platform/engine/Collider2D.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

void Lobby_Loading::Awake() {
    auto* box = GetComponent<pf::BoxCollider2D>();
    if (!box) return;
    // Decided: without a panel above it the shade covers the screen.
    const pf::ui::Panel* panel = GetComponentInParent<pf::ui::Panel>(true);
    const pf::Vector2 size = panel ? panel->ViewSize()
                                   : pf::Vector2(static_cast<float>(pf::Screen::Width()),
                                                 static_cast<float>(pf::Screen::Height()));
    box->SetSize(size);
}

void Lobby_Loading::ShowLoadingPanel(bool isShowImg) {
    // Only the pictures change: the object's active state and its collider are not touched here.
    if (sprShade) sprShade->SetAlpha(isShowImg ? ShadeAlpha : 0.0f);
    if (sprSpinner) sprSpinner->SetAlpha(isShowImg ? SpinnerAlpha : 0.0f);
}

void Lobby_Loading::ShowDelayLoadingImg(float _delayTime) {
    // Without this stop an earlier request would still fire: 2 s asked at time 0 and 5 s asked at
    // time 1 show at 6, not at 2.
    StopRoutine("DelayLoadingImg");
    StartRoutine("DelayLoadingImg", pf::MessageArg(_delayTime));
}

void Lobby_Loading::CancelShowLoadingImg() {
    // Stopped before hiding, or the waiting routine would bring the shade back later.
    StopRoutine("DelayLoadingImg");
    ShowLoadingPanel(false);
}

pf::Routine Lobby_Loading::DelayLoadingImg(float delayTime) {
    co_await pf::WaitForSeconds(delayTime);
    ShowLoadingPanel(true);
}
