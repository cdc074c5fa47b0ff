#pragma once
// Calls by method name: the only reflection the engine has.
//
// Each component class lists the methods that may be called by name (by
// messages, animation events, delayed Invoke, routines started by name) in
// its type registration (TypeRegistry.h):
//     TypeRegistry::Register<Door, ScriptBehaviour>("Game.Door")
//         .Method("Open", &Door::Open)             // void()
//         .Method("SetCode", &Door::SetCode)       // void(int)
//         .Method("Swing", &Door::Swing);          // Routine(float)
// A class's table holds its own methods and those of its registered bases;
// a derived entry of the same name wins.
//
// Arguments: none, int, float, string or an object. A method that takes no
// parameter is called without the argument a sender passes. An int argument
// reaches a float parameter; any other mismatch is not a call: it is logged
// as an error and the remaining receivers still run.
//
// Routine methods (returning pf::Routine, with none or one argument of the
// kinds above) are kept apart from plain methods: they are found only by
// ScriptBehaviour::StartRoutine(name[, arg]), never by messages or Invoke.
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace pf {

class Object;
class Component;
class Routine;

enum class MessageArgKind { None, Int, Float, String, Object };

using MessageArg = std::variant<std::monostate, int, float, std::string, Object*>;

MessageArgKind KindOf(const MessageArg& arg);
const char* KindName(MessageArgKind kind);

struct NamedMethod {
    MessageArgKind parameter = MessageArgKind::None;
    std::function<void(Component&, const MessageArg&)> call;
};

// Makes (does not start) the routine; the argument already fits.
struct NamedRoutine {
    MessageArgKind parameter = MessageArgKind::None;
    std::function<Routine(Component&, const MessageArg&)> make;
};

// What reaches a parameter of kind `parameter` from `given`: nothing for a
// parameterless method, an int widened for a float parameter, else the
// same kind. Any other pair is pf::ArgumentException naming the method.
MessageArg ArgumentFor(MessageArgKind parameter, const MessageArg& given, std::string_view methodName,
                       const Component& component);

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

// Calls `name` on one component when its class has it. Returns false when
// the class has no such method. Throws pf::ArgumentException when the
// argument cannot reach the parameter; whatever the method throws passes on.
bool CallNamedMethod(Component& component, std::string_view name, const MessageArg& arg = {});
// The method `name` of the component's class (own or inherited), or null.
const NamedMethod* FindNamedMethod(const Component& component, std::string_view name);
// The routine method `name` of the component's class (own or inherited), or null.
const NamedRoutine* FindNamedRoutine(const Component& component, std::string_view name);

} // namespace pf
