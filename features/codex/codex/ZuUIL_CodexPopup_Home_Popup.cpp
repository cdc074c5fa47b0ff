/*
 * Builds and runs the popup that lists the contents of one home app. Init is called once by the
 * home page and must come before SetData, which resets the popup, turns the app's records into
 * numbered rows and shows either a plain list or a list of categories. A column of app buttons
 * inside the popup switches to another app through OpenPopup. Closing works from the inside out,
 * the content view first and the popup after it, and the home page's Close drives it for clicks as
 * well as for the back key. Rows register themselves to be told when the selection is dropped.
 */
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup.h"

#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Content.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Item.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuAnimator.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// Base depth, used by the dark backdrop. The lists are one above it, the title and buttons two,
// the highlights three and the red dots four.
constexpr int kAppPopupDepth = 30;
constexpr float kAppPopupAnimTime = 0.2f;

// Built once and shared through the static reference. The opening state is the default one, so
// SetData does not start it by name but waits for its end; Close plays the closing state by name.
pf::AnimatorController* AppPopupController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("UIL_Codex_Home_Popup");
        auto& layer = controller->Layer(0);
        layer.AddState("Codex_PopUpOpen", pf::AnimationClip::Create("Codex_PopUpOpen", kAppPopupAnimTime))
            .defaultState = true;
        layer.AddState("Codex_PopUpClose", pf::AnimationClip::Create("Codex_PopUpClose", kAppPopupAnimTime));
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

ZuUIL_CodexPopup_Home* AppPopupHome() {
    auto* codex = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>();
    return codex ? codex->p_home() : nullptr;
}

// Makes a list 600 by 600 that scrolls vertically. Plain items go in a grid with a fixed row
// height of 80, so seven and a half rows fit; categories go in a one-column table, which takes
// rows of different heights.
pf::SceneObject* ScrollList(pf::SceneObject& parent, const char* name, bool table) {
    pf::SceneObject* view = dw::templates::Place(parent, name, 200, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(kAppPopupDepth + 1);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 600.f, 600.f});
    // Half the clip height is 300, so a start at 280 puts the container 20 below the upper edge.
    pf::SceneObject* container = dw::templates::Place(*view, table ? "Table" : "Grid", 0, 280);
    if (table) {
        container->AddComponent<pf::ui::Table>()->columns = 1;
    } else {
        auto* grid = container->AddComponent<pf::ui::Grid>();
        grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
        grid->cellHeight = 80.f;
    }
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    return view;
}

} // namespace

void ZuUIL_CodexPopup_Home_Popup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(AppPopupController());
    root.AddComponent<ZuAnimator>();
    dw::templates::Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, kAppPopupDepth);
    pf::SceneObject* frame = Place(root, "Frame", 0, 0);
    Caption(*frame, "Label_Title", 0, 320, kAppPopupDepth + 2);
    dw::templates::Hit<pf::ui::Sprite>(*frame, "Button_Popup_Close", 560, 320, 60, 60, kAppPopupDepth + 2);
    float y = 240;
    for (ZuE_CODEX_HOME_APP_TYPE app : PfEnumTable(ZuE_CODEX_HOME_APP_TYPE{}).Values()) {
        // None gets no button. The other five stand in a column at y 240, 120, 0, -120 and -240.
        if (app == ZuE_CODEX_HOME_APP_TYPE::None) continue;
        // The same names as on the home page, because the same button component reads its app from
        // them.
        const std::string name = "Button_" + PfEnumTable(app).ToString(app);
        auto* button = dw::templates::Hit<pf::ui::Sprite>(root, name.c_str(), -540, y, 100, 100, kAppPopupDepth + 2);
        y -= 120;
        Place(*button->gameObject(), "Sprite_Reddot", 40, 40)
            ->AddComponent<pf::ui::Sprite>()
            ->SetDepth(kAppPopupDepth + 4);
        auto* selected = Place(*button->gameObject(), "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>();
        selected->SetType(pf::ui::SpriteType::Filled);
        selected->SetDepth(kAppPopupDepth + 3);
        button->gameObject()->AddComponent<ZuUIL_CodexPopup_App>();
    }
    ScrollList(*Place(root, "Item", 0, 0), "ScrollView_Item", false);
    ScrollList(*Place(root, "Category", 0, 0), "ScrollView_Category", true);
    ZuUIL_CodexPopup_Home_Popup_Content::BuildTemplate(*Place(root, "Content", 0, 0));
    root.AddComponent<ZuUIL_CodexPopup_Home_Popup>();
}

