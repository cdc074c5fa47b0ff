#include "ui/widgets/ZuUI_Dot.h"

#include <typeinfo>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "ui/ZuUIComponent.h"

std::unique_ptr<pf::Component> ZuUI_Dot::CloneComponent() const {
    // A derived class is copied through the type registry as itself.
    if (typeid(*this) != typeid(ZuUI_Dot)) return pf::Component::CloneComponent();
    return std::make_unique<ZuUI_Dot>(*this);
}

void ZuUI_Dot::Awake() {
    pf::ScriptBehaviour::Awake();
    // The marker is a child: the dot's own name never counts.
    _selectedObj = nullptr;
    for (int i = 0; i < transform()->ChildCount(); ++i)
        if (pf::SceneObject* found = ZuUIComponent::FindChildObject(transform()->GetChild(i), "Sprite_Selected")) {
            _selectedObj = pf::Ref<pf::SceneObject>(found);
            break;
        }
}

void ZuUI_Dot::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void ZuUI_Dot::Select(bool isSelect) {
    if (pf::SceneObject* marker = _selectedObj.Get()) marker->SetActive(isSelect);
}
