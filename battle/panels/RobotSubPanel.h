#pragma once
// The turret placement choice: one of the player's guns (a slot list) and a
// target area, the player's own or a neighbour. Confirm is possible only
// with both chosen; it places the turret through the facade, which then
// uses the skill. An area the match closes drops the area choice.
//
// The slots list the inventory's items matching the first filter the skill
// context sets (item code, else weapon type, else item type); a context that
// sets none shows no slot and no title. Slots beyond the matches are left as
// they are: every hiding resets them all.
#include <string>
#include <vector>

#include "battle/panels/FieldSkillPanel.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class FieldSkillPanelMinimap;
class OvikTweenButton;
namespace pf::ui {
class Label;
class ScrollView;
class TextureWidget;
} // namespace pf::ui

class RobotSubPanelItem : public pf::ScriptBehaviour {
public:
    // A slot's parts: "Texture", "Label_Name", "Label_Point", "Selected" and
    // its own button.
    static void BuildSlot(pf::SceneObject& slot);

    pf::Ref<OvikTweenButton> itemButton;
    pf::Ref<pf::ui::TextureWidget> tex;
    pf::Ref<pf::ui::Label> itemName;
    pf::Ref<pf::ui::Label> itemPoint;
    pf::Ref<pf::SceneObject> selected;

    const Duskwarden::Model::FieldItem* Item() const { return hasItem_ ? &fieldItem_ : nullptr; }
    void SetItem(const Duskwarden::Model::FieldItem& item);
    void Select();
    void Deselect();
    void Reset();
    void AddOnClickEvent(std::function<void()> callback);

    void Awake() override { FindParts(); }

private:
    void FindParts();

    bool partsFound_ = false;
    bool hasItem_ = false;
    Duskwarden::Model::FieldItem fieldItem_;
};

class RobotSubPanel : public FieldSkillSubPanel {
public:
    static constexpr const char* kTemplate = "RobotSubPanel";
    static constexpr int kSlots = 6;

    // The hidden template: "ScrollView" with kSlots slots, "ConfirmButton"
    // with its label "Label", and the area map "Minimap".
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<FieldSkillPanelMinimap> minimap;
    std::vector<pf::Ref<RobotSubPanelItem>> items;
    pf::Ref<pf::ui::ScrollView> scrollView;
    pf::Ref<OvikTweenButton> confirmButton;

    void OnInit() override;
    void SetData() override;
    void Reset() override;

    void UpdateMap();
    void SelectItem(const Duskwarden::Model::FieldItem* item);
    void SelectField(int fieldType);
    void UpdateButton();
    void OnActivate();

    int SelectedFieldType() const { return selectedFieldType; }
    const Duskwarden::Model::FieldItem* SelectedItem() const { return hasSelectedItem ? &selectedFieldItem : nullptr; }

    void Awake() override;
    void OnDestroy() override;

private:
    const SkillData* skillData = nullptr;
    int filterItemCode = 0;
    int filterItemType = 0;
    int filterWeaponType = 0;
    bool hasSelectedItem = false;
    Duskwarden::Model::FieldItem selectedFieldItem;
    int selectedFieldType = 0;
    bool linkEvent = false;
};
