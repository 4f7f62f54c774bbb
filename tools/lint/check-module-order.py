#!/usr/bin/env python3
"""Holds the shipped code's includes to the order of its parts:

    app -> Classes -> plugins -> engine -> SDL
    inside the engine: sdl -> platform -> ui -> input, actions -> scene -> render -> core

A part includes its own headers and those of the parts below it, never one above it: an engine
module includes no module above it (actions and input, side by side, include neither the other),
the engine includes nothing of the plugins, the game or the app, the plugins nothing of the game
or the app, the game nothing of the app. A module's internal headers (engine/MODULE/src/) are
included by that module alone. SDL's headers are included by the engine's SDL layer alone, and
emscripten's by it and the browser's entry point (app/web/). Every engine module folder is one of
the order's, and engine/CMakeLists.txt links each module only with modules below it.

Tests, benchmarks and fuzz targets may include anything. An include is matched to a file of the
tree as the build would find it; an include in angle brackets that names no file of the tree (the
standard library, RapidJSON) is no part's, and a quoted one must name a file of the tree.

Usage: tools/lint/check-module-order.py [SOURCE_ROOT]   (default: this repository)
Prints each include against the order as FILE:LINE: TEXT: WHY; exits 1 if there is any.
"""
import re
import sys
from pathlib import Path

# The engine's modules from the bottom up; the modules of one level include neither the other.
LEVELS = [("core",), ("render",), ("scene",), ("actions", "input"), ("ui",), ("platform",), ("sdl",)]
LEVEL = {module: level for level, modules in enumerate(LEVELS) for module in modules}
# The parts beside the engine, each with the parts it may include besides its own.
ENGINE_BUT_SDL = {f"engine/{module}" for module in LEVEL if module != "sdl"}
OUTSIDE = {
    "plugins": ENGINE_BUT_SDL,
    "Classes": ENGINE_BUT_SDL | {"plugins"},
    "app": {f"engine/{module}" for module in LEVEL} | {"plugins", "Classes"},
}
# Libraries of a platform, with the parts that may include them.
PLATFORM_LIBRARIES = {
    "SDL": (re.compile(r"^(SDL2/|SDL[_.])"), {"engine/sdl"}),
    "emscripten": (re.compile(r"^emscripten[/.]"), {"engine/sdl", "app/web"}),
}
SOURCE_SUFFIXES = {".cpp", ".hpp", ".h", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
MODULE_CALL = re.compile(r"vt_engine_module\(\s*(\w+)([^)]*)\)")


def part_of(relative):
    """The part a file of the tree belongs to ("engine/scene", "Classes", ...), or None."""
    parts = relative.parts
    if len(parts) >= 3 and parts[0] == "engine":
        return f"engine/{parts[1]}"
    if len(parts) >= 2 and parts[0] in OUTSIDE:
        return parts[0]
    return None


def internal_module(relative):
    """The engine module whose internal headers hold this file, or None."""
    parts = relative.parts
    if len(parts) >= 4 and parts[0] == "engine" and parts[2] == "src":
        return parts[1]
    return None


def resolve(root, including, written):
    """The file of the tree that `#include written` in `including` reaches, as the build's include
    folders would find it (relative to root), or None."""
    candidates = [including.parent / written]
    module = internal_module(including.relative_to(root))
    if module:
        candidates.append(root / "engine" / module / "src" / written)
    first = Path(written).parts[0]
    if first == "engine" and len(Path(written).parts) > 2:
        candidates.append(root / "engine" / Path(written).parts[1] / "include" / written)
    candidates += [root / "plugins/include" / written, root / "Classes" / written, root / "app/src" / written,
                   root / "app/web" / written]
    for candidate in candidates:
        if candidate.is_file():
            found = candidate.resolve()
            return found.relative_to(root) if found.is_relative_to(root) else None
    return None


def against_order(part, other):
    """Why a file of `part` may not include a header of `other` ("above it", "beside it"), or None
    when it may."""
    if part == other or any(p.startswith("engine/") and p[len("engine/"):] not in LEVEL for p in (part, other)):
        return None  # the same part, or a folder outside the order (reported as such)
    if part.startswith("engine/"):
        if not other.startswith("engine/"):
            return "above it"
        mine, theirs = LEVEL[part[len("engine/"):]], LEVEL[other[len("engine/"):]]
        return None if theirs < mine else "beside it" if theirs == mine else "above it"
    return None if other in OUTSIDE[part] else "above it"


def library_part(path):
    """The part whose rules a file follows for the platform's libraries: "app/web" for the
    browser's entry point, else its part."""
    part = part_of(path)
    return "app/web" if path.parts[:2] == ("app", "web") else part


def check_file(root, path, findings):
    relative = path.relative_to(root)
    part = part_of(relative)
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), start=1):
        match = INCLUDE.match(line)
        if not match:
            continue
        written = match.group(2)
        where = f"{relative}:{number}: {line.strip()}"
        for library, (pattern, allowed) in PLATFORM_LIBRARIES.items():
            if pattern.match(written) and library_part(relative) not in allowed:
                findings.append(f"{where}: {part} includes {library}, which only {' and '.join(sorted(allowed))} may")
        target = resolve(root, path, written)
        if target is None:
            # A quoted include names a header of the tree (or a platform library's).
            if match.group(1) == '"' and not any(p.match(written) for p, _ in PLATFORM_LIBRARIES.values()):
                findings.append(f"{where}: names no header of the tree")
            continue
        other = part_of(target)
        if other is None:
            findings.append(f"{where}: {part} includes {target}, which is no shipped part")
            continue
        owner = internal_module(target)
        if owner and part != f"engine/{owner}":
            findings.append(f"{where}: {part} includes an internal header of engine/{owner}")
        elif why := against_order(part, other):
            findings.append(f"{where}: {part} includes {other}, which is {why}")


def check_modules(root, findings):
    """Every engine module folder is in the order, and CMake links each only with lower ones."""
    engine = root / "engine"
    if not engine.is_dir():
        return
    for folder in sorted(p for p in engine.iterdir() if p.is_dir()):
        if folder.name not in LEVEL:
            findings.append(f"engine/{folder.name}/: a folder of the engine that is no module of the order "
                            f"(tools/lint/check-module-order.py)")
    cmake = engine / "CMakeLists.txt"
    if not cmake.is_file():
        return
    text = cmake.read_text()
    for match in MODULE_CALL.finditer(text):
        name, rest = match.group(1), match.group(2).split()
        links = rest[rest.index("LINKS") + 1:] if "LINKS" in rest else []
        links = links[:next((i for i, word in enumerate(links) if word.isupper()), len(links))]
        line = text.count("\n", 0, match.start()) + 1
        for link in links:
            if name not in LEVEL or link not in LEVEL or LEVEL[link] >= LEVEL[name]:
                findings.append(f"engine/CMakeLists.txt:{line}: {name} links {link}, which is not below it")


def main():
    if len(sys.argv) > 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(sys.argv[1] if len(sys.argv) == 2 else Path(__file__).resolve().parents[2]).resolve()
    findings = []
    check_modules(root, findings)
    for top in ["engine", *OUTSIDE]:
        folder = root / top
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file() and part_of(path.relative_to(root)):
                check_file(root, path, findings)
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
