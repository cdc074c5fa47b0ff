/*
 * Lists the selected character's voice lines and plays the one tapped. _ChangePart stores the
 * character, UpdateVoiceData gathers the packs that match its skins and fills the drop-down, and
 * ComboBox_Voice turns the chosen key into a skin code and a new _listVoiceType for the scroll
 * view. Each row finds the page through the screen to learn the character, works out its own lock,
 * and on a tap passes its VoiceData back to PlaySound. _selectType ties these steps together: it
 * names the list on show, stops repeated selections and decides the sound pack at play time.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Voice.h"

#include <any>
#include <memory>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ZuEnum.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuUIComboBox.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using VoiceType = ZuCharacterVoiceManager::ZuE_PLAY_VOICE_TYPE;
using SignatureType = ZuScript::GameDB::ZuE_SignatureType;
using Duskwarden::Model::GoodsType;
using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;

constexpr const char* kVoicePageTitleKey = "CHARACTER_DETAIL_DATA_TAB_03";
constexpr const char* kVoiceDefaultKey = "SIGNATURE_DATA_FILTER_DEFAULT";
constexpr const char* kVoiceLockKey = "SIGNATURE_DATA_LOCK_LABEL_01";
constexpr const char* kTouchOrDefaultTitle = "SIGNATURE_DATA_VOICE_TYPE_01";
constexpr const char* kSignatureTitle = "SIGNATURE_DATA_VOICE_TYPE_02";
constexpr const char* kPackTitle = "SIGNATURE_DATA_VOICE_TYPE_03";

// The lines a voice lists; the battle-only ones have no place on the page.
bool IsListedSituation(ZuE_CHARACTER_SITUATION situation) {
    switch (situation) {
    case ZuE_CHARACTER_SITUATION::ABILITY:
    case ZuE_CHARACTER_SITUATION::SELECT:
    case ZuE_CHARACTER_SITUATION::START:
    case ZuE_CHARACTER_SITUATION::MEET:
    case ZuE_CHARACTER_SITUATION::WIN:
    case ZuE_CHARACTER_SITUATION::LOSE: return true;
    // A situation not named above stays off the page. The order of the cases has no effect on the
    // list, which follows ZuEnum::GetValues.
    default: return false;
    }
}

// A non-null result also proves that product.goods is set; ComboBox_Voice relies on this when it
// reads the pack's subType.
const CharacterVoiceType* VoiceRowOf(const Duskwarden::Model::Product& product) {
    ProductDB* products = GameDB::product();
    if (!products || !product.goods) return nullptr;
    return products->FindCharacterVoice(product.goods->subType());
}

// Rows keep no pointer to the page and ask here each time. The result is null when there is no
// detail screen, so callers have to check it.
ZuUIL_CharacterDetail_Part_Data_Voice* VoicePage() {
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    return screen ? screen->p_partData_Voice() : nullptr;
}

} // namespace

void ZuUIL_CharacterDetail_Part_Data_Voice::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Caption(root, "Label_Title", 0, 300, 30);
    // The window on the lines lies below the sub-tab bar (y 65), so the
    // list never covers a tab; the lines below it scroll up into it.
    pf::SceneObject* view = Place(root, "ScrollView_Voice", 0, -150);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The window is 700 by 400 around the view's y of -150, so its upper edge is at 50, under the
    // tab bar at 65.
    clip->SetBaseClipRegion(pf::Vector4(0.f, 0.f, 700.f, 400.f));
    // Above the screen's own panel, so the lines take the touches where
    // they lie over the character's picture.
    clip->SetDepth(5);
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    // The first row is centred at 150 and 90 high, so its top at 195 lies just inside the window's
    // edge at 200. Cells of 100 leave a gap of 10.
    auto* grid = Place(*view, "Grid", 0, 150)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->cellWidth = 680.f;
    grid->cellHeight = 100.f;

    // The voice choice: a select button over a list box of rows.
    ZuUIComboBox::BuildTemplate(root, "UI_ComboBox", 220, 240, 240, 4, 40);
    root.AddComponent<ZuUIL_CharacterDetail_Part_Data_Voice>();
}

void ZuUIL_CharacterDetail_Part_Data_Voice::Awake() {
    ZuObjectFinder::FindComponent(gameObject(), "ScrollView_Voice", _scr, false);
    if (_scr) _scr->SetTemplate(ITEM_TEMPLATE);
    ZuObjectFinder::FindComponent(gameObject(), "UI_ComboBox", _comboBox, false);
    // Done at Awake because the rows ask this manager for their trust levels in SetData.
    ZuCharacterVoiceManager::Instance().GameDBLoad();
}

void ZuUIL_CharacterDetail_Part_Data_Voice::Start() {
    ZuUIManager::Instance().SetUILabel(gameObject(), "Label_Title", kVoicePageTitleKey, true);
}

void ZuUIL_CharacterDetail_Part_Data_Voice::_ChangePart() {
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    // Both fields must be set before UpdateVoiceData, since the pack search, the line list and the
    // rows all read them. The pointer is borrowed from the screen and is taken anew at each
    // change; code 0 means that no character is selected.
    _selectedCharacterClassData = screen ? screen->p_selectedCharacterClassData() : nullptr;
    _selectedCharacterClassType = _selectedCharacterClassData ? _selectedCharacterClassData->characterNum : 0;
    UpdateVoiceData();
}

void ZuUIL_CharacterDetail_Part_Data_Voice::_ClosePart() {
    _selectType.clear();
    _listVoiceType.clear();
    if (_scr) _scr->Clear(true);
    // Lines play through three separate kinds of sound, so all three are stopped; otherwise a line
    // could go on after the page has closed.
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.StopVoice();
    sound.StopSignatureSound();
    sound.StopInteractionSound();
}

void ZuUIL_CharacterDetail_Part_Data_Voice::UpdateVoiceData() {
    // The default key comes first and needs no table, so the drop-down has an entry even when
    // there are no packs or no character.
    std::vector<std::string> keys{VOICE_DEFAULT};
    _listCharacterVoicePack.clear();
    ProductDB* products = GameDB::product();
    CharacterDB* characters = GameDB::character();
    if (products && characters && _selectedCharacterClassType != 0) {
        const std::vector<CharacterSkinData> skins = characters->FindSkinDatas(_selectedCharacterClassType);
        for (const Duskwarden::Model::Product* product : products->FindAllByType(GoodsType::CHARACTER_VOICE)) {
            const CharacterVoiceType* voice = product ? VoiceRowOf(*product) : nullptr;
            if (!voice) continue;
            bool ofThisCharacter = false;
            // A pack belongs to the character when its voice row names one of the character's
            // skins. With skins 101 and 102, a row for 102 is kept and a row for 201 is skipped.
            for (const CharacterSkinData& skin : skins)
                if (skin.p_skinCode() == voice->p_skinCode()) ofThisCharacter = true;
            if (!ofThisCharacter) continue;
            // The pack and its key are added together, so FindPack can resolve each key from this
            // loop. The product is stored as a copy.
            _listCharacterVoicePack.push_back(*product);
            keys.push_back(product->productId);
        }
    }
    std::vector<ZuUIComboBox::Entry> entries;
    for (const std::string& key : keys) {
        const Product* pack = key == VOICE_DEFAULT ? nullptr : FindPack(key);
        const std::string text =
            pack ? (pack->goods ? GoodsTexts::GetName(*pack->goods) : key) : LocalizationDB::Dynamic(kVoiceDefaultKey);
        entries.push_back(std::make_shared<ZuUIComboBox::ZuDropDownData>(key, text));
    }
    // Forgets the previous character's choice. If that was also the default, the call at the end
    // would return at its first check and leave the old lines on show.
    _selectType.clear();
    pf::Ref<ZuUIL_CharacterDetail_Part_Data_Voice> me(this);
    if (_comboBox)
        _comboBox->SetData(std::string(VOICE_DEFAULT), entries, [me](const std::string& type) {
            if (me) me->ComboBox_Voice(type);
        });
    // Called directly, so the list is filled even without a drop-down. If the drop-down has
    // already reported the default, this call changes nothing.
    ComboBox_Voice(VOICE_DEFAULT);
}

// The pointer leads into _listCharacterVoicePack and is valid only until UpdateVoiceData refills
// it, so use it at once and don't store it.
const ZuUIL_CharacterDetail_Part_Data_Voice::Product*
ZuUIL_CharacterDetail_Part_Data_Voice::FindPack(const std::string& productId) const {
    for (const Product& pack : _listCharacterVoicePack)
        if (pack.productId == productId) return &pack;
    return nullptr;
}

void ZuUIL_CharacterDetail_Part_Data_Voice::ComboBox_Voice(const std::string& type) {
    // Besides skipping a repeated choice, this ends the loop that would arise if SetSelectItem
    // reported the selection back here.
    if (type == _selectType) return;
    const bool isDefault = type == VOICE_DEFAULT;
    std::int32_t skinCode = _selectedCharacterClassData ? _selectedCharacterClassData->defaultSkinCode : 0;
    if (!isDefault) {
        const Product* pack = FindPack(type);
        const CharacterVoiceType* voice = pack ? VoiceRowOf(*pack) : nullptr;
        // No field has been changed yet at this point, so returning leaves the current list and
        // choice intact.
        if (!pack || !voice) {
            ZuLogger::LogError("[ZuUIL_CharacterDetail_Part_Data_Voice.ComboBox_Voice] no voice pack " + type);
            return;
        }
        // Ownership is matched by the goods' subType, not by product id. Without a player or an
        // inventory the pack counts as not owned.
        bool owned = false;
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (player && player->p_invenManager)
            for (const auto& goods : player->p_invenManager->GetInvenGoodsList(GoodsType::CHARACTER_VOICE))
                if (goods.subType() == pack->goods->subType()) owned = true;
        if (!owned) {
            if (auto* popup = ZuUIPopupManager::Instance().p_purchase()) {
                ZuUIL_Purchase_Popup::PopupData data;
                // The popup gets its own copy of the product, so it does not depend on the page's
                // pack list.
                data.product = *pack;
                popup->SetData(std::any(std::move(data)));
            }
            // The drop-down shows the choice that still holds.
            if (_comboBox && !_selectType.empty()) _comboBox->SetSelectItem(_selectType);
            return;
        }
        skinCode = voice->p_skinCode();
    }
    // Set before SetSelectItem below, so that a callback from the drop-down with the same type
    // stops at the first check.
    _selectType = type;
    _listVoiceType.clear();
    if (_comboBox) _comboBox->SetSelectItem(type);
    for (ZuE_CHARACTER_SITUATION situation : ZuEnum::GetValues<ZuE_CHARACTER_SITUATION>())
        if (IsListedSituation(situation)) _listVoiceType.emplace_back(situation, skinCode);
    // With 2 touch sounds and 3 signature types the default list has 6 + 2 + 3 = 11 lines, while a
    // pack's list ends at 6.
    if (isDefault) {
        ZuSoundManager& sound = ZuSoundManager::Instance();
        const int touches = sound.GetInteractionCount(_selectedCharacterClassType);
        // Touch indexes start at 1 and include the count: 3 touches give 1, 2 and 3. The same
        // index later selects the sound, the text and the trust level.
        for (int index = 1; index <= touches; ++index) _listVoiceType.emplace_back(index, skinCode);
        for (ZuE_SIGNATURE_VOICE_TYPE signature : ZuEnum::GetValues<ZuE_SIGNATURE_VOICE_TYPE>())
            if (signature != ZuE_SIGNATURE_VOICE_TYPE::NONE &&
                sound.IsExistsSignatureType(_selectedCharacterClassType, signature))
                _listVoiceType.emplace_back(signature, skinCode);
    }
    if (_scr) {
        _scr->SetData(_listVoiceType, true, false);
        _scr->RePosition(false);
    }
}

void ZuUIL_CharacterDetail_Part_Data_Voice::PlaySound(const VoiceData& voiceData) {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    // The line before may have been of another kind than the new one, so stopping only the
    // matching sound could let two lines overlap.
    sound.StopVoice();
    sound.StopSignatureSound();
    sound.StopInteractionSound();
    const int character = _selectedCharacterClassType;
    switch (voiceData.p_voiceType()) {
    case VoiceType::PLAY_INTERACTION: sound.PlayInteractionSound(character, voiceData.p_playInteractionVoiceIndex()); break;
    case VoiceType::SIGNATURE: sound.PlaySignatureSound(character, voiceData.p_signatureVoiceType()); break;
    // The braces are needed: without them the jump to default would cross the initialisation of
    // the string, which C++ forbids.
    case VoiceType::CHARACTER_SITUATION: {
        std::string pack;
        // The pack is resolved from the page's current choice and not from the line itself. For
        // the default voice, or when no row is found, the name stays empty.
        if (_selectType != VOICE_DEFAULT)
            if (const Product* product = FindPack(_selectType))
                if (const CharacterVoiceType* voice = VoiceRowOf(*product)) pack = voice->p_soundName();
        sound.PlayVoice(ZuE_VOICE_TYPE::CHARACTER, character, voiceData.p_characterVoiceType(), pack, false);
        break;
    }
    default: break;
    }
}

// --- the voice item ---

void ZuUIL_CharacterDetail_Voice_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(680, 90);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(680.f, 90.f, 0.f));
    Caption(root, "Label_VoiceTitle", -200, 20, 2);
    Caption(root, "Label_VoiceContents", -200, -20, 2);
    pf::SceneObject* cover = Place(root, "Disible", 0, 0);
    // The cover lies over the captions at depth 2, and its lock text at 4 lies over the cover. The
    // text is a child, so hiding the cover hides both.
    cover->AddComponent<pf::ui::Sprite>()->SetDepth(3);
    Caption(*cover, "Label_Disible", 0, 0, 4);
    root.AddComponent<ZuUIL_CharacterDetail_Voice_Item>();
}

void ZuUIL_CharacterDetail_Voice_Item::_Init() {
    // Runs its body once per item, though SetData calls it for each line; a second run would
    // register the click again.
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_VoiceTitle", _lblTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_VoiceContents", _lblContents, false);
    ZuObjectFinder::FindComponent(go, "Label_Disible", _lblDisible, false);
    _goDisible = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Disible"));
    // The handler holds a Ref and tests it, so a click that comes when the item is gone does
    // nothing.
    pf::Ref<ZuUIL_CharacterDetail_Voice_Item> me(this);
    ZuUIButton::EventClick(go, [me] {
        if (me) me->OnClick_Btn_Play();
    });
}

void ZuUIL_CharacterDetail_Voice_Item::SetData(const std::any& data) {
    const auto* voice = std::any_cast<VoiceData>(&data);
    if (!voice) return;
    _Init();
    _voiceData = *voice;
    // The VoiceData carries no character here, so the row takes it from the page, which has stored
    // it before filling the list.
    ZuUIL_CharacterDetail_Part_Data_Voice* page = VoicePage();
    const CharacterClassData* character = page ? page->p_selectedCharacterClassData() : nullptr;
    const int code = character ? character->characterNum : 0;
    const auto classType = static_cast<CharacterClass>(code);
    ZuSignatureManager* cache = ZuSignatureManager::Current();
    const auto* signature = cache ? cache->GetCharacterSignature(code, SignatureType::C_GROWTH) : nullptr;
    const int level = signature ? signature->level() : 0;
    const ZuCharacterVoiceManager& voices = ZuCharacterVoiceManager::Instance();
    // Stays 0 for a voice type the switch doesn't handle; such a row is open and has blank texts.
    int trustLevel = 0;
    std::string title;
    std::string contents;
    switch (voice->p_voiceType()) {
    case ZuCharacterVoiceManager::ZuE_PLAY_VOICE_TYPE::PLAY_INTERACTION:
        trustLevel = voices.GetVoiceTrustLevel(classType, voice->p_playInteractionVoiceIndex());
        title = kTouchOrDefaultTitle;
        // Only touch lines have texts per character: code 12 and index 3 give
        // Character_Detail_Voice_Interaction_12_3. The signature and situation keys below leave
        // the code out, so characters share those texts.
        contents = "Character_Detail_Voice_Interaction_" + std::to_string(code) + "_" +
                   std::to_string(voice->p_playInteractionVoiceIndex());
        break;
    case ZuCharacterVoiceManager::ZuE_PLAY_VOICE_TYPE::SIGNATURE:
        trustLevel = voices.GetVoiceTrustLevel(classType, voice->p_signatureVoiceType());
        title = kSignatureTitle;
        contents = "Character_Detail_Voice_Signature_" + std::to_string(static_cast<int>(voice->p_signatureVoiceType()));
        break;
    case ZuCharacterVoiceManager::ZuE_PLAY_VOICE_TYPE::CHARACTER_SITUATION:
        trustLevel = voices.GetVoiceTrustLevel(classType, voice->p_characterVoiceType());
        // The skin code tells the two sources apart: the character's default skin gets the default
        // title, another skin the pack title. With no character the pack title is used.
        title = character && voice->p_skinCode() == character->defaultSkinCode ? kTouchOrDefaultTitle : kPackTitle;
        contents = "Character_Detail_Voice_Basic_" + std::to_string(static_cast<int>(voice->p_characterVoiceType()));
        break;
    default: break;
    }
    // An empty key is not looked up but still written as blank text, so a refilled row does not
    // keep its old caption.
    if (_lblTitle) _lblTitle->SetText(title.empty() ? std::string() : LocalizationDB::Dynamic(title));
    if (_lblContents) _lblContents->SetText(contents.empty() ? std::string() : LocalizationDB::Dynamic(contents));
    if (_lblDisible) _lblDisible->SetText(LocalizationDB::StringFormat(kVoiceLockKey, trustLevel));
    // Level 2 against trust level 3 locks the line, while equal levels open it.
    OpenVoiceUI(level >= trustLevel);
}

void ZuUIL_CharacterDetail_Voice_Item::OpenVoiceUI(bool active) {
    _isOpenVoice = active;
    if (_goDisible) _goDisible->SetActive(!active);
}

void ZuUIL_CharacterDetail_Voice_Item::OnClick_Btn_Play() {
    // The flag and not the cover decides here, so a locked line stays silent even if the template
    // has no cover object.
    if (!_voiceData || !_isOpenVoice) return;
    if (ZuUIL_CharacterDetail_Part_Data_Voice* page = VoicePage()) page->PlaySound(*_voiceData);
}
