/*
 * Builds and runs the rows of the app popup's lists: item rows that open their text in the content
 * area, and category rows that fold a grid of item rows. A list hands a row its record through
 * SetData as a std::any, and the row derives its localization keys from the app, category and
 * number in it. Clicking an item row goes up to the popup to clear other marks, fills the content
 * area, then records the item as read and refreshes the home page's red dot. A category row keeps
 * its own pool of item rows and animates between open and closed with a routine. Init must come
 * before SetData, because it binds the widgets that SetData fills.
 */
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Item.h"

#include <algorithm>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Content.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Layer of the row body; texts and icons go one above it, the red dot two above, and a category's
// item background one below.
constexpr int kRowDepth = 34;

// The popup and home page a row sits in, found up its parents: rows are made
// while the codex popup itself is being made, before the popup manager holds it.
ZuUIL_CodexPopup_Home_Popup* RowPopup(const pf::Component& row) {
    return row.GetComponentInParent<ZuUIL_CodexPopup_Home_Popup>(true);
}

ZuUIL_CodexPopup_Home* RowHome(const pf::Component& row) {
    return row.GetComponentInParent<ZuUIL_CodexPopup_Home>(true);
}

// Localization keys use the enum's name in lower case, so renaming an enum value also changes the
// keys looked up for it.
std::string AppKey(ZuE_CODEX_HOME_APP_TYPE app) { return pf::ToLowerInvariant(PfEnumTable(app).ToString(app)); }

void RowText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The row's own sprite with a collider of its size, so touches find it.
void RowBody(pf::SceneObject& root, int width, int height) {
    auto* body = root.AddComponent<pf::ui::Sprite>();
    body->SetDimensions(width, height);
    body->SetDepth(kRowDepth);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(width), float(height), 0.f));
}

} // namespace

// --- item data ---

std::string ZuUIL_CodexPopup_Home_Popup_Item::ItemData::GetTitle() const {
    // The category is lowered as well: category "Abc" with num 3 gives "home_interaction_", the
    // app key, then "_abc_3_title".
    return LocalizationDB::Dynamic(
        pf::Format("home_interaction_{0}_{1}_{2}_title", AppKey(app), pf::ToLowerInvariant(category), num));
}

std::string ZuUIL_CodexPopup_Home_Popup_Item::ItemData::GetSub() const {
    return LocalizationDB::Dynamic(
        pf::Format("home_interaction_{0}_{1}_{2}_sub", AppKey(app), pf::ToLowerInvariant(category), num));
}

std::string ZuUIL_CodexPopup_Home_Popup_Item::ItemData::GetContent() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Without a player or user the nickname is an empty string, so the text is still formatted
    // with its one argument.
    const std::string nickname = player && player->p_user() ? player->p_user()->nickname : std::string();
    const pf::FormatArg args[] = {pf::FormatArg(nickname)};
    return LocalizationDB::StringFormat(
        pf::Format("home_interaction_{0}_{1}_{2}_content", AppKey(app), pf::ToLowerInvariant(category), num),
        LocalizationDB::Args(args));
}

std::string ZuUIL_CodexPopup_Home_Popup_CategoryItem::CategoryData::GetName() const {
    // Same pattern as an item's title but without the number, so category "Abc" ends in
    // "_abc_title".
    return LocalizationDB::Dynamic(
        pf::Format("home_interaction_{0}_{1}_title", AppKey(app), pf::ToLowerInvariant(category)));
}

// Here the category keeps its case, unlike in the text keys: "Abc" gives "Codex_Abc".
std::string ZuUIL_CodexPopup_Home_Popup_CategoryItem::CategoryData::GetIconName() const { return "Codex_" + category; }

// --- an item row ---

void ZuUIL_CodexPopup_Home_Popup_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // In a category's grid, whose cells are 80 high, a height of 76 leaves a gap of 4 between
    // rows.
    RowBody(root, 560, 76);
    Place(root, "Sprite_Reddot", -260, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(kRowDepth + 2);
    Caption(root, "Label_ItemTitle", -100, 12, kRowDepth + 1);
    Caption(root, "Label_Sub", -100, -18, kRowDepth + 1);
    Place(root, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kRowDepth + 1);
    root.AddComponent<ZuUIL_CodexPopup_Home_Popup_Item>();
}

