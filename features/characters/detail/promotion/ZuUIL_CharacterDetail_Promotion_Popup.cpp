/*
 * Runs the ticket popup from opening to result: _SetData copies the character and counts the owned
 * tickets, presses of plus and minus go through Step, and a confirm sends the count and then shows
 * the result area. Step hands the new count to SetUseButton and SetSlider, which work out price
 * and bars afresh from the tables. _previewGold must equal what has been taken off the navigation
 * bar's display, so the places that redraw the bar from the real balance also set it to zero. The
 * reply goes first to the shared records and then, if the popup is still in the same opening, to
 * its own widgets.
 */
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/CharacterApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

using PromotionPopup = ZuUIL_CharacterDetail_Promotion_Popup;

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using NaviGoods = ZuUIL_LobbyGlobalUI_NaviBar::GoodsType;

// Null when the global lobby UI or its bar does not exist; callers test for it and then leave the
// gold display alone.
ZuUIL_LobbyGlobalUI_NaviBar* PromotionNaviBar() {
    auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    return global ? global->p_lobbyNaviBar() : nullptr;
}

// This helper and PromotionText accept null, so callers can pass a Ref's Get() straight in and a
// part absent from the template is passed over.
void PromotionShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PromotionText(pf::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The preview's percentage: one decimal strictly between 0 and 1, else the
// whole number with the fraction dropped.
std::string PromotionPercent(float percent) {
    // For example 0.333 gives "0.3", 42.9 gives "42" and exactly 0 gives "0". Without the decimal,
    // a little experience on a large maximum would read as 0%.
    if (percent > 0.f && percent < 1.f) return pf::Format("{0:N1}", percent);
    return std::to_string(static_cast<long long>(percent));
}

void PromotionOverlay(bool shown) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(shown, 10.f);
}

} // namespace

// --- creation ---

void PromotionPopup::_OnCreate() {
    pf::SceneObject* root = gameObject();
    _useObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Use"));
    if (pf::SceneObject* use = _useObj.Get()) {
        _tooltipBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(use, "Button_Tooltip", [this] { OnClick_Btn_Tooltip(); }));
        ZuUIButton::EventPress(use, "Button_Minus", [this](bool press) { OnPress_Btn_Minus(press); });
        // Kept as a component, not only as an event, because IsUsable has to end a held press from
        // code.
        if (pf::SceneObject* plus = ZuUIButton::EventPress(use, "Button_Plus", [this](bool press) { OnPress_Btn_Plus(press); }))
            _plusBtn = pf::Ref<ZuUIButton>(plus->GetComponent<ZuUIButton>());
        ZuObjectFinder::FindComponent(use, "Label_Count", _countLabel, false);
        ZuObjectFinder::FindComponent(use, "Slider_Min", _sliderMin, false);
        ZuObjectFinder::FindComponent(use, "Slider_Max", _sliderMax, false);
        // Label_State is a sibling of the bars, not a child, so the search starts from the bar's
        // parent. SetSlider later writes its text through this slider.
        if (ZuUISlider* slider = _sliderMax.Get()) slider->SetLabel(slider->transform()->parent(), "Label_State");
        // Label and icon are looked up under the button itself. SetUseButton switches them between
        // the plain caption and a gold price.
        if (pf::SceneObject* button = ZuUIButton::EventClick(use, "Button_Use", [this] { OnClick_Btn_Use(); })) {
            _useBtn = pf::Ref<ZuUIButton>(button->GetComponent<ZuUIButton>());
            ZuObjectFinder::FindComponent(button, "Label_Use", _useLabel, false);
            _goldIconObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(button, "Sprite_Icon"));
        }
    }
    ZuUIManager::Instance().SetUILabel(root, "Label_SliderTitle", "적응도", true);
    _resultObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Result"));
    if (pf::SceneObject* result = _resultObj.Get()) {
        ZuUIManager::Instance().SetUILabel(result, "Label_Desc", "적응도를 얻었습니다.", true);
        ZuObjectFinder::FindComponent(result, "Label_FromValue", _fromValueLabel, false);
        ZuObjectFinder::FindComponent(result, "Label_ToValue", _toValueLabel, false);
        ZuUIButton::EventClick(result, "Button_Confirm", [this] { Close(); });
        ZuUIManager::Instance().SetUILabel(result, "Label_Confirm", "확인", true);
    }
}

// --- opening and closing ---

void PromotionPopup::Clear() {
    // Resets the count and the display but does not touch the navigation bar: _previewGold is only
    // forgotten here, and the gold is put back on the bar by _Close.
    _usedItemCount = 0;
    _maxInvenItemCount = 0;
    _previewGold = 0;
    _requesting = false;
    PromotionShow(_useObj.Get(), true);
    PromotionText(_countLabel.Get(), "0");
    PromotionShow(_resultObj.Get(), false);
}

