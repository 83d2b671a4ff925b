#!/usr/bin/env python3
"""Writes the worlds: `build.py` for all, `build.py 2` for one (the list of worlds is always
rewritten with every world). `build.py --check` writes nothing and fails when a generated file
differs from what is in content (a hand edit, or a world file changed without a build)."""
import importlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import worldgen  # noqa: E402

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))
WORLDS = ["world1", "world2", "world3"]


def generate(worlds, wanted=(), content=CONTENT):
    """The files of the wanted worlds (all when empty), checked, by content path."""
    names = {}
    for w in worlds:
        for r in w.rooms:
            if r.name in names:
                raise worldgen.WorldGenError("room name %r in %s and %s" % (r.name, names[r.name], w.name))
            names[r.name] = w.name
    files = {}
    for w in worlds:
        if not wanted or w.number in wanted:
            files.update(w.build(content))
    files["Datas/_List/Worlds.json"] = json.dumps({
        "$type": "ListWorldDataZ", "ID": "worlds", "Name": "Worlds",
        "Datas": ["Datas/Worlds/" + w.wid for w in worlds]}, indent=2) + "\n"
    worldgen.check_paths(content, files)
    return files


def main(argv):
    check = "--check" in argv
    wanted = [int(a.replace("world_", "").replace("world", "")) for a in argv[1:] if a != "--check"]
    worlds = [importlib.import_module(m).WORLD for m in WORLDS]
    files = generate(worlds, wanted)
    if check:
        stale = []
        for path, text in sorted(files.items()):
            full = os.path.join(CONTENT, path)
            if not os.path.exists(full) or open(full).read() != text:
                stale.append(path)
        if stale:
            print("worldgen: out of date (run tools/worldgen/build.py): %s" % ", ".join(stale), file=sys.stderr)
            return 1
        print("worldgen: %d files up to date" % len(files))
        return 0
    worldgen.write(CONTENT, files)
    print("worldgen: wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (worldgen.WorldGenError, ValueError) as err:
        print("worldgen: error: %s" % err, file=sys.stderr)
        sys.exit(1)
