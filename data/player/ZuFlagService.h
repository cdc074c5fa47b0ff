#pragma once
// Flags per lobby screen: while a screen is open it notes what must be
// refreshed when it closes (the season-pass detail screen sets UPDATE_INVEN
// for a received inventory reward and asks for the inventory on closing).
// Keys and flags are values of any enumeration, told apart by their type as
// well as their number, so the same number in two enumerations is two
// different flags. A key's list may hold a flag more than once. The
// overloads without a key use the current lobby screen
// (ZuUIManager.p_curUIScene).
#include <cstdint>
#include <map>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "core/ui/ZuUITypes.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_ZovuzaPassFlagType, std::int32_t, (NONE, 0), (UPDATE_INVEN, 1), (UPDATE_POTENTIAL, 2));

class ZuFlagService : public ZuSingleton<ZuFlagService> {
public:
    // One enumeration value with its type.
    struct EnumValue {
        std::type_index type;
        std::int64_t value;
        bool operator==(const EnumValue& other) const = default;
        bool operator<(const EnumValue& other) const {
            return type != other.type ? type < other.type : value < other.value;
        }
    };
    template <class E>
    requires std::is_enum_v<E>
    static EnumValue Of(E value) { return {std::type_index(typeid(E)), static_cast<std::int64_t>(value)}; }

    // Appends the flag to the key's list, making the list when needed.
    template <class K, class F>
    void SetFlag(K key, F flag) {
        _flagDictionary[Of(key)].push_back(Of(flag));
    }
    // Removes the first occurrence of the flag from the key's list.
    template <class K, class F>
    void RemoveFlag(K key, F flag) {
        RemoveFlag(Of(key), Of(flag));
    }
    // Empties the key's list; the key stays.
    template <class K>
    void ClearFlag(K key) {
        ClearFlag(Of(key));
    }
    template <class K, class F>
    bool IsContainsFlag(K key, F flag) const {
        return IsContainsFlag(Of(key), Of(flag));
    }

    template <class F>
    void SetFlag(F flag) {
        SetFlag(CurrentScene(), flag);
    }
    template <class F>
    void RemoveFlag(F flag) {
        RemoveFlag(CurrentScene(), flag);
    }
    void ClearFlag() { ClearFlag(CurrentScene()); }
    template <class F>
    bool IsContainsFlag(F flag) const {
        return IsContainsFlag(CurrentScene(), flag);
    }

    void ClearAllFlag() { _flagDictionary.clear(); }

private:
    friend class ZuSingleton<ZuFlagService>;
    ZuFlagService() = default;

    static ZuE_UI_SCENE CurrentScene();
    void RemoveFlag(const EnumValue& key, const EnumValue& flag);
    void ClearFlag(const EnumValue& key);
    bool IsContainsFlag(const EnumValue& key, const EnumValue& flag) const;

    std::map<EnumValue, std::vector<EnumValue>> _flagDictionary;
};
