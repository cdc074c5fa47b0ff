/*
 * Drives the revival of a dead character from the countdown to the reply that brings it back. A
 * page refresh marks the character dead, works out the price mode and draws the buttons, in that
 * order, because each step reads what the one before may have changed. A click opens a
 * confirmation, whose callback sends the request for the current mode, and the reply stores the
 * record before the page is told. The shown class is the shared key: replies come late, so they
 * carry the class they were asked for and are compared with it before they touch the page. Player
 * data from a reply is stored even if the page has gone.
 */
#include "features/characters/detail/revival/ZuCharacterDetailRevival.h"

#include <any>
#include <utility>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/ProductRecords.h"
#include "data/records/PurchaseMethod.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/CharacterApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/NumberFormat.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::User;
using Status = ZuCharacterDetailRevival::ZuE_RECOVER_PRODUCT_STATUS;

namespace {

// These Korean strings are passed to LocalizationDB as keys. In order they read "revival", "free",
// "{0} days {1} hours left", "{0} hours {1} minutes left" and "no time limit". The placeholders
// are filled by position, so the argument order at the calls matters.
constexpr const char* kRevivalTitleKey = "부활";
constexpr const char* kFreeKey = "무료";
constexpr const char* kDaysLeftKey = "{0}일 {1}시간 남음";
constexpr const char* kHoursLeftKey = "{0}시간 {1}분 남음";
constexpr const char* kNoLimitKey = "무기한";
// The key holds a backslash and an n, not a line break.
constexpr const char* kAdsConfirmKey = "광고를 시청합니다.\\n남은 지원 횟수 : {0}회";
// These three keys have no placeholders of their own, yet StringFormat gets two numbers with the
// hours key and one with the other two, so it is the looked-up text that has to hold {0} and {1}.
constexpr const char* kRechargeHoursKey = "몇시간뒤충전";
constexpr const char* kRechargeMinutesKey = "몇분뒤충전";
constexpr const char* kRechargeSecondsKey = "몇초뒤충전";
constexpr const char* kRecoverAtlas = "LobbyUI_4th";
constexpr const char* kRecoverPopupTemplate = "UIL_CharacterDetail_Recover_Ani_Popup";
// What the advert label counts to when the user record carries no maximum.
constexpr int kDefaultMaxAdViewCount = 10;

// Plain pointer without ownership: the constructor sets it and the destructor takes it back.
ZuCharacterDetailRevival* g_current = nullptr;

// An entry in the player's character list is not enough to count as held: one with purchase type
// NONE is treated here like a missing record.
bool Held(const Character& record) { return record.characterPurchaseType != CharacterPurchaseType::NONE; }

bool HasReviveMembership() {
    const auto& inven = ZuPlayerInfo::Get().p_invenManager;
    return inven && inven->HasMembership(Duskwarden::Model::MembershipType::REVIVE);
}

// Null both when the product table is absent and when it has no recovery product; the callers log
// the two cases alike.
const Duskwarden::Model::Product* RecoverProduct() {
    const ProductDB* table = GameDB::product();
    return table ? table->FindCharacterRecover() : nullptr;
}

// The reply of a user refresh replaces the stored record only when it
// carries one.
void TakeUser(const User& user) {
    // A user number of 0 marks a reply without a user record; storing that would overwrite the
    // signed-in user with an empty one.
    if (user.userNum != 0) ZuPlayerInfo::Get().UpdateUserData(user);
}

} // namespace

// What the callbacks reach instead of the object itself. ZuCharacterDetailRevival holds the
// lasting shared pointer, while button clicks, the countdown, the confirmation and the replies
// hold weak ones. When the object goes, their lock() fails and they do nothing to the page. The
// references to scene objects may be empty, so they are tested before use.
struct ZuCharacterDetailRevival::State {
    ZuCharacterDetailRevival* owner = nullptr;
    PageCallbacks callbacks;
    pf::Ref<ZuUIL_DeadMark> deadMark;
    pf::Ref<pf::ui::Grid> grid;
    pf::Ref<pf::SceneObject> goldBtnObj;
    pf::Ref<pf::ui::Label> goldBtnLabel;
    pf::Ref<pf::ui::Sprite> goldBtnIcon;
    // Kept as a button, not as a scene object like the gold one, because ApplyAdsButton also has
    // to enable and disable it.
    pf::Ref<ZuUIButton> adsBtn;
    pf::Ref<pf::ui::Label> adsBtnLabel;
};

