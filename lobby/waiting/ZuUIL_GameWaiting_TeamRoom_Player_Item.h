#pragma once
// One team member's card in the team pick: nickname, character name and the
// ready mark. The pick part fills it once per member and finds it again by
// user number; an empty card holds no player.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_GameWaiting_TeamRoom_Player_Item : public pf::ScriptBehaviour {
public:
    struct PlayerData {
        std::int64_t userNumber = 0;
        std::int32_t skinType = 0;
        std::string skinName; // the character's class name
        std::string nickname;
        std::int32_t titleId = 0;
    };

    void Awake() override;
    // Clears, then shows the member; the nickname is shown as text.
    void SetData(const PlayerData& data);
    void Clear();
    bool IsDirty() const { return _isDirty; }
    bool IsSamePlayer(std::int64_t userNumber) const { return _playerData && _playerData->userNumber == userNumber; }
    void SetNickName(const std::string& nickname);
    void SetSkinName(const std::string& name);
    void ActiveReady(bool isReady);
    bool p_isReadyShown() const;
    const std::optional<PlayerData>& p_playerData() const { return _playerData; }

    static void BuildTemplate(pf::SceneObject& card);

private:
    pf::Ref<pf::ui::Label> _nickNameLabel;
    pf::Ref<pf::ui::Label> _characterNameLabel;
    pf::Ref<pf::SceneObject> _readyObj;
    bool _isDirty = false;
    std::optional<PlayerData> _playerData;
};
