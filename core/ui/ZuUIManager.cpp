#include "core/ui/ZuUIManager.h"

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"

namespace {

// A screen registered by one of its components goes with its whole object.
void DestroyScreen(pf::Object* target) {
    if (auto* component = dynamic_cast<pf::Component*>(target)) target = component->gameObject();
    if (target) pf::Destroy(target);
}

} // namespace

pf::Object* ZuUIManager::GetGlobalUI(int id) const {
    auto it = globals_.find(id);
    return it == globals_.end() ? nullptr : it->second.Get();
}

dw::ILobbyScreen* ZuUIManager::GetUIScene(int id) const {
    auto it = scenes_.find(id);
    return it == scenes_.end() ? nullptr : it->second.Get();
}

void ZuUIManager::CloseUI() {
    if (dw::ILobbyScreen* current = GetUIScene(curUIScene_)) current->CloseScene();
    curUIScene_ = 0;
    curUIPart_ = 0;
    changeSceneCallBack_ = nullptr;
    updateNotchCallBack_ = nullptr;
}

void ZuUIManager::DeleteGlobalUI(int id) {
    auto it = globals_.find(id);
    if (it == globals_.end()) return;
    pf::Object* target = it->second.Get();
    globals_.erase(it);
    DestroyScreen(target);
}

void ZuUIManager::ClearGlobalUIWhenStartBattle() {
    for (int id : {1, 2, 3, 5, 7, 9}) DeleteGlobalUI(id);
    pf::Resources::UnloadUnusedAssets();
}

void ZuUIManager::ClearUIWhenStartBattle() {
    auto it = scenes_.find(B_Loading);
    if (it != scenes_.end()) {
        pf::Object* owner = it->second.Owner();
        scenes_.erase(it);
        DestroyScreen(owner);
    }
    pf::Resources::UnloadUnusedAssets();
}
