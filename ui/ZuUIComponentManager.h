#pragma once
// A ZuUIComponent that owns an ordered list of child components: it makes
// them from templates or finds them among its children, removes them, looks
// them up and hands the back key to them, the one drawn on top first.
//
// Decided: a managed component whose object was destroyed from outside reads
// as none (the list holds handles); lookups skip it and OnBack passes over
// it, so a stale entry is never touched.
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "ui/ZuUIComponent.h"

namespace pf {
class Template;
}

class ZuUIComponentManager : public ZuUIComponent {
public:
    ZuUIComponentManager() = default;
    ZuUIComponentManager(const ZuUIComponentManager& other) : ZuUIComponent(other) {}

    // The managed components in the order added (none for a destroyed one).
    std::vector<ZuUIComponent*> UIs() const;
    int Count() const { return static_cast<int>(_uis.size()); }
    // Outside the list: logs "Index out of range." and gives none.
    ZuUIComponent* operator[](int index) const { return At(index); }
    ZuUIComponent* At(int index) const;
    template <class T>
    T* At(int index) const {
        return dynamic_cast<T*>(At(index));
    }

    // None: logs "[UI] Faild to add ui. TYPE : {0}" and gives none. Else
    // Initialize when init, SetActive(active), append.
    template <class T>
    T* AddUI(T* component, bool active, bool init) {
        return static_cast<T*>(AddUIAs(component, active, init, typeid(T)));
    }
    template <class T>
    T* AddByFind(bool active, bool init) {
        return AddUI<T>(FindComponent<T>(transform(), true), active, init);
    }
    template <class T>
    T* AddByFind(std::string_view name, bool active, bool init) {
        return AddUI<T>(FindComponent<T>(transform(), name, true), active, init);
    }
    template <class T>
    T* AddByMake(const std::string& templateName, bool active, bool init) {
        return AddUI<T>(AttatchUI<T>(gameObject(), templateName, true), active, init);
    }
    template <class T>
    T* AddByMake(pf::SceneObject* templateObject, bool active, bool init) {
        return AddUI<T>(AttatchUI<T>(gameObject(), templateObject, true), active, init);
    }

    // Removes it from the list and, when it was there, destroys its object.
    void RemoveUI(int index);
    void RemoveUI(ZuUIComponent* component);
    void RemoveAllUI();

    template <class T>
    T* FindUI(const std::function<bool(ZuUIComponent*)>& predicate) const {
        for (ZuUIComponent* ui : UIs())
            if (ui && predicate(ui)) return dynamic_cast<T*>(ui);
        return nullptr;
    }
    template <class T>
    T* FindUI(std::string_view name) const {
        return FindUI<T>([name](ZuUIComponent* ui) { return ui->Name() == name; });
    }
    template <class T>
    std::vector<T*> FindAllUI(const std::function<bool(ZuUIComponent*)>& predicate) const {
        std::vector<T*> out;
        for (ZuUIComponent* ui : UIs())
            if (ui && predicate(ui))
                if (T* t = dynamic_cast<T*>(ui)) out.push_back(t);
        return out;
    }

    // The managed components by panel depth, highest first (none without a
    // panel last; equal depths in list order); the first that takes the key
    // ends it with true.
    bool OnBack() override;

    // --- attaching ---
    template <class T>
    static T* AttatchUI(pf::SceneObject* parent, const std::string& templateName, bool resetTransform) {
        pf::SceneObject* copy = AttatchObject(parent, templateName, resetTransform);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* AttatchUI(pf::SceneObject* parent, pf::SceneObject* templateObject, bool resetTransform) {
        pf::SceneObject* copy = AttatchObject(parent, templateObject, resetTransform);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // The copy made and attached, or none (each refusal logged).
    static pf::SceneObject* AttatchObject(pf::SceneObject* parent, const std::string& templateName,
                                          bool resetTransform);
    static pf::SceneObject* AttatchObject(pf::SceneObject* parent, pf::SceneObject* templateObject,
                                          bool resetTransform);
    // Instantiated through the resource manager and attached, named after
    // the template; none when it failed.
    static pf::SceneObject* AttatchChild(pf::Transform* parent, const std::string& templateName,
                                         bool resetTransform);
    static bool AttatchChild(pf::Transform* parent, pf::Transform* child, bool resetTransform);
    static void SetLayer(pf::Transform* root, int layer, bool recursive);


private:
    ZuUIComponent* AddUIAs(ZuUIComponent* component, bool active, bool init, const std::type_info& type);
    std::vector<pf::Ref<ZuUIComponent>> _uis;
};