// The whole row is the button: the click goes on the root object, whose collider RowBody made.
void ZuUIL_CodexPopup_Home_Popup_Item::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_CodexPopup_Home_Popup_Item> me(this);
    ZuUIButton::EventClick(go, [me] {
        if (me) me->OnClick_Btn();
    });
    _redDotObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Reddot"));
    ZuObjectFinder::FindComponent(go, "Label_ItemTitle", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Sub", _subLabel, false);
    _selectedObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Selected"));
}

// The pointer form of any_cast gives null for another type instead of throwing, so a wrong record
// leaves the row as it was.
void ZuUIL_CodexPopup_Home_Popup_Item::SetData(const std::any& data) {
    const auto* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    _itemData = *item;
    // Opens the row to clicks; _Clear closes it again.
    _bound = true;
    RowText(_titleLabel.Get(), StringUtil::LimitByte(item->GetTitle(), TITLE_BYTES, true));
    RowText(_subLabel.Get(), item->GetSub());
    ZuUIComponent::SetActive(_redDotObj.Get(),
                             ZuCodexManager::Instance().NeedRedDotForHome(item->app, item->category, item->num));
    // A row can be given a different item later, so a mark left from the previous one must not
    // carry over.
    ZuUIComponent::SetActive(_selectedObj.Get(), false);
}

void ZuUIL_CodexPopup_Home_Popup_Item::Select(bool isSelected) {
    ZuUIComponent::SetActive(_selectedObj.Get(), isSelected);
}

// Finds the popup through its parents, so the row must already sit under the popup when it is
// enabled; otherwise it does not subscribe.
void ZuUIL_CodexPopup_Home_Popup_Item::OnEnable() {
    ZuUIScrollViewItem::OnEnable();
    if (ZuUIL_CodexPopup_Home_Popup* popup = RowPopup(*this)) popup->Subscribe(this);
}

void ZuUIL_CodexPopup_Home_Popup_Item::OnDisable() {
    if (ZuUIL_CodexPopup_Home_Popup* popup = RowPopup(*this)) popup->Unsubscribe(this);
}

// The old _itemData stays in place, and it is _bound that stops a click from opening it.
void ZuUIL_CodexPopup_Home_Popup_Item::_Clear() {
    ZuUIComponent::SetActive(_redDotObj.Get(), false);
    ZuUIComponent::SetActive(_selectedObj.Get(), false);
    RowText(_titleLabel.Get(), "");
    RowText(_subLabel.Get(), "");
    _bound = false;
}

// The order matters. This row may itself be subscribed, so marking it before RaiseDeselect would
// let the broadcast remove its own mark. The content area's SetData raises no deselection, so the
// mark survives the filling.
void ZuUIL_CodexPopup_Home_Popup_Item::_OnClick_Btn() {
    if (!_bound) return;
    ZuUIL_CodexPopup_Home_Popup* popup = RowPopup(*this);
    if (popup) popup->RaiseDeselect(false);
    Select(true);
    if (popup && popup->p_content()) popup->p_content()->SetData(_itemData);
    ZuUIComponent::SetActive(_redDotObj.Get(), false);
    // The item is recorded as read before the home page checks its red dot, so that check can take
    // this click into account.
    ZuCodexManager::Instance().ReadHomeItem(_itemData.app, _itemData.category, _itemData.num);
    if (ZuUIL_CodexPopup_Home* home = RowHome(*this)) home->CheckRedDot();
}

// --- a category row ---

