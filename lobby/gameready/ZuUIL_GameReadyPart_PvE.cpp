#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"

#include <algorithm>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/app/ZuTimer.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "expedition/session/record/LabyrinthRunRecord.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "platform/engine/Object.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::LabyrinthData;
using Duskwarden::Model::PlayMode;

constexpr const char* kNotPlayable = "PVE_EXCEPTION_NOT_RELEASE_POPUP_LABEL_01";
constexpr const char* kNoLivingUnit = "PVE_EXPEDITION_GAME_DATA_EXCEPTION_01";

dw::IMessageBox* Box() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Whether the expedition can be played with the entering character.
bool IsPlayable(const ZuPlayerInfo& player) {
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    if (!units || !player.p_enterCharacter) return false;
    const auto& playable = units->p_playableCharacterList();
    return std::find(playable.begin(), playable.end(), player.p_enterCharacter->characterClass) != playable.end();
}

// A stored run the server still keeps: its expiry has not passed.
bool IsValid(const LabyrinthData& run) {
    return run.expiredDtm && ZuTimer::GetUTC() <= run.expiredDtm->ToUniversalTime();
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
            if (auto* box = Box()) box->ShowMessageFromGameText(kNotPlayable, ZuE_MESSAGE_BOX_TYPE::OK, {});
            return;
        }
        player.p_selectPvEDifficulty = self->_selectDifficultyType;
        LabyrinthApi::RequestInfoLabyrinth([self](const LabyrinthResult& reply) {
            if (self) self->PvEStartProgress(reply.data);
        });
    });
}

void ZuUIL_GameReadyPart_PvE::PvEStartProgress(const std::optional<LabyrinthData>& data) {
    if (!data || !IsValid(*data)) {
        StartPvE(true);
        return;
    }
    LabyrinthData run = *data;
    if (LabyrinthRunRecord::GetEnterCharacter(run)) {
        StartPvE(false);
        return;
    }
    if (auto* box = Box())
        box->ShowMessageFromGameText(kNoLivingUnit, ZuE_MESSAGE_BOX_TYPE::OK, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
            if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) LabyrinthApi::RequestDeleteLabyrinth({});
        });
}

void ZuUIL_GameReadyPart_PvE::StartPvE(bool isNewGame) {
    LabyrinthApi::RequestAutoStartLabyrinth(
        isNewGame ? LabyrinthApi::StartNew : LabyrinthApi::StartStored,
        static_cast<std::int32_t>(_selectDifficultyType),
        [](const LabyrinthAutoStartResult&) { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PvE); });
}
