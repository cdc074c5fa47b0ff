#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"

#include <algorithm>
#include <utility>

#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "lobby/LobbyHooks.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "platform/engine/Object.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::PlayMode;

constexpr const char* kNotPlayable = "PVE_EXCEPTION_NOT_RELEASE_POPUP_LABEL_01";

dw::IMessageBox* GameReadyPvEBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Whether the expedition can be played with the entering character.
bool IsPlayable(const ZuPlayerInfo& player) {
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    if (!units || !player.p_enterCharacter) return false;
    const auto& playable = units->p_playableCharacterList();
    return std::find(playable.begin(), playable.end(), player.p_enterCharacter->characterClass) != playable.end();
}

} // namespace

void ZuUIL_GameReadyPart_PvE::Awake() {
    ZuUIButton::EventClick(gameObject(), kStartButton, [this] { OnClickStartButton(); });
    const std::pair<const char*, ZuE_EXPEDITION_DIFFICULTY> difficulties[] = {
        {kEasyButton, ZuE_EXPEDITION_DIFFICULTY::EASY},
        {kNormalButton, ZuE_EXPEDITION_DIFFICULTY::NORMAL},
        {kHardButton, ZuE_EXPEDITION_DIFFICULTY::HARD}};
    for (const auto& [name, difficulty] : difficulties)
        ZuUIButton::EventClick(gameObject(), name, [this, difficulty] { OnClickDifficultyButton(difficulty); });
}

void ZuUIL_GameReadyPart_PvE::_ChangePart() { OnClickDifficultyButton(ZuE_EXPEDITION_DIFFICULTY::EASY); }

void ZuUIL_GameReadyPart_PvE::_ClosePart() { _selectDifficultyType = ZuE_EXPEDITION_DIFFICULTY::None; }

void ZuUIL_GameReadyPart_PvE::OnClickDifficultyButton(ZuE_EXPEDITION_DIFFICULTY type) { _selectDifficultyType = type; }

void ZuUIL_GameReadyPart_PvE::OnClickStartButton() {
    auto* screen = dynamic_cast<ZuUIL_GameReady*>(p_scene());
    if (!screen) return;
    pf::Ref<ZuUIL_GameReadyPart_PvE> self(this);
    screen->CheckMode(PlayMode::LABYRINTH, [self] {
        if (!self) return;
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        if (!IsPlayable(player)) {
            if (auto* box = GameReadyPvEBox()) box->ShowMessageFromGameText(kNotPlayable, ZuE_MESSAGE_BOX_TYPE::OK, {});
            return;
        }
        player.p_selectPvEDifficulty = self->_selectDifficultyType;
        if (const auto& start = dw::LobbyHooks::Get().pvELobbyEntryStart) start(self->_selectDifficultyType);
    });
}
