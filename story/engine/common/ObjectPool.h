#pragma once
// Keeps inactive copies of scene-object templates so they can be shown again
// without being made anew: each template has its list of idle copies (kept
// as inactive children of the pool's object), and every copy handed out
// remembers its template so it can come back. Startup pools fill ahead of
// time from the configured entries.
//
// Every operation on a template or copy has a form on a component, which
// works on the component's object and answers with that component type.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace pf {
class Transform;
}

namespace Kestrova {

enum class StartupPoolMode { OnCreate = 0, OnStart = 1, CallManually = 2 };

struct StartupPool {
    std::int32_t Size = 0;
    pf::SceneObject* Template = nullptr;
};

class ObjectPool : public pf::Behaviour {
public:
    StartupPoolMode GetStartupPoolMode() const { return startupPoolMode_; }
    const std::vector<StartupPool>& StartupPools() const { return startupPools_; }
    // What the scene configures; read when the component is created or
    // starts, as the mode says.
    void Configure(StartupPoolMode mode, std::vector<StartupPool> pools) {
        startupPoolMode_ = mode;
        startupPools_ = std::move(pools);
    }

    void Awake() override;
    void Start() override;

    // Once; later calls do nothing.
    void CreateStartupPools();
    // Registers the template (nothing when it already has a list) and makes
    // `initialSize` inactive copies; the template's own active flag is kept.
    void CreatePool(pf::SceneObject* prefab, int initialSize);

    // An idle copy (or a new one) placed and activated; a missing position is
    // the origin, a missing rotation the identity. Under a parent a UI
    // element keeps its local layout, anything else its world position.
    pf::SceneObject* Spawn(pf::SceneObject* prefab) { return Spawn(prefab, nullptr, pf::Vector3::zero, pf::Quaternion::identity); }
    pf::SceneObject* Spawn(pf::SceneObject* prefab, pf::Transform* parent) {
        return Spawn(prefab, parent, pf::Vector3::zero, pf::Quaternion::identity);
    }
    pf::SceneObject* Spawn(pf::SceneObject* prefab, pf::Vector3 position) {
        return Spawn(prefab, nullptr, position, pf::Quaternion::identity);
    }
    pf::SceneObject* Spawn(pf::SceneObject* prefab, pf::Transform* parent, pf::Vector3 position) {
        return Spawn(prefab, parent, position, pf::Quaternion::identity);
    }
    pf::SceneObject* Spawn(pf::SceneObject* prefab, pf::Vector3 position, pf::Quaternion rotation) {
        return Spawn(prefab, nullptr, position, rotation);
    }
    pf::SceneObject* Spawn(pf::SceneObject* prefab, pf::Transform* parent, pf::Vector3 position,
                           pf::Quaternion rotation);

    // A copy that never came from the pool is destroyed, with a warning.
    void Recycle(pf::SceneObject* copy);
    void RecycleAll(pf::SceneObject* prefab);
    void RecycleAll();

    bool IsSpawned(const pf::SceneObject* copy) const;
    int CountPooled(const pf::SceneObject* prefab) const;
    int CountSpawned(const pf::SceneObject* prefab) const;
    int CountAllPooled() const;
    // Into `list` (cleared first unless appending), or a new list when none.
    std::vector<pf::SceneObject*> GetPooled(const pf::SceneObject* prefab, std::vector<pf::SceneObject*>* list = nullptr,
                                            bool append = false) const;
    std::vector<pf::SceneObject*> GetSpawned(const pf::SceneObject* prefab,
                                             std::vector<pf::SceneObject*>* list = nullptr, bool append = false) const;
    // The template stays registered with an empty list.
    void DestroyPooled(pf::SceneObject* prefab);
    void DestroyAll(pf::SceneObject* prefab);
    void PringAllPooled() const;

    // ---- the same on components ----
    template <class T>
    void CreatePool(T* prefab, int initialSize) {
        CreatePool(ObjectOf(prefab), initialSize);
    }
    template <class T, class... Rest>
        requires(!std::is_same_v<T, pf::SceneObject>)
    T* Spawn(T* prefab, Rest&&... rest) {
        pf::SceneObject* copy = Spawn(ObjectOf(prefab), std::forward<Rest>(rest)...);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    void Recycle(T* copy) {
        Recycle(ObjectOf(copy));
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    void RecycleAll(T* prefab) {
        RecycleAll(ObjectOf(prefab));
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    bool IsSpawned(const T* copy) const {
        return IsSpawned(ObjectOf(copy));
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    int CountPooled(const T* prefab) const {
        return CountPooled(ObjectOf(prefab));
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    int CountSpawned(const T* prefab) const {
        return CountSpawned(ObjectOf(prefab));
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    std::vector<T*> GetPooled(const T* prefab, std::vector<T*>* list = nullptr, bool append = false) const {
        return AsComponents<T>(GetPooled(ObjectOf(prefab)), list, append);
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    std::vector<T*> GetSpawned(const T* prefab, std::vector<T*>* list = nullptr, bool append = false) const {
        return AsComponents<T>(GetSpawned(ObjectOf(prefab)), list, append);
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    void DestroyPooled(T* prefab) {
        DestroyPooled(ObjectOf(prefab));
    }
    template <class T>
        requires(!std::is_same_v<T, pf::SceneObject>)
    void DestroyAll(T* prefab) {
        DestroyAll(ObjectOf(prefab));
    }

private:
    struct Pooled {
        pf::SceneObject* prefab = nullptr;
        std::vector<pf::Ref<pf::SceneObject>> idle;
    };
    struct Spawned {
        pf::Ref<pf::SceneObject> copy;
        pf::SceneObject* prefab = nullptr;
    };

    template <class T>
    static pf::SceneObject* ObjectOf(const T* component) {
        return component ? component->gameObject() : nullptr;
    }
    template <class T>
    static std::vector<T*> AsComponents(const std::vector<pf::SceneObject*>& objects, std::vector<T*>* list,
                                        bool append) {
        std::vector<T*> local;
        std::vector<T*>& out = list ? *list : local;
        if (list && !append) out.clear();
        for (pf::SceneObject* object : objects) out.push_back(object->GetComponent<T>());
        return out;
    }

    Pooled* PoolOf(const pf::SceneObject* prefab);
    const Pooled* PoolOf(const pf::SceneObject* prefab) const;
    const Spawned* SpawnedOf(const pf::SceneObject* copy) const;

    std::vector<Pooled> pooledObjects_;
    std::vector<Spawned> spawnedObjects_;
    std::vector<pf::SceneObject*> tempList_;
    bool startupPoolsCreated_ = false;
    StartupPoolMode startupPoolMode_ = StartupPoolMode::OnCreate;
    std::vector<StartupPool> startupPools_;
};

} // namespace Kestrova
