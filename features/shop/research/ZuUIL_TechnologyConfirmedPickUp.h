#pragma once
// The pick-up result popup (p_confirmedPickUp, "UIL_ConfirmedPickUp"): the
// drawn prize presented by its grade (an SS prize plays "UIL_ConfirmedGet1"
// on item 0, any other "UIL_ConfirmedGet2" on item 1), a duplicate's credit
// refund announced in the reward popup above it, then the confirm button.
// The back key is held until the confirm button shows; closing it either
// way runs the caller's action after the fade.
#include <any>
#include <functional>
#include <vector>

#include "data/records/ProvideResult.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class Animator;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_TechnologyConfirmedPickUp_Item : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void SetData(const Duskwarden::Model::ProvideResult& result);
    pf::ui::Label* p_nameLabel() const { return _goodsNameLabel.Get(); }

private:
    pf::Ref<pf::ui::TextureWidget> _goodsTexture, _skinTexture;
    pf::Ref<pf::ui::Sprite> _goodsSprite;
    pf::Ref<pf::ui::Label> _goodsNameLabel;
};

class ZuUIL_TechnologyConfirmedPickUp : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ConfirmedPickUp";
    struct PopupData {
        Duskwarden::Model::ProvideResult result;
        std::function<void()> cb; // may be empty
    };
    static void BuildTemplate(pf::SceneObject& root);

    pf::SceneObject* p_confirmButton() const { return _confirmBtnObj.Get(); }
    const std::vector<pf::Ref<ZuUIL_TechnologyConfirmedPickUp_Item>>& p_items() const { return _items; }
    pf::Animator* p_animator() const { return _animator.Get(); }

    void OnEnable() override;

protected:
    void _OnCreate() override;
    bool _OnBack() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    pf::Routine Present();

    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::SceneObject> _confirmBtnObj;
    std::vector<pf::Ref<ZuUIL_TechnologyConfirmedPickUp_Item>> _items;
    PopupData _popupData;
};
