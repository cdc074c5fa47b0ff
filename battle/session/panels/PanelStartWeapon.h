#pragma once
// The start weapon exchange: the basic weapon of every weapon type but the
// one the player holds, the types the character handles poorly greyed, the
// types it is a veteran of highlighted. A tap asks the server for that type;
// closing leaves a reminder tooltip.
//
// Both orders (the table's weapons, the slots by position) sort with
// comparisons that tell equal entries apart from lower ones, so std::sort
// always sees a strict weak order.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "core/config/ModelEnums.h"

namespace Duskwarden::Model {
struct FieldItem;
} // namespace Duskwarden::Model
namespace pf {
class Texture;
} // namespace pf
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

// One weapon slot of the panel: an icon, a name and a highlight.
class StartWeaponView : public pf::ScriptBehaviour {
public:
    StartWeaponView() = default;
    StartWeaponView(const StartWeaponView& other)
        : pf::ScriptBehaviour(other), position(other.position), itemCode(other.itemCode), isDirty(other.isDirty) {}

    // The slot's tree under `root`: "Tx_Icon", "Label_Name", "Highlight".
    static void BuildTemplate(pf::SceneObject& root, int position);

    // Higher position first: -1 when this slot comes first, 1 when the other
    // does, 0 for equal positions.
    int CompareTo(const StartWeaponView& other) const;
    void SetItem(int code, const std::string& name, pf::Texture* texture);
    void Clear();
    void SetGrayScale(bool on);
    void SetActiveHighlight(bool on);
    int GetItemCode() const { return itemCode; }
    bool IsDirty() const { return isDirty; }

    int position = 0;
    int itemCode = 0;
    bool isDirty = false;

    bool IsGrayScale() const { return grayScale_; }
    bool IsHighlighted() const;
    pf::ui::Label* p_name() const;

    void Awake() override;

private:
    pf::Ref<pf::ui::TextureWidget> icon_;
    pf::Ref<pf::ui::Label> name_;
    pf::Ref<pf::SceneObject> highlight_;
    bool grayScale_ = false;
};

class PanelStartWeapon : public Ingame_Panel<PanelStartWeapon> {
public:
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    struct StartWeapon {
        int itemCode = 0;
        int sortingOrder = 0;
        WeaponType weaponType{};

        // Higher order first: -1 when this one comes first, 1 when the other
        // does, 0 for equal orders.
        int CompareTo(const StartWeapon& other) const;
    };

    static constexpr int kSlotCount = 6;
    // A type with familiarity at or below this is greyed.
    static constexpr float kPoorFamiliarity = 49.f;
    // A veteran grade at or above this (D) is highlighted.
    static constexpr int kVeteranGrade = 4;

    // The basic weapon of each type, in table order.
    static std::vector<StartWeapon> Table();
    // The table's weapons without `current`, highest order first.
    static std::vector<StartWeapon> OfferedWeapons(WeaponType current);

    // The tree ("UI/PanelStartWeapon"): six slots "Weapon_01" to "Weapon_06"
    // with positions 6 down to 1, each a button. The object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    void SortWeapons(WeaponType current);
    void OnClickStartWeapon(StartWeaponView* view);
    // The reminder: the weapon received (none: no weapon) and the type to
    // recommend; its button opens this panel again.
    void ShowToolTip(const Duskwarden::Model::FieldItem* equipWeapon, WeaponType topFamiliarity);
    // The reminder's text.
    static std::string ToolTipText(const Duskwarden::Model::FieldItem* equipWeapon, WeaponType topFamiliarity);

    std::vector<pf::Ref<StartWeaponView>> weaponItemViews;
    std::vector<StartWeapon> weapons;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    // Leaves the reminder; pooled items stay where they are.
    void OnClose() override;
};
