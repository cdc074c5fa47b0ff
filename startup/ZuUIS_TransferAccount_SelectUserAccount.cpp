/*
 * Lets the player pick one account from the old-account check and asks the server to join the old
 * identity to it. BuildChildren makes the objects, _SetUI finds them by name and hands the hidden
 * item to the scroll view as template, and _Show fills the list. The items report back through
 * SelectItem, so the screen holds the single choice that OnClick_Confirm sends. That choice is a
 * reference to an item, not a copy of its account, and it is checked again before use.
 */
#include "startup/ZuUIS_TransferAccount_SelectUserAccount.h"

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/DateTimeString.h"
#include "net/api/EndpointApi.h"
#include "net/api/TransferAccountApi.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

PF_JSON_FIELDS(ZuUIS_TransferAccount_SelectUserAccount::SelectAccountRequestResult, transferSuccess);

namespace {

// Shared by the clip region, the grid cells, the item's sprite and its collider, so these change
// together. The x offsets of the item's labels are plain numbers in BuildChildren and have to be
// adjusted by hand.
constexpr int kItemWidth = 400;
constexpr int kItemHeight = 80;

pf::ui::Label* AddLabel(pf::SceneObject& parent, const char* name, float x, float y, int depth) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
    auto* label = child->AddComponent<pf::ui::Label>();
    label->SetDepth(depth);
    return label;
}

} // namespace

// --- the list's item ---

void ZuUIS_TransferAccount_SelectUserAccount_Item::_Init() {
    ZuObjectFinder::FindComponent(gameObject(), "Label_NicName", _lblNicName, false);
    ZuObjectFinder::FindComponent(gameObject(), "Label_Time", _lblTime, false);
    pf::Ref<ZuUIS_TransferAccount_SelectUserAccount_Item> self(this);
    // The object's name is the key of this tab within the group, and SetData activates the tab by
    // the same name; items therefore need distinct names that don't change after this call.
    ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::S_TransferAccount, gameObject(), gameObject()->Name(), [self] {
        if (auto* item = self.Get()) item->OnClick();
    });
}

void ZuUIS_TransferAccount_SelectUserAccount_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. After the reset p_info returns null, which the confirm handler treats as no
    // choice.
    const auto* info = std::any_cast<UserApi::WholeNickname>(&data);
    if (!info) {
        _info.reset();
        return;
    }
    // Stored before the selection below, because SelectItem reads p_info to write the title. It is
    // a copy, so the item doesn't depend on how long the passed data lives.
    _info = *info;
    // Searched for at the first valid data and then kept; OnClick relies on it and does nothing
    // while it is empty.
    if (!_root) _root = pf::Ref<ZuUIS_TransferAccount_SelectUserAccount>(
                    gameObject()->GetComponentInParent<ZuUIS_TransferAccount_SelectUserAccount>(true));
    if (pf::ui::Label* name = _lblNicName.Get()) name->SetText(_info->nickname);
    // With accounts A, B and C filled in that order, A finds no choice and takes it, then B and C
    // find A and leave it alone. A choice that still exists when the list is filled again is kept
    // too.
    if (ZuUIS_TransferAccount_SelectUserAccount* root = _root.Get(); root && !root->p_selectItem()) {
        root->SelectItem(this);
        // SelectItem only sets the choice and the title; the marker is the tab's, so it has to be
        // switched on separately here. A touch goes through the tab itself.
        ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::S_TransferAccount, gameObject()->Name());
    }
    if (pf::ui::Label* time = _lblTime.Get()) time->SetText(DateTimeString::GetElapsedTime(_info->lastLogin));
}

void ZuUIS_TransferAccount_SelectUserAccount_Item::OnClick() {
    if (ZuUIS_TransferAccount_SelectUserAccount* root = _root.Get()) root->SelectItem(this);
}

// --- the screen ---

void ZuUIS_TransferAccount_SelectUserAccount::BuildChildren(pf::SceneObject& screen) {
    // The child names in this function are the ones _SetUI and the item's _Init search for, so
    // renaming one here breaks that lookup.
    AddLabel(screen, "Label_Title", 0, 250, 53);
    AddLabel(screen, "Label_Desc", 0, 210, 53);
    AddLabel(screen, "Label_Desc_2", 0, -170, 53);

    pf::SceneObject* list = pf::CreateChild(screen, "ScrollView");
    list->transform()->SetLocalPosition(pf::Vector3(0.f, 20.f, 0.f));
    auto* panel = list->AddComponent<pf::ui::Panel>();
    panel->SetDepth(55);
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    // 3 * 80 = 240 units high, room for three rows; further accounts are reached by scrolling.
    panel->SetBaseClipRegion({0.f, 0.f, float(kItemWidth), 3.f * kItemHeight});
    pf::SceneObject* grid = pf::CreateChild(*list, "Grid");
    grid->transform()->SetLocalPosition(pf::Vector3(0.f, float(kItemHeight), 0.f));
    auto* layout = grid->AddComponent<pf::ui::Grid>();
    layout->cellWidth = float(kItemWidth);
    layout->cellHeight = float(kItemHeight);
    layout->arrangement = pf::ui::Grid::Arrangement::Vertical;
    list->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;

    // A child of the screen and not of the grid, so the template itself doesn't take up a row in
    // the list.
    pf::SceneObject* item = pf::CreateChild(screen, "ButtonItem");
    auto* sprite = item->AddComponent<pf::ui::Sprite>();
    // 80 - 4 = 76 leaves a gap of 4 between neighbouring rows. The collider below has the same
    // size, so a touch in the gap hits neither item.
    sprite->SetDimensions(kItemWidth, kItemHeight - 4);
    sprite->SetDepth(56);
    item->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(kItemWidth), float(kItemHeight - 4), 0.f));
    AddLabel(*item, "Label_NicName", -80, 0, 57);
    AddLabel(*item, "Label_Time", 120, 0, 57);
    pf::CreateChild(*item, "Selected")->AddComponent<pf::ui::Sprite>()->SetDepth(57);
    item->AddComponent<ZuUIS_TransferAccount_SelectUserAccount_Item>();

    pf::SceneObject* confirm = pf::CreateChild(screen, "Button_Confirm");
    confirm->transform()->SetLocalPosition(pf::Vector3(0.f, -240.f, 0.f));
    auto* button = confirm->AddComponent<pf::ui::Sprite>();
    button->SetDimensions(200, 80);
    button->SetDepth(52);
    confirm->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(200.f, 80.f, 0.f));
    AddLabel(*confirm, "Label", 0, 0, 53);
}

