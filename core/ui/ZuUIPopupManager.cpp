/*
 * Keeps popup instances in a map by type and the showing ones in a separate vector, both through
 * live slots, so an object destroyed elsewhere reads as none. GetPopupUI fills the map through
 * LoadPoppuUI, ActivePopup edits the vector, and OnBack and GetActivePopup read it. Neither
 * container follows changes in the other; Clear empties both.
 */
#include "core/ui/ZuUIPopupManager.h"

#include <map>
#include <vector>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

struct ZuUIPopupManager::State {
    // Ascending by type: Clear destroys in that order.
    std::map<ZuE_UIPopup_Type, dw::LiveSlot<dw::IUIPopup>> popups;
    std::vector<dw::LiveSlot<dw::IUIPopup>> active;
};

ZuUIPopupManager::ZuUIPopupManager() : state_(std::make_unique<State>()) {}

// Defaulted here because State is complete here; the header just declares it, and unique_ptr needs
// the full type to delete it.
ZuUIPopupManager::~ZuUIPopupManager() = default;

dw::IUIPopup* ZuUIPopupManager::GetPopupUI(ZuE_UIPopup_Type type, std::string_view prefName) {
    auto it = state_->popups.find(type);
    if (it == state_->popups.end() || !it->second.Get()) {
        dw::IUIPopup* popup = LoadPoppuUI(prefName);
        // Stored before Initialize runs, so a request for the same type from inside Initialize
        // finds this instance and does not build a second one.
        state_->popups[type] = dw::LiveSlotOf(popup);
        if (popup) popup->Initialize();
        // Initialize may have destroyed it; the entry reads as it now is.
        it = state_->popups.find(type);
    }
    return it->second.Get();
}

dw::IUIPopup* ZuUIPopupManager::LoadPoppuUI(std::string_view prefName) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::SceneObject* object = resources ? resources->LoadInstantiate(std::string(prefName)) : nullptr;
    if (!object) return nullptr;
    pf::SceneObject* root = ZuUIManager::Instance().p_goUIRoot();
    object->transform()->SetParent(root ? root->transform() : nullptr, false);
    object->transform()->SetLocalPosition(pf::Vector3{0.0f, 0.0f, 0.0f});
    if (auto* popup = object->GetComponent<dw::IUIPopup>()) return popup;
    ZuLogger::LogError("[ZuUIPopupManager.LoadPoppuUI] the template carries no popup : " + std::string(prefName));
    pf::Destroy(object);
    return nullptr;
}

void ZuUIPopupManager::ActivePopup(dw::IUIPopup* popup, bool active) {
    auto& stack = state_->active;
    if (active) {
        stack.push_back(dw::LiveSlotOf(popup));
        return;
    }
    // The null test matters: a destroyed top entry also reads as null and would otherwise match a
    // null popup.
    if (!stack.empty() && popup && stack.back().Get() == popup) stack.pop_back();
}

bool ZuUIPopupManager::OnBack() {
    // A popup that closes pops itself, and its hook may open another: walk
    // the stack as it stood when the key came.
    const std::vector<dw::LiveSlot<dw::IUIPopup>> stack = state_->active;
    // The copy holds slots, not pointers, so a popup destroyed by an earlier hook in this walk
    // reads as none and is skipped.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (dw::IUIPopup* popup = it->Get(); popup && popup->OnBack()) return true;
    return false;
}

bool ZuUIPopupManager::GetActivePopup() const {
    for (const auto& slot : state_->active)
        if (slot.Get()) return true;
    return false;
}

void ZuUIPopupManager::Clear() {
    for (auto& [type, slot] : state_->popups) {
        pf::Object* owner = slot.Owner();
        // A slot's owner may be the popup component; destroying that alone would leave its scene
        // object behind, so the object is taken instead.
        if (auto* component = dynamic_cast<pf::Component*>(owner)) owner = component->gameObject();
        if (owner) pf::Destroy(owner);
    }
    _maxDepth = 0;
    state_->popups.clear();
    state_->active.clear();
}

int ZuUIPopupManager::p_depth() {
    if (_maxDepth == 0) _maxDepth = POPUP_PANEL_DEPTH;
    return _maxDepth;
}

int ZuUIPopupManager::ActiveCount() const { return static_cast<int>(state_->active.size()); }

dw::IUIPopup* ZuUIPopupManager::ActiveAt(int index) const {
    if (index < 0 || index >= ActiveCount()) return nullptr;
    return state_->active[static_cast<std::size_t>(index)].Get();
}
