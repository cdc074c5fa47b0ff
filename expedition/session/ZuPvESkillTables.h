#pragma once
// The expedition's two client skill tables of the bundles: the skill detail
// table (expedition/session/tables/ZuPvESkillDetailDB.h) and
// "PvEItemSkillData.xml". The item skill table loads once: a second Load
// after a successful one reads nothing, a failed load (logged by the reader)
// is tried again next time.
#include "core/app/ZuSingleton.h"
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

class ZuPvEItemSkillDB : public ZuSingleton<ZuPvEItemSkillDB>, public ZuPvEXmlTable {
private:
    friend class ZuSingleton<ZuPvEItemSkillDB>;
    ZuPvEItemSkillDB() : ZuPvEXmlTable("PvEItemSkillData.xml") {}
};
