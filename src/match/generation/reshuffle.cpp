#include "match/generation/reshuffle.h"

#include <algorithm>
#include <cmath>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "board/pieces/piece_art.h"
#include "core/sound/sound_base.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

constexpr int POLL_FRAMES = 10;

constexpr float noMoreMatchAnimCurvature = 2;
constexpr float noMoreMatchMoveSpeed = 2;
constexpr float noMoreMatchMoveTimePow = 0.2f;
constexpr float noMoreMatchMinMoveTime = 0.2f;
constexpr float noMoreMatchDelayBetwItems = 0.1f;
constexpr float noMoreMatchesJumpMoveDelay = 0.2f;
constexpr float noMoreMatchesJumpLandAnimDelay = -0.05f;

// Where a piece looks for a cell to land on, nearest first. Within a knight's move it prefers its own colour.
constexpr size_t COLOR_PREFERRING_ENTRIES = 21;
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

Square* Nearest(const Square& from, const SquareList& squares) {
  const auto nearest = std::ranges::min_element(squares, {}, [&](const Ref<Square>& square) {
    const Coord way = CoordOf(*square) - CoordOf(from);
    return way.col * way.col + way.row * way.row;
  });
  return nearest == squares.end() ? nullptr : nearest->Get();
}

Clip Squash(std::string name, const std::vector<Curve::Key>& widths) {
  Curve width;
  Curve height;
  for (const auto [time, value] : widths) {
    width.AddKey(time, value);
    height.AddKey(time, 2 - value);
  }
  return Clip(std::move(name)).ScaleX("", width).ScaleY("", height);
}

// A likeness of the old piece hops to `to` and turns into the new piece there, which stays hidden until it has landed.
Routine Flight(Vec2 start, Sprite oldLook, Ref<Square> to, std::function<void()> onLanded) {
  const Ref<Item> piece = to->item;
  const Vec2 end = to->LocalPosition();
  const Sprite newLook = piece->sprRenderer->sprite;
  const float distance = glm::distance(start, end);
  const float timeTaken =
      std::max(std::pow(distance / noMoreMatchMoveSpeed, noMoreMatchMoveTimePow), noMoreMatchMinMoveTime);
  const bool bDoMove = distance > 0.1f;
  const bool bDoJump = bDoMove || newLook != oldLook;
  const float moveDelay = bDoJump ? noMoreMatchesJumpMoveDelay : 0;

  Node& go = to->GetNode().Parent()->AddChild("NoMoreMatchBlend").SetLocalPosition(start).SetSorting(Layer::Effects);
  Node& before = go.AddChild("Old").Add<SpriteRenderer>(oldLook).GetNode();
  ClipPlayer& anim = go.Add<ClipPlayer>();
  co_await Seconds{Random::Range(0.f, noMoreMatchDelayBetwItems)};

  if (newLook != oldLook) {
    Node& after = go.AddChild("New").SetAlpha(0).Add<SpriteRenderer>(newLook).GetNode();
    Tween::Alpha(before, 0, timeTaken).SetEase(Ease::InOutQuad).SetDelay(moveDelay);
    Tween::Alpha(after, 1, timeTaken).SetEase(Ease::InOutQuad).SetDelay(moveDelay);
  }
  if (bDoJump) {
    anim.Play(Squash("TakeOff", {{0, 1}, {0.17f, 1.22f}, {0.3f, 0.85f}, {0.5f, 1}}));
    SoundBase::PlayOneShot(AudioClip::Named("shuffle_jump"), 1, moveDelay);
  }
  if (bDoMove) {
    const Vec2 up(0, noMoreMatchAnimCurvature);
    Tween::Value(go, 0, 1, timeTaken, [&go, start, end, up](float t) {
      go.SetLocalPosition(CubicBezier(start, start + up, end + up, end, t));
    }).SetDelay(moveDelay);
  }
  co_await Seconds{moveDelay + timeTaken + noMoreMatchesJumpLandAnimDelay};

  if (bDoJump) {
    const Clip landing = Squash("Land", {{0, 1}, {0.1f, 1.2f}, {0.24f, 1}});
    SoundBase::PlayOneShot(AudioClip::Named("shuffle_land"), 1);
    anim.Play(landing);
    co_await Seconds{landing.Length()};
  }
  if (piece) piece->RendererEnable(true);
  go.Destroy(LevelView::inst()->itemFallAlphaTweenTime);
  onLanded();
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
      bHandlingNoMatches = false;
      co_return;
    }
    host.SetGameStatus(GameState::RegenLevel);
    co_await Frames(POLL_FRAMES);
    ReGenLevel(false);
    while (board.GameStatus == GameState::RegenLevel || !board.IsAllDestoyFinished() ||
           !m_engine.cascade.IsAllItemsFallDown()) {
      co_await Frames(POLL_FRAMES);
    }
    movePossible = m_engine.ai.IsMovePossible(false);
  }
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
  std::optional<Vacated> vacated;
  if (board.GameStatus == GameState::RegenLevel) {
    vacated = DestroyItems(Removal::Immediate);
  } else if (board.GameStatus != GameState::Playing) {
    DestroyItems(Removal::WithEffects);
  }
  m_engine.host.OnBoardReloaded();
  board.StartRoutine(RegenMatches(false, std::move(vacated)));
  m_engine.host.OnBoardReloaded();
  if (bCheckFalling) board.StartRoutine(m_engine.generator.CheckFallingAtStart());
}

