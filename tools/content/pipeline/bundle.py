"""The content bundle: a zip of the configuration records, by name, and of every level, by number."""
import io
import re
import zipfile

BUNDLED = re.compile(r"(?:Levels/|ExternalSystem/DefaultConfigs/)(?!LANGUAGES_CONFIG)(\w+)")


def pack(resources):
    """From (resource path, file) pairs. The same texts give the same bytes, and so the same version and checksum."""
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w") as archive:
        for path, file in resources:
            if match := BUNDLED.fullmatch(path):
                archive.writestr(zipfile.ZipInfo(match[1]), file.read_bytes(), zipfile.ZIP_DEFLATED)
    return packed.getvalue()
