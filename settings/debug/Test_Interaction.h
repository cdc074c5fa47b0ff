#pragma once
// The avatar-room interaction test of the developers' test scenes: when
// enabled it makes a spot from its template beside itself, gives it the
// behaviour of its interact type at (x, y) and moves it under itself.
#include "data/tables/CosmeticCatalogues.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Template;
}

class Test_Interaction : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::Template> templateObject; // "template" in the scene
    Duskwarden::Model::InteractType interactType = Duskwarden::Model::InteractType::NONE;
    float x = 0.0f;
    float y = 0.0f;

    void OnEnable() override;
};
