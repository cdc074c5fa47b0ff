/*
 * Keeps copies of templates for reuse, moving each between the idle queue and the handed-out list
 * of its key. Load takes from the front of the queue and calls push when it is empty, and Restore
 * appends at the back, so the copy idle longest goes out first. A listed copy may be destroyed
 * from outside, so its reference is checked before use.
 */
#include "startup/ZuObjectPool.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "startup/ZuResourceManager.h"

namespace {

template <class List>
bool Holds(const List& list, const pf::SceneObject* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const auto& ref) { return ref.Get() == obj; });
}

void Erase(std::vector<pf::Ref<pf::SceneObject>>& list, const pf::SceneObject* obj) {
    auto it = std::find_if(list.begin(), list.end(), [obj](const auto& ref) { return ref.Get() == obj; });
    if (it != list.end()) list.erase(it);
}

} // namespace

// Includes copies destroyed while idle, until Load drops them.
std::size_t ZuObjectPool::IdleCount(const std::string& fileName) const {
    const auto found = _obj_pool.find(fileName);
    return found == _obj_pool.end() ? 0 : found->second.size();
}

bool ZuObjectPool::push(const std::string& fileName) {
    pf::Template* source = nullptr;
    if (const auto found = _obj_resources.find(fileName); found != _obj_resources.end()) source = found->second.Get();
    // Reached for a new key and also when the recorded template's reference has gone dead.
    if (!source) {
        source = ZuResourceManager::Instance().LoadTemplate(fileName, ZuE_PRELOAD_TYPE::None);
        if (!source) return false;
        if (_resource_type != ZuE_RESOURCE_TYPE::SceneObject) {
            ZuLogger::LogError(fileName + "not found component");
            return false;
        }
        _obj_resources[fileName] = pf::Ref<pf::Template>(source);
        _obj_pool[fileName];
        // Creates the empty list at once, because Restore recognises a key by its entry here.
        _obj_active[fileName];
    }
    pf::SceneObject* copy = ZuResourceManager::Copy(source);
    if (!copy) return false;
    copy->SetName(source->Name());
    _obj_pool[fileName].emplace_back(copy);
    return true;
}

pf::SceneObject* ZuObjectPool::Load(const std::string& fileName) {
    for (;;) {
        auto idle = _obj_pool.find(fileName);
        if (idle == _obj_pool.end() || idle->second.empty()) {
            if (!push(fileName)) return nullptr;
            idle = _obj_pool.find(fileName);
        }
        pf::Ref<pf::SceneObject> copy = idle->second.front();
        idle->second.pop_front();
        // With two dead copies ahead of a live one, the loop goes round twice and returns the
        // third; if all are dead, push makes a new one.
        if (!copy) continue;
        _obj_active[fileName].push_back(copy);
        return copy.Get();
    }
}

void ZuObjectPool::Restore(pf::SceneObject* obj) {
    if (!obj) return;
    const std::string name = obj->Name();
    if (auto active = _obj_active.find(name); active != _obj_active.end()) {
        auto& idle = _obj_pool[name];
        // Tested first, to tell a copy returned twice from an object that was never handed out.
        if (Holds(idle, obj)) {
            ZuLogger::LogWarning("잘못된 Restore 요청 입니다(중복)");
            return;
        }
        if (!Holds(active->second, obj)) return;
        idle.emplace_back(obj);
        Erase(active->second, obj);
        return;
    }
    // Reached when the name is no key: a copy loaded as "ui/box" from a template named "box" is
    // found by this scan and renamed "ui/box", so its next return matches directly.
    for (auto& [key, list] : _obj_active) {
        if (!Holds(list, obj)) continue;
        obj->SetName(key);
        _obj_pool[key].emplace_back(obj);
        Erase(list, obj);
        return;
    }
}

void ZuObjectPool::Clear() {
    _obj_resources.clear();
    for (auto& [key, queue] : _obj_pool)
        for (auto& copy : queue)
            if (pf::SceneObject* alive = copy.Get()) pf::Destroy(alive);
    _obj_pool.clear();
    for (auto& [key, list] : _obj_active)
        for (auto& copy : list)
            if (pf::SceneObject* alive = copy.Get()) pf::Destroy(alive);
    _obj_active.clear();
}
