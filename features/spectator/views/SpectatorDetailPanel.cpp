#include "features/spectator/views/SpectatorDetailPanel.h"

#include "core/app/ZuObjectFinder.h"
#include "features/spectator/core/Spectator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Panel.h"

void SpectatorDetailPanel::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* center = pf::CreateChild(root, "Center", pf::TemplateRoot::UI);
    pf::SceneObject* effect = pf::CreateChild(*center, "Effect", pf::TemplateRoot::UI);
    auto* layer = effect->AddComponent<SpectatePlayerEffect>();
    layer->fieldEffect = pf::Ref<SpectatorFieldEffect>(effect->AddComponent<SpectatorFieldEffect>());
    center->AddComponent<SpectateDetailCenterUI>()->effect = pf::Ref<SpectatePlayerEffect>(layer);
    root.AddComponent<SpectatorDetailPanel>();
    root.SetActive(false);
}

void SpectatorDetailPanel::_OnCreate() {
    SetOption(Options::Closable);
    ZuObjectFinder::FindComponent(gameObject(), "Center", center, false);
}

void SpectatorDetailPanel::OnOpen() {
    if (Spectator* spectator = Spectator::inst()) spectator->sceneType = SpectatorSceneType::DetailView;
}
