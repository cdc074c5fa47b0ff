/*
 * Builds the live broadcast screen as an object tree in static BuildTemplate functions and later
 * binds the same tree by child name, so a name changed in a template must change in its lookup
 * too. In the list part a language choice runs from SelectDropDown through a possibly delayed
 * request to UpdateRooms, which orders the manager's rooms, puts the banner in front and hands the
 * rows to the scroll view. A row binds one room in SetData, after clearing what it showed before,
 * and opens the room's address once the player confirms. The help part holds three pages of fixed
 * text and switches which one is visible. Click and reply callbacks that reach back into a screen,
 * part or row hold a pf::Ref and test it first, because they can run after the object is gone.
 */
#include "features/spectator/broadcast/ZuUIL_YVLive.h"

#include <algorithm>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "platform/engine/Application.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "features/spectator/broadcast/BroadcastSettingRules.h"
#include "features/spectator/broadcast/ZuUIL_YVLive_SettingPopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "features/spectator/broadcast/YVLiveTemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIL_DropDown_Panel.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::BroadcastRoom;
using Duskwarden::Model::BroadcastTypeExtension;
using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

namespace {

// Ties a tab's object name to its caption key and the part it opens. BuildTemplate and _OnCreate
// both walk this table, so the object created and the object bound share one name.
struct YVLiveTab {
    const char* name;
    const char* labelKey;
    ZuE_UI_PART part;
};
// The order here is the order on screen: BuildTemplate places the entries from left to right at x
// 0, 220 and 440.
constexpr YVLiveTab kYVLiveTabs[] = {
    {"UIL_Tab_YVLive", "VOZU_YVLive_Tab", ZuE_UI_PART::L_YVLive_YVLive},
    {"UIL_Tab_WaitingRoom", "VOZU_CustomGameLobby_Tab", ZuE_UI_PART::L_YVLive_WaitingRoom},
    {"UIL_Tab_Help", "VOZU_IntroTeamYV_Tab", ZuE_UI_PART::L_YVLive_Help},
};

// Writes one text to both captions, since the selected and the unselected look have a label of
// their own. Callers pass the result of EventClick straight in, so a tab that was not found
// arrives here as null and is skipped.
void YVLiveTabLabels(pf::SceneObject* tab, const char* key) {
    if (!tab) return;
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetUILabel(tab, "Label_Selected", LocalizationDB::Dynamic(key), false);
    ui.SetUILabel(tab, "Label_UnSelected", LocalizationDB::Dynamic(key), false);
}

// Shared by the screen's main tabs and the small tabs of the help part, so a change of size or
// structure here affects both rows.
void YVLiveTabTemplate(pf::SceneObject& parent, const char* name, float x, float y) {
    using yvlive_templates::Caption;
    using yvlive_templates::Hit;
    // The depths stack upwards: the tab at 10, the highlight and the plain caption at 11, and the
    // highlight's own caption at 12 so that it is not covered by the highlight.
    pf::SceneObject* tab = Hit<pf::ui::Sprite>(parent, name, x, y, 200, 60, 10)->gameObject();
    // The tab button shows "Selected", its label inside, on the chosen tab.
    pf::SceneObject* selected = yvlive_templates::Place(*tab, "Selected", 0, 0);
    selected->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(*selected, "Label_Selected", 0, 0, 12);
    Caption(*tab, "Label_UnSelected", 0, 0, 11);
}

// The app's current language expressed as a directory language. It decides which rooms lead the
// All list and which benefit picture name is used.
ZuE_BROADCAST_LANGUAGE YVLiveOwnLanguage() { return BroadcastTypeExtension::ToBroadCastLanguage(LocalizationDB::language); }

std::string YVLiveEscaped(const std::string& text) { return pf::ui::Markup::EscapeSymbols(text); }

// Takes a widget as its base pf::Component, so that the component form of SetActive is chosen.
// Scene objects go to ZuUIComponent::SetActive directly.
void YVLiveSetActive(pf::Component* c, bool shown) { ZuUIComponent::SetActive(c, shown); }

} // namespace

// ---------------------------------------------------------------- the screen

void ZuUIL_YVLive::BuildTemplate(pf::SceneObject& root) {
    using yvlive_templates::Place;
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* grid = Place(root, "Grid_Tab", -400, 320);
    grid->AddComponent<pf::ui::Grid>()->cellWidth = 220.f;
    float x = 0;
    for (const YVLiveTab& tab : kYVLiveTabs) {
        YVLiveTabTemplate(*grid, tab.name, x, 0);
        // The step equals the grid's cellWidth of 220, which leaves a gap of 20 between tabs 200
        // wide. Change both numbers together.
        x += 220;
    }
    pf::SceneObject* list = Place(root, "Part_YVLive", 0, 0);
    // The part's children are built before its component is added, so they exist by the time its
    // Awake looks them up by name. The help part below follows the same order.
    ZuUIL_YVLivePart_YVLive::BuildTemplate(*list);
    list->AddComponent<ZuUIL_YVLivePart_YVLive>();
    Place(root, "Part_WaitingRoom", 0, 0)->AddComponent<ZuUIL_YVLivePart_WaitingRoom>();
    pf::SceneObject* help = Place(root, "Part_Help", 0, 0);
    ZuUIL_YVLivePart_Help::BuildTemplate(*help);
    help->AddComponent<ZuUIL_YVLivePart_Help>();
    // The screen component comes last, when the tabs and parts that _OnCreate searches for are in
    // place.
    root.AddComponent<ZuUIL_YVLive>();
}

