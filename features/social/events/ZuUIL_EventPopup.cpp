/*
 * Runs a tabbed popup of event pages and announces queued rewards on top of them. _OnCreate turns
 * the held records into two lists: _listPart, the pages with their keys, and rewardList, the
 * records to announce. An opening enters through _SetData, which renews the held records from the
 * server and then either starts on the queue or shows the chosen page; the pages and the queue are
 * not rebuilt from that reply. Announcing is a loop made of callbacks: ShowRewardsPopup opens a
 * reward popup, closing it starts Callback_ZuRewardInfo, and that waits for the page's stamp
 * before calling ShowRewardsPopup again.
 */
#include "features/social/events/ZuUIL_EventPopup.h"

#include <memory>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/AttendanceEventDB.h"
#include "data/tables/GameDB.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/events/ZuEventPopupBase.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance_Tidewatch.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "net/api/UserApi.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::AttendanceEventRecord;
using Duskwarden::Model::Goods;

namespace {

using EventPopupId = AttendanceEventRecord::EventID;

constexpr const char* EVENT_POPUP_TITLE_KEY = "LOBBY_COLLAPSED_02";
constexpr const char* EVENT_POPUP_ACCESS_CODE_TAB_KEY = "SB_GA_004";
constexpr const char* EVENT_POPUP_ACCUMULATE_TAB_KEY = "SB_GC_001";

bool EventPopupIs(const AttendanceEventRecord& record, EventPopupId id) { return record.GetEventID() == id; }

// A calendar is complete once every reward is attended, unless the server
// counted the last day at this lobby entry (its stamp is still to come).
bool EventPopupCalendarShown(const AttendanceEventRecord& record) {
    const AttendanceEventDB* table = GameDB::attendanceEvent();
    // Without a table, or a row for this event, there are no rewards to count against, so the
    // calendar gets no page.
    const AttendanceEvent* row = table ? table->Find(record.eventId) : nullptr;
    if (!row) return false;
    // With 7 rewards, a count of 6 is shown; a count of 7 is shown only while isActivatedNow is
    // set.
    return record.attendanceCount < static_cast<int>(row->rewards.size()) || record.isActivatedNow;
}

} // namespace

// ---------------------------------------------------------------- the template

void ZuUIL_EventPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    Caption(root, "Label_Title", 0, 320, 12);
    Button(root, "Button_Close", 580, 320, 12, false);
    pf::SceneObject* grid = Place(root, TAB_GRID, -560, 250);
    grid->AddComponent<pf::ui::Grid>();
    // This tab is the pattern for the others: _OnCreate keeps it as _goOrgTabButton and
    // CreateTabButtonObject clones it. The clones get their text through the names "Label" and
    // "Label_Selected", so those must stay as they are.
    pf::SceneObject* tab = Hit<pf::ui::Sprite>(*grid, TAB_BUTTON, 0, 0, 180, 64, 10)->gameObject();
    Caption(*tab, "Label", 0, 0, 11);
    pf::SceneObject* selected = Place(*tab, "Selected", 0, 0);
    selected->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(*selected, "Label_Selected", 0, 0, 12);
    root.AddComponent<ZuUIL_EventPopup>();
}

// The name is also the tab's address: CreateTabButtonObject registers the tab under it and
// SelectTab asks for it again, so both have to build it here. Key 100 gives
// "Tab_SIXTH_ATTENDANCE".
std::string ZuUIL_EventPopup::TabName(int eventID) {
    const auto id = static_cast<EventID>(eventID);
    return "Tab_" + PfEnumTable(id).ToString(id);
}

std::string ZuUIL_EventPopup::EventNameKey(int eventID) { return pf::Format("AttendanceEvent/Name/{0}", eventID); }

// ---------------------------------------------------------------- building the pages

