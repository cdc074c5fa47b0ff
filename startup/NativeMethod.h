#pragma once
// The publisher's native login library's notifications: JSON with the short
// keys "mtd" and "dt" ("uin", "tkn", "unm", "aid", "cid" inside). The
// _Serializable twins carry the short keys as their field names; nothing
// reads them, they exist for callers that build the message by field name.
#include <string>

#include "platform/lib/Json.h"

struct NativeData {
    std::string uniqueNum;
    std::string token;
    std::string userName;
    std::string appId;
    std::string channelId;
};
PF_JSON_FIELDS(NativeData, PF_JSON_KEY(uniqueNum, "uin"), PF_JSON_KEY(token, "tkn"), PF_JSON_KEY(userName, "unm"),
               PF_JSON_KEY(appId, "aid"), PF_JSON_KEY(channelId, "cid"));

struct NativeMethod {
    std::string method;
    NativeData data;
};
PF_JSON_FIELDS(NativeMethod, PF_JSON_KEY(method, "mtd"), PF_JSON_KEY(data, "dt"));

struct NativeData_Serializable {
    std::string uin;
    std::string tkn;
    std::string unm;
    std::string aid;
    std::string cid;
};
PF_JSON_FIELDS(NativeData_Serializable, uin, tkn, unm, aid, cid);

struct NativeMethod_Serializable {
    std::string mtd;
    NativeData_Serializable dt;
};
PF_JSON_FIELDS(NativeMethod_Serializable, mtd, dt);
