"""Writes a world scene and its world and room records from a compact description.

A world is a list of rooms; a room is a list of segments laid out one after another along +z
on the line x = 0. Each segment knows its length and how far it rises (its exit height minus
its entry height) and emits its objects, its rivals' point groups and links, its kill floors
and coins through the room's Emitter. Rooms start with their checkpoint pad and end with an
End segment; the last room of a world ends at its gate.

Ids: world N owns ids N*10000 .. N*10000+9999 in its scene; the world's own objects take
N*10000+1.., room R takes N*10000+R*1000+1 .. +999.
"""
import json
import math
import os
import re

# The player's reach, from Datas/PlayerMoveConfigs and the player's capsule in Scenes/Start:
# speed 6, jump force 9.5 under gravity 30 (a 1.5 m jump, 0.63 s in the air, 3.8 m on the flat),
# ledges grabbed up to 2.2 m above the feet, steps of 0.25 walked (0.35 is the capsule's
# step offset, but a 0.3 m step already stops it at times).
RUN_SPEED = 6.0
JUMP_FORCE = 9.5
GRAVITY = 30.0
JUMP_HEIGHT = JUMP_FORCE ** 2 / (2 * GRAVITY)
LEDGE_REACH = 2.2
STEP_WALK = 0.25

WIDTH = 6.0          # width of an ordinary run
THICK = 1.0          # platforms' thickness
NAV_SETTINGS = {"agentRadius": 0.35, "agentHeight": 1.8, "agentClimb": 0.4, "agentSlope": 40,
                "cellSize": 0.15, "cellHeight": 0.1, "tileSize": 64}


class WorldGenError(Exception):
    pass


def jump_reach(rise):
    """Horizontal distance covered by a full jump landing `rise` higher (negative: lower)."""
    disc = JUMP_FORCE ** 2 - 2 * GRAVITY * rise
    if disc < 0:
        return 0.0
    return RUN_SPEED * (JUMP_FORCE + math.sqrt(disc)) / GRAVITY


def r3(v):
    return [round(float(x), 3) for x in v]


# ---------------------------------------------------------------------------------------------
# Themes


class Theme:
    """A world's look: the colours of its materials, its sky, light and fog."""

    def __init__(self, key, ground, wall, accent, trim, pit, ice, water, sky_top, sky_horizon,
                 sky_bottom, fog, ambient, light, light_intensity=0.35, fog_start=30, fog_end=150,
                 decor=None, music=None, textures=None):
        self.key = key
        self.colors = {"Ground": ground, "Wall": wall, "Accent": accent, "Trim": trim,
                       "Pit": pit, "Ice": ice, "Water": water}
        self.sky = (sky_top, sky_horizon, sky_bottom)
        self.fog = fog
        self.ambient = ambient
        self.light = light
        self.light_intensity = light_intensity
        self.fog_start = fog_start
        self.fog_end = fog_end
        self.decor = decor or []  # (name, material key, position, scale, mesh)
        self.music = music        # a clip such as "Audio/music_frost.wav": the world's own music
        # material key -> (surface texture of Textures/Surfaces, metres per repeat); the colour tints it
        self.textures = textures or {}

    def material(self, name):
        return "Materials/Worlds/%s%s" % (self.key, name)

    def material_files(self):
        out = {}
        for name, color in self.colors.items():
            shader = "Transparent" if name == "Water" else "Standard"
            m = {"$type": "Material", "shader": shader, "color": color}
            if name in self.textures:
                tex, tile = self.textures[name]
                m["mainTexture"] = "Textures/Surfaces/%s.png" % tex
                m["floats"] = {"_TileSize": tile}
            out[self.material(name)] = m
        top, horizon, bottom = self.sky
        out[self.material("Sky")] = {"$type": "Material", "shader": "Skybox", "colors": {
            "_TopColor": top, "_HorizonColor": horizon, "_BottomColor": bottom}}
        return out


# ---------------------------------------------------------------------------------------------
# The emitter: what segments write into