// Names and nesting must match what the constructor looks up: "Sprite_Gold" sits under
// "Label_Price", not directly under the gold button. New buttons start inactive, so nothing is
// offered before a character has been shown.
void ZuCharacterDetailRevival::BuildTemplate(pf::SceneObject& pageRoot) {
    if (!ZuObjectFinder::FindChild(&pageRoot, "DeadMark")) {
        pf::SceneObject* mark = pf::CreateChild(pageRoot, "DeadMark");
        ZuUIL_DeadMark::BuildTemplate(*mark);
        mark->AddComponent<ZuUIL_DeadMark>();
        mark->SetActive(false);
    }
    pf::SceneObject* grid = ZuObjectFinder::FindChild(&pageRoot, "Grid_Buttons");
    if (!grid) {
        grid = pf::CreateChild(pageRoot, "Grid_Buttons");
        grid->AddComponent<pf::ui::Grid>();
    }
    // The search runs inside the grid, which may have come from the page's own template, so a
    // second call adds no duplicate buttons.
    if (!ZuObjectFinder::FindChild(grid, "Button_Revival_Ads")) {
        pf::SceneObject* ads = pf::CreateChild(*grid, "Button_Revival_Ads");
        pf::CreateChild(*ads, "Label_Title")->AddComponent<pf::ui::Label>();
        pf::CreateChild(*ads, "Label_Count")->AddComponent<pf::ui::Label>();
        ads->SetActive(false);
    }
    if (!ZuObjectFinder::FindChild(grid, "Button_Revival_Gold")) {
        pf::SceneObject* gold = pf::CreateChild(*grid, "Button_Revival_Gold");
        pf::CreateChild(*gold, "Label_Title")->AddComponent<pf::ui::Label>();
        pf::SceneObject* price = pf::CreateChild(*gold, "Label_Price");
        price->AddComponent<pf::ui::Label>();
        pf::CreateChild(*price, "Sprite_Gold")->AddComponent<pf::ui::Sprite>();
        gold->SetActive(false);
    }
}

ZuCharacterDetailRevival::ZuCharacterDetailRevival(pf::SceneObject& pageRoot) : _state(std::make_shared<State>()) {
    _state->owner = this;
    // The newest instance wins. If a new page is built before the old one is destroyed, Current()
    // already gives the new one.
    g_current = this;
    pf::SceneObject* root = &pageRoot;
    ZuObjectFinder::FindComponent(root, "DeadMark", _state->deadMark, true);
    ZuObjectFinder::FindComponent(root, "Grid_Buttons", _state->grid, false);

    // The handlers sit on scene objects, which may outlive this object. A shared pointer here
    // would keep State alive and let a click reach a destroyed owner.
    const std::weak_ptr<State> weak = _state;
    if (pf::SceneObject* gold = ZuObjectFinder::FindChild(root, "Button_Revival_Gold")) {
        _state->goldBtnObj = pf::Ref<pf::SceneObject>(gold);
        ZuObjectFinder::FindComponent(gold, "Label_Price", _state->goldBtnLabel, false);
        if (pf::SceneObject* price = ZuObjectFinder::FindChild(gold, "Label_Price"))
            ZuObjectFinder::FindComponent(price, "Sprite_Gold", _state->goldBtnIcon, false);
        ZuUIComponent::SetLabel(gold->transform(), "Label_Title", LocalizationDB::Dynamic(kRevivalTitleKey));
        ZuUIButton::EventClick(gold, [weak] {
            if (auto s = weak.lock()) s->owner->OnClick_Btn_RevivalGold();
        });
    } else {
        ZuLogger::LogError("[CharacterDetailRevival] Button_Revival_Gold is missing");
    }
    if (pf::SceneObject* ads = ZuObjectFinder::FindChild(root, "Button_Revival_Ads")) {
        _state->adsBtn = pf::Ref<ZuUIButton>(ZuUIButton::AddComponent(ads, ""));
        ZuObjectFinder::FindComponent(ads, "Label_Count", _state->adsBtnLabel, false);
        ZuUIComponent::SetLabel(ads->transform(), "Label_Title", LocalizationDB::Dynamic(kRevivalTitleKey));
        ZuUIButton::EventClick(ads, [weak] {
            if (auto s = weak.lock()) s->owner->OnClick_Btn_RevivalAds();
        });
    } else {
        ZuLogger::LogError("[CharacterDetailRevival] Button_Revival_Ads is missing");
    }
}

