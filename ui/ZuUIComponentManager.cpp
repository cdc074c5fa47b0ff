/*
 * Keeps an ordered list of handles to child components and runs their life from creation to
 * removal. A component made from a template is copied, attached under its parent and given the
 * parent's layer, then goes through AddUIAs, as a found one does directly. A destroyed component
 * keeps its entry, which reads as null and still counts in Count, until it is removed by index.
 * Removing an entry shifts the indexes after it, so an index must not be kept across a removal.
 */
#include "ui/ZuUIComponentManager.h"

#include <algorithm>
#include <climits>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuAttributeManager.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Template.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"

std::vector<ZuUIComponent*> ZuUIComponentManager::UIs() const {
    std::vector<ZuUIComponent*> out;
    out.reserve(_uis.size());
    // Nulls are kept so that positions match the list. The result is a snapshot, so the list may
    // change while a caller walks it.
    for (const auto& ui : _uis) out.push_back(ui.Get());
    return out;
}

// Null has two meanings: an index out of range, which is logged, or an entry whose component was
// destroyed, which is not.
ZuUIComponent* ZuUIComponentManager::At(int index) const {
    if (index < 0 || index >= Count()) {
        ZuLogger::LogError("Index out of range.");
        return nullptr;
    }
    return _uis[static_cast<size_t>(index)].Get();
}

ZuUIComponent* ZuUIComponentManager::AddUIAs(ZuUIComponent* component, bool active, bool init,
                                             const std::type_info& type) {
    // The type comes from the caller's template argument, because a missing component cannot name
    // its own class for the warning.
    if (!pf::IsValid(component)) {
        ZuLogger::LogWarning("[UI] Faild to add ui. TYPE : " + dw::PlainClassName(type));
        return nullptr;
    }
    // Initialize runs before the active state is set and before the append, so during that call
    // the component is not yet found in the list by this entry.
    if (init) component->Initialize();
    component->SetActive(active);
    _uis.emplace_back(component);
    return component;
}

void ZuUIComponentManager::RemoveUI(int index) {
    if (index < 0 || index >= Count()) return;
    // The handle is copied out because erase destroys the slot. The entry leaves the list before
    // the object is destroyed, and a stale entry is simply dropped.
    pf::Ref<ZuUIComponent> ui = _uis[static_cast<size_t>(index)];
    _uis.erase(_uis.begin() + index);
    if (ZuUIComponent* c = ui.Get()) pf::Destroy(c->gameObject());
}

void ZuUIComponentManager::RemoveUI(ZuUIComponent* component) {
    // Null must stop here: destroyed entries also read as null, so the search below would match
    // the first of them and remove it.
    if (!component) return;
    auto it = std::find_if(_uis.begin(), _uis.end(), [component](const auto& r) { return r.Get() == component; });
    if (it == _uis.end()) return;
    RemoveUI(static_cast<int>(it - _uis.begin()));
}

// RemoveUI(0) erases one entry even when its component is already gone, so the loop always ends.
void ZuUIComponentManager::RemoveAllUI() {
    while (!_uis.empty()) RemoveUI(0);
}

bool ZuUIComponentManager::OnBack() {
    struct Entry {
        ZuUIComponent* ui;
        bool hasPanel;
        int depth;
    };
    std::vector<Entry> order;
    for (ZuUIComponent* ui : UIs()) {
        if (!ui) continue;
        // p_Panel logs when a component has none; the order only needs to
        // know, so look the panel up quietly here.
        pf::ui::Panel* panel = ui->gameObject()->GetComponent<pf::ui::Panel>();
        if (!panel) panel = ui->gameObject()->GetComponentInParent<pf::ui::Panel>(true);
        order.push_back({ui, panel != nullptr, panel ? panel->Depth() : 0});
    }
    // Entries without a panel compare as equal to each other and go last, and the stable sort
    // keeps list order among equals. Depths 5, none, 9, 5 become 9, the first 5, the second 5,
    // none.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        if (a.hasPanel != b.hasPanel) return a.hasPanel;
        return a.hasPanel && a.depth > b.depth;
    });
    // Validity is checked again because an OnBack that returned false may have destroyed a
    // component later in the order.
    for (const Entry& e : order)
        if (pf::IsValid(e.ui) && e.ui->OnBack()) return true;
    return false;
}

