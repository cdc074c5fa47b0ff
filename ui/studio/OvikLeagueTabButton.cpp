/*
 * Looks up the row's parts once at creation, then restyles them from the select and deselect hooks
 * that the tab base calls when its state changes. A part that was not found is skipped, and the
 * others still change.
 */
#include "ui/studio/OvikLeagueTabButton.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Sprite.h"

void OvikLeagueTabButton::OnCreate() {
    Init();
    OvikTabButton::OnCreate();
}

void OvikLeagueTabButton::Init() {
    selection = ZuObjectFinder::FindComponent<pf::ui::Sprite>(transform(), "Summary/Selection");
    bgFill = ZuObjectFinder::FindComponent<pf::ui::Sprite>(transform(), "Summary/Bg/Fill");
    tweener = ZuObjectFinder::FindComponent<pf::ui::TweenScale>(transform(), "Detail");
}

void OvikLeagueTabButton::SelectEvent() {
    if (selection) selection->SetAlpha(1.f);
    if (bgFill) bgFill->SetColor(LEAGUE_ITEM_SELECTED);
    // A detail area already at y scale 1 is not started again; one at 0.4 plays on to open.
    if (tweener && tweener->transform()->LocalScale().y < 1.f) tweener->PlayForward();
}

void OvikLeagueTabButton::DeselectEvent() {
    if (selection) selection->SetAlpha(0.f);
    if (bgFill) bgFill->SetColor(LEAGUE_ITEM_UNSELECTED);
    // A y scale of 0.02 or less counts as closed, so a deselect that reaches a collapsed row, such
    // as hiding a tab never selected, starts no tween.
    if (tweener && tweener->transform()->LocalScale().y > 0.02f) tweener->PlayReverse();
}
