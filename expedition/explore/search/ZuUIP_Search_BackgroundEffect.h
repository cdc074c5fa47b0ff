#pragma once
// The search's background picture. Only what the scene's screen root calls is
// here so far: the area row it was given. The shader, the walk and the blend
// are not built yet.
#include "data/tables/FieldTypeDB.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_BackgroundEffect : public pf::ScriptBehaviour {
public:
    void SetBg(const FieldTypeData* data) { p_fieldTypeData = data; }
    const FieldTypeData* p_fieldTypeData = nullptr;
};

} // namespace Duskwarden::PvE
