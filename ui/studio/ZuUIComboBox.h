#pragma once
// A selector of typed entries shown in a ZuUIScrollView. Each entry holds an
// enumeration value (dw::EnumRef) or a text key, and the text shown for it.
// Choosing a row reports the entry's value to the screen's change callback
// and closes the list; the screen confirms the choice with SetSelectItem,
// which alone changes the shown text and the row markers.
//
// Parts, found by child name when the object is created: "ScrollView" (the
// list), "Label_Select" (the current choice), "Arrow" (optional, turned 180
// degrees while open), "ListBox" (shown while open), the button
// "Btn_SeletedBox" that opens and closes, and the row template "ListItem"
// (each row: "Sprite_SelectBG", the marker, and "Label_Type").
//
// - Enumeration values compare by their names (dw::SameEnumName), so a
//   screen may confirm with a value made anew.
// - The list closes on its button, on a chosen row, on a touch-down whose
//   selected object is neither the button nor a row, and when the box's
//   object is hidden.
//
// Decided:
// - A missing part is logged naming the box's object and the child; the box
//   works without it (no label: nothing shown; no list: nothing opens).
// - The row markers follow every SetSelectItem (the rows are bound before
//   SetData confirms the given choice, so binding alone would mark the
//   previous one, or with text keys every row).
// - A touch-down on a descendant of the button or of a row (a row's label,
//   say) counts as on it: the kit selects the object that was hit.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class ZuUIScrollView;
class ZuUIComboBoxInfo;

class ZuUIComboBox : public pf::ScriptBehaviour {
public:
    class ZuDropDownData {
    public:
        ZuDropDownData(dw::EnumRef type, std::string text) : p_type_(std::move(type)), p_text_(std::move(text)) {}
        ZuDropDownData(std::string stringType, std::string text)
            : p_stringType_(std::move(stringType)), p_text_(std::move(text)) {}

        const dw::EnumRef& p_type() const { return p_type_; }
        const std::string& p_stringType() const { return p_stringType_; }
        const std::string& p_text() const { return p_text_; }
        ZuUIComboBox* p_rootComboBox() const { return p_rootComboBox_.Get(); }
        void SetRootComboBox(ZuUIComboBox* box) { p_rootComboBox_ = pf::Ref<ZuUIComboBox>(box); }

    private:
        dw::EnumRef p_type_;
        std::string p_stringType_;
        std::string p_text_;
        pf::Ref<ZuUIComboBox> p_rootComboBox_;
    };
    // The entries are shared: the list's rows hold the same records.
    using Entry = std::shared_ptr<ZuDropDownData>;
    using EnumChange = std::function<void(const dw::EnumRef& type)>;

    ZuUIComboBox() = default;
    // A copy finds its own parts.
    ZuUIComboBox(const ZuUIComboBox& other) : pf::ScriptBehaviour(other) {}

    // A template's box: the parts above, `width` wide, its list `rows` rows
    // of 40 under the button, at `depth` and up to three above. Gives the
    // box's object; the box is added to it.
    static pf::SceneObject* BuildTemplate(pf::SceneObject& parent, const char* name, float x, float y, int width,
                                          int rows, int depth);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void SetData(dw::EnumRef selectType, const std::vector<Entry>& list, EnumChange callChange);
    void SetData(const std::string& selectType, const std::vector<Entry>& list, Callbcak_String callChange);
    void SetSelectItem(const dw::EnumRef& type);
    void SetSelectItem(const std::string& type);
    void SelectItem(const ZuDropDownData& data);

    void OnClick_Btn_Select();
    void Open();
    void Close();
    void TouchClose();

    const dw::EnumRef& p_selectType() const { return _selectType; }
    const std::string& p_selectStringType() const { return _selectStringType; }
    bool IsOpen() const;
    ZuUIScrollView* p_scrollView() const { return _scr.Get(); }
    pf::ui::Label* p_lblSelect() const { return _lblSelect.Get(); }
    pf::SceneObject* p_selectButton() const { return _goSelectButton.Get(); }

private:
    pf::SceneObject* Part(std::string_view name);
    bool IsOnBoxPart(pf::SceneObject* selected) const;
    void RefreshMarkers();

    std::vector<pf::Ref<ZuUIComboBoxInfo>> _listItem;
    std::vector<Entry> _listInfo;
    pf::Ref<pf::SceneObject> _goListBox;
    pf::Ref<pf::SceneObject> _goArrow;
    pf::Ref<pf::SceneObject> _goSelectButton;
    pf::Ref<ZuUIScrollView> _scr;
    pf::Ref<pf::ui::Label> _lblSelect;
    EnumChange _callEnumChange;
    Callbcak_String _callStringChange;
    dw::EnumRef _selectType;
    std::string _selectStringType;
};

// One row of a ZuUIComboBox's list.
class ZuUIComboBoxInfo : public ZuUIScrollViewItem {
public:
    ZuUIComboBoxInfo() = default;
    ZuUIComboBoxInfo(const ZuUIComboBoxInfo& other) : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;
    void Onclick_Btn_Select();
    // Shows the marker exactly when the entry is its box's current choice.
    void RefreshMarker();

    const ZuUIComboBox::Entry& p_data() const { return _data; }
    bool p_isMarked() const;

protected:
    void _Init() override;

private:
    ZuUIComboBox::Entry _data;
    pf::Ref<pf::ui::Sprite> _sprSelectBG;
    pf::Ref<pf::ui::Label> _lblType;
};