void ZuUIL_YVLive::_OnCreate() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_YVLive> self(this);
    for (const YVLiveTab& tab : kYVLiveTabs) {
        // The part is copied into the handler, so a click asks the UI manager for the scene and
        // part together. The highlight is not touched here but in _ChangeScene, which also covers
        // a part opened by other means than a tab.
        pf::SceneObject* made = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_YVLive, go, tab.name, [self, part = tab.part] {
            if (self) ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_YVLive, part);
        });
        YVLiveTabLabels(made, tab.labelKey);
    }
    // The waiting-room page has no content yet: its tab stays out and the
    // two others close up.
    if (pf::SceneObject* waiting = ZuObjectFinder::FindChild(go, "UIL_Tab_WaitingRoom")) waiting->SetActive(false);
    // Must follow the hiding above: a layout made earlier would still reserve the waiting-room
    // cell between the two visible tabs.
    if (auto* grid = ZuObjectFinder::FindComponent<pf::ui::Grid>(go, "Grid_Tab", false)) grid->Reposition();

    // The part value and the object name passed to FindPart have to match the pairs set up in
    // BuildTemplate. The accessors return null for a part that was not found.
    _partYVLive = pf::Ref<ZuUIL_YVLivePart_YVLive>(FindPart<ZuUIL_YVLivePart_YVLive>(ZuE_UI_PART::L_YVLive_YVLive, "Part_YVLive"));
    _partWaitingRoom = pf::Ref<ZuUIL_YVLivePart_WaitingRoom>(
        FindPart<ZuUIL_YVLivePart_WaitingRoom>(ZuE_UI_PART::L_YVLive_WaitingRoom, "Part_WaitingRoom"));
    _partHelp = pf::Ref<ZuUIL_YVLivePart_Help>(FindPart<ZuUIL_YVLivePart_Help>(ZuE_UI_PART::L_YVLive_Help, "Part_Help"));
}

// Moves the highlight to the tab of the part being shown. A part that is neither the waiting room
// nor the help page falls back to the list tab.
void ZuUIL_YVLive::_ChangeScene(ZuE_UI_PART partType) {
    const char* tab = partType == ZuE_UI_PART::L_YVLive_WaitingRoom ? "UIL_Tab_WaitingRoom"
                      : partType == ZuE_UI_PART::L_YVLive_Help     ? "UIL_Tab_Help"
                                                                   : "UIL_Tab_YVLive";
    // The group must be the one the tabs were registered under in _OnCreate. The help part's small
    // tabs use another group, so the two highlights do not disturb each other.
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_YVLive, tab);
}

void ZuUIL_YVLive::OnClick_Tab_YVLive() { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_YVLive, ZuE_UI_PART::L_YVLive_YVLive); }
void ZuUIL_YVLive::OnClick_Tab_WaitingRoom() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_YVLive, ZuE_UI_PART::L_YVLive_WaitingRoom);
}
void ZuUIL_YVLive::OnClick_Tab_Help() { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_YVLive, ZuE_UI_PART::L_YVLive_Help); }

// ---------------------------------------------------------------- the list part

void ZuUIL_YVLivePart_YVLive::BuildTemplate(pf::SceneObject& root) {
    using yvlive_templates::Button;
    using yvlive_templates::Caption;
    using yvlive_templates::Hit;
    using yvlive_templates::Place;
    Caption(root, "Label_Title", -400, 260, 10);
    Button(root, "Button_Refresh", 300, 260, 10, false);
    Button(root, "Button_Registration", 520, 260, 10);
    // The caption is a child of the drop-down button and shows the chosen language. The panel with
    // the choices is built separately under DropDownTop, so it can be hidden while the button
    // stays.
    pf::SceneObject* drop = Hit<pf::ui::Sprite>(root, "Button_DropDown", 80, 260, 240, 40, 10)->gameObject();
    Caption(*drop, "Label_SelectedDropDown", 0, 0, 11);
    pf::SceneObject* top = Place(root, "DropDownTop", 80, 240);
    ZuUIL_DropDown_Panel::BuildTemplate(*Place(*top, "UIL_DropDown_View", 0, 0), 240, 40, top->transform());

    pf::SceneObject* view = Place(root, "ScrollView", 0, -40);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The width of 1100 matches the grid's cellWidth below. With rows 120 high, a height of 520
    // shows a little over four rows at a time.
    clip->SetBaseClipRegion({0.f, 0.f, 1100.f, 520.f});
    auto* grid = Place(*view, "Grid", 0, 200)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 1100.f;
    grid->cellHeight = 120.f;
    // One cell per line turns the grid into a single column, which fits the vertical movement set
    // on the scroll view.
    grid->maxPerLine = 1;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
}

// The result is either the full wait or none, not the time remaining: 3 seconds after a reply
// gives 5, exactly 5 still gives 5, and 6 gives 0. A negative value, as after the clock is set
// back, also gives 5.
float ZuUIL_YVLivePart_YVLive::RequestDelay(long long elapsedSeconds) {
    return elapsedSeconds <= REQUEST_WAIT_SECONDS ? static_cast<float>(REQUEST_WAIT_SECONDS) : 0.f;
}

// Works in two steps, from the room's code to an app language and from there to a directory
// language, so the fallback of the first step decides under which filter a room with an unknown
// code appears.
ZuE_BROADCAST_LANGUAGE ZuUIL_YVLivePart_YVLive::LanguageOf(const BroadcastRoom& room) {
    return BroadcastTypeExtension::ToBroadCastLanguage(SupportLanguageExtension::FromAppLanguageCode(room.langCode));
}