ZuCharacterDetailRevival::~ZuCharacterDetailRevival() {
    // Code that has locked State can keep it alive past this point, so the way back to the object
    // is cut explicitly.
    _state->owner = nullptr;
    // The comparison protects a newer instance: without it, destroying the old page late would
    // unregister the new page's revival.
    if (g_current == this) g_current = nullptr;
}

ZuCharacterDetailRevival* ZuCharacterDetailRevival::Current() { return g_current; }

void ZuCharacterDetailRevival::SetPageCallbacks(PageCallbacks callbacks) { _state->callbacks = std::move(callbacks); }

ZuUIL_DeadMark* ZuCharacterDetailRevival::p_deadMark() const { return _state->deadMark.Get(); }
pf::SceneObject* ZuCharacterDetailRevival::p_revivalGoldBtnObj() const { return _state->goldBtnObj.Get(); }
ZuUIButton* ZuCharacterDetailRevival::p_revivalAdsBtn() const { return _state->adsBtn.Get(); }
pf::ui::Label* ZuCharacterDetailRevival::p_revivalGoldBtnLabel() const { return _state->goldBtnLabel.Get(); }
pf::ui::Sprite* ZuCharacterDetailRevival::p_revivalGoldBtnIconSprite() const { return _state->goldBtnIcon.Get(); }
pf::ui::Label* ZuCharacterDetailRevival::p_revivalAdsBtnLabel() const { return _state->adsBtnLabel.Get(); }

// Returns a pointer into the player's own list, so writing through it changes the stored record,
// as OnCountdownEnd does. It must not be kept across anything that may change the list; the
// callbacks therefore capture the class and search again. The first match wins, and a missing list
// gives null.
Character* ZuCharacterDetailRevival::FindRecord(std::int32_t characterClass) {
    auto& characters = ZuPlayerInfo::Get().p_characters;
    if (!characters) return nullptr;
    for (Character& c : *characters)
        if (c.characterClass == characterClass) return &c;
    return nullptr;
}

void ZuCharacterDetailRevival::ShowCharacter(std::int32_t characterClass) {
    // This goes first because it may find the revival time over and set the record back to normal,
    // which the button step then reads. The price mode must also be settled before
    // SetRecoverButton, whose switch picks the label and icon by it.
    SetDeadFlag(characterClass);
    UpdateRecoverProductStatus();
    SetRecoverButton(characterClass);
}

void ZuCharacterDetailRevival::Clear() {
    if (_state->deadMark) _state->deadMark->Clear();
    ZuUIComponent::SetActive(_state->goldBtnObj.Get(), false);
    if (_state->adsBtn) ZuUIComponent::SetActive(_state->adsBtn->gameObject(), false);
}

void ZuCharacterDetailRevival::SetGray(bool gray, int frameSkip) {
    // The renderer is asked for at each call rather than stored, so the page may swap its picture
    // or have none at the moment.
    if (!_state->callbacks.renderer) return;
    if (SkinRenderer* renderer = _state->callbacks.renderer()) renderer->GrayScale(gray, frameSkip);
}

void ZuCharacterDetailRevival::Reposition() {
    if (_state->grid) _state->grid->Reposition();
}

