#pragma once
// Base of the objects that parametrise the engine's services.
//
// A configuration class is a plain struct deriving from Configuration whose
// fields carry their defaults; it lists its fields once with PF_JSON_FIELDS
// (platform/lib/Json.h) in namespace Kestrova:
//
//     struct ScriptsConfiguration : Configuration {
//         std::string InitializationScript;
//     };
//     PF_JSON_FIELDS(ScriptsConfiguration, InitializationScript);
//
// LoadOrDefault<T>() reads the TextAsset resource "Kestrova/Configuration/<T's
// short class name>" as JSON through that mapping; keys the JSON leaves out
// keep their defaults. A class without a mapping, a missing resource or one
// that is not valid JSON for the class gives a fresh default instance (the
// invalid one with a warning). Nothing is cached: each call reads again, and
// the caller (a service) keeps its own copy.
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/Object.h"
#include "platform/lib/Json.h"

namespace Kestrova {

class Configuration {
public:
    static constexpr const char* ResourcesPath = "Kestrova/Configuration";
    virtual ~Configuration() = default;

    // "Kestrova/Configuration/<short class name>".
    static std::string ResourcePathOf(const std::type_info& type);

    template <class T>
    static T LoadOrDefault() {
        static_assert(std::is_base_of_v<Configuration, T>, "LoadOrDefault takes configuration classes");
        T value{};
        if constexpr (pf::JsonRecord<T>) {
            std::string text;
            const std::string path = ResourcePathOf(typeid(T));
            if (!ReadResourceText(path, text)) return value;
            try {
                pf::FromJsonInto(text, value);
            } catch (const std::exception& error) {
                ReportInvalid(path, error);
                return T{};
            }
        }
        return value;
    }

    // The text of the TextAsset resource at `path`; false (and no log) when there is none.
    static bool ReadResourceText(const std::string& path, std::string& text);

private:
    static void ReportInvalid(const std::string& path, const std::exception& error);
};

} // namespace Kestrova
