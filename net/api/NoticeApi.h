#pragma once
// Notices.
#include <vector>

#include "data/records/ModelRecords.h"

class NoticeApi {
public:
    NoticeApi() = delete;
    struct NoticeResult {
        std::vector<Duskwarden::Model::Notice> notices;
    };
};
PF_JSON_FIELDS(NoticeApi::NoticeResult, notices);
