#pragma once
// The warning before equipping a weapon whose type the character holds at
// the lowest mastery: what equipping it costs, and which weapon types suit
// the character instead. Confirming runs the equip once; cancelling closes.
#include <array>
#include <functional>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

// One weapon type and the character's mastery value of it (a value, not a
// grade, whatever the field's name).
struct MasteryInformation {
    explicit MasteryInformation(Duskwarden::Model::ZuE_WEAPON_TYPE type);
    void RefreshMasteryInformation();

    Duskwarden::Model::ZuE_WEAPON_TYPE weaponType;
    float veteranGrade = 0.f;
};

class Item_VeteranAlertPopup : public pf::ScriptBehaviour {
public:
    using Action = std::function<void()>;

    // The tree under `root`: "TopLabel", "BottomLabel",
    // "Alert_BG_Panel/Alert_BG", the buttons "Btn_Apply" and "Btn_Cancel";
    // then the popup itself.
    static Item_VeteranAlertPopup& Build(pf::SceneObject& root);

    // Finds the widgets and hides the popup; the owner calls it once at its
    // creation (the popup starts hidden, so it would never wake by itself).
    void Init();
    void SetupPopup(Action onApply, const ItemData& item);
    void OnClickApply();
    void OnClickCancle();
    void ClosedPopup();
    // Kept only in the practice tutorial's battle (play mode 60).
    void SetBattlePracticeWarningMasteryCallback(Action action);

    bool IsShown() const;
    pf::ui::Label* p_TopLabel() const { return TopLabel.Get(); }
    pf::ui::Label* p_BottomLabel() const { return BottomLabel.Get(); }

private:
    static bool InPracticeTutorial();

    pf::Ref<pf::ui::Label> TopLabel;
    pf::Ref<pf::ui::Label> BottomLabel;
    pf::Ref<pf::SceneObject> AlertBGPanel;
    Action ApplyCallBack;
    Action battlePractice_warningMastery_cb;
    std::array<MasteryInformation, 7> MasteryInfo{
        MasteryInformation{Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH},
        MasteryInformation{Duskwarden::Model::ZuE_WEAPON_TYPE::THROW},
        MasteryInformation{Duskwarden::Model::ZuE_WEAPON_TYPE::BLUNT},
        MasteryInformation{Duskwarden::Model::ZuE_WEAPON_TYPE::BOW},
        MasteryInformation{Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE},
        MasteryInformation{Duskwarden::Model::ZuE_WEAPON_TYPE::GUN},
        MasteryInformation{Duskwarden::Model::ZuE_WEAPON_TYPE::STAB},
    };
};
