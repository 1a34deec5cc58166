/*
 * Fills the booster introduction from the BoosterData at index 0 of the popup's data, and leaves
 * its widgets untouched when there is none.
 */
#include "level/popups/booster_intro_popup.h"

#include "core/config/records/boosters_list.h"
#include "core/texts/text_quindle.h"
#include "platform/ui/image.h"

namespace Quindle {

void BoosterIntroPopup::InitData() {
  if (!additionalData.Has(0)) return;
  const auto boostData = additionalData.Get<BoosterData>(0);
  boosterName->SetStringId(boostData.Title);
  boosterDesc->SetStringId(boostData.Description);
  boosterIcon->SetSprite(boostData.SpritePathPreGame);
}

}  // namespace Quindle
