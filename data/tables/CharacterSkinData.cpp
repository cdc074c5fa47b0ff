/*
 * Turns one XML element into one skin or grade entry. Both constructors pass their plain
 * attributes through Read, which logs a missing name and carries on, so an entry with gaps still
 * comes into being with defaults in them. Afterwards the fields are only read: the release check
 * compares the stored date with the clock, and the grade is converted from the raw code on each
 * call.
 */
#include "data/tables/CharacterSkinData.h"

#include <string>
#include <string_view>

#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/text/ZuXmlNode.h"
#include "data/records/ZuEnum.h"
#include "data/tables/CharacterGradeData.h"

namespace {

constexpr std::string_view kSkinFailed = "[DataLoad] CharacterSkinData - DataLoad Failed !!! -  ";
constexpr std::string_view kGradeFailed = "[DataLoad] CharacterGradeData - DataLoad Failed !!! -  ";

// The attribute into value; a missing one is logged and value stays.
template <class T>
void Read(const ZuXmlNode& node, std::string_view prefix, std::string_view name, T& value) {
    if (!node.GetAttr(name, value)) ZuLogger::LogError(std::string(prefix) + std::string(name));
}

} // namespace

CharacterSkinData::CharacterSkinData(const ZuXmlNode& node) {
    _grade = ZuE_GRADE::Common;
    _gradeLive2D = ZuE_GRADE::Common;
    // Read before the grades and the date, because their log lines quote _skinCode.
    Read(node, kSkinFailed, "SkinCode", _skinCode);
    // The class is written as an enumerator name, so it is read as text, converted and stored as a
    // number. If it is missing, the class stays 0.
    std::string characterType;
    if (node.GetAttr("CharacterType", characterType))
        _characterClass = static_cast<std::int32_t>(ZuEnum::Convert<Duskwarden::Model::ZuE_CharacterClass>(characterType));
    else
        ZuLogger::LogError(std::string(kSkinFailed) + "CharacterType");
    Read(node, kSkinFailed, "DefaultSkin", _defaultSkin);
    Read(node, kSkinFailed, "IngamePivotX", _ingamePivotX);
    Read(node, kSkinFailed, "IngamePivotY", _ingamePivotY);
    Read(node, kSkinFailed, "IngameScale", _ingameScaleX);
    Read(node, kSkinFailed, "CharFullPivotX", _charFullPivotX);
    Read(node, kSkinFailed, "CharFullPivotY", _charFullPivotY);
    Read(node, kSkinFailed, "ParentSkinKey", _parentSkin);
    Read(node, kSkinFailed, "ExistLive2D", _existLive2D);
    Read(node, kSkinFailed, "Live2DX", _live2DX);
    Read(node, kSkinFailed, "Live2DY", _live2DY);
    Read(node, kSkinFailed, "Live2DScale", _live2DScale);
    // A missing grade reads as None; one that names no grade keeps Common.
    // Both are logged with the skin.
    for (auto [name, grade] : {std::pair<std::string_view, ZuE_GRADE*>{"Grade", &_grade},
                               std::pair<std::string_view, ZuE_GRADE*>{"Grade_Live2D", &_gradeLive2D}}) {
        if (!node.GetAttr(name, *grade))
            ZuLogger::LogError(std::string(kSkinFailed) + std::string(name) + " || SkinCode - " +
                               std::to_string(_skinCode));
    }
    // Optional: a missing or unreadable date leaves the zero date.
    if (node.GetAttr("StartDate", _startDate))
        ZuLogger::Log("[DataLoad] CharacterSkinData - DataLoad Catch StartDate - {0} || SkinCode - {1}",
                      _startDate.ToString(), _skinCode);
}

bool CharacterSkinData::IsInvalidPeriod() const {
    // The zero date stands for no release date, so such a skin is never held back.
    if (_startDate == pf::DateTime()) return false;
    // The comparison is strict: at the exact release moment the skin already counts as released.
    return _startDate > ZuTimer::GetKST();
}

CharacterGradeData::CharacterGradeData(const ZuXmlNode& node) {
    Read(node, kGradeFailed, "Code", _code);
    Read(node, kGradeFailed, "MaxExp", _maxExp);
}

// Entries keep the raw code, so p_code still shows a number that converts to NONE here.
Duskwarden::Model::CharacterGrade CharacterGradeData::characterGrade() const {
    return ZuEnum::ConvertInt<Duskwarden::Model::CharacterGrade>(_code);
}