void ZuCharacterDetailRevival::SetDeadFlag(std::int32_t characterClass) {
    // Set before any early return, even for a class the player does not hold, so that a late reply
    // for the previous character no longer matches.
    _characterClass = characterClass;
    ZuUIL_DeadMark* mark = _state->deadMark.Get();
    const Character* record = FindRecord(characterClass);
    if (!record || !Held(*record)) {
        if (mark) mark->Clear();
        SetGray(false, COLOR_FRAME_SKIP);
        return;
    }
    const bool dead = record->IsDead();
    if (!dead) {
        if (mark) mark->Clear();
        SetGray(false, GRAY_FRAME_SKIP);
        return;
    }
    const pf::DateTime revival = record->GetFinishRevivalUTCTime();
    // Exactly zero seconds counts as over: 1 second left still starts the countdown, while 0 or -5
    // takes the revival path.
    if (ZuUIL_DeadMark::RemainTime(revival).TotalSeconds() <= 0) {
        // The server revived it when its time ran out; showing it dead would
        // hide the entry and offer a paid revival of a living character.
        if (mark) mark->Clear();
        OnCountdownEnd(characterClass, false);
        return;
    }
    // The picture is greyed before the mark is tested, so a page without a dead mark still shows
    // the character as dead.
    SetGray(true, GRAY_FRAME_SKIP);
    if (!mark) return;
    const std::weak_ptr<State> weak = _state;
    // The class is captured, not read from _characterClass when the time runs out, so the record
    // revived is the one this countdown was started for.
    mark->SetUtcTimer(revival, [weak, characterClass] {
        if (auto s = weak.lock()) s->owner->OnCountdownEnd(characterClass, true);
    });
}

void ZuCharacterDetailRevival::OnCountdownEnd(std::int32_t characterClass, bool refreshNow) {
    Character* record = FindRecord(characterClass);
    if (!record) return;
    // The stored record is changed first, because the page callback and the redraw below read it
    // again through FindRecord.
    record->characterStatus = CharacterStatus::NORMAL;
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // Only the entered character's number belongs in the user record: a
    // revived character is not entered by coming back to life.
    if (player.p_user() && player.p_enterCharacter && player.p_enterCharacter->characterClass == characterClass)
        player.p_user()->activeCharacterNum = record->characterNum;
    player.RevivalCharacter(record->GetCharacterClassType());
    // The record is alive now whatever the user refresh answers: the
    // picture follows it at once.
    if (_state->deadMark) _state->deadMark->Clear();
    SetGray(false, COLOR_FRAME_SKIP);
    // From the countdown the page is redrawn twice: here from the local record, then again once
    // the user record has arrived. With refreshNow false the page is in the middle of drawing, and
    // a call here would re-enter it.
    if (refreshNow && _state->callbacks.refresh) _state->callbacks.refresh(characterClass);
    const std::weak_ptr<State> weak = _state;
    UserApi::RequestModify([weak, characterClass](const UserApi::ModifyResult& result) {
        // Runs before the lock, so the fresh user record is kept even when the page has gone and
        // the rest is skipped.
        TakeUser(result.user);
        auto s = weak.lock();
        if (!s) return;
        if (s->owner->_characterClass != characterClass) return; // the page shows another character now
        if (s->callbacks.refresh) s->callbacks.refresh(characterClass);
    });
}

void ZuCharacterDetailRevival::UpdateRecoverProductStatus() {
    // Either ground is enough. Both are read anew here, so a membership gained since the last
    // refresh counts at the next gold click.
    const bool free = ZuPlayerInfo::Get().IsHerbivoreLeague() || HasReviveMembership();
    _recoverProductStatus = free ? Status::Revival_Free : Status::Revival_Gold;
}

