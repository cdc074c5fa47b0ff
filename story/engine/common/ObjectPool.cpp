#include "story/engine/common/ObjectPool.h"

#include <algorithm>
#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"

namespace Kestrova {

namespace {
// Destroyed, or waiting for the end-of-frame pass to destroy it.
bool PooledCopyGone(const pf::Ref<pf::SceneObject>& copy) { return !copy || copy->IsDying(); }
} // namespace

void ObjectPool::Awake() {
    if (startupPoolMode_ == StartupPoolMode::OnCreate) CreateStartupPools();
}

void ObjectPool::Start() {
    if (startupPoolMode_ == StartupPoolMode::OnStart) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    if (startupPoolsCreated_) return;
    startupPoolsCreated_ = true;
    for (const StartupPool& pool : startupPools_) CreatePool(pool.Template, pool.Size);
}

ObjectPool::Pooled* ObjectPool::PoolOf(const pf::SceneObject* prefab) {
    for (Pooled& pool : pooledObjects_)
        if (pool.prefab == prefab) return &pool;
    return nullptr;
}

const ObjectPool::Pooled* ObjectPool::PoolOf(const pf::SceneObject* prefab) const {
    for (const Pooled& pool : pooledObjects_)
        if (pool.prefab == prefab) return &pool;
    return nullptr;
}

const ObjectPool::Spawned* ObjectPool::SpawnedOf(const pf::SceneObject* copy) const {
    if (!copy) return nullptr;
    for (const Spawned& spawned : spawnedObjects_)
        if (spawned.copy.Raw() == copy && spawned.copy) return &spawned;
    return nullptr;
}

void ObjectPool::CreatePool(pf::SceneObject* prefab, int initialSize) {
    if (!prefab || PoolOf(prefab)) return;
    pooledObjects_.push_back(Pooled{prefab, {}});
    if (initialSize < 1) return;
    // Copies of an inactive template are made inactive: none of them wakes.
    const bool wasActive = prefab->ActiveSelf();
    prefab->SetActive(false);
    for (int i = 0; i < initialSize; ++i) {
        pf::SceneObject* copy = pf::Instantiate(prefab, gameObject());
        PoolOf(prefab)->idle.emplace_back(copy);
    }
    prefab->SetActive(wasActive);
}

pf::SceneObject* ObjectPool::Spawn(pf::SceneObject* prefab, pf::Transform* parent, pf::Vector3 position,
                                   pf::Quaternion rotation) {
    if (!prefab) return nullptr;
    CreatePool(prefab, 0);
    Pooled& pool = *PoolOf(prefab);
    pf::SceneObject* copy = nullptr;
    while (!copy && !pool.idle.empty()) {
        pf::Ref<pf::SceneObject> front = pool.idle.front();
        pool.idle.erase(pool.idle.begin());
        if (!PooledCopyGone(front)) copy = front.Get();
    }
    if (!copy) copy = pf::Instantiate(prefab);
    if (parent) {
        const bool isUiElement = dynamic_cast<pf::RectTransform*>(copy->transform()) != nullptr;
        copy->transform()->SetParent(parent, !isUiElement);
    }
    copy->transform()->SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    // Copies destroyed while handed out are forgotten here, so the record
    // does not grow with them.
    std::erase_if(spawnedObjects_, [](const Spawned& s) { return !s.copy; });
    spawnedObjects_.push_back(Spawned{pf::Ref<pf::SceneObject>(copy), prefab});
    return copy;
}

void ObjectPool::Recycle(pf::SceneObject* copy) {
    if (!copy) return;
    const auto found = std::find_if(spawnedObjects_.begin(), spawnedObjects_.end(),
                                    [&](const Spawned& s) { return s.copy.Raw() == copy && s.copy; });
    if (found == spawnedObjects_.end()) {
        ZuLogger::LogWarning(copy->Name() +
                             "can not be recycled because it was never pooled. It will be destroyed instead.");
        pf::Destroy(copy);
        return;
    }
    pf::SceneObject* prefab = found->prefab;
    spawnedObjects_.erase(found);
    if (Pooled* pool = PoolOf(prefab)) pool->idle.emplace_back(copy);
    copy->transform()->SetParent(transform(), false);
    copy->SetActive(false);
}

void ObjectPool::RecycleAll(pf::SceneObject* prefab) {
    // Collected first: recycling changes the list being walked.
    for (const Spawned& spawned : spawnedObjects_)
        if (spawned.prefab == prefab && spawned.copy) tempList_.push_back(spawned.copy.Get());
    for (pf::SceneObject* copy : tempList_) Recycle(copy);
    tempList_.clear();
}

void ObjectPool::RecycleAll() {
    for (const Spawned& spawned : spawnedObjects_)
        if (spawned.copy) tempList_.push_back(spawned.copy.Get());
    for (pf::SceneObject* copy : tempList_) Recycle(copy);
    tempList_.clear();
}

bool ObjectPool::IsSpawned(const pf::SceneObject* copy) const { return SpawnedOf(copy) != nullptr; }

int ObjectPool::CountPooled(const pf::SceneObject* prefab) const {
    const Pooled* pool = PoolOf(prefab);
    return pool ? static_cast<int>(pool->idle.size()) : 0;
}

int ObjectPool::CountSpawned(const pf::SceneObject* prefab) const {
    return static_cast<int>(std::count_if(spawnedObjects_.begin(), spawnedObjects_.end(), [&](const Spawned& s) {
        return s.prefab == prefab && s.copy;
    }));
}

int ObjectPool::CountAllPooled() const {
    int count = 0;
    for (const Pooled& pool : pooledObjects_) count += static_cast<int>(pool.idle.size());
    return count;
}

std::vector<pf::SceneObject*> ObjectPool::GetPooled(const pf::SceneObject* prefab, std::vector<pf::SceneObject*>* list,
                                                    bool append) const {
    std::vector<pf::SceneObject*> local;
    std::vector<pf::SceneObject*>& out = list ? *list : local;
    if (list && !append) out.clear();
    if (const Pooled* pool = PoolOf(prefab))
        for (const auto& copy : pool->idle)
            if (copy) out.push_back(copy.Get());
    return out;
}

std::vector<pf::SceneObject*> ObjectPool::GetSpawned(const pf::SceneObject* prefab,
                                                     std::vector<pf::SceneObject*>* list, bool append) const {
    std::vector<pf::SceneObject*> local;
    std::vector<pf::SceneObject*>& out = list ? *list : local;
    if (list && !append) out.clear();
    for (const Spawned& spawned : spawnedObjects_)
        if (spawned.prefab == prefab && spawned.copy) out.push_back(spawned.copy.Get());
    return out;
}

void ObjectPool::DestroyPooled(pf::SceneObject* prefab) {
    Pooled* pool = PoolOf(prefab);
    if (!pool) return;
    for (const auto& copy : pool->idle)
        if (copy) pf::Destroy(copy.Get());
    pool->idle.clear();
}

void ObjectPool::DestroyAll(pf::SceneObject* prefab) {
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

void ObjectPool::PringAllPooled() const {
    ZuLogger::Log(pf::Format("ObjectPool: {0} object pooled", CountAllPooled()));
}

} // namespace Kestrova
