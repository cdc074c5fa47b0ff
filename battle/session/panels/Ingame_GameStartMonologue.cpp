/*
 * Fills two labels with fixed localized lines and, on Show, runs one routine that fades them in,
 * fades them out and hides the object. Awake publishes the instance and hides the object, so
 * callers reach it through Instance while it is still hidden.
 */
#include "battle/session/panels/Ingame_GameStartMonologue.h"

#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

void Ingame_GameStartMonologue::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::CreateChild(root, "Label_1", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_2", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<Ingame_GameStartMonologue>();
}

void Ingame_GameStartMonologue::Awake() {
    instance_ = pf::Ref<Ingame_GameStartMonologue>(this);
    Initialize();
}

void Ingame_GameStartMonologue::OnDestroy() {
    // Only the current holder empties the slot; if a later object has taken it in its own Awake,
    // destroying the older one leaves the newer reachable.
    if (instance_.Get() == this) instance_.Reset();
}

void Ingame_GameStartMonologue::Initialize() {
    pf::Transform* root = gameObject()->transform();
    if (pf::Transform* at = root->Find("Label_1"))
        SetLabel(at->gameObject()->GetComponent<pf::ui::Label>(), LocalizationDB::Dynamic("INGAME_START_ITEM_LABEL_04"));
    if (pf::Transform* at = root->Find("Label_2"))
        SetLabel(at->gameObject()->GetComponent<pf::ui::Label>(), LocalizationDB::Dynamic("INGAME_START_ITEM_LABEL_05"));
    SetActive(false);
}

void Ingame_GameStartMonologue::Show() {
    // Initialize and the end of the routine both leave the object hidden, so it is shown again
    // before the fades start on it.
    SetActive(true);
    StartRoutine(ShowAndHide(), "ShowAndHide");
}

pf::Routine Ingame_GameStartMonologue::ShowAndHide() {
    pf::ui::TweenAlpha::Begin(gameObject(), 1.f, 1.f);
    co_await pf::WaitForSeconds(1.f);
    pf::ui::TweenAlpha::Begin(gameObject(), 1.f, 0.01f);
    // Waits out the second fade, which ends at 0.01; the object is then hidden 2 s after Show.
    co_await pf::WaitForSeconds(1.f);
    SetActive(false);
}
