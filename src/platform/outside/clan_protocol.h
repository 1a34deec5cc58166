// What the game and its backend must agree on about clans: their limits, and the marker texts that turn a team-chat
// message into a request, a gift or a notice.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Quindle {

struct ClanRules {
  // The player's level at which clans open.
  static constexpr int CLAN_UNLOCK_LEVEL = 15;
  static constexpr int MAX_MEMBER_COUNT = 50;
  // Seconds between two life requests of a player.
  static constexpr int ASK_LIFE_WAIT_TIME = 21600;
  // The gifts that one request can receive.
  static constexpr int ASK_LIVES_LIMIT = 5;
  // The gifts that a player can send in one clock hour, in UTC.
  static constexpr int MAX_HELP_PER_HR = 10;
  static constexpr int CHAT_LENGTH = 50;
  // The clans that a search or the recommended list holds.
  static constexpr int SEARCH_RESULTS = 30;
  // These count characters.
  static constexpr int MIN_NAME_LENGTH = 3;
  static constexpr int MAX_NAME_LENGTH = 24;
  static constexpr int MAX_DESCRIPTION_LENGTH = 120;
  static constexpr int MAX_MESSAGE_LENGTH = 160;
  // Of a member's last activity, in UTC.
  static constexpr const char* ACTIVITY_PATTERN = "yyyy-MM-dd'T'HH:mm'Z'";
};

namespace ClanMessageConstants {

// A member sends these two; a gift is followed by the id of the request that it answers.
constexpr const char* ASK_LIVES = "#ASK¤LIVES#";
constexpr const char* SEND_LIFE = "#SEND¤LIFE#";
// Only the backend sends the rest. This one is followed by the applicant's id, "#" and the applicant's name.
constexpr const char* JOIN_REQUEST = "#JOIN¤REQUEST#";
constexpr const char* JOINED_CLAN = "#JOINED¤CLAN#";
constexpr const char* LEFT_CLAN = "#LEFT¤CLAN#";
constexpr const char* KICKED_CLAN_MEMBER = "#KICKED¤MEMBER#";
// Followed by the new leader's name.
constexpr const char* ANNOUNCEMENT = "#ANNOUNCE¤MENT#";

// A marker counts wherever it stands in a message.
inline bool HoldsMarker(std::string_view text) {
  return std::ranges::any_of(
      std::array{ASK_LIVES, SEND_LIFE, JOIN_REQUEST, JOINED_CLAN, LEFT_CLAN, KICKED_CLAN_MEMBER, ANNOUNCEMENT},
      [text](const char* marker) { return text.find(marker) != std::string_view::npos; });
}

}  // namespace ClanMessageConstants
}  // namespace Quindle
