#pragma once
// What the research room asks of the pages it makes from templates it does
// not build itself: the season and Zovuza draw panel ("SeasonAndZovuza") and
// the event draw tab ("Part_Event"). Their classes derive from these so that
// the room reaches them without knowing them.
#include "data/records/ProductTableRecords.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"

class ZuUIL_TechnologyDrawPanel : public pf::ScriptBehaviour {
public:
    // Shows the panel and fills it for the draw kind (season or Zovuza).
    virtual void UpdateData(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) = 0;
};

class ZuUIL_TechnologyEventPart : public ZuUIPart {
public:
    // Fills the tab from the event draw's product and notices.
    virtual void UpdateData() = 0;
};
