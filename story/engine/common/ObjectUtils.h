#pragma once
// Validity, destruction and hierarchy walks of engine objects.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf

namespace Kestrova {

class ObjectUtils {
public:
    ObjectUtils() = delete;

    // True only for an engine object (scene object, component, asset) that
    // exists and is not destroyed; none gives false.
    static bool IsValid(const pf::Object* object) { return pf::IsValid(object); }
    template <class T>
    static bool IsValid(const pf::Ref<T>& object) {
        return static_cast<bool>(object);
    }
    // Anything that is not an engine object.
    template <class T>
    requires(!std::is_convertible_v<const T*, const pf::Object*>) static bool IsValid(const T*) { return false; }

    // Deferred to the end of the frame while the application runs, at once otherwise.
    static void DestroyOrImmediate(pf::Object* object);
    // Destroys every child's object; the count is read once, so deferred
    // destruction does not shift the walk.
    static void DestroyAllChilds(pf::Transform* transform);

    // One required sub-object: its type's short name for the log (empty when
    // the entry never named an object) and the object, none when missing or
    // destroyed.
    struct Required {
        std::string typeName;
        const pf::Object* object = nullptr;
        template <class T>
        static Required Of(const pf::Ref<T>& ref) {
            return Required{ref.Raw() ? pf::ShortTypeName(typeid(T)) : std::string(), ref.Get()};
        }
    };
    // Logs "Required object of type '<type>' is not valid for '<owner>'" for
    // each missing or destroyed entry ("Unknown" when it names no type);
    // true when all are valid.
    static bool AssertRequiredObjects(const pf::Object* owner, const std::vector<Required>& required);

    // The action on the object (when asked), then on every descendant, depth
    // first in child order.
    static void ForEachDescendant(pf::SceneObject* object, const std::function<void(pf::SceneObject*)>& action,
                                  bool invokeOnSelf = true);

    static void AssertSingleInstance(const pf::Object*) {}
};

} // namespace Kestrova
