#pragma once
// The season pass's reward preview (p_zovuzaPassItemReview, template
// "UIL_ZovuzaPass_Item_Popup"): a large picture and the description of one
// reward. A skin, character or animated skin ticket shows the skin's
// picture; music shows its thumbnail in the "BGM" group instead. Both
// buttons close it.
#include <any>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_ZovuzaPassItemReviewPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_Item_Popup";
    static constexpr const char* OK_KEY = "확인";
    static void BuildTemplate(pf::SceneObject& root);

    pf::ui::TextureWidget* p_skinTexture() const { return _skinTexture.Get(); }
    pf::SceneObject* p_bgmObject() const { return _bgmObject.Get(); }
    pf::ui::TextureWidget* p_bgmTexture() const { return _bgmTexture.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }

protected:
    void _OnCreate() override;
    // Only a Goods is taken; anything else leaves the previous content.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::SceneObject> _bgmObject;
    pf::Ref<pf::ui::TextureWidget> _bgmTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _descLabel;
};
