#pragma once
// An expandable league row: selecting it lights its highlight
// ("Summary/Selection"), gives its fill ("Summary/Bg/Fill") the selected
// colour and opens its detail area ("Detail", a scale tween); deselecting
// reverses all three.
#include "platform/lib/Color.h"
#include "ui/studio/OvikTabButton.h"

class OvikLeagueTabButton : public OvikTabButton {
public:
    static constexpr pf::Color LEAGUE_ITEM_UNSELECTED{21.f / 255.f, 25.f / 255.f, 33.f / 255.f, 1.f};
    static constexpr pf::Color LEAGUE_ITEM_SELECTED{23.f / 255.f, 34.f / 255.f, 59.f / 255.f, 1.f};

    void OnCreate() override;
    void SelectEvent() override;
    void DeselectEvent() override;
    // Finds the three parts.
    void Init();

    pf::Ref<pf::ui::Sprite> selection;
    pf::Ref<pf::ui::Sprite> bgFill;
    pf::Ref<pf::ui::TweenScale> tweener;
};
