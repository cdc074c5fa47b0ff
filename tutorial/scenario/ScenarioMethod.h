#pragma once
// The base of every scenario method: the class an element of a scenario's
// contents names (its id) and that plays one job of the interpreter.
//
// A method class:
// - derives from ScenarioMethod and gives GetID and IsBlockMethod, and
//   Start, Update and Release as it needs;
// - has a constructor without arguments, run once when its group is
//   registered (the registry asks the new object for its id) and again for
//   every job: it may only look up or make shared display objects, never
//   play anything;
// - has an id unique among the groups loaded together;
// - keeps per-job state in its fields (every job gets a new object) and
//   state shared by all its jobs in static members.
// Its group is added to ScenarioMethodGroups by the registration of the
// module that holds it; only a registered class is ever made from a name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/OrderedMap.h"

namespace Scenario {

class JobContext;

// A method element's parameters by name, in document order.
using ParameterMap = pf::OrderedMap<std::string, std::string>;

class ScenarioMethod {
public:
    virtual ~ScenarioMethod() = default;

    // The element name that plays this method.
    virtual std::string GetID() const = 0;
    // An element of this method ends its batch unless it says block="false".
    virtual bool IsBlockMethod() const = 0;
    // Once, when the job starts.
    virtual void Start(JobContext& context);
    // Once a frame from the frame the job started; true: finished.
    virtual bool Update(JobContext& context);
    // The interpreter stops the job before it finished.
    virtual void Release();

    // Adds block="true" for a blocking method whose element has no `block`;
    // a `block` written in the file always wins.
    void Parse(ParameterMap& map) const;

    // Shared helpers of the method groups; none yet.
    class Util {
    public:
        static Util& Instance();

    private:
        Util() = default;
    };
};

using ScenarioMethodFactory = std::function<std::unique_ptr<ScenarioMethod>()>;

// The method classes by group ("Scenario.ScenarioMethods" for the stock
// methods, "Scenario.ScenarioMethods.<name>" for a group a scenario loads
// with methodLoader), each in the order its classes were added. Back to
// empty at the engine's static reset; registrations run again with the
// next start-up.
class ScenarioMethodGroups {
public:
    static constexpr std::string_view kBaseGroup = "Scenario.ScenarioMethods";

    // Adds T to the group; adding the same class to a group again changes
    // nothing.
    template <class T>
    static void Add(const std::string& group) {
        Add(group, typeid(T).name(), [] { return std::unique_ptr<ScenarioMethod>(std::make_unique<T>()); });
    }
    static void Add(const std::string& group, std::string_view classKey, ScenarioMethodFactory make);

    // The classes of the group in order; none for a group nobody registered.
    static const std::vector<ScenarioMethodFactory>* Find(std::string_view group);
};

} // namespace Scenario
