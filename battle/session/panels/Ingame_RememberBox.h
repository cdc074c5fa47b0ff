#pragma once
// The remembered items: up to four items the player saw in areas and may
// search for again. The boxes follow the server's list whether or not the
// popup is open; the HUD's button shows how many the list holds. Tapping a
// box leaves the popup and starts a search aimed at its item.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "data/model/Inventory.h"

class ButtonProperty;
namespace pf {
class BoxCollider;
} // namespace pf
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class Ingame_RememberBox : public Ingame_Panel<Ingame_RememberBox> {
public:
    enum class RememberBoxType : std::int32_t { NONE = 0, ITEM = 1, EMPTY = 2 };
    static constexpr int SLOT_MAX_COUNT = 4;

    struct RememberBoxStruct {
        pf::Ref<pf::SceneObject> EmptyLock;
        pf::Ref<pf::BoxCollider> collider;
        pf::Ref<pf::ui::TextureWidget> ItemIcon;
        pf::Ref<pf::ui::Label> Name;
        pf::Ref<pf::ui::Label> Point;
        pf::Ref<pf::SceneObject> broken_mark;
        std::optional<Duskwarden::Model::FieldItem> fieldItem;

        void SetType(RememberBoxType type, bool broken);
    };

    // The tree ("UI/Ingame_RememberBox"): "Remember_Box_Grid/Box_01" to
    // "Box_04", each with "Empty", "BG" (the tap area, a button with the box
    // index), "Tx_Item", "Label_Name", "Label_Point" and "BrokenMark". The
    // object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // Box i shows item i of the list (the first four), the rest are empty;
    // the HUD's button takes the whole list's count.
    void SetRememberBox(const std::vector<Duskwarden::Model::FieldItem>& items);
    void ClearRememberBox();
    // The tap on a box (optionNumber: its index 0 to 3): a running rest ends,
    // the search starts, the popup closes.
    void OnClickRememberItem(const ButtonProperty& property);
    // Box 0 to 3 (other indexes are ignored); refused in the prison camp.
    void RememberSearch(int index);

    int curCount = 0;
    int maxCount = 15;

    const RememberBoxStruct& p_box(int index) const { return RememberBox.at(static_cast<std::size_t>(index)); }

protected:
    void _OnCreate() override;

private:
    void ShowItem(RememberBoxStruct& box, const Duskwarden::Model::FieldItem& item);
    static void Empty(RememberBoxStruct& box);

    std::array<RememberBoxStruct, SLOT_MAX_COUNT> RememberBox{};
    std::vector<std::string> rememberSplitName;
};
