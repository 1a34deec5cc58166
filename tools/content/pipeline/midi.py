"""Measures the written length of a MIDI file, which a rendering hides under the ring of its last notes."""

TEMPO = 0x51


def seconds(data):
    ticks_per_beat = int.from_bytes(data[12:14], "big")
    tempos, end, position = [], 0, 14
    while position < len(data):
        size = int.from_bytes(data[position + 4:position + 8], "big")
        end = max(end, _scan(iter(data[position + 8:position + 8 + size]), tempos))
        position += 8 + size
    # abc2midi pads each track with a few ticks; a tune ends on an eighth note.
    end = round(end * 2 / ticks_per_beat) * ticks_per_beat // 2
    total, tick, microseconds_per_beat = 0, 0, 500_000
    for at, tempo in sorted(tempos, key=lambda change: change[0]) + [(end, 0)]:
        total += (at - tick) * microseconds_per_beat
        tick, microseconds_per_beat = at, tempo
    return total / ticks_per_beat / 1e6


def _quantity(first, stream):
    value = first & 0x7F
    while first & 0x80:
        first = next(stream)
        value = value << 7 | first & 0x7F
    return value


def _scan(stream, tempos):
    """Adds a track's (tick, tempo) changes to `tempos` and returns its last tick."""
    tick, status = 0, 0
    for first in stream:
        tick += _quantity(first, stream)
        byte = next(stream)
        if byte >= 0xF0:
            kind = next(stream) if byte == 0xFF else None
            body = bytes(next(stream) for _ in range(_quantity(next(stream), stream)))
            if kind == TEMPO:
                tempos.append((tick, int.from_bytes(body, "big")))
            continue
        if byte & 0x80:
            status = byte
            next(stream)
        if status >> 4 not in (0xC, 0xD):
            next(stream)
    return tick
