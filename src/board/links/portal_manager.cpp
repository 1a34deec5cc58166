/*
 * Reads portals and finds them by cell. Each portal is stored once, and both its end cells point
 * to that one object, while a second map records which end a cell is. Add fills the two maps
 * together, so a cell is in both or in neither. The picture lookups depend on that.
 */
#include "board/links/portal_manager.h"

#include "board/cells/square.h"
#include "board/level_view.h"
#include "platform/base/log.h"
#include "platform/data/numbers.h"

namespace Quindle {

Portal::Portal(std::string_view text) : strCoords(LevelText::Trim(text)) {
  const auto fields = LevelText::Split(text, '-', 2);
  const CellCoords entry = LevelText::ParseCell(fields[0]);
  const CellCoords exit = LevelText::ParseCell(fields[1]);
  sqInCol = entry.col;
  sqInRow = entry.row;
  sqOutCol = exit.col;
  sqOutRow = exit.row;
  // The third field is optional: "(0,10)-(1,0)" reads as a visible portal from column 0, row 10 to
  // column 1, row 0, and so does one whose flag can't be read.
  bHidden = fields.size() > 2 && ParseBool(fields[2]).value_or(false);
}

// The coordinates are not compared with the grid when read, so the result can be none.
Ref<Square> Portal::GetSqIn() const { return LevelView::inst()->GetSquare(sqInCol, sqInRow); }

Ref<Square> Portal::GetSqOut() const { return LevelView::inst()->GetSquare(sqOutCol, sqOutRow); }

void PortalManager::LoadPortals(std::string_view strPortals) {
  // The pointers are dropped before the portals they lead to.
  sqCoordsToPortal.clear();
  sqCoordToPortalGraphicType.clear();
  portals.clear();
  const std::string_view text = LevelText::Trim(strPortals);
  if (text.empty()) return;
  try {
    for (std::string_view token : LevelText::Split(text, ' ')) Add(Portal(LevelText::Unwrap(token)));
  } catch (const LevelFormatError& error) {
    Log::Error("Invalid portal format: {0}. Expected for e.g.: [(0,10)-(1,0)-false] [(2,10)-(3,0)-false]\n{1}", text,
               error.what());
  }
}

void PortalManager::Add(Portal portal) {
  const CellCoords entry{portal.sqInCol, portal.sqInRow};
  const CellCoords exit{portal.sqOutCol, portal.sqOutRow};
  // A cell can be an end of one portal at most, so chains through a shared cell are refused. The
  // test precedes every insertion, and a throw leaves the maps unchanged.
  if (entry == exit || sqCoordsToPortal.contains(entry) || sqCoordsToPortal.contains(exit)) {
    throw LevelFormatError(fmt::format("{} uses a cell that is already a portal's end", portal.strCoords));
  }
  const std::string key = portal.strCoords;
  // Equal texts would mean equal cells, which were refused above, so emplace inserts. Map nodes
  // stay in place as others are added, which keeps these pointers valid.
  sqCoordsToPortal[entry] = sqCoordsToPortal[exit] = &portals.emplace(key, std::move(portal)).first->second;
  sqCoordToPortalGraphicType[entry] = PortalGraphicType::IN;
  sqCoordToPortalGraphicType[exit] = PortalGraphicType::Out;
}

const Portal* PortalManager::GetSquarePortal(int col, int row) const {
  const auto found = sqCoordsToPortal.find({col, row});
  return found == sqCoordsToPortal.end() ? nullptr : found->second;
}

const Portal* PortalManager::GetSquareInPortal(int col, int row) const {
  const Portal* portal = GetSquarePortal(col, row);
  // For a portal (0,10)-(1,0), the cell (1,0) finds it through GetSquarePortal but gets null here.
  return portal && portal->sqInCol == col && portal->sqInRow == row ? portal : nullptr;
}

Sprite PortalManager::GetPortalInTexture(CellCoords cell, bool& hidden) const {
  return GetTexture(cell, PortalGraphicType::IN, hidden);
}

Sprite PortalManager::GetPortalOutTexture(CellCoords cell, bool& hidden) const {
  return GetTexture(cell, PortalGraphicType::Out, hidden);
}

Sprite PortalManager::GetTexture(CellCoords cell, PortalGraphicType end, bool& hidden) const {
  const Portal* portal = GetSquarePortal(cell.col, cell.row);
  if (!portal) return {};
  // Without a portal `hidden` keeps the caller's value, so it must be initialised before the call.
  // With one it is set even when the cell is the other end and the picture comes back empty.
  hidden = portal->bHidden;
  return sqCoordToPortalGraphicType.at(cell) == end ? LevelView::inst()->GetPortalTexture(end) : Sprite();
}

}  // namespace Quindle
