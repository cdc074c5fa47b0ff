#pragma once
// The lobby's event popup (p_event, template "UIL_EventPopup"): one tab and
// one page for every event running for the player, made once when the popup
// is made in the lobby scene from the attendance records held then:
//
//   key                      page template                           page class
//   NEW_USER 1, X_MAS 2      "UIL_EventPopup_Attendance"             ZuUIL_EventPopup_Attendance
//   FIRST_INAPP 3            "UIL_EventPopup_FirstInapp"             ZuUIL_EventPopup_FirstInapp
//   4 (the gem event)        "UIL_EventPopup_UseGem"                 ZuUIL_EventPopup_UseGem
//   REPEAT 5                 "UIL_EventPopup_Attendance_Repeat"      ZuUIL_EventPopup_Attendance_Repeat
//   SIXTH_ATTENDANCE 100     "UIL_EventPopup_Tidewatch_Attendance"   ZuUIL_EventPopup_Attendance_Tidewatch
//   NEW_YEAR_ATTENDANCE 101  "UIL_EventPopup_SkinReward_Attendance"  ZuUIL_EventPopup_Attendance_Tidewatch
//
// The two collaboration boards (100, 101) lead the tab row, the one made
// later first; the other pages follow in record order and the gem page is
// last. The attendances the server counted at this lobby entry (and a
// rewardable first purchase) are queued when the pages are made; each
// opening asks for the event list and then announces the queue one reward
// popup at a time, each followed by its page's stamp, so a reward is
// announced at most once per lobby scene. A first-purchase record in the
// queue shows its page and stops the announcing there: its reward is picked
// on the page, and what is left is announced at a later opening.
//
// Opening data: none, or a PopupInfo naming the page to show (the first tab
// when that page does not exist).
//
// Decided: when the event list request fails (or answers without its
// list), the records held stay and the opening goes on with the pages it
// has, rather than leaving an open popup with no page shown. The reply to
// an opening that a later opening has replaced is dropped, so one opening
// announces the queue once.
#include <any>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "data/records/EventRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
} // namespace ui
} // namespace pf

class ZuEventPopupBase;

class ZuUIL_EventPopup : public ZuUIPopup {
public:
    using AttendanceEventRecord = Duskwarden::Model::AttendanceEventRecord;
    using EventID = AttendanceEventRecord::EventID;

    static constexpr const char* TEMPLATE_NAME = "UIL_EventPopup";
    static constexpr const char* TAB_GRID = "Grid_Tab";
    static constexpr const char* TAB_BUTTON = "Btn_TabButton";
    static constexpr const char* ATTENDANCE_TEMPLATE = "UIL_EventPopup_Attendance";
    static constexpr const char* FIRST_INAPP_TEMPLATE = "UIL_EventPopup_FirstInapp";
    static constexpr const char* USE_GEM_TEMPLATE = "UIL_EventPopup_UseGem";
    static constexpr const char* REPEAT_TEMPLATE = "UIL_EventPopup_Attendance_Repeat";
    static constexpr const char* TIDEWATCH_TEMPLATE = "UIL_EventPopup_Tidewatch_Attendance";
    static constexpr const char* SKIN_REWARD_TEMPLATE = "UIL_EventPopup_SkinReward_Attendance";
    static constexpr const char* SENT_TO_MAILBOX_KEY = "우편함으로 아이템을 보냈습니다.";
    // The gem event page's key (it has no record).
    static constexpr int eventUseGemIndex = 4;

    // The page an opening shows.
    struct PopupInfo {
        EventID eventID = EventID::NONE;
    };

    static void BuildTemplate(pf::SceneObject& root);

    // Shows the page of that key, hides the others, and refreshes it.
    void ChangePart(int eventID);
    // The first page of that key, or none.
    ZuEventPopupBase* GetPart(int eventID) const;
    // The "Label" under that page's object, as given (no text lookup).
    void SetTitleLabel(int eventID, const std::string& title);
    // Announces the next queued reward.
    void ShowRewardsPopup();
    // After a reward popup: the page's stamp, then the next reward.
    pf::Routine Callback_ZuRewardInfo(int eventID);
    // A page from its template with its tab, handed the record or the key.
    ZuEventPopupBase* CreateTabButton(const AttendanceEventRecord& data, const std::string& prefName,
                                      const std::string& tabName);
    ZuEventPopupBase* CreateTabButton(int id, const std::string& prefName, const std::string& tabName);

    // "Tab_" followed by the key's enumeration name (key 4 is SEASON_VOTE).
    static std::string TabName(int eventID);
    // The attendance name key of an event: "AttendanceEvent/Name/{id}".
    static std::string EventNameKey(int eventID);

    const std::vector<std::pair<int, pf::Ref<ZuEventPopupBase>>>& p_listPart() const { return _listPart; }
    const std::deque<AttendanceEventRecord>& p_rewardList() const { return rewardList; }
    pf::ui::Grid* p_gridTab() const { return _gridTab.Get(); }

protected:
    void _OnCreate() override;
    bool _OnBack() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    pf::SceneObject* CreateTabButtonObject(int id, const std::string& prefName, const std::string& tabName);
    void SelectTab(int eventID);
    void ShowChosenPage(const std::any& data);

    pf::Ref<pf::ui::Grid> _gridTab;
    pf::Ref<pf::SceneObject> _goOrgTabButton;
    std::vector<std::pair<int, pf::Ref<ZuEventPopupBase>>> _listPart;
    std::deque<AttendanceEventRecord> rewardList;
    // Counts the openings, so a late event list reply of an earlier opening is dropped.
    unsigned _openings = 0;
};
