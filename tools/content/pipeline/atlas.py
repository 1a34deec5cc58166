"""Packs sprites into texture pages: one set for each top folder, and a page of its own for each large picture."""
import math
from dataclasses import dataclass, field
from itertools import groupby

from PIL import Image, ImageFilter

from .common import cached

MAX_SIDE = 4096
# Kept apart, since most levels never draw them.
BOARD_OBJECT_FOLDERS = ("board/generators/", "board/hidden/", "board/large/")
LARGE_AREA = 500 * 500
# Room for filtering, also on a page that the renderer has halved; slots stay on even pixels for the same reason.
PADDING = 4


@dataclass
class Page:
    name: str
    size: tuple = (0, 0)
    placed: list = field(default_factory=list)  # (sprite, x, y)

    def place(self, sprite, x, y):
        width, height = _slot(sprite)
        self.placed.append((sprite, x + PADDING, y + PADDING))
        self.size = (max(self.size[0], x + width), max(self.size[1], y + height))


def pack(sprites):
    """The pages for sprites that are sorted by name."""
    pages = []
    for folder, group in groupby(sorted(sprites, key=_atlas_of), _atlas_of):
        small = []
        for sprite in group:
            if math.prod(sprite.pixels) > LARGE_AREA or max(_slot(sprite)) > MAX_SIDE:
                pages.append(Page(sprite.name, sprite.pixels, [(sprite, 0, 0)]))
            else:
                small.append(sprite)
        pages += _shelve(folder, small) if small else []
    return pages


def pixels(page):
    """A page's plain RGBA bytes: unpacking a PNG of this size would stall the frame that first draws it."""
    inputs = (page.size, [(sprite.file.name, x, y) for sprite, x, y in page.placed])
    picture = cached(__file__, inputs, ".png", lambda out: _compose(page).save(out, compress_level=1))
    return Image.open(picture).tobytes()


def _atlas_of(sprite):
    if sprite.name.startswith(BOARD_OBJECT_FOLDERS):
        return "board_objects"
    return sprite.name.rpartition("/")[0].partition("/")[0]


def _slot(sprite):
    return tuple(side + side % 2 + 2 * PADDING for side in sprite.pixels)


def _shelve(folder, sprites):
    slots = [_slot(sprite) for sprite in sprites]
    square = math.isqrt(sum(map(math.prod, slots))) * 9 // 8
    page_width = min(MAX_SIDE, max(square, *(width for width, _ in slots)))
    pages, x, y, shelf_height = [Page(f"{folder}-0")], 0, 0, 0
    for sprite in sorted(sprites, key=lambda sprite: -sprite.pixels[1]):
        width, height = _slot(sprite)
        if x + width > page_width:
            x, y, shelf_height = 0, y + shelf_height, 0
        if y + height > MAX_SIDE:
            pages.append(Page(f"{folder}-{len(pages)}"))
            x, y, shelf_height = 0, 0, 0
        pages[-1].place(sprite, x, y)
        x, shelf_height = x + width, max(shelf_height, height)
    return pages


def _compose(page):
    result = Image.new("RGBA", page.size)
    for sprite, x, y in page.placed:
        result.paste(_extruded(_bled(Image.open(sprite.file).convert("RGBA"))), (x - PADDING, y - PADDING))
    return result


def _bled(image):
    """Gives clear pixels the colour of their visible neighbours, or filtering would draw a dark fringe."""
    alpha = image.getchannel("A")
    visible = alpha.point(lambda value: 255 if value else 0)
    solid = image.copy()
    solid.putalpha(visible)
    result = solid.convert("RGBa").filter(ImageFilter.BoxBlur(2)).convert("RGBA")
    result.paste(image, mask=visible)
    result.putalpha(alpha)
    return result


def _extruded(image):
    """Repeats the outermost pixels through the padding, so that tiles meet without a seam."""
    for _ in range(2):
        width, height = image.size
        wider = Image.new("RGBA", (width + 2 * PADDING, height))
        wider.paste(image, (PADDING, 0))
        for offset in range(PADDING):
            wider.paste(image.crop((0, 0, 1, height)), (offset, 0))
            wider.paste(image.crop((width - 1, 0, width, height)), (PADDING + width + offset, 0))
        image = wider.transpose(Image.TRANSPOSE)
    return image