// Works on a copy and leaves the manager's list as it is. Both language arguments are passed in,
// so the result depends on nothing but the arguments.
std::vector<BroadcastRoom> ZuUIL_YVLivePart_YVLive::OrderRooms(const std::vector<BroadcastRoom>& rooms,
                                                               ZuE_BROADCAST_LANGUAGE language,
                                                               ZuE_BROADCAST_LANGUAGE own) {
    std::vector<BroadcastRoom> rows;
    if (language != ZuE_BROADCAST_LANGUAGE::All) {
        for (const BroadcastRoom& room : rooms)
            if (LanguageOf(room) == language) rows.push_back(room);
        // The rooms were collected in received order, so A, B, C becomes C, B, A. Start times play
        // no part in this branch, unlike the sort used for All.
        std::reverse(rows.begin(), rows.end());
        return rows;
    }
    rows = rooms;
    // A stable sort, so rooms of one language with the same start time keep the order in which
    // they were received.
    std::stable_sort(rows.begin(), rows.end(), [own](const BroadcastRoom& a, const BroadcastRoom& b) {
        const ZuE_BROADCAST_LANGUAGE la = LanguageOf(a), lb = LanguageOf(b);
        // Each test decides only when its two sides differ, and otherwise the next one is asked.
        // With Japanese as own language, a Japanese room started at 10:00 precedes a Korean one
        // started at 12:00, while of two Japanese rooms the later start wins.
        const bool ownA = la == own, ownB = lb == own;
        if (ownA != ownB) return ownA;
        if (la != lb) return static_cast<int>(la) < static_cast<int>(lb);
        // Keep the strict comparison: std::stable_sort needs equal elements to compare false both
        // ways, which >= would break.
        return a.startDtm.Ticks() > b.startDtm.Ticks();
    });
    return rows;
}

void ZuUIL_YVLivePart_YVLive::Awake() {
    ZuUIPart::Awake();
    Init();
}

// Called from Awake and again from _ChangePart, so the part is bound whichever comes first. The
// flag keeps a second call from registering the click handlers twice.
void ZuUIL_YVLivePart_YVLive::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetUILabel(go, "Label_Title", LocalizationDB::Dynamic("VOZU_YVLive_Main_Title"), false);
    pf::Ref<ZuUIL_YVLivePart_YVLive> self(this);
    ZuUIButton::EventClick(go, "Button_Refresh", [self] {
        if (self) self->OnClick_Btn_Refresh();
    });
    // The button object is kept because UpdateRegistrationBtn shows or hides it later, depending
    // on whether the player is a streamer.
    _registrationBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Registration", [self] {
        if (self) self->OnClick_Btn_Registration();
    }));
    if (pf::SceneObject* reg = _registrationBtnObj.Get())
        ui.SetUILabel(reg, "Label", LocalizationDB::Dynamic("VOZU_YVLive_Main_BCSetting"), false);
    ZuUIButton::EventClick(go, "Button_DropDown", [self] {
        if (self) self->OnClick_Btn_DropDown();
    });
    // The lookups fill the Ref members and leave it to later code to test them, so a widget that
    // is not found switches off its own feature without stopping the rest.
    ZuObjectFinder::FindComponent(go, "Label_SelectedDropDown", _selectedDropBoxLabel, false);
    ZuObjectFinder::FindComponent(go, "UIL_DropDown_View", _languageDropDown, false);
    if (ZuUIL_DropDown_Panel* drop = _languageDropDown.Get()) {
        drop->Init();
        // The panel reports a choice as a generic enum object. As gives no value when the object
        // holds another enum type, and such a choice is ignored.
        drop->SetItemClickCallback([self](const dw::EnumRef& type) {
            if (!self || !type) return;
            if (auto language = type->As<ZuE_BROADCAST_LANGUAGE>()) self->SelectDropDown(static_cast<int>(*language));
        });
    }
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    // The scroll view makes its rows from this template name, which has to stay equal to
    // TEMPLATE_NAME of ZuUIL_YVLivePart_YVLive_Item.
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetTemplate(ITEM_TEMPLATE);
}

void ZuUIL_YVLivePart_YVLive::Start() {
    ZuUIL_DropDown_Panel* drop = _languageDropDown.Get();
    if (!drop) return;
    std::vector<ZuUIL_DropDown_Panel::DropDownData> entries;
    // Runs over the enum by number, both ends included, so the languages must stay consecutive
    // from All to Etc. SelectDropDown accepts the same range; a language added outside it would be
    // neither offered nor accepted.
    for (int value = static_cast<int>(ZuE_BROADCAST_LANGUAGE::All); value <= static_cast<int>(ZuE_BROADCAST_LANGUAGE::Etc);
         ++value) {
        const auto language = static_cast<ZuE_BROADCAST_LANGUAGE>(value);
        entries.push_back({dw::EnumObject::Make(language), BroadcastTypeExtension::FromDesc(language)});
    }
    // The panel's selection must hold one of the entries' own objects: it
    // tells entries apart by identity.
    drop->SetData(entries, pf::ui::LabelAlignment::Left);
}

// Entering the part closes a drop-down left open, returns the list to All and asks for the list
// again. The request still goes through RequestDelay, so leaving and coming back quickly does not
// skip the wait.
void ZuUIL_YVLivePart_YVLive::_ChangePart() {
    Init();
    if (ZuUIL_DropDown_Panel* drop = _languageDropDown.Get()) YVLiveSetActive(drop, false);
    SelectDropDown(static_cast<int>(ZuE_BROADCAST_LANGUAGE::All));
}

