#pragma once
// The intro's title card, played with the battle's door: the title shows on
// the door's labels, the card's text turns from white to red while three
// blood splashes appear one after the other, and after 6.1 s the card grows
// and fades out over 1.5 s while the door opens. `introControl` starts it
// and waits for `isDoingDirection` to fall.
//
// Idle (alpha 0) -> playing (isDoingDirection) -> disappearing -> idle.
//
// Decided: a second start while the card plays starts it over; the earlier
// run stops, so one run's end never cuts the next one short.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Panel;
class Sprite;
} // namespace pf::ui

namespace Scenario {

class IntroUI : public pf::ScriptBehaviour {
public:
    static constexpr float disappearTime = 1.5f;

    IntroUI() = default;
    // A clone finds its own parts when it wakes.
    IntroUI(const IntroUI& other) : pf::ScriptBehaviour(other) {}

    void Awake() override;

    // The door's labels show the text of the key.
    void SetIntroTitle(const std::string& text);
    void ShowDirecting_Intro();
    void InitDirecting_Intro();
    void DisappearIntro();
    void SetIntroAlpha(float alpha);

    // The card "Intro": a panel with "Obj_Intro_Blood" (the splashes
    // "Spr_Intro_Blood_1" to "_3") and "Obj_Intro_Text" (the label
    // "Label_Intro_Title").
    static void BuildTemplate(pf::SceneObject& root);

    bool isDoingDirection = false;
    pf::Ref<pf::SceneObject> objIntro;
    pf::Ref<pf::SceneObject> objIntro_Blood;
    pf::Ref<pf::ui::Sprite> sprIntro_Blood_1, sprIntro_Blood_2, sprIntro_Blood_3;
    pf::Ref<pf::SceneObject> objIntroText;
    pf::Ref<pf::ui::Label> lbIntro_Title;

private:
    void FindParts();
    pf::Routine Directing();
    pf::ui::Panel* CardPanel() const;
    bool found_ = false;
};

} // namespace Scenario
