/*
 * Builds the tabbed profile screen, finds its parts again by name and switches between its five
 * pages. One tab table drives the template, the page lookup, the click handlers and the
 * highlighting, so a name changed there changes in all of them. _OnCreate has to fill the
 * references before _OnBegin uses them to wire the buttons and hand each page its title settings.
 * When a page opens, the page base calls SetNoData and then SetTitle on this screen, and that
 * order matters because the first hides the title.
 */
#include "features/social/profile/ZuUIL_Profile.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/social/profile/ZuUIL_ProfilePart.h"
#include "features/social/profile/ZuUIL_ProfilePart_LeagueInfo.h"
#include "features/social/profile/ZuUIL_ProfilePart_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart_RankRecord.h"
#include "features/social/profile/ZuUIL_ProfilePart_RecentGames.h"
#include "features/social/profile/ZuUIL_ProfilePart_SeasonRankStatistics.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

// The row order is both the left-to-right order of the tabs and the index that _OnCreate uses to
// bind each page, so moving a row means changing the indices there too.
const std::vector<ZuUIL_Profile::TabInfo>& ZuUIL_Profile::TabInfoList() {
    static const std::vector<TabInfo> tabs = {
        {ZuE_UI_PART::L_Profile_Profile, "Profile", "BTN_Profile", "RANKING_TAB_01"},
        {ZuE_UI_PART::L_Profile_LeagueInfo, "LeagueInfo", "BTN_LeagueInfo", "RANKING_TAB_02"},
        {ZuE_UI_PART::L_Profile_RecentGames, "RecentGames", "BTN_RecentGames", "RANKING_TAB_03"},
        {ZuE_UI_PART::L_Profile_RankRecord, "RankRecord", "BTN_RankRecord", "RANKING_TAB_04"},
        {ZuE_UI_PART::L_Profile_RankStatistics, "RankStatistics", "BTN_RankStatistics", "RANKING_TAB_05"},
    };
    return tabs;
}

// ---------------------------------------------------------------- the template

void ZuUIL_Profile::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* title = Place(root, "Title", 0, 300);
    pf::SceneObject* titleLabel = Place(*title, "Label_Title", -400, 0);
    titleLabel->AddComponent<pf::ui::Label>()->SetDepth(12);
    // The tip button hangs under the title label, not under the title group, and _OnCreate and
    // _OnBegin both search for it from the label.
    Hit<pf::ui::Sprite>(*titleLabel, "Btn_Tip", 120, 0, 48, 48, 13);
    Caption(root, "Label_NoData", 0, 0, 12);
    pf::SceneObject* grid = Place(root, "Grid_Tab", -560, 200);
    // The five buttons land at x = 0, 130, 260, 390 and 520 within the grid.
    float x = 0;
    for (const TabInfo& tab : TabInfoList()) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*grid, tab.tabObject, x, 0, 116, 60, 10)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*button, "Label_Selected", 0, 0, 12);
        Caption(*button, "Label_UnSelected", 0, 0, 12);
        x += 130;
    }
    // Each page object takes its name from the table, and its contents come from the page class
    // that matches the row's part. A new row without a matching test here would get an empty page
    // object.
    for (const TabInfo& tab : TabInfoList()) {
        pf::SceneObject* page = Place(root, tab.pageObject, 0, 0);
        if (tab.part == ZuE_UI_PART::L_Profile_Profile) ZuUIL_ProfilePart_Profile::BuildPage(*page);
        if (tab.part == ZuE_UI_PART::L_Profile_LeagueInfo) ZuUIL_ProfilePart_LeagueInfo::BuildPage(*page);
        if (tab.part == ZuE_UI_PART::L_Profile_RecentGames) ZuUIL_ProfilePart_RecentGames::BuildPage(*page);
        if (tab.part == ZuE_UI_PART::L_Profile_RankStatistics) ZuUIL_ProfilePart_SeasonRankStatistics::BuildPage(*page);
        if (tab.part == ZuE_UI_PART::L_Profile_RankRecord) ZuUIL_ProfilePart_RankRecord::BuildPage(*page);
    }
    root.AddComponent<ZuUIL_Profile>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_Profile::_OnCreate() {
    pf::SceneObject* go = gameObject();
    _title = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Title"));
    if (pf::SceneObject* title = _title.Get()) ZuObjectFinder::FindComponent(title, "Label_Title", _titleLabel, false);
    // The tip button can be found only through the label, so its reference stays empty when the
    // label is missing.
    if (pf::ui::Label* label = _titleLabel.Get())
        _titleTipButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(label->gameObject(), "Btn_Tip"));
    ZuObjectFinder::FindComponent(go, "Label_NoData", _noDataLabel, false);
    _tabGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid_Tab"));

    // The fixed indices rely on the table order: 0 profile, 1 league information, 2 recent games,
    // 3 rank record, 4 season statistics. Each page type here has to match the one BuildTemplate
    // put on the object of that name.
    const auto& tabs = TabInfoList();
    _partProfile = pf::Ref<ZuUIL_ProfilePart_Profile>(FindPart<ZuUIL_ProfilePart_Profile>(tabs[0].part, tabs[0].pageObject));
    _partLeagueInfo =
        pf::Ref<ZuUIL_ProfilePart_LeagueInfo>(FindPart<ZuUIL_ProfilePart_LeagueInfo>(tabs[1].part, tabs[1].pageObject));
    _partRecentGames =
        pf::Ref<ZuUIL_ProfilePart_RecentGames>(FindPart<ZuUIL_ProfilePart_RecentGames>(tabs[2].part, tabs[2].pageObject));
    _partRankRecord =
        pf::Ref<ZuUIL_ProfilePart_RankRecord>(FindPart<ZuUIL_ProfilePart_RankRecord>(tabs[3].part, tabs[3].pageObject));
    _partSeasonRankStatistics = pf::Ref<ZuUIL_ProfilePart_SeasonRankStatistics>(
        FindPart<ZuUIL_ProfilePart_SeasonRankStatistics>(tabs[4].part, tabs[4].pageObject));
}

