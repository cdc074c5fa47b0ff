/*
 * Joins three sources into a page of character cells: the player's held attendance record decides
 * whether a claim is possible, the event's table row gives the goods, and the character and
 * product tables give the texts and the gem price. New data enters through _SetData, which runs
 * _UpdateData; that resolves the widgets with Find and hands the cells their goods. A claim
 * overwrites the held record first, then opens the reward popup, whose close action feeds the same
 * record back into the page. That order matters, because _UpdateData reads the held list and not
 * the record it was given.
 */
#include "features/social/events/ZuUIL_EventPopup_FirstInapp.h"

#include <any>
#include <string>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/AttendanceEventDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/social/events/ZuUIL_EventPopup.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "lobby/LobbyHooks.h"
#include "net/api/CharacterApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

using Duskwarden::Model::AttendanceEventRecord;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;

namespace {

void FirstInappShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

ZuUIL_EventPopup* FirstInappPopup() { return ZuUIPopupManager::Instance().p_event<ZuUIL_EventPopup>(); }

// The pointer aims into the player's own list, so it holds only until that list is replaced;
// _UpdateData uses it within one call and does not store it. Null means no list or no record of
// this event.
const AttendanceEventRecord* FirstInappHeldRecord(int eventId) {
    const auto& records = ZuPlayerInfo::Get().p_attendanceEventRecords;
    if (!records) return nullptr;
    for (const AttendanceEventRecord& record : *records)
        if (record.eventId == eventId) return &record;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- the template

void ZuUIL_EventPopup_FirstInapp_Item::BuildCell(pf::SceneObject& cell) {
    using dw::templates::Button;
    using dw::templates::Caption;
    // The child names are the link to Find, which looks them up by the same strings; a name
    // changed here has to change there as well.
    Caption(cell, "Label_Name", 0, 120, 12);
    Caption(cell, "Label_CharacterTitle", 0, 90, 12);
    Caption(cell, "Label_Gem", 0, -60, 12);
    Caption(cell, "Label_Free", 0, -90, 12);
    Button(cell, "Btn_Detail", 0, 0, 10, false);
    Button(cell, "Btn_Get", 0, -150, 10);
    // Sits exactly on top of Btn_Get, because SetData shows one of the two and hides the other.
    Button(cell, "DimmedButton", 0, -150, 10);
    // Added after the children, so they exist whenever Awake runs; Find searches a single time and
    // would not pick up later ones.
    cell.AddComponent<ZuUIL_EventPopup_FirstInapp_Item>();
}

void ZuUIL_EventPopup_FirstInapp::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(root, "Label", -400, 250, 12);
    Caption(root, "Label_Title", 0, 250, 12);
    Caption(root, "Label_Time", 400, 250, 12);
    Caption(root, "Label_TipTitle", -300, -250, 12);
    Caption(root, "Label_Tip", -300, -280, 12);
    Button(root, "Btn_Main", 400, -260, 10);
    // Three cells, 300 units apart: i = 0, 1, 2 gives x = -300, 0, 300. Their number matches
    // CELL_CHARACTERS.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Item_" + std::to_string(i);
        ZuUIL_EventPopup_FirstInapp_Item::BuildCell(*Place(root, name.c_str(), -300.f + 300.f * i, 0));
    }
    pf::SceneObject* clear = Place(root, CLEAR, 0, 0);
    Caption(*clear, "Label_Clear", 0, 0, 20);
    // The completion mark starts hidden; _UpdateData shows it for a taken reward or when the
    // countdown calls back.
    clear->SetActive(false);
    root.AddComponent<ZuUIL_EventPopup_FirstInapp>();
}

// ---------------------------------------------------------------- the page

void ZuUIL_EventPopup_FirstInapp::Awake() { Find(); }

