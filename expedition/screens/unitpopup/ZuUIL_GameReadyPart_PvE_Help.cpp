/*
 * Shows a help panel with two lists, where choosing a chapter in the index fills the other list
 * with that chapter's pages. Init has to run first: it finds both lists, sets their item
 * templates, builds one record per chapter from the constants table and hides the panel. Each
 * enabling after that reloads the index and opens the first chapter. A chapter record carries a
 * callback into the panel, so a click on an index item ends in OnClickIndexItem, which builds the
 * page records once per chapter and keeps them. The items turn the numbers in their records into
 * text keys.
 */
#include "expedition/screens/unitpopup/ZuUIL_GameReadyPart_PvE_Help.h"

#include "core/config/ZuConstants.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// A child that already has this name is reused, so BuildLayout can complete a layout that holds
// only some of the parts.
pf::SceneObject* HelpPanelChild(pf::SceneObject& parent, const char* name) {
    return pf::FindOrCreateChild(parent, name, pf::TemplateRoot::UI);
}

template <class T>
pf::Ref<T> HelpPanelFind(const pf::SceneObject* root, std::string_view name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

void HelpPanelList(pf::SceneObject& root, const char* name) {
    pf::SceneObject* view = HelpPanelChild(root, name);
    // A view that already has its scroll component is left as it is, with its own direction and
    // container.
    if (view->GetComponent<ZuUIScrollView>()) return;
    view->AddComponent<pf::ui::Panel>();
    // The list finds its container when it wakes, so the container comes first.
    HelpPanelChild(*view, "Grid")->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
}

} // namespace

// --- the panel ---

void ZuUIL_GameReadyPart_PvE_Help::BuildLayout(pf::SceneObject& root) {
    pf::SceneObject* title = HelpPanelChild(root, "Label_Title");
    if (!title->GetComponent<pf::ui::Label>()) title->AddComponent<pf::ui::Label>();
    HelpPanelList(root, "ScrollView_Contents");
    HelpPanelList(root, "ScrollView_SubContents");
    HelpPanelChild(root, "Button_Back");
    if (!root.GetComponent<ZuUIL_GameReadyPart_PvE_Help>()) root.AddComponent<ZuUIL_GameReadyPart_PvE_Help>();
}

void ZuUIL_GameReadyPart_PvE_Help::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuUIComponent::SetLabel(self->transform(), "Label_Title", LocalizationDB::Dynamic("PVE_HELP_TITLE_01"));
    _indexScrollView = HelpPanelFind<ZuUIScrollView>(self, "ScrollView_Contents");
    _contentScrollView = HelpPanelFind<ZuUIScrollView>(self, "ScrollView_SubContents");
    if (ZuUIScrollView* view = _indexScrollView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(INDEX_ITEM_TEMPLATE);
    }
    if (ZuUIScrollView* view = _contentScrollView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(HELP_ITEM_TEMPLATE);
    }
    _indexInfoList.clear();
    // The callback holds a plain pointer to this panel and the index items copy it, so no item may
    // be clicked after the panel is gone.
    for (const auto& [chapter, pages] : ZuConstants::PvE::HELP_CONTENT_DIC())
        _indexInfoList.push_back({chapter, [this](std::int32_t index) { OnClickIndexItem(index); }});
    // The panel is hidden only when its records are ready, so the next activation finds everything
    // OnEnable needs.
    self->SetActive(false);
}

void ZuUIL_GameReadyPart_PvE_Help::OnEnable() {
    // An enabling that comes before Init has no lists or records to work with and is ignored.
    if (!_initialized || _indexInfoList.empty()) return;
    if (ZuUIScrollView* view = _indexScrollView.Get()) {
        view->SetData(_indexInfoList, true);
        view->SelectItem(0);
    }
    // The first chapter is opened directly, so its pages are filled even when the index view is
    // missing.
    OnClickIndexItem(_indexInfoList.front().indexNum);
}

