"""What every step shares: error collection, outside programs, and the cache of rendered files."""
import hashlib
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FONT = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quindle"


class Errors(list):
    """Messages that each name a file. One bad file does not keep the others from being built."""

    def add(self, source, message):
        self.append(f"{os.path.relpath(source)}: {message}")

    def map(self, work, items, source=lambda item: item):
        """The results of work(item), computed in parallel, without those that failed."""
        results = []
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            for item, future in [(item, pool.submit(work, item)) for item in items]:
                try:
                    results.append(future.result())
                except (ValueError, SyntaxError, OSError, subprocess.SubprocessError) as error:
                    self.add(source(item), error)
        return results


def run(*command, stdin=None, env=None):
    """Runs a program, with `env` added to its environment, and returns all that it printed."""
    done = subprocess.run([str(word) for word in command], input=stdin, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=300, env=env and {**os.environ, **env})
    output = done.stdout.decode(errors="replace")
    if done.returncode != 0:
        raise ValueError(f"{command[0]} failed: {' '.join(output.split())[:300]}")
    return output


def cached(recipe, inputs, suffix, make):
    """The file that make(path) writes, kept under the hash of its inputs and of the module `recipe`.

    Work trees share the cache. An entry appears by renaming, so a reader sees a whole file or none.
    """
    entry = CACHE / (hashlib.sha1(Path(recipe).read_bytes() + repr(inputs).encode()).hexdigest() + suffix)
    if not entry.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            made = Path(scratch) / entry.name
            make(made)
            made.replace(entry)
    return entry


def unique(items, errors):
    """The items in order of name, with an error for each name that two different files were rendered for."""
    by_name = {}
    for item in items:
        first = by_name.setdefault(item.name, item)
        if first.file != item.file:
            errors.add(item.source, f'"{item.name}" is already defined in {os.path.relpath(first.source)}')
    return [by_name[name] for name in sorted(by_name)]
