#pragma once
// "@set a=1; g_seen=true": each assignment's expression evaluated as text
// and stored as the variable's value; the global state is saved once when
// one of the names is global. A malformed assignment or an expression that
// cannot be evaluated is logged with the line and the others still run.
// The choice handlers build it too, with Expression assigned.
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
    void ReportError(const std::string& description) const;

    // Name and value before (empty when it had none), in assignment order.
    std::vector<std::pair<std::string, std::string>> previous_;
};

} // namespace Kestrova
