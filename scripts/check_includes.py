#!/usr/bin/env python3
"""Fails on an include that points the wrong way between layers, or lets a wrapped library out of its folders."""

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


def find_fault(path, bracket, header):
    """What is wrong with one include of the file at `path`, which is counted from src/; None if nothing is."""
    for library, (pattern, folders) in LIBRARIES.items():
        if bracket == "<" and re.match(pattern, header):
            if path.suffix == ".cpp" and any(path.is_relative_to(folder) for folder in folders):
                return None
            return f"{library} is for the .cpp files of {', '.join(folders)} only"

    layer, target = path.parts[0], header.split("/")[0]
    if target in LAYERS:
        if ".." in header.split("/"):
            return "the path must not go up"
        if target != layer and target not in LAYERS.get(layer, []):
            return f"{layer} must not include {target}"
    elif bracket == '"':
        return "the path must be counted from src/"
    return None


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    faults = 0
    for file in sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp")):
        path = file.relative_to(root)
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            fault = include and find_fault(path, *include.groups())
            if fault:
                print(f"src/{path}:{number}: {include[2]}: {fault}", file=sys.stderr)
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
