#pragma once
// The matching overlay (the lobby overlay's child "MatchingUI"): while a
// queue runs it shows the mode's fading panel and, on the overlay's child
// "MatchingUI_Info", the search text, the time waited, a tip every 15 s on
// the lobby screen and the cancel button. It is also the lobby's busy
// guard: IsWaiting is true while a queue or a team prepare room runs.
//
// The matchmaking socket drives it (Show and OnStartWaiting on a queue
// entry, SetWaiting for a team prepare room, CancelMatch on a break or a
// kick), the battle connection ends it (OnSuccessMatching).
//
// Decided:
// - The time waited shows the total minutes, not the minutes within the
//   hour: a wait of 1 h 2 min 5 s reads "62 : 05", never "02 : 05".
// - The player's "matching" flag (set when a queue starts, cleared only by a
//   cancel, kept after a match) is held here: this component is the only one
//   that reads it.
// - Tips are drawn from an injectable generator (SetRandomRange); by default
//   a std::mt19937 seeded from the device.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/app/Callbacks.h"
#include "core/config/ModelEnums.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUITypes.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"

class MatchingAnimaton;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class TweenAlpha;
} // namespace pf::ui

class ZuUIL_MatchingUI : public pf::ScriptBehaviour, public dw::IMatchingUI {
public:
    using PlayMode = Duskwarden::Model::PlayMode;
    // A uniform integer in [minInclusive, maxExclusive), as .NET's
    // Random.Range(int, int).
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    static constexpr float COOL_TIME = 15.0f;
    static constexpr int MOUSE_COUNT = 9;
    static constexpr int RABBIT_COUNT = 13;
    static constexpr int HERBIVOROUS_COUNT = 54;
    static constexpr int CARNIVOROUS_COUNT = 105;
    static constexpr float CHECK_TIME_UNIT = 1.0f;
    static constexpr float FIRST_REWARD_DESC_TIME = 10.0f;

    // The child names of the overlay and of this component that it binds.
    static constexpr const char* kInfoStrip = "MatchingUI_Info";
    static constexpr const char* kTipUI = "TipUI";
    static constexpr const char* kNormalPanel = "Anim_Panel";
    static constexpr const char* kTournamentPanel = "Anim_Panel_Tournament";
    static constexpr const char* kCloseButton = "Btn_MatchingClose";

    ZuUIL_MatchingUI();
    void Update() override;

    // --- Queries and guards ---
    // The waiting flag; while it is set and isShowPopup, the blocking box
    // shows first.
    bool IsWaiting(bool isShowPopup) override;
    // "{0}을 찾는 중엔\n이용할 수 없습니다." with the mode's name, ERROR_OK;
    // the callback runs on any answer.
    void ShowBlockingPopUp(Callback callback);
    // Queued on L_Lobby with this object shown: asks to leave and takes the key.
    bool OnBack();

    // --- Driven by the matchmaking socket and the battle connection ---
    void Show();
    void OnStartWaiting(PlayMode mode);
    void OnSuccessMatching();
    void CancelMatch() override;
    void SetWaiting(bool value) { _isWaiting = value; }
    void SetPlayMode(PlayMode mode) { _playMode = mode; }

    // --- Called by the overlay and the lobby screen ---
    void ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART part);
    void Close();
    void OnClickStopWaitingMatching();
    void OnDisableObjects();

    // --- Timed helpers ---
    void SetWaitTime();
    pf::Routine WaitRewardDesc(float duration, Callback onFinishCallback);
    void UpdateTip();
    // "Tiptype/" + prefix + group + n: the tip keys of one draw.
    static std::string MakePath(const std::string& prefix, const std::string& group, int number);

    // --- State ---
    PlayMode p_playMode() const { return _playMode; }
    bool p_isMatching() const { return _isMatching; }
    const pf::TimeSpan& p_waitingTime() const { return _waitingTime; }
    const std::optional<pf::DateTime>& p_waitStartTime() const { return _waitStartTime; }
    float p_timer() const { return _timer; }
    pf::SceneObject* p_infoStrip() const { return _goNaviMathchUI.Get(); }
    void SetRandomRange(RandomRange range) { random_ = std::move(range); }

    // The component's own tree: the two mode panels with their labels and
    // icons. The strip is the overlay's (BuildInfoStrip).
    static void BuildTemplate(pf::SceneObject& root);
    static void BuildInfoStrip(pf::SceneObject& strip);

private:
    void Init();
    void SetDesc(const std::string& text);
    void AfterExit();
    void HidePanel();
    void StopWaitTimer();
    static pf::Routine WaitTimeRoutine(ZuUIL_MatchingUI* self);
    pf::SceneObject* CurrentPanel() const;

    float _timer = 0.f;
    pf::Ref<pf::ui::Label> _lblTip;
    bool _isWaiting = false;
    pf::Ref<pf::ui::Label> _desc;
    pf::Ref<pf::ui::Label> _timeDesc;
    pf::Ref<MatchingAnimaton> _matchingAnimaton;
    pf::Ref<pf::ui::TweenAlpha> _matchingAnimTween;
    pf::Ref<pf::ui::Label> _blbMatching;
    pf::Ref<MatchingAnimaton> _tournamentMatchingAnimaton;
    pf::Ref<pf::ui::TweenAlpha> _tournamentAnimTween;
    pf::Ref<pf::ui::Label> _lblTournamentMatching;
    std::optional<pf::DateTime> _waitStartTime;
    pf::TimeSpan _waitingTime;
    PlayMode _playMode;
    pf::Ref<pf::SceneObject> _goTipUI;
    pf::Ref<pf::SceneObject> _goNaviMathchUI;
    bool _InputData = false;
    bool _isMatching = false;
    pf::RoutineHandle waitTimer_;
    RandomRange random_;
};
