/*
 * Builds and runs a page whose four tabs share one scroll list, filled with the categories of the
 * chosen subject. Awake finds the child objects by name and binds each tab to ClickTab; SetData
 * shows the page and loads its first subject through the same ClickTab. _curSubjectType ties the
 * steps together: ClickTab ignores the subject already held there, so Clear must put it back to
 * None before a reopened page can fill its list again.
 */
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki.h"

#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Content.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Items.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/studio/ZuAnimator.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Subject = ZuE_CODEX_WIKI_SUBJECT_TYPE;

constexpr int kWikiDepth = 20;
// Read in step with kWikiSubjects: the same index gives a tab's object name and its subject, so
// "Tab_Group" at index 2 opens Organization. The loops over both run to a fixed 4, so a new tab
// needs an entry in each array and a new bound.
constexpr const char* kWikiTabs[] = {"Tab_Project", "Tab_VF", "Tab_Group", "Tab_People"};
constexpr Subject kWikiSubjects[] = {Subject::Project, Subject::VF, Subject::Organization, Subject::People};

// Created on the first call and then shared through the static Ref. Close() plays
// "Codex_Wiki_Close" by its name, so a renamed state must be renamed there too.
pf::AnimatorController* WikiController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("UIL_Codex_Wiki");
        auto& layer = controller->Layer(0);
        layer.AddState("Codex_Wiki_Idle", pf::AnimationClip::Create("Codex_Wiki_Idle", 0.2f)).defaultState = true;
        layer.AddState("Codex_Wiki_Close", pf::AnimationClip::Create("Codex_Wiki_Close", 0.2f));
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

} // namespace

void ZuUIL_CodexPopup_Wiki::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(WikiController());
    root.AddComponent<ZuAnimator>();
    for (int i = 0; i < 4; ++i) {
        // The tabs stand 300 apart around the centre: x is -450, -150, 150 and 450 for i from 0 to
        // 3.
        auto* tab = dw::templates::Hit<pf::ui::Sprite>(root, kWikiTabs[i], -450.f + 300.f * i, 220, 260, 60,
                                                       kWikiDepth);
        Caption(*tab->gameObject(), "Label_Selected", 0, 0, kWikiDepth + 1);
        Caption(*tab->gameObject(), "Label_UnSelected", 0, 0, kWikiDepth + 1);
    }
    pf::SceneObject* view = Place(root, "ScrollView", -350, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(kWikiDepth + 1);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 440.f, 400.f});
    Place(*view, "Table", 0, 180)->AddComponent<pf::ui::Table>()->columns = 1;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    ZuUIL_CodexPopup_Wiki_Content::BuildTemplate(*Place(root, "Content", 200, 0));
    // Added after the children, since Awake looks them up by name.
    root.AddComponent<ZuUIL_CodexPopup_Wiki>();
}

void ZuUIL_CodexPopup_Wiki::Awake() {
    pf::SceneObject* go = gameObject();
    _animator = pf::Ref<ZuAnimator>(go->GetComponent<ZuAnimator>());
    // The click handlers outlive this call, so they hold a Ref and test it before use instead of
    // capturing the bare pointer.
    pf::Ref<ZuUIL_CodexPopup_Wiki> me(this);
    for (int i = 0; i < 4; ++i) {
        const Subject subject = kWikiSubjects[i];
        pf::SceneObject* tab = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Codex_Wiki, go, kWikiTabs[i],
                                                         [me, subject] {
                                                             if (me) me->ClickTab(subject);
                                                         });
        if (!tab) continue;
        // Text keys count from 1: tab 0 reads "wiki_subject_1_title". Both captions get the same
        // text, as they are the selected and unselected look of one tab.
        const std::string text = LocalizationDB::Dynamic("wiki_subject_" + std::to_string(i + 1) + "_title");
        for (const char* name : {"Label_Selected", "Label_UnSelected"})
            if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(tab, name, false)) label->SetText(text);
    }
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetTemplate(ZuUIL_CodexPopup_Wiki_CategoryItem::TEMPLATE_NAME);
    ZuObjectFinder::FindComponent(go, "Content", _content, false);
}

// Clear comes first because it resets the subject to None; a page left on Project would otherwise
// make the ClickTab below return without filling the list.
void ZuUIL_CodexPopup_Wiki::SetData() {
    Clear();
    gameObject()->SetActive(true);
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Codex_Wiki, "Tab_Project");
    ClickTab(Subject::Project);
}

void ZuUIL_CodexPopup_Wiki::Clear() {
    if (ZuAnimator* animator = _animator.Get()) animator->Clear();
    if (ZuUIScrollView* list = _scrollView.Get()) {
        list->Clear(false);
        list->RePosition(false);
    }
    StopAllRoutines();
    _curSubjectType = Subject::None;
}

// Hiding and clearing wait for the end of the closing animation, so the list stays filled while
// the page is still visible. Without an animator both happen at once.
bool ZuUIL_CodexPopup_Wiki::Close() {
    if (!gameObject()->ActiveInHierarchy()) return false;
    ZuAnimator* animator = _animator.Get();
    if (!animator) {
        gameObject()->SetActive(false);
        Clear();
        return false;
    }
    pf::Ref<ZuUIL_CodexPopup_Wiki> me(this);
    animator->Play("Codex_Wiki_Close", [me] {
        if (!me) return;
        me->gameObject()->SetActive(false);
        me->Clear();
    });
    return false;
}

// The subject is recorded before its data is looked up. With no data or no categories the list is
// not touched.
void ZuUIL_CodexPopup_Wiki::ClickTab(Subject subject) {
    if (subject == _curSubjectType) return;
    _curSubjectType = subject;
    const ZuCodexWikiData* data = ZuCodexManager::Instance().GetWikiData(subject);
    if (!data || data->categoryDataList.empty()) return;
    std::vector<ZuUIL_CodexPopup_Wiki_CategoryItem::ItemData> categories;
    // Category numbers start at 1, like the numbers in the text keys: the first entry is passed on
    // as 1, not 0.
    for (std::size_t i = 0; i < data->categoryDataList.size(); ++i)
        categories.push_back(
            {static_cast<std::int32_t>(subject), static_cast<std::int32_t>(i + 1), data->categoryDataList[i]});
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetData(categories);
}

// Waits for the end of the frame so that changes made to the rows during this frame are in place
// before the list is laid out again.
pf::Routine ZuUIL_CodexPopup_Wiki::RepositionScrollView() {
    co_await pf::WaitForEndOfFrame{};
    if (ZuUIScrollView* list = _scrollView.Get()) list->RePosition(true);
}
