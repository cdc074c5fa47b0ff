#pragma once
// One small icon on an island-map area: an area effect of a skill, the
// filming state of the area, the wild-animal team living there or the
// roaming boss. The map instantiates the icon template and calls one of the
// set-ups; each picks the sprite, its drawing depth (also the sprite
// object's name, so icons sort by kind inside the area's grid) and its size.
//
// - The depth of an area-effect icon is its kind + 15; filming is 25, the
//   team animal 16, the roaming boss 29.
// - Icons are drawn at 0.8 of the sprite's native size, except the hiding
//   place and the filming states, which keep it.
// - A wild-animal class that is not defined leaves the sprite as it was.
#include "battle/connection/records/MapIconType.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Sprite;
}

class FieldMapSkillIcon : public pf::ScriptBehaviour {
public:
    // "FieldMapSkillIcon": an object with the icon sprite and this component.
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;

    // `mob` (a MonsterClass value) is read only for SuperEye.
    void Init(Duskwarden::Model::MapIconType type, int mob);
    void Init_TimeTrail(Duskwarden::Model::TimeTrailStatus status);
    void Init_Ruvezazu();
    void InitMonsterIconByTeam(int mob_team);
    void SetGrayScale(bool isGray);

    pf::ui::Sprite* SkillIcon = nullptr;

private:
    // Depth, object name, native size, then the scale.
    void Place(int depth, float scale);
};
