#pragma once
// The main page of the character detail screen (part
// L_Character_Detail_Normal): the only component that changes which
// character the whole screen shows. It shows the character in its active
// skin with the stats panel and the skin list, steps through the player's
// characters in a fixed order (owned, then trial, then the others), buys the
// character for gold or gems, enters it for matches with a chosen skin,
// offers skins for sale, switches the optional parts of a Live2D picture and
// opens the share card.
//
// Decided:
// - A character reply that comes back after another character was selected
//   is dropped: drawing it would show one character while the screen's
//   selection points to another.
// - Entering with a skin applies the new active skin and the entered
//   character locally once the server has taken the skin (the activate
//   reply), so a failed activate leaves the local records as they were; the
//   settings request that follows only fetches the user record again, and
//   its reply reloads the page with the success message.
// - The revival (dead mark, countdown, revival buttons) is its own class,
//   ZuCharacterDetailRevival, made on this page's object; the page refresh
//   runs its steps in place and it answers through the page's callbacks.
// - The back key is taken whenever the share card is open, also while a
//   capture keeps the card: declining it would let the key leave the screen,
//   hiding the card in the middle of its capture.
// - Showing the page again closes a share card left open (through the
//   card's own close), so the navigation bar and the picture it hid come
//   back with it.
// - The order sort is stable over a total order (the class code decides
//   last), so equal characters never swap between two sorts.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Character.h"
#include "data/records/CharacterResults.h"
#include "data/records/ProductRecords.h"
#include "data/records/PurchaseMethod.h"
#include "net/api/ProductApi.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"

class CharacterClassData;
class Live2D_Effect;
class SkinRenderer;
class ZuCharacterDetailRevival;
class ZuUI_Share;
class ZuUIButton;
class ZuUIL_CharacterDetail;
class ZuUIL_CharacterDetail_Skin;
class ZuUIL_CharacterDetail_Stat;
namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
} // namespace ui
} // namespace pf

class ZuUIL_CharacterDetail_Part_Normal : public ZuUIPart {
public:
    using Character = Duskwarden::Model::Character;
    using Promotion = Duskwarden::Model::Promotion;

    static constexpr const char* ENTRY_DISABLED_KEY = "출전불가";
    static constexpr const char* ENTERED_KEY = "출전중";
    static constexpr const char* ENTER_KEY = "출전하기";
    static constexpr const char* CHANGE_SKIN_KEY = "스킨 변경";
    static constexpr const char* BUY_KEY = "구매하기";
    static constexpr const char* PURCHASE_TITLE_KEY = "{0}(을)를 구매하시겠습니까?";
    // The default skin's name key; a missing text shows the key, as every
    // looked-up text does, so the question never loses its object.
    static constexpr const char* SKIN_NAME_KEY_FORMAT = "Concept/Skin_Name/{0:00000}";
    static constexpr const char* DISCOUNT_PRICE_FORMAT = "[s]{0}[/s] {1}";
    static constexpr const char* BOUGHT_KEY = "캐릭터를 구매했습니다.";
    static constexpr const char* NOT_OWNED_KEY = "캐릭터를 보유하고 있지 않습니다";
    static constexpr const char* CHANGED_KEY = "스킨 변경 및 출전 캐릭 변경 성공";
    static constexpr const char* REMAIN_DAYS_KEY = "{0}일 {1}시간 남음";
    static constexpr const char* REMAIN_HOURS_KEY = "{0}시간 {1}분 남음";
    static constexpr const char* PURCHASE_ATLAS = "LobbyUI_4th";
    static constexpr const char* PURCHASE_SPRITE = "Lobby_Shop_Characterpack_Icon";
    static constexpr const char* PARTS_OFF = "Off";
    static constexpr float PAD_DEAD_MARK_SIZE = 1.4f;
    static constexpr float PAD_OFFSET_Y = 100.0f;

    static void BuildTemplate(pf::SceneObject& root);

    // --- called by the screen's openers and the other pages ---
    void SelectCharacter(std::int32_t selectedCharacterClass, bool updateEnterCharacter, bool isPlayVoice);
    void SetSelectedCharacterClassData(std::int32_t selectedCharacterClass);
    // The revival request of the current price mode (the rewarded advert's
    // end calls it).
    void RecoverCharacter();
    // Re-sorts the order and redraws the page without asking the server.
    void SetDataRequestCharacters(std::int32_t selectedCharacterClass);
    void UpdateSelectedCharacter(const Character& updateCharacter);
    void SelectCharacterSkin(std::int32_t skinType);
    // The status of the player's record of the class; NONE without one.
    Duskwarden::Model::CharacterStatus GetEnterCharacterStatus(std::int32_t characterClass) const;
    bool IsHaveCharacterForSelectedCharacter() const;

    ZuUIL_CharacterDetail_Skin* p_characterDetailSkin() const { return _characterDetailSkin.Get(); }
    ZuUIL_CharacterDetail_Stat* p_characterDetailStat() const { return _characterDetailStat.Get(); }
    ZuCharacterDetailRevival* p_revival() const { return _revival.get(); }
    Live2D_Effect* p_live2dEffect() const { return _live2dEffect.Get(); }
    const CharacterClassData* p_selectedCharacterClassData() const { return _selectedCharacterClassData; }
    // The player's own list of characters (sorted here in place); none
    // before the characters reply.
    std::vector<Character>* p_characters() const;
    // The player's record of the selected character; none without one.
    Character* SelectedRecord() const;

    // --- the order ---
    void InitCharacters();
    void UpdatePrevAndNextCharacterBtn();
    void OnClick_Btn_PrevCharacter();
    void OnClick_Btn_NextCharacter();