void ZuCharacterDetailRevival::SetRecoverButton(std::int32_t characterClass) {
    // Set here as well as in SetDeadFlag, since a page may call this step alone; otherwise the
    // advert reply would be compared with an older class.
    _characterClass = characterClass;
    pf::SceneObject* gold = _state->goldBtnObj.Get();
    pf::SceneObject* ads = _state->adsBtn ? _state->adsBtn->gameObject() : nullptr;
    const Character* record = FindRecord(characterClass);
    if (!record || !Held(*record) || !record->IsDead()) {
        ZuUIComponent::SetActive(gold, false);
        ZuUIComponent::SetActive(ads, false);
        Reposition();
        return;
    }
    ZuUIComponent::SetActive(gold, true);
    switch (_recoverProductStatus) {
    case Status::Revival_Gold: {
        const Duskwarden::Model::Product* product = RecoverProduct();
        if (!product) {
            ZuLogger::LogError("[CharacterDetailRevival] no CHARACTER_RECOVER product");
            return;
        }
        ZuUIComponent::SetLabel(_state->goldBtnLabel.Get(), pf::ToString(product->price));
        if (_state->goldBtnIcon) _state->goldBtnIcon->SetSpriteName(GOLD_ICON_SPRITE);
        break;
    }
    case Status::Revival_Free:
        ZuUIComponent::SetLabel(_state->goldBtnLabel.Get(), LocalizationDB::Dynamic(kFreeKey));
        if (_state->goldBtnIcon) _state->goldBtnIcon->SetSpriteName(FREE_ICON_SPRITE);
        break;
    // An advert click leaves Revival_Free_Ad in the mode until UpdateRecoverProductStatus runs
    // again. In that case the gold button keeps the label and icon it already has.
    case Status::Revival_Free_Ad:
    case Status::None: break;
    }
    // The gold button is drawn at once from local data, but the advert button keeps its present
    // state until the user record arrives, since its count comes from there.
    SetRecoverAdsButton(characterClass);
    Reposition();
}

void ZuCharacterDetailRevival::SetRecoverAdsButton(std::int32_t characterClass) {
    const std::weak_ptr<State> weak = _state;
    UserApi::RequestModify([weak, characterClass](const UserApi::ModifyResult& result) {
        TakeUser(result.user);
        auto s = weak.lock();
        if (!s) return;
        // A reply for a character the page has left draws nothing.
        if (s->owner->_characterClass != characterClass) return;
        s->owner->ApplyAdsButton(characterClass);
    });
}

// Decides from the data at the time of the reply, not of the request: the character may have been
// revived, or the league or membership changed, in between.
void ZuCharacterDetailRevival::ApplyAdsButton(std::int32_t characterClass) {
    ZuUIButton* button = _state->adsBtn.Get();
    if (!button) return;
    pf::SceneObject* object = button->gameObject();
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const Character* record = FindRecord(characterClass);
    const std::shared_ptr<User>& user = player.p_user();
    // The held check too: a late reply must not offer the advert for a
    // character the page no longer shows as held.
    if (!record || !Held(*record) || !record->IsDead() || player.IsHerbivoreLeague() || !user) {
        ZuUIComponent::SetActive(object, false);
        Reposition();
        return;
    }
    // Members of the revival plan revive for free, so the advert is hidden from them.
    ZuUIComponent::SetActive(object, !HasReviveMembership());
    ZuUIComponent::SetLabel(_state->adsBtnLabel.Get(), AdsButtonText(*user));
    // With no views left the button stays visible but disabled, because its label then tells when
    // the next views come.
    button->Enable(user->adViewCount >= 1);
    Reposition();
}

// With views left the label is a plain count, such as "3 / 10". With none, a recharge in 26 h 5
// min fills the day text with 1 and 2, dropping the minutes, and one in 5 h 20 min fills the hour
// text with 5 and 20. Under a minute still reads 0 and 0, since any positive tick count takes that
// branch; a time already reached falls through to the last text.
std::string ZuCharacterDetailRevival::AdsButtonText(const User& user) {
    if (user.adViewCount < 1) {
        const pf::TimeSpan recharge = user.AdRechargeTime();
        if (recharge.Days() >= 1) return LocalizationDB::StringFormat(kDaysLeftKey, recharge.Days(), recharge.Hours());
        if (recharge.Ticks() > 0) return LocalizationDB::StringFormat(kHoursLeftKey, recharge.Hours(), recharge.Minutes());
        return LocalizationDB::Dynamic(kNoLimitKey);
    }
    // The user record's maximum, so a period of another size than ten reads
    // right; a record without one keeps the usual ten.
    const int max = user.maxAdViewCount > 0 ? user.maxAdViewCount : kDefaultMaxAdViewCount;
    return std::to_string(user.adViewCount) + " / " + std::to_string(max);
}

