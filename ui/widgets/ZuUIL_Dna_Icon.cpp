/*
 * Turns a character and a signature kind, given as names or as numbers, into the icon's picture
 * and tint. The setters reject zero values through LogRefusal and pass the rest to Apply, which
 * finds the parts if that has not happened yet, recolours them and activates the object. The game
 * tables supply every lookup.
 */
#include "ui/widgets/ZuUIL_Dna_Icon.h"

#include "core/Hooks.h"
#include "core/app/CoreGameTables.h"
#include "core/app/ObjectSearch.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"

namespace {

// A miss is logged and returned as null, so code that uses a part has to test it first.
template <class T>
T* FindPart(ZuUIL_Dna_Icon& icon, const char* name) {
    T* part = ObjectSearch::FindComponent<T>(icon.transform(), name, true);
    if (!part) ZuLogger::LogError("[ZuUIL_Dna_Icon.Awake] " + icon.gameObject()->Name() + " has no " + name);
    return part;
}

} // namespace

ZuUIL_Dna_Icon* ZuUIL_Dna_Icon::Build(pf::SceneObject& icon, int depth) {
    using dw::templates::Place;
    // With a depth of 10 the parts take 10 to 14: the picture at 13 lies over Frame at 12 and
    // under Frame_02 at 14.
    Place(icon, "BgSprite", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
    Place(icon, "BgSprite2", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    Place(icon, "Frame", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    Place(icon, "CharacterTexture", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 3);
    Place(icon, "Frame_02", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 4);
    // Added last because FindParts searches only once; children created after that search would
    // not be picked up.
    return icon.AddComponent<ZuUIL_Dna_Icon>();
}

void ZuUIL_Dna_Icon::Awake() { FindParts(); }

void ZuUIL_Dna_Icon::FindParts() {
    if (_isInit) return;
    // Set before the searches, so a part that is missing now is logged once and not looked for
    // again.
    _isInit = true;
    _characterTexture = FindPart<pf::ui::TextureWidget>(*this, "CharacterTexture");
    _foreGroundFrameSprite = FindPart<pf::ui::Sprite>(*this, "Frame_02");
    _backGroundFrameSprite = FindPart<pf::ui::Sprite>(*this, "Frame");
    _backGroundSprite = FindPart<pf::ui::Sprite>(*this, "BgSprite2");
    _effectSprite = FindPart<pf::ui::Sprite>(*this, "BgSprite");
}

void ZuUIL_Dna_Icon::SetData(const std::string& characterText, const std::string& signatureText) {
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    // Without game tables the pair is (0, 0), which the zero test below turns into a refusal.
    const auto [characterClass, signatureType] = gameTables
                                                     ? gameTables->SignatureNamesToValues(characterText, signatureText)
                                                     : std::pair<int, int>(0, 0);
    if (characterClass == 0 || signatureType == 0) {
        LogRefusal("characterType or signatureType is Wrong || " + characterText + " || " + signatureText);
        return;
    }
    Apply(characterClass, signatureType);
}

void ZuUIL_Dna_Icon::SetNumbers(int characterClass, int signatureType) {
    if (characterClass == 0 || signatureType == 0) {
        LogRefusal("characterClass or signatureType is Null");
        return;
    }
    Apply(characterClass, signatureType);
}

void ZuUIL_Dna_Icon::Apply(int characterClass, int signatureType) {
    FindParts(); // an icon set before it was ever shown has not been created yet
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    pf::ui::TextureWidget* picture = _characterTexture.Get();
    if (picture && gameTables) picture->SetMainTexture(gameTables->SignatureCharacterTexture(characterClass));
    if (gameTables) {
        // The colour is requested per sprite because each passes in its own alpha, which keeps a
        // half-transparent effect half-transparent.
        for (pf::ui::Sprite* sprite : {_backGroundFrameSprite.Get(), _backGroundSprite.Get(), _effectSprite.Get()})
            if (sprite) sprite->SetColor(gameTables->SignatureTypeColor(signatureType, sprite->Alpha()));
    }
    SetActive(true);
}

void ZuUIL_Dna_Icon::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void ZuUIL_Dna_Icon::LogRefusal(const std::string& text) const {
    ZuLogger::SimpleTraceError("[ZuUIL_Dna_Icon.SetData] " + text);
}

void ZuUIL_Dna_Icon::LogDefault(const std::string& characterName, const std::string& signatureName) const {
    LogRefusal("characterClass or signatureType is default || " + characterName + " || " + signatureName);
}
