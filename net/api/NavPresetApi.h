/*
 * Declares the requests for preset groups in two layers: builders that return a started request,
 * and wrappers that also decode the reply and pass it to a callback. Reading the list and changing
 * a preset yield all the groups; adding, resetting or renaming a group yields that one group.
 * Nothing is stored between calls, so they need no set order here.
 */
#pragma once
// Presets of the crafting navigator.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
// A declaration is enough, since the header only names the request inside a shared_ptr; code that
// uses the request itself needs the full type.
class HttpRequest;
}

class NavPresetApi {
public:
    NavPresetApi() = delete;
    struct listResult {
        std::vector<Duskwarden::Model::NavPresetGroup> navPresetGroups;
    };
    struct AddGroupResult {
        Duskwarden::Model::NavPresetGroup navPresetGroup;
    };
    // Serves both the reset and the rename, so a field added for one is also decoded for the
    // other.
    struct ResetGroupResult {
        Duskwarden::Model::NavPresetGroup navPresetGroup;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    // The record arrives by const reference: copy whatever must outlive the callback.
    template <class T>
    using ResultCallback = std::function<void(const T&)>;

    // ---- builders (the started request; the reply record beside each) ----
    static RequestPtr list();                                                          // listResult
    static RequestPtr changePresetItem(const Duskwarden::Model::NavPreset& navPreset); // POST: listResult
    // "/navpreset/group/add/" followed by the name as one path segment: AddGroupResult
    static RequestPtr addGroup(std::string_view groupName);
    // "/navpreset/group/reset/" followed by the group's groupId: ResetGroupResult
    static RequestPtr resetGroup(const Duskwarden::Model::NavPresetGroup& navPresetGroup);
    static RequestPtr
    changeGroupName(const Duskwarden::Model::NavPresetGroup& navPresetGroup); // POST: ResetGroupResult

    // ---- wrappers (net/api/EndpointApi.h), nothing beyond the family ----
    static void RequestList(ResultCallback<listResult> resCallback);
    static void RequestChangePresetItem(const Duskwarden::Model::NavPreset& preset,
                                        ResultCallback<listResult> resCallback);
    static void RequestAddGroup(std::string_view groupName, ResultCallback<AddGroupResult> resCallback);
    static void RequestResetGroup(const Duskwarden::Model::NavPresetGroup& navPresetGroup,
                                  ResultCallback<ResetGroupResult> resCallback);
    // Pass a group with its groupId filled in, not just the new name: the whole record is the
    // body.
    static void RequestChangeGroupName(const Duskwarden::Model::NavPresetGroup& navPresetGroup,
                                       ResultCallback<ResetGroupResult> resCallback);
};
// The member names are also the JSON keys, so renaming a member changes which key is read from the
// reply.
PF_JSON_FIELDS(NavPresetApi::listResult, navPresetGroups);
PF_JSON_FIELDS(NavPresetApi::AddGroupResult, navPresetGroup);
PF_JSON_FIELDS(NavPresetApi::ResetGroupResult, navPresetGroup);