// Runs from Awake and again from _UpdateData, so it does not matter which comes first. The flag is
// set before the lookups, so a widget absent on the first run stays unset, and the users of these
// references test them for null.
void ZuUIL_EventPopup_FirstInapp::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ZuObjectFinder::FindComponent(go, "Label_Time", _timeLabel, true);
    std::vector<ZuUIL_EventPopup_FirstInapp_Item*> cells;
    ZuObjectFinder::FindComponentsInchild(go, cells);
    // The order in which the search returns the cells fixes which character each one gets, since
    // _UpdateData pairs them by index.
    for (auto* cell : cells) _itemList.emplace_back(cell);
    _endObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, CLEAR));
    ui.SetUILabel(go, "Label_Title", LocalizationDB::Dynamic("SB_FP_001"), false);
    if (pf::SceneObject* clear = _endObj.Get())
        ui.SetUILabel(clear, "Label_Clear", LocalizationDB::Dynamic("이벤트 달성 완료"), false);
    ui.SetUILabel(go, "Label_TipTitle", LocalizationDB::Dynamic("SB_FP_002_TITLE"), false);
    ui.SetUILabel(go, "Label_Tip", LocalizationDB::Dynamic("SB_FP_002_DESC"), false);
    if (pf::SceneObject* main = ZuUIButton::EventClick(go, "Btn_Main", [] { OnClick_Btn_Charging(); }))
        ui.SetUILabel(main, "Label", LocalizationDB::Dynamic("SB_FP_004"), false);
}

// Static and without page state, so the gem event page can use the same way to the shop. The popup
// is looked up again after the scene change and may be gone by then.
void ZuUIL_EventPopup_FirstInapp::OnClick_Btn_Charging() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
    if (ZuUIL_EventPopup* popup = FirstInappPopup()) popup->Close();
}

// The argument is unused: _UpdateData takes the taken flag from _data and the rest from the held
// list.
void ZuUIL_EventPopup_FirstInapp::_SetData(const AttendanceEventRecord&) { _UpdateData(); }

// Stops with a log entry when the held record or the table row is absent, before a cell or the
// timer is touched, so the page keeps what it showed.
void ZuUIL_EventPopup_FirstInapp::_UpdateData() {
    Find();
    if (!_data) return;
    const AttendanceEventRecord* record = FirstInappHeldRecord(_id);
    if (!record) {
        ZuLogger::LogError(pf::Format("[EventFirstInapp] no attendance record of event {0} held", _id));
        return;
    }
    const AttendanceEventDB* table = GameDB::attendanceEvent();
    const AttendanceEvent* row = table ? table->Find(record->eventId) : nullptr;
    if (!row) {
        ZuLogger::LogError(pf::Format("[EventFirstInapp] no attendance row of event {0}", record->eventId));
        return;
    }
    const bool rewardable = record->IsGetRewardable();
    const pf::DateTime expiry = record->expireDtm;
    // Bounded by both lengths, so a template with more or fewer cells than characters does not
    // read past either end.
    for (std::size_t i = 0; i < _itemList.size() && i < std::size(CELL_CHARACTERS); ++i) {
        std::optional<Goods> goods;
        // Sub types are text, so the character number is compared as a string: cell 1 looks for
        // "33". The day under which the reward is filed plays no part, and the first match wins.
        const std::string wanted = std::to_string(CELL_CHARACTERS[i]);
        for (const auto& [day, reward] : row->rewards)
            if (reward.subType() == wanted) {
                goods = reward;
                break;
            }
        // A cell whose character is not among the rewards receives an empty value, which blanks
        // its texts.
        if (ZuUIL_EventPopup_FirstInapp_Item* cell = _itemList[i].Get()) cell->SetData(goods, rewardable);
    }
    ZuUIL_ExpiredTimeLabel* time = _timeLabel.Get();
    // A taken reward shows the mark at once, and the timer needs no callback because nothing is
    // left to change when it ends.
    if (_data->rewarded) {
        FirstInappShow(_endObj.Get(), true);
        if (time) time->SetTimer(expiry, false, true);
        return;
    }
    FirstInappShow(_endObj.Get(), false);
    // The callback holds its own reference to the mark instead of the page, and reads it again
    // when it runs.
    pf::Ref<pf::SceneObject> end = _endObj;
    if (time) time->SetTimer(expiry, false, true, [end] { FirstInappShow(end.Get(), true); });
}

