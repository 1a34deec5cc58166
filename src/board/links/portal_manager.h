// The level's portals: a piece that would fall out of an entry cell falls into the exit cell instead.
// They do not change during a level, and stay at their addresses until the next load.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "board/model/level_text.h"
#include "platform/base/ref.h"
#include "platform/render/sprite.h"

namespace Quindle {

class Square;

enum class PortalGraphicType { IN, Out };

struct PortalGraphic {
  PortalGraphicType type = PortalGraphicType::IN;
  Sprite texture{};
};

class Portal {
 public:
  // From "(c,r)-(c,r)-hidden". Throws LevelFormatError.
  explicit Portal(std::string_view text);

  Ref<Square> GetSqIn() const;
  Ref<Square> GetSqOut() const;

  int sqInCol = 0;
  int sqInRow = 0;
  int sqOutCol = 0;
  int sqOutRow = 0;
  std::string strCoords;
  bool bHidden = false;
};

class PortalManager {
 public:
  // A malformed portal is logged, and ends the reading.
  void LoadPortals(std::string_view strPortals);

  // The portal of which the cell is either end, or the entry; null when there is none.
  const Portal* GetSquarePortal(int col, int row) const;
  const Portal* GetSquareInPortal(int col, int row) const;
  // The picture of a cell that is an entry, or an exit; empty otherwise. `hidden` is set for either end.
  Sprite GetPortalInTexture(CellCoords cell, bool& hidden) const;
  Sprite GetPortalOutTexture(CellCoords cell, bool& hidden) const;

 private:
  void Add(Portal portal);
  Sprite GetTexture(CellCoords cell, PortalGraphicType end, bool& hidden) const;

  std::map<std::string, Portal> portals;
  std::map<CellCoords, const Portal*> sqCoordsToPortal;
  std::map<CellCoords, PortalGraphicType> sqCoordToPortalGraphicType;
};

}  // namespace Quindle
