#pragma once
// What the community pages ask of the server, with the kept lists of
// ZuPlayerInfo updated and the boxes of a refusal shown. The pages redraw in
// `done`, which runs once the reply was applied (never for a reply that
// changes nothing).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/SocialRecords.h"

namespace community {

using Done = std::function<void()>;

// --- friends ---
// The friend list, replacing p_listFriends.
void LoadFriends(Done done);
// Ends the friendships with those users (listed in row order). Nothing is
// sent for none; 10157 shows "SB_CM_051" and keeps the list.
void DeleteFriends(const std::vector<std::int64_t>& users, Done done);

// --- received requests and invitations ---
void LoadReceived(Done done);
// Asks with "SB_CM_055" first; only OK sends.
void RejectAllReceived(Done done);
// "Btn_Y" / "Btn_N" of a received request; other kinds send nothing.
void AnswerReceived(const Duskwarden::Model::RequestInformation& request, bool accept, Done done);
// The OK box of a refused acceptance; however it closes, the request leaves
// the kept list (the page shows that at its next redraw).
void AcceptErrorPopup(std::int64_t index, const std::string& text);

// --- sent requests, the recommendation and the search ---
// The sent list and the suggestions (filtered); `done` after both were kept.
void LoadSent(Done done);
// A friend request to that user; `sent` after the sent list was replaced
// (the suggestions with a request now leave the recommendations).
void SendFriendRequest(const Duskwarden::Model::FriendInformation& user, Done sent);
void CancelSentRequest(const Duskwarden::Model::RequestInformation& request, Done done);
// Whether the typed nickname may be searched for: not the player's own
// (that shows "SB_CM_058") and within the nickname rules (silently).
// One user drawn uniformly from the suggestions; none when there are none.
std::optional<Duskwarden::Model::FriendInformation> DrawRecommend(
    const std::vector<Duskwarden::Model::FriendInformation>& suggestions);
bool MaySearch(const std::string& nickname);
// Searches the exact nickname; `found` with the user. 10151 shows "SB_CM_041".
void SearchUser(const std::string& nickname, std::function<void(const Duskwarden::Model::FriendInformation&)> found);

} // namespace community
