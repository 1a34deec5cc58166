/*
 * Replaces the plain pieces of a board that has no move left, and shows it as the old pieces
 * hopping to new places. The old squares and colours are recorded, the new pieces are dealt and
 * cleared of ready matches, and then each old piece gets one landing square and a flight of its
 * own. Two shared values tie the routines together: a count of running flights, which the
 * regeneration waits on, and the game status, whose return to Playing tells the outer loop that a
 * deal is done. That loop repeats until a move exists or the attempts run out.
 */
#include "match/generation/reshuffle.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "board/pieces/piece_art.h"
#include "core/sound/sound_base.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle {
namespace {

constexpr int POLL_FRAMES = 10;

// Where a piece looks for a cell to land on, nearest first. Within a knight's move it prefers its own colour.
constexpr size_t COLOR_PREFERRING_ENTRIES = 21;
// The first entry is the piece's own cell, so a piece whose cell was dealt its old colour again
// stays where it is. Adding to or removing from the near entries means changing the count above.
constexpr Coord LANDING_OFFSETS[] = {
    {0, 0},   {-1, 0}, {1, 0},   {0, -1},  {0, 1},   {-1, -1}, {1, -1}, {-1, 1}, {1, 1},  {-2, 0}, {0, -2},
    {2, 0},   {0, 2},  {-2, -1}, {-1, -2}, {1, -2},  {2, -1},  {2, 1},  {1, 2},  {-1, 2}, {-2, 1}, {-3, 0},
    {3, 0},   {0, -3}, {0, 3},   {-3, -1}, {-2, -2}, {-1, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 1},  {2, 2},
    {1, 3},   {-1, 3}, {-2, 2},  {-3, 1},  {-1, -5}, {0, -5},  {1, -5}, {2, -4}, {3, -3}, {4, -2}, {5, -1},
    {5, 0},   {5, 1},  {4, 2},   {3, 3},   {2, 4},   {-1, 5},  {0, 5},  {1, 5},  {-4, 2}, {-3, 3}, {-2, 4},
    {-5, -1}, {-5, 0}, {-5, 1},  {-4, -2}, {-3, -3}, {-2, -4}};

Routine Frames(int count) {
  for (int frame = 0; frame < count; ++frame) co_await NextFrame{};
}

float DistanceSquared(const Square& from, const Square& to) {
  const Vec2 way = to.LocalPosition() - from.LocalPosition();
  return glm::dot(way, way);
}

// The first of equals stays.
template <class Squares>
Square* Nearest(const Square& from, Squares&& squares) {
  // Stays null for an empty range. The first square is taken whatever `best` holds, so the
  // starting 0 does no harm.
  Square* nearest = nullptr;
  float best = 0;
  for (Square* square : squares) {
    const float distance = DistanceSquared(from, *square);
    if (!nearest || distance < best) std::tie(nearest, best) = std::pair(square, distance);
  }
  return nearest;
}

const Sprite& PlainLook(int color) {
  const auto& looks = PieceArt::Instance().items;
  // A colour outside the list, negative ones included, falls back to the first look.
  return looks.at(color >= 0 && color < std::ssize(looks) ? color : 0);
}

}  // namespace

void Reshuffle::NoMatches() {
  if (!bHandlingNoMatches && m_engine.board.GameStatus == GameState::Playing)
    m_engine.board.StartRoutine(NoMatchesCor());
}

