#pragma once
// The blood overlay over the battle screen: it shows how hurt the local
// player is, and a heartbeat loops while the health is critical. It follows
// the session's health event; the HUD's health bar and the tutorial set it
// directly. Once the game has ended, a status only silences the heartbeat.
#include "battle/session/panels/Ingame_Panel.h"
#include "data/model/SurvivorEnums.h"
#include "platform/engine/Object.h"

namespace pf {
class Animator;
} // namespace pf

class BloodEffect : public Ingame_Panel<BloodEffect> {
public:
    using HealthStatus = Duskwarden::Model::HealthStatus;

    static constexpr const char* State_Scratched = "State_Scratched";
    static constexpr const char* State_Slight = "State_Slight";
    static constexpr const char* State_Serious = "State_Serious";
    static constexpr const char* State_Critical = "State_Critical";

    HealthStatus currentStatus = HealthStatus::NONE;
    pf::Ref<pf::Animator> animator;

    void SetStatus(HealthStatus status);
    void ChangeStatus(HealthStatus status);

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void OnInit() override;
    void OnClose() override;
    void _OnRemove() override;
};
