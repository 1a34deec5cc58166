/*
 * Builds the banner and the detail block that clan screens share, and words a clan's size and type
 * for them. The two builders make nodes with blank or placeholder content and return references;
 * ClanDetails::Show then writes a record into its block, while a banner is filled by its holder.
 */
#include "social/clans/clan_widgets.h"

#include "core/texts/language_manager.h"
#include "platform/kit/kit.h"
#include "platform/outside/clan_protocol.h"
#include "social/clans/clan_badges.h"

namespace Quindle {

std::string MemberCountText(const ClanInfo& clan) {
  return Format("{0}/{1}", clan.MemberCount(), ClanRules::MAX_MEMBER_COUNT);
}

std::string ClanTypeText(eClanType type) { return Localized(type == eClanType::Open ? "strOpen" : "strClosed"); }

ClanBanner AddClanBanner(Node& parent) {
  Node& band = Kit::Panel(parent, "Banner", Kit::Blue, Kit::TopBand(ClanBanner::HEIGHT, 0, 16))->GetNode();
  // The order here follows the struct's members. `name` and `count` have the same type, so
  // swapping them in one place would still compile and mix up the texts.
  return {band, Kit::Picture(band, "Badge", "", {.at = {104, 6}, .size = {140, 140}, .anchor = Kit::Left}),
          Kit::Title(band, "Name", {.at = {530, 32}, .size = {670, 76}, .anchor = Kit::Left}, {},
                     {.size = 60, .align = TextAlign::Left, .on = Kit::Blue}),
          Kit::Caption(band, "Count", {.at = {530, -30}, .size = {670, 52}, .anchor = Kit::Left}, {},
                       {.size = 40, .align = TextAlign::Left, .color = Kit::SUNSHINE, .on = Kit::Blue})};
}

void ClanDetails::Show(const ClanInfo& clan) const {
  clanBadge->SetSprite(ClanBadgeSprite(clan.ClanBadge()));
  // Name and description are words that players typed, so they go in as literals.
  clanNameTxt->SetLiteral(clan.ClanName());
  clanDescTxt->SetLiteral(clan.ClanDesc());
  clanMemberCountTxt->SetText(MemberCountText(clan));
  clanScoreTxt->SetText(std::to_string(clan.Score()));
  weeklyHelpTxt->SetText(std::to_string(clan.WeeklyHelp()));
  requiredLevelTxt->SetText(std::to_string(clan.RequiredLevel()));
  clanTypeTxt->SetText(ClanTypeText(clan.ClanType()));
}

ClanDetails AddClanDetails(Node& paper) {
  ClanDetails details;
  // Shared by the glow and the badge, which keeps them on one centre.
  const Vec2 badgeAt(150, -160);
  Kit::Glow(paper, "Glow", {.at = badgeAt, .size = {300, 300}, .anchor = Kit::TopLeft});
  details.clanBadge = Kit::Picture(paper, "Badge", ClanIconsSO::EMPTY_BADGE,
                                   {.at = badgeAt, .size = {220, 220}, .anchor = Kit::TopLeft});
  const auto words = Kit::Group(paper, "Words", Kit::TopBand(240, 40));
  details.clanNameTxt = Kit::Heading(words, "Name", Kit::Fill(290, 0, 36, 160), {}, {.align = TextAlign::Left});
  details.clanDescTxt = Kit::Note(words, "Description", Kit::Fill(290, 80, 36, 0), {}, {.align = TextAlign::Left});
  details.clanDescTxt->format.verticalAlign = VerticalAlign::Top;

  // Five facts in three columns take two rows: 2 * 122 + 12 = 256 of the band's 260, which ends at
  // 552, inside ClanDetails::HEIGHT. A sixth would still fit.
  const auto facts = Kit::Grid(paper, "Facts", Kit::TopBand(260, 292), 3, {276, 122}, {12, 12});
  // Returns the value's text, which shows a dash until Show replaces it.
  const auto fact = [&](const char* name, const char* title) {
    const auto cell = Kit::Well(facts, name, {});
    Kit::Note(cell, "Title", Kit::TopBand(44, 10, 14), title, {.size = 32});
    return Kit::Body(cell, "Value", Kit::BottomBand(62, 8, 14), Kit::Literal("-"));
  };
  details.clanMemberCountTxt = fact("Members", "strClanMembers");
  details.clanScoreTxt = fact("Score", "strClanScore");
  details.weeklyHelpTxt = fact("Helps", "strClanWeeklyHelps");
  details.clanTypeTxt = fact("Type", "strClanType");
  details.requiredLevelTxt = fact("RequiredLevel", "strClanRequiredLevel");
  return details;
}

}  // namespace Quindle
