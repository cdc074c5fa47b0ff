#pragma once
// The weapon evolution choice: one row per item the equipped weapon can
// evolve into (at most MAX_CHILD_ITEM). A row becomes selectable only once
// the server confirms the evolution is possible; choosing it leaves the
// target's code (decimal) as a string option for the cast effect, closes the
// panel and sends the evolution.
//
// A weapon listing more targets than there are rows leaves the rows as they
// were: the server decides what such a weapon offers, and a stale row is
// harmless because a select checks the target against the weapon's list.
#include <functional>
#include <string>
#include <vector>

#include "battle/panels/FieldSkillPanel.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
class OvikTweenButton;
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace pf::ui

class CallOfCadmusSubPanelItem : public pf::ScriptBehaviour {
public:
    // One row's parts: "Texture", "Label_Name", "Label_Veteran", "Label_Info",
    // "Label_Condition", "Sprite_SkillIcon", "SkillInfo" (with
    // "Label_SkillInfo") and "Button_Select".
    static void BuildRow(pf::SceneObject& row);

    pf::Ref<pf::ui::TextureWidget> itemTexture;
    pf::Ref<pf::ui::Label> itemNameLable;
    pf::Ref<pf::ui::Label> itemVeteranLable;
    pf::Ref<pf::ui::Label> itemInfoLabel;
    pf::Ref<pf::ui::Label> itemConditionLabel;
    pf::Ref<pf::ui::Label> skillInfoLabel;
    pf::Ref<pf::ui::Sprite> skillIconSprite;
    pf::Ref<pf::SceneObject> skillInfoPanel;
    pf::Ref<OvikTweenButton> selectButton;

    void SetItemData(const SkillData* useSkillData, int motherItemCode, int childItemCode,
                     std::function<void()> selectAction);
    void OnClickSelectButton();
    void OnClickSkillIcon();

    const ItemData* BindMotherItem() const { return bindMotherItem; }
    const ItemData* BindChildItem() const { return bindChildItem; }

    void Awake() override;
    void OnDisable() override;

private:
    // Greys the row's select button and lets it take touches, or not.
    void SetSelectable(bool selectable);
    void FindParts();

    bool partsFound_ = false;
    const SkillData* bindSkillData = nullptr;
    const ItemData* bindMotherItem = nullptr;
    const ItemData* bindChildItem = nullptr;
    std::function<void()> selectAction;
};

class CallOfCadmusSubPanel : public FieldSkillSubPanel {
public:
    static constexpr int MAX_CHILD_ITEM = 2;
    static constexpr const char* kTemplate = "CallOfCadmusSubPanel";

    // The hidden template: the table "Table" with MAX_CHILD_ITEM rows.
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<pf::ui::Table> itemTable;
    std::vector<pf::Ref<CallOfCadmusSubPanelItem>> itemList;

    void OnInit() override {}
    void SetData() override;
    void Reset() override { close(); }
    FieldSkillLabelSet GetLabelSet(CharacterSkillContext* context) override;

    void Awake() override;

private:
    FieldSkillLabelSet labelSet;
};
