/*
 * Fills two hooks on the kit's single instance, so that kit code can bind text ids and play clicks
 * through the core, then registers the loading scene and dialogs.
 */
#include "core/core_registration.h"

#include "core/dialogs/dialogs.h"
#include "core/sound/sound_base.h"
#include "core/texts/text_quindle.h"
#include "core/transition/loading_screen.h"
#include "platform/kit/hooks.h"

namespace Quindle {

void RegisterCore() {
  Kit::Hooks& kit = Kit::Hooks::Instance();
  kit.bindText = [](Text& text, const std::string& textId) { TextQuindle::Of(text).SetStringId(textId); };
  kit.playClick = SoundBase::PlayClick;
  RegisterLoadingScene();
  Dialogs::Register();
}

}  // namespace Quindle
