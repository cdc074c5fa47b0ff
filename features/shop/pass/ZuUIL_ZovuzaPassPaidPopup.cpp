/*
 * Sells pass steps, either a chosen number or a fixed package. New data stores the progress and
 * the episode's rows, and both reward lists are cut from those rows by point range. Plus and minus
 * change the count and its labels at once, while the costlier list rebuild goes through a single
 * delayed routine. A purchase copies what it needs, opens a confirmation and closes the popup, so
 * the answer never depends on the popup's own fields.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassPaidPopup.h"

#include <string>
#include <utility>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

void MakeTileList(pf::SceneObject& group) {
    pf::SceneObject* view = shop::PopupMakeChild(group, "ScrollView");
    view->AddComponent<pf::ui::Panel>();
    shop::PopupMakeChild(*view, "Grid")->AddComponent<pf::ui::Grid>();
    view->AddComponent<ZuUIScrollView>()->p_findAlreadyItem(false);
}

void MakeLabels(pf::SceneObject& group, std::initializer_list<const char*> names) {
    for (const char* name : names) shop::PopupMakeChild(group, name)->AddComponent<pf::ui::Label>();
}

// The group may be null when the template lacks it; the test is needed because the transform is
// read from it directly.
void SetGroupLabel(pf::SceneObject* group, const char* name, const std::string& text) {
    if (group) ZuUIComponent::SetLabel(group->transform(), name, text);
}

} // namespace

// Both groups use the same names for several children, such as "ScrollView" and "Btn_Purchase", so
// the create step searches within each group and not from the root. The popup component is added
// after all the children it looks up.
void ZuUIL_ZovuzaPassPaidPopup::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* level = shop::PopupMakeChild(root, "LevelPurchase");
    MakeTileList(*level);
    MakeLabels(*level, {"Label_Count", "Label", "Label_Desc", "Label_LevelPurchase", "Label_Shadow"});
    for (const char* name : {"Btn_Plus", "Btn_Minus", "Btn_Purchase"}) shop::PopupMakeChild(*level, name);
    pf::SceneObject* package = shop::PopupMakeChild(root, "15LevelPurchase");
    MakeTileList(*package);
    MakeLabels(*package, {"Label_LevelPurchase", "Label_Shadow", "Label_Desc"});
    shop::PopupMakeChild(*package, "Btn_Purchase");
    shop::PopupMakeChild(root, "Btn_Close");
    root.AddComponent<ZuUIL_ZovuzaPassPaidPopup>();
}

void ZuUIL_ZovuzaPassPaidPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    pf::SceneObject* level = shop::PopupChild(self, "LevelPurchase");
    pf::SceneObject* package = shop::PopupChild(self, "15LevelPurchase");
    _descLabel = shop::PopupFind<pf::ui::Label>(level, "Label_Desc");
    _countLabel = shop::PopupFind<pf::ui::Label>(level, "Label_Count");
    _assetPriceLabel = shop::PopupFind<pf::ui::Label>(level, "Label");
    _customPaidScrollView = shop::PopupFind<ZuUIScrollView>(level, "ScrollView");
    _packageScrollView = shop::PopupFind<ZuUIScrollView>(package, "ScrollView");
    ZuUIComponent::SetLabel(_descLabel.Get(), LocalizationDB::Dynamic("ZOVUZAPASS_LEVELUP_DESC_01"));
    // The title and its shadow are two separate labels and must carry the same text, so both are
    // set in one pass for each group.
    for (const char* name : {"Label_LevelPurchase", "Label_Shadow"}) {
        SetGroupLabel(level, name, LocalizationDB::Dynamic("ZOVUZAPASS_LEVELUP_TITLE_01"));
        SetGroupLabel(package, name, LocalizationDB::Dynamic("ZOVUZAPASS_LEVELUP_TITLE_02"));
    }
    SetGroupLabel(package, "Label_Desc", LocalizationDB::Dynamic("ZOVUZAPASS_LEVELUP_DESC_02"));
    // The button handlers hold this reference and test it before each call, so they don't rely on
    // a bare pointer to the popup.
    pf::Ref<ZuUIL_ZovuzaPassPaidPopup> me(this);
    if (pf::SceneObject* plus = shop::PopupChild(level, "Btn_Plus"))
        ZuUIButton::EventPress(plus, [me](bool pressed) {
            if (me) me->OnPressPlusButton(pressed);
        });
    if (pf::SceneObject* minus = shop::PopupChild(level, "Btn_Minus"))
        ZuUIButton::EventPress(minus, [me](bool pressed) {
            if (me) me->OnPressMinusButton(pressed);
        });
    if (pf::SceneObject* buy = shop::PopupChild(level, "Btn_Purchase"))
        ZuUIButton::EventClick(buy, [me] {
            if (me) me->OnClickCustomPaidButton();
        });
    if (pf::SceneObject* buy = shop::PopupChild(package, "Btn_Purchase"))
        ZuUIButton::EventClick(buy, [me] {
            if (me) me->OnClickPackagePaidButton();
        });
    SetCloseButton("Btn_Close");
    for (ZuUIScrollView* view : {_customPaidScrollView.Get(), _packageScrollView.Get()})
        if (view) view->SetTemplate(ZuUIL_ZovuzaPassRewardItem::TEMPLATE_NAME);
}

// Collects the rewards between the current points and the points after a purchase. The lower bound
// is exclusive because a row at the current points is already reached, and the upper bound is
// inclusive. At 250 points with 300 added, rows at 300, 400 and 500 qualify, while one at 600 does
// not. Without progress the range starts at 0.
std::vector<ZuUIL_ZovuzaPassRewardItem::Tile> ZuUIL_ZovuzaPassPaidPopup::TilesUpTo(std::int32_t addedPoints) const {
    std::vector<ZovuzaPassData> rows;
    const std::int32_t from = _bindProgress ? _bindProgress->point : 0;
    for (const ZovuzaPassData& row : _cachingDataList)
        if (row.point > from && row.point <= from + addedPoints) rows.push_back(row);
    std::vector<ZuUIL_ZovuzaPassRewardItem::Tile> tiles;
    for (const Duskwarden::Model::Goods& goods : ZuZovuzaPassManager::GetZovuzaPassRewardList(rows))
        tiles.push_back(ZuUIL_ZovuzaPassRewardItem::MakeTile(goods));
    return tiles;
}

void ZuUIL_ZovuzaPassPaidPopup::_SetData(const std::any& data) {
    const auto* progress = std::any_cast<Duskwarden::Model::ZovuzaPassProgress>(&data);
    if (!progress) return;
    const ZovuzaPassDB* table = GameDB::zovuzaPass();
    // The rows and the progress must both be stored before the package list is built, because
    // TilesUpTo reads the two members and takes no episode of its own.
    _cachingDataList = table ? table->GetEpisodeData(progress->episode) : std::vector<ZovuzaPassData>{};
    _bindProgress = *progress;
    _packageRewardInfoList = TilesUpTo(PACKAGE_ADD_POINT);
    if (_packageScrollView) {
        _packageScrollView->SetData(_packageRewardInfoList, true);
        _packageScrollView->RePosition(false);
    }
    // Holds the episode's total number of steps, not the number still for sale; the plus handler
    // subtracts the collected ones. A missing table gives 0, which blocks plus completely.
    MAX_ADD_COUNT = table ? table->GetZovuzaPassEpisodeCount(progress->episode) : 0;
    _currentCount = 0;
    SetCustomPaidLabel();
    _delayRun = false;
    // Built directly, without the delay, so the list for the reset count of 0 is empty as soon as
    // the data is set.
    SetCustomPaidScrollView();
}

void ZuUIL_ZovuzaPassPaidPopup::SetCustomPaidLabel() {
    ZuUIComponent::SetLabel(_descLabel.Get(), LocalizationDB::StringFormat("ZOVUZAPASS_LEVELUP_DESC_01", _currentCount));
    ZuUIComponent::SetLabel(_countLabel.Get(), std::to_string(_currentCount));
    // The price and the points gained are the same number, since PAID_PRICE serves as both: 3
    // steps show 300 here and add 300 points in the list and the purchase.
    ZuUIComponent::SetLabel(_assetPriceLabel.Get(), std::to_string(_currentCount * PAID_PRICE));
}

void ZuUIL_ZovuzaPassPaidPopup::SetCustomPaidScrollView() {
    ++_customListBuilds;
    _customRewardList.clear();
    if (_currentCount > 0) _customRewardList = TilesUpTo(_currentCount * PAID_PRICE);
    if (_customPaidScrollView) {
        _customPaidScrollView->SetData(_customRewardList, true);
        _customPaidScrollView->RePosition(false);
    }
}

// The button reports presses and releases, and only a press counts.
void ZuUIL_ZovuzaPassPaidPopup::OnPressPlusButton(bool isPress) {
    if (!isPress || !_bindProgress || MAX_ADD_COUNT < 1) return;
    // Integer division drops a step that is only partly filled. With 60 steps and 4250 points, 42
    // are collected and 18 remain, so the press that would make the count 19 is refused.
    if (_currentCount + 1 > MAX_ADD_COUNT - _bindProgress->point / PAID_PRICE) return;
    ++_currentCount;
    SetCustomPaidLabel();
    AskForListRefresh();
}

void ZuUIL_ZovuzaPassPaidPopup::OnPressMinusButton(bool isPress) {
    if (!isPress) return;
    if (_currentCount > 0) {
        --_currentCount;
        SetCustomPaidLabel();
    }
    // A press at 0 changes no label but still asks for the list.
    AskForListRefresh();
}

// Keeps at most one refresh waiting. A press during the wait only sets the flag, so a run of quick
// presses costs one rebuild and not one for each press.
void ZuUIL_ZovuzaPassPaidPopup::AskForListRefresh() {
    if (_refreshRoutine && _refreshRoutine.IsRunning()) {
        _delayRun = true;
        return;
    }
    _refreshRoutine = StartRoutine(DelaySetScrollView(SET_SCROLL_VIEW_DELAY));
}

// Presses at 0 s and 0.2 s show the flow: the wait ends at 0.3 s, finds the flag set, clears it
// and starts again, and the list is rebuilt at 0.6 s with the count as it is by then.
pf::Routine ZuUIL_ZovuzaPassPaidPopup::DelaySetScrollView(float delay) {
    co_await pf::WaitForSeconds(delay);
    if (_delayRun) {
        // Cleared before the restart, so the next wait ends in a rebuild unless another press
        // arrives.
        _delayRun = false;
        _refreshRoutine = StartRoutine(DelaySetScrollView(delay));
        co_return;
    }
    // The handle is dropped before the rebuild, so the next press starts a new wait instead of
    // flagging a finished one.
    _refreshRoutine = pf::RoutineHandle();
    SetCustomPaidScrollView();
}

void ZuUIL_ZovuzaPassPaidPopup::OnClickCustomPaidButton() {
    if (!_bindProgress || _currentCount <= 0) return;
    // The answer comes after this popup has closed and perhaps been given other data, so the
    // handler works on copies taken at the click. Any answer but OK buys nothing.
    const Duskwarden::Model::ZovuzaPassProgress progress = *_bindProgress;
    const std::int32_t points = _currentCount * PAID_PRICE;
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(LocalizationDB::StringFormat("ZOVUZAPASS_LEVELUP_PURCHASE_SP_01", _currentCount), std::string(),
                         ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [progress, points](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                             if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                 ZuZovuzaPassManager::Instance().RequestPaidPoint(progress, points, false, nullptr);
                         });
    Close();
}

// Follows the same path as the chosen steps but ignores the count: the points are fixed, and the
// true flag tells the manager that this is the package.
void ZuUIL_ZovuzaPassPaidPopup::OnClickPackagePaidButton() {
    if (!_bindProgress) return;
    const Duskwarden::Model::ZovuzaPassProgress progress = *_bindProgress;
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText("ZOVUZAPASS_LEVELUP_PURCHASE_SP_02", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                     [progress](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                                         if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                             ZuZovuzaPassManager::Instance().RequestPaidPoint(progress, PACKAGE_ADD_POINT,
                                                                                              true, nullptr);
                                     });
    Close();
}

void ZuUIL_ZovuzaPassPaidPopup::_Close() {
    if (_refreshRoutine) StopRoutine(_refreshRoutine);
    _refreshRoutine = pf::RoutineHandle();
    // A flag left set would make the next wait run a second time without a press.
    _delayRun = false;
    _customRewardList.clear();
    _packageRewardInfoList.clear();
    for (ZuUIScrollView* view : {_customPaidScrollView.Get(), _packageScrollView.Get()})
        if (view) view->SetData(std::vector<ZuUIL_ZovuzaPassRewardItem::Tile>{}, true);
}
