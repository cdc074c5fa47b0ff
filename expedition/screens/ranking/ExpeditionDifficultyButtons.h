#pragma once
// What the ranking screen asks of the lobby's difficulty toggle
// (ZuPvE_DifficultyButton), which it reuses for its category buttons. The
// lobby and the expedition do not see each other, so the application plays
// the role (app/ExpeditionRankingRoles.cpp).
#include <functional>
#include <string>

namespace pf {
class SceneObject;
}

namespace dw {

class ExpeditionDifficultyButtons {
public:
    virtual ~ExpeditionDifficultyButtons() = default;

    // Puts the toggle on that object (once), labels it from the category's
    // name and runs onClick on a tap.
    virtual void SetData(pf::SceneObject& button, const std::string& categoryName, std::function<void()> onClick) = 0;
    // Shows the toggle on that object as chosen or not.
    virtual void SetSelect(pf::SceneObject& button, bool isSelect) = 0;
};

} // namespace dw
