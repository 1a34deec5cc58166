"""Rasterises drawings and emoji into one cached picture for each sprite."""
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from PIL import Image, ImageDraw, ImageFont

from . import svg
from .common import cached, run

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_FONT_SIZE = 109  # The only size that the font holds.
EMOJI_PIXELS = (136, 128)


@dataclass
class Sprite:
    name: str
    source: Path
    pixels: tuple
    units: tuple
    slice: tuple
    recipe: object
    draw: Callable
    file: Path = None


def sources(folder):
    return sorted([*folder.rglob("*.svg"), *(file for file in folder.rglob("*.txt") if file.parent.name == "emoji")])


def render(files, top, errors):
    """The sprites of these files, named by their path below `top`."""
    groups = errors.map(lambda file: _emoji(file) if file.suffix == ".txt" else _drawings(file, top), files)
    return errors.map(_rasterise, [sprite for group in groups for sprite in group], lambda sprite: sprite.source)


def _rasterise(sprite):
    sprite.file = cached(__file__, (sprite.recipe, sprite.pixels), ".png", lambda out: sprite.draw(sprite, out))
    return sprite


def _drawings(file, top):
    return [Sprite((file.parent.relative_to(top) / drawing.name).as_posix(), file,
                   tuple(max(1, round(side * drawing.scale)) for side in drawing.units), drawing.units,
                   drawing.slice, drawing.document, _draw_svg) for drawing in svg.read(file)]


def _draw_svg(sprite, out):
    run("rsvg-convert", "-w", sprite.pixels[0], "-h", sprite.pixels[1], "-o", out, stdin=sprite.recipe)


def _emoji(file):
    sprites = []
    for number, line in enumerate(file.read_text("utf-8").splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if len(words) != 2:
            raise ValueError(f"line {number}: expected a name and one emoji")
        text = words[1].replace("\ufe0f", "")  # The font is colour only: asking for colour changes nothing.
        sprites.append(Sprite(f"emoji/{words[0]}", file, EMOJI_PIXELS, EMOJI_PIXELS, (0, 0, 0, 0), text, _draw_emoji))
    return sprites


def _draw_emoji(sprite, out):
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_FONT_SIZE)
    image = Image.new("RGBA", EMOJI_PIXELS)
    ImageDraw.Draw(image).text((0, 0), sprite.recipe, font=font, embedded_color=True)
    if not image.getbbox():
        raise ValueError(f'the emoji font has no picture for "{sprite.name}"')
    # Drawing on clear black has multiplied the colours by their alpha.
    Image.frombytes("RGBa", image.size, image.tobytes()).convert("RGBA").save(out)