class Emitter:
    """Collects one room's objects, ids and rival routes."""

    def __init__(self, world, room, index, id_base):
        self.world = world
        self.room = room
        self.index = index            # 1-based
        self.next_id = id_base + 1
        self.id_end = id_base + 999
        self.objects = []
        self.groups = []              # (id, suicide ids) in route order
        self.links = []
        self.z = 0.0                  # where the current segment starts
        self.y = 0.0                  # the current segment's entry height
        self.records = {}             # extra records: path -> dict

    # -- ids and raw objects
    def new_id(self):
        if self.next_id > self.id_end:
            raise WorldGenError("%s: more than 999 ids" % self.room.name)
        i = self.next_id
        self.next_id += 1
        return i

    def name(self, what):
        return "%s %s" % (self.room.name, what)

    def mat(self, key):
        return self.world.theme.material(key)

    def add(self, obj):
        self.objects.append(obj)
        return obj.get("id")

    def block(self, what, z0, length, top, material, width=WIDTH):
        """A solid block over z0..z0+length from the floor's underside at the current height up
        to `top`: steps, ledges and walls that leave no gap under their front."""
        y = self.y
        return self.box(what, [0, (top + y - THICK) / 2, z0 + length / 2],
                        [width, top - (y - THICK), length], material)

    def box(self, what, center, size, material, static=True, tag=None, layer=None, collider=True,
            trigger=False, components=(), ident=False, mesh="Primitives/Box", rotation=None):
        o = {}
        if ident:
            o["id"] = self.new_id()
        o["name"] = self.name(what)
        if tag:
            o["tag"] = tag
        if layer is not None:
            o["layer"] = layer
        if static:
            o["static"] = True
        o["position"] = r3(center)
        if rotation:
            o["rotation"] = r3(rotation)
        o["scale"] = r3(size)
        comps = []
        if material:
            comps.append({"$type": "MeshRenderer", "mesh": mesh, "materials": [material]})
        if collider:
            c = {"$type": "BoxCollider"}
            if trigger:
                c["isTrigger"] = True
            comps.append(c)
        comps += list(components)
        o["components"] = comps
        self.add(o)
        return o.get("id")

    def floor(self, what, z0, z1, top, width=WIDTH, x=0.0, material=None, thick=THICK):
        """A platform from z0 to z1 whose top is at `top`."""
        return self.box(what, [x, top - thick / 2, (z0 + z1) / 2], [width, thick, z1 - z0],
                        material or self.mat("Ground"))

    def prefab(self, path, what, pos, rotation=None, components=None, overrides=None,
               children=None, ident=False):
        o = {"prefab": path}
        if ident:
            o["id"] = self.new_id()
        o["name"] = self.name(what)
        o["position"] = r3(pos)
        if rotation:
            o["rotation"] = r3(rotation)
        if components:
            o["components"] = components
        if overrides:
            o["overrides"] = overrides
        if children:
            o["children"] = children
        self.add(o)
        return o.get("id")

    def record(self, folder, rid, type_, name):
        path = "Datas/%s/%s" % (folder, rid)
        self.records[path] = {"$type": type_, "ID": rid, "Name": name}
        return path

    # -- level helpers
    def coins(self, z0, z1, n, y, x=0.0):
        """n coins evenly spread from z0 to z1, at chest height above y."""
        for k in range(n):
            z = z0 + (z1 - z0) * (k + 0.5) / n
            self.add({"prefab": "Prefabs/Pickups/Coin", "name": self.name("Coin"),
                      "position": r3([x, y + 1, z])})

    def coin_arc(self, z0, z1, y0, y1, n=3):
        """Coins along a jump from z0 (height y0) to z1 (height y1)."""
        for k in range(n):
            t = (k + 1) / (n + 1)
            z = z0 + (z1 - z0) * t
            y = y0 + (y1 - y0) * t + 1.2 * 4 * t * (1 - t)
            self.add({"prefab": "Prefabs/Pickups/Coin", "name": self.name("Coin"),
                      "position": r3([0, y + 1, z])})

    def kill_floor(self, z0, z1, y, width=WIDTH + 6):
        """The dead zone under a gap: landing on it kills, and rivals' falls end there."""
        self.box("Pit", [0, y - 0.25, (z0 + z1) / 2], [width, 0.5, max(z1 - z0, 1.0)],
                 self.mat("Pit"), static=False, tag="DeadGround",
                 components=[{"$type": "DeadlyStreamZ"}])

    # -- rival routes
    def suicide(self, pos, kind="Fall", crash=1.2):
        sid = self.new_id()
        comp = {"$type": "BotSuicidePoint", "SuicideType": kind}
        if kind == "Crash":
            comp["CrashDistance"] = crash
        self.add({"id": sid, "name": self.name("SuicidePoints %s" % kind), "position": r3(pos),
                  "components": [comp]})
        return sid

    def group(self, what, points, suicide=()):
        """A point group on the route; the groups of a room follow one another in order."""
        gid = self.new_id()
        refs = []
        for k, p in enumerate(points):
            pid = self.new_id()
            self.add({"id": pid, "name": self.name("%s P%d" % (what, k)), "tag": "AreaPoint",
                      "position": r3(p)})
            refs.append(pid)
        obj = {"id": gid, "name": self.name("AreaPointGroup %s" % what), "components": [{
            "$type": "AreaPointGroup", "Points": [{"ref": p} for p in refs], "NextGroups": [],
            "SuicidePoints": [{"ref": s} for s in suicide]}]}
        self.add(obj)
        if self.groups:
            prev = self.groups[-1]
            prev["components"][0]["NextGroups"] = [{"ref": gid}]
        self.groups.append(obj)
        return gid

    def jump_link(self, what, a, b, bonus=0.6, width=1.0):
        lid = self.new_id()
        self.add({"id": lid, "name": self.name("Jump %s" % what), "components": [
            {"$type": "NavMeshLink", "startPoint": r3(a), "endPoint": r3(b), "bidirectional": False,
             "width": width},
            {"$type": "OffMeshLinkExtension", "BonusForce": bonus}]})
        self.links.append(lid)
        return lid

    def climb_link(self, what, a, b, top, ladder=False, width=0.8):
        """A climb from a (below) to b (on top); `top` is the edge the hands take, facing +z."""
        cp = self.new_id()
        self.add({"id": cp, "name": self.name("%s Climb Point" % what), "position": r3(top)})
        lid = self.new_id()
        self.add({"id": lid, "name": self.name("Climb %s" % what), "components": [
            {"$type": "NavMeshLink", "startPoint": r3(a), "endPoint": r3(b), "bidirectional": False,
             "width": width},
            {"$type": "ClimbLink", "ClimbType": "Lader" if ladder else "Normal",
             "ClimbPoint": {"ref": cp}}]})
        self.links.append(lid)
        return lid

    def hint(self, what, a, b, walk=False, wait=False):
        """An AutopilotLink from a to b (world points): a move the autopilot cannot see from
        the mesh, onto or off something that moves. Changes nothing in the level."""
        link = {"$type": "AutopilotLink", "start": r3(a), "end": r3(b)}
        if walk:
            link["move"] = "Walk"
        if wait:
            link["waitForGround"] = True
        self.add({"name": self.name("Autopilot %s" % what), "components": [link]})


# ---------------------------------------------------------------------------------------------
# Segments


class Segment:
    """One piece of a room: `length` metres along +z, exit height = entry height + `rise`."""
    length = 0.0
    rise = 0.0

    def emit(self, e):
        raise NotImplementedError


