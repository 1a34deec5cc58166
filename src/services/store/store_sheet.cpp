#include "services/store/store_sheet.h"

#include "platform/kit/kit.h"
#include "services/system_dialog.h"

namespace Quindle {

void ShowStoreSheet(const std::string& price, std::function<void(bool)> done) {
  Node::Build("LocalStore", nullptr, [&](Node& root) {
    auto& sheet = root.Add<SystemDialog>(std::move(done));
    const auto frame = Kit::PopupFrame(
        root.AddChild("Sheet"),
        {.title = "strLocalStore", .size = {920, 900}, .frame = Kit::Grey, .ribbon = Kit::Blue, .closeButton = false});
    Kit::Picture(frame.content, "Picture", "emoji/tab_shop", {.at = {0, 250}, .size = {170, 160}});
    Kit::Heading(frame.content, "Price", {.at = {0, 90}, .size = {700, 120}}, {}, {.size = 110})->SetLiteral(price);
    Kit::Body(frame.content, "Note", {.at = {0, -70}, .size = {760, 170}}, "strLocalStoreNote");
    Kit::Button(frame.content, "CancelPurchase", Kit::Red,
                {.at = {-200, 120}, .size = {370, 150}, .anchor = Kit::Bottom}, "strLocalStoreCancel")
        ->onClick.Add(sheet, &SystemDialog::Decline);
    Kit::Button(frame.content, "ConfirmPurchase", Kit::Green,
                {.at = {200, 120}, .size = {370, 150}, .anchor = Kit::Bottom}, "strLocalStoreConfirm")
        ->onClick.Add(sheet, &SystemDialog::Accept);
  });
}

}  // namespace Quindle
