#pragma once
// The live broadcast screen (L_YVLive, "UIL_YVLive"): the directory of the
// broadcasts registered streamers run, filtered by language, with the
// streamer programme's help pages beside it. Every row but the first is one
// listed room; the first is a fixed banner row for the streaming platform's
// channel. Watching asks first, then opens the address in the browser. A
// streamer's settings button opens ZuUIL_YVLive_SettingPopup. All data lives
// in ZuBroadcastManager; the screen keeps view state only.
//
// Parts: "Part_YVLive" (the list, part L_YVLive_YVLive), "Part_WaitingRoom"
// (a page without content whose tab stays hidden) and "Part_Help".
//
// List requests: a request within 5 s of the last list reply waits 5 s, so
// quick re-entries and refreshes do not hammer the directory.
//
// Decided:
// - The address a row opens is re-checked when watching: only an absolute
//   http or https address with a host reaches the browser (a listed address
//   is what another player typed; the opener would start any scheme). A row
//   whose address fails shows no box and opens nothing, logged.
// - Titles, nicknames and platforms are other players' text: markup in them
//   is shown as typed, never read as colour or link tags.
// - A tap on a row that is no longer bound to a room does nothing.
#include <string>
#include <vector>

#include "data/records/BroadcastRecords.h"
#include "platform/engine/Object.h"
#include "platform/lib/DateTime.h"
#include "ui/ZuUIPart.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
} // namespace ui
} // namespace pf
class ZuUIL_DropDown_Panel;
class ZuUIScrollView;
class ZuUIL_YVLivePart_YVLive;
class ZuUIL_YVLivePart_WaitingRoom;
class ZuUIL_YVLivePart_Help;

using Duskwarden::Model::ZuE_BROADCAST_LANGUAGE;
using Duskwarden::Model::ZuE_YVLIVE_CONCEPT_TYPE;

class ZuUIL_YVLive : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_YVLive";
    static void BuildTemplate(pf::SceneObject& root);

    void OnClick_Tab_YVLive();
    void OnClick_Tab_WaitingRoom();
    void OnClick_Tab_Help();

    ZuUIL_YVLivePart_YVLive* p_partYVLive() const { return _partYVLive.Get(); }
    ZuUIL_YVLivePart_WaitingRoom* p_partWaitingRoom() const { return _partWaitingRoom.Get(); }
    ZuUIL_YVLivePart_Help* p_partHelp() const { return _partHelp.Get(); }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override {}
    bool _OnBack() override { return false; }

private:
    pf::Ref<ZuUIL_YVLivePart_YVLive> _partYVLive;
    pf::Ref<ZuUIL_YVLivePart_WaitingRoom> _partWaitingRoom;
    pf::Ref<ZuUIL_YVLivePart_Help> _partHelp;
};

class ZuUIL_YVLivePart_YVLive : public ZuUIPart {
public:
    using BroadcastRoom = Duskwarden::Model::BroadcastRoom;
    static constexpr const char* ITEM_TEMPLATE = "UIL_YVLive_Item";
    static constexpr int REQUEST_WAIT_SECONDS = 5;

    static void BuildTemplate(pf::SceneObject& root);

    // The delay of a list request made `elapsedSeconds` after the last reply.
    static float RequestDelay(long long elapsedSeconds);
    // The directory language of a room's code ("etc" and unknown codes read
    // as English).
    static ZuE_BROADCAST_LANGUAGE LanguageOf(const BroadcastRoom& room);
    // The rows for a language, banner not included: one language's rooms
    // last received first; for All the player's own language first, then by
    // language number, newest first within each.
    static std::vector<BroadcastRoom> OrderRooms(const std::vector<BroadcastRoom>& rooms,
                                                 ZuE_BROADCAST_LANGUAGE language, ZuE_BROADCAST_LANGUAGE own);

    void Awake() override;
    void Start() override;

    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    void SelectDropDown(int language);
    void RequestBroadcastListAll(ZuE_BROADCAST_LANGUAGE language);
    void UpdateRooms();
    void UpdateRooms(ZuE_BROADCAST_LANGUAGE language);
    void UpdateRegistrationBtn();

    void OnClick_Btn_Refresh();
    void OnClick_Btn_Registration();
    void OnClick_Btn_DropDown();

