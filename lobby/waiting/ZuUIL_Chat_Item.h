#pragma once
// One line of the room chat's list: a label that shows a text entry.
#include <any>

#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf

class ZuUIL_Chat_Item : public ZuUIScrollViewItem {
public:
    ZuUIL_Chat_Item() = default;
    ZuUIL_Chat_Item(const ZuUIL_Chat_Item& other) : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // A text becomes the label's text; any other entry leaves it as it is.
    void SetData(const std::any& data) override;

    pf::ui::Label* p_chatLabel() const { return _chatLabel.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::Label> _chatLabel;
};