Routine Reshuffle::NoMatchesCor() {
  const LevelView& board = m_engine.board;
  IMatchHost& host = m_engine.host;
  bHandlingNoMatches = true;
  ++nNoMoreMatchesCount;
  SoundBase::PlayOneShot(SoundBase::Clips().noMatch, 1);
  host.ShowNoMoreMatches();
  host.SetGameStatus(GameState::RegenLevel);
  co_await Seconds{1};

  bool movePossible = false;
  for (int tries = 0; tries < maxNoMoreMatchesRegenAttempts && !movePossible; ++tries) {
    // Between two deals the level is in play for a moment, in which it may have been paused, or have ended.
    while (board.GameStatus == GameState::Pause) co_await NextFrame{};
    if (board.GameStatus != GameState::Playing && board.GameStatus != GameState::RegenLevel) {
      // Has to be cleared on this exit as well, or NoMatches would ignore every later call.
      bHandlingNoMatches = false;
      co_return;
    }
    // Each finished deal has set the status back to Playing, so it is set again for every try.
    // ReGenLevel records squares for the flights under this status alone.
    host.SetGameStatus(GameState::RegenLevel);
    co_await Frames(POLL_FRAMES);
    ReGenLevel(false);
    // RegenMatches leaves this status once all flights have landed. The other two conditions hold
    // back the search for a move until the board is at rest.
    while (board.GameStatus == GameState::RegenLevel || !board.IsAllDestoyFinished() ||
           !m_engine.cascade.IsAllItemsFallDown()) {
      co_await Frames(POLL_FRAMES);
    }
    movePossible = m_engine.ai.IsMovePossible(false);
  }
  // Also the way out when no attempts are allowed at all, as the loop then does not run.
  if (!movePossible) {
    co_await Seconds{0.5f};
    host.PlaceFallbackStripes();
    co_await Seconds{1};
  }
  bHandlingNoMatches = false;
}

void Reshuffle::ReGenLevel(bool bCheckFalling) {
  LevelView& board = m_engine.board;
  board.itemsHided = false;
  board.dragBlocked = true;
  std::optional<SquareList> sqList;
  std::vector<int> sqListItmClrs;
  // In a reshuffle the plain pieces vanish at once and are remembered; during normal play none are
  // destroyed and the deal just fills up; in any other state they go with their effects.
  if (board.GameStatus == GameState::RegenLevel) {
    sqList.emplace().reserve(32);
    sqListItmClrs.reserve(32);
    DestroyItems(true, &*sqList, &sqListItmClrs, true);
  } else if (board.GameStatus != GameState::Playing) {
    DestroyItems(false, nullptr, nullptr, false);
  }
  m_engine.host.OnBoardReloaded();
  // Both lists are moved into the routine, which has to own them: it goes on over many frames
  // after this function has returned.
  board.StartRoutine(RegenMatches(false, std::move(sqList), std::move(sqListItmClrs)));
  m_engine.host.OnBoardReloaded();
  if (bCheckFalling) board.StartRoutine(m_engine.generator.CheckFallingAtStart());
}

void Reshuffle::DestroyItems(bool withoutEffects, SquareList* sqList, std::vector<int>* sqListItmClrs,
                             bool destroyImmediate) {
  for (const Ref<Item>& item : m_engine.queries.GetItems()) {
    // Colours that the level does not deal stay, or the deal could not give them back.
    if (item->currentType != ItemsTypes::NONE || item->square->type == SquareTypes::WIREBLOCK ||
        m_engine.refill.GetColProbBasedOnItemGenConfig(item->COLOR) == 0)
      continue;
    // The two lists run in parallel, the colour at an index belonging to the square at the same
    // index, and LaunchFlights relies on it. The colour must be noted before the piece is
    // destroyed below.
    if (sqList) sqList->push_back(item->square);
    if (sqListItmClrs) sqListItmClrs->push_back(item->COLOR);
    if (destroyImmediate) {
      m_engine.destroyer.DestroyImmediate(*item);
    } else if (withoutEffects) {
      m_engine.destroyer.SmoothDestroy(*item, true);
    } else {
      item->DestroyItem();
    }
  }
}

Routine Reshuffle::RegenMatches(bool onlyFalling, std::optional<SquareList> sqList,
                                std::vector<int> sqListItemClrInit) {
  LevelView& board = m_engine.board;
  if (onlyFalling) {
    board.onlyFalling = true;
  } else {
    m_engine.refill.GenerateNewItems(sqList ? &*sqList : nullptr);
  }
  m_engine.refill.GenColorForNewItems();
  // Must come before the flights, which read the new colours when they are set up; a later
  // recolouring would land a likeness of the wrong colour.
  BreakReadyMatches();

  if (sqList && board.GameStatus == GameState::RegenLevel) LaunchFlights(*sqList, sqListItemClrInit);
  co_await NextFrame{};
  while (nMovesProcessing > 0) co_await Seconds{0.1f};

  m_engine.host.OnReshuffleLanded();
  if (!onlyFalling) board.dragBlocked = false;
  board.onlyFalling = false;
  // Changed only if still reshuffling, so that a pause or an end of the level in the meantime is
  // not overwritten.
  if (board.GameStatus == GameState::RegenLevel) m_engine.host.SetGameStatus(GameState::Playing);
}

