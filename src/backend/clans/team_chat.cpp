/*
 * Runs each clan's chat in one table, where free texts, life requests, gifts and applications are
 * told apart by their marker. SendTeamChatMessage sorts a text into AskForLives, GiveLife or the
 * rate check of CountFreeText, and what passes goes to PostToClan, which stores it, pushes it to
 * the members and trims the chat. A gift points to its request through request_id, so IsFull
 * counts gifts by counting rows, and deleting a request takes its gifts along. The wait between
 * requests and the weekly help count are kept apart from the messages, in life_exchanges.
 */
#include "backend/clans/team_chat.h"

#include "backend/accounts/accounts.h"
#include "backend/clans/clan_store.h"
#include "backend/clans/gifted_lives.h"
#include "backend/storage/secrets.h"
#include "platform/outside/backend_protocol.h"
#include "platform/outside/clan_protocol.h"

namespace Quindle::Backend {
namespace {

using namespace ClanMessageConstants;

// No one typing sends more free texts than this, in any span of that many milliseconds.
struct ChatRate {
  int messages;
  std::int64_t milliseconds;
};
constexpr ChatRate CHAT_RATES[] = {{5, 10'000}, {20, 60'000}};
// Must be the longest span in CHAT_RATES: CountFreeText deletes older sends before it counts, so a
// longer rate added without raising this would count too few.
constexpr std::int64_t LONGEST_CHAT_SPAN = 60'000;

// Applications are kept apart from the chat's last messages, which they never push out, and the oldest goes first.
constexpr int MOST_WAITING_APPLICATIONS = 20;

// A gift outlives its giver's account, so that the count of its request stays true; see ForgetSender. A sender's free
// texts of the last minute are counted apart from the chat, which may have let them go.
constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS clan_messages (
    id TEXT PRIMARY KEY,
    clan_id TEXT NOT NULL REFERENCES clans ON DELETE CASCADE,
    sender_id TEXT NOT NULL,
    sender_name TEXT NOT NULL,
    marker TEXT NOT NULL,
    rest TEXT NOT NULL,
    sent_at INTEGER NOT NULL,
    request_id TEXT REFERENCES clan_messages ON DELETE CASCADE);
  CREATE TABLE IF NOT EXISTS hourly_help (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    hour INTEGER NOT NULL,
    count INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS chat_sends (
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    sent_at INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS chat_sends_by_user ON chat_sends (user_id, sent_at);
  CREATE INDEX IF NOT EXISTS clan_messages_by_clan ON clan_messages (clan_id, sent_at);
  CREATE INDEX IF NOT EXISTS clan_messages_by_sender ON clan_messages (sender_id);
  CREATE INDEX IF NOT EXISTS clan_messages_by_request ON clan_messages (request_id);
  CREATE VIEW IF NOT EXISTS chat_records AS
    SELECT id, clan_id AS teamId, sender_id AS fromId, sender_name AS who, marker || rest AS message, sent_at AS "when"
    FROM clan_messages)";

// Looks within one clan only, so an id from another clan's chat gives null, just like one that
// does not exist.
Json FindMessage(Database& db, const std::string& clanId, const Json& id) {
  return db.Row("SELECT * FROM clan_messages WHERE id = ? AND clan_id = ?", {id, clanId});
}

bool IsFull(Database& db, const Json& lifeRequest) {
  return db.Value("SELECT count(*) FROM clan_messages WHERE request_id = ?", {lifeRequest["id"]}).AsInt() >=
         ClanRules::ASK_LIVES_LIMIT;
}

// With no clan in the condition, this reaches the sender's messages in every clan.
void DeleteSentBy(Database& db, const std::string& userId, const char* marker) {
  db.Execute("DELETE FROM clan_messages WHERE sender_id = ? AND marker = ?", {userId, marker});
}

void AskForLives(Request& request, const std::string& clanId) {
  // The time of asking is kept in life_exchanges, not in the message, so withdrawing or trimming a
  // request does not shorten the wait.
  if (request.now < LastLifeRequest(request).AddSeconds(ClanRules::ASK_LIFE_WAIT_TIME)) Refuse("message", "TOO_SOON");
  request.db.Execute(
      "INSERT INTO life_exchanges (user_id, asked_ticks) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET asked_ticks = ?2",
      {request.userId, request.now.Ticks()});
  // The old request must go before the new one is posted, since the same delete afterwards would
  // take both. Its gifts go with it, and the new request starts with none.
  WithdrawLifeRequests(request.db, request.userId);
  PostToClan(request, clanId, request.userId, ASK_LIVES);
}

void GiveLife(Request& request, const std::string& clanId, const std::string& requestId) {
  Database& db = request.db;
  const Json asked = FindMessage(db, clanId, requestId);
  // An unknown id, or one from another clan, gives a null row without this marker, and is refused
  // before its sender is used.
  if (asked["marker"] != ASK_LIVES || IsFull(db, asked)) Refuse("message", "NO_SUCH_REQUEST");
  if (asked["sender_id"] == request.userId) Refuse("message", "OWN_REQUEST");
  if (!db.Row("SELECT 1 FROM clan_messages WHERE request_id = ? AND sender_id = ?", {requestId, request.userId})
           .IsNull())
    Refuse("message", "ALREADY_GIVEN");
  // Each gift earns its giver coins, so the hour's limit holds here as in the game.
  const std::int64_t hour = request.now.Ticks() / TimeSpan::TICKS_PER_HOUR;
  // Hours are fixed steps of the clock, not the last sixty minutes. A row left from an earlier
  // hour does not match and counts as zero.
  if (db.Value("SELECT count FROM hourly_help WHERE user_id = ? AND hour = ?", {request.userId, hour}).AsInt() >=
      ClanRules::MAX_HELP_PER_HR)
    Refuse("message", "TOO_MANY");
  // One row per giver serves for every hour. Both right-hand sides see the old row: with hour 100
  // and count 3 stored, a gift in hour 100 makes the count 4, and one in hour 101 makes it 1 and
  // moves the hour on.
  db.Execute(R"(INSERT INTO hourly_help VALUES (?1, ?2, 1)
                ON CONFLICT DO UPDATE SET count = iif(hour = ?2, count + 1, 1), hour = ?2)",
             {request.userId, hour});

  AddGiftedLife(db, asked["sender_id"].AsString(), DisplayNameOf(db, request.userId));
  // The same scheme by week. An existing row keeps its asked_ticks, so giving does not affect the
  // giver's own wait.
  db.Execute(R"(INSERT INTO life_exchanges (user_id, help_week, help_count) VALUES (?1, ?2, 1)
                ON CONFLICT DO UPDATE SET help_count = iif(help_week = ?2, help_count + 1, 1), help_week = ?2)",
             {request.userId, HelpWeek(request.now)});
  // This row is what IsFull and the check for a second gift look for later, because the request's
  // id becomes its request_id.
  PostToClan(request, clanId, request.userId, SEND_LIFE, requestId);
}

void CountFreeText(Request& request) {
  Database& db = request.db;
  const std::int64_t now = request.now.ToUnixMilliseconds();
  db.Execute("DELETE FROM chat_sends WHERE user_id = ? AND sent_at <= ?", {request.userId, now - LONGEST_CHAT_SPAN});
  for (const ChatRate& rate : CHAT_RATES) {
    // A send exactly as old as the span no longer counts. Texts at 0, 1, 2, 3 and 4 seconds block
    // a sixth at 9 seconds, but at 10 seconds the first has dropped out and it passes.
    if (db.Value("SELECT count(*) FROM chat_sends WHERE user_id = ? AND sent_at > ?",
                 {request.userId, now - rate.milliseconds})
            .AsInt() >= rate.messages)
      Refuse("message", "TOO_MANY");
  }
  // Reached only when every rate allows the text, so refused attempts do not prolong the block.
  db.Execute("INSERT INTO chat_sends VALUES (?, ?)", {request.userId, now});
}

Json SendTeamChatMessage(Request& request) {
  const std::string clanId = RequireMember(request, "teamId");
  const std::string text = request.NonEmptyText("message", ClanRules::MAX_MESSAGE_LENGTH);
  if (text == ASK_LIVES) {
    AskForLives(request, clanId);
  } else if (text.starts_with(SEND_LIFE)) {
    GiveLife(request, clanId, text.substr(std::string_view(SEND_LIFE).size()));
  } else if (HoldsMarker(text)) {
    // The view chat_records joins marker and rest into one text, so a free text holding a marker
    // would look to the games like a real request or notice.
    Refuse("message", "INVALID");
  } else {
    CountFreeText(request);
    PostToClan(request, clanId, request.userId, "", text);
  }
  return {};
}

// The last messages, and the waiting applications beside them.
Json ListTeamChat(Request& request) {
  // The limit does not cover applications: an entryCount of 10 with 3 applications waiting gives
  // up to 13 records, both kinds sorted together, newest first.
  const std::string clanId = RequireMember(request, "teamId");
  return Json::Object(
      {{"messages", Json::Array(request.db.Rows(
                        R"(
      SELECT * FROM chat_records WHERE id IN (
        SELECT id FROM (SELECT id FROM clan_messages WHERE clan_id = ?1 AND marker <> ?3 ORDER BY sent_at DESC LIMIT ?2)
        UNION ALL SELECT id FROM clan_messages WHERE clan_id = ?1 AND marker = ?3)
      ORDER BY "when" DESC)",
                        {clanId, request.Integer("entryCount", 1, ClanRules::CHAT_LENGTH), JOIN_REQUEST}))}});
}

