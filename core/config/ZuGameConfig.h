#pragma once
// The encrypted layer over the engine's preference store (pf::PlayerPrefs):
// neither the names nor the values of the settings can be read from the
// store's file.
//
// An entry is stored as
//   key   = ZuMD5::EncodeMD5(effective name), the decimal digest text;
//   value = ZuTripleDES::EncodeTripleDES(passphrase, value text), Base64.
// The effective name is the setting's name, or for a per-user entry
// (includeUserNum) the name, "_" and the signed-in user's number in decimal
// ("_0" while nobody is signed in). Values already on players' devices were
// written this way: the same inputs must give the same bytes.
//
// Value texts: text unchanged; integers in decimal; floats as their default
// number text; bools "True"/"False" (read back true only for exactly "True");
// dates are read with the general date parser and never written here.
// Numbers and dates use the device culture (pf::Culture::Current()), so a
// decimal-comma device stores "0,8" and reads it back.
//
// Reading: a missing entry returns false and leaves the caller's value (its
// default) alone. A stored text that does not parse as the asked type reads
// as 0 (the earliest date) and still returns true, which is what the stored
// data always meant.
// Decided: a stored value that cannot be decrypted at all (not Base64, bad
// padding, not UTF-8: damage or another passphrase) is logged and read as a
// missing entry, so the caller's default stands; the entry stays in place.
// Letting the error reach every settings read would let one damaged value
// stop start-up.
//
// The stored secrets ("EncryptedUserNum", "MobtecSMSToken" and the SMS phone
// entries) are only obfuscated by this layer: anyone with the passphrase and
// the file can read them.
//
// Main thread only, like the store under it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lib/DateTime.h"

class ZuGameConfig {
public:
    ZuGameConfig() = delete;

    // Decided: the passphrase of the value cipher is a runtime setting. Its
    // default, the 12 letters below, is a placeholder of the passphrase's
    // form, not the passphrase the preferences of earlier installations were
    // written with, which this tree does not hold. An application that has to
    // read those sets their passphrase before the first settings read
    // (SetEncodeKey; DW_PREFS_PASSPHRASE); a value written under one
    // passphrase does not decrypt under another and then reads as missing.
    static constexpr std::string_view kDefaultEncodeKey = "ZuDuskwarden";
    static const std::string& EncodeKey() { return s_strEncodeKey; }
    // An empty passphrase is a pf::ArgumentException.
    static void SetEncodeKey(std::string_view passphrase);

    static bool HasKey(std::string_view strName, bool includeUserNum = false);

    static void Set(std::string_view strName, std::string_view strValue, bool includeUserNum = false);
    // A string literal would otherwise pick the bool overload.
    static void Set(std::string_view strName, const char* strValue, bool includeUserNum = false) {
        Set(strName, std::string_view(strValue), includeUserNum);
    }
    static void Set(std::string_view strName, std::int32_t iValue, bool includeUserNum = false);
    static void Set(std::string_view strName, float fValue, bool includeUserNum = false);
    static void Set(std::string_view strName, bool bValue, bool includeUserNum = false);
    static void Set(std::string_view strName, std::uint64_t ulValue, bool includeUserNum = false);
    static void Set(std::string_view strName, std::int64_t lValue, bool includeUserNum = false);
    static void Set(std::string_view strName, std::uint32_t uiValue, bool includeUserNum = false);

    // True and the stored value when the entry is there (and readable);
    // false with `value` untouched otherwise.
    static bool Get(std::string_view strName, std::string& strValue, bool includeUserNum = false);
    static bool Get(std::string_view strName, std::int32_t& iValue, bool includeUserNum = false);
    static bool Get(std::string_view strName, float& fValue, bool includeUserNum = false);
    static bool Get(std::string_view strName, bool& bValue, bool includeUserNum = false);
    static bool Get(std::string_view strName, std::uint64_t& ulValue, bool includeUserNum = false);
    static bool Get(std::string_view strName, std::int64_t& lValue, bool includeUserNum = false);
    static bool Get(std::string_view strName, std::uint32_t& uiValue, bool includeUserNum = false);
    static bool Get(std::string_view strName, pf::DateTime& dtValue, bool includeUserNum = false);

    // As Get, after setting the value to the empty text, 0 or false.
    static bool TryGet(std::string_view strName, std::string& strValue, bool includeUserNum = false);
    static bool TryGet(std::string_view strName, std::int32_t& intValue, bool includeUserNum = false);
    static bool TryGet(std::string_view strName, float& floatValue, bool includeUserNum = false);
    static bool TryGet(std::string_view strName, bool& boolValue, bool includeUserNum = false);
    static bool TryGet(std::string_view strName, std::int64_t& longValue, bool includeUserNum = false);

    // Removes the entry; nothing when it is absent.
    static void Delete(std::string_view strName, bool includeUserNum = false);
    // Writes the store to storage now (it also writes when the application quits).
    static void Save();

    // The effective name of `key` (see above), in place.
    static void ConvertKey(std::string& key, bool includeUserNum);

    // --- the same entry form under a passphrase of the caller's ---
    // A store of its own over these preferences (the expedition's run save)
    // writes and reads its texts here with its own passphrase; an unreadable
    // value reads as missing, as above.
    static void SetText(std::string_view passphrase, std::string_view strName, std::string_view text,
                        bool includeUserNum);
    static bool GetText(std::string_view passphrase, std::string_view strName, std::string& text, bool includeUserNum);
    // UInt64.Parse with the Integer styles in the device culture.
    static bool TryParseUInt64(std::string_view text, std::uint64_t& out);

private:
    static void SetText(std::string_view strName, std::string_view text, bool includeUserNum);

    inline static std::string s_strEncodeKey{kDefaultEncodeKey};
};
