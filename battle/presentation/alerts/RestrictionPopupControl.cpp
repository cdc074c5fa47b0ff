/*
 * Polls the HUD's timer and, while it reads 1 to 5 and the player stands in a warned area, runs a
 * routine that counts down on the label. Update starts the routine, and its handle keeps a second
 * one from starting meanwhile. The routine shows the popup, decides once a second whether to go
 * on, then hides it and clears the handle. Hiding only sets the alpha to 0; the object itself
 * stays active.
 */
#include "battle/presentation/alerts/RestrictionPopupControl.h"

#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace {

// The HUD's whole seconds to the next restriction, or none without a HUD.
const Ingame_Basic* Hud() { return Ingame_Basic::inst(); }

bool InWarnedArea() {
    const Ingame* session = Ingame::inst();
    return session && session->player && session->player->IsInWarningField();
}

} // namespace

void RestrictionPopupControl::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::CreateChild(root, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<RestrictionPopupControl>();
}

void RestrictionPopupControl::Start() {
    restrictionAlter = pf::Ref<pf::ui::RectBase>(GetComponent<pf::ui::RectBase>());
    label = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "Label"));
    SetShown(false);
    coRestrictionAlter = {};
}

void RestrictionPopupControl::Update() {
    if (coRestrictionAlter.IsRunning()) return;
    const Ingame_Basic* hud = Hud();
    if (!hud) return;
    const int left = hud->GetTimer();
    if (left < 1 || left > CountdownSeconds) return;
    if (!Ingame::inst() || !InWarnedArea()) return;
    coRestrictionAlter = StartRoutine(RestrictionCountdown(), "RestrictionCountdown");
}

void RestrictionPopupControl::SetShown(bool shown) {
    if (pf::ui::RectBase* widget = restrictionAlter.Get()) widget->SetAlpha(shown ? 1.f : 0.f);
}

pf::Routine RestrictionPopupControl::RestrictionCountdown() {
    const Ingame_Basic* hud = Hud();
    // The timer is read once here and n then counts on its own. From 3 the label shows 3, 2, 1 and
    // 0, a second each, and the loop ends at -1. Without a HUD n starts at -1 and the loop is
    // skipped.
    int n = hud ? hud->GetTimer() : -1;
    SetShown(true);
    // The HUD is fetched again on each pass because it may go away during the wait.
    while (n >= 0 && (hud = Hud()) && hud->GetTimer() <= CountdownSeconds) {
        if (pf::ui::Label* text = label.Get()) text->SetText(LocalizationDB::StringFormat("금지구역 {0}초", n));
        --n;
        if (!InWarnedArea()) break;
        co_await pf::WaitForSeconds(1.f);
    }
    SetShown(false);
    coRestrictionAlter = {};
}
