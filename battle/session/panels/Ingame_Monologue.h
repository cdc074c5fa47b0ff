#pragma once
// The character's inner voice over the area picture: a title and a line that
// fade in over 1 s, stay for the monologue's life time and fade out over
// 1 s, on arriving in an area, on a search that finds nothing and on search
// and item events. A new monologue during a running one starts again from
// transparent with its own texts.
#include <string>
#include <vector>

#include "core/app/ComponentInstance.h"
#include "platform/ui/EventDelegate.h"

namespace pf::ui {
class Label;
} // namespace pf::ui

class Ingame_Monologue : public ComponentInstance<Ingame_Monologue> {
public:
    Ingame_Monologue() = default;
    Ingame_Monologue(const Ingame_Monologue& other) : ComponentInstance(other) {}

    static constexpr float FADE_OUT_DELAY_TIME = 3.0f;
    static constexpr float MONO_TITLE_NOTHING_POSITION_Y = 60.0f;
    static constexpr float MONO_TITLE_BASIC_POSITION_Y = 80.0f;

    // The tree ("UI/Ingame_Monologue"): "Monologue" (hidden) with its two
    // labels "Label_Monologue_Title" and "Label_Monologue_Sub".
    static void BuildTemplate(pf::SceneObject& root);

    // The area's name and one of its three lines; area 0 is the text of a
    // search that found nothing. lifeTime: seconds fully shown.
    void ShowMonologue_MoveMap(int fieldType, float lifeTime);
    // The texts of a user event (UserEventType); one without texts shows
    // empty ones. Keeps the title's height and the life time of the last one.
    void ShowMonoLogueByType(int type);
    // The text stem of a user event; empty for one without texts.
    static std::string StemOf(int userEventType);

    void OnFinishedFadeInMonolouge();
    void OnFinishedFadeOutMonolouge();

    std::string monoTitleReservation;
    std::string monoSubTitleReservation;
    float monologueLifeTime = 0;

    pf::SceneObject* p_objMonologue() const { return objMonologue.Get(); }
    pf::ui::Label* p_title() const { return lbMonologueTitle.Get(); }
    pf::ui::Label* p_substance() const { return lbMonologueSubstance.Get(); }

protected:
    void _OnCreate() override;

private:
    void FadeIn();
    void SetTitleHeight(float y);
    // Aims the single fade-end callback at `method` of this component.
    void AimFadeEnd(void (Ingame_Monologue::*method)());

    pf::Ref<pf::SceneObject> objMonologue;
    pf::Ref<pf::ui::Label> lbMonologueTitle;
    pf::Ref<pf::ui::Label> lbMonologueSubstance;
    std::vector<pf::ui::EventDelegate> eventOnFinishedFadeList;
    pf::ui::EventDelegate eventOnFinishedFade;
};
