#pragma once
// One currency counter of the navigation bar: the stored amount of its
// currency, plus a pending change shown before the server confirms a price
// (UpdateGoods), dropped by the next SetUI or RefreshUI. Its purchase button
// opens the shop or a tooltip, by currency.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class ZuUIL_LobbyGlobalUI_GoodsItem : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(ZuE_GOODS_TYPE, std::int32_t, (None, 0), (Gem, 1), (Gold, 2), (VornPoint, 3), (Memory, 4),
                     (Credit, 5), (Mileage, 6), (Tournament_Point, 7), (Tournament_Tiket, 8), (VoteTicket, 9),
                     (VoteStamp, 10), (Labyrinth_Point, 11));
    static constexpr int kLastGoodsType = 11;

    static constexpr const char* kCountLabel = "Label_Count";
    static constexpr const char* kIcon = "Sprite_Icon";
    static constexpr const char* kPlus = "Sprite_Icon_Plus";
    static constexpr const char* kPurchase = "Btn_Purchase";

    void SetData(ZuE_GOODS_TYPE type);
    void SetActive(bool active);
    void UpdateGoods(std::int64_t goodsCount);
    void RefreshUI();
    void OnClick_Btn_Info();

    ZuE_GOODS_TYPE p_type() const { return _type; }
    std::int64_t p_changedGoodsCount() const { return _changedGoodsCount; }
    pf::ui::Label* p_lblCount() const { return _lblCount.Get(); }
    pf::ui::Sprite* p_sprIcon() const { return _sprIcon.Get(); }
    pf::ui::Sprite* p_sprPlus() const { return _sprPlus.Get(); }

    // The stored amount of the currency in the user record; 0 before the
    // login and for None.
    static std::int64_t StoredAmount(ZuE_GOODS_TYPE type);
    // The counter's children under `root` (its label, sprites and button).
    static void BuildTemplate(pf::SceneObject& root);

private:
    void Find();
    void SetUI();
    void ShowCount();

    pf::Ref<pf::ui::Label> _lblCount;
    pf::Ref<pf::ui::Sprite> _sprIcon;
    pf::Ref<pf::ui::Sprite> _sprPlus;
    ZuE_GOODS_TYPE _type = ZuE_GOODS_TYPE::None;
    std::function<void()> _callback;
    std::int64_t _changedGoodsCount = 0;
    pf::Ref<pf::SceneObject> _goBtnPurchase;
};
