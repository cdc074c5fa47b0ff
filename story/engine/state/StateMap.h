#pragma once
// The maps a stateful service writes its state into: record JSON texts keyed
// by the record's full type name. Game saves and quick saves are
// GameStateMaps (with the save time and a thumbnail), the state kept across
// all saves a GlobalStateMap, the player's engine settings a
// SettingsStateMap. In a slot file a map is {"keys": [...], "values": [...]}
// (plus the game map's two members), each value the JSON text of a record.
//
// A record type names its key with a static member, namespace, a point and
// the class, "+" before a nested class:
//
//     struct CameraManager::GameState {
//         static constexpr std::string_view FullTypeName = "Kestrova.CameraManager+GameState";
//         float orthoSize = 5;
//     };
//     PF_JSON_FIELDS(CameraManager::GameState, orthoSize);
//
//     state.SerializeObject(record);                          // replaces an earlier one
//     std::optional<CameraManager::GameState> back = state.DeserializeObject<CameraManager::GameState>();
//
// Decided:
// - Records are written indented in development builds and compact in
//   release builds (pf::Application::IsDevelopmentBuild), as the slot files.
// - A record's text that the map holds but that does not read as the record
//   is the JSON layer's exception to the caller of DeserializeObject; when
//   the map was read from a slot file, every value was already checked to be
//   well-formed JSON (ThrowIfIncomplete), so only a record of another shape
//   can fail there.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "story/engine/common/SerializableMap.h"

namespace pf {
class Texture2D;
}

namespace Kestrova {

template <class T>
concept StateRecord = requires {
    { T::FullTypeName } -> std::convertible_to<std::string_view>;
};

using StringSerializableMap = SerializableMap<std::string, std::string>;

class StateMap : public StringSerializableMap {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.StateMap";

    template <StateRecord T>
    void SerializeObject(const T& record) {
        Set(std::string(T::FullTypeName), pf::ToJson(record, RecordFormat()));
    }

    // A new T from the entry of T's name; none when the map holds no such entry.
    template <StateRecord T>
    std::optional<T> DeserializeObject() const {
        const std::string* text = Find(std::string(T::FullTypeName));
        if (!text) return std::nullopt;
        return pf::FromJson<T>(*text);
    }

    // After a map was read from a slot file: pf::JsonException when the file's
    // "keys" and "values" did not pair up (one missing, lengths apart) or a
    // value is not a JSON text, so a damaged file is refused whole instead of
    // reaching the services half read.
    void ThrowIfIncomplete() const;

private:
    static pf::JsonFormat RecordFormat() {
        return pf::Application::IsDevelopmentBuild() ? pf::JsonFormat::Indented : pf::JsonFormat::Compact;
    }
};
PF_JSON_FIELDS(StateMap, PF_JSON_BASE(StringSerializableMap));

class GameStateMap : public StateMap {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.GameStateMap";
    static constexpr std::string_view dateTimeFormat = "yyyy-MM-dd HH:mm:ss";

    // Stored in the file as they stand.
    std::string saveDateTime;
    std::string thumbnailBase64;

    // DateTime::MinValue while no time is stored; a stored text not in
    // dateTimeFormat (invariant culture) is pf::FormatException.
    pf::DateTime SaveDateTime() const;
    void SetSaveDateTime(const pf::DateTime& value);

    // The stored thumbnail in a new texture that the caller owns (clamped, of
    // the image's size; a stored image that does not decode leaves it 2 x 2),
    // or the shared white texture while none is stored. Base64 that does not
    // decode is pf::FormatException.
    pf::Texture2D* GetThumbnail() const;
    // Stores the texture as JPEG (the encoder's default quality), in Base64.
    void SetThumbnail(const pf::Texture2D& texture);
};
PF_JSON_FIELDS(GameStateMap, PF_JSON_BASE(StateMap), saveDateTime, thumbnailBase64);

class GlobalStateMap : public StateMap {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.GlobalStateMap";
};
PF_JSON_FIELDS(GlobalStateMap, PF_JSON_BASE(StateMap));

class SettingsStateMap : public StateMap {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.SettingsStateMap";
};
PF_JSON_FIELDS(SettingsStateMap, PF_JSON_BASE(StateMap));

} // namespace Kestrova
