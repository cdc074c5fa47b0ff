#pragma once
// One choice of a stance selection: the stance's icon and name and its
// modifiers as coloured percentages, stacked under one another, and the
// selected look.
#include <string>

#include "data/model/CharacterAbility.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class CharacterStanceButton : public pf::ScriptBehaviour {
public:
    // The rows' colours: green for a gain, red for a loss, grey for none.
    static constexpr const char* kGainColor = "[69E291]";
    static constexpr const char* kLossColor = "[DE6B5B]";
    static constexpr const char* kNoneColor = "[C3BEACFF]";

    // Finds "Icon", "Button", "Name", "Offence", "Defence", "FindEnemy",
    // "BeFind", "Basic" and "Selected" under its object when not set.
    void Awake() override;

    // Rates are fractions (0.1 is 10 %). Only the rates that are not 0 are
    // written, in the order offence, defence, finding enemies, being found,
    // finding items, and stacked from the top.
    void SetDesc(float offenceRate, float deffenceRate, float findEnemyRate, float beFindRate, float itemFindRate);
    // Being found more is a loss: that row's colours are reversed.
    static std::string GetColor(float rate, bool isReverse);
    static std::string GetPercentText(float rate);
    void Select() { SetSelectedBackground(true); }
    void Cancel() { SetSelectedBackground(false); }
    void SetSelectedBackground(bool isSelected);

    Duskwarden::Model::CharacterStance stance = Duskwarden::Model::CharacterStance::NONE;
    pf::Ref<pf::ui::Sprite> iconStance;
    pf::Ref<pf::ui::Sprite> buttonStance;
    pf::Ref<pf::ui::Label> labelName;
    pf::Ref<pf::ui::Label> labelOffenceRate;
    pf::Ref<pf::ui::Label> labelDeffenceRete;
    pf::Ref<pf::ui::Label> labelFindEnemyRate;
    pf::Ref<pf::ui::Label> labelBeFindRate;
    pf::Ref<pf::ui::Label> labelBasicRate;
    pf::Ref<pf::ui::Sprite> selectedBackground;
};
