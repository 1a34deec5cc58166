"""Measures a sound as a listener meets it: how loud it sounds, how near it comes to full scale, how its loop joins.

Loudness is the power of the loudest tenth of a second after the ear's weighting (a lift above 1.7 kHz and a cut
below 38 Hz), in dB of full scale: a click and a long chime that measure alike sound about as loud. sox's own windowed
RMS cannot serve, as it leaves out the first window, where a struck or plucked sound is loudest.
"""
import math
import re
import tempfile
from array import array
from pathlib import Path

from .common import run

WINDOW_SECONDS = 0.1
EAR_WEIGHTING = ("highpass", 38, "treble", 4, 1681, "0.707q")
RATE = 44100


def samples(file, *effects, at=()):
    """The sound as 32-bit floats, channels interleaved, after `effects`; `at` is a sox trim before them."""
    with tempfile.TemporaryDirectory() as scratch:
        raw = Path(scratch) / "samples.f32"
        run("sox", "-V1", file, "-t", "f32", "-r", RATE, raw, *at, *effects)
        values = array("f")
        values.frombytes(raw.read_bytes())
        return values


def channels(file):
    return int(run("soxi", "-c", file))


def loudness(file):
    """In dB of full scale; the powers of the channels add up, as they do in the air."""
    count = channels(file)
    weighted = samples(file, *EAR_WEIGHTING)
    window = round(WINDOW_SECONDS * RATE)
    power = [0.0]
    for frame in range(len(weighted) // count):
        power.append(power[-1] + sum(value * value for value in weighted[frame * count:frame * count + count]))
    frames = len(power) - 1
    hop = window // 4
    loudest = max((power[min(start + window, frames)] - power[start] for start in range(0, max(frames - window, 0) + 1, hop)))
    return _decibels(loudest / window)


def stats(file):
    """sox's figures over all channels, by their names in its report: "Pk lev dB", "RMS lev dB", "DC offset" ..."""
    report = run("sox", "-V1", file, "-n", "stats")
    figures = {}
    for line in report.splitlines():
        match = re.match(r"(\S.*?)\s{2,}(-?[\d.]+|-inf)(\s|$)", line)
        if match:
            figures[match[1]] = float(match[2])
    return figures


def seam(file):
    """The step from a loop's last frame to its first, and the largest step in the tenth of a second either side."""
    count, span = channels(file), f"{round(WINDOW_SECONDS * RATE)}s"
    end, start = samples(file, at=("trim", f"-{span}")), samples(file, at=("trim", 0, span))
    joined = list(end) + list(start)
    frames = len(joined) // count

    def step(frame):
        return max(abs(joined[frame * count + channel] - joined[(frame - 1) * count + channel]) for channel in range(count))

    at_seam = len(end) // count
    return step(at_seam), max(step(frame) for frame in range(1, frames) if frame != at_seam)


def _decibels(power):
    return 10 * math.log10(power) if power > 0 else -math.inf