void PromotionPopup::_SetData(const std::any& data) {
    // Raised before anything else, so a reply still on its way for an earlier opening no longer
    // matches and cannot clear _requesting or show its result in this one.
    ++_opening;
    Clear();
    // Emptied first, so data of a wrong type leaves no character from the last opening behind.
    // GradeRow then gives null, and OnClick_Btn_Use just closes.
    _character.reset();
    // The data may hold a Character by value or a const Character pointer. Both are copied, so the
    // popup keeps its own record of the state before the tickets; OnUsed depends on that for the
    // "from" value.
    if (const auto* character = std::any_cast<Character>(&data)) {
        _character = *character;
    } else if (const auto* pointer = std::any_cast<const Character*>(&data); pointer && *pointer) {
        _character = **pointer;
    } else {
        ZuLogger::LogError("[ZuUIL_CharacterDetail_Promotion_Popup.SetData] data is not a Character");
        return;
    }
    const auto& inven = ZuPlayerInfo::Get().p_invenManager;
    const InvenGoods* tickets = inven ? inven->GetInvenGoods(GoodsType::TICKET, TICKET_SUB_TYPE) : nullptr;
    // No goods record and a negative amount both count as zero owned tickets, so each chosen
    // ticket then has a gold price.
    _maxInvenItemCount = tickets ? std::max(tickets->amount, 0) : 0;
    SetSlider(0);
    SetUseButton(0);
}

// Redraws the bar before dropping the preview, so that both agree again at the next opening.
void PromotionPopup::_Close() {
    // The gold shown was a preview of the tickets to buy.
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = PromotionNaviBar()) bar->GoodsListRefresh();
    _previewGold = 0;
}

// --- the numbers ---

const CharacterGradeData* PromotionPopup::GradeRow() const {
    // Null covers a missing character, table or row as well as a maximum of 0 or less. Callers
    // that get a row may therefore divide by p_maxExp() and use _character without testing them
    // again.
    if (!_character) return nullptr;
    const CharacterDB* characters = GameDB::character();
    const CharacterGradeData* row = characters ? characters->GetCharacterGradeData(_character->characterGrade) : nullptr;
    return row && row->p_maxExp() > 0 ? row : nullptr;
}

std::optional<std::int64_t> PromotionPopup::UnitPrice() {
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* product = nullptr;
    // The price comes from the product listed as INSTANT, while the owned tickets are stored as
    // TICKET; both share the same sub type. An empty result stops SetUseButton and makes IsUsable
    // refuse, so no ticket is offered at an unknown price.
    if (!products || !products->TryFindType(GoodsType::INSTANT, TICKET_SUB_TYPE, product) || !product)
        return std::nullopt;
    return static_cast<std::int64_t>(product->price);
}

void PromotionPopup::SetSlider(int useItemCount) {
    const CharacterGradeData* grade = GradeRow();
    if (!grade) return;
    const float max = static_cast<float>(grade->p_maxExp());
    const float exp = static_cast<float>(_character->enhanceExp);
    // The lower bar depends only on the record, so it stays still while the count changes. The
    // clamp covers a record whose experience already exceeds the maximum.
    if (ZuUISlider* slider = _sliderMin.Get()) slider->SetValue(std::clamp(exp / max, 0.f, 1.f));
    // Example: with 30 of 100 points and 2 tickets, after is 80 and the text reads "80 / 100
    // (80%)". With 3 tickets the sum is 105, but the clamp shows "100 / 100 (100%)", so the
    // overshoot is never displayed.
    const float after = std::clamp(exp + static_cast<float>(_AMPLE_EXP * useItemCount), 0.f, max);
    const float percent = after / max * 100.f;
    if (ZuUISlider* slider = _sliderMax.Get()) {
        slider->SetValue(std::clamp(after / max, 0.f, 1.f));
        slider->SetLabelText(pf::Format("{0} / {1} ({2}%)", static_cast<int>(after), grade->p_maxExp(),
                                        PromotionPercent(percent)));
    }
}