pf::SceneObject* ZuUIComponentManager::AttatchObject(pf::SceneObject* parent, const std::string& templateName,
                                                     bool resetTransform) {
    // A missing resources role ends as a missing template. The load comes before the parent check,
    // so it also happens for a null parent.
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::Template* source = resources ? resources->LoadTemplate(templateName) : nullptr;
    if (!parent) {
        ZuLogger::LogError("Parent object is null.");
        return nullptr;
    }
    if (!source) {
        ZuLogger::LogError("[ZuUIComponentManager.AttatchUI] template is missing: " + templateName);
        return nullptr;
    }
    pf::SceneObject* copy = pf::Instantiate(source);
    if (!copy) {
        ZuLogger::LogError("[ZuUIComponentManager.AttatchUI] failed to instantiate " + templateName);
        return nullptr;
    }
    AttatchChild(parent->transform(), copy->transform(), resetTransform);
    // The copy's whole tree takes the parent's layer, whatever layers the template had.
    SetLayer(copy->transform(), parent->Layer(), true);
    return copy;
}

pf::SceneObject* ZuUIComponentManager::AttatchObject(pf::SceneObject* parent, pf::SceneObject* templateObject,
                                                     bool resetTransform) {
    if (!parent) {
        ZuLogger::LogError("Parent object is null.");
        return nullptr;
    }
    if (!templateObject) {
        ZuLogger::LogError("[ZuUIComponentManager.AttatchUI] template is missing.");
        return nullptr;
    }
    // From here the steps match the form by name; only the source differs, so the two should be
    // changed together.
    pf::SceneObject* copy = pf::Instantiate(templateObject);
    if (!copy) {
        ZuLogger::LogError("[ZuUIComponentManager.AttatchUI] failed to instantiate " + templateObject->Name());
        return nullptr;
    }
    AttatchChild(parent->transform(), copy->transform(), resetTransform);
    SetLayer(copy->transform(), parent->Layer(), true);
    return copy;
}

pf::SceneObject* ZuUIComponentManager::AttatchChild(pf::Transform* parent, const std::string& templateName,
                                                    bool resetTransform) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::SceneObject* copy = resources ? resources->LoadInstantiate(templateName) : nullptr;
    if (!copy) return nullptr;
    // Renamed only once it is attached. Unlike AttatchObject, this form leaves the copy's layers
    // alone.
    if (AttatchChild(parent, copy->transform(), resetTransform)) copy->SetName(templateName);
    return copy;
}

bool ZuUIComponentManager::AttatchChild(pf::Transform* parent, pf::Transform* child, bool resetTransform) {
    if (!parent) {
        ZuLogger::LogError("Parent object is null.");
        return false;
    }
    if (!child) {
        ZuLogger::LogError("Child object is null.");
        return false;
    }
    child->SetParent(parent, true);
    // Local values are relative to the parent, so they are reset after SetParent. Without the
    // reset the child keeps the placement SetParent gave it.
    if (resetTransform) {
        child->SetLocalPosition(pf::Vector3{0.f, 0.f, 0.f});
        child->SetLocalRotation(pf::Quaternion::identity);
        child->SetLocalScale(pf::Vector3{1.f, 1.f, 1.f});
    }
    return true;
}

void ZuUIComponentManager::SetLayer(pf::Transform* root, int layer, bool recursive) {
    if (!root || !root->gameObject()) return;
    if (recursive) root->gameObject()->SetLayerRecursively(layer);
    else root->gameObject()->SetLayer(layer);
}
