#pragma once
// The actor classes the program knows, by full type name ("Kestrova.
// GenericCharacter"), which is what an actor's metadata names in its
// Implementation. Filled by the registration functions at start-up:
//
//     ActorImplementations::Register<GenericCharacter, CharacterMetadata>("Kestrova.GenericCharacter");
//
// A manager asks for a class that includes its actor contract and builds it
// with (id, metadata); the metadata must be of the class's own metadata type.
//
// Decided: registering a name again replaces the earlier class, so a test
// double may take over a name for its test.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "story/actors/choices/IChoiceHandlerActor.h"
#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/IActor.h"
#include "story/actors/printers/IPrinterActor.h"

namespace Kestrova {

class ActorImplementations {
public:
    ActorImplementations() = delete;

    struct Entry {
        std::string fullTypeName;
        // Whether the class has this actor contract (IActor, ICharacterActor, ...).
        std::function<bool(const std::type_info& contract)> implements;
        // A new actor; pf::ArgumentException when the metadata is not the class's kind.
        std::function<std::unique_ptr<IActor>(const std::string& id, const ActorMetadata& metadata)> construct;
    };

    template <class TImplementation, class TMeta>
    static void Register(const std::string& fullTypeName) {
        static_assert(std::is_base_of_v<IActor, TImplementation>, "actor classes implement IActor");
        static_assert(std::is_base_of_v<ActorMetadata, TMeta>, "actor metadata derives from ActorMetadata");
        Entry entry;
        entry.fullTypeName = fullTypeName;
        entry.implements = [](const std::type_info& contract) {
            return contract == typeid(IActor) ||
                   (std::is_base_of_v<ICharacterActor, TImplementation> && contract == typeid(ICharacterActor)) ||
                   (std::is_base_of_v<IBackgroundActor, TImplementation> && contract == typeid(IBackgroundActor)) ||
                   (std::is_base_of_v<IChoiceHandlerActor, TImplementation> && contract == typeid(IChoiceHandlerActor)) ||
                   (std::is_base_of_v<IPrinterActor, TImplementation> && contract == typeid(IPrinterActor));
        };
        entry.construct = [fullTypeName](const std::string& id, const ActorMetadata& metadata) {
            const auto* typed = dynamic_cast<const TMeta*>(&metadata);
            if (!typed) {
                throw pf::ArgumentException("Actor class `" + fullTypeName + "` takes another kind of metadata.");
            }
            return std::unique_ptr<IActor>(std::make_unique<TImplementation>(id, *typed));
        };
        Add(std::move(entry));
    }

    // The classes that include the contract, in registration order.
    template <class TActor>
    static std::vector<const Entry*> ImplementationsOf() {
        std::vector<const Entry*> found;
        for (const Entry& entry : Entries()) {
            if (entry.implements(typeid(TActor))) found.push_back(&entry);
        }
        return found;
    }
    static const Entry* Find(const std::string& fullTypeName);
    static void Remove(const std::string& fullTypeName);

private:
    static std::vector<Entry>& Entries();
    static void Add(Entry entry);
};

} // namespace Kestrova
