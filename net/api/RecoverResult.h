#pragma once
// The reply of a character recovery.
#include "data/records/ModelRecords.h"

struct RecoverResult {
    Duskwarden::Model::Character character;
};
PF_JSON_FIELDS(RecoverResult, character);
