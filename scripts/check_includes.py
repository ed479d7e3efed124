#!/usr/bin/env python3
"""Fails on an include that points the wrong way between layers, lets a wrapped library out of its folders, or closes
a circle of headers."""

import re
import sys
from pathlib import Path

# Each layer, and the layers below it.
LAYERS = {
    "engine": [],
    "vendors": ["engine"],
    "game": ["vendors", "engine"],
    "backend": ["engine"],
    "app": ["game", "vendors", "backend", "engine"],
}

# Each wrapped library: a pattern for its headers, and the folders that wrap it.
LIBRARIES = {
    "SDL": (r"SDL", ["engine/render", "engine/input", "engine/device"]),
    "OpenGL": (r"(GLES\d|EGL|GL|KHR)/", ["engine/render"]),
    "Bullet": (r"bullet/|bt[A-Z]|Bullet|LinearMath/", ["engine/physics"]),
    "Recast": (r"recastnavigation/|Recast|Detour", ["engine/navigation"]),
    "OpenAL": (r"AL/|al[a-z]{0,3}\.h", ["engine/audio"]),
    "libsndfile": (r"sndfile", ["engine/audio"]),
    "FreeType": (r"ft2build|freetype", ["engine/widgets", "engine/render"]),
    "libcurl": (r"curl/", ["engine/web"]),
    "OpenSSL": (r"openssl/", ["engine/base"]),
    "ENet": (r"enet/", ["engine/realtime", "backend/relay"]),
    "RapidJSON": (r"rapidjson/", ["engine/value"]),
    "libyaml": (r"yaml\.h", ["engine/content"]),
    "PhysicsFS": (r"physfs", ["engine/content"]),
    "zlib": (r"zlib\.h", ["engine/base", "engine/content"]),
    "ICU": (r"unicode/", ["engine/base", "engine/device"]),
    "cpp-httplib": (r"httplib", ["backend"]),
    "SQLite": (r"sqlite3", ["backend"]),
    "CLI11": (r"CLI/", ["app"]),
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')


class Sources:
    """The includes of every file, by its path counted from src/."""

    def __init__(self, root):
        self.includes = {}
        for file in sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp")):
            lines = enumerate(map(INCLUDE.match, file.read_text(encoding="utf-8").splitlines()), 1)
            self.includes[file.relative_to(root)] = [(number, *found.groups()) for number, found in lines if found]
        self.reached = {}

    def libraries_behind(self, header):
        """The wrapped libraries that including this header brings in, also through further headers of ours."""
        if header not in self.reached:
            found = self.reached[header] = set()
            if Path(header) in self.includes:
                for _, _, inner in self.includes[Path(header)]:
                    found |= self.libraries_behind(inner)
            else:
                found |= {name for name, (pattern, _) in LIBRARIES.items() if re.match(pattern, header)}
        return self.reached[header]

    def find_fault(self, path, bracket, header):
        # The wrapping folders may share a library through private headers, which nobody else can then include.
        for library in sorted(self.libraries_behind(header)):
            folders = LIBRARIES[library][1]
            if not any(path.is_relative_to(folder) for folder in folders):
                return f"brings in {library}, which only the .cpp files of {', '.join(folders)} may see"

        layer, target = path.parts[0], header.split("/")[0]
        if target not in LAYERS or ".." in header.split("/"):
            return "the path must be counted from src/" if bracket == '"' else None
        if target != layer and target not in LAYERS.get(layer, []):
            return f"{layer} must not include {target}"
        return None


    def find_circles(self):
        """Each circle of our headers that include one another, once, from the first of them in sorted order."""
        inner = {
            path: [Path(header) for _, _, header in includes if Path(header) in self.includes]
            for path, includes in self.includes.items()
            if path.suffix == ".h"
        }
        circles, finished, trail = [], set(), []

        def walk(header):
            trail.append(header)
            for included in inner.get(header, []):
                if included in trail:
                    circles.append(trail[trail.index(included) :] + [included])
                elif included not in finished:
                    walk(included)
            trail.pop()
            finished.add(header)

        for header in inner:
            if header not in finished:
                walk(header)
        return circles


def main():
    sources = Sources(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src")
    faults = [
        f"src/{path}:{number}: {header}: {fault}"
        for path, includes in sources.includes.items()
        for number, bracket, header in includes
        if (fault := sources.find_fault(path, bracket, header))
    ]
    faults += [
        f"src/{circle[0]}: includes itself through {' -> '.join(map(str, circle[1:]))}; "
        "declare a type ahead, or give it a header of its own"
        for circle in sources.find_circles()
    ]
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
