/*
 * Puts the filled sprite and the progress bar on one new child object, so both share its lifetime,
 * and returns the bar for the caller to drive.
 */
#include "battle/session/panels/FilledBar.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

pf::ui::ProgressBar* CreateFilledBar(pf::SceneObject& parent, const std::string& name) {
    auto* fill = pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    fill->SetType(pf::ui::SpriteType::Filled);
    auto* bar = fill->gameObject()->AddComponent<pf::ui::ProgressBar>();
    bar->foregroundWidget = pf::Ref<pf::ui::Widget>(fill);
    return bar;
}