// Finds the children and connects the clicks. It ends by deactivating the object, after the
// content view has had its own Init.
void ZuUIL_CodexPopup_Home_Popup::Init() {
    pf::SceneObject* go = gameObject();
    _animator = pf::Ref<ZuAnimator>(go->GetComponent<ZuAnimator>());
    pf::SceneObject* frame = ZuObjectFinder::FindChild(go, "Frame");
    if (frame) ZuObjectFinder::FindComponent(frame, "Label_Title", _titleLabel, false);
    pf::Ref<ZuUIL_CodexPopup_Home_Popup> me(this);
    // The backdrop closes one layer per click, unlike the close button below, which leaves the
    // popup altogether.
    ZuUIButton::EventClick(go, "Sprite_Black", [me] {
        if (me) me->OnClick_Btn_Content_Close();
    });
    if (frame)
        ZuUIButton::EventClick(frame, "Button_Popup_Close", [me] {
            if (me) me->OnClick_Btn_Close();
        });
    for (ZuE_CODEX_HOME_APP_TYPE app : PfEnumTable(ZuE_CODEX_HOME_APP_TYPE{}).Values()) {
        pf::SceneObject* button = ZuObjectFinder::FindChild(go, "Button_" + PfEnumTable(app).ToString(app));
        auto* component = button ? button->GetComponent<ZuUIL_CodexPopup_App>() : nullptr;
        if (!component) continue;
        // These buttons go to the popup's own OpenPopup, which moves the home page's highlight as
        // well.
        component->Init([me](ZuE_CODEX_HOME_APP_TYPE opened) {
            if (me) me->OpenPopup(opened);
        });
        _appDic.Set(app, pf::Ref<ZuUIL_CodexPopup_App>(component));
    }
    _itemObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Item"));
    _categoryObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Category"));
    if (_itemObj) ZuObjectFinder::FindComponent(_itemObj.Get(), "ScrollView_Item", _itemScrollView, false);
    if (_categoryObj)
        ZuObjectFinder::FindComponent(_categoryObj.Get(), "ScrollView_Category", _categoryScrollView, false);
    // Each list gets its row template here, before SetData first hands it rows.
    if (ZuUIScrollView* list = _itemScrollView.Get())
        list->SetTemplate(ZuUIL_CodexPopup_Home_Popup_Item::TEMPLATE_NAME);
    if (ZuUIScrollView* list = _categoryScrollView.Get())
        list->SetTemplate(ZuUIL_CodexPopup_Home_Popup_CategoryItem::TEMPLATE_NAME);
    ZuObjectFinder::FindComponent(go, "Content", _content, false);
    if (ZuUIL_CodexPopup_Home_Popup_Content* content = _content.Get()) content->Init();
    _curRunApp = ZuE_CODEX_HOME_APP_TYPE::None;
    go->SetActive(false);
}

void ZuUIL_CodexPopup_Home_Popup::SetData(const ZuCodexAppData* data) {
    // With no record, the popup keeps what it is showing; nothing has been cleared yet.
    if (!data) return;
    // Switching apps inside the open popup comes through here too, so the old lists, content and
    // selection have to go first.
    Clear();
    gameObject()->SetActive(true);
    // Has to follow Clear, which sets it back to None; the highlights below compare against it.
    _curRunApp = data->appType;
    for (auto& [app, button] : _appDic)
        if (button) button->Select(app == _curRunApp);
    if (pf::ui::Label* title = _titleLabel.Get()) title->SetText(data->GetAppName());
    using ItemData = ZuUIL_CodexPopup_Home_Popup_Item::ItemData;
    using CategoryData = ZuUIL_CodexPopup_Home_Popup_CategoryItem::CategoryData;
    std::vector<ItemData> items;
    std::vector<CategoryData> categories;
    for (const auto& [name, records] : data->categoryDic) {
        // Emptied per category, so one category's rows do not run into the next. Numbers start
        // again at 1: categories with 2 and 3 records number their rows 1, 2 and 1, 2, 3.
        items.clear();
        for (std::size_t i = 0; i < records.size(); ++i)
            items.push_back(ItemData{data->appType, name, static_cast<std::int32_t>(i + 1), records[i]});
        if (data->existCategory) categories.push_back(CategoryData{data->appType, name, items});
    }
    // Without headers the file is meant to hold one category: the last one
    // walked is the list.
    ZuUIComponent::SetActive(_categoryObj.Get(), data->existCategory);
    // Exactly one of the two lists is switched on, and RepositionScrollView relies on that to
    // choose between them.
    ZuUIComponent::SetActive(_itemObj.Get(), !data->existCategory);
    if (data->existCategory) {
        if (ZuUIScrollView* list = _categoryScrollView.Get()) list->SetData(categories);
    } else if (ZuUIScrollView* list = _itemScrollView.Get()) {
        list->SetData(items);
    }
    CheckRedDot();
    if (ZuAnimator* animator = _animator.Get()) animator->WaitToEndDefaultAnim({});
}

// Returns the popup to having no app. It does not deactivate the object, because SetData also uses
// it on a popup that stays open; Close does that itself.
void ZuUIL_CodexPopup_Home_Popup::Clear() {
    if (ZuAnimator* animator = _animator.Get()) animator->Clear();
    ZuUIComponent::SetActive(_itemObj.Get(), false);
    ZuUIComponent::SetActive(_categoryObj.Get(), false);
    if (ZuUIL_CodexPopup_Home_Popup_Content* content = _content.Get()) content->Close();
    for (auto& [app, button] : _appDic)
        if (button) button->Clear();
    _curRunApp = ZuE_CODEX_HOME_APP_TYPE::None;
    RaiseDeselect(false);
}