class Start(Segment):
    """The room's pad with its checkpoint; the player starts 2.5 m past it."""

    def __init__(self, length=7.0, coins=0):
        self.length = length
        self.coins = coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Start Pad", z, z + self.length, y)
        # The trigger spans the pad, so a runner along its edge reaches the room too.
        cp = e.prefab("Prefabs/CheckPoint", "CheckPoint", [0, y + 0.1, z + 1.5], ident=True,
                      components={"CheckPointZ": {"Data": e.room.data_path},
                                  "BoxCollider": {"size": [WIDTH, 2.5, 1.6]}})
        e.room.checkpoint_id = cp
        e.room.start_point = (0, y + 1.1, z + 4.0)
        e.group("Start", [[-1.2, y, z + 4.2], [1.2, y, z + 4.2], [0, y, z + 5.0]])
        if self.coins:
            e.coins(z + 5, z + self.length, self.coins, y)


class Flat(Segment):
    """A plain run."""

    def __init__(self, length=8.0, width=WIDTH, coins=3, material="Ground"):
        self.length, self.width, self.n, self.material = length, width, coins, material

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Run", z, z + self.length, y, width=self.width, material=e.mat(self.material))
        e.group("Run", [[-1, y, z + self.length - 1.5], [1, y, z + self.length - 1.5]],
                suicide=[e.suicide([self.width / 2 + 0.6, y, z + self.length / 2])])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y)


class Gap(Segment):
    """A jump over a gap to a landing `rise` higher (or lower); a dead zone lies under it."""

    def __init__(self, gap=2.0, rise=0.0, land=4.0, width=WIDTH, coins=3):
        reach = jump_reach(rise)
        # Jumping from up to 0.6 m before the lip must still land.
        if gap + 0.6 > reach and rise <= JUMP_HEIGHT:
            raise WorldGenError("gap %.1f m rising %.1f m: a jump reaches %.1f m" % (gap, rise, reach))
        self.gap, self.rise, self.land, self.width, self.n = gap, rise, land, width, coins
        self.length = gap + land

    def emit(self, e):
        z, y = e.z, e.y
        top = y + self.rise
        e.floor("Landing", z + self.gap, z + self.length, top, width=self.width)
        e.kill_floor(z - 1, z + self.gap + 1, min(y, top) - 4)
        e.jump_link("Gap", [0, y, z - 0.6], [0, top, z + self.gap + 0.8], width=2.0)
        e.group("Landing", [[-0.8, top, z + self.gap + 1.6], [0.8, top, z + self.gap + 1.6]],
                suicide=[e.suicide([0, y, z - 0.2])])
        if self.n:
            e.coin_arc(z - 0.5, z + self.gap + 0.5, y, top, self.n)


class Steps(Segment):
    """Step-ups: `count` blocks each `height` higher, `depth` deep. Up to 0.35 m they are walked,
    above that jumped."""

    def __init__(self, count=3, height=0.8, depth=2.5, width=WIDTH, coins=1):
        if height > JUMP_HEIGHT - 0.2:
            raise WorldGenError("step of %.1f m: a jump rises %.1f m" % (height, JUMP_HEIGHT))
        self.count, self.height, self.depth, self.width, self.n = count, height, depth, width, coins
        self.length = count * depth
        self.rise = count * height

    def emit(self, e):
        z, y = e.z, e.y
        for k in range(self.count):
            top = y + (k + 1) * self.height
            z0 = z + k * self.depth
            # Each step reaches down to the floor before it, so no gap opens under its front.
            e.block("Step %d" % (k + 1), z0, self.depth, top, e.mat("Wall" if k % 2 else "Accent"),
                    width=self.width)
            if self.height > STEP_WALK:
                e.jump_link("Step %d" % (k + 1), [0, top - self.height, z0 - 0.5],
                            [0, top, z0 + 0.8], bonus=0.4, width=2.0)
            if self.n:
                e.coins(z0 + 0.5, z0 + self.depth - 0.5, self.n, top)
        top = y + self.rise
        e.group("Steps", [[-0.6, top, z + self.length - 1], [0.6, top, z + self.length - 1]])


class Ledge(Segment):
    """A wall across the way, `height` high (grabbed and climbed), with a run on top."""

    def __init__(self, height=1.6, run=4.0, width=WIDTH, coins=2):
        if height > LEDGE_REACH:
            raise WorldGenError("ledge of %.1f m: hands reach %.1f m" % (height, LEDGE_REACH))
        self.height, self.run, self.width, self.n = height, run, width, coins
        self.length = run
        self.rise = height

    def emit(self, e):
        z, y = e.z, e.y
        top = y + self.height
        e.block("Ledge", z, self.run, top, e.mat("Wall"), width=self.width)
        # A light lip along the edge: where the hands go.
        e.box("Ledge Lip", [0, top + 0.02, z + 0.15], [self.width, 0.04, 0.3], e.mat("Trim"),
              collider=False)
        e.climb_link("Ledge", [0, y, z - 0.7], [0, top, z + 0.9], [0, top, z])
        e.group("Ledge Top", [[-0.8, top, z + self.run - 1.2], [0.8, top, z + self.run - 1.2]],
                suicide=[e.suicide([self.width / 2 + 0.6, top, z + self.run / 2])])
        if self.n:
            e.coins(z + 1, z + self.run - 0.5, self.n, top)


class Ladder(Segment):
    """A wall too high to climb, with a ladder up its face, and a run on top."""

    def __init__(self, height=4.0, run=4.0, width=WIDTH, ladder_x=0.0, coins=2):
        self.height, self.run, self.width, self.x, self.n = height, run, width, ladder_x, coins
        self.length = run
        self.rise = height

    def emit(self, e):
        z, y = e.z, e.y
        top = y + self.height
        e.block("Ladder Wall", z, self.run, top, e.mat("Wall"), width=self.width)
        # Ladders are layer 8: the player's ladder probe looks for that layer only.
        e.box("Ladder", [self.x, y + self.height / 2, z - 0.05], [1.0, self.height, 0.1],
              "Materials/Rock", layer=8)
        for k in range(int(self.height / 0.5)):
            e.box("Rung", [self.x, y + 0.4 + k * 0.5, z - 0.13], [1.1, 0.08, 0.08], e.mat("Trim"),
                  collider=False, static=False)
        e.climb_link("Ladder", [self.x, y, z - 0.7], [self.x, top, z + 0.9], [self.x, top, z],
                     ladder=True)
        e.group("Ladder Top", [[-0.8, top, z + self.run - 1.2], [0.8, top, z + self.run - 1.2]])
        if self.n:
            e.coins(z + 1, z + self.run - 0.5, self.n, top)