void ZuUIL_GameReadyPart_PvE_Help::OnClickIndexItem(std::int32_t indexNum) {
    if (indexNum < 1) return;
    // The pages of the previous chapter are hidden first, and HelpItem::SetData activates those
    // that are bound again. Going from five pages to two therefore leaves no old page on screen.
    for (const auto& item : _contentItemList) ZuUIComponent::SetActive(item.Get(), false);
    auto cached = _helpContentCacheDic.find(indexNum);
    if (cached == _helpContentCacheDic.end()) {
        std::vector<ZuPvE_HelpItemInfo> pages;
        const std::int32_t* count = ZuConstants::PvE::HELP_CONTENT_DIC().Find(indexNum);
        // A chapter 2 with a count of 3 gives the records {2,1}, {2,2} and {2,3}. A chapter that
        // is not in the table gives an empty list, which is cached as well.
        for (std::int32_t page = 1; count && page <= *count; ++page) pages.push_back({indexNum, page});
        cached = _helpContentCacheDic.emplace(indexNum, std::move(pages)).first;
    }
    _contentItemList.clear();
    ZuUIScrollView* view = _contentScrollView.Get();
    if (!view) return;
    view->SetData(cached->second, true);
    // Taken by binding, not by being enabled: when the panel is just being
    // shown, its lists have not woken yet.
    const int pages = static_cast<int>(cached->second.size());
    if (auto items = view->GetItemList<ZuUIScrollViewItem>(false))
        for (ZuUIScrollViewItem* item : *items)
            if (item->IsBound() && item->p_dataIdx() < pages) _contentItemList.emplace_back(item);
}

// --- a chapter of the index ---

void ZuUIL_GameReadyPart_PvE_IndexItem::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_GameReadyPart_PvE_IndexItem>();
}

void ZuUIL_GameReadyPart_PvE_IndexItem::_Init() {
    if (_initialized) return;
    _initialized = true;
    _widget = pf::Ref<pf::ui::Widget>(gameObject()->GetComponent<pf::ui::Widget>());
    _indexTitleLabel = HelpPanelFind<pf::ui::Label>(gameObject(), "Label");
    ZuUIButton::EventClick(gameObject(), [this] { OnClick(); });
}

// Data of another type than ZuPvE_IndexItemInfo leaves the item as it was. Otherwise the number
// and callback are copied out and the title key is built with two digits, so chapter 3 reads
// PVE_HELP_GUIDE_TITLE_03.
void ZuUIL_GameReadyPart_PvE_IndexItem::SetData(const std::any& data) {
    _Init();
    const auto* record = std::any_cast<ZuPvE_IndexItemInfo>(&data);
    if (!record) return;
    record->Deconstruct(_indexNum, _onClick);
    ZuUIComponent::SetLabel(_indexTitleLabel.Get(),
                            LocalizationDB::Dynamic(pf::Format("PVE_HELP_GUIDE_TITLE_{0:00}", _indexNum)));
}

void ZuUIL_GameReadyPart_PvE_IndexItem::OnClick() {
    // The item is marked as selected before the callback has the panel change the pages.
    SelectItem();
    if (_onClick) _onClick(_indexNum);
}

void ZuUIL_GameReadyPart_PvE_IndexItem::_SelectItem(bool isSelected) {
    ZuUIComponent::SetAlpha(_widget.Get(), isSelected ? SELECTED_ALPHA : UNSELECTED_ALPHA);
}

// --- a page of a chapter ---

void ZuUIL_GameReadyPart_PvE_HelpItem::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Label_SubContentTitle", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_SubContent", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_GameReadyPart_PvE_HelpItem>();
}

void ZuUIL_GameReadyPart_PvE_HelpItem::_Init() {
    if (_initialized) return;
    _initialized = true;
    _titleLabel = HelpPanelFind<pf::ui::Label>(gameObject(), "Label_SubContentTitle");
    _descLabel = HelpPanelFind<pf::ui::Label>(gameObject(), "Label_SubContent");
}

void ZuUIL_GameReadyPart_PvE_HelpItem::SetData(const std::any& data) {
    _Init();
    const auto* record = std::any_cast<ZuPvE_HelpItemInfo>(&data);
    if (!record) return;
    // The item may have been hidden by OnClickIndexItem when the chapter changed, so binding has
    // to show it again.
    gameObject()->SetActive(true);
    // Chapter 2, page 3 reads PVE_HELP_GUIDE_SUB_TITLE_02_03, and its description uses the same
    // two numbers.
    ZuUIComponent::SetLabel(_titleLabel.Get(), LocalizationDB::Dynamic(pf::Format(
                                                   "PVE_HELP_GUIDE_SUB_TITLE_{0:00}_{1:00}", record->indexNum, record->contentNum)));
    ZuUIComponent::SetLabel(_descLabel.Get(), LocalizationDB::Dynamic(pf::Format(
                                                  "PVE_HELP_GUIDE_SUB_DESC_{0:00}_{1:00}", record->indexNum, record->contentNum)));
}
