"""Merges the topics' texts into the language table."""
import json
import os

LANGUAGES = ("English", "Spanish", "German")


def language_table(files, errors):
    texts, origins = {}, {}
    for file, entries in errors.map(lambda file: (file, _read(file)), files):
        for text_id, values in entries:
            if not (isinstance(values, list) and len(values) == len(LANGUAGES)
                    and all(isinstance(value, str) for value in values)):
                errors.add(file, f'"{text_id}" needs one text each in {", ".join(LANGUAGES)}')
            elif texts.setdefault(text_id, values) != values:
                errors.add(file, f'"{text_id}" has other texts in {os.path.relpath(origins[text_id])}')
            origins.setdefault(text_id, file)
    languages = [{"language": language,
                  "keys": [{"text_id": text_id, "text_val": values[index]} for text_id, values in texts.items()]}
                 for index, language in enumerate(LANGUAGES)]
    return json.dumps({"languages": languages}, ensure_ascii=False, separators=(",", ":"))


def _read(file):
    """The file's (id, texts) pairs; a dictionary would hide an id that is there twice."""
    entries = json.loads(file.read_text("utf-8"), object_pairs_hook=tuple)
    if not isinstance(entries, tuple):
        raise ValueError("expected an object of text ids")
    return entries
