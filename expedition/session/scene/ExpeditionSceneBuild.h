#pragma once
// The expedition scene (ZuE_GAMESCENE_TYPE::PvE): its root "PvEScene" with
// ZuPvEScene, and below it the screens: the screen root "PvESceneUI" with its
// ZuUIP_SceneUI, the root's least layout and the screens' own parts.
namespace pf {
class Scene;
} // namespace pf

// What the scene builds below its root. The client's scene has all of it; a
// suite that stands in for some screens itself leaves out what it stands in
// for.
struct ExpeditionSceneOptions {
    // The screen root; without it the scene runs with no screens at all, and
    // nothing below is built.
    bool screenRoot = true;
    // The root's least layout: the map, the search screen with the district
    // picture behind it and the battle screen with its card hand
    // (BuildSceneUILayout, BuildSearchBackground).
    bool layout = true;
    // The screens' own parts: the battle screen's parts, the team panel, the
    // unit info popup, the result screens, the drag cursor and the screens'
    // camera, the preparation screen (BuildExpeditionScreenParts).
    bool screenParts = true;

    // No screens: the session alone.
    static constexpr ExpeditionSceneOptions WithoutScreens() { return {false, false, false}; }
    // A screen root that holds no screens.
    static constexpr ExpeditionSceneOptions BareScreenRoot() { return {true, false, false}; }
};

// The client's scene, with every part.
void BuildExpeditionScene(pf::Scene& scene);
void BuildExpeditionSceneWith(pf::Scene& scene, const ExpeditionSceneOptions& options);
