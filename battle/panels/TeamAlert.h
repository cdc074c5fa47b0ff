#pragma once
// Team alerts: the quick calls a team player sends and the team events the
// battle server reports, shown as banners in one alert lane per player.
//
// A lane (PanelTeamAlert) queues logs first in first out and shows them on
// its hidden banners, showInterval apart; a quick call (Enemy, Monster,
// RunAway, Help) already queued or shown for the same player is dropped,
// and a new log clears every banner still sliding or fading at once.
// A banner (TeamAlertEntry) slides from `from` to `to`, then fades out and
// hides; after the end of play it stays where it starts.
//
// The team players view owns one lane per entry; it hands each lane its
// logs through PanelTeamAlert::ShowLog. The radial selector's direction is
// TeamAlertSelector::Pick; a chosen direction is sent through
// PanelSelectTeamAlert::OnClickAlertEnrty.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/connection/records/TeamAlertType.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace pf {
class SceneObject;
class Transform;
class Animator;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class TeamAlertTypeExtension {
public:
    TeamAlertTypeExtension() = delete;
    using Type = Duskwarden::Model::TeamAlertType;

    // The banner text of an alert; empty for the kinds that carry none.
    static std::string GetDesc(Type alertType, int option1, const std::string& option2);
    // 2 s for the kill and assist animations, else 1 s.
    static float GetMoveDuration(Type alertType);
    // The quick calls, which a lane shows once per player at a time.
    static bool IsDelayAlert(Type alertType);
    static bool IsBlockRepeatedAlert(Type alertType);
    // The seconds a mate's revive-start log carries in its text: read with
    // "." as the decimal point whatever the locale; nothing (logged) for a
    // text that is not a whole finite number of seconds from 0 up, so a
    // peer's bad text starts no countdown.
    static std::optional<float> ReviveSeconds(std::string_view desc);
};

// One banner of a lane: the text "Desc" over its background "DescBg" with
// the arrow "Arrow", or the animation "Kill" or "Assist".
class TeamAlertEntry : public pf::ScriptBehaviour {
public:
    static constexpr const char* kKillState = "Kill_P";
    static constexpr const char* kAssistState = "Assist_P";

    // A banner with those parts and its fade, hidden.
    static pf::SceneObject* Build(pf::SceneObject& parent, const std::string& name);

    pf::Ref<pf::ui::Label> desc;
    pf::Ref<pf::SceneObject> arrow;
    pf::Ref<pf::Animator> assist;
    pf::Ref<pf::Animator> kill;
    pf::Ref<pf::SceneObject> descBg;
    Duskwarden::Model::TeamPlayerLog alertLog;

    void Awake() override;

    void Show(const Duskwarden::Model::TeamPlayerLog& log, pf::tween::Ease curve, float moveDuration,
              float fadeOutDuration, pf::Vector2 from, pf::Vector2 to);
    void Init(const Duskwarden::Model::TeamPlayerLog& log);
    void Clear();
    bool IsSameAlert(const Duskwarden::Model::TeamPlayerLog& log) const;
    bool IsDone() const { return isDone_; }

private:
    pf::Routine FadeOutAfterFadeIn(float fadeOutDuration);
    void FindParts();

    bool isDone_ = true;
    bool found_ = false;
};

// One player's alert lane.
class PanelTeamAlert : public pf::ScriptBehaviour {
public:
    static constexpr float kShowInterval = 0.2f;
    static constexpr float kFadeOutDuration = 2.f;

    // `banners` banners "Alert (i)" under `root`, each a TeamAlertEntry.
    static void BuildContent(pf::SceneObject& root, int banners = 3);

    std::vector<pf::Ref<TeamAlertEntry>> alertEntries;
    std::deque<Duskwarden::Model::TeamPlayerLog> queueAlert;
    pf::Vector2 from{};
    pf::Vector2 to{};
    float showInterval = kShowInterval;
    float fadeOutDuration = kFadeOutDuration;
    pf::tween::Ease curve = pf::tween::Ease::OutBack;

    // Takes the TeamAlertEntry banners among the children when the scene
    // wired none, and hides them all.
    void Awake() override;

    void ShowLog(const Duskwarden::Model::TeamPlayerLog& log);
    void Clear();
    void ClearDoingAlerts();
    void StartShowAlert();
    bool IsExistUsableAlerts() const;
    bool IsDone() const { return isDone_; }

private:
    pf::Routine ShowAlert();

    bool isDone_ = true;
    pf::RoutineHandle coShowAlert_;

public:
    // --- A lane hidden and shown again ---
    // Hiding a lane ends its pass and its banners' fades without a word, and
    // a hidden lane only queues: hiding clears the banners left half way and
    // forgets the pass; when shown, the logs queued start a new pass.
    void OnDisable() override;
    void OnEnable() override;
};

// One direction of the radial selector; its label shows its kind's name.
class SelectTeamAlertEntry : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::ui::Label> desc;
    pf::Ref<pf::ui::Sprite> highlight;
    Duskwarden::Model::TeamAlertType alertType{};

    void Start() override;
};

// Sends the direction the player chose.
class PanelSelectTeamAlert : public pf::ScriptBehaviour {
public:
    // Sends the entry's kind through the request facade; the follow-me call
    // carries the player's current area.
    void OnClickAlertEnrty(const SelectTeamAlertEntry* entry);
};

// The radial selector of the team players view: pressing the toggle shows
// the selector, dragging picks a direction each frame (the first touch
// point from where the main camera shows the toggle, on the screen in the
// widget kit's UI units: the screen two units tall), and the
// frame after the release sends the picked direction. The view forwards
// its toggle's press and release here; this component stays on a shown
// object (not on the selector, which hides at the release).
class TeamAlertSelector : public pf::ScriptBehaviour {
public:
    static constexpr float kDeadZone = 0.11f;
    // None within the dead zone, else the quadrant between the diagonals
    // (up Monster, left Enemy, down RunAway, right Help).
    static Duskwarden::Model::TeamAlertType Pick(float x, float y);

    pf::Ref<pf::SceneObject> teamMassgae;
    pf::Ref<pf::Transform> toggle;
    pf::Ref<PanelSelectTeamAlert> alert;
    std::vector<pf::Ref<SelectTeamAlertEntry>> alertEntryList;
    pf::Ref<pf::ui::Sprite> selectedCancel;

    void OnClickDownToggle();
    void OnClickUpToggle();
    Duskwarden::Model::TeamAlertType Selection() const { return selection_; }

private:
    pf::Routine Select();
    void Highlight();

    Duskwarden::Model::TeamAlertType selection_{};
};
