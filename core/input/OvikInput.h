#pragma once
// The desktop key-binding table: every OvikActionCode has one binding, an
// ordered list of input units, each a key (pf::KeyCode) or a named input axis
// (pf::Input's axes), each with a sign. The table is filled from binding
// texts (the base file "BaseKeySetting.dat" in the read-only data folder,
// then the player's copy in the plain preference "keySetting"); readers ask
// GetInput and see the state of the binding's last refresh.
//
// The binding text, one entry a line (lines end at LF, CR LF or CR; a UTF-8
// byte-order mark in front is skipped):
//   NAME=token,token,...   // a comment runs from the first "//" to the line's end
// - a line that does not split into exactly two parts at "=" is skipped;
// - NAME is an OvikActionCode name in exact case or a decimal number within
//   the code's 32-bit range, taken as the code's value (a number no code is
//   declared with binds an entry no reader asks for), blanks around it
//   allowed; anything else makes the whole text invalid: reading stops there
//   and the lines before it stay applied;
// - each token is trimmed, empty tokens are skipped; a leading "+" or "-"
//   gives the unit the sign INC or DEC. The rest is a key when it is a key
//   name in exact case, else an axis when the engine defines that axis, else
//   it is dropped;
// - the line's units replace the code's binding (an empty list too); codes
//   that no line names keep theirs. Nothing is ever removed by a text.
// - A text longer than kMaxTextBytes is refused whole; a line longer than
//   kMaxLineBytes, or one whose units are more than kMaxKeysPerBinding, makes
//   the text invalid there, as a bad name does.
//
// Decided:
// - Every binding is refreshed once a frame in the engine's input phase,
//   before any Start or Update reads it: the first table use in an engine
//   adds that hook. A binding read in the frame its key went down reads
//   isKeyDown in that frame only.
// - A binding never found pressed is not "used recently", also during the
//   engine's first three seconds.
// - Replacing a binding overwrites the table's object in place, so a
//   reference a reader kept reads the new units (never a freed object).
// - The table and its hook return to their start at the engine's static
//   reset.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/InputEnums.h"
#include "platform/engine/KeyCode.h"

namespace Duskwarden::Input {

// One key or axis of a binding.
class OvikInputUnit {
public:
    virtual ~OvikInputUnit() = default;
    // The key's engine name or the axis's name, without the sign.
    virtual std::string GetKeyCode() const = 0;
    // The name as a binding text writes it: "+" or "-" before it for a sign.
    virtual std::string GetKeyToken() const { return GetKeyCode(); }
    virtual float GetAxi() const = 0;
    virtual bool isPressed() const = 0;
    // Both at once, as the per-frame refresh reads them; a unit whose source
    // costs a look-up answers from one.
    struct Reading {
        bool pressed = false;
        float axi = 0.0f;
    };
    virtual Reading Read() const { return {isPressed(), GetAxi()}; }
};

// A binding as readers see it: the state of its last refresh.
class OvikInput {
public:
    OvikInput() = default;
    // A binding of these tokens, each read as a binding text's token is
    // (sign, then key or defined axis; anything else dropped). Never refreshed
    // unless it is the table's.
    explicit OvikInput(const std::vector<std::string>& tokens);
    virtual ~OvikInput() = default;

    // Each unit's key or axis name in unit order, signs left out.
    std::vector<std::string> GetKeyCodes() const;
    // Each unit's binding-text token in unit order, signs kept ("+D", "-A"),
    // so a binding written back reads as it was.
    std::vector<std::string> GetKeyTokens() const;
    // The units' summed axis values, within -1..1.
    float GetAxi() const { return axi; }
    bool isPressed() const { return keyState; }
    // Pressed at the last refresh and not at the one before.
    bool isKeyDown() const { return !preKeyState && keyState; }
    bool isKeyUp() const { return preKeyState && !keyState; }
    // Found pressed less than three seconds of engine time ago.
    bool IsUsedRecently() const;

protected:
    friend class OvikInputManager;

    std::vector<std::shared_ptr<const OvikInputUnit>> inputUnits;
    bool preKeyState = false;
    bool keyState = false;
    float axi = 0.0f;
    float time = 0.0f;
    bool everPressed = false;
};

class OvikInputManager {
public:
    OvikInputManager() = delete;

