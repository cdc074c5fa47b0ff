#include "platform/ui/CenterOnClick.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"

namespace pf::ui {

std::unique_ptr<Component> CenterOnClick::CloneComponent() const { return std::make_unique<CenterOnClick>(*this); }

void CenterOnClick::OnClick() {
    SceneObject* go = gameObject();
    if (!go) return;
    if (auto* center = go->GetComponentInParent<CenterOnChild>(true)) {
        if (center->Enabled()) center->CenterOn(transform());
        return;
    }
    Panel* panel = go->GetComponentInParent<Panel>(true);
    if (!panel || panel->ClippingMode() == Clipping::None) return;
    auto* sv = panel->gameObject()->GetComponent<ScrollView>();
    Transform* pt = panel->transform();
    // Bring this object to the centre of the clip region.
    Vector4 clip = panel->FinalClipRegion();
    Vector3 local = pt->InverseTransformPoint(transform()->Position());
    Vector3 target = pt->LocalPosition() - Vector3{local.x - clip.x, local.y - clip.y, 0.f};
    if (sv && !sv->CanMoveHorizontally()) target.x = pt->LocalPosition().x;
    if (sv && !sv->CanMoveVertically()) target.y = pt->LocalPosition().y;
    SpringPanel::Begin(panel->gameObject(), target, 6.f);
}

} // namespace pf::ui
