/*
 * Shows and hides the shade and the spinner along with the panel's opening and closing. The
 * template starts transparent and inactive; creation fills in the part references and hides both
 * parts, and each opening restarts the spinner's tween before showing them.
 */
#include "battle/session/panels/IngameLoading.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Panel.h"

void IngameLoading::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::CreateChild(root, "BackShade", pf::TemplateRoot::UI);
    pf::SceneObject* spinnerObject = pf::CreateChild(root, "Spinner", pf::TemplateRoot::UI);
    auto* tween = spinnerObject->AddComponent<pf::ui::TweenAlpha>();
    tween->from = 0.f;
    tween->to = 1.f;
    root.AddComponent<IngameLoading>();
    root.SetActive(false);
}

void IngameLoading::_OnCreate() {
    SetOption(Options::OpenableAfterEndGame);
    pf::Transform* root = gameObject()->transform();
    // A reference that is already set is kept; the lookup by name only fills an empty one.
    if (!backShade)
        if (pf::Transform* at = root->Find("BackShade")) backShade = pf::Ref<pf::SceneObject>(at->gameObject());
    if (!spinner)
        if (pf::Transform* at = root->Find("Spinner")) spinner = pf::Ref<pf::SceneObject>(at->gameObject());
    if (spinner) spinnerTween = pf::Ref<pf::ui::TweenAlpha>(spinner->GetComponent<pf::ui::TweenAlpha>());
    ShowParts(false);
}

void IngameLoading::OnOpen() {
    if (spinnerTween) {
        // Rewinding comes first, because playing forward alone would carry on from where the last
        // opening left the tween, possibly already at full alpha.
        spinnerTween->ResetToBeginning();
        spinnerTween->PlayForward();
    }
    ShowParts(true);
}

void IngameLoading::OnClose() {
    Ingame_Panel::OnClose();
    ShowParts(false);
}

void IngameLoading::ShowParts(bool show) {
    if (backShade) backShade->SetActive(show);
    if (spinner) spinner->SetActive(show);
}
