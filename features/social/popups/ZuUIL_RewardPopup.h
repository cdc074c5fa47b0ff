#pragma once
// The popup that announces a received reward (p_reward, template
// "UIL_RewardPopup"): the reward's description under the title, and its icon
// from an atlas and a sprite; OK closes it and then runs the caller's close
// action, if any. The description and the title are each hidden when empty.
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

    // OK: the popup closes, then the close action runs.
    void OnClickOk();

    const ZuRewardInfo& p_info() const { return _info; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_descriptionLabel() const { return _descriptionLabel.Get(); }
    pf::ui::Sprite* p_iconSprite() const { return _iconSprite.Get(); }

protected:
    void _OnCreate() override;
    // Only a ZuRewardInfo is taken; anything else leaves the popup as it was.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    ZuRewardInfo _info;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _descriptionLabel;
    pf::Ref<pf::ui::Sprite> _iconSprite;
};
