#pragma once
// The wild-animal icons of one minimap area, laid out by a grid.
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Grid;
class Sprite;
} // namespace pf::ui

class MobFieldObject : public pf::ScriptBehaviour {
public:
    std::vector<pf::Ref<pf::ui::Sprite>> mobIcons; // set in the scene
    pf::Ref<pf::ui::Grid> grid;

    // One icon per class in order ("Ingame_Mob_Abil_Icon_{0:000}" of its
    // monster code); a class that is not defined, and every icon past the
    // list, is hidden.
    void UpdateMonster(const std::vector<std::int32_t>* classes);
};

// A scene component of the spectator's minimap that does nothing itself.
class SpectatorMapIcons : public pf::ScriptBehaviour {};
