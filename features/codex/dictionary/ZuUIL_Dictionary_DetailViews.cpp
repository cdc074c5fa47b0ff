/*
 * Fills pages of text rows through engine routines that run over several frames. A ShowRuleGuide,
 * ShowGuide or ShowResearchBackground call hands its fill routine to Show, which activates the
 * page and starts it. The fill clones missing rows with CreateItem, starts SetUI on the rows, and
 * finishes with Relayout a frame later. Init has to run first, because it finds the table and the
 * row template that CreateItem clones from. The list of rows only grows; Close blanks the rows and
 * keeps them for the next text.
 */
#include "features/codex/dictionary/ZuUIL_Dictionary_DetailViews.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The lists need not be equally long: with 3 titles and 2 pictures, row 2 gets an empty picture
// name, which clears its picture.
std::string TextAtOrEmpty(const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : std::string(); }

} // namespace

void ZuUIL_Dictionary_DetailRow::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Title", _lblTitle, false);
    ZuObjectFinder::FindComponent(self, "Label_Content", _lblContents, false);
    ZuObjectFinder::FindComponent(self, "Texture", _texImage, false);
    ZuObjectFinder::FindComponent(self, _tb, false);
}

// Works without waiting, which is why Close can call it directly when no routine would get another
// frame.
void ZuUIL_Dictionary_DetailRow::Fill(const std::string& title, const std::string& contents,
                                      const std::string& iconName) {
    if (_lblTitle) {
        _lblTitle->SetText(title);
        _lblTitle->gameObject()->SetActive(!title.empty());
    }
    if (_lblContents) {
        _lblContents->SetText(contents);
        _lblContents->gameObject()->SetActive(!contents.empty());
    }
    if (_texImage) {
        if (iconName.empty())
            _texImage->SetMainTexture(nullptr);
        else
            ZuUIManager::Instance().CreateTexture(_texImage.Get(), iconName);
    }
}

// The strings are taken by value so that they live in the routine's own frame; references could
// dangle once it waits.
pf::Routine ZuUIL_Dictionary_DetailRow::SetUI(std::string title, std::string contents, std::string iconName) {
    Fill(title, contents, iconName);
    co_await pf::NextFrame{};
    if (_tb) _tb->Reposition();
}

void ZuUIL_Dictionary_DetailViewBase::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "ScrollView", _scr, false);
    ZuObjectFinder::FindComponent(self, "Table", _tb, false);
    // RowTemplateName is virtual and picks the child for each kind of page, so this belongs in
    // Init: a base constructor would not reach the override.
    _goOrgItem = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, RowTemplateName()));
    ZuUIButton::EventClick(self, "Btn_Close", [this] { Close(); });
    if (_goOrgItem) {
        // The component goes on the template so that each clone already has it; CreateItem returns
        // null for a clone without one.
        if (!_goOrgItem->GetComponent<ZuUIL_Dictionary_DetailRow>())
            _goOrgItem->AddComponent<ZuUIL_Dictionary_DetailRow>();
        _goOrgItem->SetActive(false);
    }
    self->SetActive(false);
}

bool ZuUIL_Dictionary_DetailViewBase::IsShown() const { return gameObject()->ActiveSelf(); }

ZuUIL_Dictionary_DetailRow* ZuUIL_Dictionary_DetailViewBase::CreateItem() {
    // Null means no row was added, and the fill loops must stop on it because the list size they
    // wait for will not grow.
    if (!_goOrgItem || !_tb) return nullptr;
    pf::SceneObject* clone = pf::Instantiate(_goOrgItem.Get(), _tb->gameObject());
    if (!clone) return nullptr;
    clone->transform()->SetLocalPosition({0, 0, 0});
    clone->SetActive(true);
    auto* row = clone->GetComponent<ZuUIL_Dictionary_DetailRow>();
    if (!row) return nullptr;
    // Run on the clone, so that the row looks up its own labels and not the template's.
    row->Init();
    _listGuideItem.emplace_back(row);
    return row;
}