std::string ZuCharacterDetailRevival::AdsConfirmMessage(const User& user) {
    const std::string first = LocalizationDB::StringFormat(kAdsConfirmKey, user.adViewCount);
    // At the full count there is nothing to recharge, so the message ends after its first line.
    if (user.adViewCount >= user.maxAdViewCount) return "[FFFFFF]" + first + "[-]";
    const pf::TimeSpan recharge = user.AdRechargeTime();
    std::string second;
    // Hours are the total here, not split into days as on the button: 26 h 5 min passes 26 and 5.
    // A wait of 5 min 30 s passes just 5 to the minutes key, and 30 s passes 30 to the seconds
    // key.
    if (recharge.TotalHours() >= 1)
        second = LocalizationDB::StringFormat(kRechargeHoursKey, static_cast<int>(recharge.TotalHours()),
                                              recharge.Minutes());
    else if (recharge.TotalMinutes() >= 1)
        second = LocalizationDB::StringFormat(kRechargeMinutesKey, recharge.Minutes());
    else // an overdue recharge reads as due now
        second = LocalizationDB::StringFormat(kRechargeSecondsKey, recharge.Ticks() > 0 ? recharge.Seconds() : 0);
    return "[FFFFFF]" + first + "\n" + second + "[-]";
}

void ZuCharacterDetailRevival::OnClick_Btn_RevivalGold() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    // The mode is worked out again because an earlier advert click, even one whose confirmation
    // was cancelled, leaves Revival_Free_Ad behind, and this button would then open the advert
    // confirmation.
    UpdateRecoverProductStatus();
    Recover();
}

void ZuCharacterDetailRevival::OnClick_Btn_RevivalAds() {
    // The mode must be set before Recover, which takes its message from it and leaves it for the
    // confirmation to act on.
    _recoverProductStatus = Status::Revival_Free_Ad;
    Recover();
}

void ZuCharacterDetailRevival::Recover() {
    ZuUIL_Simple_Purchase_Popup::PopupData data;
    data.atlas = kRecoverAtlas;
    data.spriteName = RECOVER_ICON_SPRITE;
    data.purchaseMethod = Duskwarden::Model::PurchaseMethod::GOLD;
    const std::weak_ptr<State> weak = _state;
    // The callback carries neither mode nor class: StartRecoverCharacter reads the mode as it
    // stands when the player confirms, and RecoverCharacter the class. Anything that changes them
    // while the popup is open changes what is sent.
    data.callback = [weak] {
        if (auto s = weak.lock()) s->owner->StartRecoverCharacter();
    };
    switch (_recoverProductStatus) {
    case Status::Revival_Gold: {
        const Duskwarden::Model::Product* product = RecoverProduct();
        if (!product) {
            ZuLogger::LogError("[CharacterDetailRevival] no CHARACTER_RECOVER product");
            return;
        }
        data.message = LocalizationControl::GetTextData(eTextPath_01::Lobby_RUI, eTextPath_02::Recovery_PopUp, "Desc");
        // The price is filled in for this mode alone; the free and advert confirmations leave it
        // at its default, although the purchase method above is set for all three.
        data.price = pf::ToString(product->price);
        break;
    }
    case Status::Revival_Free:
        data.message = LocalizationControl::GetTextData(eTextPath_01::Lobby_RUI, eTextPath_02::Recovery_PopUp, "Desc");
        break;
    case Status::Revival_Free_Ad: {
        const std::shared_ptr<User>& user = ZuPlayerInfo::Get().p_user();
        if (!user) {
            ZuLogger::LogError("[CharacterDetailRevival] no signed-in user for the advert revival");
            return;
        }
        data.message = AdsConfirmMessage(*user);
        break;
    }
    case Status::None: return;
    }
    ZuUIL_Simple_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_simplePurchase();
    if (!popup) {
        ZuLogger::LogError("[CharacterDetailRevival] the confirmation popup is missing");
        return;
    }
    popup->SetData(std::any(std::move(data)));
}

