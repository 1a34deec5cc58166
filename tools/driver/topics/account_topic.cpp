// The account's dialogs, which are no popups, in the gallery.
#include "core/account/choose_player_progression_popup.h"
#include "core/account/offline_gs_manager.h"
#include "driver/topics.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"
#include "services/sign_in/local_provider.h"
#include "social/sign_in/fb_login_handler.h"

namespace Quindle {
namespace {

// This only registers the entries. Their lambdas capture nothing and get the game when they are
// shown, so they depend on no state from this call.
void ListAccountDialogs(std::vector<GalleryEntry>& entries) {
  entries.push_back({"account_choose_progress", [](Harness& game) {
                       game.Wait(2);
                       // The callback ignores the choice, as the entry is only about how the
                       // dialog looks.
                       OfflineGSManager::Instance()->choosePlayerProgression->Show(30, 12, 2000, 400, [](auto) {});
                       game.Tap("serverToggle");
                     }});
  entries.push_back({"account_local_sign_in", [](Harness& game) {
                       game.Wait(2);
                       AskForProviderLogin(SignInProvider::Google, [](const ProviderLogin&) {});
                       game.Wait(1);
                       game.Type("Ann\nwoof woof");
                     }});
  entries.push_back({"account_facebook_panel", [](Harness& game) {
                       game.Wait(2);
                       // The panel gets a canvas of its own in the System layer, and OnShow is
                       // called directly on the new instance.
                       Node& canvas = Node::Create("Canvas").SetSortingLayer(Layer::System);
                       canvas.KeepAlive();
                       canvas.Add<Canvas>();
                       Instantiate(FbLoginHandler::TEMPLATE, &canvas).Get<FbLoginHandler>()->OnShow();
                     }});
}

}  // namespace

// The function is stored, not its result, so no entry is made while the table of topics is being
// built.
void AddAccountTopic(Topics& topics) { topics.gallerySources.push_back(ListAccountDialogs); }

}  // namespace Quindle
