"""World 2's own segments: the harbour's ferry, floes on freezing water, gusts, plate-worked gates,
a timed bridge, a lobster on the pier, and a bomb for the sea wall."""
from worldgen import WIDTH, Segment, TogglerBridge, WorldGenError, jump_reach, r3


def bezier(ctrl, t):
    """The point at t of the cubic curve through four (x, z) control points."""
    u = 1 - t
    w = (u * u * u, 3 * t * u * u, 3 * t * t * u, t * t * t)
    return (sum(k * c[0] for k, c in zip(w, ctrl)), sum(k * c[1] for k, c in zip(w, ctrl)))


def freezing_water(e, z0, z1, top, width=WIDTH + 6):
    """Water too cold to swim: touching it ends the run (rivals' falls end there too)."""
    e.box("Freezing Water", [0, top - 0.25, (z0 + z1) / 2], [width, 0.5, z1 - z0], e.mat("Sea"),
          static=False, components=[{"$type": "DeadlyStreamZ"}])


class Ferry(Segment):
    """A dock, a boat that sails across the harbour once stepped aboard, and the far dock."""

    def __init__(self, crossing=16.0, land=4.0, coins=3):
        self.crossing, self.land, self.n = crossing, land, coins
        # Near dock 3 m, the boat's stern to its origin 2.6 m, its bow 4 m ahead of it.
        self.length = 3.0 + 2.6 + crossing + 4.0 + land

    def emit(self, e):
        z, y = e.z, e.y
        d = self.crossing
        e.floor("Near Dock", z, z + 3.0, y, material=e.mat("Wood"))
        boat = z + 5.6
        far = boat + d + 4.0
        e.floor("Far Dock", far, z + self.length, y, material=e.mat("Wood"))
        freezing_water(e, z + 3.0, far, y - 1.4)
        # The course is a curve through four control points, sampled at the ferry's five route
        # points; the creator keeps the curve for whoever edits it.
        ctrl = [(0, 0), (3.0, d / 3), (0, 2 * d / 3), (0, d)]
        route = [bezier(ctrl, k / 4) for k in range(5)]
        ferry = e.prefab("Prefabs/Mechanisms/Ship", "Ferry", [0, y, boat], ident=True, overrides={
            "Route/P%d" % k: {"position": r3([x, 0, dz])} for k, (x, dz) in enumerate(route) if k})
        ids = [e.new_id() for _ in ctrl]
        e.add({"name": e.name("Ferry Course"), "position": r3([0, y, boat]), "components": [
            {"$type": "BizierPointCreator", "pointParents": {"ref": ferry, "path": "Route"},
             "controlPoints": [{"ref": i} for i in ids], "numOfPoint": len(route)}],
            "children": [{"id": i, "name": "C%d" % k, "position": r3([x, 0, dz])}
                         for k, (i, (x, dz)) in enumerate(zip(ids, ctrl))]})
        # A gull keeps to the ferry's flag all the way over.
        e.add({"name": e.name("Gull"), "position": r3([0, y + 3.5, boat]),
               "components": [{"$type": "FollowTransformObjectZ",
                               "followTransform": {"ref": ferry, "path": "Boat/Flag"}}],
               "children": [{"name": "Body", "position": [0, 0.5, 0], "scale": [0.35, 0.3, 0.6], "components": [
                                {"$type": "MeshRenderer", "mesh": "Primitives/Sphere", "materials": [e.mat("Trim")]}]},
                            {"name": "Wings", "position": [0, 0.6, 0], "scale": [1.4, 0.05, 0.3], "components": [
                                {"$type": "MeshRenderer", "mesh": "Primitives/Box", "materials": [e.mat("Wall")]}]},
                            {"name": "Beak", "position": [0, 0.55, 0.35], "scale": [0.1, 0.08, 0.2], "components": [
                                {"$type": "MeshRenderer", "mesh": "Primitives/Box", "materials": [e.mat("Accent")]}]}]})
        # How many get across.
        e.box("Crossed", [0, y + 1.5, far + 1.5], [WIDTH, 3, 1], None, static=False, trigger=True,
              components=[{"$type": "PlayerEnterTrackingZ", "eventName": "ferry_crossed"}])
        # Rivals leap the harbour on their own, by old piles too far apart for a person's jump
        # and clear of the ferry's course; each leap stays within the mesh's neighbouring tiles.
        # Each leap lands on a pile's near side and the next leaves from its far side.
        ends, starts = [], [[0, y, z + 2.4]]
        for k in (1, 2):
            pz = z + 3.0 + (far - z - 3.0) * k / 3
            e.box("Pile %d" % k, [-3.8, y - 3.0, pz], [2.4, 6.0, 2.4], e.mat("Wood"),
                  mesh="Primitives/Cylinder")
            ends.append([-3.8, y, pz - 0.5])
            starts.append([-3.8, y, pz + 0.5])
        ends.append([0, y, far + 0.8])
        for k in range(3):
            e.jump_link("Ferry %d" % (k + 1), starts[k], ends[k], bonus=1.5, width=1.0)
        # The autopilot boards, rides to the course's end and walks off over the bow.
        e.hint("Board", [0, y, z + 2.4], [0, y, boat - 0.6], walk=True)
        e.hint("Land", [0, y, boat + d - 0.6], [0, y, far + 1.5], walk=True)
        e.group("Far Dock", [[0, y, far + 1.6]], suicide=[e.suicide([0, y, z + 2.8])])
        if self.n:
            e.coins(boat + 2, boat + d, self.n, y + 0.4)