Json DeleteClanMessage(Request& request) {
  const std::string clanId = RequireLeader(request);
  const Json message = FindMessage(request.db, clanId, request.Text("messageId"));
  // A message already gone counts as done, so repeating the request does no harm.
  if (message.IsNull()) return {};
  if (message["marker"] != JOIN_REQUEST) Refuse("messageId", "INVALID");
  request.db.Execute("DELETE FROM clan_messages WHERE id = ?", {message["id"]});
  return {};
}

// Every member's game sends this for the same request. One that was replaced, or whose sender has left, is gone
// already.
Json DeleteClanMessages(Request& request) {
  Database& db = request.db;
  const std::string clanId = RequireMember(request);
  for (const Json& id : request.List("messageIds", ClanRules::CHAT_LENGTH)) {
    const Json message = FindMessage(db, clanId, id);
    if (message.IsNull()) continue;
    // An id may name a request or one of its gifts; both lead to the request.
    const Json asked = message["marker"] == SEND_LIFE ? FindMessage(db, clanId, message["request_id"]) : message;
    // Only a request that has all its gifts may go. No gift points to a message of another kind,
    // so its count is zero and it is refused.
    if (!IsFull(db, asked)) Refuse("messageIds", "INVALID");
    // The cascade removes the gifts as well, so later ids in the same list that name them find
    // nothing and are skipped.
    db.Execute("DELETE FROM clan_messages WHERE id = ?", {asked["id"]});
  }
  return {};
}

