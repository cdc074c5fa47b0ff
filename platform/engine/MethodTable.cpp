/*
 * Resolves a method name through the component's registered type, fits the sender's argument to
 * the declared parameter, then makes the call. A missing name is an ordinary result (null or
 * false), while an argument that does not fit throws. Lookups for plain methods and for routines
 * share the type lookup but search separate tables.
 */
#include "platform/engine/MethodTable.h"

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Exceptions.h"

namespace pf {

MessageArgKind KindOf(const MessageArg& arg) {
    // The case numbers are positions in the MessageArg variant, so reordering its alternatives
    // means changing them here too. Index 0, the empty alternative, falls to the default.
    switch (arg.index()) {
    case 1: return MessageArgKind::Int;
    case 2: return MessageArgKind::Float;
    case 3: return MessageArgKind::String;
    case 4: return MessageArgKind::Object;
    default: return MessageArgKind::None;
    }
}

const char* KindName(MessageArgKind kind) {
    switch (kind) {
    case MessageArgKind::None: return "none";
    case MessageArgKind::Int: return "int";
    case MessageArgKind::Float: return "float";
    case MessageArgKind::String: return "string";
    case MessageArgKind::Object: return "object";
    }
    return "none";
}

const NamedMethod* FindNamedMethod(const Component& component, std::string_view name) {
    const TypeInfo* info = TypeRegistry::FindFor(component);
    return info ? info->FindMethod(name) : nullptr;
}

const NamedRoutine* FindNamedRoutine(const Component& component, std::string_view name) {
    const TypeInfo* info = TypeRegistry::FindFor(component);
    return info ? info->FindRoutine(name) : nullptr;
}

MessageArg ArgumentFor(MessageArgKind parameter, const MessageArg& given, std::string_view methodName,
                       const Component& component) {
    const MessageArgKind kind = KindOf(given);
    // Tested before the kinds are compared, so a parameterless method accepts any argument and
    // simply loses it.
    if (parameter == MessageArgKind::None) return MessageArg{};
    if (parameter == kind) return given;
    // Widening goes one way: int 3 reaches a float parameter as 3.0, but a float given to an int
    // parameter falls through to the throw.
    if (parameter == MessageArgKind::Float && kind == MessageArgKind::Int)
        return MessageArg{static_cast<float>(std::get<int>(given))};
    throw ArgumentException("Failed to call function " + std::string(methodName) + " of class " +
                            component.TypeName() + ": it takes a " + KindName(parameter) +
                            " argument but was given " +
                            (kind == MessageArgKind::None ? std::string("none") : std::string("a ") + KindName(kind)));
}

bool CallNamedMethod(Component& component, std::string_view name, const MessageArg& arg) {
    const NamedMethod* method = FindNamedMethod(component, name);
    // Leaves before the argument is looked at, so an unknown name never throws over a mismatch.
    if (!method) return false;
    method->call(component, ArgumentFor(method->parameter, arg, name, component));
    return true;
}

} // namespace pf