// Takes a number and checks its range before the cast. A value outside leaves the label and the
// rows as they were and sends no request.
void ZuUIL_YVLivePart_YVLive::SelectDropDown(int value) {
    if (value < static_cast<int>(ZuE_BROADCAST_LANGUAGE::All) || value > static_cast<int>(ZuE_BROADCAST_LANGUAGE::Etc))
        return;
    const auto language = static_cast<ZuE_BROADCAST_LANGUAGE>(value);
    // The label changes at once, while the rows stay those of the previous choice until the reply
    // arrives.
    ZuUIComponent::SetLabel(_selectedDropBoxLabel.Get(), BroadcastTypeExtension::FromDesc(language));
    RequestBroadcastListAll(language);
}

void ZuUIL_YVLivePart_YVLive::RequestBroadcastListAll(ZuE_BROADCAST_LANGUAGE language) {
    // The integer division drops the fraction, so 5.9 seconds counts as 5 and still waits; the
    // wait ends at 6 full seconds. Before the first reply the stored time is MinValue, which makes
    // the elapsed time huge and the delay 0.
    const long long elapsed =
        (pf::DateTime::Now() - _lastRequestBroadcastListAllTime).Ticks() / pf::TimeSpan::TicksPerSecond;
    pf::Ref<ZuUIL_YVLivePart_YVLive> self(this);
    // The language travels with the request, so the reply fills the list for the language that was
    // asked for. The time is stamped in the reply, not here, so a request made while another is
    // pending is still measured from the last reply that arrived.
    ZuBroadcastManager::Instance().RequestBroadcastListAll(RequestDelay(elapsed), [self, language] {
        if (!self) return;
        self->_lastRequestBroadcastListAllTime = pf::DateTime::Now();
        self->UpdateRooms(language);
    });
}

// Rebuilds the rows from the rooms the manager already holds, without a request, for the language
// selected in the drop-down panel. Without a selection the list stays as it is.
void ZuUIL_YVLivePart_YVLive::UpdateRooms() {
    ZuUIL_DropDown_Panel* drop = _languageDropDown.Get();
    if (!drop || !drop->p_curSelectedType()) return;
    if (auto language = drop->p_curSelectedType()->As<ZuE_BROADCAST_LANGUAGE>()) UpdateRooms(*language);
}

// Builds the banner on first use and keeps it for the life of this part, so its texts and address
// are those read at that moment. Without a URL table the address is empty.
const BroadcastRoom& ZuUIL_YVLivePart_YVLive::BannerRoom() {
    if (!_twitchBannerRoom) {
        dw::IUrlTable* urls = ZuGameManager::Instance().p_URL();
        _twitchBannerRoom.emplace(LocalizationDB::Dynamic("VOZU_YVLive_Banner_Title"),
                                  LocalizationDB::Dynamic("VOZU_YVLive_Banner_Language"),
                                  LocalizationDB::Dynamic("VOZU_YVLive_Banner_Platform"),
                                  LocalizationDB::Dynamic("VOZU_YVLive_Banner_Desc"),
                                  urls ? urls->GetUrl("twitch") : std::string(), pf::DateTime::MinValue,
                                  pf::DateTime::MinValue, true, 0, 0, std::string());
    }
    return *_twitchBannerRoom;
}

void ZuUIL_YVLivePart_YVLive::UpdateRooms(ZuE_BROADCAST_LANGUAGE language) {
    const ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    _rows = OrderRooms(manager.p_roomList(), language, YVLiveOwnLanguage());
    // Inserted after the ordering so that no sort or filter can move or drop it. The banner is row
    // 0 and room i becomes row i + 1, so a language without rooms still shows one row.
    _rows.insert(_rows.begin(), BannerRoom());
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetData(_rows, true, false);
    // Checked again with each rebuild of the rows, so a change in the player's streamer status
    // shows after the next reply.
    UpdateRegistrationBtn();
}

void ZuUIL_YVLivePart_YVLive::UpdateRegistrationBtn() {
    ZuUIComponent::SetActive(_registrationBtnObj.Get(), ZuBroadcastManager::Instance().IsStreamer());
}

// Goes through SelectDropDown like a fresh choice, so the wait applies here as well: a refresh 2
// seconds after a reply is sent with a delay of 5 seconds.
void ZuUIL_YVLivePart_YVLive::OnClick_Btn_Refresh() {
    ZuUIL_DropDown_Panel* drop = _languageDropDown.Get();
    if (!drop || !drop->p_curSelectedType()) return;
    if (auto language = drop->p_curSelectedType()->As<ZuE_BROADCAST_LANGUAGE>()) SelectDropDown(static_cast<int>(*language));
}

void ZuUIL_YVLivePart_YVLive::OnClick_Btn_Registration() {
    // Repeats the test that hides the button, because the status may have changed since the button
    // was last updated.
    if (!ZuBroadcastManager::Instance().IsStreamer()) return;
    // The popup is opened from the callback and not right away, so the player's own room has been
    // requested and answered before the settings appear.
    ZuBroadcastManager::Instance().LoadMyBroadcastRoom([] {
        if (auto* popup = ZuUIPopupManager::Instance().p_yvLiveSetting()) popup->SetData(std::any());
    });
}

