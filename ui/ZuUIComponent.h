#pragma once
// The UI finders screens use on their own trees (see core/app/ObjectSearch.h
// for the walk order).
#include <string_view>

#include "core/app/ObjectSearch.h"

class ZuUIComponent {
public:
    ZuUIComponent() = delete;

    static pf::SceneObject* FindChildObject(const pf::Transform* transform, std::string_view name) {
        return ObjectSearch::FindChildObject(transform, name);
    }
    template <class T>
    static T* FindComponent(const pf::Transform* transform, bool includeInactive) {
        return ObjectSearch::FindComponent<T>(transform, includeInactive);
    }
    template <class T>
    static T* FindComponent(const pf::Transform* transform, std::string_view name, bool includeInactive) {
        return ObjectSearch::FindComponent<T>(transform, name, includeInactive);
    }
};