void ZuUIL_EventPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuUIManager::Instance().SetUILabel(self, "Label_Title", LocalizationDB::Dynamic(EVENT_POPUP_TITLE_KEY), false);
    // The grid and the pattern tab must be found before the first CreateTabButton call; without
    // either of them a page is still made, but has no tab.
    _gridTab = pf::Ref<pf::ui::Grid>(ZuUIComponent::FindComponent<pf::ui::Grid>(self->transform(), TAB_GRID, true));
    _goOrgTabButton = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self->transform(), TAB_BUTTON));

    if (const auto& records = ZuPlayerInfo::Get().p_attendanceEventRecords) {
        for (const AttendanceEventRecord& record : *records) {
            if (record.IsExpired()) continue;
            switch (record.GetEventID()) {
            case EventID::NEW_USER:
            case EventID::X_MAS:
                // This break leaves the switch, not the loop: a finished calendar is passed over
                // and the next record is looked at.
                if (!EventPopupCalendarShown(record)) break;
                CreateTabButton(record, ATTENDANCE_TEMPLATE, "");
                if (record.isActivatedNow) rewardList.push_back(record);
                break;
            // No calendar test here: an unexpired first-purchase record gets its page, and is
            // queued only while its reward can be taken.
            case EventID::FIRST_INAPP:
                CreateTabButton(record, FIRST_INAPP_TEMPLATE, "");
                if (record.IsGetRewardable()) rewardList.push_back(record);
                break;
            case EventID::REPEAT:
                CreateTabButton(record, REPEAT_TEMPLATE, "");
                if (record.isActivatedNow) rewardList.push_back(record);
                break;
            case EventID::SIXTH_ATTENDANCE:
            case EventID::NEW_YEAR_ATTENDANCE:
                if (!EventPopupCalendarShown(record)) break;
                CreateTabButton(record, EventPopupIs(record, EventID::SIXTH_ATTENDANCE) ? TIDEWATCH_TEMPLATE
                                                                                       : SKIN_REWARD_TEMPLATE,
                                "");
                // Put at the front to match the page order. If NEW_USER, SIXTH_ATTENDANCE and
                // NEW_YEAR_ATTENDANCE come in that order, all activated now, the queue ends as
                // 101, 100, 1.
                if (record.isActivatedNow) rewardList.push_front(record);
                break;
            default: break;
            }
        }
    } else {
        ZuLogger::Debug("[EventView] no attendance records held");
    }

    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    if (quests.IsExistGemEvent()) {
        const char* key = EVENT_POPUP_ACCESS_CODE_TAB_KEY;
        // The accumulate text is used only when that event runs without the access code one; when
        // both run, the access code text stands.
        if (!quests.IsExistGemAccesscodeEvent() && quests.IsExistGemAccumulateEvent(false))
            key = EVENT_POPUP_ACCUMULATE_TAB_KEY;
        // The tab text is given outright because this page has no attendance record, and an empty
        // text would make CreateTabButtonObject look up an attendance name for key 4.
        CreateTabButton(eventUseGemIndex, USE_GEM_TEMPLATE, LocalizationDB::Dynamic(key));
    }

    if (_listPart.empty()) {
        Close();
        return;
    }
    // Hidden only now, when the last clone has been made from it; the clones were switched on one
    // by one as they were made.
    if (pf::SceneObject* org = _goOrgTabButton.Get()) org->SetActive(false);
    // Laid out once at the end, because tabs are made at position zero and a board's tab may still
    // move to the front of the row.
    if (pf::ui::Grid* grid = _gridTab.Get()) grid->Reposition();
}

// Makes the page first and gives up if that fails, so no tab can lead to a missing page. The
// reverse is allowed: a page without a tab is still listed, and ChangePart can show it by key.
pf::SceneObject* ZuUIL_EventPopup::CreateTabButtonObject(int id, const std::string& prefName,
                                                         const std::string& tabName) {
    auto* page = CreateUI<ZuEventPopupBase>(gameObject(), prefName, true);
    if (!page) {
        ZuLogger::LogError("[EventView] the page template " + prefName + " could not be made");
        return nullptr;
    }
    pf::SceneObject* org = _goOrgTabButton.Get();
    pf::ui::Grid* grid = _gridTab.Get();
    pf::SceneObject* tab = org && grid ? pf::Instantiate(org, grid->transform()) : nullptr;
    if (tab) {
        tab->SetName(TabName(id));
        tab->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
        tab->SetActive(true);
        pf::Ref<ZuUIL_EventPopup> self(this);
        // The handler keeps the key by value and the popup by a testable reference, so a click
        // after the popup is gone does nothing.
        ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Event, tab, tab->Name(), [self, id] {
            if (self) self->ChangePart(id);
        });
        // An empty tabName means the event's own name is used, looked up by its key.
        const std::string text = !tabName.empty() ? tabName : LocalizationDB::Dynamic(EventNameKey(id));
        ZuUIComponent::SetLabel(tab->transform(), "Label", text);
        ZuUIComponent::SetLabel(tab->transform(), "Label_Selected", text);
    }
    const pf::Ref<ZuEventPopupBase> made(page);
    // The tab row and _listPart must keep the same order, since ShowChosenPage takes the first
    // entry as the default page. Both are therefore changed together: pages 1 and 3 followed by
    // 100 and then 101 give 101, 100, 1, 3.
    if (id == static_cast<int>(EventID::SIXTH_ATTENDANCE) || id == static_cast<int>(EventID::NEW_YEAR_ATTENDANCE)) {
        if (tab) tab->transform()->SetAsFirstSibling();
        _listPart.insert(_listPart.begin(), {id, made});
    } else {
        _listPart.emplace_back(id, made);
    }
    return page->gameObject();
}