void ZuUIL_CodexPopup_Home_Popup_CategoryItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    RowBody(root, 560, 60);
    Caption(root, "Label_Title", -100, 0, kRowDepth + 1);
    Place(root, "Sprite_Icon", -240, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kRowDepth + 1);
    Place(root, "Sprite_Arrow", 240, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kRowDepth + 1);
    // Scaling this container folds the grid and its background together, while the header's title,
    // icon and arrow keep their size.
    pf::SceneObject* container = Place(root, "CategoryItem", 0, -70);
    auto* grid = Place(*container, "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    // UpdateCollider has the same 80 per item written into its sums, so a new cell height must be
    // changed there too.
    grid->cellHeight = 80.f;
    Place(*container, "Sprite_Bg_03", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kRowDepth - 1);
    root.AddComponent<ZuUIL_CodexPopup_Home_Popup_CategoryItem>();
}

void ZuUIL_CodexPopup_Home_Popup_CategoryItem::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_CodexPopup_Home_Popup_CategoryItem> me(this);
    ZuUIButton::EventClick(go, [me] {
        if (me) me->OnClick_Btn();
    });
    // Kept because UpdateCollider resizes it for the number of items in the category.
    _collider = pf::Ref<pf::BoxCollider>(go->GetComponent<pf::BoxCollider>());
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Icon", _iconSprite, false);
    if (pf::SceneObject* arrow = ZuObjectFinder::FindChild(go, "Sprite_Arrow"))
        _arrowSpriteTransform = pf::Ref<pf::Transform>(arrow->transform());
    if (pf::SceneObject* container = ZuObjectFinder::FindChild(go, "CategoryItem")) {
        _itemContainerTransform = pf::Ref<pf::Transform>(container->transform());
        ZuObjectFinder::FindComponent(container, "Grid", _itemContainerGrid, false);
        if (auto* bg = ZuObjectFinder::FindComponent<pf::ui::Sprite>(container, "Sprite_Bg_03", false))
            _itemContainerBgWidget = pf::Ref<pf::ui::Widget>(bg);
    }
}

// Shows a category fully open, whatever state the row was left in. UpdateItem comes before the
// open state is applied, so the scroll view is laid out again with the new rows in place.
void ZuUIL_CodexPopup_Home_Popup_CategoryItem::SetData(const std::any& data) {
    const auto* category = std::any_cast<CategoryData>(&data);
    if (!category) return;
    _categoryData = *category;
    UpdateCollider();
    UpdateTitle();
    UpdateItem();
    _openState = ZuE_OPEN_STATE::Opened;
    UpdateUIForOpenState(1.f);
}

// Stretches the touch area downwards over the item rows. With 3 items the centre is at -130 and
// the height is 300, so it spans 20 to -280; with none it spans 20 to -40. The top edge stays at
// 20 for any count, because each item adds 80 to the height and moves the centre down by 40.
void ZuUIL_CodexPopup_Home_Popup_CategoryItem::UpdateCollider() {
    pf::BoxCollider* collider = _collider.Get();
    if (!collider) return;
    const float n = static_cast<float>(_categoryData.itemDatas.size());
    collider->SetCenter(pf::Vector3(0.f, n * -40.f - 10.f, 0.f));
    const pf::Vector3 size = collider->Size();
    collider->SetSize(pf::Vector3(size.x, n * 80.f + 60.f, size.z));
}

void ZuUIL_CodexPopup_Home_Popup_CategoryItem::UpdateTitle() {
    RowText(_titleLabel.Get(), _categoryData.GetName());
    if (pf::ui::Sprite* icon = _iconSprite.Get()) icon->SetSpriteName(_categoryData.GetIconName());
}

