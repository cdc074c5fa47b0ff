#pragma once
// The turret's area choice: a small island map showing the player's area and
// its neighbours, centred on the player's area by the offset the area table
// gives it. An area closed by the match is grey and cannot be tapped; an
// area about to close shows its warning and can still be chosen. A tap marks
// the area, puts the select icon on it and hands its code to the turret
// sub-panel.
//
// Decided:
// - A button's base colour remembered for deselection is the colour its
//   status gives it: a status update while an area is selected keeps the
//   colour from before the selection, so deselecting never leaves a second
//   area looking chosen.
// - The map is built when it (or its owner) wakes inside a battle; an
//   update before that logs and builds it then.
#include <optional>
#include <string>
#include <vector>

#include "battle/panels/AreaNamePlate.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

class ButtonProperty;
class OvikTweenButton;
class RobotSubPanel;
namespace pf {
class PolygonCollider2D;
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

// One area button of the map.
class FieldSkillPanelField : public pf::ScriptBehaviour {
public:
    static constexpr pf::Color32 selected_color{145, 206, 0, 255};

    // An area button: "Nameback" with "Label_MapName" (holding `name`),
    // "Spr_Warning" with "Sprite" and "Spr_WarningIcon", "Spr_Ban"; its own
    // polygon collider, button and ButtonProperty carrying the code.
    static void BuildButton(pf::SceneObject& area, int code, const std::string& name);

    pf::Ref<pf::ui::Label> mapName;
    pf::Ref<pf::ui::Sprite> nameback;
    pf::Ref<pf::ui::Sprite> warningback;
    pf::Ref<pf::ui::Sprite> redEffect;
    pf::Ref<pf::SceneObject> Ban;
    pf::Ref<pf::SceneObject> Warning;
    pf::Ref<pf::Transform> WarningTransform;
    pf::Ref<pf::PolygonCollider2D> mapCollider;
    pf::Ref<OvikTweenButton> button;

    // The area code; 0 without a ButtonProperty.
    int FieldType() const;
    bool IsSelected() const { return isSelected; }
    int PanelAppend() const { return plate.panelAppend; }
    pf::Vector3 NamePosition() const { return plate.namePosition; }
    // Where the select icon goes: the name back's world position, 0.2 higher.
    pf::Vector2 IconTransform() const;

    // Finds the parts and fits the name plate, once; the map calls it for
    // buttons it uses before they woke.
    void Init();
    void SetFieldObject(const Duskwarden::Model::MiniMapData& data);
    void SetupMapStatus(Duskwarden::Model::FieldStatus status, bool isForeverRestriction);
    void SetSelected(bool selected);

    void Awake() override;

private:
    bool initialized = false;
    AreaNamePlate plate;
    pf::Color normalColor{1.f, 1.f, 1.f, 1.f};
    bool isSelected = false;
};

class FieldSkillPanelMinimap : public pf::ScriptBehaviour {
public:
    // "Anchor" holding "MapAll/Tarsel" and "MapAll/Seoul" (hidden, one area
    // button per area row of the island and the team map) and the select
    // icon "SelectIcon".
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<RobotSubPanel> robotSubPanel;
    pf::Ref<pf::Transform> anchor;
    pf::Ref<pf::ui::Sprite> selectIcon;

    // Finds the parts and, inside a battle, builds the map; once. The owner
    // calls it when it wakes: it shows the map before the map's own wake.
    void Prepare();
    void OnInit();
    void UpdateField();
    void SelectMap(const ButtonProperty& property);
    void Reset();
    void SetActiveSelectIcon(bool active);
    void ResetSelected();
    void SetIcon(const std::string& spriteName);

    int CurrentTargetFieldType() const { return currentTargetFieldType; }
    pf::Transform* MapTransform() const { return mapTrasform.Get(); }
    // The area buttons of the current map; empty before it was built.
    std::vector<FieldSkillPanelField*> Fields() const;
    FieldSkillPanelField* Field(int fieldType) const;

    void Awake() override;

private:
    void FindParts();

    bool partsFound = false;
    pf::Ref<pf::Transform> mapTrasform;
    std::optional<std::vector<pf::Ref<FieldSkillPanelField>>> fields;
    int currentTargetFieldType = 0;
};
