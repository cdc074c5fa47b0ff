/*
 * Joins two enum names and a last part into a slash-separated key and looks it up.
 */
#include "core/text/LocalizationControl.h"

#include "core/text/LocalizationDB.h"

std::string& LocalizationControl::sb() {
    static std::string builder;
    return builder;
}

std::string LocalizationControl::GetTextData(eTextPath_01 path1, eTextPath_02 path2, std::string_view last) {
    std::string& b = sb();
    // The builder is shared between calls, so the previous key must go first.
    b.clear();
    b += PfEnumTable(path1).ToString(path1);
    b += '/';
    b += PfEnumTable(path2).ToString(path2);
    b += '/';
    b += last;
    return LocalizationDB::Dynamic(b);
}
