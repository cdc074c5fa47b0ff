#pragma once
// One entry of an opened drop-down list (ZuUIL_DropDown_Panel), made from the
// template "UIL_DropDown_Item": a widget with a button on its own object, the
// mark "Sprite_Select" and the label "Label".
//
// - Init (once): finds the widget, binds the own button to the click with the
//   sound UI_BTN, finds the mark and the label. A missing part is logged with
//   the item's and the part's names and skipped.
// - SetData: hides the mark, keeps the entry's type object, shows the text
//   with the alignment and sizes the widget to the entry size.
// - A click calls the callback with p_type() (when a callback is set).
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuEnumObject.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Widget;
}

class ZuUIL_DropDown_Item : public ZuUIComponent {
public:
    using ClickCallback = std::function<void(const dw::EnumRef&)>;

    ZuUIL_DropDown_Item() = default;
    // A copy finds its own parts and has no entry yet.
    ZuUIL_DropDown_Item(const ZuUIL_DropDown_Item& other) : ZuUIComponent(other) {}

    void Init();
    void SetData(dw::EnumRef type, const std::string& text, pf::Vector2 itemSize, ClickCallback clickCb,
                 pf::ui::LabelAlignment alignment);
    void ActiveSelectObj(bool isActive);
    const dw::EnumRef& p_type() const { return p_type_; }

    // The item's tree as the template "UIL_DropDown_Item" has it.
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<pf::ui::Widget> _widget;
    pf::Ref<pf::SceneObject> _selectedObj;
    pf::Ref<pf::ui::Label> _label;

private:
    void OnClick();

    dw::EnumRef p_type_;
    ClickCallback _clickCb;
    bool _isInit = false;
};
