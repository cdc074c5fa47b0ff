#pragma once
// Two bars above and below the design area, shown on screens whose
// width-to-height ratio exceeds the UI root's design ratio by at most
// arrangeFactor (which includes every screen taller than the design), and
// hidden on wider screens. Arranged on the first frame and again whenever
// the screen size or arrangeFactor changes.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf::ui {
class TextureWidget;
}

class OvikMaskAspect : public pf::ScriptBehaviour {
public:
    pf::Vector2 originScreenSize;
    float preArrangeFactor = 0.f;
    float arrangeFactor = 0.1f;
    pf::Ref<pf::ui::TextureWidget> top;
    pf::Ref<pf::ui::TextureWidget> bottom;

    // Without a UI root above, logs an error and leaves the bars alone.
    void Arrange();

    void Start() override;
    void Update() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};
