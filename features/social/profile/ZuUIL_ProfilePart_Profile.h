#pragma once
// The profile screen's first page: the most played character with its
// picture and play count, the researcher level with its experience bar and
// the next level's reward, the researcher title, the nickname with its change
// button, and the current season's record cells of solo play (ranked and
// normal rows together) or team play, chosen by two tabs (toggle group
// L_Profile_Record). Each opening asks for the play counts again and ends on
// the solo tab; the cells are made once and reused.
//
// While the page is shown it hears of a nickname change
// (ZuUIL_NickChangePopup::OnProfileNicknameChanged) and redraws the name. The
// change button offers the owned nickname change ticket for the nickname
// popup, or the shop's item tab when there is none.
//
// Decided:
// - The experience bar never divides by zero: with nothing gained and
//   nothing left it is full, as the next level has been reached.
// - A level without its row in the researcher level table (the table
//   changed under a player past its last threshold) shows the top form
//   ("0/0", a full bar, no reward) rather than figures from no row.
// - The nickname is written with its markup symbols escaped: it is typed by
//   the player and shows as typed.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/BattleRecords.h"
#include "features/social/profile/ZuUIL_ProfilePart.h"
#include "platform/lib/Event.h"

class SkinRenderer;
namespace pf::ui {
class Slider;
class Table;
} // namespace pf::ui

enum class ZuE_PROFILE_GAME_MODE : int { NONE = 0, NORMAL = 1, TEAM = 2 };

class ZuUIL_ProfilePart_Profile : public ZuUIL_ProfilePart {
public:
    using CharacterPlayCount = Duskwarden::Model::CharacterPlayCount;

    struct ModeInfo {
        ZuE_PROFILE_GAME_MODE mode;
        const char* tabObject;
        const char* textKey;
        std::vector<ZuE_PROFILE_RECORD_ITEM_TYPE> cells;
    };
    // In tab order.
    static const std::vector<ModeInfo>& ModeInfoList();

    static constexpr const char* TICKET_SUB_TYPE = "NICKNAME_CHANGE_TICKET";
    static constexpr const char* TICKET_DESC_KEY = "GoodsDesc/CHANGE_TICKET/NICKNAME_CHANGE_TICKET";
    static constexpr const char* QUANTITY_KEY = "Lobby_LUI/Shop/Current_Quantity";
    static constexpr const char* NOT_ENOUGH_KEY = "use_nickname_change_ticket_insufficent_popup";
    static constexpr const char* PLAY_COUNT_KEY = "{0}회";
    static constexpr const char* NO_REWARD_KEY = "없음";

    // The page's children under its object ("Profile").
    static void BuildPage(pf::SceneObject& page);

    void Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) override;
    void SetData() override;
    void OnClickTabButton(ZuE_PROFILE_GAME_MODE gameMode);
    void SetModeRecord(ZuE_PROFILE_GAME_MODE gameMode);
    void UpdateNickname();
    void OnClickNickChangeButton();
    void ShowNotEnoughMessage();
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
    // The nickname change is heard while the page is shown.
    void OnEnable() override;
    void OnDisable() override;

    SkinRenderer* p_skinRenderer() const { return _skinRenderer.Get(); }
    pf::ui::Label* p_characterNameLabel() const { return _characterNameLabel.Get(); }
    pf::ui::Sprite* p_leftLevelSprite() const { return _leftLevelSprite.Get(); }
    pf::ui::Sprite* p_rightLevelSprite() const { return _rightLevelSprite.Get(); }
    pf::ui::Label* p_userLevelLabel() const { return _userLevelLabel.Get(); }
    pf::ui::Sprite* p_tournamentTitleSprite() const { return _tournamentTitleSprite.Get(); }
    pf::ui::Label* p_userNickNameLabel() const { return _userNickNameLabel.Get(); }
    pf::ui::Slider* p_expSlider() const { return _expSlider.Get(); }
    pf::ui::Label* p_userExpLabel() const { return _userExpLabel.Get(); }
    pf::ui::Label* p_rewardCountLabel() const { return _rewardCountLabel.Get(); }
    pf::ui::Sprite* p_rewardSprite() const { return _rewardSprite.Get(); }
    pf::ui::Label* p_mostCharacterNameLabel() const { return _mostCharacterNameLabel.Get(); }
    pf::ui::Label* p_mostCharacterPlayCountLabel() const { return _mostCharacterPlayCountLabel.Get(); }
    const std::vector<pf::Ref<ZuUIL_ProfileRecordItem>>& p_recordItemList() const { return _recordItemList; }

private:
    void SetCharacter(const CharacterPlayCount& counts);
    void SetResearcher();

    pf::Ref<SkinRenderer> _skinRenderer;
    pf::Ref<pf::ui::Label> _characterNameLabel;
    pf::Ref<pf::ui::Sprite> _leftLevelSprite, _rightLevelSprite;
    pf::Ref<pf::ui::Label> _userLevelLabel;
    pf::Ref<pf::ui::Table> _nameTable;
    pf::Ref<pf::ui::Sprite> _tournamentTitleSprite;
    pf::Ref<pf::ui::Label> _userNickNameLabel;
    pf::Ref<pf::ui::Slider> _expSlider;
    pf::Ref<pf::ui::Label> _userExpLabel;
    pf::Ref<pf::ui::Label> _rewardCountLabel;
    pf::Ref<pf::ui::Sprite> _rewardSprite;
    pf::Ref<pf::ui::Label> _mostCharacterNameLabel, _mostCharacterPlayCountLabel;
    pf::Ref<pf::SceneObject> _modeGrid, _recordGrid;
    std::vector<pf::Ref<ZuUIL_ProfileRecordItem>> _recordItemList;
    pf::EventToken _nicknameToken;
};