void ZuUIS_TransferAccount_SelectUserAccount::_OnBackPopup() { ChangeUI(ZuE_TRANSFER_TYPE::Migration_Android); }

void ZuUIS_TransferAccount_SelectUserAccount::_SetUI() {
    ZuObjectFinder::FindComponent(gameObject(), "Label_Title", _lblTitle, false);
    if (ZuUIScrollView* view = ZuObjectFinder::FindComponent(gameObject(), "ScrollView", _scrollView, false)) {
        pf::SceneObject* item = ZuObjectFinder::FindChild(gameObject(), "ButtonItem");
        // The template is switched off before the view gets it, so it isn't seen as a stray entry
        // on the screen.
        if (item) item->SetActive(false);
        view->p_findAlreadyItem(false);
        view->SetTemplate(item);
    }
    BindButton("Button_Confirm", "Pd_Mig16", [this] { OnClick_Confirm(); });
    SetLabel("Label_Desc", "Pd_Mig15");
    SetLabel("Label_Desc_2", "Pd_Mig17");
}

void ZuUIS_TransferAccount_SelectUserAccount::_Show() {
    ZuUIScrollView* view = _scrollView.Get();
    const OldAuthCheckResult* result = Result();
    // If the view or the result is missing, the list keeps what it had, but the screen is still
    // shown by the base call below.
    if (view && result) {
        view->SetData(result->wholeNicknameList);
        if (pf::ui::Grid* grid = view->p_uiGrid()) grid->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
    }
    ZuUIS_TransferAccount_Base::_Show();
}

void ZuUIS_TransferAccount_SelectUserAccount::_Close() { ZuUIS_TransferAccount_Base::_Close(); }

void ZuUIS_TransferAccount_SelectUserAccount::SelectItem(ZuUIS_TransferAccount_SelectUserAccount_Item* item) {
    // A null item is allowed: it clears the choice and empties the title. An item without data
    // becomes the choice as well, but also with an empty title.
    _selectItem = pf::Ref<ZuUIS_TransferAccount_SelectUserAccount_Item>(item);
    const UserApi::WholeNickname* info = item ? item->p_info() : nullptr;
    if (pf::ui::Label* title = _lblTitle.Get()) title->SetText(info ? info->nickname : "");
}

void ZuUIS_TransferAccount_SelectUserAccount::OnClick_Confirm() {
    ZuUIS_TransferAccount_SelectUserAccount_Item* item = _selectItem.Get();
    // The account is read from the item at the click, so what is sent is the data the item holds
    // now.
    const UserApi::WholeNickname* chosen = item ? item->p_info() : nullptr;
    const OldAuthCheckResult* result = Result();
    // Covers an item that no longer exists, an item without data and a missing old account; all
    // three give the same warning and send nothing.
    if (!chosen || !result) {
        ZuLogger::LogWarning("[ZuUIS_TransferAccount_SelectUserAccount.OnClick_Confirm] no account chosen");
        return;
    }
    pf::Ref<ZuUIS_TransferAccount_SelectUserAccount> self(this);
    dw::endpoint::Request<SelectAccountRequestResult>(
        TransferAccountApi::confirm(chosen->userNum, result->userIdentity.userNum),
        [self](const SelectAccountRequestResult& reply) {
            if (auto* screen = self.Get()) screen->OnConfirmResult(reply);
        },
        {}, false);
}

void ZuUIS_TransferAccount_SelectUserAccount::OnConfirmResult(const SelectAccountRequestResult& result) {
    // A refusal changes nothing here: the stored number and the choice stay, and the player can
    // confirm again or pick another account.
    if (!result.transferSuccess) return;
    // Removed before the exit action runs, so that action doesn't meet the old number; this
    // happens even if there is no root to run it.
    ZuUserConfig::Instance().RemoveEncryptedUserNum();
    if (ZuUIS_TransferAccount* root = p_root()) root->RunExitCall();
}
