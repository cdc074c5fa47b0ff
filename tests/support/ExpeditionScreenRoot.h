#pragma once
// The expedition scene with a bare screen root below its root, where the
// scene looks for it as it starts: what the scene asks of its screens lands on
// a real root that holds none of them. A scene whose build already made the
// root keeps that one. The variant with the map puts the real map screen below
// that root, and a ShownWatch reports when a screen comes up or goes.
#include <functional>
#include <string>
#include <utility>

#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"

namespace dwtest {

inline void BuildExpeditionSceneWithScreenRoot(pf::Scene& scene) {
    using Duskwarden::PvE::ZuUIP_SceneUI;
    BuildExpeditionScene(scene);
    pf::SceneObject* root = pf::SceneObject::Find("PvEScene");
    if (!root || root->transform()->Find(ZuUIP_SceneUI::OBJECT_NAME)) return;
    pf::CreateChild(*root, ZuUIP_SceneUI::OBJECT_NAME, pf::TemplateRoot::UI)->AddComponent<ZuUIP_SceneUI>();
}

inline pf::SceneObject* ExpeditionScreenRootObject() {
    return pf::SceneObject::Find(std::string("PvEScene/") + Duskwarden::PvE::ZuUIP_SceneUI::OBJECT_NAME);
}

// The same scene whose screen root holds the map screen laid out from code.
inline void BuildExpeditionSceneWithMap(pf::Scene& scene) {
    BuildExpeditionSceneWithScreenRoot(scene);
    pf::SceneObject* root = ExpeditionScreenRootObject();
    if (!root || Duskwarden::PvE::ZuUIP_SceneUI::FindByTypeName(root->transform(), "ZuUIP_ExpeditionUI")) return;
    Duskwarden::PvE::ZuUIP_ExpeditionUI::BuildTemplate(*pf::CreateChild(*root, "UIP_Expedition", pf::TemplateRoot::UI));
}

inline Duskwarden::PvE::ZuUIP_ExpeditionUI* ExpeditionMapScreen() {
    pf::SceneObject* root = ExpeditionScreenRootObject();
    return root ? dynamic_cast<Duskwarden::PvE::ZuUIP_ExpeditionUI*>(
                      Duskwarden::PvE::ZuUIP_SceneUI::FindByTypeName(root->transform(), "ZuUIP_ExpeditionUI"))
                : nullptr;
}

// Calls `changed` each time its object comes up or goes, by its own switch
// or a parent's; the state it is added in is no change, and neither is the
// object's destruction (it goes while still marked shown).
struct ShownWatch : pf::Behaviour {
    std::function<void(bool shown)> changed;
    bool shown = false;

    static ShownWatch* On(pf::SceneObject& object, std::function<void(bool shown)> changed) {
        auto* watch = object.AddComponent<ShownWatch>();
        watch->shown = object.ActiveInHierarchy();
        watch->changed = std::move(changed);
        return watch;
    }
    void OnEnable() override { Seen(gameObject()->ActiveInHierarchy()); }
    void OnDisable() override { Seen(gameObject()->ActiveInHierarchy()); }
    void Seen(bool now) {
        if (now == shown) return;
        shown = now;
        if (changed) changed(now);
    }
};

} // namespace dwtest
