#pragma once
// The promotion experience popup (p_characterPromotion, template
// "UIL_CharacterDetail_Promotion_Popup"), opened with a Character: the player
// picks experience tickets of 25 points each ("CHARACTER_EXP_25"), sees the
// gold price of those beyond the owned ones and confirms; one request,
// GET "/characters/purchaseExp/{class}/{count}", feeds them all. The count
// sent is the total; the server takes owned tickets first and gold for the
// rest. On success the detail page, the owned goods and (for the entered
// character) the entered record take the reply, and the result area shows
// the experience before and after.
//
// - Bars, with E the record's enhanceExp and M its grade's maxExp: "Slider_Min"
//   shows E / M, "Slider_Max" A / M with A = E + 25 n clamped to 0..M, its text
//   "A / M (P%)" with P one decimal strictly between 0 and 1, else whole.
// - One more ticket is allowed while E + 25 n <= M + 24: the last ticket may
//   overshoot the maximum by up to 24 points. A ticket the gold cannot buy
//   releases the held plus button and offers the shop ("금화부족").
// - The navigation bar's gold shows the price of the chosen tickets as a
//   preview only; closing redraws the real balance.
// - A failed request only logs (the request runner carries out the reply's
//   error action); the popup stays with its count.
//
// Decided:
// - The gold preview is kept as the price of the tickets to buy now, so it
//   follows the count both ways (down to the owned tickets it gives the
//   price back), rather than stepping by one price per click and stopping
//   once the count is back within the owned tickets.
// - A grade whose maximum is 0 or less counts as no grade row: the bars
//   stay and no ticket is allowed, instead of dividing by it.
// - The use button sends once while a request is out, and asks the
//   matchmaking guard first, as every purchase does. A reply that comes
//   after the popup was closed or opened again is still applied to the
//   records; only the popup's result area is left alone.
#include <any>
#include <cstdint>
#include <optional>

#include "core/ui/ZuUITypes.h"
#include "data/records/Character.h"
#include "data/records/CharacterResults.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

class ZuUIButton;
class ZuUISlider;
class CharacterGradeData;
namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_CharacterDetail_Promotion_Popup : public ZuUIPopup {
public:
    using Character = Duskwarden::Model::Character;

    static constexpr const char* TEMPLATE_NAME = "UIL_CharacterDetail_Promotion_Popup";
    static constexpr const char* TICKET_SUB_TYPE = "CHARACTER_EXP_25";
    static constexpr const char* PURCHASE_PATH = "/characters/purchaseExp/";
    static constexpr int _AMPLE_EXP = 25;
    // The last ticket may overshoot the maximum by this much.
    static constexpr int OVERSHOOT = _AMPLE_EXP - 1;

    static void BuildTemplate(pf::SceneObject& root);

    void Clear();
    void SetSlider(int useItemCount);
    void SetUseButton(int count);
    bool IsUsable(int useCount);
    void GoToShop_IAP(ZuE_MESSAGE_BOX_CONFIRM_TYPE resType);
    void Vibrate(pf::Transform* tr);
    void OnClick_Btn_Tooltip();
    void OnPress_Btn_Minus(bool isPress);
    void OnPress_Btn_Plus(bool isPress);
    void OnClick_Btn_Use();

    int p_usedItemCount() const { return _usedItemCount; }
    int p_maxInvenItemCount() const { return _maxInvenItemCount; }
    const std::optional<Character>& p_character() const { return _character; }
    bool p_isRequesting() const { return _requesting; }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;
    bool _OnBack() override { return false; }

private:
    const CharacterGradeData* GradeRow() const;
    // The gold price of one ticket, its fraction dropped; none without the product.
    static std::optional<std::int64_t> UnitPrice();
    void Shake();
    void Step(int delta);
    // The reply's records into the page, the goods and the entered character.
    static void ApplyEnhance(const EnhanceResult& result);
    // The result area of this opening.
    void OnUsed(const EnhanceResult& result);

    std::optional<Character> _character;
    int _usedItemCount = 0;
    int _maxInvenItemCount = 0;
    // The gold now taken off the bar's display as a preview.
    std::int64_t _previewGold = 0;
    bool _requesting = false;
    // Counts the openings: a reply of an earlier one still updates the
    // records but no longer the popup, which may show another character.
    unsigned _opening = 0;

    pf::Ref<pf::SceneObject> _useObj;
    pf::Ref<pf::SceneObject> _resultObj;
    pf::Ref<pf::SceneObject> _tooltipBtnObj;
    pf::Ref<ZuUIButton> _plusBtn;
    pf::Ref<pf::ui::Label> _countLabel;
    pf::Ref<ZuUISlider> _sliderMin;
    pf::Ref<ZuUISlider> _sliderMax;
    pf::Ref<ZuUIButton> _useBtn;
    pf::Ref<pf::ui::Label> _useLabel;
    pf::Ref<pf::SceneObject> _goldIconObj;
    pf::Ref<pf::ui::Label> _fromValueLabel;
    pf::Ref<pf::ui::Label> _toValueLabel;
};
