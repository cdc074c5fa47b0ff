#pragma once
// The expedition's two client skill tables, "PvESkillDetailData.xml" and
// "PvEItemSkillData.xml" of the bundles. Each loads once: a second Load after
// a successful one reads nothing, a failed load (logged by the reader) is
// tried again next time.
#include "core/app/ZuSingleton.h"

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

class ZuPvESkillDetailDB : public ZuSingleton<ZuPvESkillDetailDB>, public ZuPvEXmlTable {
private:
    friend class ZuSingleton<ZuPvESkillDetailDB>;
    ZuPvESkillDetailDB() : ZuPvEXmlTable("PvESkillDetailData.xml") {}
};

class ZuPvEItemSkillDB : public ZuSingleton<ZuPvEItemSkillDB>, public ZuPvEXmlTable {
private:
    friend class ZuSingleton<ZuPvEItemSkillDB>;
    ZuPvEItemSkillDB() : ZuPvEXmlTable("PvEItemSkillData.xml") {}
};
