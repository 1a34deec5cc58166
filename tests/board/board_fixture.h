// A board without the match engine or the level: it stands in for both, and records what the board asks of them.
#pragma once

#include <fmt/core.h>

#include <algorithm>

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/level_view.h"
#include "board/pieces/fall_path.h"
#include "platform/data/strings.h"
#include "support/engine_test.h"

namespace Quindle {

// The roles that a board asks for outside itself all lead back to this one object. Its answers are
// fixed or set through public fields, and it runs no matches or cascades, so a test sees what its
// own calls caused and nothing more.
class BareBoard final : public LevelView,
                        public IDetonation,
                        public ICascade,
                        public IFallPlanner,
                        public ILevelTargets,
                        public IRefillColors,
                        public ILevelFlow,
                        public IBoardBoosters {
 public:
  // The roles are taken before the field and the configuration are set up, so whatever the board
  // asks during Initialize already finds this object.
  void OnCreate() override {
    TakeRoles<IDetonation, ICascade, IFallPlanner, ILevelTargets, IRefillColors, ILevelFlow, IBoardBoosters>();
    GameField = GetNode().AddChild("GameField");
    GameStatus = GameState::Playing;
    InitLevelConfig(true);
    Initialize();
  }

  // A special item gets the hit first and stays on the board unless that hit used it up. For the
  // rest, the cell lets go of the piece before its node is destroyed, so the cell counts as empty
  // from then on.
  void DestroyItem(Item& item, const DestroyRequest& request) override {
    if (item.siInst && !item.ProcessSpecialItemHit(request.byPowerup, request.matchClr).usedUp) return;
    item.square->item = nullptr;
    item.GetNode().Destroy();
  }
  // Says yes to whichever two pieces it is given. The other pair checks say no and leave no note,
  // so "pair" in the calls means that this one was asked.
  bool CheckChocoRainbow(Item*, Item*) override {
    Note("pair");
    return true;
  }
  bool CheckFirecrackerAndFirecracker(Item*, Item*) override { return false; }
  bool CheckFirecrackerSwitch(Item*, Item*) override { return false; }
  bool CheckTNTSwitch(Item*, Item*) override { return false; }
  bool CheckTNTAndTNT(Item*, Item*) override { return false; }
  bool CheckStrippedAndStripped(Item*, Item*) override { return false; }
  bool CheckSwitchStripped(Item*, Item*) override { return false; }
  bool CheckExplosiveAndExplosive(Item*, Item*) override { return false; }
  bool CheckSwitchExplosive(Item*, Item*) override { return false; }

  void FindMatches() override { Note("cascade"); }
  void CombineAndDestroy() override { Note("combine"); }
  // With finishedStep at -1, steps from 0 up count as unfinished. A test that sets it to 2
  // finishes steps 0, 1 and 2 together.
  bool HaveAllItemsFinishedProcessingFallPathStepId(int id) const override { return id <= finishedStep; }
  void ReturnFallPath(FallPath& path) override { path.Clear(); }

  // A cell counts as collected if its type has destroy effect data; no goal is counted down.
  bool CheckCollectedTarget(Square& sq, Node*, int) override { return GetSqDestroyEffectData(sq.type); }
  bool CheckCollectedHiddenObjectTarget(Node&, Sprite) override { return false; }
  void CollectCollectable(const Collectable&) override { Note("collect"); }

  // The lowest colour that is not excluded.
  int GetColBasedOnItemGenConfig(const std::vector<int>& excluded) override {
    // With 0, 1 and 3 excluded the answer is 2. The level's colour limit plays no part: with 0 to
    // 3 excluded it is 4.
    int color = 0;
    while (std::ranges::count(excluded, color) > 0) ++color;
    return color;
  }
  int GetColProbBasedOnItemGenConfig(int) const override { return 1; }
  void RemoveColorsAboveOccuranceThreshold(std::vector<int>&) const override {}
  bool CanGenerateIngredientAtCol(const TargetData&, int col) const override { return col == 0; }
  void OnItemGenerated(int, ItemsTypes) override {}

  void OnMove(bool bDecrementLimit) override { Note(bDecrementLimit ? "move" : "free-move"); }
  void PopupScore(int value, Vec2, int) override { score += value; }
  void OnPowerupComboDetonated() override { Note("merge"); }
  void InitBar() override {}

  bool IsHandActive() const override { return hand; }
  void BeginHandSwap(Item&) override { Note("hand"); }
  void SpendActivatedBoost() override { Note("spend"); }

  // Notes in the order the board made them, until BoardTest::Calls takes them out.
  std::vector<std::string> calls;
  int score = 0;
  int finishedStep = -1;
  bool hand = false;

 private:
  // The fold takes the roles one after another. A new interface has to be added both to the base
  // classes and to the list in OnCreate, or its role is not taken.
  template <class... Roles>
  void TakeRoles() {
    (Role<Roles>::Take(*this), ...);
  }
  void Note(std::string call) { calls.push_back(std::move(call)); }
};

class BoardTest : public EngineTest {
 protected:
  // Rows are separated by '/'. A piece is a colour digit, '.' for none, or a whole token; missing rows are empty.
  void Load(std::string_view cells, std::string_view pieces = "", std::string_view header = "") {
    // The old board goes, and a frame passes, before a new one takes the same roles. On the first
    // call there is none to remove.
    if (board) board->GetNode().Destroy();
    Frames(1);
    const std::vector<std::string> cellRows = Split(cells, '/');
    // The first row sets the width for the whole level, so the other rows of cells must have as
    // many codes.
    const size_t columns = Split(cellRows[0], ' ').size();
    std::string text =
        fmt::format("SIZE {}/{}\nCOLOR LIMIT 4\n{}\n{}\n", columns, cellRows.size(), header, Join(cellRows, "\n"));
    std::vector<std::string> pieceRows = Split(pieces, '/');
    // Brings the pieces to the size of the cells: missing rows and places become empty, and
    // surplus ones are cut off.
    pieceRows.resize(cellRows.size());
    for (const std::string& row : pieceRows) {
      std::vector<std::string> tokens = SplitNonEmpty(row, " ");
      tokens.resize(columns, ".");
      // "." becomes "8,0", "3" becomes "0,3", and a longer token such as "1,0" goes in as it is.
      for (const std::string& token : tokens)
        text += (token == "." ? "8,0" : token.size() == 1 ? "0," + token : token) + " ";
      text += "\n";
    }
    board = Node::Create("Board").Add<BareBoard>();
    // The steps build on each other: the text is read first, the cells are made from it, and the
    // outline and top rows are worked out from the finished cells.
    board->ReadLevel(text, 1);
    board->InitTargets();
    board->GenerateLevel();
    board->GenerateOutlineNew();
    board->UpdateTopMostSquareRows();
    Frames(1);
  }

  // Neither this nor Piece checks anything: the coordinates must lie on the board, and for Piece
  // the cell must hold one.
  Square& Cell(int col, int row) { return *board->GetSquare(col, row); }
  Item& Piece(int col, int row) { return *Cell(col, row).item; }
  // Empties the list as it reads it, so each call gives what was noted since the one before.
  std::string Calls() { return Join(std::exchange(board->calls, {}), " "); }
  // The pieces' colours in the form that Load takes.
  std::string Colors() {
    std::string text;
    // A cell in column 0 starts a new row, which relies on the array running row by row. The type
    // of a piece is lost: one loaded as "1,0" comes out as "0".
    for (const Ref<Square>& cell : board->LC->squaresArray) {
      if (!text.empty()) text += cell->col == 0 ? "/" : " ";
      text += cell->item ? std::to_string(cell->item->COLOR) : ".";
    }
    return text;
  }

  Ref<BareBoard> board;
};

}  // namespace Quindle
