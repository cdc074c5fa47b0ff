#pragma once
// One item of the pass track's list (template "UIL_ZovuzaPass_Item"): the
// step number, in the "Selected" frame for the next step to reach, and the
// step's free ("Btn_FreeItem") and paid ("Btn_YVItem") reward buttons.
#include <any>

#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf

class ZuUIL_ZovuzaPassReward;
class ZuUIL_ZovuzaPassPaidReward;

class ZuUIL_ZovuzaPassStepItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_Item";
    static constexpr const char* TYPE_NAME = "ZuUIL_ZovuzaPassStepItem";
    static void BuildTemplate(pf::SceneObject& root);

    // Only a ZuZovuzaPassItemInfo is taken; anything else is ignored.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    pf::ui::Label* p_levelLabel() const { return _levelLabel.Get(); }
    pf::SceneObject* p_selectedObject() const { return _selectedObject.Get(); }
    pf::ui::Label* p_selectedLevelLabel() const { return _selectedLevelLabel.Get(); }
    ZuUIL_ZovuzaPassReward* p_normalReward() const;
    ZuUIL_ZovuzaPassPaidReward* p_paidReward() const;

protected:
    void _Init() override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::Label> _levelLabel;
    pf::Ref<pf::SceneObject> _selectedObject;
    pf::Ref<pf::ui::Label> _selectedLevelLabel;
    pf::Ref<pf::Component> _normalReward;
    pf::Ref<pf::Component> _paidReward;
};
