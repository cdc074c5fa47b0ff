#pragma once
// One program-wide pool of small recyclable UI objects, keyed by the
// object's class: a screen takes an object of a class, places it under one
// of its own objects, and returns it when it closes.
//
// - instance(): the pool in use; the first call builds the pool template
//   "UI/OvikUIRecyclePool" under the object of the kit's UI root. A pool
//   object that is created while none is in use becomes the pool and takes
//   every OvikUIRecycle below it (inactive ones too) as the one prototype of
//   its class, deactivated. When it is destroyed (with its scene) the next
//   call builds a new one.
// - GetUI<T>(parent): a returned T when one waits, else a copy of T's
//   prototype named like it; activated, under `parent` at local position
//   zero and scale one, in state Work. A class the template lacks is logged
//   and gives none.
// - ReturnUI: parks the object under the pool (inactive, Refresh); a class
//   never taken is ignored. OvikUIRecycle::Return returns only what is in
//   Work, so nothing is parked twice.
//
// Decided:
// - Parked objects are held weakly: one destroyed while parked (the pool's
//   own scene went) is skipped when popped, never handed out dead.
// - The scenes' UI root objects carry no kit root: without one the pool goes
//   under the UI manager's root object (ZuUIManager::p_goUIRoot), which the
//   scene set up to hold its screens. With neither it is built as a root of
//   the active scene, and that is logged: it still works, it is only not
//   under the UI camera.
// - A template that is not registered is logged; instance() then gives
//   none, and Return() leaves its object where it is.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Widget;
} // namespace pf::ui

class OvikUIRecycle : public pf::ScriptBehaviour {
public:
    enum class State { Refresh = 0, Work = 1 };

    void SetState(State state) { curState = state; }
    State p_curState() const { return curState; }
    void Return();

private:
    State curState = State::Refresh;
};

// The "new" mark.
class OvikUIRecycle_NewIcon : public OvikUIRecycle {
public:
    void Awake() override;
    void SetLocalPos(float x, float y, float z = 0.0f);
    // Its depth becomes the parent widget's depth + 1.
    void SetWidgetDepth(const pf::ui::Widget* parentWidget);
    pf::ui::Widget* p_widget() const { return _widget.Get(); }

private:
    pf::Ref<pf::ui::Widget> _widget;
};

class OvikUIRecyclePool : public pf::ScriptBehaviour {
public:
    static constexpr const char* kTemplatePath = "UI/OvikUIRecyclePool";

    static OvikUIRecyclePool* instance();
    // Forgets the pool in use (its object is left alone).
    static void ResetForTests();

    void Awake() override;
    void OnDestroy() override;

    template <class T>
    T* GetUI(pf::Transform* parent) {
        return dynamic_cast<T*>(GetUI(typeid(T), parent));
    }
    OvikUIRecycle* GetUI(const std::type_info& type, pf::Transform* parent);
    void ReturnUI(OvikUIRecycle* target);
    void Init();

    // The pool template: one object of each recyclable class the game takes
    // (the "new" mark).
    static void BuildTemplate(pf::SceneObject& root);

private:
    static pf::Ref<OvikUIRecyclePool>& Instance();

    std::unordered_map<std::type_index, pf::Ref<OvikUIRecycle>> cache_dic;
    std::unordered_map<std::type_index, std::vector<pf::Ref<OvikUIRecycle>>> pool_dic;
};
