"""The world generator: what a room lays out, the faults it refuses, and the shipped worlds
being what their files generate."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.environ.get("WORLDGEN") or os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "worldgen")
sys.path.insert(0, HERE)
import worldgen as wg  # noqa: E402
from build import CONTENT, generate  # noqa: E402


def theme():
    return wg.Theme("T", ground="#111111", wall="#222222", accent="#333333", trim="#444444",
                    pit="#555555", ice="#666666", water="#777777", sky_top="#000000",
                    sky_horizon="#000000", sky_bottom="#000000", fog="#000000", ambient="#000000",
                    light="#FFFFFF")


def world(rooms, number=1, gate="end"):
    return wg.World(number, "World %d" % number, theme(), rooms, gate=gate)


def button_room(name="B"):
    return wg.Room(name, [wg.TogglerBridge(2.0, button=True)])


def scene_objects(files, number=1):
    text = files["Scenes/World %d.json" % number]
    return json.loads(wg.strip_comments(text))["objects"]


def by_type(objects, type_):
    return [o for o in objects for c in o.get("components", []) if isinstance(c, dict) and c.get("$type") == type_]


class LayoutTest(unittest.TestCase):
    def setUp(self):
        self.w = world([wg.Room("A", [wg.Flat(6), wg.Gap(2.0, rise=0.5), wg.Ledge(1.6)]), button_room()])
        self.files = self.w.build(CONTENT)
        self.objects = scene_objects(self.files)

    def test_rooms_follow_one_another_and_each_has_its_area(self):
        manager = by_type(self.objects, "CheckPointManagerZ")[0]["components"][0]
        checkpoints = [o for o in self.objects if o.get("prefab") == "Prefabs/CheckPoint"]
        self.assertEqual([{"ref": c["id"]} for c in checkpoints], manager["rooms"])
        areas = by_type(self.objects, "ParkourArea")
        self.assertEqual([{"ref": a["id"]} for a in areas], manager["areas"])
        # Room B starts where room A ended, 0.5 + 1.6 m higher.
        self.assertAlmostEqual(checkpoints[1]["position"][1], 2.1 + 0.1)
        self.assertGreater(checkpoints[1]["position"][2], checkpoints[0]["position"][2] + 6 + 2 + 4)

    def test_route_chains_its_groups_and_ends_without_next(self):
        groups = {o["id"]: o["components"][0] for o in by_type(self.objects, "AreaPointGroup")}
        area = by_type(self.objects, "ParkourArea")[0]["components"][0]
        seen, g = [], area["FirstPointGroup"]["ref"]
        while True:
            seen.append(g)
            nxt = groups[g]["NextGroups"]
            if not nxt:
                break
            self.assertEqual(len(nxt), 1)
            g = nxt[0]["ref"]
        names = [o["name"] for o in self.objects if o.get("id") in seen]
        self.assertEqual(names[0], "A AreaPointGroup Start")
        self.assertEqual(names[-1], "A AreaPointGroup End")

    def test_gap_has_its_dead_zone_and_jump_link_and_ledge_its_climb(self):
        pits = [o for o in self.objects if o.get("tag") == "DeadGround" and o["name"].startswith("A ")]
        self.assertEqual(len(pits), 1)
        self.assertNotIn("static", pits[0], "dead zones stay out of the navigation mesh")
        self.assertIn("DeadlyStreamZ", [c["$type"] for c in pits[0]["components"]], "landing kills")
        area_links = {l["ref"] for l in by_type(self.objects, "ParkourArea")[0]["components"][0]["links"]}
        jumps = [o for o in by_type(self.objects, "OffMeshLinkExtension") if o["id"] in area_links]
        climbs = [o for o in by_type(self.objects, "ClimbLink") if o["id"] in area_links]
        self.assertEqual([o["name"] for o in jumps], ["A Jump Gap"])
        self.assertEqual([o["name"] for o in climbs], ["A Climb Ledge"])
        start, end = jumps[0]["components"][0]["startPoint"], jumps[0]["components"][0]["endPoint"]
        self.assertAlmostEqual(end[1] - start[1], 0.5)

    def test_ids_stay_in_the_worlds_range_and_geometry_is_static(self):
        ids = [o["id"] for o in self.objects if "id" in o]
        self.assertEqual(len(ids), len(set(ids)))
        self.assertTrue(all(10000 <= i < 20000 for i in ids))
        floors = [o for o in self.objects if o["name"] in ("A Run", "A Landing", "A Ledge")]
        self.assertEqual(len(floors), 3)
        self.assertTrue(all(o.get("static") for o in floors))

    def test_last_room_ends_at_the_gate_and_records_follow(self):
        self.assertEqual(len([o for o in self.objects if o.get("prefab") == "Prefabs/EndGate"]), 1)
        rec = json.loads(self.files["Datas/Worlds/world_1.json"])
        self.assertEqual(rec["Datas"], ["Datas/Rooms/w1_room1", "Datas/Rooms/w1_room2"])
        room1 = json.loads(self.files["Datas/Rooms/w1_room1.json"])
        room2 = json.loads(self.files["Datas/Rooms/w1_room2.json"])
        self.assertEqual((room1["DefaultUnlocked"], room1["ShowSpeedBooster"]), (True, False))
        self.assertEqual((room2["DefaultUnlocked"], room2["ShowSpeedBooster"]), (False, True))


class BadRef(wg.Segment):
    length = 2.0

    def emit(self, e):
        e.floor("Bad", e.z, e.z + 2, e.y)
        e.add({"name": e.name("Dangling"), "components": [{"$type": "X", "target": {"ref": 42}}]})


class FaultTest(unittest.TestCase):
    def test_faults_are_refused_with_what_is_wrong(self):
        cases = [
            ("gap beyond a jump", lambda: world([wg.Room("A", [wg.Gap(3.5)]), button_room()]), "gap 3.5"),
            ("ledge beyond the hands", lambda: world([wg.Room("A", [wg.Ledge(2.6)])]), "ledge of 2.6"),
            ("step beyond a jump", lambda: world([wg.Room("A", [wg.Steps(2, 1.4)])]), "step of 1.4"),
            ("beam too narrow for rivals", lambda: world([wg.Room("A", [wg.Beam(6, width=0.8)])]), "beam of 0.8"),
            ("no map button", lambda: world([wg.Room("A", [wg.Flat(4)])]), "0 map buttons"),
            ("two map buttons", lambda: world([button_room("A"), button_room("B")]), "2 map buttons"),
            ("dangling reference", lambda: world([wg.Room("A", [BadRef()]), button_room()]), "id 42"),
            ("room names repeat", lambda: world([button_room("A"), wg.Room("A", [wg.Flat(4)])]), "room name 'A'"),
            ("missing asset", lambda: world([wg.Room("A", [wg.TrapLane(6, (("Nope", 0, 3),))]),
                                              button_room()]), "Prefabs/Mechanisms/Nope"),
        ]
        for label, make, message in cases:
            with self.subTest(label):
                with self.assertRaises(wg.WorldGenError) as err:
                    generate([make()])
                self.assertIn(message, str(err.exception))

    def test_room_name_repeated_across_worlds_is_refused(self):
        with self.assertRaises(wg.WorldGenError) as err:
            generate([world([button_room("A")], 1, "world_2"), world([button_room("A")], 2)])
        self.assertIn("'A'", str(err.exception))


class ShippedTest(unittest.TestCase):
    def test_shipped_worlds_are_what_their_files_generate(self):
        out = subprocess.run([sys.executable, os.path.join(HERE, "build.py"), "--check"],
                             capture_output=True, text=True)
        self.assertEqual(out.returncode, 0, out.stderr)


if __name__ == "__main__":
    unittest.main()