Reshuffle::Vacated Reshuffle::DestroyItems(Removal removal) {
  // A level without any weight draws all its colours alike.
  const std::vector<int> dealt = m_engine.board.GetProbableColors();
  Vacated vacated;
  for (const Ref<Item>& item : m_engine.queries.GetItems()) {
    if (item->currentType != ItemsTypes::NONE || !item->square->CanGoOut() ||
        std::ranges::count(dealt, item->COLOR) == 0)
      continue;
    vacated.sqList.push_back(item->square);
    vacated.sqListItemClrInit.push_back(item->COLOR);
    switch (removal) {
      case Removal::Immediate: m_engine.destroyer.DestroyImmediate(*item); break;
      case Removal::Smooth: m_engine.destroyer.SmoothDestroy(*item, true); break;
      case Removal::WithEffects: item->DestroyItem(); break;
    }
  }
  return vacated;
}

Routine Reshuffle::RegenMatches(bool onlyFalling, std::optional<Vacated> vacated) {
  LevelView& board = m_engine.board;
  if (onlyFalling) {
    board.onlyFalling = true;
  } else {
    m_engine.refill.GenerateNewItems(vacated ? &vacated->sqList : nullptr);
  }
  m_engine.refill.GenColorForNewItems();
  BreakReadyMatches();

  if (vacated && board.GameStatus == GameState::RegenLevel) LaunchFlights(*vacated);
  co_await NextFrame{};
  while (nMovesProcessing > 0) co_await Seconds{0.1f};

  m_engine.host.OnReshuffleLanded();
  if (!onlyFalling) board.dragBlocked = false;
  board.onlyFalling = false;
  if (board.GameStatus == GameState::RegenLevel) m_engine.host.SetGameStatus(GameState::Playing);
}

void Reshuffle::BreakReadyMatches() {
  for (int pass = 0;; ++pass) {
    const std::vector<ItemList> groups = m_engine.combineManager.GetMatches();
    if (groups.empty()) return;
    if (pass == BoardGenerator::MAX_ATTEMPTS) break;
    m_engine.generator.Recolor(groups);
  }
  Log::Error(
      "Failed to generate level: {0} in {1} iterations without automatch. Possibly a match is forced by Level Saved "
      "Items.",
      m_engine.board.LC->levelNumber, BoardGenerator::MAX_ATTEMPTS);
}

void Reshuffle::LaunchFlights(const Vacated& vacated) {
  SquareList free = vacated.sqList;
  nMovesProcessing = static_cast<int>(free.size());
  for (size_t index = 0; index < vacated.sqList.size(); ++index) {
    const Square& from = *vacated.sqList[index];
    const int color = vacated.sqListItemClrInit[index];
    Square* to = GetNotTakenNeighbourSquare(from, free, color);
    if (!to) to = Nearest(from, free);
    std::erase(free, to);
    from.item->bHideOnStart = true;
    m_engine.board.StartRoutine(
        Flight(from.LocalPosition(), PieceArt::Instance().items.at(color), to, [this] { --nMovesProcessing; }));
  }
}

Square* Reshuffle::GetNotTakenNeighbourSquare(const Square& from, const SquareList& free, int matchColor) const {
  SquareList reachable;
  for (size_t entry = 0; entry < std::size(LANDING_OFFSETS); ++entry) {
    Square* square = m_engine.queries.SquareAt(CoordOf(from) + LANDING_OFFSETS[entry]);
    if (!square || std::ranges::count(free, square, &Ref<Square>::Get) == 0) continue;
    if (entry < COLOR_PREFERRING_ENTRIES && square->item->COLOR == matchColor) return square;
    reachable.emplace_back(square);
  }
  return Nearest(from, reachable);
}

}  // namespace Quindle
