/*
 * Builds the members tab once and a row for each member added to a list. AddTo first lays a row
 * out and then has FillDetail write the member into it. The number columns are placed from the
 * right edge inwards and the name gets the width that remains, so a row without the helps column
 * has more room for the name.
 */
#include "core/widgets/context_button.h"
#include "platform/kit/kit.h"
#include "social/clans/page/my_clan_panel.h"

namespace Quindle {

MyClanPanel& AddMyClanPanel(Node& root) {
  auto& panel = root.Add<MyClanPanel>();
  panel.listContents = Kit::ScrollList(root, "Members", Kit::Fill(0, ClanBanner::HEIGHT, 0, 0), 10)->Content();
  panel.m_banner = AddClanBanner(root);
  Kit::RoundButton(panel.m_banner.node, "ClanInfo", Kit::Gold,
                   {.at = {-96, 6}, .size = {120, 120}, .anchor = Kit::Right}, "kit/info")
      ->onClickBuiltIn.Add(panel, &MyClanPanel::InfoBtnDelegate);
  panel.kickBtnOption = ContextButton::Create(root, "Kick", "strKick");
  return panel;
}

void ClanMemberPanel::AddTo(Node& list, const ClanMemberInfo& info, Ref<MyClanPanel> panel) {
  const auto layout = [&](Node& node) {
    auto& row = node.Add<ClanMemberPanel>();
    row.panelBg = Kit::ListRowOn(node, 144);
    row.highlighted = Sprite::Named(Kit::ToneSprite("card", Kit::Green));
    auto& button = node.Add<Button>();
    button.squashes = false;
    button.onClickBuiltIn.Add(row, &ClanMemberPanel::ItemClickDelegate);

    row.medal = Kit::Picture(node, "Medal", "", {.at = {76, 2}, .size = {110, 110}, .anchor = Kit::Left});
    row.rankTxt = Kit::Number(node, "Rank", {.at = {76, 8}, .size = {80, 64}, .anchor = Kit::Left}, {}, {.size = 50});
    // The distance from the right edge to the next free column. It starts at 24 and grows by 136 a
    // column, so the stars are centred at -92, the level at -228 and the helps at -364. It ends at
    // 432 with the helps and at 296 without.
    float right = 24;
    const auto column = [&](const char* name, const char* title) {
      constexpr float WIDTH = 136;
      const auto cell =
          Kit::Group(node, name, {.at = {-right - WIDTH / 2, 4}, .size = {WIDTH, 104}, .anchor = Kit::Right});
      right += WIDTH;
      Kit::Note(cell, "Title", Kit::TopBand(42, 0, 4), title, {.size = 30});
      return Kit::Body(cell, "Value", Kit::BottomBand(62, 0, 4));
    };
    row.starsTxt = column("Stars", "strMemberStars");
    row.levelTxt = column("Level", "strMemberLevel");
    // Without a panel helpsTxt stays none, which FillDetail checks for.
    if (panel) row.helpsTxt = column("Helps", "strMemberHelps");
    row.nameTxt = Kit::Body(node, "Name", Kit::Fill(146, 16, right, 68), {}, {.align = TextAlign::Left});
    row.memberTypeTxt =
        Kit::Note(node, "MemberType", Kit::Fill(146, 74, right, 24), {}, {.size = 34, .align = TextAlign::Left});
  };
  // Filling has to wait until the build is done, since FillDetail writes through the references
  // that the layout sets.
  Node::Build("Member", &list, layout).Get<ClanMemberPanel>()->FillDetail(info, panel);
}

}  // namespace Quindle
