#pragma once
// The icon of a signature: the character's picture over a frame and a
// background coloured by the signature's kind.
//
// - Every form ends in one step: the character texture becomes the default
//   event-state picture of the character's default skin; the background
//   frame, background and effect sprites take the kind's colour with their
//   own current alpha; the icon shows. The foreground frame keeps its look.
// - Refusals log an error and leave the icon as it was: a missing record
//   ("data is Null", "signature is Null"), a name that is no value (the
//   names are tried as given, in title case and in upper case), a 0 number
//   or a default enumeration value.
// - The parts are found by name when the icon is created; a missing one is
//   logged with the icon's name and left out. Decided: an icon set up before
//   it was ever shown (so not yet created) finds them first, or its first
//   showing would miss its picture and colours.
//
// Decided: the icon lives with the widgets, below the game data, so the
// typed forms are templates the caller's module instantiates: a record
// whose characterClass is a number is the signature table's (SignatureData),
// one whose characterClass is a ZuE_CharacterClass is a character's own
// signature (CharacterSignatureData). The enumerations arrive as their
// numbers; their names for the log come from their enum tables. The picture,
// the colour and the name lookups are the game data's (dw::CoreGameTables).
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
} // namespace pf

namespace pf::ui {
class Sprite;
class TextureWidget;
} // namespace pf::ui

class ZuUIL_Dna_Icon : public pf::ScriptBehaviour {
public:
    // Makes `icon` of a template a signature icon: its named parts, the lowest
    // at `depth`, then the icon itself, which finds them as it is added.
    static ZuUIL_Dna_Icon* Build(pf::SceneObject& icon, int depth);

    void Awake() override;

    // A signature table record (number class) or a character's signature
    // (enumeration class), each with its signatureType.
    template <class Record>
    requires requires(const Record& r) {
        r.characterClass;
        r.signatureType;
    }
    void SetData(const Record* data) {
        constexpr bool owned = std::is_enum_v<std::remove_cvref_t<decltype(data->characterClass)>>;
        if (!data) {
            LogRefusal(owned ? "signature is Null" : "data is Null");
            return;
        }
        Apply(static_cast<int>(data->characterClass), static_cast<int>(data->signatureType));
    }
    // Names of a ZuE_CharacterClass and a ZuE_SignatureType value.
    void SetData(const std::string& characterText, const std::string& signatureText);
    void SetData(const std::pair<std::string, std::string>& info) { SetData(info.first, info.second); }
    // A character code and a signature kind.
    template <class SignatureType>
    requires std::is_enum_v<SignatureType>
    void SetData(int characterClass, SignatureType signatureType) {
        SetNumbers(characterClass, static_cast<int>(signatureType));
    }
    template <class CharacterClass, class SignatureType>
    requires std::is_enum_v<CharacterClass> && std::is_enum_v<SignatureType>
    void SetData(CharacterClass characterClass, SignatureType signatureType) {
        if (static_cast<int>(characterClass) == 0 || static_cast<int>(signatureType) == 0) {
            LogDefault(PfEnumTable(characterClass).ToString(characterClass),
                       PfEnumTable(signatureType).ToString(signatureType));
            return;
        }
        Apply(static_cast<int>(characterClass), static_cast<int>(signatureType));
    }
    template <class CharacterClass, class SignatureType>
    requires std::is_enum_v<CharacterClass> && std::is_enum_v<SignatureType>
    void SetData(const std::pair<CharacterClass, SignatureType>& info) { SetData(info.first, info.second); }

    void SetActive(bool isActive);

    pf::ui::TextureWidget* p_characterTexture() const { return _characterTexture.Get(); }

private:
    void FindParts();
    void SetNumbers(int characterClass, int signatureType);
    void Apply(int characterClass, int signatureType);
    void LogRefusal(const std::string& text) const;
    void LogDefault(const std::string& characterName, const std::string& signatureName) const;

    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::Sprite> _foreGroundFrameSprite;
    pf::Ref<pf::ui::Sprite> _backGroundFrameSprite;
    pf::Ref<pf::ui::Sprite> _backGroundSprite;
    pf::Ref<pf::ui::Sprite> _effectSprite;
    bool _isInit = false;
};