    enum class AxiType : std::int32_t { NORMAL = 0, INC = 1, DEC = -1 };

    // The limits of a binding text. The shipped file is under 4 KB and binds
    // no action to more than six units; the settings page writes one short
    // line per action.
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;
    static constexpr std::size_t kMaxLineBytes = 1024;
    static constexpr std::size_t kMaxKeysPerBinding = 16;

    // A binding of the table.
    class OvikInputInternal : public OvikInput {
    public:
        OvikInputInternal() = default;
        explicit OvikInputInternal(std::vector<std::shared_ptr<const OvikInputUnit>> units) {
            inputUnits = std::move(units);
        }
        void BindKey(pf::KeyCode keyCode, AxiType axiType);
        void BindKey(std::string axisName, AxiType axiType);
        // The per-frame refresh: the previous state kept, every unit asked.
        void Update();
    };

    // The binding of the code, or the shared empty binding; never null.
    static const OvikInput& GetInput(OvikActionCode code);

    // Applies the base file, then the preference `key` (the base text when
    // the preference is absent) over the table. An invalid base text (a file
    // over kMaxTextBytes too, which is not read) is logged with the reason and
    // the player's text still applied; a base text that binds nothing is
    // logged. An invalid player's text is logged with the reason and replaced
    // in the preference by the base text. A base file that cannot be read
    // raises (pf::IOException and its kinds) with the table left as it was.
    static void LoadSettingFile(std::string_view key);
    // Applies one binding text; false when it is invalid (see above).
    static bool ParseSettingFile(std::string_view text);
    // The binding of one line's right part.
    static OvikInputInternal ReadKeyParam(std::string_view param);
    // Every action code with an empty binding.
    static void ClearKeySetting();
    // 1 for '+', -1 for '-', 0 for anything else.
    static int GetAxiType(char sign);
    // "JoystickButtonN..." with the pad's button number N mapped to the
    // layout's one (0 to 16, 1 to 17, ... 9 to 12); other names unchanged.
    static std::string ConvertJoystickIndex(std::string_view keyName);

    // The base file: the read-only data folder's "/BaseKeySetting.dat".
    static std::string BaseSettingPath();
    // The engine key names a token is matched against.
    static const std::vector<std::string>& cachedCode();
    // Whether a load finished with both texts applied.
    static bool inited();

    // Replaces the code's binding with one of these tokens.
    static void SetInput(OvikActionCode code, const std::vector<std::string>& tokens);
    // Forgets every binding.
    static void Clear();
    // Refreshes every binding of the table (the input-phase hook runs it).
    static void Update();
};

class OvikKeyUnit final : public OvikInputUnit {
public:
    OvikKeyUnit(pf::KeyCode keyCode, OvikInputManager::AxiType axiType) : keyCode(keyCode), axiType(axiType) {}
    std::string GetKeyCode() const override;
    std::string GetKeyToken() const override;
    // The sign's number while the key is held, else 0.
    float GetAxi() const override;
    bool isPressed() const override;

    pf::KeyCode keyCode;
    OvikInputManager::AxiType axiType;
};

class OvikAxiUnit final : public OvikInputUnit {
public:
    OvikAxiUnit(std::string axiKey, OvikInputManager::AxiType axiType) : axiKey(std::move(axiKey)), axiType(axiType) {}
    std::string GetKeyCode() const override { return axiKey; }
    std::string GetKeyToken() const override;
    // The axis value, kept to the sign's half (-1..0 for DEC, 0..1 for INC).
    float GetAxi() const override;
    // The value beyond 0.1 on the sign's side (either side for NORMAL).
    bool isPressed() const override;
    Reading Read() const override;

    std::string axiKey;
    OvikInputManager::AxiType axiType;
};

// The engine's key queries as the key units read them.
class WinInput {
public:
    WinInput() = delete;
    static bool GetKey(pf::KeyCode keyCode);
    static bool GetKeyDown(pf::KeyCode keyCode);
    static bool GetKeyFullCover(pf::KeyCode keyCode);
};

} // namespace Duskwarden::Input