void ZuUIL_YVLivePart_YVLive::OnClick_Btn_DropDown() {
    if (ZuUIL_DropDown_Panel* drop = _languageDropDown.Get()) {
        pf::SceneObject* object = drop->gameObject();
        // Toggles on the panel's own flag, not on its effective visibility, so a hidden parent
        // does not change which way the tap switches it.
        object->SetActive(!object->ActiveSelf());
    }
}

// ---------------------------------------------------------------- a conceptType tag

void ZuUIL_YVLivePart_YVLive_Item_Tag::BuildTemplate(pf::SceneObject& root) {
    using yvlive_templates::Place;
    auto* frame = Place(root, "Sprite_Frame", 0, 0)->AddComponent<pf::ui::Sprite>();
    frame->SetDimensions(90, 30);
    // Depths 12 for the frame and 13 for its text put a tag above the row captions, which lie at
    // 11.
    frame->SetDepth(12);
    Place(root, "Label", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(13);
    root.AddComponent<ZuUIL_YVLivePart_YVLive_Item_Tag>();
}

// Takes a plain int so that a number outside the enum can be asked about; it matches no case and
// reaches the empty result at the end. A new concept type needs a case here to get a colour.
std::string ZuUIL_YVLivePart_YVLive_Item_Tag::ColourOf(int conceptType) {
    switch (static_cast<ZuE_YVLIVE_CONCEPT_TYPE>(conceptType)) {
    case ZuE_YVLIVE_CONCEPT_TYPE::Rank:
    case ZuE_YVLIVE_CONCEPT_TYPE::Normal:
    case ZuE_YVLIVE_CONCEPT_TYPE::Team:
    case ZuE_YVLIVE_CONCEPT_TYPE::Tournament: return "bfbfbf";
    case ZuE_YVLIVE_CONCEPT_TYPE::Walkthrough:
    case ZuE_YVLIVE_CONCEPT_TYPE::Gacha:
    case ZuE_YVLIVE_CONCEPT_TYPE::Event: return "ffcf28";
    case ZuE_YVLIVE_CONCEPT_TYPE::Cam: return "ff6e6e";
    }
    return {};
}

void ZuUIL_YVLivePart_YVLive_Item_Tag::Awake() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_Frame", _frameSprite, false);
    ZuObjectFinder::FindComponent(go, "Label", _label, false);
}

void ZuUIL_YVLivePart_YVLive_Item_Tag::SetData(ZuE_YVLIVE_CONCEPT_TYPE conceptType) {
    const std::string hex = ColourOf(static_cast<int>(conceptType));
    // Without a colour for the type, the frame and the text keep the colours they have, and the
    // description below is still written.
    if (!hex.empty()) {
        const pf::Color colour = ZuUIComponent::ConvertHex2Color(hex);
        ZuUIComponent::SetColor(_frameSprite.Get(), colour);
        ZuUIComponent::SetColor(_label.Get(), colour);
    }
    ZuUIComponent::SetLabel(_label.Get(), BroadcastTypeExtension::FromDesc(static_cast<int>(conceptType)));
}

// ---------------------------------------------------------------- a row

