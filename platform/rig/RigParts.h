#pragma once
// The rig's optional parts: groups of alternative parts (drawables under
// "Drawables/") of which exactly one per group is shown, chosen by id.
//
// Decided:
// - A new group shows its first part. Part ids are drawable names, bare or
//   with their "Drawables/" folder.
// - The choice is written to the rig's drawables when it is made, when the
//   component starts and each LateUpdate, so an animation that shows a
//   part of a group does not leave two alternatives visible.
// - An unknown group or a part not in its group logs a warning naming both
//   and changes nothing. Parts with no drawable on the rig are skipped.
// - A group id already present, an empty group, or a part listed twice in
//   a group is ArgumentException.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace pf::rig {

struct RigPartGroup {
    std::string id;
    std::vector<std::string> parts;
    std::size_t visible = 0;
};

class RigParts : public Behaviour {
public:
    const RigPartGroup& AddGroup(std::string_view id, std::vector<std::string> parts);
    const std::vector<RigPartGroup>& Groups() const { return groups_; }
    // False (and a warning) for an unknown group or part.
    bool SetVisiblePart(std::string_view group, std::string_view part);
    // "" for an unknown group.
    std::string VisiblePart(std::string_view group) const;

    // Writes every group's choice to the rig's drawables.
    void Apply();
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    RigPartGroup* Find(std::string_view id);
    std::vector<RigPartGroup> groups_;
};

} // namespace pf::rig
