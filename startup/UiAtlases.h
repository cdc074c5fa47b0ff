#pragma once
// The UI atlases that screens load by kind (ZuResourceManager::LoadAtlas):
// one template per kind, named after the kind, whose root holds an atlas of
// the sprites the screens name. A bundle entry of the same name
// ("<kind>.prefab" in lobby_common) makes the resource manager find it.
//
// Decided:
// - The sprites are plain cells of one size laid out in rows; nothing is
//   drawn, so an atlas carries names and rectangles, no texture.
// - Kinds whose sprite names come from a table (the status icons from the
//   skill table, the minimap from the area table, products that name the
//   atlas) read it when the template is built: the first load of such an
//   atlas comes after the tables (the battle, the lobby's shop), and
//   ClearAtlas makes the next load read them again.
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// The atlas kinds given a template here.
const std::vector<std::string>& UiAtlasKinds();

// The sprite names the atlas of `kind` holds when built now; empty for a
// kind not among UiAtlasKinds.
std::vector<std::string> UiAtlasSpriteNames(std::string_view kind);

// Registers one template per kind, and makes a sprite without an atlas of its
// own take the one holding its picture (ZuResourceManager::AtlasHolding).
void RegisterUiAtlases();

} // namespace dw
