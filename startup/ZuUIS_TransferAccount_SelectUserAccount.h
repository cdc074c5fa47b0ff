#pragma once
// The choice of an account of the current distribution to join the old
// identity to. Each show fills the list "ScrollView" (items made from the
// screen's hidden child "ButtonItem") with the old-account check's
// accounts, puts the list's grid back to its start, and the first item
// filled in becomes the chosen one, its nickname on "Label_Title". A touch
// on another item chooses it (its tab in the group S_TransferAccount shows
// the marker). "Button_Confirm" joins the chosen account; on success the
// stored encrypted user number is cleared and the exit action runs. Back
// returns to the Android migration choice.
//
// Decided: an item finds its screen among its own parents (the list sits in
// the screen), which is the screen the start scene's transfer host shows,
// without asking the start scene's current step.
#include <any>

#include "net/api/UserApi.h"
#include "startup/ZuUIS_TransferAccount.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf::ui {
class Label;
}
class ZuUIScrollView;
class ZuUIS_TransferAccount_SelectUserAccount;

class ZuUIS_TransferAccount_SelectUserAccount_Item : public ZuUIScrollViewItem {
public:
    ZuUIS_TransferAccount_SelectUserAccount_Item() = default;
    // A copy finds its labels and its screen again.
    ZuUIS_TransferAccount_SelectUserAccount_Item(const ZuUIS_TransferAccount_SelectUserAccount_Item& other)
        : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // Data that is not a UserApi::WholeNickname leaves the item empty.
    void SetData(const std::any& data) override;
    void OnClick() override;

    const UserApi::WholeNickname* p_info() const { return _info ? &*_info : nullptr; }

protected:
    void _Init() override;

private:
    std::optional<UserApi::WholeNickname> _info;
    pf::Ref<pf::ui::Label> _lblNicName;
    pf::Ref<pf::ui::Label> _lblTime;
    pf::Ref<ZuUIS_TransferAccount_SelectUserAccount> _root;
};

class ZuUIS_TransferAccount_SelectUserAccount : public ZuUIS_TransferAccount_Base {
public:
    struct SelectAccountRequestResult {
        bool transferSuccess = false;
    };

    // The list, its grid and the item template, for the host's template.
    static void BuildChildren(pf::SceneObject& screen);

    ZuUIS_TransferAccount_SelectUserAccount() = default;
    ZuUIS_TransferAccount_SelectUserAccount(const ZuUIS_TransferAccount_SelectUserAccount& other)
        : ZuUIS_TransferAccount_Base(other) {}

    ZuE_TRANSFER_TYPE GetType() const override { return ZuE_TRANSFER_TYPE::SelectUserAccount; }
    void _OnBackPopup() override;
    void _SetUI() override;
    void _Show() override;
    void _Close() override;

    void SelectItem(ZuUIS_TransferAccount_SelectUserAccount_Item* item);
    void OnClick_Confirm();
    // The reply's effect.
    void OnConfirmResult(const SelectAccountRequestResult& result);

    ZuUIS_TransferAccount_SelectUserAccount_Item* p_selectItem() const { return _selectItem.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<ZuUIS_TransferAccount_SelectUserAccount_Item> _selectItem;
};
