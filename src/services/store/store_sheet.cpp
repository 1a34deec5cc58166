/*
 * Builds the purchase sheet as a node with a SystemDialog on it, which holds the callback and
 * turns a click or the back key into its one answer. Confirm ends in true, Cancel and back in
 * false.
 */
#include "services/store/store_sheet.h"

#include "platform/kit/kit.h"
#include "services/system_dialog.h"

namespace Quindle {

void ShowStoreSheet(const StoreProductDefinition& product, std::function<void(bool)> done) {
  Node::Build("LocalStore", nullptr, [&](Node& root) {
    auto& sheet = root.Add<SystemDialog>(std::move(done));
    // There is no close button, so the ways out are the two buttons below and the back key, which
    // SystemDialog treats as a refusal.
    const auto frame = Kit::PopupFrame(
        root.AddChild("Sheet"),
        {.title = "strLocalStore", .size = {920, 900}, .frame = Kit::Grey, .ribbon = Kit::Blue, .closeButton = false});
    Kit::Picture(frame.content, "Picture", "emoji/tab_shop", {.at = {0, 270}, .size = {150, 140}});
    // The title is a function that may be unset; the product's id then stands in for it.
    Kit::Heading(frame.content, "Item", {.at = {0, 140}, .size = {760, 90}}, {}, {.size = 72})
        ->SetLiteral(product.title ? product.title() : product.id);
    Kit::Heading(frame.content, "Price", {.at = {0, 30}, .size = {700, 110}}, {}, {.size = 100})
        ->SetLiteral(product.listPrice);
    Kit::Body(frame.content, "Note", {.at = {0, -110}, .size = {760, 150}}, "strLocalStoreNote");
    Kit::Button(frame.content, "CancelPurchase", Kit::Red,
                {.at = {-200, 120}, .size = {370, 150}, .anchor = Kit::Bottom}, "strLocalStoreCancel")
        ->onClick.Add(sheet, &SystemDialog::Decline);
    Kit::Button(frame.content, "ConfirmPurchase", Kit::Green,
                {.at = {200, 120}, .size = {370, 150}, .anchor = Kit::Bottom}, "strLocalStoreConfirm")
        ->onClick.Add(sheet, &SystemDialog::Accept);
  });
}

}  // namespace Quindle
