"""Renders tunes (.abc) and synthesiser chains (.sox) at an even loudness.

A tune in a folder called music, or named music*, or longer than MUSIC_SECONDS, becomes a seamless loop.
"""
from dataclasses import dataclass
from pathlib import Path

from . import loudness, midi
from .common import cached, run
from .loudness import RATE

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
MUSIC_SECONDS = 10
LONGEST_EFFECT_SECONDS = 30
# In dB of full scale: effects by `loudness.loudness`, music over its whole length. The ceiling leaves room for
# effects that overlap.
EFFECT_LOUDNESS, MUSIC_LOUDNESS, CEILING = -15, -22, -5
# Offset and rumble that nobody hears but that take room below the ceiling.
SUBSONIC = ("highpass", 25)
SOX = ("sox", "-R", "-V1")
FLOAT = ("-e", "float", "-b", "32")


@dataclass
class Sound:
    name: str
    source: Path
    file: Path
    seconds: float


def sources(folder):
    return sorted([*folder.rglob("*.abc"), *folder.rglob("*.sox")])


def render(source):
    text = source.read_text("utf-8")
    # A rendering also depends on how it was measured.
    inputs = (text, Path(loudness.__file__).read_text("utf-8"))
    if source.suffix == ".sox":
        file = cached(__file__, inputs, ".wav", lambda out: _effect(_synthesise(text, out.parent), out))
    else:
        score = cached(__file__, text, ".mid", lambda out: _compile(source, out))
        length = midi.seconds(score.read_bytes())
        if source.parent.name == "music" or source.stem.startswith("music") or length > MUSIC_SECONDS:
            file = cached(__file__, inputs, ".ogg", lambda out: _loop(_perform(score, out.parent), length, out))
        else:
            file = cached(__file__, inputs, ".wav", lambda out: _effect(_perform(score, out.parent), out))
    return Sound(source.stem, source, file, float(run("soxi", "-D", file)))


def _compile(source, out):
    report = run("abc2midi", source, "-o", out)
    if not out.exists():
        raise ValueError(f"no tune found: {' '.join(report.split())}")


def _perform(score, scratch):
    out = scratch / "performed.wav"
    # The synthesiser's sound library makes a runtime folder even when it only writes a file; without one of its own
    # it would leave one in the temporary folder, and a link to it in the home folder.
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "float", "-F", out, SOUND_FONT, score,
        env={"PULSE_RUNTIME_PATH": str(scratch / "sound-runtime")})
    return out


def _synthesise(text, scratch):
    layers = []
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            layers.append(scratch / f"layer{number}.wav")
            try:
                run(*SOX, "-r", RATE, "-c", 1, "-n", *FLOAT, layers[-1], *line.split(),
                    "trim", 0, LONGEST_EFFECT_SECONDS)
            except ValueError as error:
                raise ValueError(f"line {number}: {error}") from None
    if not layers:
        raise ValueError("no effects chain")
    if len(layers) > 1:
        run(*SOX, "-m", *layers, scratch / "mixed.wav")
        return scratch / "mixed.wav"
    return layers[0]


def _peak(file):
    peak = loudness.stats(file)["Pk lev dB"]
    if peak < -90:
        raise ValueError("the sound is silent")
    return peak


def _effect(raw, out):
    """A sharp sound (a click, a pluck, a crackle) meets the ceiling first and stays quieter than the rest."""
    mono = out.with_name("mono.wav")
    run(*SOX, raw, *FLOAT, mono, "remix", "-", *SUBSONIC)
    gain = min(EFFECT_LOUDNESS - loudness.loudness(mono), CEILING - _peak(mono))
    trim_silent_tail = ("reverse", "silence", 1, "20s", "-56d", "fade", 0.004, "reverse")
    run(*SOX, mono, "-b", 16, out, "gain", gain, *trim_silent_tail)


def _loop(raw, seconds, out):
    """Cuts at the written end and lays what rings on over the beginning."""
    tail, whole = out.with_name("tail.wav"), out.with_name("whole.wav")
    samples = f"{round(seconds * RATE)}s"
    run(*SOX, raw, tail, "pad", 0, 1, "trim", samples)
    run(*SOX, "-m", raw, tail, whole, "pad", 0, 1, "trim", 0, samples)
    gain = min(MUSIC_LOUDNESS - loudness.stats(whole)["RMS lev dB"], CEILING - _peak(whole))
    run(*SOX, whole, "-C", 4, out, "gain", gain)
