/*
 * Drives the normal page of the character detail screen: which character is selected, its picture
 * and skins, its prices, and the buttons for entering, buying and sharing. The selected table row,
 * the player's character list and the skin list's selected, entry and purchase skin types are the
 * state nearly everything here reads. SelectCharacter sets the row, re-sorts the list and asks the
 * server for details; OnCharacterInfo then draws the picture, fills the skin list and ends in
 * UpdateCharacterInfo, which sets the buttons. Purchases and skin changes update the player's
 * records first and then select the character again, so they take the same path. Replies arrive
 * later, so callbacks hold a pf::Ref to the page and test it before using it.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/ProductData.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/revival/ZuCharacterDetailRevival.h"
#include "features/characters/detail/rig/Live2D_Effect.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/share/ZuUI_Share.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/CharacterApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::SkinEnableType;

// TRIAL does not count as owned, so code that lets a trial character enter has to test for it
// separately, as UpdateCharacterInfo does.
bool IsOwned(const Character& c) {
    return c.characterPurchaseType == CharacterPurchaseType::FREE ||
           c.characterPurchaseType == CharacterPurchaseType::PURCHASED;
}

// An EXPERIENCE skin runs out at the very moment of enableDtm: with an end of 12:00:00 it is
// already over at 12:00:00. The tests for a running one elsewhere use a strict greater-than, so
// the two never hold together for the same instant.
bool IsRunOutExperience(const CharacterSkin& skin) {
    return !skin.owned && skin.skinEnableType == SkinEnableType::EXPERIENCE && skin.enableDtm <= pf::DateTime::Now();
}

// Takes null so that callers can pass the result of a failed lookup straight in.
void SetShown(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Without a message box in the UI manager the message is dropped and the caller carries on.
void ShowOk(const std::string& key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// A price as the default number text of the currency amount.
std::string PriceText(float price) { return pf::Format("{0}", price); }

// Both tables may be null, so each user of these two accessors tests the pointer before a lookup.
const CharacterDB* Characters() { return GameDB::character(); }
const ProductDB* Products() { return GameDB::product(); }

// The character the purchase reply granted; none without one.
std::optional<Character> GrantedCharacter(const ProductApi::PurchaseResult& result) {
    if (!result.provideResult) return std::nullopt;
    return result.provideResult->character;
}

} // namespace

// --- creation ---

void ZuUIL_CharacterDetail_Part_Normal::Awake() {
    // Children are found by their names in the scene, so renaming one there breaks the link here.
    // Later code tests the stored references before use, and a missing child costs its feature,
    // not the page.
    pf::SceneObject* root = gameObject();
    ZuObjectFinder::FindComponent(root, "Stat", _characterDetailStat, true);
    ZuObjectFinder::FindComponent(root, "Skin", _characterDetailSkin, true);
    _prevCharacterBtnObj = ZuUIButton::EventClick(root, "Button_PrevCharacter", [this] { OnClick_Btn_PrevCharacter(); });
    _nextCharacterBtnObj = ZuUIButton::EventClick(root, "Button_NextCharacter", [this] { OnClick_Btn_NextCharacter(); });
    _freeTrialObj = ZuObjectFinder::FindChild(root, "Sprite_FreeTrial");
    _deadMarkObj = ZuObjectFinder::FindChild(root, "DeadMark");
    _purchaseObj = ZuObjectFinder::FindChild(root, "Purchase");
    if (pf::SceneObject* purchase = _purchaseObj.Get()) {
        ZuObjectFinder::FindComponent(purchase, "Label_PurchaseTitle", _purchaseTitleLabel, false);
        ZuUIButton::EventClick(purchase, "Button_PurchaseGold", [this] { OnClick_Btn_PurchaseCharacter_Gold(); });
        ZuObjectFinder::FindComponent(purchase, "Label_Gold", _purchaseGoldBtnLabel, false);
        ZuUIButton::EventClick(purchase, "Button_PurchaseGem", [this] { OnClick_Btn_PurchaseCharacter_Gem(); });
        ZuObjectFinder::FindComponent(purchase, "Label_Gem", _purchaseGemBtnLabel, false);
    }
    if (pf::SceneObject* grid = ZuObjectFinder::FindChild(root, "Grid_Buttons")) {
        _btnGrid = grid->GetComponent<pf::ui::Grid>();
        _revivalAdsBtnObj = ZuObjectFinder::FindChild(grid, "Button_Revival_Ads");
        _revivalGoldBtnObj = ZuObjectFinder::FindChild(grid, "Button_Revival_Gold");
        if (pf::SceneObject* entry = ZuUIButton::EventClick(grid, "Button_Entry", [this] { OnClick_Btn_Entry(); })) {
            // The button component is kept besides the click handler because SetEntryButton has to
            // enable and disable it as well as show it.
            _entryBtn = entry->GetComponent<ZuUIButton>();
            ZuObjectFinder::FindComponent(entry, "Label_Title", _entryBtnLabel, false);
        }
    }
    _skinPurchaseBtnObj = ZuUIButton::EventClick(root, "Button_SkinPurchase", [this] { OnClick_Btn_SkinPurchase(); });
    if (_skinPurchaseBtnObj) ZuUIManager::Instance().SetUILabel(_skinPurchaseBtnObj.Get(), "Label_SkinPurchase", BUY_KEY, true);
    _partsBtnObj = ZuUIButton::EventClick(root, "Button_Parts", [this] { OnClick_Btn_Parts(); });
    if (_partsBtnObj) _partsBtnOffSpriteObj = ZuObjectFinder::FindChild(_partsBtnObj.Get(), "Sprite_PartsOff");
    _skinExperienceRemainTimeObj = ZuObjectFinder::FindChild(root, "SkinExperienceRemainTime");
    if (_skinExperienceRemainTimeObj)
        ZuObjectFinder::FindComponent(_skinExperienceRemainTimeObj.Get(), "Label_RemainTime",
                                      _skinExperienceRemainTimeLabel, false);
    if (pf::SceneObject* share = ZuObjectFinder::FindChild(root, "UIL_Share")) _share = share->GetComponent<ZuUI_Share>();
    _shareBtnObj = ZuUIButton::EventClick(root, "Button_SkinShare", [this] { OnClick_Btn_Share(); });
    // Paired with the Remove in OnDestroy; both must name the same object and method for the
    // handler to be found again.
    ZuPurchaseManager::Instance().onRefresh.AddIfAbsent(this, &ZuUIL_CharacterDetail_Part_Normal::OnPurchaseRefresh);
    _revival = std::make_shared<ZuCharacterDetailRevival>(*root);
    pf::Ref<ZuUIL_CharacterDetail_Part_Normal> self(this);
    // The revival helper reaches the page only through these callbacks. The first selects a
    // character, also makes it the entered one and plays no voice; the second redraws the page
    // whatever class it is given; the third lends it the main picture, or null once the page is
    // gone.
    _revival->SetPageCallbacks({
        [self](std::int32_t characterClass) {
            if (self) self->SelectCharacter(characterClass, true, false);
        },
        [self](std::int32_t) {
            if (self) self->UpdateCharacterInfo();
        },
        [self]() -> SkinRenderer* { return self ? self->NormalRenderer() : nullptr; },
    });
}

void ZuUIL_CharacterDetail_Part_Normal::OnDestroy() {
    // The purchase flow outlives the lobby's screens: a handler left behind
    // would call a destroyed page.
    ZuPurchaseManager::Instance().onRefresh.Remove(this, &ZuUIL_CharacterDetail_Part_Normal::OnPurchaseRefresh);
    ZuUIPart::OnDestroy();
}

void ZuUIL_CharacterDetail_Part_Normal::OnPurchaseRefresh() {
    // A purchase whose reply was lost may still have been carried out: once
    // the flow has read the server's state again, the shown character and
    // the bar's counters follow it (owned now: the entry, not the purchase).
    if (!gameObject()->ActiveInHierarchy() || !_selectedCharacterClassData) return;
    if (ZuUIL_LobbyGlobalUI* global = ZuUIManager::Instance().p_lobbyGlobalUI())
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = global->p_lobbyNaviBar()) bar->GoodsListRefresh();
    UpdateCharacterInfo();
}

void ZuUIL_CharacterDetail_Part_Normal::RecoverCharacter() {
    if (_revival) _revival->RecoverCharacter();
}

void ZuUIL_CharacterDetail_Part_Normal::Start() {
    // Everything that depends on a character is hidden until one is selected and its data is
    // drawn.
    Clear();
    if (_deadMarkObj) ZuUIManager::Instance().PadSkinSize(_deadMarkObj.Get(), PAD_DEAD_MARK_SIZE, PAD_OFFSET_Y);
    // The Live2D child is looked up once and kept; SetCharacterTexture searches it for the effect
    // each time a Live2D skin is drawn.
    if (SkinRenderer* renderer = NormalRenderer())
        _live2dObj = ZuObjectFinder::FindChild(renderer->gameObject(), "Live2D");
}

// Null entries in the list are skipped by SetShown. The parts button is not among them: its state
// is set by SetCharacterTexture together with the picture.
void ZuUIL_CharacterDetail_Part_Normal::Clear() {
    for (pf::SceneObject* object :
         {_freeTrialObj.Get(), _purchaseObj.Get(), _skinPurchaseBtnObj.Get(), _shareBtnObj.Get(),
          _entryBtn ? _entryBtn->gameObject() : nullptr, _revivalAdsBtnObj.Get(), _revivalGoldBtnObj.Get(),
          _skinExperienceRemainTimeObj.Get(), _deadMarkObj.Get()})
        SetShown(object, false);
    SetShown(_prevCharacterBtnObj.Get(), true);
    SetShown(_nextCharacterBtnObj.Get(), true);
    if (_revival) _revival->Clear();
}

// Prefers the scene this part belongs to and falls back to the manager's detail screen when the
// cast fails. The result can still be null, which the callers test.
ZuUIL_CharacterDetail* ZuUIL_CharacterDetail_Part_Normal::Shell() const {
    if (auto* scene = dynamic_cast<ZuUIL_CharacterDetail*>(p_scene())) return scene;
    return ZuUIManager::Instance().p_characterDetailUI();
}

SkinRenderer* ZuUIL_CharacterDetail_Part_Normal::NormalRenderer() const {
    ZuUIL_CharacterDetail* shell = Shell();
    return shell ? shell->p_selectedCharacterSkinRenderer() : nullptr;
}

// --- showing ---

void ZuUIL_CharacterDetail_Part_Normal::_ChangePart() {
    // The skin list's entry skin is reset to the active skin of the entered character, not of the
    // selected one, and a share card left open is closed.
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    if (ZuUIL_CharacterDetail_Skin* skins = _characterDetailSkin.Get(); skins && entered)
        skins->p_entrySkinType = entered->activeCharacterSkinType;
    if (ZuUI_Share* share = _share.Get(); share && share->IsShown()) share->Close();
}

bool ZuUIL_CharacterDetail_Part_Normal::_OnBack() {
    // While the card is open the key is the card's: it closes the card, or
    // does nothing during a capture; it never leaves the screen under it.
    ZuUI_Share* share = _share.Get();
    if (!share || !share->IsShown()) return false;
    share->OnBack();
    return true;
}

// --- the selection ---

std::vector<Character>* ZuUIL_CharacterDetail_Part_Normal::p_characters() const {
    // Returns a pointer into the player's own list, not a copy, or null while there is no list.
    // Sorting or editing through it changes the list for every other user of it.
    auto& characters = ZuPlayerInfo::Get().p_characters;
    return characters ? &*characters : nullptr;
}

// Searches by class number on each call instead of keeping a pointer, because InitCharacters
// reorders the list in place. A pointer taken before a sort may refer to another character after
// it, so fetch the record again after SelectCharacter or InitCharacters.
Character* ZuUIL_CharacterDetail_Part_Normal::SelectedRecord() const {
    std::vector<Character>* characters = p_characters();
    if (!characters || !_selectedCharacterClassData) return nullptr;
    for (Character& c : *characters)
        if (c.characterClass == _selectedCharacterClassData->characterNum) return &c;
    return nullptr;
}

// Works for any class number, not just the entered character; NONE means that there is no list or
// that the class is not in it.
CharacterStatus ZuUIL_CharacterDetail_Part_Normal::GetEnterCharacterStatus(std::int32_t characterClass) const {
    if (std::vector<Character>* characters = p_characters())
        for (const Character& c : *characters)
            if (c.characterClass == characterClass) return c.characterStatus;
    return CharacterStatus::NONE;
}

bool ZuUIL_CharacterDetail_Part_Normal::IsHaveCharacterForSelectedCharacter() const {
    const Character* record = SelectedRecord();
    return record && IsOwned(*record);
}

// An unknown class leaves the earlier selection standing. SelectCharacter still sends its request
// in that case, but OnCharacterInfo drops the reply because the class differs from the selected
// row. The row is kept as a plain pointer, so it has to stay valid in the table while selected.
void ZuUIL_CharacterDetail_Part_Normal::SetSelectedCharacterClassData(std::int32_t selectedCharacterClass) {
    const CharacterDB* table = Characters();
    const CharacterClassData* row = table ? table->Find(selectedCharacterClass) : nullptr;
    if (!row) return;
    _selectedCharacterClassData = row;
    if (ZuUIL_CharacterDetail* shell = Shell()) shell->SetSelectedCharacterClassData(row);
}

// The selection is set before the request goes out because OnCharacterInfo accepts a reply only
// for the selected class. Until that reply comes the page keeps its old buttons and texts, while
// the main picture is cleared at once. Sorting here moves records, so positions and record
// pointers taken before the call are no longer valid.
void ZuUIL_CharacterDetail_Part_Normal::SelectCharacter(std::int32_t selectedCharacterClass, bool updateEnterCharacter,
                                                        bool isPlayVoice) {
    if (SkinRenderer* renderer = NormalRenderer()) renderer->ClearSkin();
    SetSelectedCharacterClassData(selectedCharacterClass);
    InitCharacters();
    pf::Ref<ZuUIL_CharacterDetail_Part_Normal> self(this);
    CharacterApi::RequestCharacterInfo(selectedCharacterClass, [self, selectedCharacterClass, updateEnterCharacter](
                                                                   const CharacterDetailInfoResult& result) {
        if (self) self->OnCharacterInfo(selectedCharacterClass, updateEnterCharacter, result);
    });
    if (isPlayVoice) {
        // With no inventory manager an empty voice pack name is passed and the voice is still
        // requested.
        const auto& inven = ZuPlayerInfo::Get().p_invenManager;
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, selectedCharacterClass,
                                             ZuE_CHARACTER_SITUATION::SELECT,
                                             inven ? inven->GetVoicePack(selectedCharacterClass) : std::string());
    }
}

void ZuUIL_CharacterDetail_Part_Normal::OnCharacterInfo(std::int32_t characterClass, bool updateEnterCharacter,
                                                        const CharacterDetailInfoResult& result) {
    const CharacterClassData* row = _selectedCharacterClassData;
    // Replies can come after the player has moved on. If 3 and then 5 are selected quickly, the
    // reply for 3 finds 5 in the row and stops here; otherwise the picture and skins of 3 would
    // appear under the name and prices of 5.
    if (!row || row->characterNum != characterClass) {
        ZuLogger::Log("[ZuUIL_CharacterDetail_Part_Normal] a reply for character " + std::to_string(characterClass) +
                      " came after another was selected; dropped");
        return;
    }
    const std::vector<CharacterSkin>& skins = result.characterSkins;
    // The starting values are for a character with no record: default skin, still picture, normal
    // status. A record replaces the skin only if its active one is not the default, and Live2D is
    // used only if the reply marks that same skin as activeLive2D. The default skin is therefore
    // drawn still on this path.
    int skin = row->defaultSkinCode;
    bool live2D = false;
    CharacterStatus status = CharacterStatus::NORMAL;
    Character* record = SelectedRecord();
    if (record) {
        if (record->activeCharacterSkinType != row->defaultSkinCode) {
            skin = record->activeCharacterSkinType;
            live2D = std::any_of(skins.begin(), skins.end(), [&](const CharacterSkin& s) {
                return s.characterSkinType == skin && s.activeLive2D;
            });
        }
        status = record->characterStatus;
    }
    SetCharacterTexture(skin, live2D, status);
    ZuUIL_CharacterDetail_Skin* list = _characterDetailSkin.Get();
    // Browsing must not change which character is entered, so this happens only when the caller
    // asks for it and the player has a record of the character.
    if (updateEnterCharacter && record) {
        ZuPlayerInfo::Get().UpdateEnterCharacter(*record);
        if (list) list->p_entrySkinType = skin;
    }
    if (list) list->p_selectedSkinType = skin;
    if (ZuUIL_CharacterDetail_Stat* stat = _characterDetailStat.Get()) stat->SetData(row);
    if (list) list->SetData(record, skins);
    // Has to come last: it ends up in SetSkinBuyButton, which looks for the selected skin type in
    // the skin list, so both the type and the list's skins must already be set.
    UpdateCharacterInfo();
}

// Ignores its argument. It re-sorts the list and redraws the texts and buttons for the present
// selection, without a server request and without touching the picture.
void ZuUIL_CharacterDetail_Part_Normal::SetDataRequestCharacters(std::int32_t) {
    InitCharacters();
    if (ZuUIL_CharacterDetail_Stat* stat = _characterDetailStat.Get()) stat->SetData(_selectedCharacterClassData);
    UpdateCharacterInfo();
}

// Stores the new record and redraws, but does not call InitCharacters, so the order used by the
// previous and next buttons is not recomputed here.
void ZuUIL_CharacterDetail_Part_Normal::UpdateSelectedCharacter(const Character& updateCharacter) {
    ZuPlayerInfo::Get().ChangeCharacterData(updateCharacter);
    if (ZuUIL_CharacterDetail_Stat* stat = _characterDetailStat.Get()) stat->SetData(_selectedCharacterClassData);
    UpdateCharacterInfo();
}

// --- the order ---

void ZuUIL_CharacterDetail_Part_Normal::InitCharacters() {
    // Cleared before the list is tested, so that without a list no old promotions remain.
    _promotionDic.clear();
    std::vector<Character>* characters = p_characters();
    if (!characters) return;
    const ProductDB* products = Products();
    for (const Character& c : *characters) {
        if (IsOwned(c) || !products) continue;
        // Only the promotion on the GEM product counts for the order; one that exists on the GOLD
        // product alone does not move a character forward.
        const Duskwarden::Model::Product* product = products->FindCharacter(c.characterClass, PurchaseMethod::GEM);
        if (!product) continue;
        if (auto promotion = ZuProductManager::Instance().GetPromotion(product->productId))
            _promotionDic[c.characterClass] = *promotion;
    }
    // Purchase types with a value of 2 or more share one rank, so values 2 and 3 both give 2 and
    // tie, while 1 gives 1 and comes after them.
    const auto ownership = [](const Character& c) { return std::min(2, static_cast<int>(c.characterPurchaseType)); };
    // The keys are tried in turn: ownership rank, promotion, grade and play count, the higher or
    // promoted first, then the lower class number. An earlier key outweighs all later ones: within
    // one rank a promoted character of grade 1 stands before an unpromoted one of grade 5. The
    // class number settles full ties, which keeps the order the same from one sort to the next.
    std::stable_sort(characters->begin(), characters->end(), [&](const Character& a, const Character& b) {
        if (ownership(a) != ownership(b)) return ownership(a) > ownership(b);
        const bool promotedA = _promotionDic.count(a.characterClass) > 0;
        const bool promotedB = _promotionDic.count(b.characterClass) > 0;
        if (promotedA != promotedB) return promotedA;
        if (a.characterGrade != b.characterGrade) return a.characterGrade > b.characterGrade;
        if (a.rankPlayCount != b.rankPlayCount) return a.rankPlayCount > b.rankPlayCount;
        return a.characterClass < b.characterClass;
    });
}

// The position holds only until the next sort; -1 means no list, no selection, or a selection that
// is not in the list.
int ZuUIL_CharacterDetail_Part_Normal::SelectedIndex() const {
    std::vector<Character>* characters = p_characters();
    if (!characters || !_selectedCharacterClassData) return -1;
    for (std::size_t i = 0; i < characters->size(); ++i)
        if ((*characters)[i].characterClass == _selectedCharacterClassData->characterNum) return static_cast<int>(i);
    return -1;
}

void ZuUIL_CharacterDetail_Part_Normal::UpdatePrevAndNextCharacterBtn() {
    std::vector<Character>* characters = p_characters();
    const int index = SelectedIndex();
    const int last = characters ? static_cast<int>(characters->size()) - 1 : -1;
    // With three characters the last index is 2: index 0 shows only next, 1 shows both and 2 only
    // previous. An index of -1 fails both tests and hides both buttons.
    SetShown(_prevCharacterBtnObj.Get(), index > 0);
    SetShown(_nextCharacterBtnObj.Get(), index >= 0 && index < last);
}

void ZuUIL_CharacterDetail_Part_Normal::SelectNeighbour(int step) {
    std::vector<Character>* characters = p_characters();
    if (!characters || characters->empty()) return;
    const int index = SelectedIndex();
    int next = 0; // a selection outside the list goes to its first character
    if (index >= 0) {
        // Clamping makes the ends stop instead of wrapping round: with five characters, index 4
        // and step +1 give 4 again, and the method returns without a new request or voice.
        next = std::clamp(index + step, 0, static_cast<int>(characters->size()) - 1);
        if (next == index) return;
    }
    UpdatePrevAndNextCharacterBtn();
    SelectCharacter((*characters)[next].characterClass, false, true);
}

void ZuUIL_CharacterDetail_Part_Normal::OnClick_Btn_PrevCharacter() { SelectNeighbour(-1); }
void ZuUIL_CharacterDetail_Part_Normal::OnClick_Btn_NextCharacter() { SelectNeighbour(+1); }

// --- the picture ---

void ZuUIL_CharacterDetail_Part_Normal::SetCharacterTexture(std::int32_t activeCharacterSkinType, bool live2D,
                                                            CharacterStatus characterStatus) {
    // Three renderers show the same skin, but only the main one may use Live2D and turns grey for
    // a dead character; the other two get a still picture in colour.
    ZuUIL_CharacterDetail* shell = Shell();
    if (!shell) return;
    if (SkinRenderer* normal = shell->p_selectedCharacterSkinRenderer()) {
        normal->SetSkin(activeCharacterSkinType, live2D, false, true);
        normal->GrayScale(characterStatus == CharacterStatus::DEAD, 1);
    }
    if (SkinRenderer* data = shell->p_selectedDataCharacterSkinRenderer())
        data->SetSkin(activeCharacterSkinType, false, false, true);
    if (SkinRenderer* signature = shell->p_selectedSignatureCharacterSkinRenderer())
        signature->SetSkin(activeCharacterSkinType, false, false, true);
    SkinRenderer* normal = shell->p_selectedCharacterSkinRenderer();
    // Asking for Live2D is not enough: the renderer is asked what it really draws after SetSkin,
    // and the parts button is hidden for anything but a Live2D picture.
    if (!live2D || !normal || normal->GetSkinRenderType() != SkinRenderType::LIVE2D) {
        SetShown(_partsBtnObj.Get(), false);
        return;
    }
    // Looked up after SetSkin so that it belongs to the picture now shown. OnClick_Btn_Parts uses
    // this stored reference and does nothing while it is null.
    _live2dEffect = _live2dObj ? _live2dObj->GetComponentInChildren<Live2D_Effect>(true) : nullptr;
    // With the pictures' option off (or no effect) the button is left as it was.
    Live2D_Effect* effect = _live2dEffect.Get();
    if (!ZuUserConfig::Instance().GetLive2DOption() || !effect) return;
    SetShown(_partsBtnObj.Get(), effect->parts_check);
    if (effect->parts_check)
        SetShown(_partsBtnOffSpriteObj.Get(), effect->StoredChoice() == Live2D_Effect::SWITCH_OFF);
}

void ZuUIL_CharacterDetail_Part_Normal::OnClick_Btn_Parts() {
    Live2D_Effect* effect = _live2dEffect.Get();
    if (!effect) return;
    // The marker shows the parts' state after the switch.
    SetShown(_partsBtnOffSpriteObj.Get(), effect->parts_switch);
    // Comes after the marker is set, because the marker is taken from parts_switch as it stood
    // before this call.
    effect->Parts_Switch();
}

// --- the page ---

void ZuUIL_CharacterDetail_Part_Normal::UpdateCharacterInfo() {
    // Redraws everything around the picture from the player's record and can be called at any
    // time, even with no selection or no record; a missing record is treated like purchase type
    // NONE. It sends no request.
    Character* record = SelectedRecord();
    ZuUIL_CharacterDetail_Stat* stat = _characterDetailStat.Get();
    if (stat) stat->UpdateSkinName();
    const CharacterPurchaseType purchase = record ? record->characterPurchaseType : CharacterPurchaseType::NONE;
    const bool owned = record && IsOwned(*record);
    if (owned) {
        SetShown(_purchaseObj.Get(), false);
        if (stat) stat->UpdateData_Promotion();
    } else {
        UpdateData_Purchase();
        if (purchase == CharacterPurchaseType::TRIAL && stat) stat->UpdateData_FreeTrial();
    }
    // Class 0 stands for no selection in the calls to the revival helper.
    const std::int32_t characterClass = _selectedCharacterClassData ? _selectedCharacterClassData->characterNum : 0;
    if (_revival) _revival->SetDeadFlag(characterClass);
    UpdatePrevAndNextCharacterBtn();
    if (_revival) _revival->UpdateRecoverProductStatus();
    SetShown(_freeTrialObj.Get(), purchase == CharacterPurchaseType::TRIAL);
    SetShown(_shareBtnObj.Get(), owned);

    // The order of the cases matters. Death comes first, so a dead character loses the entry
    // button even if it is owned. Next, one that is neither owned nor on trial keeps a visible but
    // disabled button. What remains, owned or TRIAL, can be entered unless it is the entered
    // character already.
    const bool dead = record && record->IsDead();
    if (dead) {
        SetEntryButton(false, nullptr, false);
    } else if (!owned && purchase != CharacterPurchaseType::TRIAL) {
        SetEntryButton(true, ENTRY_DISABLED_KEY, false);
    } else {
        const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
        const bool isEntered = entered && record && entered->characterClass == record->characterClass;
        SetEntryButton(true, isEntered ? ENTERED_KEY : ENTER_KEY, !isEntered);
    }
    // Passes false because the grid is laid out once at the end, after the revival helper has set
    // its button too.
    SetSkinBuyButton(false);
    if (_revival) _revival->SetRecoverButton(characterClass);
    RepositionButtons();
}

// The key may be null only when shown is false, since the method returns before reading it. Hiding
// also leaves _entryEnabled and the label at their last values.
void ZuUIL_CharacterDetail_Part_Normal::SetEntryButton(bool shown, const char* key, bool enabled) {
    ZuUIButton* button = _entryBtn.Get();
    if (!button) return;
    button->gameObject()->SetActive(shown);
    if (!shown) return;
    _entryEnabled = enabled;
    button->Enable(enabled);
    ZuUIComponent::SetLabel(_entryBtnLabel.Get(), LocalizationDB::Dynamic(key));
}

void ZuUIL_CharacterDetail_Part_Normal::RepositionButtons() {
    if (pf::ui::Grid* grid = _btnGrid.Get()) grid->Reposition();
}

void ZuUIL_CharacterDetail_Part_Normal::UpdateData_Purchase() {
    SetShown(_purchaseObj.Get(), true);
    const CharacterClassData* row = _selectedCharacterClassData;
    if (!row) return;
    // The title names the character by its default skin's name. ReplaceJosa has to run on the
    // finished sentence, since the form of a Korean particle depends on the last sound of the word
    // before it, which is known only once the name is filled in.
    ZuUIComponent::SetLabel(_purchaseTitleLabel.Get(),
                            Korean::ReplaceJosa(LocalizationDB::StringFormat(
                                PURCHASE_TITLE_KEY,
                                LocalizationDB::Dynamic(pf::Format(SKIN_NAME_KEY_FORMAT, row->defaultSkinCode)))));
    SetPriceLabel(_purchaseGemBtnLabel.Get(), PurchaseMethod::GEM);
    SetPriceLabel(_purchaseGoldBtnLabel.Get(), PurchaseMethod::GOLD);
}

void ZuUIL_CharacterDetail_Part_Normal::SetPriceLabel(pf::ui::Label* label, PurchaseMethod method) {
    const ProductDB* products = Products();
    const Duskwarden::Model::Product* product =
        products && _selectedCharacterClassData ? products->FindCharacter(_selectedCharacterClassData->characterNum, method)
                                                : nullptr;
    // Without a product for this method the label keeps the text it had.
    if (!product) return;
    // Under a promotion the label carries both the full price and the sale price.
    // PurchaseCharacter copies this text into its popup, so a change of format shows there as
    // well.
    if (auto promotion = ZuProductManager::Instance().GetPromotion(product->productId)) {
        ZuUIComponent::SetLabel(label, pf::Format(DISCOUNT_PRICE_FORMAT, PriceText(product->price),
                                                  promotion->getSalePrice(product)));
    } else {
        ZuUIComponent::SetLabel(label, PriceText(product->price));
    }
}

void ZuUIL_CharacterDetail_Part_Normal::OnClick_Btn_PurchaseCharacter_Gold() { PurchaseCharacter(PurchaseMethod::GOLD); }
void ZuUIL_CharacterDetail_Part_Normal::OnClick_Btn_PurchaseCharacter_Gem() { PurchaseCharacter(PurchaseMethod::GEM); }

// Only opens the confirmation popup; the purchase itself starts in the callback. Title and price
// are copied from the page's labels, so the player confirms the same text that the button showed.
void ZuUIL_CharacterDetail_Part_Normal::PurchaseCharacter(PurchaseMethod method) {
    const CharacterClassData* row = _selectedCharacterClassData;
    auto* popup = ZuUIPopupManager::Instance().p_simplePurchase();
    if (!row || !popup) return;
    pf::ui::Label* priceLabel = method == PurchaseMethod::GOLD ? _purchaseGoldBtnLabel.Get() : _purchaseGemBtnLabel.Get();
    ZuUIL_Simple_Purchase_Popup::PopupData data;
    data.message = _purchaseTitleLabel ? _purchaseTitleLabel->Text() : std::string();
    data.atlas = PURCHASE_ATLAS;
    data.spriteName = PURCHASE_SPRITE;
    data.purchaseMethod = method;
    data.price = priceLabel ? priceLabel->Text() : std::string();
    const std::int32_t characterClass = row->characterNum;
    pf::Ref<ZuUIL_CharacterDetail_Part_Normal> self(this);
    data.callback = [self, characterClass, method] {
        // The product is looked up again when the callback runs, by the class and method captured
        // at the click. A change of selection in the meantime therefore cannot change what is
        // bought.
        const ProductDB* products = Products();
        const Duskwarden::Model::Product* product = products ? products->FindCharacter(characterClass, method) : nullptr;
        if (!product) return;
        ZuPurchaseManager::Instance().Purchase(
            product,
            [self](const std::shared_ptr<ProductApi::PurchaseResult>& result) {
                if (self && result) self->UpdatePurchasedCharacter(*result);
            },
            true);
    };
    popup->SetData(std::any(std::move(data)));
}

// A reply that grants no character changes nothing on the page and is only logged as an error.
void ZuUIL_CharacterDetail_Part_Normal::UpdatePurchasedCharacter(const ProductApi::PurchaseResult& result) {
    const std::optional<Character> character = GrantedCharacter(result);
    if (!character) {
        ZuLogger::LogError("[ZuUIL_CharacterDetail_Part_Normal.UpdatePurchasedCharacter] the reply grants no character");
        return;
    }
    // The record must be stored before the character is selected again: SelectCharacter sorts by
    // ownership, and UpdateCharacterInfo reads it to choose between the purchase panel and the
    // entry button.
    ZuPlayerInfo::Get().ChangeCharacterData(*character);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_READY);
    if (ZuUIL_RewardPopup* reward = ZuUIPopupManager::Instance().p_reward()) {
        ZuUIL_RewardPopup::ZuRewardInfo info;
        info.description = LocalizationDB::Dynamic(BOUGHT_KEY);
        info.spriteName = Duskwarden::Model::ZuProductConfig::GetSpriteName(Duskwarden::Model::ProductName::CHARACTER_PACK);
        info.atlas = Duskwarden::Model::ZuProductConfig::GetAtlasName(Duskwarden::Model::ProductName::CHARACTER_PACK);
        reward->SetData(std::any(std::move(info)));
    }
    SelectCharacter(character->characterClass, false, true);
}

// --- skins ---

std::string ZuUIL_CharacterDetail_Part_Normal::RemainTimeText(const pf::TimeSpan& remain) {
    // From one full day on the text gives days and hours, below that hours and minutes. Thus 24
    // hours left uses the first form and 23 hours 59 minutes the second.
    if (remain.Days() >= 1) return LocalizationDB::StringFormat(REMAIN_DAYS_KEY, remain.Days(), remain.Hours());
    return LocalizationDB::StringFormat(REMAIN_HOURS_KEY, remain.Hours(), remain.Minutes());
}

// Hides both the button and the remaining time first, so every case not accepted below ends with
// them hidden. Pass true when nothing else will lay out the grid afterwards.
void ZuUIL_CharacterDetail_Part_Normal::SetSkinBuyButton(bool reposition) {
    SetShown(_skinPurchaseBtnObj.Get(), false);
    SetShown(_skinExperienceRemainTimeObj.Get(), false);
    ZuUIL_CharacterDetail_Skin* list = _characterDetailSkin.Get();
    const CharacterSkin* shown = list ? list->FindSkin(list->p_selectedSkinType) : nullptr;
    // Offered only on an owned character whose selected skin is an EXPERIENCE skin that is not
    // owned and still has time left. With exactly zero left it counts as over, in line with
    // IsRunOutExperience.
    if (IsHaveCharacterForSelectedCharacter() && shown && !shown->owned &&
        shown->skinEnableType == SkinEnableType::EXPERIENCE) {
        const pf::TimeSpan remain = shown->enableDtm - pf::DateTime::Now();
        if (remain > pf::TimeSpan()) {
            SetShown(_skinPurchaseBtnObj.Get(), true);
            SetShown(_skinExperienceRemainTimeObj.Get(), true);
            ZuUIComponent::SetLabel(_skinExperienceRemainTimeLabel.Get(), RemainTimeText(remain));
        }
    }
    if (reposition) RepositionButtons();
}

void ZuUIL_CharacterDetail_Part_Normal::OpenSkinPurchase(std::int32_t skinType) {
    ZuUIL_CharacterDetail_Skin* list = _characterDetailSkin.Get();
    // Remembered for OnPurchasedSkin, which works out from it whose skin was bought. It is kept
    // apart from the selected type, because the skin on sale need not be the one shown.
    if (list) list->p_purchaseSkinType = skinType;
    auto* popup = ZuUIPopupManager::Instance().p_purchase();
    if (!popup) return;
    // The popup decides from the list's record of the skin (owned, on trial,
    // its character's ownership) and finds the product that sells it.
    pf::Ref<ZuUIL_CharacterDetail_Part_Normal> self(this);
    ZuUIL_Purchase_Popup::PopupData data;
    if (list) data.skinList = list->p_characterSkins();
    data.skinType = skinType;
    data.purchasedCallback = [self](const ProductApi::PurchaseResult&) {
        if (self) self->OnPurchasedSkin();
    };
    popup->SetData(std::any(std::move(data)));
}

// Handles a click on a skin in the list. An owned character tries on a usable skin or is offered
// the purchase of another; trying on is local, and the server hears of it only when the entry
// button calls ChangeSkin. Nothing happens without the skin list or a record of the character.
void ZuUIL_CharacterDetail_Part_Normal::SelectCharacterSkin(std::int32_t skinType) {
    ZuUIL_CharacterDetail_Skin* list = _characterDetailSkin.Get();
    Character* record = SelectedRecord();
    if (!list || !record) return;
    const CharacterSkin* clicked = list->FindSkin(skinType);
    const CharacterSkin* shown = list->FindSkin(list->p_selectedSkinType);
    // If the time of the skin being shown has run out, any click activates the default skin on the
    // server instead, and the clicked skin is ignored.
    if (shown && IsRunOutExperience(*shown)) {
        ChangeSkin(true);
        return;
    }
    if (IsOwned(*record)) {
        if (clicked && (clicked->owned || (clicked->skinEnableType == SkinEnableType::EXPERIENCE &&
                                           clicked->enableDtm > pf::DateTime::Now()))) {
            list->p_selectedSkinType = skinType;
            SetCharacterTexture(skinType, clicked->activeLive2D, record->characterStatus);
            const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
            if (record->IsDead()) {
                SetEntryButton(false, nullptr, false);
            } else if (entered && entered->characterClass == record->characterClass) {
                // Only the entered character switches between the two labels. If its active skin
                // is 101, a click on 102 enables the button to change the skin, and a click back
                // on 101 disables it again. For another living character the entry button stays as
                // UpdateCharacterInfo left it.
                const bool other = skinType != record->activeCharacterSkinType;
                SetEntryButton(true, other ? CHANGE_SKIN_KEY : ENTERED_KEY, other);
            }
            if (_revival) _revival->SetRecoverButton(record->characterClass);
            if (ZuUIL_CharacterDetail_Stat* stat = _characterDetailStat.Get()) stat->UpdateSkinName();
        } else {
            OpenSkinPurchase(skinType);
        }
        // Judges the skin that is shown, which is still the earlier one if the click only opened
        // the purchase popup.
        SetSkinBuyButton(true);
        if (!list->CheckAllExperianceSkin()) list->UpdateSkins(skinType);
        return;
    }
    // An owned skin cannot be worn while its character is not owned, so the player gets a message
    // instead of a purchase.
    if (clicked && clicked->owned) {
        ShowOk(NOT_OWNED_KEY);
        return;
    }
    const CharacterDB* table = Characters();
    // The default skin of a character that is not owned opens no skin purchase; other skins do.
    if (table && !table->IsDefaultSkin(skinType)) OpenSkinPurchase(skinType);
}

void ZuUIL_CharacterDetail_Part_Normal::OnClick_Btn_SkinPurchase() {
    if (ZuUIL_CharacterDetail_Skin* list = _characterDetailSkin.Get()) OpenSkinPurchase(list->p_selectedSkinType);
}

// The popup's reply is not used. The character is found through the purchase skin type that
// OpenSkinPurchase stored, and selecting it again fetches its skins from the server, the new one
// included.
void ZuUIL_CharacterDetail_Part_Normal::OnPurchasedSkin() {
    ZuUIL_CharacterDetail_Skin* list = _characterDetailSkin.Get();
    const CharacterDB* table = Characters();
    if (!list || !table) return;
    const CharacterSkinData* skin = table->FindSkinData(list->p_purchaseSkinType);
    std::vector<Character>* characters = p_characters();
    if (!skin || !characters) return;
    for (const Character& c : *characters) {
        if (c.characterClass != skin->p_characterClass()) continue;
        // A copy, because c refers into the player's list, which is updated and then re-sorted by
        // the two calls that follow.
        const Character copy = c;
        ZuPlayerInfo::Get().ChangeCharacterData(copy);
        SelectCharacter(copy.characterClass, false, true);
        return;
    }
}

// --- entering ---

void ZuUIL_CharacterDetail_Part_Normal::OnClick_Btn_Entry() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    // Set before ChangeSkin sends its request, so the skin list has the new entry skin without
    // waiting for the reply.
    if (ZuUIL_CharacterDetail_Skin* list = _characterDetailSkin.Get()) list->p_entrySkinType = list->p_selectedSkinType;
    ChangeSkin(false);
}

// Runs in three steps, each started by the reply to the one before: activate the skin, update the
// player's records and request the modify, then select the character again and report the change.
// Class and skin are fixed at the call, so a later change of selection does not affect what is
// activated.
void ZuUIL_CharacterDetail_Part_Normal::ChangeSkin(bool isDefaultSkin) {
    const CharacterClassData* row = _selectedCharacterClassData;
    ZuUIL_CharacterDetail_Skin* list = _characterDetailSkin.Get();
    if (!row) return;
    const std::int32_t characterClass = row->characterNum;
    const CharacterDB* table = Characters();
    const std::int32_t skin = isDefaultSkin ? (table ? table->GetDefaultSkinType(characterClass) : row->defaultSkinCode)
                                            : (list ? list->p_selectedSkinType : row->defaultSkinCode);
    pf::Ref<ZuUIL_CharacterDetail_Part_Normal> self(this);
    CharacterApi::RequestCharacterActivate(skin, [self, characterClass, skin](const ActivateResult&) {
        // The server has taken the skin: the records follow it now.
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        // Does not need the page, so the player's records are brought up to date even if the
        // screen was closed before the reply. Only the last step tests self.
        if (player.p_characters) {
            for (Character& c : *player.p_characters) {
                if (c.characterClass != characterClass) continue;
                c.activeCharacterSkinType = skin;
                player.UpdateEnterCharacter(c);
                break;
            }
        }
        UserApi::RequestModify([self, characterClass](const UserApi::ModifyResult&) {
            if (!self) return;
            // Passes false for the entered character because the records above were already
            // updated; no select voice is played for a change of skin.
            self->SelectCharacter(characterClass, false, false);
            ShowOk(CHANGED_KEY);
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_READY);
        });
    });
}

// --- the share card ---

void ZuUIL_CharacterDetail_Part_Normal::OnClick_Btn_Share() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    ZuUIL_LobbyGlobalUI* global = ZuUIManager::Instance().p_lobbyGlobalUI();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = global ? global->p_lobbyNaviBar() : nullptr) bar->UIActive(false);
    SkinRenderer* renderer = NormalRenderer();
    SetShown(renderer ? renderer->gameObject() : nullptr, false);
    ZuUI_Share* share = _share.Get();
    if (!share) return;
    pf::Ref<ZuUIL_CharacterDetail_Part_Normal> self(this);
    // Runs when the card is done and undoes the hiding above. The navigation bar is shared with
    // the lobby, so it comes back even if this page is gone; the picture is restored only while
    // the page exists.
    share->Show([self] {
        ZuUIL_LobbyGlobalUI* lobby = ZuUIManager::Instance().p_lobbyGlobalUI();
        if (ZuUIL_LobbyGlobalUI_NaviBar* navi = lobby ? lobby->p_lobbyNaviBar() : nullptr) navi->UIActive(true);
        SkinRenderer* picture = self ? self->NormalRenderer() : nullptr;
        SetShown(picture ? picture->gameObject() : nullptr, true);
    });
}
