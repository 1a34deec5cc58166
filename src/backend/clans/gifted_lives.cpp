/*
 * Keeps lives given by clan mates as one row each until the recipient deletes it. AddGiftedLife
 * inserts the row when a life is given in the chat; GetLifeInventory and the connect hook both
 * read the list through Inventory, so they show the same items.
 */
#include "backend/clans/gifted_lives.h"

#include "backend/storage/secrets.h"

namespace Quindle::Backend {
namespace {

constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS gifted_lives (
    id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    sender_name TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS gifted_lives_by_user ON gifted_lives (user_id))";

Json Inventory(Request& request) {
  // A table with a text key still has SQLite's rowid, so the gifts come in order of arrival,
  // oldest first.
  return Json::Array(
      request.db.Rows("SELECT id AS ID, sender_name AS senderName FROM gifted_lives WHERE user_id = ? ORDER BY rowid",
                      {request.userId}));
}

Json GetLifeInventory(Request& request) { return Json::Object({{"result", Inventory(request)}}); }

Json DeleteLifeInventoryItem(Request& request) {
  // Matching the owner too keeps a player from deleting another's gift. An id already deleted is
  // refused like an unknown one.
  if (!request.db.Execute("DELETE FROM gifted_lives WHERE id = ? AND user_id = ?",
                          {request.Text("ID"), request.userId}))
    Refuse("ID", "UNKNOWN");
  return {};
}

}  // namespace

void AddGiftedLives(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle("GetLifeInventory", GetLifeInventory, Access::Player, Effect::ReadsOnly);
  catalogue.Handle("DeleteLifeInventoryItem", DeleteLifeInventoryItem);
  catalogue.connectData.push_back([](Request& request, Json& answer) { answer.Set("Lives", Inventory(request)); });
}

void AddGiftedLife(Database& db, const std::string& recipientId, const std::string& senderName) {
  db.Execute("INSERT INTO gifted_lives VALUES (?, ?, ?)", {NewId(), recipientId, senderName});
}

}  // namespace Quindle::Backend
