#pragma once
// One entry of the skin catalogue, the client table "CharacterSkinData.xml"
// of the content bundles: a skin's class, placement, pivots, animated rig,
// grades and release date. Entries are made only from their XML element and
// read-only afterwards; the character table (CharacterDB) holds them.
#include <cstdint>
#include <string>

#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"

class ZuXmlNode;

class CharacterSkinData {
public:
    PF_ENUM_IN_CLASS(ZuE_GRADE, std::int32_t, (None, 0), (Common, 1), (Uncommon, 2), (Rare, 3), (Epic, 4),
                     (Legend, 5));

    CharacterSkinData() = default;
    // Reads the element's attributes. A missing attribute is logged with
    // "[DataLoad] CharacterSkinData - DataLoad Failed !!! -  " and its name
    // and keeps its default (a missing grade is None); a grade that names no
    // grade is logged the same way and stays Common; "StartDate" is optional.
    // A number attribute that is not a number raises the XML reader's
    // pf::FormatException or pf::OverflowException (CharacterDB skips the
    // entry).
    explicit CharacterSkinData(const ZuXmlNode& node);

    std::int32_t p_skinCode() const { return _skinCode; }
    std::int32_t p_characterClass() const { return _characterClass; }
    bool p_defaultSkin() const { return _defaultSkin; }
    std::int32_t p_ingamePivotX() const { return _ingamePivotX; }
    std::int32_t p_ingamePivotY() const { return _ingamePivotY; }
    std::int32_t p_ingameScaleX() const { return _ingameScaleX; }
    float p_charFullPivotX() const { return _charFullPivotX; }
    float p_charFullPivotY() const { return _charFullPivotY; }
    std::int32_t p_parentSkin() const { return _parentSkin; }
    bool p_existLive2D() const { return _existLive2D; }
    float p_live2DX() const { return _live2DX; }
    float p_live2DY() const { return _live2DY; }
    float p_live2DScale() const { return _live2DScale; }
    ZuE_GRADE p_grade() const { return _grade; }
    ZuE_GRADE p_gradeLive2D() const { return _gradeLive2D; }
    // The release moment; the zero date when the entry has none.
    const pf::DateTime& p_startDate() const { return _startDate; }

    // True when the skin has a release moment after the current server time
    // in Korea Standard Time: it is not released yet.
    bool IsInvalidPeriod() const;

private:
    std::int32_t _skinCode = 0;
    std::int32_t _characterClass = 0;
    bool _defaultSkin = false;
    std::int32_t _ingamePivotX = 0;
    std::int32_t _ingamePivotY = 0;
    std::int32_t _ingameScaleX = 0;
    float _charFullPivotX = 0;
    float _charFullPivotY = 0;
    std::int32_t _parentSkin = 0;
    bool _existLive2D = false;
    float _live2DX = 0;
    float _live2DY = 0;
    float _live2DScale = 0;
    ZuE_GRADE _grade = ZuE_GRADE::Common;
    ZuE_GRADE _gradeLive2D = ZuE_GRADE::Common;
    pf::DateTime _startDate;
};