void ZuUIL_Profile::_OnBegin() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    // The click handlers capture this reference instead of a bare this and test it first, so a
    // click that finds it empty does nothing.
    pf::Ref<ZuUIL_Profile> self(this);
    for (const TabInfo& tab : TabInfoList()) {
        const ZuE_UI_PART part = tab.part;
        const std::string name = tab.tabObject;
        pf::SceneObject* button = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Profile, go, tab.tabObject, [self, part, name] {
            if (self) self->OnClickTabButton(part, name);
        });
        // A tab whose button was not found is skipped, and the others are still wired.
        if (!button) continue;
        // Both labels get the same text, so a tab reads the same whether or not it is selected.
        ui.SetUILabel(button, "Label_Selected", tab.textKey, true);
        ui.SetUILabel(button, "Label_UnSelected", tab.textKey, true);
    }
    if (pf::ui::Label* label = _titleLabel.Get())
        ZuUIButton::EventClick(label->gameObject(), "Btn_Tip", [self] {
            if (self) self->OnClickTitleTipButton();
        });

    // The season number goes into the titles of the last two pages. It is read once here, so those
    // titles keep it until Init is called on the pages again.
    const std::string season = std::to_string(ZuStatisticsManager::GetCurrentSeason());
    if (auto* page = _partProfile.Get()) page->Init(true, false, LocalizationDB::Dynamic("RANKING_TAB_01"));
    if (auto* page = _partLeagueInfo.Get()) page->Init(true, false, LocalizationDB::Dynamic("RANKING_TAB_02"));
    // Recent games is the one page set up without a title; rank record, below, is the one that
    // asks for the tip button.
    if (auto* page = _partRecentGames.Get()) page->Init(false, false, "");
    if (auto* page = _partRankRecord.Get())
        page->Init(true, true, LocalizationDB::StringFormat("PROFILE_CHARACTER_RECODE_01", season));
    if (auto* page = _partSeasonRankStatistics.Get())
        page->Init(true, false, LocalizationDB::StringFormat("PROFILE_STATISTICS_01", season));
    // Starts with both the no-data text and the title hidden; the title appears once a page opens
    // and calls SetTitle.
    SetNoData(false, "");
}

// ---------------------------------------------------------------- behaviour

void ZuUIL_Profile::SetNoData(bool isActive, const std::string& text) {
    if (pf::ui::Label* label = _noDataLabel.Get()) {
        label->SetText(text);
        label->gameObject()->SetActive(isActive);
    }
    // This runs even when isActive is false, so a caller that wants a title has to call SetTitle
    // afterwards, as the page base does.
    if (pf::SceneObject* title = _title.Get()) title->SetActive(false);
}

void ZuUIL_Profile::SetTitle(bool isActiveTitle, bool isActiveTip, const std::string& titleText) {
    if (pf::SceneObject* title = _title.Get()) title->SetActive(isActiveTitle);
    if (pf::SceneObject* tip = _titleTipButton.Get()) tip->SetActive(isActiveTip);
    // An empty text leaves the last title in the label, which goes unseen for a page that also
    // passes false for isActiveTitle.
    if (!titleText.empty())
        if (pf::ui::Label* label = _titleLabel.Get()) label->SetText(titleText);
}

// Marks the pressed tab by its name, then asks the UI manager for the page that belongs to it.
void ZuUIL_Profile::OnClickTabButton(ZuE_UI_PART partType, const std::string& tabName) {
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Profile, tabName);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, partType);
}

void ZuUIL_Profile::OnClickTitleTipButton() {
    // The listener gets the tip button itself, which gives it an object to place the tooltip by.
    if (!onShowToolTip.Empty()) onShowToolTip.Raise(_titleTipButton.Get());
}

void ZuUIL_Profile::_ChangeScene(ZuE_UI_PART partType) {
    // Finds the tab from the page, so the highlight also follows a change that names only a part.
    // A part that is not in the table leaves the highlight as it was.
    for (const TabInfo& tab : TabInfoList())
        if (tab.part == partType) ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Profile, tab.tabObject);
}
