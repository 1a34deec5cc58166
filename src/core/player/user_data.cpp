// Building the view, and who the player is.
#include "core/player/user_data.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/user_data_values.h"
#include "core/save/account_link.h"
#include "core/save/custom_data_manager.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

// The counts a new player starts with, 21 boosters in all: three kinds at 2 and five at 3. The
// table also fixes which kinds Values loads, and their order in BoostersOwned.
constexpr BoostersCountData STARTING_STOCK[] = {
    {BoostType::Stripes_Explosive, UserData::DEF_PREGAME_BOOSTERS},
    {BoostType::Stripes, UserData::DEF_PREGAME_BOOSTERS},
    {BoostType::Rainbow, UserData::DEF_PREGAME_BOOSTERS},
    {BoostType::Shovel, UserData::DEF_INGAME_BOOSTERS},
    {BoostType::Hand, UserData::DEF_INGAME_BOOSTERS},
    {BoostType::ClearColTB, UserData::DEF_INGAME_BOOSTERS},
    {BoostType::ClearRowLR, UserData::DEF_INGAME_BOOSTERS},
    {BoostType::MeteorShower, UserData::DEF_INGAME_BOOSTERS},
};

// Malformed progress must not stop the load, so the value falls back to T{} and the log names the
// key.
template <class T>
T ParsedOrDefault(std::optional<T> parsed, std::string_view key) {
  if (!parsed) Log::Warning("The saved \"{}\" is malformed; its default is used", key);
  return std::move(parsed).value_or(T{});
}

// The early return keeps an id that is already known from being wiped by a sign-in that delivers
// none.
void AssignProviderId(Stored<std::string>& field, const std::string& userId) {
  if (userId.empty()) return;
  field.Set(userId);
  SyncSaveStore();
}

}  // namespace

// Does nothing while there is no store manager, so the setters can call it without a check of
// their own.
void SyncSaveStore() {
  if (const auto store = CustomDataManager::Instance()) store->SyncPendingData();
}

UserData::Values::Values() {
  // The entry is copied because the table is constant; its count goes to Load as the starting
  // amount.
  for (BoostersCountData booster : STARTING_STOCK) {
    booster.Load(booster.Count);
    boostersOwned.push_back(booster);
  }
  userSegment = ParsedOrDefault(ParseEnum<eUserSegment>(userSegmentName.Get()), "UserSegment");
  // An empty text stands for no quests, not for malformed JSON, so it leaves the list empty and
  // logs nothing.
  if (!questsJson.Get().empty()) {
    questsFeature = ParsedOrDefault(FromJsonText<Quindle::QuestsFeature>(questsJson.Get()), "QuestsFeature");
  }
}

UserData::UserData() : m_values(std::make_unique<Values>()) {}

// Defined here because Values is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
UserData::~UserData() = default;

void UserData::Init() {
  // In place, so that a reference to a record stays good.
  *m_values = Values();
  // A provider's user id is half of a credential.
  const auto presence = [](const std::string& id) { return id.empty() ? "none" : "set"; };
  Log::Info("UserData - Google User Id : {} Apple User Id : {}", presence(GoogleUserId()), presence(AppleUserId()));
}

const std::string& UserData::PlayerName() const { return m_values->playerName.Get(); }
const std::string& UserData::PlayerCountry() const { return m_values->playerCountry; }
const std::string& UserData::GoogleUserId() const { return m_values->googleUserId.Get(); }
const std::string& UserData::AppleUserId() const { return m_values->appleUserId.Get(); }
eUserSegment UserData::UserSegment() const { return m_values->userSegment; }
float UserData::AvgDailyPlayTime() const { return m_values->avgDailyPlayTime.Get(); }
float UserData::AvgSessionLength() const { return m_values->avgSessionLength.Get(); }
UserDataBooleans& UserData::UserDataBooleans() { return m_values->userDataBooleans; }

// Inferred from the progress, as no flag is kept: 150 coins, level 1 and no tutorial stage done.
// It can turn true again, for instance when a player at level 1 earns 10 coins and spends them
// before finishing a stage.
bool UserData::IsFirstTimeUser() const {
  return CoinsCount() == DEF_COINS && CurrentMatchThreeLevel() == 1 && FtueStagesCompleted() == 0;
}

bool UserData::IsPlayerTopTierCountry() const {
  return LoadedGameConfigurations::Instance().MiscellaneousConfigs()->IsTopTierCountry(PlayerCountry());
}

// The local name is stored first and stands even when there is no account link to pass it on to.
void UserData::SetPlayerName(const std::string& name) {
  m_values->playerName.Set(name);
  if (const auto account = Role<IAccountLink>::Get()) account->UpdatePlayerName(name);
}

// Reads are served from the enum, while the name is what the next Init parses; both have to change
// together.
void UserData::SetUserSegment(eUserSegment segment) {
  m_values->userSegment = segment;
  m_values->userSegmentName.Set(EnumName(segment));
}

void UserData::AssignGoogleUserId(const std::string& userId) { AssignProviderId(m_values->googleUserId, userId); }

void UserData::AssignAppleUserId(const std::string& userId) { AssignProviderId(m_values->appleUserId, userId); }

// Init rebuilds the values, which puts the country back to its initial one until this is called
// again.
void UserData::AssignCountry(const std::string& country) { m_values->playerCountry = country; }

// The stored name is left alone, so the next Init brings back the stored segment in place of the
// drawn one. A draw of 1 or 2 gives SEGMENT_A.
void UserData::AssignRandomUserSegment() {
  m_values->userSegment = Random::Range(1, 5) <= 2 ? eUserSegment::SEGMENT_A : eUserSegment::SEGMENT_B;
}

// The session length comes first and the playtime second. Both are floats, so swapped arguments
// would compile.
void UserData::UpdatePlayerAtrribute(float avgSession, float avgPlaytime) {
  m_values->avgSessionLength.Set(avgSession);
  m_values->avgDailyPlayTime.Set(avgPlaytime);
}

void UserData::FbLoginRewardGiven() { UserDataBooleans().SetFbLoginRewardGiven(true); }
void UserData::GoogleLoginRewardGiven() { UserDataBooleans().SetGoogleLoginRewardGiven(true); }
void UserData::AppleLoginRewardGiven() { UserDataBooleans().SetAppleLoginRewardGiven(true); }
void UserData::JoinClanPopupShown() { UserDataBooleans().SetJoinClanPopupShown(true); }
void UserData::JoinClanBonusGiven() { UserDataBooleans().SetJoinClanBonusGiven(true); }

}  // namespace Quindle