// Without an animator nothing counts as animating, so closing and clicks are not held up.
bool ZuUIL_CodexPopup_Home_Popup::IsAnimating() const {
    const ZuAnimator* animator = _animator.Get();
    return animator && animator->p_isPlayingAnim();
}

// False means just that the popup was not active, which the home page takes as its turn to hide
// itself. In every other case the call is used up, even if nothing closes yet.
bool ZuUIL_CodexPopup_Home_Popup::Close() {
    if (!gameObject()->ActiveInHierarchy()) return false;
    // An open content view is the inner layer: it closes alone, its row loses the selection and
    // the popup stays.
    if (ZuUIL_CodexPopup_Home_Popup_Content* content = _content.Get(); content && content->Close()) {
        RaiseDeselect(false);
        return true;
    }
    // Uses up the call without starting anything, so pressing back repeatedly does not restart the
    // closing animation.
    if (IsAnimating()) return true;
    ZuAnimator* animator = _animator.Get();
    // Without an animator no callback would come, so the popup is hidden and reset right away.
    if (!animator) {
        gameObject()->SetActive(false);
        Clear();
        return true;
    }
    pf::Ref<ZuUIL_CodexPopup_Home_Popup> me(this);
    // Hiding and resetting wait for the end of the animation, so the lists remain visible while
    // the popup closes. Until then the popup still counts as active and keeps its app.
    animator->Play("Codex_PopUpClose", [me] {
        if (!me) return;
        me->gameObject()->SetActive(false);
        me->Clear();
    });
    return true;
}

// The home page's highlight is changed first, so that it already matches when the player returns
// to the page.
void ZuUIL_CodexPopup_Home_Popup::OpenPopup(ZuE_CODEX_HOME_APP_TYPE app) {
    if (ZuUIL_CodexPopup_Home* home = AppPopupHome()) home->SelectApp(app);
    SetData(ZuCodexManager::Instance().GetCodexAppData(app));
}

void ZuUIL_CodexPopup_Home_Popup::CheckRedDot() {
    for (auto& [app, button] : _appDic)
        if (button) button->CheckRedDot();
}

void ZuUIL_CodexPopup_Home_Popup::AllDeselectItem() { RaiseDeselect(false); }

void ZuUIL_CodexPopup_Home_Popup::OnClick_Btn_Close() {
    if (IsAnimating()) return;
    // Closes the content beforehand, so that the page's Close goes on to the popup itself instead
    // of stopping at the content.
    if (ZuUIL_CodexPopup_Home_Popup_Content* content = _content.Get()) content->Close();
    // Goes through the page instead of calling this popup's Close, so the page's highlights are
    // emptied too and an opening in progress still blocks it.
    if (ZuUIL_CodexPopup_Home* home = AppPopupHome()) home->Close();
}

// With content open, a click closes just the content; without it, the popup.
void ZuUIL_CodexPopup_Home_Popup::OnClick_Btn_Content_Close() {
    if (IsAnimating()) return;
    if (ZuUIL_CodexPopup_Home* home = AppPopupHome()) home->Close();
}

pf::Routine ZuUIL_CodexPopup_Home_Popup::RepositionScrollView() {
    // Waits for the end of the frame, so that rows shown, hidden or resized during it are in their
    // final state when the list is laid out.
    co_await pf::WaitForEndOfFrame{};
    if (_itemObj && _itemObj->ActiveInHierarchy()) {
        if (ZuUIScrollView* list = _itemScrollView.Get()) list->RePosition(true);
    } else if (ZuUIScrollView* list = _categoryScrollView.Get()) {
        list->RePosition(true);
    }
}

void ZuUIL_CodexPopup_Home_Popup::Subscribe(ZuUIL_CodexPopup_Home_Popup_Item* item) {
    if (!item) return;
    // A row that registers again is kept once; otherwise it would be told twice at each
    // deselection.
    for (const auto& held : _deselectListeners)
        if (held.Get() == item) return;
    _deselectListeners.emplace_back(item);
}

void ZuUIL_CodexPopup_Home_Popup::Unsubscribe(ZuUIL_CodexPopup_Home_Popup_Item* item) {
    // Also drops references whose row no longer exists, so the list does not keep growing with
    // dead entries.
    std::erase_if(_deselectListeners, [item](const auto& held) { return !held || held.Get() == item; });
}

void ZuUIL_CodexPopup_Home_Popup::RaiseDeselect(bool isSelected) {
    // A row's handler may hide rows and so unsubscribe them: walk a copy.
    const auto listeners = _deselectListeners;
    // A row that is unsubscribed during the walk is still called, because the copy keeps it; one
    // that has been destroyed fails the test and is passed over.
    for (const auto& item : listeners)
        if (item) item->Select(isSelected);
}

// Null for an app without a button, None among them.
ZuUIL_CodexPopup_App* ZuUIL_CodexPopup_Home_Popup::GetApp(ZuE_CODEX_HOME_APP_TYPE app) const {
    const pf::Ref<ZuUIL_CodexPopup_App>* found = _appDic.Find(app);
    return found ? found->Get() : nullptr;
}