// The record is handed over after the page is listed and its tab made. A page that could not be
// made gives null, and nothing was listed for it.
ZuEventPopupBase* ZuUIL_EventPopup::CreateTabButton(const AttendanceEventRecord& data, const std::string& prefName,
                                                    const std::string& tabName) {
    pf::SceneObject* made = CreateTabButtonObject(data.eventId, prefName, tabName);
    auto* page = made ? made->GetComponent<ZuEventPopupBase>() : nullptr;
    if (page) page->SetData(data);
    return page;
}

ZuEventPopupBase* ZuUIL_EventPopup::CreateTabButton(int id, const std::string& prefName, const std::string& tabName) {
    pf::SceneObject* made = CreateTabButtonObject(id, prefName, tabName);
    auto* page = made ? made->GetComponent<ZuEventPopupBase>() : nullptr;
    // The int overload stores only the id, so p_data stays empty on a page made this way.
    if (page) page->SetData(id);
    return page;
}

// ---------------------------------------------------------------- opening and switching

void ZuUIL_EventPopup::_SetData(const std::any& data) {
    // _OnCreate already closes a popup without pages, but an opening may still arrive after it; it
    // ends here, before the server is asked.
    if (_listPart.empty()) {
        Close();
        return;
    }
    const unsigned opening = ++_openings;
    pf::Ref<ZuUIL_EventPopup> self(this);
    // The opening data is copied into the callback, because the caller's any need not live until
    // the reply.
    UserApi::RequestEventList([self, opening, data](const std::optional<UserApi::EventListResult>& result) {
        // If two openings come before any reply, the first reply carries 1 while _openings is 2,
        // so it is dropped along with its records; the one carrying 2 goes on.
        if (!self || opening != self->_openings) return;
        if (result && result->attendanceEventRecords)
            ZuPlayerInfo::Get().p_attendanceEventRecords = result->attendanceEventRecords;
        else
            ZuLogger::LogError("[EventView] the event list came back without its records; the held ones stay");
        // A waiting queue goes first: the page named in the opening data is not looked at this
        // time, because ShowRewardsPopup picks the pages itself.
        if (!self->rewardList.empty()) {
            self->ShowRewardsPopup();
            return;
        }
        self->ShowChosenPage(data);
    });
}

void ZuUIL_EventPopup::ShowChosenPage(const std::any& data) {
    // Index 0 is the fallback below, so there must be at least one entry.
    if (_listPart.empty()) return;
    std::size_t index = 0;
    // Empty data or another type gives null here, which leaves index at 0, as does a PopupInfo
    // whose page was not made.
    if (const auto* info = std::any_cast<PopupInfo>(&data)) {
        for (std::size_t i = 0; i < _listPart.size(); ++i)
            if (_listPart[i].first == static_cast<int>(info->eventID)) {
                index = i;
                break;
            }
    }
    const int key = _listPart[index].first;
    // Marking the tab and showing the page are separate steps, so both get the same key; with one
    // left out, the marked tab and the visible page would differ.
    SelectTab(key);
    ChangePart(key);
}

void ZuUIL_EventPopup::SelectTab(int eventID) { ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Event, TabName(eventID)); }

void ZuUIL_EventPopup::ChangePart(int eventID) {
    ZuEventPopupBase* shown = nullptr;
    // Copied: a page refreshing itself may reach back into the popup.
    const auto parts = _listPart;
    for (const auto& [key, page] : parts) {
        if (!page) continue;
        const bool show = key == eventID;
        page->gameObject()->SetActive(show);
        if (show && !shown) shown = page.Get();
    }
    // Refreshed after the loop, when the other pages are already hidden. A key with no page hides
    // them all and refreshes nothing.
    if (shown) shown->UpdateData();
}

ZuEventPopupBase* ZuUIL_EventPopup::GetPart(int eventID) const {
    // An entry whose reference is empty gives null just like an unknown key, so callers test the
    // result once for both.
    for (const auto& [key, page] : _listPart)
        if (key == eventID) return page.Get();
    return nullptr;
}

void ZuUIL_EventPopup::SetTitleLabel(int eventID, const std::string& title) {
    ZuEventPopupBase* page = GetPart(eventID);
    if (page) ZuUIManager::Instance().SetUILabel(page->gameObject(), "Label", title, false);
}

// ---------------------------------------------------------------- announcing the rewards