// ---------------------------------------------------------------- a cell

void ZuUIL_EventPopup_FirstInapp_Item::Awake() { Find(); }

void ZuUIL_EventPopup_FirstInapp_Item::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ZuObjectFinder::FindComponent(go, "Label_Name", _characterNameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_CharacterTitle", _characterDialogueLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Gem", _gemLabel, false);
    ui.SetUILabel(go, "Label_Free", LocalizationDB::Dynamic("무료"), false);
    // The click handlers hold a reference they test first, not a bare this, so a click after the
    // cell is gone does nothing.
    pf::Ref<ZuUIL_EventPopup_FirstInapp_Item> self(this);
    ZuUIButton::EventClick(go, "Btn_Detail", [self] {
        if (self) self->OnClick_Btn_Detail();
    });
    _getBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Get", [self] {
        if (self) self->OnClick_Btn_Get();
    }));
    _dimmedBtnObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "DimmedButton"));
    // Both buttons carry the same caption, so swapping them changes the look and not the text.
    const std::string claim = LocalizationDB::Dynamic("SB_FP_003");
    if (pf::SceneObject* get = _getBtnObj.Get()) ui.SetUILabel(get, "Label", claim, false);
    if (pf::SceneObject* dimmed = _dimmedBtnObj.Get()) ui.SetUILabel(dimmed, "Label", claim, false);
}

// Find comes first because data may arrive before Awake has run. Empty goods clear the three
// labels and return; both click handlers then do nothing, since they test _goods.
void ZuUIL_EventPopup_FirstInapp_Item::SetData(const std::optional<Goods>& goods, bool isGetRewardable) {
    Find();
    _goods = goods;
    if (!goods) {
        ZuUIComponent::SetLabel(_characterNameLabel.Get(), "");
        ZuUIComponent::SetLabel(_characterDialogueLabel.Get(), "");
        ZuUIComponent::SetLabel(_gemLabel.Get(), "");
        return;
    }
    const std::int32_t character = goods->GetIntSubType();
    const CharacterDB* characters = GameDB::character();
    const std::int32_t skin = characters ? characters->GetDefaultSkinType(character) : 0;
    // The key is padded with zeros to five digits: skin 3309 gives "Concept/Skin_Name/03309".
    // Without a character table the skin number is 0.
    ZuUIComponent::SetLabel(_characterNameLabel.Get(),
                            LocalizationDB::Dynamic(pf::Format("Concept/Skin_Name/{0:00000}", skin)));
    // Three digits here, and the character number instead of the skin: 31 gives
    // "Character/Title/031".
    ZuUIComponent::SetLabel(_characterDialogueLabel.Get(),
                            LocalizationDB::Dynamic(pf::Format("Character/Title/{0:000}", character)));
    const ProductDB* products = GameDB::product();
    // Looks for the character's product that is paid in gems, to show what the free character
    // would otherwise cost; without one the price label is empty.
    const Duskwarden::Model::Product* product =
        products ? products->FindCharacter(character, Duskwarden::Model::PurchaseMethod::GEM) : nullptr;
    ZuUIComponent::SetLabel(_gemLabel.Get(), product ? pf::Format("{0}", product->price) : std::string());
    // The two calls take opposite values, so one of the overlapping buttons is visible at a time.
    FirstInappShow(_getBtnObj.Get(), isGetRewardable);
    FirstInappShow(_dimmedBtnObj.Get(), !isGetRewardable);
}

// The popup closes before the scene changes, and the character is selected last, once the detail
// part has been requested. The selection hook may be unset and is tested.
void ZuUIL_EventPopup_FirstInapp_Item::OnClick_Btn_Detail() {
    if (!_goods) return;
    const std::int32_t character = _goods->GetIntSubType();
    if (ZuUIL_EventPopup* popup = FirstInappPopup()) popup->Close();
    ZuUIManager& ui = ZuUIManager::Instance();
    if (ui.p_curUIScene() != ZuE_UI_SCENE::L_Character_Detail) ui.SetReservationScene();
    ui.ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
    if (const auto& select = dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter) select(character);
}

