#pragma once
// The expedition's run save on the device: the entry form of ZuGameConfig
// (MD5 decimal key, Triple DES value in Base64) with a passphrase of its own,
// every entry per signed-in user ("_0" while nobody is signed in), so another
// user on the same device finds nothing.
//
// Decided:
// - The passphrase is a runtime setting defaulting to kDefaultEncodeKey, a
//   placeholder of the passphrase's form (32 letters and digits), not the
//   passphrase earlier installations saved runs with, which this tree does
//   not hold; an application that must read saves written under another one
//   sets it before the first use (SetEncodeKey). A value written under one passphrase
//   does not decrypt under another and then reads as missing, as does a
//   damaged value (ZuGameConfig logs which entry).
// - Value texts and their conversions are those of ZuGameConfig: integers in
//   decimal, bools "True"/"False", numbers in the device culture; a text that
//   does not convert reads as 0 (the earliest date) and still returns true.
//
// Main thread only, like the store under it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lib/DateTime.h"

class ZuPvEGameConfig {
public:
    ZuPvEGameConfig() = delete;

    static constexpr std::string_view kDefaultEncodeKey = "Tq7Wm3RxK9vLc2Hn8PdZ4fJy6GsB5eNa";
    static const std::string& EncodeKey() { return s_strEncodeKey; }
    // An empty passphrase is a pf::ArgumentException.
    static void SetEncodeKey(std::string_view passphrase);

    static bool HasKey(std::string_view strName);

    static void Set(std::string_view strName, std::string_view strValue);
    // A string literal would otherwise pick the bool overload.
    static void Set(std::string_view strName, const char* strValue) { Set(strName, std::string_view(strValue)); }
    static void Set(std::string_view strName, std::int32_t iValue);
    static void Set(std::string_view strName, float fValue);
    static void Set(std::string_view strName, bool bValue);
    static void Set(std::string_view strName, std::uint64_t ulValue);
    static void Set(std::string_view strName, std::int64_t lValue);
    static void Set(std::string_view strName, std::uint32_t uiValue);

    // True and the stored value when the entry is there and readable; false
    // with the value untouched otherwise.
    static bool Get(std::string_view strName, std::string& strValue);
    static bool Get(std::string_view strName, std::int32_t& iValue);
    static bool Get(std::string_view strName, float& fValue);
    static bool Get(std::string_view strName, bool& bValue);
    static bool Get(std::string_view strName, std::uint64_t& ulValue);
    static bool Get(std::string_view strName, std::int64_t& lValue);
    static bool Get(std::string_view strName, std::uint32_t& uiValue);
    static bool Get(std::string_view strName, pf::DateTime& dtValue);

    // Removes the entry; nothing when it is absent.
    static void Delete(std::string_view strName);

private:
    inline static std::string s_strEncodeKey{kDefaultEncodeKey};
};