void Reshuffle::BreakReadyMatches() {
  for (int pass = 0;; ++pass) {
    const std::vector<ItemList> groups = m_engine.combineManager.GetMatches();
    if (groups.empty()) return;
    // Allows 50 recolourings and looks once more after the last. Whether a move exists is not
    // asked here; NoMatchesCor does that once the board has settled.
    if (pass == BoardGenerator::MAX_ATTEMPTS) break;
    m_engine.generator.Recolor(groups);
  }
  Log::Error(
      "Failed to generate level: {0} in {1} iterations without automatch. Possibly a match is forced by Level Saved "
      "Items.",
      m_engine.board.LC->levelNumber, BoardGenerator::MAX_ATTEMPTS);
}

void Reshuffle::LaunchFlights(const SquareList& sqList, const std::vector<int>& sqListItemClrInit) {
  // Without its look a reshuffle shows the new pieces where they are.
  if (!prefabNoMoreMatchBlend) return;
  SquareSet sqsTaken;
  // Counted in full before the first flight starts, since each takes off one when it lands;
  // counting up one by one could let the wait end early.
  nMovesProcessing = static_cast<int>(sqList.size());
  // Both clips are required, because a jumping flight plays the one and later reads the other's
  // length.
  const bool canJump = acNoMoreMatchItemMoveStart && acNoMoreMatchItemMoveStop;
  for (size_t index = 0; index < sqList.size(); ++index) {
    const Square& from = *sqList[index];
    const int oldColor = sqListItemClrInit[index];
    Square* to = GetNotTakenNeighbourSquare(from.col, from.row, sqList, sqsTaken, oldColor);
    if (!to) {
      // Nothing suitable near, so the closest free square of the whole list is taken. One is left
      // for every piece: each takes exactly one square, so the third of five still finds three
      // free.
      to = Nearest(from, sqList | std::views::transform(&Ref<Square>::Get) |
                             std::views::filter([&](Square* square) { return !sqsTaken.contains(square); }));
    }
    sqsTaken.insert(to);

    Flight flight{.sqTo = *to};
    const Vec2 up(0, noMoreMatchAnimCurvature);
    const Vec2 start = from.LocalPosition();
    const Vec2 end = to->LocalPosition();
    // The inner control points lift the path, and a cubic curve reaches three quarters of their
    // height: a curvature of 2 raises the middle by 1.5.
    flight.path = {start, start + up, end + up, end};
    const float distance = glm::distance(start, end);
    // An exponent below 1 makes long ways relatively quicker: at speed 1 and exponent 0.5, a
    // distance of 4 takes 2 seconds and not 4. The lower bound gives even a piece that stays put
    // time to change colour.
    flight.timeTaken =
        std::max(std::pow(distance / noMoreMatchMoveSpeed, noMoreMatchMoveTimePow), noMoreMatchMinMoveTime);
    flight.bDoMove = distance > 0.1f;
    // A piece that keeps both cell and colour does not hop. The new piece is read here, so every
    // listed square must have been filled before the launch.
    flight.bDoJump = (flight.bDoMove || to->item->COLOR != oldColor) && canJump;
    flight.moveDelay = flight.bDoJump ? noMoreMatchesJumpMoveDelay : 0;
    // Hides the new piece on the square of departure, not on the landing square. As every listed
    // square is once the start and once the goal of a flight, all are hidden, and each is shown by
    // the flight that lands on it.
    from.item->bHideOnStart = true;
    m_engine.board.StartRoutine(Fly(std::move(flight), oldColor, Random::Range(0.f, 1.f) * noMoreMatchDelayBetwItems));
  }
}

