#pragma once
// Starts or resumes a season pass episode (p_zovuzaPassArchive,
// "UIL_ZovuzaPass_Popup"): the episode's ticket picture, title and
// description, and one button. The pass manager's GoToEpisode opens it for a
// paused episode whose time is left (resume); the data is the pair
// (ZuArchiveItemInfo, isFirst). Only one episode runs at a time: while one is
// active the button explains so ("SB_IP_32") and the server is not asked.
// On success the detail screen shows the episode and the popup closes; a
// failed request leaves it open.
#include <any>
#include <optional>

#include "features/shop/ZuZovuzaPassManager.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_ZovuzaPassArchivePopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_Popup";

    static void BuildTemplate(pf::SceneObject& root);

    void OnClickButton();

    const std::optional<ZuArchiveItemInfo>& p_bindItemInfo() const { return _bindItemInfo; }
    bool p_isFirst() const { return _isFirst; }

protected:
    void _OnCreate() override;
    // Only a pair (ZuArchiveItemInfo, isFirst); an entry without ticket closes.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Label> _infoLabel;
    pf::Ref<pf::ui::Label> _buttonLabel;
    bool _isFirst = false;
    std::optional<ZuArchiveItemInfo> _bindItemInfo;
};
