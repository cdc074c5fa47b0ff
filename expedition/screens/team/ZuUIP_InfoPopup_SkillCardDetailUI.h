#pragma once
// The skill card detail popup: the skill lines of one card per card level
// (a passive card has only level 0 and no level tabs), and one line of its
// list.
#include <cstdint>
#include <functional>
#include <memory>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/screens/SkillLineParts.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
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

class ZuUIP_InfoPopup_SkillCardDetailUI : public pf::ScriptBehaviour {
public:
    static constexpr const char* ITEM_TEMPLATE = "UIP_InfoPopup_SkillCardDetailItem";

    struct UIData {
        std::int32_t cardID = 0;
        ZuE_CARD_TYPE cardType = ZuE_CARD_TYPE::NONE;
        std::function<void()> onbackCb;
    };

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void SetData(const UIData& uiData);
    // Runs the back callback, clears the list, forgets the card, hides.
    void Close();
    void OnClick_Tab_Level_01() { SetScrollViewData(1); }
    void OnClick_Tab_Level_02() { SetScrollViewData(2); }
    void OnClick_Tab_Level_03() { SetScrollViewData(3); }
    void SetScrollViewData(std::int32_t skillLevel);

    const UIData* p_uiData() const { return _uiData.get(); }
    pf::SceneObject* p_levelTabsObj() const { return _levelTabsObj.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    pf::Ref<pf::SceneObject> _levelTabsObj;
    pf::Ref<ZuUIScrollView> _scrollView;
    std::unique_ptr<UIData> _uiData;
};

class ZuUIP_InfoPopup_SkillCardDetailItem : public ZuUIScrollViewItem {
public:
    static void BuildTemplate(pf::SceneObject& root);

    // A skill detail row is shown; anything else leaves the line as it was.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    pf::ui::Label* p_skillNameLabel() const { return _line.name.Get(); }
    pf::ui::Label* p_skillDescLabel() const { return _line.desc.Get(); }
    pf::ui::Sprite* p_skillSprite() const { return _line.icon.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    SkillLineParts _line;
};

} // namespace Duskwarden::PvE
