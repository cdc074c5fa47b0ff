#include "ui/widgets/ZuUIScrollViewAnchor.h"

#include <typeinfo>

#include "core/ui/ZuUIManager.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUIScrollView.h"

using pf::Vector3;

std::unique_ptr<pf::Component> ZuUIScrollViewAnchor::CloneComponent() const {
    // A derived class is copied through the type registry as itself.
    if (typeid(*this) != typeid(ZuUIScrollViewAnchor)) return pf::Component::CloneComponent();
    return std::make_unique<ZuUIScrollViewAnchor>(*this);
}

void ZuUIScrollViewAnchor::Awake() {
    pf::ScriptBehaviour::Awake();
    // Active descendants are judged by their own flags: while this object is
    // being activated its children are not yet marked active in the hierarchy.
    ZuUIScrollView* view = nullptr;
    for (ZuUIScrollView* candidate : gameObject()->GetComponentsInChildren<ZuUIScrollView>(true)) {
        bool active = true;
        for (pf::SceneObject* o = candidate->gameObject(); o && o != gameObject(); o = o->Parent())
            active = active && o->ActiveSelf();
        if (active) {
            view = candidate;
            break;
        }
    }
    pf::ui::Panel* panel = view ? view->GetPanel() : nullptr;
    if (!panel) return;
    const Vector3 d = ZuUIManager::Instance().GetIncreaseUIScreenSizeForRootSize();
    const Vector3 h = d * 0.5f;
    pf::Vector4 c = panel->BaseClipRegion();
    Vector3 shift;
    if (_pivot == ZuE_PIVOT::Top) {
        if (d.y <= 0.f) return;
        c.w += d.y;
        shift = Vector3{0.f, h.y, h.z};
    } else if (_pivot == ZuE_PIVOT::Left) {
        if (d.x <= 0.f) return;
        c.z += d.x;
        shift = Vector3{h.x, 0.f, h.z};
    } else {
        return;
    }
    transform()->SetLocalPosition(transform()->LocalPosition() + shift);
    panel->SetBaseClipRegion(c);
    const pf::Vector2 offset = panel->ClipOffset();
    panel->SetClipOffset(pf::Vector2{offset.x - shift.x, offset.y - shift.y});

    pf::SceneObject* dragger = nullptr;
    for (int i = 0; i < transform()->ChildCount() && !dragger; ++i)
        dragger = ZuUIComponent::FindChildObject(transform()->GetChild(i), "ScrollViewDragger");
    if (!dragger) return;
    auto* box = dragger->GetComponent<pf::BoxCollider2D>();
    if (!box) box = dragger->AddComponent<pf::BoxCollider2D>();
    dragger->transform()->SetLocalPosition(dragger->transform()->LocalPosition() - shift);
    box->SetSize(pf::Vector2{c.z, c.w});
}