// Item rows are pooled: the list grows to the largest count needed and never shrinks. Without a
// grid there is nowhere to put them and nothing happens.
void ZuUIL_CodexPopup_Home_Popup_CategoryItem::UpdateItem() {
    pf::ui::Grid* grid = _itemContainerGrid.Get();
    if (!grid) return;
    const std::size_t count = _categoryData.itemDatas.size();
    while (_itemList.size() < count) {
        auto* row = ZuUIManager::Instance().CreateUI<ZuUIL_CodexPopup_Home_Popup_Item>(
            grid->gameObject(), ZuUIL_CodexPopup_Home_Popup_Item::TEMPLATE_NAME, false);
        // Stops when a row can't be made; the list would not grow, so the loop would otherwise not
        // end.
        if (!row) break;
        row->Init();
        _itemList.emplace_back(row);
    }
    for (std::size_t i = 0; i < _itemList.size(); ++i) {
        ZuUIL_CodexPopup_Home_Popup_Item* row = _itemList[i].Get();
        if (!row) continue;
        // With 5 pooled rows and 3 items, rows 0 to 2 are filled and rows 3 and 4 are hidden for
        // later use.
        const bool shown = i < count;
        row->gameObject()->SetActive(shown);
        if (shown) row->SetData(std::any(_categoryData.itemDatas[i]));
    }
    grid->Reposition();
    // One cell per item plus 20 spare: 3 items give 80 * 3 + 20 = 260.
    if (pf::ui::Widget* bg = _itemContainerBgWidget.Get())
        bg->SetHeight(static_cast<int>(grid->cellHeight * static_cast<float>(count)) + 20);
}

// Draws one step of the fold, where 0 is closed and 1 is open. The container is scaled in height
// only, and the clamp keeps a frame that runs past the end from stretching or flipping it. The
// arrow turns from 90 degrees when closed to 0 when open, so it stands at 45 halfway.
void ZuUIL_CodexPopup_Home_Popup_CategoryItem::UpdateUIForOpenState(float progress) {
    const float p = std::clamp(progress, 0.f, 1.f);
    if (pf::Transform* container = _itemContainerTransform.Get()) container->SetLocalScale(pf::Vector3(1.f, p, 1.f));
    if (pf::Transform* arrow = _arrowSpriteTransform.Get())
        arrow->SetLocalEulerAngles(pf::Vector3(0.f, 0.f, 90.f - 90.f * progress));
    // Changing the fold moves whatever lies below this row, so the popup lays its scroll view out
    // again. SetData also gets here, possibly while the popup is hidden, and then no routine is
    // started.
    ZuUIL_CodexPopup_Home_Popup* popup = RowPopup(*this);
    if (popup && popup->gameObject()->ActiveInHierarchy())
        popup->StartRoutine(popup->RepositionScrollView(), "RepositionScrollView");
}

void ZuUIL_CodexPopup_Home_Popup_CategoryItem::_OnClick_Btn() {
    // Clicks during the animation are dropped, so a second OpenEffect can't start from here and
    // work against the first.
    if (_openState == ZuE_OPEN_STATE::Progress) return;
    StartRoutine(OpenEffect(_openState == ZuE_OPEN_STATE::Opened ? ZuE_OPEN_STATE::Closed : ZuE_OPEN_STATE::Opened),
                 "OpenEffect");
}

// Runs the fold over OPEN_TIME and holds the state at Progress until it ends. The first step is
// drawn at once from the starting side: 1 when closing, 0 when opening.
pf::Routine ZuUIL_CodexPopup_Home_Popup_CategoryItem::OpenEffect(ZuE_OPEN_STATE target) {
    const bool closing = target == ZuE_OPEN_STATE::Closed;
    _openState = ZuE_OPEN_STATE::Progress;
    float elapsed = 0.f;
    UpdateUIForOpenState(closing ? 1.f : 0.f);
    for (;;) {
        co_await pf::NextFrame{};
        // Tested before the time is added, so the frame that passes OPEN_TIME is still drawn, at
        // the clamped end scale, and the state changes one frame later.
        if (elapsed > OPEN_TIME) {
            _openState = target;
            co_await pf::NextFrame{};
            co_return;
        }
        elapsed += pf::Time::DeltaTime();
        UpdateUIForOpenState(closing ? 1.f - elapsed / OPEN_TIME : elapsed / OPEN_TIME);
    }
}

// Reaches just this category's own rows, hidden pooled ones included, without going through the
// popup's subscriptions.
void ZuUIL_CodexPopup_Home_Popup_CategoryItem::AllDeselectItem() {
    for (const auto& row : _itemList)
        if (row) row->Select(false);
}
