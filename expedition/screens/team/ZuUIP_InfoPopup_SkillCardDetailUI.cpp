/*
 * Lists the skill lines of one card at one level. SetData keeps a copy of the request and picks
 * the starting level; a tab click changes only the level, and both go through SetScrollViewData,
 * which looks up the rows by card ID and level, sorts a copy and gives it to the scroll list,
 * where an item draws each row. Awake has to run before SetData, because it finds the list and
 * names its item template.
 */
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardDetailUI.h"

#include <algorithm>
#include <vector>

#include "expedition/session/tables/ZuPvESkillDetailDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace Duskwarden::PvE {

namespace {
constexpr const char* kSkillDetailTabs[] = {"Tab_Level_01", "Tab_Level_02", "Tab_Level_03"};
}

// The child names made here are the ones Awake looks up, so a rename must be made in both places.
void ZuUIP_InfoPopup_SkillCardDetailUI::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* tabs = pf::CreateChild(root, "Tab", pf::TemplateRoot::UI);
    // Each level tab with the marker its group shows on the chosen one.
    for (const char* tab : kSkillDetailTabs)
        pf::CreateChild(*pf::CreateChild(*tabs, tab, pf::TemplateRoot::UI), "Selected", pf::TemplateRoot::UI);
    pf::SceneObject* view = pf::CreateChild(root, "ScrollView", pf::TemplateRoot::UI);
    view->AddComponent<pf::ui::Panel>();
    // The list finds its container when it wakes, so the container comes first.
    auto* grid = pf::CreateChild(*view, "Grid", pf::TemplateRoot::UI)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    pf::CreateChild(root, "Button_Back", pf::TemplateRoot::UI);
    root.AddComponent<ZuUIP_InfoPopup_SkillCardDetailUI>();
}

void ZuUIP_InfoPopup_SkillCardDetailUI::Awake() {
    _levelTabsObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(transform(), "Tab"));
    _scrollView = pf::Ref<ZuUIScrollView>(
        ZuUIComponent::FindComponent<ZuUIScrollView>(transform(), "ScrollView", true));
    ZuUIButton::EventClick(gameObject(), "Button_Back", [this] { Close(); });
    // Handlers and tab names are paired by index: index 0 is Tab_Level_01 and loads level 1. A
    // further level needs an entry in both arrays and a higher loop bound.
    const std::function<void()> levels[] = {[this] { OnClick_Tab_Level_01(); }, [this] { OnClick_Tab_Level_02(); },
                                            [this] { OnClick_Tab_Level_03(); }};
    for (std::size_t i = 0; i < 3; ++i)
        ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::P_InfoPopup_SkillCardDatail, gameObject(), kSkillDetailTabs[i],
                                  levels[i]);
    if (ZuUIScrollView* view = _scrollView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(ITEM_TEMPLATE);
    }
}

void ZuUIP_InfoPopup_SkillCardDetailUI::SetData(const UIData& uiData) {
    gameObject()->SetActive(true);
    // Must be stored before the SetScrollViewData calls below, which read the card ID from it.
    _uiData = std::make_unique<UIData>(uiData);
    if (uiData.cardType == ZuE_CARD_TYPE::SKILL_PASSIVE) {
        ZuUIComponent::SetActive(_levelTabsObj.Get(), false);
        SetScrollViewData(0);
        return;
    }
    ZuUIComponent::SetActive(_levelTabsObj.Get(), true);
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::P_InfoPopup_SkillCardDatail, kSkillDetailTabs[0]);
    SetScrollViewData(1);
}

void ZuUIP_InfoPopup_SkillCardDetailUI::Close() {
    // Runs before the cleanup, so the callback still finds the popup active with its card set.
    if (_uiData && _uiData->onbackCb) {
        // The callback may open the popup again; run the one this opening had.
        const std::function<void()> back = _uiData->onbackCb;
        // If the callback calls SetData, _uiData is replaced and its stored function destroyed;
        // the local copy keeps the running one alive.
        back();
    }
    if (ZuUIScrollView* view = _scrollView.Get()) view->Clear(false);
    // From here until the next SetData, a call to SetScrollViewData finds no card and only clears
    // the list.
    _uiData.reset();
    gameObject()->SetActive(false);
}

void ZuUIP_InfoPopup_SkillCardDetailUI::SetScrollViewData(std::int32_t skillLevel) {
    ZuUIScrollView* view = _scrollView.Get();
    if (!view) return;
    const std::vector<ZuPvESkillDetailData>* rows = _uiData ? ZuPvESkillDetailDB::Instance().FindSkillDatas(
                                                                  _uiData->cardID, skillLevel)
                                                            : nullptr;
    // No card, an unknown card or level and an empty row set all end here; clearing keeps the
    // previous level's lines from staying on screen.
    if (!rows || rows->empty()) {
        view->Clear(false);
        return;
    }
    // A copy in list order: the table's own rows stay in file order.
    std::vector<ZuPvESkillDetailData> lines = *rows;
    // Stable, so rows with equal sortOrder keep their file order: orders 2, 1, 2 become 1, then
    // the first 2, then the second.
    std::stable_sort(lines.begin(), lines.end(), [](const ZuPvESkillDetailData& a, const ZuPvESkillDetailData& b) {
        return a.sortOrder < b.sortOrder;
    });
    view->SetData(lines, true);
}

void ZuUIP_InfoPopup_SkillCardDetailItem::BuildTemplate(pf::SceneObject& root) {
    SkillLineParts::Build(root);
    root.AddComponent<ZuUIP_InfoPopup_SkillCardDetailItem>();
}

void ZuUIP_InfoPopup_SkillCardDetailItem::_Init() { _line.Find(transform()); }

void ZuUIP_InfoPopup_SkillCardDetailItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact, so the element type passed by SetScrollViewData and this one must change together.
    const auto* row = std::any_cast<ZuPvESkillDetailData>(&data);
    if (!row) return;
    // Covers data arriving before the line's widgets have been looked up.
    if (!_line.Found()) _Init();
    _line.Show(row->skillIconSpriteName, row->GetSkillName(), row->GetSkillDesc());
}

void ZuUIP_InfoPopup_SkillCardDetailItem::_Clear() { _line.Clear(); }

} // namespace Duskwarden::PvE
