#!/usr/bin/env python3
"""Writes the rivals' routes into the world scenes: a navigation surface, one parkour area per
room (start, the middle by the blocks or over a block, the far end), suicide points, a jump link
across to the next room, and a climb over Block 1. Geometry that never moves is marked static.
Edits are textual and additive so other content in the files stays as it is; run it again after
changing the room layout (it replaces its own block between the markers)."""
import json
import re
import sys

BEGIN = "    // -- rival routes (tools/rival_routes.py) --"
END = "    // -- end of rival routes --"

WORLDS = {
    "content/Scenes/World 1.json": 4,
    "content/Scenes/World 2.json": 5,
}


def obj(d):
    return "    " + json.dumps(d, separators=(", ", ": ")) + ","


def room_objects(i, rooms, base_id):
    """Objects of room i (1-based): the area and its groups, points, links."""
    h = 1.5 * (i - 1)
    z0 = 20.0 * (i - 1)
    ids = iter(range(base_id, base_id + 100))
    out = []
    area_id = next(ids)

    def point(name, p):
        pid = next(ids)
        out.append({"id": pid, "name": name, "tag": "AreaPoint", "position": p})
        return pid

    def group(name, points, nxt=(), suicide=()):
        gid = next(ids)
        pts = [point(f"R{i} {name} P{k}", p) for k, p in enumerate(points)]
        out.append({"id": gid, "name": f"R{i} AreaPointGroup {name}", "components": [{
            "$type": "AreaPointGroup", "Points": [{"ref": p} for p in pts],
            "NextGroups": [{"ref": n} for n in nxt], "SuicidePoints": [{"ref": s} for s in suicide]}]})
        return gid

    # Suicide points: off the left edge, and into the side of Block 2.
    fall = next(ids)
    out.append({"id": fall, "name": f"R{i} SuicidePoints Fall", "position": [-4.6, h, z0 + 11],
                "components": [{"$type": "BotSuicidePoint", "SuicideType": "Fall"}]})
    crash = next(ids)
    out.append({"id": crash, "name": f"R{i} SuicidePoints Crash", "position": [3, h, z0 + 9.6],
                "components": [{"$type": "BotSuicidePoint", "SuicideType": "Crash", "CrashDistance": 1.2}]})

    links = []
    # The far end: by the jump across to the next room (none after the last room).
    end = group("End", [[3.6, h, z0 + 15.2], [2.8, h, z0 + 15.0]])
    # Over Block 1: climbed at the front, down behind it.
    top = group("Block", [[-3, h, z0 + 10]], nxt=[end])
    walk = group("Middle", [[1.2, h, z0 + 7.5], [0.5, h, z0 + 12.5]], nxt=[end], suicide=[fall, crash])
    first = group("Start", [[-1.5, h, z0 + 3.5], [1.5, h, z0 + 3.5], [0, h, z0 + 4.5]],
                  nxt=[walk, walk, top], suicide=[fall])

    climb_point = next(ids)
    out.append({"id": climb_point, "name": f"R{i} Climb Point", "position": [-3, h + 1.2, z0 + 7.3]})
    climb = next(ids)
    out.append({"id": climb, "name": f"R{i} Climb Block 1", "position": [-3, h, z0 + 8], "components": [
        {"$type": "NavMeshLink", "startPoint": [0, 0, -1.6], "endPoint": [0, 0, 1.9], "bidirectional": False,
         "width": 0.6},
        {"$type": "ClimbLink", "ClimbType": "Normal", "ClimbPoint": {"ref": climb_point}}]})
    links.append(climb)
    if i < rooms:
        gap = next(ids)
        out.append({"id": gap, "name": f"R{i} Jump To Room {i + 1}", "position": [3.6, h, z0 + 18], "components": [
            {"$type": "NavMeshLink", "startPoint": [0, 0, -2.4], "endPoint": [0, 1.5, 2.4], "bidirectional": False,
             "width": 1},
            {"$type": "OffMeshLinkExtension", "BonusForce": 0.6}]})
        links.append(gap)
    out.append({"id": area_id, "name": f"Parkour Area {i}", "components": [{
        "$type": "ParkourArea", "FirstPointGroup": {"ref": first},
        "links": [{"ref": l} for l in links]}]})
    return area_id, out


def static_names(rooms):
    names = []
    for i in range(1, rooms + 1):
        names += [f"Room {i}", f"Room {i} Block 1", f"Room {i} Block 2", f"Ramp {i}", f"Ramp {i} Base"]
    return names


def main():
    for path, rooms in WORLDS.items():
        text = open(path).read()
        text = re.sub(re.escape(BEGIN) + r".*?" + re.escape(END) + r"\n", "", text, flags=re.S)
        for name in static_names(rooms):
            text = re.sub(r'("name": "%s",)\n(?!\s*"static")' % re.escape(name),
                          r'\1\n      "static": true,\n', text)
        areas, objects = [], []
        for i in range(1, rooms + 1):
            area, objs = room_objects(i, rooms, 1600 + 100 * i)
            areas.append(area)
            objects += objs
        objects.append({"name": "Navigation", "components": [{
            "$type": "NavMeshSurface", "settings": {"agentRadius": 0.35, "agentHeight": 1.8, "agentClimb": 0.4,
                                                     "agentSlope": 40, "cellSize": 0.15, "cellHeight": 0.1,
                                                     "tileSize": 64}}]})
        block = "\n".join([BEGIN] + [obj(o) for o in objects] + [END]) + "\n"
        # The manager's list of areas, beside its rooms.
        area_refs = '"areas": [%s],' % ", ".join('{ "ref": %d }' % a for a in areas)
        text = re.sub(r'\n\s*"areas": \[[^\]]*\],', "", text)
        text = text.replace('"$type": "CheckPointManagerZ",', '"$type": "CheckPointManagerZ",\n          ' + area_refs, 1)
        # Ahead of the first object, so the list's own last element keeps its closing.
        text = text.replace('"objects": [\n', '"objects": [\n' + block, 1)
        open(path, "w").write(text)


if __name__ == "__main__":
    sys.exit(main())
