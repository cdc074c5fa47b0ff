#pragma once
// The research room's season ("Part_Season") and Zovuza ("Part_Zovuza")
// tabs. They hold nothing: shown, each asks the room to show its tab, and
// the room fills the shared season and Zovuza panel with the tab's kind.
#include "features/shop/research/ZuResearchRoom.h"
#include "ui/ZuUIPart.h"

namespace pf {
class SceneObject;
}

template <ZuE_UI_PART Tab>
class ZuUIL_TechnologyPart_Draw : public ZuUIPart {
public:

    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};

class ZuUIL_TechnologyPart_Season : public ZuUIL_TechnologyPart_Draw<ZuE_UI_PART::L_Technology_Season> {
public:
    static constexpr const char* TEMPLATE_NAME = "Part_Season";
};

class ZuUIL_TechnologyPart_Zovuza : public ZuUIL_TechnologyPart_Draw<ZuE_UI_PART::L_Technology_Zovuza> {
public:
    static constexpr const char* TEMPLATE_NAME = "Part_Zovuza";
};

void RegisterSeasonAndZovuzaTabs();
