#pragma once
// Pick-up events (their requests belong to the shop); the records the lobby
// reply carries, kept whole.
#include "data/records/ModelRecords.h"

class PickUpApi {
public:
    PickUpApi() = delete;
    struct PickUpEvent : Duskwarden::Model::ModelRawRecord {};
    struct UserPickUpEvent : Duskwarden::Model::ModelRawRecord {};
};
