#pragma once
// The popup that lists the effects on one unit (BATTLE_EFFECT_DETAIL_POPUP
// 20600): the unit's name in the title and one line per effect, in the order
// given, with the effect's icon, name and description. The scene's screen
// root makes it from its template ("UIP_Battle_EffectDetailPopUp"), hidden
// and initialised; it opens on BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP with
// the unit and its effects (a new request replaces what is shown). Its close
// button, its background and the back key while it is open close it.
#include <cstdint>

#include "core/app/ZuEventManager.h"
#include "expedition/screens/SkillLineParts.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_EffectDetailPopup : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 20600;
    static constexpr const char* TEMPLATE_NAME = "UIP_Battle_EffectDetailPopUp";
    static constexpr const char* ITEM_TEMPLATE = "UIP_Battle_EffectDetailPopUp_Item";

    static void BuildTemplate(pf::SceneObject& root);

    ZuUIP_BattleUI_EffectDetailPopup() = default;
    ZuUIP_BattleUI_EffectDetailPopup(const ZuUIP_BattleUI_EffectDetailPopup& other) : ZuUIComponent(other) {}

    bool OnBack() override;
    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    void Close();

    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

protected:
    void OnDestroy() override;

private:
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    bool _initialized = false;
    bool _registered = false;
};

// One line of the list: an effect's icon, name and description. Anything
// but an effect leaves the line as it was.
class ZuUIP_BattleUI_EffectDetailPopup_Item : public ZuUIScrollViewItem {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    pf::ui::Sprite* p_skillIconSprite() const { return _line.icon.Get(); }
    pf::ui::Label* p_skillNameLabel() const { return _line.name.Get(); }
    pf::ui::Label* p_skillDescLabel() const { return _line.desc.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    SkillLineParts _line;
};

} // namespace Duskwarden::PvE