void ZuUIL_Dictionary_DetailViewBase::Show(pf::Routine fill) {
    // Activated before the routine starts, since routines stop with a hidden page.
    gameObject()->SetActive(true);
    StartRoutine(std::move(fill));
}

void ZuUIL_Dictionary_DetailViewBase::Close() {
    // The rows are emptied at once: their routines would stop with the page.
    for (const auto& row : _listGuideItem)
        if (row) row->Fill({}, {}, {});
    gameObject()->SetActive(false);
}

void ZuUIL_Dictionary_DetailViewBase::Relayout() {
    // The table goes first, so that the scroll view resets against the new row positions.
    if (_tb) _tb->Reposition();
    if (_scr) _scr->ResetPosition();
}

void ZuUIL_Dictionary_GuideDetailView::ShowRuleGuide(int number) { Show(FillRuleGuide(number)); }

void ZuUIL_Dictionary_GuideDetailView::ShowGuide(const std::string& title, const std::string& contents) {
    Show(FillGuide(title, contents));
}

pf::Routine ZuUIL_Dictionary_GuideDetailView::FillRuleGuide(int number) {
    const std::vector<std::string> titles = LocalizationDB::GetRuleBookTitles(number);
    const std::vector<std::string> pages = LocalizationDB::GetRuleBookPages(number);
    const std::vector<std::string> images = LocalizationDB::GetRuleBookImages(number);
    // The titles alone set the number of rows; pages or pictures beyond the last title are not
    // shown.
    while (_listGuideItem.size() < titles.size())
        if (!CreateItem()) break;
    co_await pf::NextFrame{};
    for (std::size_t i = 0; i < _listGuideItem.size(); ++i) {
        ZuUIL_Dictionary_DetailRow* row = _listGuideItem[i].Get();
        if (!row) continue;
        // With 5 rows left from an earlier entry and 3 titles now, rows 0 to 2 are filled and rows
        // 3 and 4 are blanked.
        if (i < titles.size())
            row->StartRoutine(row->SetUI(titles[i], TextAtOrEmpty(pages, i), TextAtOrEmpty(images, i)));
        else
            row->StartRoutine(row->SetUI({}, {}, {}));
    }
    co_await pf::NextFrame{};
    Relayout();
}

pf::Routine ZuUIL_Dictionary_GuideDetailView::FillGuide(std::string title, std::string contents) {
    if (_listGuideItem.empty()) CreateItem();
    // Row 0 is blanked here too, so its real text must be started after this loop to win.
    for (const auto& row : _listGuideItem)
        if (row) row->StartRoutine(row->SetUI({}, {}, {}));
    if (!_listGuideItem.empty() && _listGuideItem[0])
        _listGuideItem[0]->StartRoutine(_listGuideItem[0]->SetUI(title, contents, {}));
    co_await pf::NextFrame{};
    Relayout();
}

void ZuUIL_Dictionary_ResearchBackgroundDetailView::ShowResearchBackground(int number) {
    Show(FillResearchBackground(number));
}

pf::Routine ZuUIL_Dictionary_ResearchBackgroundDetailView::FillResearchBackground(int number) {
    const std::vector<std::string> pages = LocalizationDB::GetBackGroundStoryText(number);
    while (_listGuideItem.size() < pages.size())
        if (!CreateItem()) break;
    co_await pf::NextFrame{};
    // Rows beyond the last page, and rows whose page is empty, are not touched here; it is Close
    // that blanks them.
    for (std::size_t i = 0; i < pages.size() && i < _listGuideItem.size(); ++i) {
        ZuUIL_Dictionary_DetailRow* row = _listGuideItem[i].Get();
        if (!row || pages[i].empty()) continue;
        // The whole page text becomes the picture name, so any other words on such a page would
        // end up in the name.
        if (pages[i].find(IMAGE_CONTAIN_TEXT) != std::string::npos)
            row->StartRoutine(row->SetUI({}, {}, pages[i]));
        else
            row->StartRoutine(row->SetUI({}, pages[i], {}));
    }
    co_await pf::NextFrame{};
    Relayout();
}