void ZuUIL_YVLivePart_YVLive_Item::BuildTemplate(pf::SceneObject& root) {
    using yvlive_templates::Button;
    using yvlive_templates::Caption;
    using yvlive_templates::Place;
    Button(root, "Button_Watching", 440, 0, 10);
    pf::SceneObject* scale = Place(root, "Scale", 0, 0);
    // Each of these items holds a child with the same name, "Label". The item objects around them
    // are what lets _Init tell the texts apart.
    Caption(*Place(*scale, "ItemTitle", -200, 30), "Label", 0, 0, 11);
    Caption(*Place(*scale, "ItemLanguage", -200, -10), "Label", 0, 0, 11);
    Caption(*Place(*scale, "ItemPlatform", 0, -10), "Label", 0, 0, 11);
    Caption(*Place(*scale, "ItemTime", 200, -10), "Label", 0, 0, 11);
    // Four tags fit on one line; a fifth starts the next one.
    Place(*Place(*scale, "ItemConceptTag", -200, -45), "Table", 0, 0)->AddComponent<pf::ui::Table>()->columns = 4;
    Place(root, "League", -500, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    // One depth above the League icon, which it overlaps, so the level mark stays visible on it.
    Place(root, "LeagueCount", -500, -30)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
    Caption(root, "Label_NickName", -400, 30, 11);
    root.AddComponent<ZuUIL_YVLivePart_YVLive_Item>();
}

std::string ZuUIL_YVLivePart_YVLive_Item::AgeText(pf::TimeSpan span) {
    std::string text;
    // Counts days into the hours, so a span of 1 day, 1 hour and 30 minutes reads "25h 30m". Forty
    // minutes is about 0.67 hours, which is above zero and therefore prints as "0h ". A span of
    // exactly zero has no hour part.
    const double hours = span.TotalHours();
    if (hours > 0) text = std::to_string(static_cast<long long>(hours)) + "h ";
    return text + std::to_string(span.Minutes()) + "m";
}

void ZuUIL_YVLivePart_YVLive_Item::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_YVLivePart_YVLive_Item> self(this);
    pf::SceneObject* watching = ZuUIButton::EventClick(go, "Button_Watching", [self] {
        if (self) self->OnClick_Btn_Watching();
    });
    if (watching) ZuObjectFinder::FindComponent(watching, "Label", _watchingBtnLabel, false);
    if (pf::SceneObject* scale = ZuObjectFinder::FindChild(go, "Scale")) {
        // Searches inside one named item at a time. A search for "Label" from the row itself could
        // not say which of the equally named labels it meant.
        auto labelOf = [scale](const char* item, pf::Ref<pf::ui::Label>& into) {
            if (pf::SceneObject* child = ZuObjectFinder::FindChild(scale, item))
                ZuObjectFinder::FindComponent(child, "Label", into, false);
        };
        labelOf("ItemTitle", _roomTitleLabel);
        labelOf("ItemLanguage", _languageLabel);
        labelOf("ItemPlatform", _platformLabel);
        labelOf("ItemTime", _timeLabel);
        if (pf::SceneObject* tags = ZuObjectFinder::FindChild(scale, "ItemConceptTag"))
            ZuObjectFinder::FindComponent(tags, "Table", _tagTable, false);
    }
    ZuObjectFinder::FindComponent(go, "League", _leagueIconSprite, false);
    ZuObjectFinder::FindComponent(go, "LeagueCount", _leagueNumSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_NickName", _nickNameLabel, false);
}

// Lays the tags out at once, so the row is usable in this frame, and once more at its end.
void ZuUIL_YVLivePart_YVLive_Item::RepositionTable() {
    if (pf::ui::Table* table = _tagTable.Get()) table->Reposition();
    // A row can be bound again before the delayed layout has run. Stopping the old routine first
    // leaves at most one pending.
    StopRoutine("DelayRepositionTable");
    // Passed to the coroutine as a parameter, not captured: parameters are copied into the
    // coroutine's frame, whereas captures would sit in the temporary lambda, which is gone before
    // the routine resumes.
    pf::Ref<ZuUIL_YVLivePart_YVLive_Item> self(this);
    // One more layout after this frame: the tags' label sizes settle only
    // once their texts have been drawn.
    StartRoutine(
        [](pf::Ref<ZuUIL_YVLivePart_YVLive_Item> me) -> pf::Routine {
            co_await pf::WaitForEndOfFrame();
            // Tested after the wait, since the row may have been destroyed by the end of the
            // frame.
            if (me)
                if (pf::ui::Table* table = me->_tagTable.Get()) table->Reposition();
        }(self),
        "DelayRepositionTable");
}

// Returns the row to a blank state before it is bound again. Whatever SetData fills has to be
// emptied or hidden here, or a reused row would show parts of its former room.
void ZuUIL_YVLivePart_YVLive_Item::_Clear() {
    for (pf::ui::Label* label : {_roomTitleLabel.Get(), _nickNameLabel.Get(), _languageLabel.Get(), _platformLabel.Get(),
                                 _timeLabel.Get(), _watchingBtnLabel.Get()})
        ZuUIComponent::SetLabel(label, std::string());
    if (pf::ui::Sprite* icon = _leagueIconSprite.Get()) icon->SetSpriteName(std::string());
    YVLiveSetActive(_leagueNumSprite.Get(), false);
    // The tags are hidden, not destroyed, so that SetTags can use them again for the next room.
    for (const auto& tag : _tagList) YVLiveSetActive(tag.Get(), false);
    if (pf::ui::Table* table = _tagTable.Get()) table->Reposition();
    StopRoutine("DelayRepositionTable");
    // OnClick_Btn_Watching tests this value, so emptying it is what turns the button off for a
    // blank row.
    _broadcastRoom.reset();
}

void ZuUIL_YVLivePart_YVLive_Item::SetData(const std::any& data) {
    // Comes before the type check, so data that is no room leaves a blank row and not the previous
    // one.
    _Clear();
    // The pointer form of any_cast gives null for an empty any or another type, where the
    // reference form would throw.
    const BroadcastRoom* room = std::any_cast<BroadcastRoom>(&data);
    if (!room) return;
    // The row keeps its own copy for the later click; the pointer is valid only as long as the
    // caller's data.
    _broadcastRoom = *room;
    ZuUIComponent::SetLabel(_roomTitleLabel.Get(), YVLiveEscaped(room->title));
    ZuUIComponent::SetLabel(_nickNameLabel.Get(), YVLiveEscaped(room->nickname));
    ZuUIComponent::SetLabel(_platformLabel.Get(), YVLiveEscaped(room->platformType));
    // The banner stands for a channel and not for a player, so it gets a fixed logo and no league
    // or level mark.
    if (room->isBanner) {
        ZuUIComponent::SetSprite(_leagueIconSprite.Get(), "twich_logo", false);
        YVLiveSetActive(_leagueNumSprite.Get(), false);
    } else {
        const LeagueDB* leagues = GameDB::league();
        // Without a league table the row falls back to League::NONE and an empty mark name, and
        // the other fields are filled as usual.
        const League league = leagues ? leagues->GetLeagueByPoint(room->rankPoint) : League::NONE;
        ZuUIComponent::SetSprite(_leagueIconSprite.Get(), LeagueExtension::GetIconName(league), false);
        if (pf::ui::Sprite* mark = _leagueNumSprite.Get()) {
            mark->SetSpriteName(leagues ? leagues->GetLevelMarkSprite(league) : std::string());
            // Needed because _Clear hid the mark; a new sprite name alone would not bring it back.
            YVLiveSetActive(mark, true);
        }
    }
    // The banner's language is a finished localized text, while a listed room carries a code that
    // must be turned into one.
    ZuUIComponent::SetLabel(_languageLabel.Get(), room->isBanner
                                                      ? LocalizationDB::Dynamic("VOZU_YVLive_Banner_Language")
                                                      : BroadcastTypeExtension::ConvertLanguageDesc(room->langCode));
    ZuUIComponent::SetLabel(_watchingBtnLabel.Get(),
                            LocalizationDB::Dynamic(room->isBanner ? "VOZU_YVLive_Banner_Link" : "VOZU_YVLive_List_Link"));
    // Computed once when the row is bound, so the age stands still until the row is bound again.
    ZuUIComponent::SetLabel(_timeLabel.Get(), room->isBanner ? std::string() : AgeText(pf::DateTime::Now() - room->startDtm));
    SetTags(room->concept_);
}

void ZuUIL_YVLivePart_YVLive_Item::SetTags(const std::string& concepts) {
    // _Clear has already hidden the old tags, so returning here leaves a row without tags.
    if (concepts.empty()) return;
    const std::vector<std::string> parts = pf::Split(concepts, ',');
    // The pool grows to the largest number of tags this row has needed. With 2 tags in place, a
    // room listing 3 concepts creates one more; a following room with 1 concept reuses the first
    // and hides the other 2.
    while (_tagList.size() < parts.size()) {
        auto* tag = ZuUIManager::Instance().CreateUI<ZuUIL_YVLivePart_YVLive_Item_Tag>(
            _tagTable ? _tagTable->gameObject() : gameObject(), ZuUIL_YVLivePart_YVLive_Item_Tag::TEMPLATE_NAME, true);
        // The list does not grow when creation fails, so without this break the loop would not
        // end. The concepts that have a tag are still shown.
        if (!tag) break;
        _tagList.emplace_back(tag);
    }
    for (std::size_t i = 0; i < _tagList.size(); ++i) {
        ZuUIL_YVLivePart_YVLive_Item_Tag* tag = _tagList[i].Get();
        if (!tag) continue;
        // The index test comes first because the pool can be longer than the list of parts.
        // Surplus tags and words that are no concept type are both hidden, and a word in the
        // middle that is unknown leaves its tag unused.
        const bool known = i < parts.size() && BroadcastTypeExtension::IsConceptType(parts[i]);
        if (known)
            if (auto conceptType = BroadcastSettingRules::ConceptOf(parts[i])) tag->SetData(*conceptType);
        YVLiveSetActive(tag, known);
    }
    // Runs after the tags are shown or hidden, so the layout works with the final set.
    RepositionTable();
}

void ZuUIL_YVLivePart_YVLive_Item::OnClick_Btn_Watching() {
    if (!_broadcastRoom) return;
    // Copied now and carried into the answer below, so a row that is rebound or destroyed while
    // the box is open does not change which address the player confirmed.
    const std::string address = _broadcastRoom->GetOpenableAddress();
    if (address.empty()) {
        ZuLogger::LogError("[ZuUIL_YVLivePart_YVLive_Item.OnClick_Btn_Watching] not an http(s) address; nothing opened");
        return;
    }
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    // Without a message box there is no way to ask, so nothing is opened.
    if (!box) return;
    box->ShowMessage(LocalizationDB::StringFormat("VOZU_YVLive_Popup_Link", _broadcastRoom->nickname), std::string(),
                     ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [address](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         // Only OK goes on to log and open the address; any other answer ends here
                         // with no effect.
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                         ZuLogger::Log("[ZuUIL_YVLivePart_YVLive_Item.OnClick_Btn_Watching] URL : " + address);
                         pf::Application::OpenURL(address);
                     });
}

// ---------------------------------------------------------------- the help part

namespace {
// The help part's counterpart of YVLiveTab: the target is a page inside the part, not a part of
// the scene, so a click here does not go through the UI manager.
struct YVLiveHelpTab {
    const char* name;
    const char* labelKey;
    ZuUIL_YVLivePart_Help::ZuE_Part page;
};
// _ChangePart highlights "UIL_SmallTab_01" by name and shows Program, so the first entry has to
// keep this pairing.
constexpr YVLiveHelpTab kYVLiveHelpTabs[] = {
    {"UIL_SmallTab_01", "VOZU_TeamYV_ProgramInfo", ZuUIL_YVLivePart_Help::ZuE_Part::Program},
    {"UIL_SmallTab_02", "VOZU_TeamYV_ProgramBenefits", ZuUIL_YVLivePart_Help::ZuE_Part::Benefits},
    {"UIL_SmallTab_03", "VOZU_TeamYV_Apply", ZuUIL_YVLivePart_Help::ZuE_Part::Apply},
};
} // namespace

// Builds children only; the screen's BuildTemplate adds the component afterwards. The list part
// works the same way, while the row and tag templates add their own component.
void ZuUIL_YVLivePart_Help::BuildTemplate(pf::SceneObject& root) {
    using yvlive_templates::Button;
    using yvlive_templates::Caption;
    using yvlive_templates::Place;
    float x = -400;
    for (const YVLiveHelpTab& tab : kYVLiveHelpTabs) {
        YVLiveTabTemplate(root, tab.name, x, 240);
        x += 220;
    }
    Button(root, "Button_Detail", 400, -280, 10);
    pf::SceneObject* view = Place(root, "ScrollView", 0, -20);
    view->AddComponent<pf::ui::Panel>();
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    // The three pages share one position inside the scroll view and would overlap, which is why
    // UpdateData leaves just one of them active.
    pf::SceneObject* program = Place(*view, "Program", 0, 0);
    Caption(*program, "Label", 0, 0, 11);
    pf::SceneObject* benefit = Place(*view, "Benefit", 0, 0);
    Caption(*benefit, "Label_Title", 0, 100, 11);
    Caption(*benefit, "Label_Desc", 0, 0, 11);
    Caption(*Place(*view, "Apply", 0, 0), "Label", 0, 0, 11);
}

// Korean and Japanese have a picture of their own, with the app language as suffix. Both Chinese
// variants share the one ending in "ch", and the remaining languages use the English one.
std::string ZuUIL_YVLivePart_Help::BenefitImage(ZuE_BROADCAST_LANGUAGE language) {
    switch (language) {
    case ZuE_BROADCAST_LANGUAGE::Korean:
    case ZuE_BROADCAST_LANGUAGE::Japanese: return "teamyv_benefit_image_" + BroadcastTypeExtension::ToAppLanguage(language);
    case ZuE_BROADCAST_LANGUAGE::ChineseSimplified:
    case ZuE_BROADCAST_LANGUAGE::ChineseTraditional: return "teamyv_benefit_image_ch";
    default: return "teamyv_benefit_image_en";
    }
}

void ZuUIL_YVLivePart_Help::Awake() {
    ZuUIPart::Awake();
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    pf::Ref<ZuUIL_YVLivePart_Help> self(this);
    for (const YVLiveHelpTab& tab : kYVLiveHelpTabs) {
        // Registered in a group separate from the main tabs, so choosing a page leaves the
        // highlight of the screen's own tab alone.
        pf::SceneObject* made = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_YVLive_Help, go, tab.name, [self, page = tab.page] {
            if (self) self->UpdateData(page);
        });
        YVLiveTabLabels(made, tab.labelKey);
    }
    _detailBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Detail", [self] {
        if (self) self->OnClick_Btn_Detail();
    }));
    if (pf::SceneObject* detail = _detailBtnObj.Get()) ZuObjectFinder::FindComponent(detail, "Label", _detailBtnLabel, false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    // The pages sit under ScrollView but are looked up from the part's root, so their names must
    // stay unique within the whole part.
    _programObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Program"));
    _benefitObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Benefit"));
    _applyObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Apply"));
    // The page texts are written once here; UpdateData later changes visibility and the detail
    // button's caption, not these texts.
    if (pf::SceneObject* program = _programObj.Get())
        ui.SetUILabel(program, "Label", LocalizationDB::Dynamic("VOZU_TeamYV_ProgramInfo_detail"), false);
    if (pf::SceneObject* benefit = _benefitObj.Get()) {
        ui.SetUILabel(benefit, "Label_Title", LocalizationDB::Dynamic("VOZU_TeamYV_ProgramBenefits_Title"), false);
        ui.SetUILabel(benefit, "Label_Desc", LocalizationDB::Dynamic("VOZU_TeamYV_ProgramBenefits_Detail"), false);
    }
    if (pf::SceneObject* apply = _applyObj.Get())
        ui.SetUILabel(apply, "Label", LocalizationDB::Dynamic("VOZU_TeamYV_ProgramApply_Detail"), false);
}