class Floes(Segment):
    """Floes across freezing water, jumped one to the next: `kinds` from "Collapse" (shakes, then
    sinks), "Glass" (thin ice that cracks soon after a landing) or "Floe" (solid). A "Vanish" decoy floats beside every other floe."""

    PREFAB = {"Collapse": "CollapseFloor", "Glass": "Glass"}

    def __init__(self, kinds=("Floe", "Glass", "Collapse", "Floe"), gap=1.6, decoys=True, coins=1):
        if gap + 0.6 > jump_reach(0):
            raise WorldGenError("floes %.1f m apart: a jump reaches %.1f m" % (gap, jump_reach(0)))
        self.kinds, self.gap, self.decoys, self.n = kinds, gap, decoys, coins
        self.length = len(kinds) * (3.0 + gap) + gap

    def emit(self, e):
        z, y = e.z, e.y
        freezing_water(e, z - 0.5, z + self.length + 0.5, y - 1.5)
        for k, kind in enumerate(self.kinds):
            z0 = z + self.gap + k * (3.0 + self.gap)
            c = [0, y, z0 + 1.5]
            what = "%s %d" % (kind, k + 1)
            if kind == "Floe":
                e.floor(what, z0, z0 + 3.0, y, width=3.0, material=e.mat("Ice"))
            elif kind == "Glass":
                e.prefab("Prefabs/Mechanisms/Glass", what, [0, y - 0.1, z0 + 1.5],
                         components={"GlassZ": {"timeFade": 0.9, "timeRegen": 2.0}})
            else:
                e.prefab("Prefabs/Mechanisms/" + self.PREFAB[kind], what, [0, y - 0.2, z0 + 1.5])
            if kind in self.PREFAB:
                # Rivals' mesh takes in the floes that give way; the stand-in itself stays off.
                e.add({"name": e.name(what + " Navigation"), "active": False,
                       "position": r3([0, y - 0.1, z0 + 1.5]), "scale": [3, 0.2, 3],
                       "components": [{"$type": "BoxCollider"}, {"$type": "NavmeshBakeOnlyZ"}]})
            if self.decoys and k % 2 == 1:
                e.prefab("Prefabs/Mechanisms/VanishFloor", "Decoy %d" % (k + 1), [-4.0, y - 0.15, z0 + 1.5])
            e.jump_link("Floe %d" % (k + 1), [0, y, z0 - self.gap - 0.4], [0, y, z0 + 0.8], bonus=0.6,
                        width=1.5)
            e.group("Floe %d" % (k + 1), [c])
            if self.n:
                e.coin_arc(z0 - self.gap, z0, y, y, self.n)
        end = z + self.length
        e.floor("Floes Shore", end - self.gap, end, y, material=e.mat("Ice"))
        e.jump_link("Shore", [0, y, end - self.gap - 0.4 - self.gap], [0, y, end - self.gap + 0.6],
                    bonus=0.6, width=1.5)