// A likeness of the old piece hops to its cell and turns into the new piece there, which stays hidden until it lands.
Routine Reshuffle::Fly(Flight flight, int oldColor, float launchDelay) {
  const Ref<Item> piece = flight.sqTo->item;
  const int newColor = piece->COLOR;
  // Built under the parent of the squares, since the path is made of their local positions.
  Node& go = Node::Build("NoMoreMatchBlend", flight.sqTo->GetNode().Parent(), prefabNoMoreMatchBlend);
  go.SetLocalPosition(flight.path.front()).SetLocalScale(Item::SCALE);
  flight.go = go;
  flight.anim = go.Get<ClipPlayer>();
  const std::vector<Ref<SpriteRenderer>> looks = go.GetAllInChildren<SpriteRenderer>();
  if (looks.size() < 2) Log::Error("The reshuffle's flight template needs two sprite renderers");
  if (!looks.empty()) looks[0]->sprite = PlainLook(oldColor);
  if (looks.size() >= 2) {
    Node& after = looks[1]->GetNode();
    if (newColor == oldColor) {
      after.Destroy();
    } else {
      looks[1]->sprite = PlainLook(newColor);
      after.SetAlpha(0);
      // These tweens are set up before the wait for the launch, so they must include it; the move
      // below is set up after it. With a launch delay of 0.2 and a move delay of 0.1, both begin
      // at 0.3 seconds.
      const float fadeDelay = launchDelay + flight.moveDelay;
      Tween::Alpha(looks[0]->GetNode(), 0, flight.timeTaken).SetEase(Ease::InOutQuad).SetDelay(fadeDelay);
      Tween::Alpha(after, 1, flight.timeTaken).SetEase(Ease::InOutQuad).SetDelay(fadeDelay);
    }
  }
  co_await Seconds{launchDelay};

  if (flight.bDoJump) {
    if (flight.anim) flight.anim->Play(*acNoMoreMatchItemMoveStart);
    SoundBase::PlayOneShot(sndNoMoreMatchItemMoveStart, 1, flight.moveDelay);
  }
  if (flight.bDoMove) {
    const std::array<Vec2, 4> path = flight.path;
    Tween::Value(go, 0, 1, flight.timeTaken,
                 [&go, path](float t) { go.SetLocalPosition(CubicBezier(path[0], path[1], path[2], path[3], t)); })
        .SetEase(noMoreMatchAnimTweenType)
        .SetDelay(flight.moveDelay);
  }
  // Waited out even without a move or a jump, as the change of colour may still be running.
  co_await Seconds{flight.moveDelay + flight.timeTaken + noMoreMatchesJumpLandAnimDelay};

  if (flight.bDoJump) {
    SoundBase::PlayOneShot(sndNoMoreMatchItemMoveStop, 1);
    if (flight.anim) flight.anim->Play(*acNoMoreMatchItemMoveStop);
    co_await Seconds{acNoMoreMatchItemMoveStop->Length()};
  }
  // The piece may be gone by the time the flight lands. It is shown before the likeness is
  // removed, so the cell does not blink empty.
  if (piece) piece->RendererEnable(true);
  go.Destroy(LevelView::THIS()->itemFallAlphaTweenTime);
  // Each flight has to get here exactly once. One that left early would keep RegenMatches waiting,
  // with drags blocked and the status unchanged.
  --nMovesProcessing;
}

Square* Reshuffle::GetNotTakenNeighbourSquare(int c, int r, const SquareList& sqList, const SquareSet& sqsTaken,
                                              int matchColor) const {
  const Square* from = m_engine.queries.SquareAt({c, r});
  if (!from) return nullptr;
  std::vector<Square*> reachable;
  for (size_t entry = 0; entry < std::size(LANDING_OFFSETS); ++entry) {
    Square* square = m_engine.queries.SquareAt(Coord{c, r} + LANDING_OFFSETS[entry]);
    // Landing squares must belong to the reshuffled list, since others have no hidden piece
    // waiting for a flight.
    if (!square || sqsTaken.contains(square) || std::ranges::count(sqList, square, &Ref<Square>::Get) == 0) continue;
    // A match in colour ends the search at once: if the own cell was dealt another colour and the
    // left neighbour the old one, the piece goes left. Farther entries are merely collected.
    if (entry < COLOR_PREFERRING_ENTRIES && square->item && square->item->COLOR == matchColor) return square;
    reachable.push_back(square);
  }
  // Without a colour match the closest by real distance wins, and among equals the one earlier in
  // the table. The result is null when nothing was collected, and the caller then searches the
  // whole list.
  return Nearest(*from, reachable);
}

}  // namespace Quindle
