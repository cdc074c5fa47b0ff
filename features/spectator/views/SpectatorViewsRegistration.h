#pragma once
// The spectator views' component types and the live log's row template
// ("UI/SpectatorLog"); called by RegisterFeaturesSpectator.
void RegisterSpectatorViews();

namespace pf {
class SceneObject;
}

// The views of the scene Observer under its UI root, in drawing order: the
// background "Spectator_Background", the views "SpectatorDefaultPanel" and
// "SpectatorDetailPanel", the popup "Panel_PopUp" and the bar
// "SpectateCommonUI", which starts the spectating when the scene runs.
void BuildSpectatorViews(pf::SceneObject& uiRoot);
