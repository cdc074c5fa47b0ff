#pragma once
// The popup that announces a received reward (p_reward, template
// "UIL_RewardPopup"): the reward's description under the title, and its icon
// from an atlas and a sprite, laid out by the table "MessagePivot" so that a
// hidden label takes no room. The description and the title are each hidden
// when empty. "BTN_OK", "BTN_Close" and the back key all close it, and the
// caller's close action runs once the closing fade has ended, whichever way
// it was closed. Opening it again for another reward while it is shown
// replaces the reward and drops the earlier action unrun.
#include <any>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_RewardPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_RewardPopup";
    static void BuildTemplate(pf::SceneObject& root);

    struct ZuRewardInfo {
        std::string description;
        std::string spriteName;
        std::string atlas;
        std::function<void()> closeAction; // none: closing does nothing more
        std::string title; // none of the callers gives one yet: hidden
    };

    static constexpr const char* TABLE = "MessagePivot";
    static constexpr const char* OK_BUTTON = "BTN_OK";
    static constexpr const char* CLOSE_BUTTON = "BTN_Close";

    // OK: the popup closes; the close action runs when the close completes.
    void OnClickOk();

    const ZuRewardInfo& p_info() const { return _info; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_descriptionLabel() const { return _descriptionLabel.Get(); }
    pf::ui::Sprite* p_iconSprite() const { return _iconSprite.Get(); }

protected:
    void _OnCreate() override;
    // Only a ZuRewardInfo is taken; anything else leaves the popup as it was.
    void _SetData(const std::any& data) override;
    // The end of every close: runs the reward's action, once.
    void _Close() override;

private:
    ZuRewardInfo _info;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _descriptionLabel;
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Table> _table;
};
