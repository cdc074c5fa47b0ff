#pragma once
// The common bar's restriction label: the followed player's area name and the
// time to the next restriction of the spectated match, counted down once a
// frame. In the detail view it flickers while the followed player's area is
// about to be restricted, paced by its own count-down rather than the battle
// HUD's.
#include <string>

#include "battle/presentation/alerts/RestrictionAlertControl.h"
#include "data/model/SpectatorRecords.h"
#include "data/model/WorldRecords.h"

class RestrictionTimeLabel : public RestrictionAlertControl {
public:
    // The base's parts ("BG", "Label_Desc") and "PlaceLabel", "TimeLabel",
    // the siren "Siren" (hidden).
    static void BuildTemplate(pf::SceneObject& root);
    // "0:00" below 1 s, else minutes and two-digit seconds ("1:01", "10:00").
    static std::string TimeText(int seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    // Sets the count-down when seconds >= 0.
    void StartTime(float seconds);
    // The hub's OnReceiveLog: an action's "rt" above 0 restarts the count.
    void SyncTime(const Duskwarden::Model::BattleActionSet& action);
    void SetPlaceLabel(const std::string& text);
    // The hub's OnUpdate: in the detail view, the followed player's area and
    // its alert.
    void UpdatePlaceLabel();
    void SetRestrictionAlert(Duskwarden::Model::FieldStatus state, bool forever);
    void Default();
    void ShowTime(int seconds);

    pf::Ref<pf::ui::Label> placeLabel;
    pf::Ref<pf::ui::Label> timeLabel;
    pf::Ref<pf::SceneObject> sirenObject;
    float m_fieldRestrictRemainSec = 0;

protected:
    pf::Routine _flickering() override;

private:
    bool subscribed_ = false;
};