// The text keys do not follow the order of the characters: 31, 33 and 34 map to 007, 008 and 006.
// An empty result means there is no line for this reward, which the caller logs.
std::string ZuUIL_EventPopup_FirstInapp_Item::RewardMessage(const Goods& granted) {
    switch (granted.goodsType()) {
    case GoodsType::CHARACTER:
        switch (granted.GetIntSubType()) {
        case 31: return LocalizationDB::Dynamic("SB_FP_007");
        case 33: return LocalizationDB::Dynamic("SB_FP_008");
        case 34: return LocalizationDB::Dynamic("SB_FP_006");
        default: return std::string();
        }
    case GoodsType::ASSET: return LocalizationDB::Dynamic("SB_FP_009");
    default: return std::string();
    }
}

void ZuUIL_EventPopup_FirstInapp_Item::OnClick_Btn_Get() {
    if (!_goods) return;
    // The reply handler captures nothing of the cell, so it may run after the cell or the whole
    // page is gone.
    UserApi::RequestFirstIAPEventReward(
        _goods->subType(), [](const std::optional<UserApi::FirstIAPEventRewardResult>& result) {
            // A refusal by a server code comes back as an empty reply.
            if (!result || (!result->attendanceEventRecord && !result->provideResult.goods)) {
                ZuLogger::LogError("[EventFirstInapp] the first-purchase reward was not granted");
                return;
            }
            const std::optional<AttendanceEventRecord>& record = result->attendanceEventRecord;
            if (record) {
                if (auto& held = ZuPlayerInfo::Get().p_attendanceEventRecords)
                    for (AttendanceEventRecord& entry : *held)
                        if (entry.eventId == record->eventId) {
                            // Replaced in place and before the popup opens, because the refill on
                            // closing reads rewardability and expiry from this list. A record with
                            // an unknown event id is not added.
                            entry = *record;
                            break;
                        }
            } else {
                ZuLogger::LogError("[EventFirstInapp] the reward reply holds no attendance record; the held one stays");
            }
            const Goods granted = result->provideResult.goods.value_or(Goods());
            const std::string message = RewardMessage(granted);
            // A granted character changes what the player owns, so the character list is requested
            // again, with no callback.
            if (granted.goodsType() == GoodsType::CHARACTER) CharacterApi::RequestAllCharacterList(nullptr);
            // Only logged: the popup still opens, with an empty description.
            if (message.empty()) {
                const GoodsType type = granted.goodsType();
                ZuLogger::LogError(">>> First IAP Event Reward - msg is empty => goodsType: " +
                                   PfEnumTable(type).ToString(type));
            }
            // By now the held record is up to date, so a popup that is not available costs the
            // announcement and the refill, not the claim.
            auto* popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
            if (!popup) return;
            ZuUIL_RewardPopup::ZuRewardInfo info;
            info.description = message;
            info.spriteName = GoodsTexts::GetSpriteName(granted).value_or(std::string());
            if (const auto atlas = GoodsTexts::GetSpriteAtlas(granted)) info.atlas = PfEnumTable(*atlas).ToString(*atlas);
            // The capture copies the record, although the name is a reference into the reply,
            // which may be gone when the player closes the popup. Popup and page are looked up at
            // that moment, as either may have been closed.
            info.closeAction = [record] {
                if (!record) return;
                ZuUIL_EventPopup* eventPopup = FirstInappPopup();
                ZuEventPopupBase* page =
                    eventPopup ? eventPopup->GetPart(static_cast<int>(AttendanceEventRecord::EventID::FIRST_INAPP))
                               : nullptr;
                if (page) page->SetData(*record);
            };
            popup->SetData(std::any(std::move(info)));
        });
}
