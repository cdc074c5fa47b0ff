#pragma once
// The rest popup: recover stamina, recover health or treat wounds. Each
// choice shows what it gives (the server's rates, asked again at every
// opening), asks the server to begin that rest and then shows it on the
// casting bar. A refused rest shakes the panel with a red message.
#include <string>

#include "battle/session/panels/Ingame_Panel.h"

class ButtonProperty;
namespace Duskwarden::Model {
enum class CastingType : std::int32_t;
struct RestResult;
} // namespace Duskwarden::Model
namespace pf::ui {
class Label;
} // namespace pf::ui

class Ingame_Rest : public Ingame_Panel<Ingame_Rest> {
public:
    using CastingType = Duskwarden::Model::CastingType;

    // The tree ("UI/Ingame_Rest"): "TitleLabel" and the three choices
    // "Btn_01" (stamina, option 1), "Btn_02" (health, 2), "Btn_03" (wounds,
    // 3), each a button with its "Label"; tutorials find the health rest by
    // its name. The object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // The tap on a choice: optionNumber 1 stamina, 2 health, 3 wounds.
    void OnClickStartRest(const ButtonProperty& property);
    // BANDAGE, HP_CURE or ST_CURE; any other kind is logged and ignored. A
    // rest already running only writes the action-log line.
    void StartRest(CastingType restType);
    // The refusal's text in red and a short shake, only while fully shown.
    void Vibration(const std::string& message);
    void InitRest(const Duskwarden::Model::RestResult& rest);
    // Seconds until the player is full at `tick` per second, rounded up; 0
    // for other kinds and for a rate that is not positive.
    float GetRestRemainTime(CastingType type, float tick) const;

    float healthTic = 2;
    float staminaTic = 4;
    float cureTime = 12;

    pf::ui::Label* p_lbTitle() const { return lbTitle.Get(); }
    pf::ui::Label* p_lbHealth() const { return lbHealth.Get(); }
    pf::ui::Label* p_lbStamina() const { return lbStamina.Get(); }
    pf::ui::Label* p_lbInjury() const { return lbInjury.Get(); }

protected:
    void _OnCreate() override;
    void OnOpen() override;

private:
    pf::Ref<pf::ui::Label> lbTitle;
    pf::Ref<pf::ui::Label> lbHealth;
    pf::Ref<pf::ui::Label> lbStamina;
    pf::Ref<pf::ui::Label> lbInjury;
};
