#pragma once
// A pool of copies of templates, keyed by the name the caller passed (as
// passed, not upper-cased): the template each key's copies are made from,
// the idle copies waiting in a queue and the copies handed out.
//
// - push(name) records the template (LoadTemplate(name, None) through the
//   resource manager the first time) and adds one idle copy named after the
//   template; false when the template does not load.
// - Load(name) hands out an idle copy, making one first when none waits.
//   The pool neither activates, hides nor re-parents copies.
// - Restore(obj) takes a handed-out copy back: under the key equal to its
//   name, else under the first key whose handed-out list holds it (the copy
//   is renamed to that key). A copy already idle logs
//   "잘못된 Restore 요청 입니다(중복)" and changes nothing.
// - Clear() forgets the templates (assets, not destroyed) and destroys every
//   idle and handed-out copy still alive.
//
// Decided:
// - An object the pool never handed out is not taken in, even when its name
//   equals a key: it would otherwise be handed out later as a copy and be
//   destroyed with the pool.
// - A copy destroyed while idle (by a scene load, say) is skipped when the
//   pool hands one out, so no dead object is ever handed out.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "startup/ZuResource.h"

namespace pf {
class SceneObject;
class Template;
} // namespace pf

class ZuObjectPool {
public:
    using ActiveList = std::map<std::string, std::vector<pf::Ref<pf::SceneObject>>>;

    explicit ZuObjectPool(ZuE_RESOURCE_TYPE type) : _resource_type(type) {}

    ActiveList& GetActiveList() { return _obj_active; }
    void Clear();
    bool push(const std::string& fileName);
    pf::SceneObject* Load(const std::string& fileName);
    void Restore(pf::SceneObject* obj);

    ZuE_RESOURCE_TYPE ResourceType() const { return _resource_type; }
    std::size_t IdleCount(const std::string& fileName) const;

private:
    std::map<std::string, pf::Ref<pf::Template>> _obj_resources;
    std::map<std::string, std::deque<pf::Ref<pf::SceneObject>>> _obj_pool;
    ActiveList _obj_active;
    ZuE_RESOURCE_TYPE _resource_type;
};
