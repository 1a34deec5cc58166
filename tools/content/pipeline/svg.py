"""Reads a drawing, or a sheet of drawings, into one self-contained SVG document for each sprite."""
import xml.etree.ElementTree as Xml
from dataclasses import dataclass
from pathlib import Path

NAMESPACE = "http://www.w3.org/2000/svg"
SVG, DEFS, USE, SYMBOL = (f"{{{NAMESPACE}}}{tag}" for tag in ("svg", "defs", "use", "symbol"))
PAINTS = {f"{{{NAMESPACE}}}{tag}"
          for tag in ("linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask")}
LINKS = ("href", "{http://www.w3.org/1999/xlink}href")
PLACEMENT = ("id", "x", "y", "width", "height")
SHARED = list(Xml.parse(Path(__file__).with_name("shared_defs.svg")).getroot())
Xml.register_namespace("", NAMESPACE)


@dataclass
class Drawing:
    name: str
    document: bytes
    units: tuple
    scale: float
    slice: tuple


def _parse(file):
    """The file's tree, with the files that its data-uses names as unseen definitions."""
    root = Xml.parse(file).getroot()
    for other in root.attrib.pop("data-uses", "").split():
        used = _parse(file.parent / other)
        used.set("id", Path(other).stem)
        # This renderer ignores the size of a <use> that points at an <svg>, but heeds it for a <symbol>.
        for drawing in list(used.iter(SVG)):
            drawing.tag = SYMBOL
        root.insert(0, Xml.Element(DEFS))
        root[0].append(used)
    return root


def read(file):
    root = _parse(file)
    if root.tag != SVG:
        raise ValueError(f'the root must be <svg xmlns="{NAMESPACE}">')
    is_sheet = file.name.endswith(".sheet.svg")
    sprites = [(child.get("id"), child) for child in root.findall(SVG)] if is_sheet else [(file.stem, root)]
    if not all(name for name, _ in sprites):
        raise ValueError("every <svg> of a sheet needs an id")

    own_paints = {element.get("id") for element in root.iter() if element.tag in PAINTS}
    shared = [paint for paint in SHARED if paint.get("id") not in own_paints]
    _rename_shapes(root, own_paints | {paint.get("id") for paint in shared})
    # A sprite of a sheet may <use> anything in the file, so the rest of the file comes along unseen.
    rest = list(root) if is_sheet else []
    return [_drawing(name, element, root, shared + [other for other in rest if other is not element])
            for name, element in sprites]


def _rename_shapes(root, paint_ids):
    """Lets a shape called "gold" be filled with url(#gold)."""
    for element in root.iter():
        if element.tag not in PAINTS and element.get("id") and element.get("id") in paint_ids:
            element.set("id", "shape-" + element.get("id"))
        for link in LINKS:
            if element.tag == USE and element.get(link, "")[1:] in paint_ids:
                element.set(link, "#shape-" + element.get(link)[1:])


def _numbers(name, attributes, key, count, default=""):
    words = attributes.get(key, default).replace(",", " ").split()
    if len(words) != count:
        raise ValueError(f'"{name}" needs {count} numbers in {key}')
    return tuple(map(float, words))


def _drawing(name, element, root, definitions):
    attributes = {key: value for key, value in {**root.attrib, **element.attrib}.items() if key not in PLACEMENT}
    units = _numbers(name, attributes, "viewBox", 4)[2:]
    if min(units) <= 0:
        raise ValueError(f'"{name}" has an empty viewBox')
    document = Xml.Element(SVG, attributes, preserveAspectRatio="none")
    Xml.SubElement(document, DEFS).extend(definitions)
    document.extend(element)
    return Drawing(name, Xml.tostring(document), units, _numbers(name, attributes, "data-scale", 1, "1")[0],
                   _numbers(name, attributes, "data-slice", 4, "0 0 0 0"))
