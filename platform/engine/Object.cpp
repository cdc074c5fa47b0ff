/*
 * Gives each object an id and a shared life record, and routes destroy requests either to the
 * engine's schedule or to immediate teardown. Handles read the same record, so flags set here are
 * seen by all of them at once. The file also turns C++ type names into the short ones used in logs
 * and errors.
 */
#include "platform/engine/Object.h"

#include <atomic>
#include <cxxabi.h>
#include <cstdlib>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

namespace pf {

namespace {
// Atomic, so objects constructed on different threads still draw different ids; fetch_add returns
// the old value, which makes the first id 1.
std::atomic<int> nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<LifeRecord>()), instanceId_(nextInstanceId.fetch_add(1)) {}

Object::Object(std::string name) : Object() { name_ = std::move(name); }

Object::~Object() {
    // Whatever path freed the object, handles must read none afterwards.
    life_->destroyed = true;
    life_->dying = true;
}

std::string Object::TypeName() const {
    if (const TypeInfo* info = TypeRegistry::FindFor(*this)) return info->Name();
    // Object is polymorphic, so typeid gives the most derived class and not Object.
    return ShortTypeName(typeid(*this));
}

void Object::DestroyNow() {
    life_->dying = true;
    life_->destroyed = true;
    // Ends routines and delayed calls that were started under the previous epoch.
    ++life_->routineEpoch;
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free; after a failure
    // the pointer is null and free does nothing.
    std::free(demangled);
    // The last qualifier at template depth 0 ends the prefix.
    int depth = 0;
    std::size_t cut = 0;
    // Template arguments are skipped by depth: "pf::Ref<pf::Mesh>" is cut at 4 and gives
    // "Ref<pf::Mesh>", as the inner "::" sits at depth 1. Writing i + 1 < size also keeps an empty
    // string from wrapping below zero.
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

namespace detail {
void ThrowDestroyedAccess(const char* mangledTypeName, bool wasSet) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangledTypeName, nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : mangledTypeName;
    std::free(demangled);
    std::size_t cut = full.rfind("::");
    std::string name = cut == std::string::npos ? full : full.substr(cut + 2);
    if (wasSet)
        throw NullReferenceException("The object of type '" + name +
                                     "' has been destroyed but you are still trying to access it.");
    throw NullReferenceException("Object reference not set to an instance of an object (a '" + name + "' handle).");
}
} // namespace detail

void Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    Engine* engine = Engine::Current();
    if (!engine || !Application::IsPlaying()) {
        // Without a running game the delay is ignored and the object is gone when the call
        // returns.
        DestroyImmediate(object);
        return;
    }
    engine->ScheduleDestroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    // Tests destroyed and not dying, so an object already waiting for the end-of-frame pass can
    // still be destroyed at once.
    if (!object || object->IsDestroyed()) return;
    object->DestroyNow();
}

void DestroyOrImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (Application::IsPlaying() && Engine::Current())
        Engine::Current()->ScheduleDestroy(object, 0.0f);
    else
        DestroyImmediate(object);
}

} // namespace pf
