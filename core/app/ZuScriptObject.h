#pragma once
// Small bases for code that is not itself a component: the wrapper around one
// scene object that nested view classes of screens derive from, and the base
// of a scene's server protocol object.
#include <string_view>

#include "core/app/ObjectSearch.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Duskwarden {

// Marker of scene roots (the expedition scene).
class IScene {
public:
    virtual ~IScene() = default;
};

} // namespace Duskwarden

namespace Duskwarden::Interface {

class ISceneObject {
public:
    virtual ~ISceneObject() = default;
    virtual pf::SceneObject* sceneObject() const = 0;
    virtual pf::Transform* transform() const = 0;
};

// Wraps one scene object; keeps nothing that it finds.
class ZuScriptObject : public ISceneObject {
public:
    // A missing or destroyed object is pf::NullReferenceException.
    explicit ZuScriptObject(pf::SceneObject* root);
    virtual ~ZuScriptObject() = default;

    // None once the wrapped object is destroyed.
    pf::SceneObject* sceneObject() const override { return sceneObject_.Get(); }
    pf::Transform* transform() const override;

    // False once the wrapped object is gone.
    bool activeInHierarchy() const;
    // Nothing once the wrapped object is gone.
    void SetActive(bool value);

    static pf::SceneObject* FindSceneObject(const pf::Transform* transform, std::string_view name) {
        return ObjectSearch::FindChildObject(transform, name);
    }
    // Inactive objects included, as the UI finders with the flag set.
    template <class T>
    static T* FindComponent(const pf::Transform* transform) {
        return ObjectSearch::FindComponent<T>(transform, true);
    }
    template <class T>
    static T* FindComponent(const pf::Transform* transform, std::string_view name) {
        return ObjectSearch::FindComponent<T>(transform, name, true);
    }

private:
    pf::Ref<pf::SceneObject> sceneObject_;
};

class IProtocol {
public:
    virtual ~IProtocol() = default;
    virtual IScene* p_Scene() const = 0;
};

class AProtocol : public IProtocol {
public:
    IScene* p_Scene() const override { return scene_; }

protected:
    explicit AProtocol(IScene* scene) : scene_(scene) {}

private:
    IScene* scene_;
};

} // namespace Duskwarden::Interface
