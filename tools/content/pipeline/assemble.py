"""Runs every step and lays the results out in the game's content folder."""
import json
from pathlib import Path

from . import art, atlas, bundle, countries, sound, texts
from .common import FONT, Errors, unique

CONFIGS = "ExternalSystem/DefaultConfigs/"
RESOURCE_FOLDERS = {"config": CONFIGS, "levels": "Levels/", "backend": "Backend/"}
WINDOW_ICON = "board/pieces/pup"
RENDERED_FOLDERS = ("atlases", "sounds", *RESOURCE_FOLDERS)


class Output:
    """The folder being built. Files are replaced whole, as a running game may be reading them."""

    def __init__(self, folder):
        self.folder, self.written = folder, set()

    def write(self, name, data):
        file = self.folder / name
        self.written.add(file)
        if not file.exists() or file.read_bytes() != data:
            file.parent.mkdir(parents=True, exist_ok=True)
            partial = file.with_name(file.name + ".partial")
            partial.write_bytes(data)
            partial.replace(file)
        return name

    def write_table(self, name, rows):
        self.write(name, "".join("\t".join(map(str, row)) + "\n" for row in rows).encode())

    def remove_leftovers(self):
        for folder in RENDERED_FOLDERS:
            for file in (self.folder / folder).rglob("*"):
                if file.is_file() and file not in self.written:
                    file.unlink()


def assemble(content, out):
    """Builds all that can be built and returns the errors."""
    content, output, errors = Path(content), Output(Path(out)), Errors()
    output.write_table("sprites.txt", _sprites(content / "art", output, errors))
    output.write_table("sounds.txt", _sounds(content / "sound", output, errors))
    resources = list(_resources(content, output, errors))
    output.write_table("resources.txt", resources)
    output.write("bundle.zip", bundle.pack((path, output.folder / file) for path, file in resources))
    output.write("fonts/main.otf", Path(FONT).read_bytes())
    output.remove_leftovers()
    return errors


def _sprites(folder, output, errors):
    pages = atlas.pack(unique(art.render(art.sources(folder), folder, errors), errors))
    for page, pixels in errors.map(lambda page: (page, atlas.pixels(page)), pages, lambda page: folder / page.name):
        file = output.write(f"atlases/{page.name}.rgba", pixels)
        for sprite, x, y in page.placed:
            if sprite.name == WINDOW_ICON:
                output.write("icon.png", sprite.file.read_bytes())
            numbers = (*page.size, x, y, *sprite.pixels, *sprite.units, *sprite.slice)
            yield sprite.name, file, " ".join(f"{number:g}" for number in numbers)


def _sounds(folder, output, errors):
    for clip in unique(errors.map(sound.render, sound.sources(folder)), errors):
        yield clip.name, output.write(f"sounds/{clip.name}{clip.file.suffix}", clip.file.read_bytes()), clip.seconds


def _read_resource(file):
    data = file.read_bytes()
    if file.suffix == ".json":
        json.loads(data)
    return file, data


def _resources(content, output, errors):
    table = texts.language_table(sorted((content / "texts").rglob("*.json")), errors)
    yield CONFIGS + "LANGUAGES_CONFIG", output.write("config/LANGUAGES_CONFIG.json", table.encode())
    yield "Fonts/main", "fonts/main.otf"
    yield "CountryCSV", output.write("countries.csv", countries.table().encode())
    for picture in art.render(art.sources(content / "backend"), content / "backend", errors):
        yield "Backend/" + picture.name, output.write(f"backend/{picture.name}.png", picture.file.read_bytes())
    for folder, prefix in RESOURCE_FOLDERS.items():
        files = sorted(file for file in (content / folder).rglob("*") if file.is_file() and file.suffix != ".svg")
        for file, data in errors.map(_read_resource, files):
            path = file.relative_to(content / folder).with_suffix("").as_posix()
            yield prefix + path, output.write(file.relative_to(content).as_posix(), data)
