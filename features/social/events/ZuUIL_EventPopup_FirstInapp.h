#pragma once
// The first-purchase reward page of the event popup (key FIRST_INAPP 3,
// "UIL_EventPopup_FirstInapp"): once the server has counted the player's
// first in-app purchase on the event's record and the reward is not taken,
// the player picks one of three free characters (cells for characters 31,
// 33 and 34, in that order); the main button leads to the shop's in-app
// page. A claim sends "/users/firstInAppEvent/{sub type}" (the sub type one
// escaped path segment) and announces the character through the reward
// popup; dismissing it refills the page from the reply's record.
//
// Decided: a claim that fails (a reply with neither the record nor a grant,
// as a refusal by a server code arrives) changes nothing and the player may
// try again; a reply without its record still announces what was granted
// but replaces and refills nothing.
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "features/social/events/ZuEventPopupBase.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf

class ZuUIL_ExpiredTimeLabel;
class ZuUIL_EventPopup_FirstInapp_Item;

class ZuUIL_EventPopup_FirstInapp : public ZuEventPopupBase {
public:
    static constexpr const char* CLEAR = "Clear";
    // The character classes of the three cells, in cell order.
    static constexpr std::int32_t CELL_CHARACTERS[] = {31, 33, 34};

    static void BuildTemplate(pf::SceneObject& root);

    // The shop's in-app page, and the popup closes.
    static void OnClick_Btn_Charging();

    const std::vector<pf::Ref<ZuUIL_EventPopup_FirstInapp_Item>>& p_itemList() const { return _itemList; }
    pf::SceneObject* p_endObj() const { return _endObj.Get(); }
    ZuUIL_ExpiredTimeLabel* p_timeLabel() const { return _timeLabel.Get(); }

    void Awake() override;

protected:
    void _SetData(const AttendanceEventRecord& record) override;
    void _UpdateData() override;

private:
    void Find();

    bool _found = false;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _timeLabel;
    std::vector<pf::Ref<ZuUIL_EventPopup_FirstInapp_Item>> _itemList;
    pf::Ref<pf::SceneObject> _endObj;
};

class ZuUIL_EventPopup_FirstInapp_Item : public pf::ScriptBehaviour {
public:
    static void BuildCell(pf::SceneObject& cell);

    void SetData(const std::optional<Duskwarden::Model::Goods>& goods, bool isGetRewardable);
    // The character detail screen on the cell's character.
    void OnClick_Btn_Detail();
    // Claims the cell's character.
    void OnClick_Btn_Get();

    // The message of a granted reward: the character's line, the asset's
    // line, or none for another kind.
    static std::string RewardMessage(const Duskwarden::Model::Goods& granted);

    const std::optional<Duskwarden::Model::Goods>& p_goods() const { return _goods; }
    pf::ui::Label* p_name() const { return _characterNameLabel.Get(); }
    pf::ui::Label* p_dialogue() const { return _characterDialogueLabel.Get(); }
    pf::ui::Label* p_gem() const { return _gemLabel.Get(); }
    pf::SceneObject* p_getBtn() const { return _getBtnObj.Get(); }
    pf::SceneObject* p_dimmedBtn() const { return _dimmedBtnObj.Get(); }

    void Awake() override;

private:
    void Find();

    bool _found = false;
    pf::Ref<pf::ui::Label> _characterNameLabel;
    pf::Ref<pf::ui::Label> _characterDialogueLabel;
    pf::Ref<pf::ui::Label> _gemLabel;
    pf::Ref<pf::SceneObject> _getBtnObj;
    pf::Ref<pf::SceneObject> _dimmedBtnObj;
    std::optional<Duskwarden::Model::Goods> _goods;
};
