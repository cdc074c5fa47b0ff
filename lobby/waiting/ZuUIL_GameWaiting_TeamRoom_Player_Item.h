#pragma once
// One team member's card in the team pick: the character's picture and
// name, the nickname, the potential skill and main perk, and the ready mark.
// The pick part fills it once per member and finds it again by user number;
// an empty card holds no player. The local player's own card also offers the
// potential and perk buttons, which open the loadout popups while the pick
// is open.
#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/SkillDB.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIL_GameWaitingPart_TeamRoom;

class ZuUIL_GameWaiting_TeamRoom_Player_Item : public pf::ScriptBehaviour {
public:
    struct PlayerData {
        std::int64_t userNumber = 0;
        std::int32_t skinType = 0;
        std::string skinName; // the character's class name
        std::string nickname;
        // A copy of the potential's table row: the tables may be reloaded
        // while the card shows it.
        std::optional<SkillData> potentialData;
        std::string perkIconName; // empty for none
        std::string perkName;
        std::int32_t titleId = 0;
    };

    void Awake() override;
    // Clears, then shows the member; the nickname is shown as text. The
    // local player's card binds its potential and perk buttons.
    void SetData(const PlayerData& data);
    // Empties the texts and the ready mark; pictures and icons stay.
    void Clear();
    bool IsDirty() const { return _isDirty; }
    bool IsSamePlayer(std::int64_t userNumber) const { return _playerData && _playerData->userNumber == userNumber; }
    // The local player's full picture on the own card, the profile picture on the others.
    void SetCharacterTexture(int skinType);
    void SetNickName(const std::string& nickname);
    void SetSkinName(const std::string& name);
    void SetPotential(const std::string& potentialSpriteName, const std::string& name);
    // An empty icon hides the perk.
    void SetPerk(const std::string& iconName, const std::string& name);
    void ActivePerk(bool active);
    void ActiveReady(bool isReady);
    void SetTitle(int /*titleId*/) {}
    void OnClick_Btn_Potential();
    void OnClick_Btn_Perk();

    bool p_isReadyShown() const;
    bool p_isOwn() const;
    const std::optional<PlayerData>& p_playerData() const { return _playerData; }

    // The own card (withButtons) has the potential and perk buttons.
    static void BuildTemplate(pf::SceneObject& card, bool withButtons);

private:
    void BindOwnButtons();
    // The pick part this card sits in, while its pick is open; none otherwise.
    ZuUIL_GameWaitingPart_TeamRoom* OpenPick() const;

    pf::Ref<pf::ui::Label> _nickNameLabel;
    pf::Ref<pf::ui::TextureWidget> _chracterTexture;
    pf::Ref<pf::ui::Label> _characterNameLabel;
    pf::Ref<pf::ui::Sprite> _potentialIconSprite;
    pf::Ref<pf::ui::Label> _potentialNameLabel;
    pf::Ref<pf::ui::Sprite> _perkIconSprite;
    pf::Ref<pf::ui::Label> _perkNameLabel;
    pf::Ref<pf::SceneObject> _readyObj;
    bool _isDirty = false;
    bool _ownButtonsBound = false;
    std::optional<PlayerData> _playerData;
};