class Beam(Segment):
    """A narrow beam over a dead zone."""

    def __init__(self, length=8.0, width=1.2, coins=3):
        # Rivals' agents (radius 0.35) need a beam of 1.2 m for the navigation mesh to cover it.
        if width < 1.2:
            raise WorldGenError("beam of %.1f m: rivals need 1.2 m" % width)
        self.length, self.width, self.n = length, width, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Beam", z, z + self.length, y, width=self.width, material=e.mat("Accent"),
                thick=0.5)
        e.kill_floor(z, z + self.length, y - 4)
        e.group("Beam", [[0, y, z + self.length / 2]],
                suicide=[e.suicide([self.width / 2 + 0.5, y, z + self.length / 2])])
        e.group("Beam End", [[0, y, z + self.length - 0.6]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y)


class Pool(Segment):
    """Water to swim through, standing `depth` deep on the floor."""

    def __init__(self, length=8.0, depth=2.5, width=WIDTH, coins=2):
        self.length, self.depth, self.width, self.n = length, depth, width, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Pool Floor", z, z + self.length, y, material=e.mat("Wall"))
        e.box("Pool", [0, y + self.depth / 2, z + self.length / 2],
              [self.width, self.depth, self.length - 1], e.mat("Water"), static=False,
              trigger=True, components=[{"$type": "UnderWaterTrigger", "waterClip": "Audio/splash.wav"}])
        e.group("Pool", [[0, y, z + self.length - 0.5]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y + 0.3)


class Ice(Segment):
    """A slab of ice: the character slides while on it."""

    def __init__(self, length=10.0, width=WIDTH, coins=3):
        self.length, self.width, self.n = length, width, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Ice", z, z + self.length, y, material=e.mat("Ice"))
        e.box("Ice Zone", [0, y + 0.25, z + self.length / 2], [self.width, 0.5, self.length],
              None, static=False, trigger=True, components=[{"$type": "OnIceTrigger"}])
        e.group("Ice", [[0, y, z + self.length - 1]],
                suicide=[e.suicide([self.width / 2 + 0.6, y, z + self.length / 2])])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y)


class MovingPlatform(Segment):
    """A gap crossed on a platform shuttling between the near lip and the far landing."""

    def __init__(self, gap=10.0, land=4.0, time_move=4.0, rise=0.0, coins=2):
        self.gap, self.land, self.time, self.rise, self.n = gap, land, time_move, rise, coins
        self.length = gap + land

    def emit(self, e):
        z, y = e.z, e.y
        top = y + self.rise
        e.floor("Far Landing", z + self.gap, z + self.length, top)
        e.kill_floor(z - 1, z + self.gap + 1, min(y, top) - 4)
        # Deck top level with the floors; 3 m deck, so it travels gap - 3 m.
        e.prefab("Prefabs/Mechanisms/ShuttlePlatform", "Shuttle", [0, y, z + 1.6],
                 overrides={"Points/B": {"position": r3([0, self.rise, self.gap - 3.2])},
                            "Platform": {"components": {"MoveObjectZ": {"timeMove": self.time}}}})
        e.jump_link("Shuttle", [0, y, z - 0.6], [0, top, z + self.gap + 0.8], bonus=1.2, width=2.0)
        e.group("Far Landing", [[0, top, z + self.gap + 1.6]],
                suicide=[e.suicide([0, y, z - 0.2])])
        if self.n:
            e.coins(z + 1, z + self.gap - 1, self.n, y + 0.2)


class Lift(Segment):
    """A lift in a 3.4 m well up a wall `height` high; it rises once stepped on and the run
    goes on at the top."""

    def __init__(self, height=3.0, run=5.0, time_move=2.0, coins=2):
        self.height, self.run, self.time, self.n = height, run, time_move, coins
        self.length = 3.4 + run
        self.rise = height

    def emit(self, e):
        z, y = e.z, e.y
        top = y + self.height
        e.floor("Lift Pit", z, z + 3.4, y)
        e.block("Lift Wall", z + 3.4, self.run, top, e.mat("Wall"))
        h = self.height
        e.prefab("Prefabs/Mechanisms/Lift", "Lift", [0, y, z + 1.7], overrides={
            "Stops/Destination": {"position": [0, h, 0]},
            "Car": {"components": {"LiftZ": {"timeMove": self.time},
                                   "BoxCollider": {"size": [2.6, 2.6, 3.0]}}},
            "Car/Deck": {"scale": [3, 0.3, 3.3]},
            "Rail L": {"position": r3([-1.7, h / 2, 0]), "scale": r3([0.2, h, 0.2])},
            "Rail R": {"position": r3([1.7, h / 2, 0]), "scale": r3([0.2, h, 0.2])},
            "Reset Volume": {"components": {"BoxCollider": {"size": [WIDTH + 4, 2, 1.5]}}}})
        # Rivals climb the wall beside the lift.
        e.climb_link("Lift", [-2.2, y, z + 2.7], [-2.2, top, z + 4.3], [-2.2, top, z + 3.4])
        e.group("Lift Top", [[0, top, z + 3.4 + self.run - 1.2]])
        if self.n:
            e.coins(z + 4.4, z + self.length - 0.5, self.n, top)


class TogglerBridge(Segment):
    """A drawbridge over a gap, raised until its plate is stepped on (or, with button=True, the
    world button is pressed)."""

    def __init__(self, gap=3.0, button=False, land=4.0, coins=0):
        self.gap, self.button, self.land, self.n = gap, button, land, coins
        self.length = 2.5 + gap + land

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Bridge Deck", z, z + 2.5, y)
        e.floor("Bridge Landing", z + 2.5 + self.gap, z + self.length, y)
        e.kill_floor(z + 1.5, z + 3.5 + self.gap, y - 4)
        bridge = e.new_id()
        e.add({"id": bridge, "name": e.name("Drawbridge"), "position": r3([0, y, z + 2.5]),
               "components": [{"$type": "TransformTogglerZ", "main": {"ref": bridge, "path": "Hinge"},
                               "timeOpen": 1, "ease": "OutQuad", "closeConfig": {"Angle": [-90, 0, 0]},
                               "openConfig": {"Angle": [0, 0, 0]}, "soundOpened": "Audio/door_open.wav"}],
               "children": [{"name": "Hinge", "rotation": [-90, 0, 0], "children": [
                   {"name": "Plank", "position": [0, -0.15, self.gap / 2], "scale": r3([3, 0.3, self.gap]),
                    "components": [{"$type": "MeshRenderer", "mesh": "Primitives/Box",
                                    "materials": ["Materials/Crumble"]}, {"$type": "BoxCollider"}]}]}]})
        if self.button:
            e.world.map_button(e, [1.6, y, z + 1.2], bridge)
        else:
            e.prefab("Prefabs/Mechanisms/PressurePlate", "Bridge Plate", [0, y, z + 0.9],
                     components={"CollapseGroundZ": {"toggler": {"ref": bridge}}})
        # Rivals do not wait for the bridge: they jump the gap.
        e.jump_link("Bridge", [0, y, z + 1.8], [0, y, z + 3.3 + self.gap], bonus=1.0, width=2.0)
        e.group("Bridge Landing", [[0, y, z + 2.5 + self.gap + 1.5]])
        if self.n:
            e.coins(z + 2.5 + self.gap + 0.5, z + self.length, self.n, y)


class TrapLane(Segment):
    """A run with traps on it: (prefab name, x, dz from the lane's start) each."""

    def __init__(self, length=10.0, traps=(("Spikes", 0.0, 5.0),), width=WIDTH, coins=3):
        self.length, self.traps, self.width, self.n = length, traps, width, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Trap Lane", z, z + self.length, y, width=self.width)
        crash = []
        for name, x, dz in self.traps:
            e.prefab("Prefabs/Mechanisms/%s" % name, name, [x, y, z + dz])
            crash.append(e.suicide([x, y, z + dz - 1.2], "Crash", 1.2))
        # Round the traps at the side the first one leaves free.
        side = -2.2 if self.traps and self.traps[0][1] >= 0 else 2.2
        e.group("Trap Side", [[side, y, z + self.length / 2]], suicide=crash)
        e.group("Trap End", [[0, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y, x=side)


class KeyDoor(Segment):
    """A key lying on the way, then a wall with a locked door that takes it."""

    def __init__(self, length=12.0, width=WIDTH, key_x=-1.8):
        self.length, self.width, self.key_x = length, width, key_x

    def emit(self, e):
        z, y = e.z, e.y
        rid = e.room.rid
        e.floor("Key Run", z, z + self.length, y)
        lock = e.record("States", rid + "_key", "StateDataZ", e.room.name + " key")
        door = e.record("Interacts", rid + "_door", "InteractDataZ", e.room.name + " door")
        e.world.item_creators.append(lock)
        e.world.save_datas.append(door)
        e.world.items.add("Datas/Items/item_key")
        e.prefab("Prefabs/Items/ItemCreator", "Key", [self.key_x, y, z + 3],
                 components={"ItemCreatorZ": {"itemData": "Datas/Items/item_key", "lockData": lock}})
        wz = z + self.length - 4
        # The wall leaves a 1.6 m opening at x -0.8..0.8 for the door, hinged at its left edge.
        side = (self.width - 1.6) / 2
        for label, x in (("Left", -0.8 - side / 2), ("Right", 0.8 + side / 2)):
            e.box("Door Wall " + label, [x, y + 1.5, wz], [side, 3, 0.4], e.mat("Wall"))
        e.box("Door Lintel", [0, y + 2.75, wz], [1.6, 0.5, 0.4], e.mat("Wall"))
        e.prefab("Prefabs/Items/Door", "Door", [-0.8, y, wz],
                 components={"DoorZ": {"RequireItem": "Datas/Items/item_key", "data": door}})
        e.group("Key", [[self.key_x, y, z + 3]])
        e.group("Door", [[0, y, wz + 1.5]])


class Chest(Segment):
    """A run with a chest beside it holding an item."""

    def __init__(self, length=6.0, item="item_fish", x=2.0, coins=2):
        self.length, self.item, self.x, self.n = length, item, x, coins

    def emit(self, e):
        z, y = e.z, e.y
        rid = e.room.rid
        e.floor("Chest Run", z, z + self.length, y)
        data = e.record("Interacts", rid + "_chest", "InteractDataZ", e.room.name + " chest")
        lock = e.record("States", rid + "_chest_" + self.item, "StateDataZ", e.room.name + " chest item")
        e.world.save_datas.append(data)
        e.world.item_creators.append(lock)
        e.world.items.add("Datas/Items/" + self.item)
        e.prefab("Prefabs/Items/Chest", "Chest", [self.x, y, z + self.length / 2], rotation=[0, 180, 0],
                 components={"ChestZ": {"data": data}},
                 overrides={"Inside": {"components": {"ItemCreatorZ": {
                     "itemData": "Datas/Items/" + self.item, "lockData": lock}}}})
        e.group("Chest", [[-1, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y, x=-1.5)


class Breakable(Segment):
    """A crate across the way: a kick breaks it."""

    def __init__(self, length=6.0, coins=0):
        self.length, self.n = length, coins

    def emit(self, e):
        z, y = e.z, e.y
        rid = e.room.rid
        e.floor("Crate Run", z, z + self.length, y)
        data = e.record("Interacts", rid + "_crate", "InteractDataZ", e.room.name + " crate")
        e.world.save_datas.append(data)
        e.prefab("Prefabs/Items/Crate", "Crate", [0, y, z + self.length / 2],
                 components={"AttackableBoxZ": {"data": data}})
        e.group("Crate", [[1.8, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y)


class PickupPoint(Segment):
    """A run with a booster, vehicle or skin point beside the way (kind: booster id such as
    "speed", "jetpack" for the vehicle, or a skin id such as "skin_green")."""

    BOOSTER_MATERIALS = {"speed": "BoosterSpeed", "shield": "BoosterShield",
                         "double_jump": "BoosterDoubleJump", "high_jump": "BoosterHighJump"}

    def __init__(self, kind="speed", length=6.0, side=1, coins=2, x=None):
        # x: the side given as a position, as this segment first took it.
        if x is not None:
            side = 1 if x >= 0 else -1
        self.kind, self.length, self.side, self.n = kind, length, side, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Pickup Run", z, z + self.length, y)
        # The point stands on a bay beside the run: taken by going to it, never in passing (a
        # skin point's offer reaches 4 m).
        x = self.side * (WIDTH / 2 + 2.5)
        e.floor("Pickup Bay", z + 0.5, z + self.length - 0.5, y, width=4.0, x=self.side * (WIDTH / 2 + 2),
                material=e.mat("Accent"))
        pos = [x, y, z + self.length / 2]
        if self.kind == "jetpack":
            e.prefab("Prefabs/Pickups/VehiclePoint", "Jetpack Point", pos,
                     components={"GetVehiclePointZ": {"currentVehicle": "Datas/Vehicles/jetpack"}})
        elif self.kind.startswith("skin_"):
            e.prefab("Prefabs/Pickups/SkinPoint", "Skin Point", pos,
                     components={"GetSkinPointZ": {"shopData": "Datas/Skins/" + self.kind}})
        else:
            label = self.kind.replace("_", " ").title() + " Point"
            e.prefab("Prefabs/Pickups/BoosterPoint", label, pos,
                     components={"GetBoosterPointZ": {"booster": "Datas/Boosters/" + self.kind}},
                     overrides={"Main/Model": {"components": {"MeshRenderer": {"materials": [
                         "Materials/" + self.BOOSTER_MATERIALS.get(self.kind, "BoosterSpeed")]}}}})
        e.group("Pickup", [[-self.side, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y)


class BombWall(Segment):
    """A rock wall across the way with the bomb's spot before it: plant the bomb there, step back,
    and the wall is gone. The bomb lies on the way in, or with chest=True waits in a chest beside
    it. spot: how far before the segment's end the spot lies; height: the side walls'."""

    def __init__(self, length=10.0, chest=False, spot=5.0, height=3.5):
        self.length, self.chest, self.spot, self.height = length, chest, spot, height

    def emit(self, e):
        z, y = e.z, e.y
        rid = e.room.rid
        e.floor("Bomb Run", z, z + self.length, y)
        if self.chest:
            data = e.record("Interacts", rid + "_chest", "InteractDataZ", e.room.name + " chest")
            lock = e.record("States", rid + "_chest_bomb", "StateDataZ", e.room.name + " chest bomb")
        else:
            data, lock = None, e.record("States", rid + "_bomb", "StateDataZ", e.room.name + " bomb")
        spot = e.record("Interacts", rid + "_bomb_spot", "InteractDataZ", e.room.name + " bomb spot")
        e.world.item_creators.append(lock)
        e.world.save_datas += [d for d in (data, spot) if d]
        e.world.items.add("Datas/Items/item_bomb")
        creator = {"itemData": "Datas/Items/item_bomb", "lockData": lock}
        if self.chest:
            source = (-1.6, z + 3.0)
            e.prefab("Prefabs/Items/Chest", "Bomb Chest", [source[0], y, source[1]], rotation=[0, 180, 0],
                     components={"ChestZ": {"data": data}},
                     overrides={"Inside": {"components": {"ItemCreatorZ": creator}}})
        else:
            source = (1.5, z + 2.5)
            e.prefab("Prefabs/Items/ItemCreator", "Bomb", [source[0], y, source[1]],
                     components={"ItemCreatorZ": creator})
        sz = z + self.length - self.spot
        e.prefab("Prefabs/Items/BombSpot", "Bomb Spot", [0, y, sz], components={"BombPlanZ": {"data": spot}})
        # The spot's rock wall is 4 m wide, 1.6 m past it; these close the rest of the run.
        wz = sz + 1.6
        for label, sx in (("L", -1), ("R", 1)):
            e.box("Bomb Wall " + label, [sx * 2.5, y + self.height / 2, wz], [1.0, self.height, 0.6], e.mat("Wall"))
        e.group("Bomb", [[source[0], y, source[1] + (1.5 if self.chest else 0.0)]])
        e.group("Bomb Wall", [[0, y, sz + 3.5]])


class GuardArea(Segment):
    """A guard patrolling across the way; slip past while it looks away."""

    def __init__(self, length=12.0, coins=0):
        self.length, self.n = length, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Guard Yard", z, z + self.length, y, width=WIDTH + 2)
        e.prefab("Prefabs/Enemies/Guard", "Guard", [0, y, z + self.length - 3])
        e.group("Guard", [[2.5, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y)


class CreatureSpot(Segment):
    """A creature on the way with its call where the spot begins: IceBear, Monkey, Bird,
    WaterMonster."""

    SOUNDS = {"IceBear": "bear_growl", "Monkey": "monkey_chatter", "Bird": "bird_chirp",
              "WaterMonster": "water_monster"}

    def __init__(self, kind="Monkey", length=12.0):
        self.kind, self.length = kind, length

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Creature Run", z, z + self.length, y, width=WIDTH + 2)
        e.box("%s Call" % self.kind, [0, y + 1.5, z + 1], [WIDTH, 3, 1], None, static=False,
              trigger=True, components=[{"$type": "PlayAnimalSound",
                                         "sound": "Audio/%s.wav" % self.SOUNDS[self.kind]}])
        if self.kind == "WaterMonster":
            monster = e.new_id()
            e.box("Monster Pool", [0, y + 1.5, z + self.length / 2], [WIDTH, 3, self.length - 3],
                  e.mat("Water"), static=False, trigger=True, components=[
                      {"$type": "UnderWaterTrigger", "waterClip": "Audio/splash.wav"},
                      {"$type": "WaterMonsterZone", "monsterMove": {"ref": monster}}])
            e.add({"prefab": "Prefabs/Creatures/WaterMonster", "id": monster,
                   "name": e.name("Water Monster"), "position": r3([0, y + 1.8, z + self.length / 2])})
        else:
            x = 3.0 if self.kind != "IceBear" else 0.0
            e.prefab("Prefabs/Creatures/%s" % self.kind, self.kind, [x, y, z + self.length / 2])
        e.group("Creature", [[-2, y, z + self.length - 1]])


class End(Segment):
    """The room's end: a short landing before the next room's pad, or the world's gate."""

    def __init__(self, length=3.0):
        self.length = length

    def emit(self, e):
        z, y = e.z, e.y
        gate = e.world.gate if e.room.is_last else None
        if gate is None:
            e.floor("End", z, z + self.length, y)
            e.group("End", [[-0.8, y, z + self.length - 0.5], [0.8, y, z + self.length - 0.5]])
            return
        self.length = max(self.length, 8.0)
        e.floor("Gate Pad", z, z + self.length, y, material=e.mat("Accent"))
        gz = z + self.length - 3
        if gate == "end":
            e.prefab("Prefabs/EndGate", "End Gate", [0, y, gz])
        else:
            e.prefab("Prefabs/WorldGate", "World Gate", [0, y, gz],
                     components={"WorldGateZ": {"worldData": "Datas/Worlds/" + gate}})
        # Round the gate no fall help opens and a hard landing does not kill.
        e.box("No Popup Area", [0, y + 1.5, gz - 1], [WIDTH, 3, 4], None, static=False,
              trigger=True, components=[{"$type": "BlockPopupAreaZ"}])
        e.group("Gate", [[0, y, gz - 1.5]])


# ---------------------------------------------------------------------------------------------
# Rooms and worlds


class Room:
    def __init__(self, name, segments, speed_booster=None):
        """speed_booster: whether the speed booster may be offered here; by default in every
        room but a world's first."""
        self.name = name
        self.segments = segments
        self.speed_booster = speed_booster
        self.rid = None
        self.checkpoint_id = None
        self.start_point = None
        self.is_last = False

    @property
    def data_path(self):
        return "Datas/Rooms/" + self.rid


class World:
    def __init__(self, number, name, theme, rooms, gate, header=""):
        """gate: the next world's ID ("world_2"), or "end" for the end gate."""
        self.number = number
        self.wid = "world_%d" % number
        self.name = name
        self.theme = theme
        self.rooms = rooms
        self.gate = gate
        self.header = header
        self.items = set()
        self.item_creators = []
        self.save_datas = []
        self.world_objects = []
        self.next_world_id = number * 10000 + 1
        self.map_buttons = 0

    def new_world_id(self):
        i = self.next_world_id
        if i > self.number * 10000 + 999:
            raise WorldGenError("%s: more than 999 world ids" % self.name)
        self.next_world_id += 1
        return i

    def map_button(self, e, pos, *togglers):
        """A button post beside the way that opens its togglers once pressed."""
        self.map_buttons += 1
        bid = e.new_id()
        e.add({"id": bid, "name": e.name("Map Button"), "position": r3(pos), "components": [
            {"$type": "MapButtonZ", "ActionType": "Click", "ActionPoint": {"ref": bid},
             "mainCollider": {"ref": bid}, "interactSound": "Audio/click.wav",
             "insideToggles": [{"ref": t} for t in togglers]},
            {"$type": "BoxCollider", "size": [0.8, 1.2, 0.8], "center": [0, 0.6, 0]}],
            "children": [
                {"name": "Post", "position": [0, 0.5, 0], "scale": [0.5, 1.0, 0.5], "components": [
                    {"$type": "MeshRenderer", "mesh": "Primitives/Box", "materials": [self.theme.material("Trim")]}]},
                {"name": "Knob", "position": [0, 1.1, 0], "scale": [0.45, 0.2, 0.45], "components": [
                    {"$type": "MeshRenderer", "mesh": "Primitives/Cylinder", "materials": ["Materials/Warning"]}]}]})
        return bid

    # -- layout
    def layout(self):
        out_rooms = []
        z, y = 0.0, 0.0
        for i, room in enumerate(self.rooms, 1):
            room.rid = "w%d_room%d" % (self.number, i)
            room.is_last = i == len(self.rooms)
            segs = list(room.segments)
            if not segs or not isinstance(segs[0], Start):
                segs.insert(0, Start())
            if not isinstance(segs[-1], End):
                segs.append(End())
            e = Emitter(self, room, i, self.number * 10000 + i * 1000)
            for seg in segs:
                e.z, e.y = z, y
                seg.emit(e)
                z += seg.length
                y += seg.rise
            e.room_span = (room.start_point, z, y)
            out_rooms.append(e)
        return out_rooms

    def build(self, content):
        emitters = self.layout()
        objects, areas, lowest = [], [], 0.0
        for e in emitters:
            objects.append("// -- %s (%s) --" % (e.room.name, e.room.rid))
            area = e.new_id()
            objects += e.objects
            objects.append({"id": area, "name": e.name("Parkour Area"), "components": [{
                "$type": "ParkourArea", "FirstPointGroup": {"ref": e.groups[0]["id"]},
                "links": [{"ref": l} for l in e.links]}]})
            areas.append(area)
            for o in e.objects:
                if "position" in o:
                    lowest = min(lowest, o["position"][1])
        if self.map_buttons != 1:
            raise WorldGenError("%s: %d map buttons, want 1" % (self.name, self.map_buttons))
        zend = max(e.room_span[1] for e in emitters)
        world_objs = [
            {"id": self.new_world_id(), "name": "Rooms", "components": [{
                "$type": "CheckPointManagerZ", "areas": [{"ref": a} for a in areas],
                "rooms": [{"ref": e.room.checkpoint_id} for e in emitters]}]},
            {"name": "Navigation", "components": [{"$type": "NavMeshSurface", "settings": NAV_SETTINGS}]},
            # Anything that falls off the side ends here.
            {"name": "Abyss", "tag": "DeadGround", "position": r3([0, lowest - 10, zend / 2]),
             "scale": r3([200, 1, zend + 200]),
             "components": [{"$type": "BoxCollider"}, {"$type": "DeadlyStreamZ"}]},
            self.theme_group(zend),
        ]
        lines = world_objs + objects
        self.check(lines)
        scene = self.render(lines)
        files = {"Scenes/%s.json" % self.name: scene}
        for path, rec in self.theme.material_files().items():
            files[path + ".json"] = json.dumps(rec) + "\n"
        room_paths = []
        for e in emitters:
            rec = {"$type": "RoomDataZ", "ID": e.room.rid, "Name": e.room.name,
                   "DefaultUnlocked": self.number == 1 and e.index == 1,
                   "ShowSpeedBooster": e.index > 1 if e.room.speed_booster is None
                   else e.room.speed_booster}
            files[e.room.data_path + ".json"] = json.dumps(rec, indent=2) + "\n"
            room_paths.append(e.room.data_path)
            for path, r in e.records.items():
                files[path + ".json"] = json.dumps(r) + "\n"
        world = {"$type": "WorldDataZ", "ID": self.wid, "Name": self.name,
                 "DefaultUnlock": self.number == 1, "Datas": room_paths,
                 "Items": sorted(self.items), "ItemCreators": self.item_creators,
                 "SaveDatas": self.save_datas, "Obstacles": []}
        files["Datas/Worlds/%s.json" % self.wid] = json.dumps(world, indent=2) + "\n"
        return files

    def theme_group(self, zend):
        t = self.theme
        children = [{"name": "Fill Light", "rotation": [35, 150, 0], "components": [
            {"$type": "Light", "type": "Directional", "color": t.light, "intensity": t.light_intensity}]}]
        for name, mat, pos, scale, mesh in t.decor(zend) if callable(t.decor) else t.decor:
            children.append({"name": name, "position": r3(pos), "scale": r3(scale), "components": [
                {"$type": "MeshRenderer", "mesh": mesh, "materials": [t.material(mat)]}]})
        if t.music:
            children.append({"name": "Music", "components": [{"$type": "WorldMusicZ", "music": t.music}]})
        return {"name": "Theme", "components": [{"$type": "ThemeGroupZ", "themeID": 0}],
                "children": children}

    def settings(self):
        t = self.theme
        return {"ambientLight": t.ambient, "fog": True, "fogColor": t.fog, "fogMode": "Linear",
                "fogStartDistance": t.fog_start, "fogEndDistance": t.fog_end,
                "skybox": t.material("Sky")}

    def render(self, lines):
        head = ["// %s: generated by tools/worldgen from world%d.py; do not edit by hand." % (self.name, self.number),
                "// Regenerate with: python3 tools/worldgen/build.py %d" % self.number]
        if self.header:
            head += ["// " + l for l in self.header.splitlines()]
        body = []
        items = [l for l in lines]
        for k, l in enumerate(items):
            if isinstance(l, str):
                body.append("    " + l)
                continue
            last = all(isinstance(x, str) for x in items[k + 1:])
            body.append("    " + json.dumps(l, separators=(", ", ": ")) + ("" if last else ","))
        settings = json.dumps(self.settings(), separators=(", ", ": "))
        return "\n".join(head + ["{", '  "objects": ['] + body + ["  ],", '  "settings": ' + settings, "}"]) + "\n"

    # -- checks
    def check(self, lines):
        ids, refs = {}, []

        def walk(o, where):
            if isinstance(o, dict):
                if "id" in o and ("name" in o or "prefab" in o or "components" in o):
                    if o["id"] in ids:
                        raise WorldGenError("%s: id %d used by %s and %s" % (self.name, o["id"], ids[o["id"]], where))
                    ids[o["id"]] = where
                if set(o) <= {"ref", "path"} and "ref" in o:
                    refs.append((o["ref"], where))
                for k, v in o.items():
                    walk(v, o.get("name", where) if k in ("components", "children", "overrides") else where)
            elif isinstance(o, list):
                for v in o:
                    walk(v, where)

        for l in lines:
            if isinstance(l, dict):
                walk(l, l.get("name", "?"))
        lo, hi = self.number * 10000, self.number * 10000 + 9999
        for i, where in ids.items():
            if not lo <= i <= hi:
                raise WorldGenError("%s: id %d of %s outside %d..%d" % (self.name, i, where, lo, hi))
        for r, where in refs:
            if r not in ids:
                raise WorldGenError("%s: %s refers to id %d, which no object has" % (self.name, where, r))


ASSET = re.compile(r'^(Prefabs|Materials|Datas|Audio|Meshes|Textures|Animators)/')


def check_paths(content, files):
    """Every asset path the files name exists in content or among the files written."""
    written = {p[:-5] if p.endswith(".json") else p for p in files}

    def walk(o, f):
        if isinstance(o, dict):
            for v in o.values():
                walk(v, f)
        elif isinstance(o, list):
            for v in o:
                walk(v, f)
        elif isinstance(o, str) and ASSET.match(o):
            if o in written:
                return
            if not (os.path.exists(os.path.join(content, o)) or os.path.exists(os.path.join(content, o + ".json"))):
                raise WorldGenError("%s: %s does not exist" % (f, o))

    for path, text in files.items():
        walk(json.loads(strip_comments(text)), path)


def strip_comments(text):
    return "\n".join(l for l in text.splitlines() if not l.lstrip().startswith("//"))


def write(content, files, names_seen=None):
    for path, text in files.items():
        full = os.path.join(content, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