void ZuUIL_EventPopup::ShowRewardsPopup() {
    // The loop goes round again only for a record with no reward to show; the other paths return,
    // which keeps it to one popup at a time.
    while (!rewardList.empty()) {
        // Copied before pop_front, which destroys the element a reference would point to.
        const AttendanceEventRecord record = rewardList.front();
        rewardList.pop_front();
        const AttendanceEventDB* table = GameDB::attendanceEvent();
        const AttendanceEvent* row = table ? table->Find(record.eventId) : nullptr;
        const Goods* reward = nullptr;
        if (row)
            if (const auto found = row->rewards.find(record.attendanceCount); found != row->rewards.end())
                reward = &found->second;
        if (!reward) {
            ZuLogger::LogError("[EventView.ShowRewardsPopup] goods is null");
            continue;
        }
        const Goods& goods = *reward;
        const int key = record.eventId;
        // The page is brought up before the popup opens, so the stamp that follows the popup plays
        // on a visible page.
        ChangePart(key);
        SelectTab(key);
        // The record has already left the queue, so a later opening carries on with the one after
        // it.
        if (record.GetEventID() == EventID::FIRST_INAPP) return; // picked on the page
        auto* popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
        if (!popup) {
            ZuLogger::LogError("[EventView.ShowRewardsPopup] no reward popup");
            return;
        }
        ZuUIL_RewardPopup::ZuRewardInfo info;
        info.title = LocalizationDB::Dynamic(EventNameKey(key));
        info.description =
            GoodsTexts::GetNameWithAmount(goods) + "\n" + LocalizationDB::Dynamic(SENT_TO_MAILBOX_KEY);
        info.spriteName = GoodsTexts::GetSpriteName(goods).value_or(std::string());
        // Goods without an atlas leave info.atlas at its default, and goods without a sprite get
        // an empty name above; the popup opens either way.
        if (const auto atlas = GoodsTexts::GetSpriteAtlas(goods)) info.atlas = PfEnumTable(*atlas).ToString(*atlas);
        pf::Ref<ZuUIL_EventPopup> self(this);
        // This keeps the chain going: the next record is taken only after this popup closes. The
        // routine is started on the event popup itself, so nothing is started once that is gone.
        info.closeAction = [self, key] {
            if (self) self->StartRoutine(self->Callback_ZuRewardInfo(key), "Callback_ZuRewardInfo");
        };
        popup->SetData(std::any(std::move(info)));
        return;
    }
}

pf::Routine ZuUIL_EventPopup::Callback_ZuRewardInfo(int eventID) {
    // The page may be null here. Each dynamic_cast then gives null too, as it does for a page of
    // another class, so the stamp is skipped rather than the queue stopped.
    ZuEventPopupBase* page = GetPart(eventID);
    switch (static_cast<EventID>(eventID)) {
    case EventID::NEW_USER:
    case EventID::X_MAS:
        if (auto* calendar = dynamic_cast<ZuUIL_EventPopup_Attendance*>(page))
            co_await calendar->StartRoutine(calendar->SetComplete(1, 0.25f), "SetComplete");
        break;
    case EventID::REPEAT:
        if (auto* repeat = dynamic_cast<ZuUIL_EventPopup_Attendance_Repeat*>(page))
            co_await repeat->StartRoutine(repeat->SetComplete(1, 0.25f), "SetComplete");
        break;
    case EventID::SIXTH_ATTENDANCE:
    case EventID::NEW_YEAR_ATTENDANCE:
        if (auto* board = dynamic_cast<ZuUIL_EventPopup_Attendance_Tidewatch*>(page))
            co_await board->StartRoutine(board->SetComplete(), "SetComplete");
        break;
    // FIRST_INAPP needs no case, because ShowRewardsPopup returns for it before any popup could
    // lead here.
    default: break;
    }
    // Reached from every case, with or without a stamp; a return in one of them would leave the
    // rest of the queue waiting for another opening.
    ShowRewardsPopup();
}

// ---------------------------------------------------------------- back and close

bool ZuUIL_EventPopup::_OnBack() {
    // Every page is told, hidden ones included. The list is copied first, as in ChangePart, so a
    // page that reaches back into the popup can't upset the loop.
    const auto parts = _listPart;
    for (const auto& [key, page] : parts)
        if (page) page->OnBack();
    return false;
}

void ZuUIL_EventPopup::_Close() {
    const auto parts = _listPart;
    for (const auto& [key, page] : parts)
        if (page) page->Close();
    // Done after the pages have closed, and through the pointer form with a test, so closing also
    // works when no player info exists any more.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->CheckRewardAsset();
}