    // --- the picture ---
    void SetCharacterTexture(std::int32_t activeCharacterSkinType, bool live2D,
                             Duskwarden::Model::CharacterStatus characterStatus);
    void OnClick_Btn_Parts();

    // --- the page ---
    void UpdateCharacterInfo();
    void UpdateData_Purchase();
    void OnClick_Btn_PurchaseCharacter_Gold();
    void OnClick_Btn_PurchaseCharacter_Gem();
    void UpdatePurchasedCharacter(const ProductApi::PurchaseResult& result);
    void SetSkinBuyButton(bool reposition);
    // The remaining time of an experience skin, as its label reads it.
    static std::string RemainTimeText(const pf::TimeSpan& remain);
    void OnClick_Btn_SkinPurchase();
    void OnPurchasedSkin();
    void OnClick_Btn_Entry();
    void ChangeSkin(bool isDefaultSkin);
    void OnClick_Btn_Share();
    void Clear();

    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override;

    // --- what tests and the other pages read ---
    pf::SceneObject* p_prevCharacterBtnObj() const { return _prevCharacterBtnObj.Get(); }
    pf::SceneObject* p_nextCharacterBtnObj() const { return _nextCharacterBtnObj.Get(); }
    pf::SceneObject* p_freeTrialObj() const { return _freeTrialObj.Get(); }
    pf::SceneObject* p_purchaseObj() const { return _purchaseObj.Get(); }
    pf::ui::Label* p_purchaseTitleLabel() const { return _purchaseTitleLabel.Get(); }
    pf::ui::Label* p_purchaseGoldBtnLabel() const { return _purchaseGoldBtnLabel.Get(); }
    pf::ui::Label* p_purchaseGemBtnLabel() const { return _purchaseGemBtnLabel.Get(); }
    pf::SceneObject* p_skinPurchaseBtnObj() const { return _skinPurchaseBtnObj.Get(); }
    ZuUIButton* p_entryBtn() const { return _entryBtn.Get(); }
    pf::ui::Label* p_entryBtnLabel() const { return _entryBtnLabel.Get(); }
    // Whether the entry button takes touches (a disabled one is greyed).
    bool p_entryEnabled() const { return _entryEnabled; }
    pf::SceneObject* p_partsBtnObj() const { return _partsBtnObj.Get(); }
    pf::SceneObject* p_partsBtnOffSpriteObj() const { return _partsBtnOffSpriteObj.Get(); }
    pf::SceneObject* p_skinExperienceRemainTimeObj() const { return _skinExperienceRemainTimeObj.Get(); }
    pf::ui::Label* p_skinExperienceRemainTimeLabel() const { return _skinExperienceRemainTimeLabel.Get(); }
    pf::SceneObject* p_shareBtnObj() const { return _shareBtnObj.Get(); }
    ZuUI_Share* p_share() const { return _share.Get(); }
    const std::map<std::int32_t, Promotion>& p_promotionDic() const { return _promotionDic; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // What the purchase flow raises once the server's state is read again
    // (a purchase's reply applied, or re-read after a lost one).
    void OnPurchaseRefresh();

private:
    ZuUIL_CharacterDetail* Shell() const;
    SkinRenderer* NormalRenderer() const;
    void OnCharacterInfo(std::int32_t characterClass, bool updateEnterCharacter,
                         const CharacterDetailInfoResult& result);
    void SetEntryButton(bool shown, const char* key, bool enabled);
    void PurchaseCharacter(Duskwarden::Model::PurchaseMethod method);
    void SetPriceLabel(pf::ui::Label* label, Duskwarden::Model::PurchaseMethod method);
    void OpenSkinPurchase(std::int32_t skinType);
    void RepositionButtons();
    int SelectedIndex() const;
    void SelectNeighbour(int step);

    pf::Ref<ZuUIL_CharacterDetail_Stat> _characterDetailStat;
    pf::Ref<ZuUIL_CharacterDetail_Skin> _characterDetailSkin;
    const CharacterClassData* _selectedCharacterClassData = nullptr;
    std::map<std::int32_t, Promotion> _promotionDic;

    pf::Ref<ZuUI_Share> _share;
    pf::Ref<pf::SceneObject> _shareBtnObj;
    pf::Ref<pf::SceneObject> _prevCharacterBtnObj;
    pf::Ref<pf::SceneObject> _nextCharacterBtnObj;
    pf::Ref<pf::SceneObject> _freeTrialObj;
    pf::Ref<pf::SceneObject> _purchaseObj;
    pf::Ref<pf::ui::Label> _purchaseTitleLabel;
    pf::Ref<pf::ui::Label> _purchaseGoldBtnLabel;
    pf::Ref<pf::ui::Label> _purchaseGemBtnLabel;
    pf::Ref<pf::ui::Grid> _btnGrid;
    pf::Ref<pf::SceneObject> _skinPurchaseBtnObj;
    pf::Ref<ZuUIButton> _entryBtn;
    pf::Ref<pf::ui::Label> _entryBtnLabel;
    bool _entryEnabled = false;
    pf::Ref<pf::SceneObject> _partsBtnObj;
    pf::Ref<pf::SceneObject> _partsBtnOffSpriteObj;
    pf::Ref<pf::SceneObject> _skinExperienceRemainTimeObj;
    pf::Ref<pf::ui::Label> _skinExperienceRemainTimeLabel;
    pf::Ref<pf::SceneObject> _deadMarkObj;
    pf::Ref<pf::SceneObject> _revivalAdsBtnObj;
    pf::Ref<pf::SceneObject> _revivalGoldBtnObj;
    pf::Ref<pf::SceneObject> _live2dObj;
    pf::Ref<Live2D_Effect> _live2dEffect;
    // Made fresh by each page object as it wakes (a copy never shares it).
    std::shared_ptr<ZuCharacterDetailRevival> _revival;
};
