#pragma once
// The button list popup (p_button, template "UIL_ButtonPopup") of the basic
// page's community and help menus: one button per entry, in the template's
// button order, labelled with the entry's text as given (already looked
// up). A click runs the entry's callback and leaves the popup open. Fewer
// than three entries stand in one column, three or more in two. Data that is
// not a list of entries, or an empty list, closes the popup at once; a menu
// shows at most as many entries as the template has buttons.
#include <any>
#include <string>
#include <vector>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Table;
}
} // namespace pf

class ZuUIButton;

class ZuUIL_ButtonPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ButtonPopup";
    // The help menu's four entries fill the template.
    static constexpr int BUTTON_COUNT = 4;

    struct ZuButtonPopupInfo {
        std::string p_text;
        Callback p_onClick;
    };

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIPopup::SetData;
    void SetData(const std::vector<ZuButtonPopupInfo>& list) { ZuUIPopup::SetData(std::any(list)); }

    const std::vector<pf::Ref<ZuUIButton>>& p_listButtons() const { return listButtons; }
    pf::ui::Table* p_table() const { return tb.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::Table> tb;
    std::vector<ZuButtonPopupInfo> info;
    std::vector<pf::Ref<ZuUIButton>> listButtons;
};
