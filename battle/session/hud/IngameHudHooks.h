#pragma once
// What the main battle HUD still reaches through slots: the battle facade's
// ready, give-up and prison-camp requests, the battle intro, the
// inventory's tooltip, and the
// message line's island map, banners and warning notices.
// Each is filled by the registration of the battle part that has it; an
// empty slot is a part that is not there: its step is skipped, a question
// answers "no". The slots return to empty at every engine static reset.
#include <functional>
#include <string>

namespace Duskwarden::Model {
class DeadReasonResult;
} // namespace Duskwarden::Model

// The messages and timers' records.
struct ZuWarningMessageInfo;

namespace dw {

struct IngameHudHooks {
    // --- The panel as a whole ---
    // The battle facade's operations the HUD sends (Ingame_Socket.Ready,
    // ExitGame with no callback, SendCheckNoMove); empty: nothing is sent.
    std::function<void(std::function<void(bool wasStarted)> callback)> ingameSocketReady;
    std::function<void(const Duskwarden::Model::DeadReasonResult& reason)> ingameSocketExitGame;
    std::function<void(std::function<void(int remainCount)> callback)> ingameSocketSendCheckNoMove;
    // The battle intro (IntroEffect): exists, isPlaying, Clear(fromTitle).
    std::function<bool()> introEffectExists;
    std::function<bool()> introEffectIsPlaying;
    std::function<void(bool fromTitle)> introEffectClear;

    // --- Inventory slots ---
    // IngameUIManager.ShowTooltip(text, x, y, duration, arrow, none) and
    // HideTooltip: the battle scene's tooltip.
    std::function<void(const std::string& text, float x, float y, float duration, int arrow)> ingameUIManagerShowTooltip;
    std::function<void()> ingameUIManagerHideTooltip;

    // --- Messages and timers ---
    // Ingame_MiniMap.SetSafetyEffect(seconds): the island map's countdown.
    std::function<void(int seconds)> miniMapSetSafetyEffectSeconds;
    // EventEffect.AddNewEventEffect(type) when the banner layer exists (an
    // EventEffectType value: BAN_MAP_SIREN 11).
    std::function<void(int type)> eventEffectAddNewEventEffect;
    // ZuBattleUIService.OpenUI of ZuUIB_WarningMessage with the info.
    std::function<void(const ZuWarningMessageInfo& info)> battleUIServiceOpenWarningMessage;

    static IngameHudHooks& Get();
};

} // namespace dw
