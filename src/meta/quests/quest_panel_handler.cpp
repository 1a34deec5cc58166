/*
 * Fills one quest's row from its save data and handles the row's button. Each refresh stores the
 * slot, which OnRewardBttn later passes to the quest manager, so a refresh has to come before a
 * press. The target's picture and message are made once, while progress, reward and button state
 * are set every time. A payment refreshes the whole screen, which hides this row through the
 * returned value.
 */
#include "meta/quests/quest_panel_handler.h"

#include "core/config/game_items_name_pics.h"
#include "core/popups/popup_manager.h"
#include "core/shell/shell_roles.h"
#include "core/texts/language_manager.h"
#include "core/util/name_aliases.h"
#include "economy/quests/daily_quest_manager.h"
#include "meta/quests/quest_screen.h"
#include "platform/data/numbers.h"
#include "platform/ui/image.h"

namespace Quindle {

bool QuestPanelHandler::UpdateStatusOfQuest(const QuestSaveData& qData) {
  m_slot = qData.SlotId;
  // Kept at 1 or more because it divides the progress below.
  const int target = std::max(qData.QuestData.TargetCollection, 1);
  const bool canRewardBeCollected = qData.IsQuestCompleted();
  // A completed quest reads as full even if the count ran past the target: with a target of 20 and
  // a count of 23 the text is 20/20.
  const int progress = canRewardBeCollected ? target : qData.CurrentTargetCount;
  notification->SetActive(canRewardBeCollected);
  // Grey is only a look: the button still takes presses, which then lead into a level.
  rewardButton->Get<Image>()->grey = !canRewardBeCollected;
  progressSlider->SetValue(static_cast<float>(progress) / target);
  progressText->SetText(Format("{0}/{1}", progress, target));
  rewardCoins->SetText(Format("# {0}", qData.QuestData.Reward.CoinReward));
  // An empty parent means that no target has been shown yet; later refreshes must not stack a
  // second picture on the first.
  if (targetImgParent->ChildCount() == 0) ShowTarget(qData.QuestData);
  return !(canRewardBeCollected && qData.RewardGiven);
}

void QuestPanelHandler::ShowTarget(const QuestData& quest) {
  const ItemsNamePicData& catalogue = GameItemsNamePics::ItemsPicAndName();
  const std::string& item = quest.ItemToCollect;
  // The key is generic because each quest type parses its item into a type of its own. An item
  // that does not parse, or that the catalogue lacks, leaves picture and message untouched, and
  // the next refresh tries again.
  const auto show = [&](ItemsNamePicData::Template anyPicture, const char* anyText, const auto& key,
                        const char* namedText) {
    if (item == DailyQuestManager::ANY_ITEM) {
      Node::Build("Picture", targetImgParent, anyPicture);
      questMsg->SetText(Localized(anyText, quest.TargetCollection));
    } else if (const auto* row = key ? catalogue.Find(*key) : nullptr) {
      targetImgParent->AddChild("Picture").Stretch().Add<Image>(row->Sprite);
      questMsg->SetText(Localized(namedText, quest.TargetCollection, Localized(row->StringID)));
    }
  };
  switch (quest.ItemType) {
    case eQuestItemType::GAME_COLOR_ELEMENTS:
      return show(catalogue.AnyColor, "strDestroyXColors", ParseInt(item), "strDestroyXItem");
    case eQuestItemType::BOOSTERS:
      return show(catalogue.AnyBooster, "strUseXBoosters", Util::FindBoostType(item), "strUseXItem");
    case eQuestItemType::POWERUPS:
      return show(catalogue.AnyPowerup, "strDestroyXPowerups", Util::FindItemType(item), "strDestroyXItem");
  }
}

void QuestPanelHandler::OnRewardBttn() {
  DailyQuestManager* manager = DailyQuestManager::Instance();
  const auto coins = manager ? manager->CollectReward(m_slot) : std::nullopt;
  // Reached without a manager or when it pays nothing for this slot.
  if (!coins) return Role<IHomePage>::Get()->Play();
  OpenPopup(eGamePopups::GENERIC_PREMIUM_REWARD, {*coins});
  qScreenRef->UpdateQuests();
}

}  // namespace Quindle
