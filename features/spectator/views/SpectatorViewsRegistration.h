#pragma once
// The spectator views' component types and the live log's row template
// ("UI/SpectatorLog"); called by RegisterFeaturesSpectator.
void RegisterSpectatorViews();
