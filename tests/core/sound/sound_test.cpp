/*
 * Checks how often and when sounds start, and how music changes from one clip to the next. Results
 * are read from the audio layer's count of starts by clip name, or from the music's own source.
 * Both players are initialised and given two frames before their behaviour is measured.
 */
#include <gmock/gmock.h>

#include "core/sound/music_base.h"
#include "core/sound/sound_base.h"
#include "core/vocabulary/square_types.h"
#include "core/vocabulary/target_type.h"
#include "platform/audio/audio.h"
#include "platform/data/prefs.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using Sound = EngineTest;

int TimesPlayed(const AudioClip& clip) { return Audio::Instance().TimesPlayed(clip.Name()); }

TEST_F(Sound, StartsAreLimitedAndDelayedOnGameTime) {
  const SoundClips& clips = SoundBase::Clips();
  // A call before Init must be harmless.
  SoundBase::PlayOneShot(clips.move);
  SoundBase::Init();
  Frames(2);
  // With no volume stored, full volume is used and saved.
  EXPECT_EQ(Prefs::GetFloat("Sound"), 1);

  for (int i = 0; i < 3; ++i) {
    // Three requests in one frame, at most two starts.
    SoundBase::PlayOneShot(clips.move, 2);
    SoundBase::PlayClick();
  }
  EXPECT_EQ(TimesPlayed(clips.move), 2);
  EXPECT_EQ(TimesPlayed(clips.click), 1);

  Time::SetScale(0);
  // The alert is due after 0.1 s of game time, so at scale zero it waits, while the limit on the
  // move sound has room again after the 0.2 s.
  SoundBase::PlayOneShot(clips.alert, 0, 0.1f);
  RunFor(0.2);
  SoundBase::PlayOneShot(clips.move, 2);
  EXPECT_EQ(TimesPlayed(clips.move), 3);
  EXPECT_EQ(TimesPlayed(clips.alert), 0);
  Time::SetScale(1);
  RunFor(0.2);
  EXPECT_EQ(TimesPlayed(clips.alert), 1);
}

TEST_F(Sound, TablesWrapOrIgnoreWhatIsOutOfRange) {
  SoundBase::Init();
  Frames(2);
  const auto& combos = SoundBase::Clips().comboSnds;
  // Neither index fits the table; between them the calls play its first two clips.
  SoundBase::PlayComboSound(-3);
  SoundBase::PlayComboSound(static_cast<int>(combos.size()) + 1);
  EXPECT_EQ(TimesPlayed(combos[0]), 1);
  EXPECT_EQ(TimesPlayed(combos[1]), 1);

  for (const int layer : {-1, 9}) SoundBase::PlaySquareDestroySnd(SquareTypes::BLOCK, layer);
  // Ten collections in one frame sound once.
  for (int i = 0; i < 10; ++i) SoundBase::PlayTargetCollectSnd(TargetType::ITEM3);
  EXPECT_EQ(Audio::Instance().TimesPlayed("break_block"), 0);
  EXPECT_EQ(Audio::Instance().TimesPlayed("collect_piece"), 1);
}

TEST_F(Sound, MusicFadesOutThenInAndDropsRequestsMeanwhile) {
  MusicBase::Init([] { MusicBase::Instance()->RestartLevelMusic(); });
  Frames(2);
  MusicBase& player = *MusicBase::Instance();
  player.Play(player.ExternalBg);
  RunFor(0.5);
  EXPECT_EQ(player.audioSource.Clip(), player.music[0]);
  EXPECT_NEAR(player.audioSource.Volume(), player.MaxVolume() / 2, 0.05);
  // Arrives during the fade and is dropped: the clip asked for first still takes over, at full
  // volume.
  player.Play(player.music[0]);
  RunFor(1.7);
  EXPECT_EQ(player.audioSource.Clip(), player.ExternalBg);
  EXPECT_EQ(player.audioSource.Volume(), Prefs::GetFloat("Music"));

  player.SetMusicVolume(0);
  // With the music silent there is nothing to fade, so the clip changes at once.
  player.Play(player.music[0]);
  EXPECT_EQ(player.audioSource.Clip(), player.music[0]);
}

}  // namespace
}  // namespace Quindle
