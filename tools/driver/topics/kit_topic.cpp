// The UI kit's sample pages: in the gallery, and as the step `kit PAGE`.
#include <fmt/core.h>

#include "driver/script.h"
#include "driver/topics.h"
#include "platform/kit/gallery.h"
#include "platform/scene/node.h"

namespace Quindle {
namespace {

// Builds one sample page of the UI kit under a node of its own on the system layer, then steps one
// frame so that the page gets to run. Pages count from 0 to GALLERY_PAGES - 1, and another number
// is a Failure. The gallery shows them without booting the game.
void ShowKitPage(Harness& game, int page) {
  if (page < 0 || page >= Kit::GALLERY_PAGES) throw Failure("the kit has no such page");
  Node::Build("Kit", nullptr, [page](Node& root) {
    root.SetSortingLayer(Layer::System);
    Kit::BuildGallery(root, page);
  }).KeepAlive();
  game.Step();
}

void ListKitPages(std::vector<GalleryEntry>& entries) {
  for (int page = 0; page < Kit::GALLERY_PAGES; ++page) {
    entries.push_back({fmt::format("kit_{}", page), [page](Harness& game) { ShowKitPage(game, page); },
                       [](HarnessOptions& options) { options.boot = false; }});
  }
}

}  // namespace

void AddKitTopic(Topics& topics) {
  topics.steps["kit"] = [](Harness& game, const std::string& page) { ShowKitPage(game, IntegerArgument(page)); };
  topics.gallerySources.push_back(ListKitPages);
}

}  // namespace Quindle