void ZuUIL_YVLivePart_Help::Start() {
    ZuLogger::Log("[BroadcastIs.SetBenefitTexture] Texture Image Path : " + BenefitImage(YVLiveOwnLanguage()));
}

// Each entry starts on Program again, whichever page was open before. The highlight and the page
// are set by separate calls and must name the same page.
void ZuUIL_YVLivePart_Help::_ChangePart() {
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_YVLive_Help, "UIL_SmallTab_01");
    UpdateData(ZuE_Part::Program);
}

void ZuUIL_YVLivePart_Help::UpdateData(ZuE_Part page) {
    // Remembered because the three pages share one detail button, and OnClick_Btn_Detail picks its
    // link from this value.
    _page = page;
    // Program has no link, so the button is hidden there. Its caption is then left as it was, and
    // Benefits and Apply set their own below.
    ZuUIComponent::SetActive(_detailBtnObj.Get(), page != ZuE_Part::Program);
    ZuUIComponent::SetActive(_programObj.Get(), page == ZuE_Part::Program);
    ZuUIComponent::SetActive(_benefitObj.Get(), page == ZuE_Part::Benefits);
    ZuUIComponent::SetActive(_applyObj.Get(), page == ZuE_Part::Apply);
    if (page == ZuE_Part::Apply)
        ZuUIComponent::SetLabel(_detailBtnLabel.Get(), LocalizationDB::Dynamic("VOZU_TeamYV_ProgramApply_Linktext"));
    if (page == ZuE_Part::Benefits)
        ZuUIComponent::SetLabel(_detailBtnLabel.Get(), LocalizationDB::Dynamic("VOZU_TeamYV_ProgramBenefits_Linktext"));
    // Comes last because the pages differ in height: the scroll view has to be placed for the page
    // that is now active.
    if (ZuUIScrollView* view = _scrollView.Get()) view->RePosition(false);
}

void ZuUIL_YVLivePart_Help::OnClick_Btn_Detail() {
    // The addresses come from the localization, so each language can lead to its own page, and
    // they open without the question a broadcast row asks. On Program neither branch applies and
    // nothing happens.
    if (_page == ZuE_Part::Benefits) pf::Application::OpenURL(LocalizationDB::Dynamic("VOZU_TeamYV_ProgramBenefits_Linkaddress"));
    else if (_page == ZuE_Part::Apply) pf::Application::OpenURL(LocalizationDB::Dynamic("VOZU_TeamYV_ProgramApply_Linkaddress"));
}