// Gold and free go straight to the request, whereas the advert mode must not: its request belongs
// after the advert has been watched.
void ZuCharacterDetailRevival::StartRecoverCharacter() {
    switch (_recoverProductStatus) {
    case Status::Revival_Gold:
    case Status::Revival_Free: RecoverCharacter(); break;
    case Status::Revival_Free_Ad:
        if (ZuUIL_Lobby::IsWaiting(true)) return;
        PlayRewardedAdvert();
        break;
    case Status::None: break;
    }
}

void ZuCharacterDetailRevival::PlayRewardedAdvert() {
    // The advert service is not there yet: a revival that needs a watched
    // advert is not granted without one.
    ZuLogger::LogWarning("[CharacterDetailRevival] no advert service");
}

void ZuCharacterDetailRevival::RecoverCharacter() {
    // Copied at sending time, because the player may move on before the reply. If class 3 was
    // asked for and the page now shows 5, the reply for 3 is stored in the player's data, without
    // the callback or the animation.
    const std::int32_t characterClass = _characterClass;
    if (characterClass == 0) return;
    const std::weak_ptr<State> weak = _state;
    // The revived record is the player's even when the page has gone
    // meanwhile: the server has revived the character (and may have charged
    // for it).
    const auto apply = [weak, characterClass](const Character& revived) {
        // Checked against the class that was asked for, so a mismatched reply is dropped before
        // either way of storing it.
        if (revived.characterClass != characterClass) {
            ZuLogger::LogError("[CharacterDetailRevival] the revival reply carries another character");
            return;
        }
        auto s = weak.lock();
        if (s && s->owner->_characterClass == characterClass) s->owner->SuccessRecoverCharacter(revived);
        else ZuPlayerInfo::Get().ChangeCharacterData(revived); // the page shows another character now
    };
    // Gold and free share one request, which carries the class but no price or mode. The advert
    // has its own, and all of them end in the same apply step.
    switch (_recoverProductStatus) {
    case Status::Revival_Gold:
    case Status::Revival_Free:
        CharacterApi::RequestCharacterRecover(characterClass,
                                              [apply](const RecoverResult& result) { apply(result.character); });
        break;
    case Status::Revival_Free_Ad:
        UserApi::RequestAdView(characterClass, [apply](const UserApi::AdResult& result) { apply(result.character); });
        break;
    case Status::None: break;
    }
}

void ZuCharacterDetailRevival::SuccessRecoverCharacter(const Character& character) {
    const std::int32_t characterClass = character.characterClass;
    // Zero is refused by itself because _characterClass is also 0 until a character is shown, so
    // an empty record would otherwise pass the comparison.
    if (characterClass == 0 || characterClass != _characterClass) {
        ZuLogger::LogError("[CharacterDetailRevival] the revival reply carries another character");
        return;
    }
    // Must come before the callback, which reloads the character and would otherwise find the dead
    // record.
    ZuPlayerInfo::Get().ChangeCharacterData(character);
    if (_state->callbacks.revived) _state->callbacks.revived(characterClass);
    // A missing popup, or one of another type, costs just the animation: the revival is already
    // stored, so the steps below still run.
    if (auto* popup = dynamic_cast<ZuUIPopup*>(ZuUIPopupManager::Instance().GetPopupUI(
            ZuE_UIPopup_Type::CharacterDetail_Recover_Ani, kRecoverPopupTemplate)))
        popup->SetData(std::any());
    else
        ZuLogger::LogWarning("[CharacterDetailRevival] the recovery animation popup is missing");
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
    // Hidden at once so that the advert cannot be clicked for a living character while the user
    // record is being fetched; the reply then decides through ApplyAdsButton.
    if (_state->adsBtn) ZuUIComponent::SetActive(_state->adsBtn->gameObject(), false);
    SetRecoverAdsButton(characterClass);
}
