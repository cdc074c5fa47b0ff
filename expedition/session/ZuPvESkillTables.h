#pragma once
// The expedition's two client skill tables of the bundles: the skill detail
// table (expedition/session/tables/ZuPvESkillDetailDB.h) and the item skill
// table (expedition/session/tables/ZuPvEItemSkillDB.h).
#include "core/app/ZuSingleton.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"
#include "expedition/session/tables/ZuPvESkillDetailDB.h"

// Loads the named client table once (the state of one table).
class ZuPvEXmlTable {
public:
    explicit ZuPvEXmlTable(const char* fileName) : fileName_(fileName) {}
    void Load();
    bool p_isLoaded() const { return loaded_; }

private:
    const char* fileName_;
    bool loaded_ = false;
};
