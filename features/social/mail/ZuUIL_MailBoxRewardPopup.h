#pragma once
// The mail popup (p_mailBoxReward, template "UIL_MailBox_RewardPopup"): one
// mail's title, text, count line and icon, with up to two buttons. "BTN_OK"
// runs the first action, "BTN_Cancel" the second; either forgets both and
// closes the popup. A popup closed any other way (the back key) runs the
// first action only when the info allows it: the mailbox allows it for a
// receive, never for a delete, so leaving the popup never deletes a mail.
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "data/records/ZuAtlasType.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class Sprite;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_MailBoxRewardPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_MailBox_RewardPopup";
    static void BuildTemplate(pf::SceneObject& root);

    struct ZuMailBoxRewardInfo {
        std::string p_title;
        std::string p_desc;
        std::string p_count;
        std::string p_sprName;
        std::optional<ZuE_ATLAS_TYPE> p_atlasType;
        std::function<void()> p_call_1;
        std::function<void()> p_call_2;
        // Whether closing without a button runs p_call_1 (one-button popups only).
        bool p_closeRunsFirst = false;
    };

    static constexpr const char* OK_BUTTON = "BTN_OK";
    static constexpr const char* CANCEL_BUTTON = "BTN_Cancel";

    void OnClickOk();
    void OnClickCancel();

    pf::ui::Label* p_titleLabel() const { return _title.Get(); }
    pf::ui::Label* p_descLabel() const { return _desc.Get(); }
    pf::ui::Label* p_countLabel() const { return _count.Get(); }
    pf::ui::Sprite* p_icon() const { return _icon.Get(); }
    pf::SceneObject* p_rewardRow() const { return _rewardRow.Get(); }
    pf::SceneObject* p_okButton() const { return _ok.Get(); }
    pf::SceneObject* p_cancelButton() const { return _cancel.Get(); }

protected:
    void _OnCreate() override;
    // Only a ZuMailBoxRewardInfo is taken.
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    std::function<void()> _call_1;
    std::function<void()> _call_2;
    bool _closeRunsFirst = false;
    pf::Ref<pf::ui::Table> _table;
    pf::Ref<pf::ui::Grid> _grid;
    pf::Ref<pf::ui::Label> _title;
    pf::Ref<pf::ui::Label> _desc;
    pf::Ref<pf::ui::Label> _count;
    pf::Ref<pf::ui::Sprite> _icon;
    pf::Ref<pf::SceneObject> _rewardRow;
    pf::Ref<pf::SceneObject> _ok;
    pf::Ref<pf::SceneObject> _cancel;
};