bool PromotionPopup::IsUsable(int useCount) {
    const std::optional<std::int64_t> price = UnitPrice();
    if (!price) return false;
    // Gold matters only past the owned tickets. With 3 owned, a count of 5 must be covered by the
    // price of 2, and the product is taken in 64 bits so a large count cannot overflow an int. A
    // missing user counts as having no gold.
    if (useCount > _maxInvenItemCount) {
        const std::shared_ptr<Duskwarden::Model::User>& user = ZuPlayerInfo::Get().p_user();
        const std::int64_t gold = user ? user->gold : 0;
        if (gold < static_cast<std::int64_t>(useCount - _maxInvenItemCount) * *price) {
            // The held plus button would go on repeating under the box.
            if (ZuUIButton* plus = _plusBtn.Get()) plus->OnPress(false);
            if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>()) {
                // The answer comes later, when the popup may be gone, so the callback holds a Ref
                // and tests it instead of capturing this.
                pf::Ref<PromotionPopup> self(this);
                box->ShowCustomMessage(LocalizationDB::Dynamic("금화부족"), LocalizationDB::Dynamic("알림"),
                                       LocalizationDB::Dynamic("구매하기"), LocalizationDB::Dynamic("취소"),
                                       ZuE_MESSAGE_BOX_TYPE::YES_NO, [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                                           if (self) self->GoToShop_IAP(answer);
                                       });
            }
            return false;
        }
    }
    const CharacterGradeData* grade = GradeRow();
    if (!grade) return false;
    // In whole points this is the same as asking that the tickets before this one leave the
    // character short of the maximum. Example with 30 of 100: the third ticket gives 105, within
    // 124, and is allowed; the fourth gives 130 and is refused.
    return _character->enhanceExp + _AMPLE_EXP * useCount <= grade->p_maxExp() + OVERSHOOT;
}

void PromotionPopup::GoToShop_IAP(ZuE_MESSAGE_BOX_CONFIRM_TYPE resType) {
    if (resType == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) {
        Close();
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
        return;
    }
    // Any answer but OK keeps the popup and its count. The bar is back at the real balance, so the
    // preview must be zero too; the next Step then takes off the whole price of the tickets to
    // buy, not just a difference.
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = PromotionNaviBar()) bar->GoodsListRefresh();
    _previewGold = 0;
}

void PromotionPopup::SetUseButton(int count) {
    const std::optional<std::int64_t> price = UnitPrice();
    if (!price) return;
    // Count minus owned is negative while owned tickets suffice, and the clamp turns that into 0.
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int toBuy = std::clamp(count - _maxInvenItemCount, 0, std::max(count, 0));
    const std::int64_t cost = static_cast<std::int64_t>(toBuy) * *price;
    if (toBuy < 1)
        PromotionText(_useLabel.Get(), LocalizationDB::Dynamic("투여하기"));
    else
        PromotionText(_useLabel.Get(), std::to_string(cost));
    PromotionShow(_goldIconObj.Get(), toBuy >= 1);
    if (ZuUIButton* button = _useBtn.Get()) button->Enable(count > 0);
    // An unchanged price needs no bar update, as with each step that stays within the owned
    // tickets.
    if (cost == _previewGold) return;
    // The bar gets the difference from the last preview. With 3 owned tickets at 100 gold, going
    // from 4 to 5 raises the cost from 100 to 200 and sends -100; going back to 4 sends +100.
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = PromotionNaviBar())
        bar->UpdateGoods(static_cast<std::int32_t>(NaviGoods::Gold), _previewGold - cost);
    _previewGold = cost;
}

// --- the buttons ---

void PromotionPopup::Vibrate(pf::Transform* tr) {
    if (!tr) return;
    // Finishes a shake still under way, which puts the label back at its resting place. Otherwise
    // a quick second press would start from a displaced position and the label would drift.
    pf::tween::DOComplete(tr);
    pf::tween::DOShakePosition(tr, 0.5f, 3.f, 10, 90.f, false, true);
}

void PromotionPopup::Shake() {
    if (pf::ui::Label* label = _countLabel.Get()) Vibrate(label->transform());
}

// Does no checking of its own: callers make sure that the new count is not negative and that
// IsUsable allows it.
void PromotionPopup::Step(int delta) {
    const int next = _usedItemCount + delta;
    SetUseButton(next);
    _usedItemCount = next;
    PromotionText(_countLabel.Get(), std::to_string(_usedItemCount));
    SetSlider(_usedItemCount);
}

void PromotionPopup::OnPress_Btn_Minus(bool isPress) {
    // Acts on the press and not on the release. While a request is out the count is frozen, so the
    // display keeps matching the number sent.
    if (!isPress || _requesting) return;
    if (_usedItemCount <= 0) {
        Shake();
        return;
    }
    Step(-1);
}

void PromotionPopup::OnPress_Btn_Plus(bool isPress) {
    if (!isPress || _requesting) return;
    // Tests the count as it would be after the press. A refusal, whatever its cause, shakes the
    // count label and leaves the number unchanged.
    if (!IsUsable(_usedItemCount + 1)) {
        Shake();
        return;
    }
    Step(+1);
}

