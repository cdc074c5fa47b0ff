/*
 * Loads a table until it succeeds once; failed loads are retried.
 */
#include "expedition/session/ZuPvESkillTables.h"

#include "core/text/ZuXml.h"

void ZuPvEXmlTable::Load() {
    if (loaded_) return;
    ZuXml xml;
    loaded_ = xml.Load(fileName_, true);
}
