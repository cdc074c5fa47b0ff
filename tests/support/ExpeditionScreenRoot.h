#pragma once
// The expedition scene with a bare screen root below its root, where the
// scene looks for it as it starts: what the scene asks of its screens lands on
// a real root that holds none of them. The variant with the map puts the real
// map screen below that root, and a ShownWatch reports when a screen comes up or goes. A
// search screen's real radar can be added below a hidden holder, and its
// markers read back.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "platform/lib/Json.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"

namespace dwtest {

inline void BuildExpeditionSceneWithScreenRoot(pf::Scene& scene) {
    BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::BareScreenRoot());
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

// The real radar below the search screen's object, under a hidden holder: the
// search finds it and the scene places its teams on it, but its per-frame
// encounter pass never runs, so no marker starts a battle by itself. Needs
// the markers' templates (RegisterSearchScreens).
inline void AddHiddenRadar(pf::SceneObject& search) {
    pf::SceneObject* holder = pf::CreateChild(search, "RadarHolder", pf::TemplateRoot::UI);
    holder->SetActive(false);
    Duskwarden::PvE::ZuUIP_Search_RadarUI::BuildTemplate(*pf::CreateChild(*holder, "Radar", pf::TemplateRoot::UI));
}

// The radar's markers in the order they were placed, each as "enemy G at P"
// or "ally G at P": its kind, its team's group and the team's place.
inline std::vector<std::string> RadarMarkers(const Duskwarden::PvE::ZuUIP_Search_RadarUI& radar) {
    std::vector<std::string> out;
    for (const auto& ref : radar.p_uiObjects()) {
        auto* marker = dynamic_cast<Duskwarden::PvE::ZuUIP_Search_RadarObjectUI*>(ref.Get());
        if (!marker || !marker->p_team()) continue;
        const bool ally = marker->p_ObjType() == Duskwarden::PvE::ZuE_RADAR_OBJECT::EVENT_ALLY;
        out.push_back(std::string(ally ? "ally " : "enemy ") + std::to_string(marker->p_team()->groupCode) + " at " +
                      pf::ToJson(marker->p_team()->p_Position));
    }
    return out;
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
