#pragma once
// The foldable material list under the crafting navigator panel, in one of
// two views: the tree view, one row per line of the target's tree, and the
// summary view of the one-shot planner. The view starts from the player's
// preference "UseNewNavi" each battle and is flipped by the panel's swap
// button; the preference itself is not written.
#include <optional>

#include "battle/panels/TreeNavigator.h"
#include "platform/engine/ScriptBehaviour.h"

class NavigatorTreeEntries : public pf::ScriptBehaviour {
public:
    void Init();
    // Flips the view and redraws the last recipe, if any.
    void ChangeNaviType();
    // Draws a recipe; one without a materials list is logged and not drawn.
    void UpdateMaterials(const NavigatorTreeRecipe& recipe);
    // Redraws the last recipe when it has a materials list.
    void UpdateCurrentMap();
    void Open() {}
    void Close() {}

    bool UseNewNavi() const { return _useNewNavi; }
    const std::optional<NavigatorTreeRecipe>& LatestRecipe() const { return latestRecipe; }

private:
    std::optional<NavigatorTreeRecipe> latestRecipe;
    bool _useNewNavi = false;
};
