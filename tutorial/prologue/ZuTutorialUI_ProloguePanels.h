#pragma once
// The battle panels the prologue's steps point into, by their objects.
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"

namespace prologue_panels {

template <class Panel>
constexpr const char* PanelName();
template <> constexpr const char* PanelName<Ingame_Basic>() { return "Ingame_Basic"; }
template <> constexpr const char* PanelName<Ingame_ItemPopup>() { return "Ingame_ItemPopup"; }
template <> constexpr const char* PanelName<Ingame_MakeItem>() { return "Ingame_MakeItem"; }
template <> constexpr const char* PanelName<Ingame_MiniMap>() { return "Ingame_MiniMap"; }
template <> constexpr const char* PanelName<Ingame_Rest>() { return "Ingame_Rest"; }
template <> constexpr const char* PanelName<Ingame_CharInfo>() { return "Ingame_CharInfo"; }
template <> constexpr const char* PanelName<Ingame_Corpse>() { return "Ingame_Corpse"; }

template <class Panel>
pf::SceneObject* PanelOf() {
    if (Panel* panel = Panel::inst()) return panel->gameObject();
    // A panel never shown has not registered itself yet: its object waits,
    // named after its class, under the main camera.
    pf::Camera* camera = pf::Camera::Main();
    return camera ? ZuObjectFinder::FindChild(camera->gameObject(), PanelName<Panel>()) : nullptr;
}

} // namespace prologue_panels
