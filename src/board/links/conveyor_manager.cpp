/*
 * Reads belts from text and runs them through a level. LoadConveyor needs the board's LC, because
 * cells are checked against its grid. After that OnMove advances every belt's counter,
 * IsStepPending tells whether one is due, and StepConveyors moves those and waits for their
 * pieces.
 */
#include "board/links/conveyor_manager.h"

#include <algorithm>

#include "board/level_view.h"
#include "platform/base/log.h"

namespace Quindle {
namespace {

// The board takes no input while a belt waits.
constexpr float MAX_START_DELAY = 10;

}  // namespace

void ConveyorManager::LoadConveyors(const std::vector<std::string>& strConveyors) {
  conveyors.clear();
  bSteppingConveyors = false;
  for (const std::string& text : strConveyors) LoadConveyor(text);
}

void ConveyorManager::LoadConveyor(std::string_view strConveyor) {
  if (strConveyor.empty()) return;
  try {
    const auto halves = LevelText::Split(strConveyor, '|', 2);
    const auto tokens = LevelText::Split(LevelText::Trim(halves[1]), ' ');
    // Fewer than two cells give no direction of travel, so such a text yields no belt and no log
    // entry.
    if (tokens.size() < 2) return;
    const auto settings = LevelText::Split(halves[0], ',', 2);
    const int steps = LevelText::ParseIntIn(settings[0], 1, std::numeric_limits<int>::max(), "step count");
    const float startDelay = LevelText::ParseFloat(settings[1]);
    if (startDelay > MAX_START_DELAY) throw LevelFormatError("the start delay is too long");

    std::vector<CellCoords> cells;
    for (std::string_view token : tokens)
      cells.push_back(LevelView::inst()->LC->RequireCell(LevelText::ParseCell(token)));
    Conveyor conveyor(steps, startDelay);
    const std::size_t count = cells.size();
    // The neighbours wrap round, as if each belt were a loop. For [0,0] [0,1] [1,1] [1,0] the
    // first cell gets (1,0) as previous and (0,1) as next, so it is entered going Left and left
    // going Down. UpdateLooping corrects the ends of an open belt.
    for (std::size_t i = 0; i < count; ++i)
      AddConveyorPart(conveyor, cells[(i + count - 1) % count], cells[i], cells[(i + 1) % count]);
    conveyor.UpdateLooping();
    // The belt joins the list only when complete, so a fault in its text adds nothing.
    conveyors.push_back(std::move(conveyor));
  } catch (const LevelFormatError& error) {
    Log::Error("Invalid conveyor format: {0}. Expected for e.g.: 1, .5 | [0,0] [0,1] [1,1] [1,0]\n{1}", strConveyor,
               error.what());
  }
}

void ConveyorManager::AddConveyorPart(Conveyor& conv, CellCoords previous, CellCoords current, CellCoords next) {
  conv.AddPart(current, {.fromPrev = CoordDeltaToPartDir(current.col - previous.col, current.row - previous.row),
                         .toNext = CoordDeltaToPartDir(next.col - current.col, next.row - current.row)});
}

ConveyorPart* ConveyorManager::GetPart(int col, int row) {
  // Cells are unique within a belt but not checked between belts, so load order decides here.
  for (Conveyor& conveyor : conveyors) {
    if (ConveyorPart* part = conveyor.GetPart({col, row})) return part;
  }
  return nullptr;
}

void ConveyorManager::OnMove() {
  for (Conveyor& conveyor : conveyors) conveyor.OnMove();
}

bool ConveyorManager::IsStepPending() const { return std::ranges::any_of(conveyors, &Conveyor::IsStepPending); }

Routine ConveyorManager::StepConveyors() {
  const BoardTuning& tuning = *LevelView::inst();
  bSteppingConveyors = true;
  // The loop can be suspended halfway, so the belts must not be reloaded until the routine ends.
  for (Conveyor& conveyor : conveyors) {
    if (!conveyor.IsStepPending()) continue;
    conveyor.Step();
    // When belts step individually, the next one is tested only after this one has come to rest.
    // Otherwise all the due belts start together and the wait after the loop covers them.
    while (tuning.bStepConveyorsIndividually && conveyor.IsStillStepping()) {
      co_await Seconds{tuning.ConveyorCheckStepingDelay};
    }
  }
  while (std::ranges::any_of(conveyors, &Conveyor::IsStillStepping)) co_await Seconds{tuning.ConveyorCheckStepingDelay};
  bSteppingConveyors = false;
}

}  // namespace Quindle