    // The rows last handed to the list, banner first.
    const std::vector<BroadcastRoom>& p_rows() const { return _rows; }
    pf::SceneObject* p_registrationBtn() const { return _registrationBtnObj.Get(); }
    pf::ui::Label* p_selectedLabel() const { return _selectedDropBoxLabel.Get(); }
    ZuUIL_DropDown_Panel* p_dropDown() const { return _languageDropDown.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    void Init();
    const BroadcastRoom& BannerRoom();

    pf::Ref<pf::SceneObject> _registrationBtnObj;
    pf::Ref<pf::ui::Label> _selectedDropBoxLabel;
    pf::Ref<ZuUIL_DropDown_Panel> _languageDropDown;
    pf::Ref<ZuUIScrollView> _scrollView;
    std::optional<BroadcastRoom> _twitchBannerRoom;
    pf::DateTime _lastRequestBroadcastListAllTime = pf::DateTime::MinValue;
    std::vector<BroadcastRoom> _rows;
    bool _isInit = false;
};

class ZuUIL_YVLivePart_YVLive_Item_Tag : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_YVLive_Item_Tag";
    static void BuildTemplate(pf::SceneObject& root);
    // The tag colour of a conceptType as RGB hex; empty for a value that is none.
    static std::string ColourOf(int conceptType);

    void Awake() override;
    void SetData(ZuE_YVLIVE_CONCEPT_TYPE conceptType);

    pf::ui::Label* p_label() const { return _label.Get(); }

private:
    pf::Ref<pf::ui::Sprite> _frameSprite;
    pf::Ref<pf::ui::Label> _label;
};

class ZuUIL_YVLivePart_YVLive_Item : public ZuUIScrollViewItem {
public:
    using BroadcastRoom = Duskwarden::Model::BroadcastRoom;
    static constexpr const char* TEMPLATE_NAME = "UIL_YVLive_Item";
    static void BuildTemplate(pf::SceneObject& root);
    // "2h 5m" for two hours and five minutes, "0h 40m" for forty minutes, and
    // the minutes alone ("0m") for a start that lies ahead.
    static std::string AgeText(pf::TimeSpan span);

    void SetData(const std::any& data) override;
    void OnClick_Btn_Watching();

    const std::optional<BroadcastRoom>& p_room() const { return _broadcastRoom; }
    pf::ui::Label* p_timeLabel() const { return _timeLabel.Get(); }
    pf::ui::Label* p_languageLabel() const { return _languageLabel.Get(); }
    pf::ui::Label* p_titleLabel() const { return _roomTitleLabel.Get(); }
    const std::vector<pf::Ref<ZuUIL_YVLivePart_YVLive_Item_Tag>>& p_tags() const { return _tagList; }

protected:
    void _Init() override;
    void _Clear() override;

private:
    void SetTags(const std::string& concepts);
    void RepositionTable();

    pf::Ref<pf::ui::Label> _roomTitleLabel, _nickNameLabel, _languageLabel, _platformLabel, _timeLabel,
        _watchingBtnLabel;
    pf::Ref<pf::ui::Sprite> _leagueIconSprite, _leagueNumSprite;
    pf::Ref<pf::ui::Table> _tagTable;
    std::vector<pf::Ref<ZuUIL_YVLivePart_YVLive_Item_Tag>> _tagList;
    std::optional<BroadcastRoom> _broadcastRoom;
};

class ZuUIL_YVLivePart_WaitingRoom : public ZuUIPart {
public:
    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};

class ZuUIL_YVLivePart_Help : public ZuUIPart {
public:
    enum class ZuE_Part { Program = 0, Benefits = 1, Apply = 2 };
    static void BuildTemplate(pf::SceneObject& root);
    // The benefit picture's name for a directory language.
    static std::string BenefitImage(ZuE_BROADCAST_LANGUAGE language);

    void Awake() override;
    void Start() override;
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    void UpdateData(ZuE_Part page);
    void OnClick_Btn_Detail();

    ZuE_Part p_page() const { return _page; }
    pf::SceneObject* p_detailBtn() const { return _detailBtnObj.Get(); }

private:
    pf::Ref<pf::SceneObject> _detailBtnObj, _programObj, _benefitObj, _applyObj;
    pf::Ref<pf::ui::Label> _detailBtnLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    ZuE_Part _page = ZuE_Part::Program;
};
