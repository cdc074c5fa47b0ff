#pragma once
// "@set a=1; g_seen=true": each assignment's expression evaluated as text
// and stored as the variable's value; the global state is saved when one of
// the names is global.
#include <optional>
#include <string>
#include <vector>

#include "story/engine/commands/Command.h"

namespace Kestrova {

class SetCustomVariable : public Command {
public:
    static constexpr const char* Alias = "set";

    struct Assignment {
        std::string Name;
        std::string Expression;
    };

    StringParameter Expression;

    const char* ClassName() const override { return "SetCustomVariable"; }
    pf::Task<void> ExecuteAsync() override;
    // Gives each variable the value it had before.
    pf::Task<void> UndoAsync() override;

    // The assignments of the text, split at ";"; a part without "=" or
    // without a name is left out and named in `refused`.
    static std::vector<Assignment> SplitAssignments(const std::string& text, std::vector<std::string>* refused = nullptr);

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    // Name to the value before the last execution (none: it did not exist).
    std::vector<std::pair<std::string, std::optional<std::string>>> previous_;
};

} // namespace Kestrova
