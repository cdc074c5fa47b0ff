#pragma once
// The terms box of the start screen (its child "UIS_AccessTerms"): the terms
// of service and the privacy policy, each with an agree button, and a finish
// callback once both are agreed.
//
// - Created hidden. Show(finishCallBack) shows it, binds the two buttons
//   ("BTN_AccessTerms_1", "BTN_AccessTerms_2", no click sound) with the text
//   of "동의합니다" in their "Label", writes the titles and texts under
//   "AccessTerms_1" and "AccessTerms_2" ("Label_AccessTerms_Subtitle",
//   "Label_AccessTerms_Desc"), and colours both buttons from their flags.
// - A click toggles its document's flag (a second click withdraws it) and
//   recolours its button: sprite "Btn_Main" when agreed, "Btn_Gray" when not.
//   The click that makes both flags true finishes the box: it hides and the
//   callback runs.
// - The flags live as long as the box: a box shown again with both agreed
//   finishes at once.
//
// Decided: one Show finishes at most once. Colouring both buttons of a box
// whose documents are both agreed would otherwise finish it once per button,
// and the terms step would send its agreement to the server twice.
#include <functional>

#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}

class ZuUIS_AccessTerms : public pf::ScriptBehaviour {
public:
    using Callback = std::function<void()>;

    void Awake() override;

    void Show(Callback finishCallBack);
    void SetButtonColor(pf::SceneObject* button, bool active);
    void OnClick_AccessTerms_1();
    void OnClick_AccessTerms_2();

    bool p_terms1() const { return _bTerms_1; }
    bool p_terms2() const { return _bTerms_2; }

private:
    void FinishWhenAgreed();

    pf::SceneObject* _goBTN_1 = nullptr;
    pf::SceneObject* _goBTN_2 = nullptr;
    bool _bTerms_1 = false;
    bool _bTerms_2 = false;
    bool _finished = false;
    Callback _call;
};

// The box's children (buttons with labels and sprites, the two documents'
// labels) under `box`, for the start scene's builder.
void BuildAccessTermsBox(pf::SceneObject& box);