class GustBridge(Segment):
    """A narrow bridge over freezing water with a gust blowing across it from a blower."""

    def __init__(self, length=10.0, width=2.4, force=6.0, coins=3):
        self.length, self.width, self.force, self.n = length, width, force, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Gust Bridge", z, z + self.length, y, width=self.width, material=e.mat("Wood"),
                thick=0.5)
        freezing_water(e, z, z + self.length, y - 3)
        # The volume's forward axis is the wind's: turned to blow towards +x.
        e.box("Gust", [0, y + 1.2, z + self.length / 2], [self.length - 2, 2.4, 8], None, static=False,
              trigger=True, rotation=[0, 90, 0],
              components=[{"$type": "EnvironmentForceZ", "constForce": self.force}])
        e.box("Blower Housing", [-4.6, y + 0.2, z + self.length / 2], [1.2, 2.4, 3.0], e.mat("Wall"),
              collider=False, static=False)
        # Streamers on poles show which way the wind blows.
        for k in range(3):
            zz = z + 2 + k * (self.length - 4) / 2
            e.box("Streamer Pole %d" % k, [self.width / 2 + 0.3, y + 1.0, zz], [0.08, 2.0, 0.08], e.mat("Trim"),
                  collider=False)
            e.box("Streamer %d" % k, [self.width / 2 + 0.9, y + 1.9, zz], [1.2, 0.15, 0.04], e.mat("Accent"),
                  collider=False)
        # Short of the end: a rival stopping at a climb's foot does not take the climb.
        e.group("Gust Bridge", [[0, y, z + self.length - 2.0]],
                suicide=[e.suicide([self.width / 2 + 0.5, y, z + self.length / 2])])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y, x=-0.3)


