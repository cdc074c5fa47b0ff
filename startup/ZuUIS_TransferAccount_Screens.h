#pragma once
// The account-transfer screens that only explain and lead on: the two
// transfer notices, the MobTech migration notice and the two migration
// choices. Each binds its buttons (with their "Label" texts) and labels in
// _SetUI, from text-database keys; see ZuUIS_TransferAccount.h for the host.
//
// - NoticeTransfer_Android / _IOS: the store page or the help page, or on to
//   the code issue; back runs the exit action.
// - NoticeMigration: on to the migration choice (MobTech identities only) or
//   leave with the exit action; its "do not show again" toggle copies each
//   change to ZuPlayerInfo::p_transferAccountSave, is turned off on every
//   show, and is hidden together with its caption. Back runs the exit action.
// - Migration_Android: the account choice (only with accounts to choose) or
//   the code entry; with no accounts the code button moves to the middle.
// - Migration_IOS: the code entry. Back on both: the migration notice.
#include "startup/ZuUIS_TransferAccount.h"

class ZuUIS_TransferAccount_NoticeTransfer_Android : public ZuUIS_TransferAccount_Base {
public:
    ZuE_TRANSFER_TYPE GetType() const override { return ZuE_TRANSFER_TYPE::NoticeTransfer_Android; }
    void _OnBackPopup() override;
    void _SetUI() override;
    void _Show() override;
    void _Close() override;
};

class ZuUIS_TransferAccount_NoticeTransfer_IOS : public ZuUIS_TransferAccount_Base {
public:
    ZuE_TRANSFER_TYPE GetType() const override { return ZuE_TRANSFER_TYPE::NoticeTransfer_IOS; }
    void _OnBackPopup() override;
    void _SetUI() override;
    void _Show() override;
    void _Close() override;
};

namespace pf::ui {
class Toggle;
}

class ZuUIS_TransferAccount_NoticeMigration : public ZuUIS_TransferAccount_Base {
public:
    ZuUIS_TransferAccount_NoticeMigration() = default;
    ZuUIS_TransferAccount_NoticeMigration(const ZuUIS_TransferAccount_NoticeMigration& other)
        : ZuUIS_TransferAccount_Base(other) {}

    ZuE_TRANSFER_TYPE GetType() const override { return ZuE_TRANSFER_TYPE::NoticeMigration; }
    void _OnBackPopup() override;
    void _SetUI() override;
    void _Show() override;
    void _Close() override;

    void OnChange_Check();

private:
    pf::Ref<pf::ui::Toggle> _toggleCheck;
};

class ZuUIS_TransferAccount_Migration_Android : public ZuUIS_TransferAccount_Base {
public:
    ZuE_TRANSFER_TYPE GetType() const override { return ZuE_TRANSFER_TYPE::Migration_Android; }
    void _OnBackPopup() override;
    void _SetUI() override;
    void _Show() override;
    void _Close() override;
};

class ZuUIS_TransferAccount_Migration_IOS : public ZuUIS_TransferAccount_Base {
public:
    ZuE_TRANSFER_TYPE GetType() const override { return ZuE_TRANSFER_TYPE::Migration_IOS; }
    void _OnBackPopup() override;
    void _SetUI() override;
    void _Show() override;
    void _Close() override;
};