// The notice of leaving stays, for the members who are not connected.
void ForgetSender(Request& request) {
  // The column sender_id does not reference accounts, so deleting the account would not remove
  // these rows by itself.
  request.db.Execute("DELETE FROM clan_messages WHERE sender_id = ? AND marker NOT IN (?, ?)",
                     {request.userId, SEND_LIFE, LEFT_CLAN});
}

}  // namespace

void AddTeamChat(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle(BackendRequests::LIST_TEAM_CHAT, ListTeamChat, Access::Player, Effect::ReadsOnly);
  catalogue.Handle(BackendRequests::SEND_TEAM_CHAT_MESSAGE, SendTeamChatMessage);
  catalogue.Handle("DeleteClanMessage", DeleteClanMessage);
  catalogue.Handle("DeleteClanMessages", DeleteClanMessages);
  catalogue.beforeProfileDeletion.push_back(ForgetSender);
}

void PostToClan(Request& request, const std::string& clanId, const std::string& senderId, const std::string& marker,
                const std::string& rest) {
  Database& db = request.db;
  const std::string id = NewId();
  // Games order a chat by time, so no two of its messages share one.
  const std::int64_t latest = db.Value("SELECT max(sent_at) FROM clan_messages WHERE clan_id = ?", {clanId}).AsInt64();
  // The clan's newest time sets the floor: if it is 5000 and the clock says 5000 or less, this
  // message gets 5001, so the order holds even when the clock steps back. The sender's name is
  // stored as it is now.
  db.Execute("INSERT INTO clan_messages VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {id, clanId, senderId, DisplayNameOf(db, senderId), marker, rest,
              std::max(request.now.ToUnixMilliseconds(), latest + 1), marker == SEND_LIFE ? Json(rest) : Json()});

  // Read back through the view, so that a pushed message has the same fields as a listed one.
  const Json record = db.Row("SELECT * FROM chat_records WHERE id = ?", {id}).Set("chatMessageId", id);
  for (const Json& member : db.Rows("SELECT user_id FROM clan_members WHERE clan_id = ?", {clanId}))
    request.PushTo(member["user_id"].AsString(), BackendPushes::TEAM_CHAT_MESSAGE, record);

  const bool application = marker == JOIN_REQUEST;
  // Only the kind just added has grown, so only that kind is trimmed. SQLite takes an OFFSET only
  // after a LIMIT, and -1 means no limit: the newest are skipped and the rest deleted. With 20
  // applications waiting, a 21st removes the oldest.
  db.Execute(
      R"(DELETE FROM clan_messages WHERE id IN (
                  SELECT id FROM clan_messages WHERE clan_id = ? AND (marker = ?) = ? ORDER BY sent_at DESC
                  LIMIT -1 OFFSET ?))",
      {clanId, JOIN_REQUEST, application ? 1 : 0, application ? MOST_WAITING_APPLICATIONS : ClanRules::CHAT_LENGTH});
}

// Asks about one clan, whereas WithdrawApplications clears the player's applications to all clans
// at once.
bool HasApplied(Database& db, const std::string& clanId, const std::string& userId) {
  return !db.Row("SELECT 1 FROM clan_messages WHERE sender_id = ? AND marker = ? AND clan_id = ?",
                 {userId, JOIN_REQUEST, clanId})
              .IsNull();
}

void WithdrawApplications(Database& db, const std::string& userId) { DeleteSentBy(db, userId, JOIN_REQUEST); }

void WithdrawLifeRequests(Database& db, const std::string& userId) { DeleteSentBy(db, userId, ASK_LIVES); }

DateTime LastLifeRequest(Request& request) {
  return DateTime::FromTicks(
      request.db.Value("SELECT asked_ticks FROM life_exchanges WHERE user_id = ?", {request.userId}).AsInt64());
}

}  // namespace Quindle::Backend