class SluiceGates(Segment):
    """A run closed by two barriers, each opened by the plate before it: a barred gate (it
    goes), then a lamp barrier (its lamp lights as it goes); a last plate sets the pump wheel
    turning."""

    def __init__(self, length=14.0, coins=3):
        self.length, self.n = length, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Sluice", z, z + self.length, y)
        for k, (kind, prefab) in enumerate((("Gate", "Gate"), ("Barrier", "GroupGate"))):
            gz = z + 5 + k * 6
            g = e.prefab("Prefabs/Mechanisms/" + prefab, "Sluice %s" % kind, [0, y, gz], ident=True)
            e.prefab("Prefabs/Mechanisms/PressurePlate", "%s Plate" % kind, [0, y, gz - 2.5],
                     components={"CollapseGroundZ": {"toggler": {"ref": g}}})
            for side in (-1, 1):
                e.box("Sluice Wall %d%s" % (k, "LR"[side > 0]), [side * 2.25, y + 1.5, gz], [1.5, 3, 0.6],
                      e.mat("Wall"))
        # The pump wheel turns once its plate is pressed: the sluice is open.
        fan = e.prefab("Prefabs/Mechanisms/Fan", "Pump Wheel", [3.6, y, z + self.length - 2], ident=True)
        e.prefab("Prefabs/Mechanisms/PressurePlate", "Pump Plate", [1.6, y, z + self.length - 2],
                 components={"CollapseGroundZ": {"toggler": {"ref": fan}}})
        e.group("Sluice", [[0, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y, x=1.2)


class TimedBridge(Segment):
    """A drawbridge that a plate lowers for `time` seconds, then raises again."""

    # The plate lies far enough back that the bridge is down when a runner gets to it.
    DECK = 4.0

    def __init__(self, gap=3.0, time=4.0, land=4.0):
        self.gap, self.time, self.land = gap, time, land
        self.length = self.DECK + gap + land

    def emit(self, e):
        z, y, d = e.z, e.y, self.DECK
        e.floor("Timed Deck", z, z + d, y)
        e.floor("Timed Landing", z + d + self.gap, z + self.length, y)
        freezing_water(e, z + d - 1, z + d + 1 + self.gap, y - 3)
        bridge = e.new_id()
        e.add({"id": bridge, "name": e.name("Timed Bridge"), "position": r3([0, y, z + d]),
               "components": [{"$type": "TransformTogglerZ", "main": {"ref": bridge, "path": "Hinge"},
                               "timeOpen": 0.45, "ease": "OutQuad", "closeConfig": {"Angle": [-90, 0, 0]},
                               "openConfig": {"Angle": [0, 0, 0]}, "soundOpened": "Audio/door_open.wav"}],
               "children": [{"name": "Hinge", "rotation": [-90, 0, 0], "children": [
                   {"name": "Plank", "position": [0, -0.15, self.gap / 2], "scale": r3([3, 0.3, self.gap]),
                    "components": [{"$type": "MeshRenderer", "mesh": "Primitives/Box",
                                    "materials": [e.mat("Accent")]}, {"$type": "BoxCollider"}]}]}]})
        # The plate springs back, and the bridge with it.
        e.prefab("Prefabs/Mechanisms/PressurePlate", "Timed Plate", [0, y, z + 0.9],
                 components={"CollapseGroundZ": {"toggler": {"ref": bridge}, "autoRespawn": True,
                                                 "timeRespawn": self.time}})
        e.jump_link("Timed Bridge", [0, y, z + d - 0.7], [0, y, z + d + 0.8 + self.gap], bonus=1.0, width=2.0)
        e.group("Timed Landing", [[0, y, z + d + self.gap + 1.5]])


class LobsterPier(Segment):
    """A pier with a lobster pacing across it: pass while it is at the far side."""

    def __init__(self, length=12.0, coins=2):
        self.length, self.n = length, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Pier", z, z + self.length, y, width=WIDTH, material=e.mat("Wood"))
        a, b = e.new_id(), e.new_id()
        lz = z + self.length / 2
        # The beat's ends; the creator keeps them evenly spaced for whoever edits the beat.
        e.add({"name": e.name("Lobster Points"), "components": [
            {"$type": "SimplePointCreator", "points": [{"ref": a}, {"ref": b}], "numPoint": 2}],
            "children": [
            {"id": a, "name": "A", "position": r3([-2.2, y, lz])},
            {"id": b, "name": "B", "position": r3([2.2, y, lz])}]})
        mover, lob = e.new_id(), e.new_id()
        e.add({"id": mover, "name": e.name("Lobster Patrol"), "position": r3([-2.2, y, lz]), "components": [
            {"$type": "MoveObjectZ", "timeMove": 2.0, "timeDelay": 1.0, "loopType": "Yoyo",
             "ease": "InOutSine", "points": [{"ref": a}, {"ref": b}]}],
            "children": [{"prefab": "Prefabs/Mechanisms/Lobster", "id": lob, "name": "Lobster",
                          "rotation": [0, 180, 0], "components": {"LobsterTrapZ": {"moveObject": {"ref": mover}}}}]})
        e.group("Pier", [[0, y, z + self.length - 1]], suicide=[e.suicide([0, y, lz - 1.5], "Crash", 1.2)])
        if self.n:
            e.coins(z + 1, lz - 2, self.n, y)


class ChainLocks(Segment):
    """A quay closed by `count` striped barriers; the pad before each lowers it, and wakes the
    next pad only then, so they are taken in order."""

    def __init__(self, count=2, spacing=4.0, coins=2):
        self.count, self.spacing, self.n = count, spacing, coins
        self.length = 2.0 + count * spacing + 2.0

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Lock Quay", z, z + self.length, y)
        pads = [e.new_id() for _ in range(self.count + 1)]
        for k in range(self.count):
            wz = z + 2.0 + (k + 1) * self.spacing - 1.0
            wall = e.prefab("Prefabs/Mechanisms/ChainWall", "Lock %d" % (k + 1), [0, y, wz], ident=True)
            for side in (-1, 1):
                e.box("Lock Post %d%s" % (k + 1, "LR"[side > 0]), [side * 2.25, y + 1.5, wz], [1.5, 3, 0.6],
                      e.mat("Wall"))
            comp = {"target": {"ref": wall}, "nextGround": {"ref": pads[k + 1]}}
            if k == 0:
                comp["defaultActive"] = True
            e.add({"prefab": "Prefabs/Mechanisms/ChainPad", "id": pads[k], "name": e.name("Lock Pad %d" % (k + 1)),
                   "position": r3([0, y, wz - 2.0]), "components": {"DisableObjectGroundZ": comp}})
        # The last pad closes the chain; it has nothing left to lower.
        e.add({"prefab": "Prefabs/Mechanisms/ChainPad", "id": pads[-1], "name": e.name("Lock Pad End"),
               "position": r3([0, y, z + self.length - 1.2])})
        e.group("Locks", [[0, y, z + self.length - 0.6]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y, x=1.2)


class SlideBridge(Segment):
    """A gap that a plate fills: the floe waiting at the side slides into it once, and the way
    is walked across."""

    def __init__(self, gap=3.0, land=4.0, time_move=1.5):
        if abs(gap - 3.0) > 0.3:
            raise WorldGenError("slide bridge over %.1f m: its floe is 3 m" % gap)
        self.gap, self.land, self.time = gap, land, time_move
        self.length = 2.5 + gap + land

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Slide Deck", z, z + 2.5, y)
        e.floor("Slide Landing", z + 2.5 + self.gap, z + self.length, y)
        freezing_water(e, z + 1.5, z + 3.5 + self.gap, y - 3)
        mid = z + 2.5 + self.gap / 2
        floe = e.prefab("Prefabs/Mechanisms/OneWayPlatform", "Slide Floe", [6.0, y, mid], ident=True,
                        overrides={"Points/B": {"position": [-6.0, 0, 0]},
                                   "Platform": {"components": {"MoveObjectOnce": {"timeMove": self.time,
                                                                                  "timeDelay": 0.2}}}})
        mover = e.new_id()
        e.add({"id": mover, "name": e.name("Slide Toggler"), "position": r3([0, y, z + 1]),
               "components": [{"$type": "ToggleMoveObject", "moveObject": {"ref": floe, "path": "Platform"}}]})
        e.prefab("Prefabs/Mechanisms/PressurePlate", "Slide Plate", [0, y, z + 0.9],
                 components={"CollapseGroundZ": {"toggler": {"ref": mover}}})
        e.jump_link("Slide", [0, y, z + 1.8], [0, y, z + 3.3 + self.gap], bonus=1.0, width=2.0)
        e.group("Slide Landing", [[0, y, z + 2.5 + self.gap + 1.5]])


class KeeperBridge(TogglerBridge):
    """The world's drawbridge lowered by the harbour's button, with the lock keeper beside it who
    cheers once it is down."""

    def __init__(self, gap=3.0, land=4.0):
        super().__init__(gap, button=True, land=land)

    def emit(self, e):
        super().emit(e)
        keeper = e.new_id()
        e.add({"prefab": "Prefabs/Skins/skin_red", "id": keeper, "name": e.name("Lock Keeper"),
               "position": r3([-2.3, e.y + 0.05, e.z + 1.0]), "rotation": [0, 120, 0]})
        cheer = e.new_id()
        e.add({"id": cheer, "name": e.name("Keeper Cheer"), "position": r3([-2.3, e.y, e.z + 1.0]),
               "components": [{"$type": "AnimToggerZ", "animator": {"ref": keeper}, "state": 4}]})
        button = [o for o in e.objects if o.get("name") == e.name("Map Button")][-1]
        button["components"][0]["insideToggles"].append({"ref": cheer})


class SpringStack(Segment):
    """A stack of containers too high to climb, with a spring before it that throws a runner
    up onto the top."""

    def __init__(self, height=3.6, run=4.0, coins=2):
        self.height, self.run, self.n = height, run, coins
        self.length = 3.0 + run
        self.rise = height

    def emit(self, e):
        z, y = e.z, e.y
        top = y + self.height
        e.floor("Spring Yard", z, z + 3.0, y)
        e.prefab("Prefabs/Mechanisms/Spring", "Spring", [0, y, z + 1.2])
        e.block("Container Stack", z + 3.0, self.run, top, e.mat("Accent"))
        for k in range(int(self.height // 1.2)):
            e.box("Container Seam %d" % k, [0, y + 1.2 * (k + 1), z + 2.98], [WIDTH, 0.08, 0.06], e.mat("Trim"),
                  collider=False)
        # Rivals climb it; the autopilot runs over the spring.
        e.climb_link("Stack", [0, y, z + 2.3], [0, top, z + 3.9], [0, top, z + 3.0])
        e.hint("Spring", [0, y, z + 0.2], [0, top, z + 4.0], walk=True)
        e.group("Stack Top", [[0, top, z + 3.0 + self.run - 1.2]])
        if self.n:
            e.coins(z + 3.5, z + self.length - 0.5, self.n, top)


class Lighthouse(Segment):
    """The harbour's lighthouse beside the way (`x` off it), banded, with its outside stair wound
    round it and the lamp on top. Scenery: it takes no length."""

    def __init__(self, x=9.0, height=12.0, steps=30):
        self.x, self.height, self.steps = x, height, steps

    def emit(self, e):
        z, y = e.z, e.y
        base = y - 6.0
        for k in range(int(self.height // 2)):
            e.box("Lighthouse Band %d" % k, [self.x, base + 1 + k * 2, z], [3, 2, 3], e.mat("Accent" if k % 2 else "Trim"),
                  mesh="Primitives/Cylinder", collider=False)
        top = base + self.height
        e.box("Lighthouse Gallery", [self.x, top + 0.1, z], [4, 0.2, 4], e.mat("Wall"), mesh="Primitives/Cylinder",
              collider=False)
        e.box("Lighthouse Lamp", [self.x, top + 0.9, z], [1.6, 1.6, 1.6], e.mat("Lamp"), mesh="Primitives/Sphere",
              collider=False, static=False)
        # The stair: each step turned and raised from the last, as the sorter lays them.
        rise, turn = (self.height - 1) / self.steps, 24.0
        e.add({"name": e.name("Lighthouse Stair"), "position": r3([self.x, base, z]), "components": [
            {"$type": "SpiralSortZ", "stepHeight": round(rise, 3), "stepAngle": turn}],
            "children": [{"name": "Step %d" % k, "position": r3([0, rise * k, 0]), "rotation": r3([0, turn * k, 0]),
                          "children": [{"name": "Tread", "position": [1.9, 0, 0], "scale": [1.0, 0.12, 0.6],
                                        "components": [{"$type": "MeshRenderer", "mesh": "Primitives/Box",
                                                        "materials": [e.mat("Wood")]}]}]}
                         for k in range(self.steps)]})