void PromotionPopup::OnClick_Btn_Tooltip() {
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("CHARACTER_EXP_25_TOOLTIP", _tooltipBtnObj.Get(), E_DIRECTION::BottomLeft, 0.f,
                                         0.f);
}

void PromotionPopup::OnClick_Btn_Use() {
    if (_requesting) return;
    if (_usedItemCount == 0 || !_character) {
        Close();
        return;
    }
    // Asked before _requesting is set, so a confirm turned away here leaves the buttons working.
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    _requesting = true;
    // The request runner's own steps (overlay, log, no callback on a failure),
    // with the failure seen here too, so the popup takes the next confirm.
    PromotionOverlay(true);
    pf::Ref<PromotionPopup> self(this);
    // The callback compares this copy with the member. The Ref alone would not do, since the same
    // popup object can be opened again for another character.
    const unsigned opening = _opening;
    RequestDelegate::request<EnhanceResult>(
        CharacterApi::Enhance(_character->characterClass, _usedItemCount), true,
        [self, opening](std::optional<RequestDelegateError> error, std::optional<EnhanceResult> result) {
            // Taken down before any test, so the overlay goes away on failure, on an empty reply
            // and when the popup no longer exists.
            PromotionOverlay(false);
            const bool same = self && self->_opening == opening;
            if (same) self->_requesting = false;
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            if (!result) return;
            // Static and run without looking at same, because the tickets have been spent whether
            // or not the popup is still there to show it.
            ApplyEnhance(*result);
            if (same) self->OnUsed(*result);
        });
}

void PromotionPopup::ApplyEnhance(const EnhanceResult& result) {
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    if (ZuUIL_CharacterDetail_Part_Normal* page = screen ? screen->p_partNormal() : nullptr)
        page->UpdateSelectedCharacter(result.character);
    if (const auto& inven = ZuPlayerInfo::Get().p_invenManager) inven->Update(result.invenGoods, true);
    // The entered character is matched by class; for any other character the entered record stays
    // as it is.
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    if (entered && entered->characterClass == result.character.characterClass)
        ZuPlayerInfo::Get().UpdateEnterCharacter(result.character);
}

void PromotionPopup::OnUsed(const EnhanceResult& result) {
    PromotionShow(_useObj.Get(), false);
    PromotionShow(_resultObj.Get(), true);
    // _character still holds the copy from the opening, as ApplyEnhance does not write to it. That
    // makes it the value before the tickets, while the reply carries the value after.
    PromotionText(_fromValueLabel.Get(), std::to_string(_character ? _character->enhanceExp : 0));
    PromotionText(_toValueLabel.Get(), std::to_string(result.character.enhanceExp));
}

// --- the template ---

void PromotionPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The names and nesting below must match the lookups in _OnCreate. Captions on buttons use
    // depth + 1 so they draw above the button's sprite.
    constexpr int depth = 60;
    auto button = [](pf::SceneObject& parent, const char* name, float x, float y) {
        return Hit<pf::ui::Sprite>(parent, name, x, y, 120, 70, depth)->gameObject();
    };
    Caption(root, "Label_SliderTitle", 0, 220, depth);
    pf::SceneObject* use = Place(root, "Use", 0, 0);
    button(*use, "Button_Tooltip", 260, 220);
    button(*use, "Button_Minus", -200, -60);
    button(*use, "Button_Plus", 200, -60);
    Caption(*use, "Label_Count", 0, -60, depth);
    for (const char* name : {"Slider_Min", "Slider_Max"}) {
        pf::SceneObject* bar = Place(*use, name, 0, 120);
        auto* fill = Place(*bar, "Foreground", 0, 0)->AddComponent<pf::ui::Sprite>();
        fill->SetDepth(depth);
        fill->SetDimensions(400, 30);
        // SetSlider drives the bar through this slider, and the foreground widget is the part that
        // shows the fill.
        bar->AddComponent<ZuUISlider>()->foregroundWidget = pf::Ref<pf::ui::Widget>(fill);
    }
    Caption(*use, "Label_State", 0, 160, depth + 1);
    pf::SceneObject* useButton = button(*use, "Button_Use", 0, -200);
    Caption(*useButton, "Label_Use", 0, 0, depth + 1);
    Place(*useButton, "Sprite_Icon", -50, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    pf::SceneObject* result = Place(root, "Result", 0, 0);
    Caption(*result, "Label_Desc", 0, 120, depth);
    Caption(*result, "Label_FromValue", -100, 0, depth);
    Caption(*result, "Label_ToValue", 100, 0, depth);
    Caption(*button(*result, "Button_Confirm", 0, -200), "Label_Confirm", 0, 0, depth + 1);
    root.AddComponent<PromotionPopup>();
}
