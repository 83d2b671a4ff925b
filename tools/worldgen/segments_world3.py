"""World 3's own segments: guards that chase, bombers, turrets, the creatures that carry or
block, floors that give way, the bomb wall, the boss arena, the getaway car and the crate breaker."""
import os

from worldgen import WIDTH, Chest, Segment, WorldGenError, r3

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))


def landed(path, needle=None):
    """Whether a content file exists (and, with `needle`, contains it): pieces other people are
    still building are placed once they are in content."""
    full = os.path.join(CONTENT, path + ".json")
    if not os.path.exists(full):
        return False
    return needle is None or needle in open(full).read()


def side_walls(e, what, z0, z1, y, inner, height=3.0, outer=WIDTH / 2 + 1.0):
    """Walls from |x| = inner to outer over z0..z1, so the way between them is 2*inner wide."""
    w = outer - inner
    for label, sx in (("L", -1), ("R", 1)):
        e.box("%s Wall %s" % (what, label), [sx * (inner + w / 2), y + height / 2 - 0.5, (z0 + z1) / 2],
              [w, height + 1, z1 - z0], e.mat("Wall"))



def _wall_from_floor(e, what, height, run):
    """A floor of 3 m up to a wall of `height` with its lip: where springs and vents throw the
    player. Returns the wall's foot z and its top y."""
    z, y = e.z, e.y
    top = y + height
    wz = z + 3.0
    e.floor(what + " Floor", z, wz, y)
    e.block(what + " Wall", wz, run, top, e.mat("Wall"))
    e.box(what + " Lip", [0, top + 0.02, wz + 0.15], [WIDTH, 0.04, 0.3], e.mat("Trim"), collider=False)
    return wz, top

class FaceGuardYard(Segment):
    """A guard in its box beside the way in: the face trigger shows it, and from then on it
    chases, the chase view framing it; the yard ends at a ladder, out of its reach."""

    def __init__(self, length=16.0, coins=3):
        self.length, self.n = length, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Face Yard", z, z + self.length, y, width=WIDTH + 2)
        view, point, chase = e.new_id(), e.new_id(), e.new_id()
        guard = e.new_id()
        gx, gz = -3.2, z + 3.0
        e.box("Guard Box", [gx, y + 1.4, gz - 1.0], [1.6, 2.8, 0.2], e.mat("Accent"))
        e.box("Guard Box Roof", [gx, y + 2.9, gz], [1.8, 0.2, 2.2], e.mat("Roof"), collider=False)
        e.box("Face Trigger", [0, y + 1.5, z + 1.5], [WIDTH + 2, 3, 1], None, static=False, trigger=True,
              components=[{"$type": "ViewBotFaceTriggerZ", "viewGroup": {"ref": view},
                           "bot": {"ref": guard, "path": "Bot"}}])
        e.add({"id": view, "name": e.name("Face View"),
               "components": [{"$type": "CameraViewGroupZ", "viewPoints": [{"ref": point}]}]})
        e.add({"id": point, "name": e.name("Face Point"), "position": r3([gx + 0.5, y + 1.8, gz + 3.0]),
               "rotation": [5, 190, 0], "components": [{"$type": "CameraViewPointZ", "viewTime": 1, "viewDistance": 3}]})
        # Its area is the whole yard; it stands still in its box until shown.
        e.add({"prefab": "Prefabs/Enemies/Guard", "id": guard, "name": e.name("Face Guard"),
               "position": r3([gx, y, gz]),
               "overrides": {"Bot": {"components": {"PoliceBotZ": {"defaultReady": False, "chaseSpeed": 4.5}}},
                             "Points/P0": {"position": [0, 0, 0], "rotation": [0, 0, 0]},
                             "Points/P1": {"position": [0.5, 0, 0.5], "rotation": [0, 0, 0]},
                             "Area": {"position": r3([-gx, 1.5, self.length / 2 - 3.0]),
                                      "components": {"BoxCollider": {"size": [WIDTH + 2, 3, self.length]}}}}})
        e.add({"name": e.name("Chase View"), "components": [
            {"$type": "ChangeViewBot", "bot": {"ref": guard, "path": "Bot"}, "viewPoint": {"ref": chase}}]})
        e.add({"id": chase, "name": e.name("Chase Point"), "position": r3([0, y + 6, z - 2]),
               "rotation": [35, 0, 0], "components": [{"$type": "CameraViewPointZ", "viewDistance": 9}]})
        e.group("Face Yard", [[1.5, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 4, z + self.length - 1, self.n, y, x=1.5)


class BomberYard(Segment):
    """Bombers waiting under their signs: lure one out, step back while it burns its fuse, then
    pass. bombers: (x, dz) each."""

    def __init__(self, length=18.0, bombers=((-1.5, 13.0), (1.8, 15.5)), coins=3):
        self.length, self.bombers, self.n = length, bombers, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Bomber Yard", z, z + self.length, y, width=WIDTH + 2)
        for k, (x, dz) in enumerate(self.bombers):
            e.prefab("Prefabs/Enemies/Bomber", "Bomber %d" % (k + 1), [x, y, z + dz])
        e.group("Bomber Yard", [[-3, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + 8, self.n, y)


class TurretRow(Segment):
    """Turrets along a run: touch one and it fires. turrets: (x, dz) each."""

    def __init__(self, length=17.0, turrets=((-1.2, 3.5), (1.2, 8.5), (-1.2, 13.5)), width=WIDTH + 2, coins=3):
        self.length, self.turrets, self.width, self.n = length, turrets, width, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Turret Run", z, z + self.length, y, width=self.width)
        crash = []
        for k, (x, dz) in enumerate(self.turrets):
            e.prefab("Prefabs/Enemies/Turret", "Turret %d" % (k + 1), [x, y, z + dz])
            crash.append(e.suicide([x, y, z + dz - 1.6], "Crash", 1.0))
        # The way weaves between them; the rivals take its corners.
        pts = [[-3.2 if x > 0 else 3.2, y, z + dz] for x, dz in self.turrets]
        for k, p in enumerate(pts):
            e.group("Turret Weave %d" % (k + 1), [p], suicide=crash if k == 0 else ())
        e.group("Turret End", [[0, y, z + self.length - 1]])
        if self.n:
            for k, (x, dz) in enumerate(self.turrets[:self.n]):
                e.add({"prefab": "Prefabs/Pickups/Coin", "name": e.name("Coin"),
                       "position": r3([-3.2 if x > 0 else 3.2, y + 1, z + dz])})


class BirdLift(Segment):
    """A wall too high to climb; the bird at its foot carries the player up on its back."""

    def __init__(self, height=4.0, run=6.0):
        self.height, self.run = height, run
        self.length = 13.0 + run
        self.rise = height

    def emit(self, e):
        z, y = e.z, e.y
        top = y + self.height
        wz = z + 13.0
        e.floor("Roost Floor", z, wz, y, width=WIDTH + 2)
        e.box("Roost Wall", [0, (top + y - 1) / 2, wz + self.run / 2], [WIDTH + 2, top - y + 1, self.run],
              e.mat("Wall"))
        e.box("Roost Lip", [0, top + 0.02, wz + 0.15], [WIDTH + 2, 0.04, 0.3], e.mat("Trim"), collider=False)
        e.box("Bird Call", [0, y + 1.5, z + 0.8], [WIDTH + 2, 3, 1], None, static=False, trigger=True,
              components=[{"$type": "PlayAnimalSound", "sound": "Audio/bird_chirp.wav"}])
        # Home 2 m in; it flies 10 m on and 4 m up, to just short of the wall's top.
        e.prefab("Prefabs/Creatures/Bird", "Bird", [0, y + self.height - 4.0, z + 2.0])
        # Rivals climb where the bird flies.
        e.climb_link("Roost", [-2.8, y, wz - 0.7], [-2.8, top, wz + 0.9], [-2.8, top, wz])
        # The autopilot hops on the bird's back, rides to where it waits and steps off on top.
        e.hint("Bird On", [0, y, z + 0.3], [0, y + 1.4, z + 2.0])
        e.hint("Bird Off", [0, y + 4.9, z + 12.0], [0, top, wz + 1.0])
        e.group("Roost Top", [[0, top, wz + self.run - 1.2]])
        e.coin_arc(z + 2.0, wz + 1.0, y + 1.0, top, 4)


class BearPass(Segment):
    """A corridor the polar bear blocks until its bowl, in a notch beside it, is filled with the
    fish from the chest before it; fed, it walks to the bowl and the corridor is open. While the
    bowl is not in the game the corridor stays open beside the bear."""

    def __init__(self, length=12.0):
        self.length = length

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Bear Corridor", z, z + self.length, y, width=WIDTH + 4)
        bz = z + self.length / 2
        e.box("Bear Call", [0, y + 1.5, z + 1], [WIDTH + 4, 3, 1], None, static=False, trigger=True,
              components=[{"$type": "PlayAnimalSound", "sound": "Audio/bear_growl.wav"}])
        if landed("Prefabs/Creatures/IceBear", "IceBearBowl"):
            # The bear's block is 4 m wide at x 0; its bowl 4.3 m to its +x, reached from the
            # way in, walled off from the way on.
            e.box("Bear Left Wall", [-3.5, y + 1.0, (bz - 1.0 + z + self.length - 2) / 2],
                  [3.0, 3.0, z + self.length - 2 - (bz - 1.0)], e.mat("Wall"))
            e.box("Bear Notch Wall", [3.5, y + 1.0, bz + 2.75], [3.0, 3.0, 0.5], e.mat("Wall"))
            e.box("Bear Right Wall", [3.5, y + 1.0, (bz + 3.0 + z + self.length - 2) / 2],
                  [3.0, 3.0, z + self.length - 2 - bz - 3.0], e.mat("Wall"))
            data = e.record("Obstacles", e.room.rid + "_bowl", "ObstacleDataZ", e.room.name + " bowl")
            e.records[data]["Datas"] = ["Datas/Items/item_fish"]
            e.prefab("Prefabs/Creatures/IceBear", "Ice Bear", [0, y, bz],
                     overrides={"Bowl": {"components": {"IceBearBowl": {"data": data}}}})
        else:
            side_walls(e, "Bear", z + 3, z + self.length - 2, y, 3.0, outer=WIDTH / 2 + 2)
            e.prefab("Prefabs/Creatures/IceBear", "Ice Bear", [0, y, bz])
        e.group("Bear", [[0, y, z + self.length - 1]])


class MonsterGate(Segment):
    """The hungry monster before its door, with a fish and then meat on the way to it: fed both,
    it smashes the door and steps aside. While it is not in the game, an open doorway."""

    def __init__(self, length=14.0):
        self.length = length

    def emit(self, e):
        z, y = e.z, e.y
        rid = e.room.rid
        # Wide enough for where it rests, 3.2 m aside, once it has smashed its door.
        e.floor("Monster Run", z, z + self.length, y, width=WIDTH + 2)
        mz = z + self.length - 6.0
        dz = mz + 4.0
        for label, sx in (("L", -1), ("R", 1)):
            e.box("Monster Door Wall " + label, [sx * 3.0, y + 1.75, dz], [2.0, 3.5, 0.6], e.mat("Wall"))
        if not landed("Prefabs/Creatures/Monster"):
            e.box("Monster Spot", [0, y + 0.03, mz], [2.5, 0.06, 2.5], "Materials/Warning", static=False,
                  collider=False, mesh="Primitives/Cylinder")
            e.group("Monster Door", [[0, y, dz + 1.5]])
            return
        food = []
        for k, item in enumerate(("item_fish", "item_meat")):
            lock = e.record("States", "%s_monster_%s" % (rid, item), "StateDataZ", "%s monster %s" % (e.room.name, item))
            e.world.item_creators.append(lock)
            e.world.items.add("Datas/Items/" + item)
            e.prefab("Prefabs/Items/ItemCreator", "Monster %s" % item.split("_")[1].title(),
                     [-1.5 + 3.0 * k, y, z + 2.0 + 2.0 * k],
                     components={"ItemCreatorZ": {"itemData": "Datas/Items/" + item, "lockData": lock}})
            food.append("Datas/Items/" + item)
        data = e.record("Obstacles", rid + "_monster", "ObstacleDataZ", e.room.name + " monster")
        e.records[data]["Datas"] = food
        e.prefab("Prefabs/Creatures/Monster", "Monster", [0, y, mz],
                 overrides={"Creature": {"components": {"MonsterZ": {"data": data}}}})
        e.group("Monster Food", [[-1.5, y, z + 2.0], [1.5, y, z + 4.0]])
        e.group("Monster Door", [[0, y, dz + 1.5]])


class CrumbleBridge(Segment):
    """A pit crossed on stone posts with floors between them that will not hold you: glass
    fades and breaks as soon as it is touched and a vanishing slab is gone at once (jump them,
    post to post), a collapsing slab shakes for a second before it drops (run it). Tiles are 3 m,
    posts 2 m, all level with the run."""

    KINDS = {"Glass": ("Prefabs/Mechanisms/Glass", -0.1, "GlassZ", True),
             "Vanish": ("Prefabs/Mechanisms/VanishFloor", -0.15, "DisapearGroundZ", True),
             "Collapse": ("Prefabs/Mechanisms/CollapseFloor", -0.2, "CollapseGroundZ", False)}
    POST = 2.0

    def __init__(self, tiles=("Glass", "Vanish", "Collapse"), land=4.0, coins=1):
        for t in tiles:
            if t not in self.KINDS:
                raise WorldGenError("crumble tile %r: one of %s" % (t, ", ".join(self.KINDS)))
        self.tiles, self.land, self.n = tiles, land, coins
        self.length = (self.POST + 3.0) * len(tiles) + land

    def emit(self, e):
        z, y = e.z, e.y
        span = (self.POST + 3.0) * len(self.tiles)
        e.kill_floor(z - 0.5, z + span + 0.5, y - 4)
        for k, t in enumerate(self.tiles):
            path, dy, kind, jumped = self.KINDS[t]
            z0 = z + k * (self.POST + 3.0)
            e.floor("Post %d" % (k + 1), z0, z0 + self.POST, y, width=3, material=e.mat("Wall"))
            e.prefab(path, "%s Tile %d" % (t, k + 1), [0, y + dy, z0 + self.POST + 1.5])
            if jumped:
                e.jump_link("Tile %d" % (k + 1), [0, y, z0 + self.POST - 0.4], [0, y, z0 + self.POST + 3.8],
                            bonus=0.6, width=2.0)
                if self.n:
                    e.coin_arc(z0 + self.POST - 0.3, z0 + self.POST + 3.3, y, y, self.n)
            e.group("Post %d" % (k + 2), [[0, y, z0 + self.POST + 4.0]],
                    suicide=[e.suicide([0, y, z0 + self.POST + 1.5])])
        e.floor("Crumble Landing", z + span, z + self.length, y)
        e.group("Crumble Landing", [[0, y, z + span + 1.5]])


class LobsterMoat(Segment):
    """A shallow moat walked through, each lobster patrolling one half of it: weave from the
    free half to the other."""

    def __init__(self, length=12.0, lobsters=(4.0, 8.5), coins=2):
        self.length, self.lobsters, self.n = length, lobsters, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Moat Bed", z, z + self.length, y, material=e.mat("Wall"))
        e.box("Moat Water", [0, y + 0.2, z + self.length / 2], [WIDTH, 0.4, self.length], e.mat("Water"),
              static=False, collider=False)
        for k, dz in enumerate(self.lobsters):
            a, b, mover = e.new_id(), e.new_id(), e.new_id()
            sx = 1 if k % 2 == 0 else -1
            e.add({"name": e.name("Lobster %d Points" % (k + 1)), "children": [
                {"id": a, "name": "A", "position": r3([0.9 * sx, y, z + dz])},
                {"id": b, "name": "B", "position": r3([2.6 * sx, y, z + dz])}]})
            e.add({"id": mover, "name": e.name("Lobster %d Patrol" % (k + 1)), "position": r3([0.9 * sx, y, z + dz]),
                   "components": [{"$type": "MoveObjectZ", "timeMove": 2.2, "timeDelay": 0.4, "loopType": "Yoyo",
                                   "ease": "InOutSine", "points": [{"ref": a}, {"ref": b}]}],
                   "children": [{"prefab": "Prefabs/Mechanisms/Lobster", "name": "Lobster", "rotation": [0, 180, 0],
                                 "id": e.new_id(), "components": {"LobsterTrapZ": {"moveObject": {"ref": mover}}}}]})
        for k, dz in enumerate(self.lobsters):
            sx = 1 if k % 2 == 0 else -1
            e.group("Moat %d" % (k + 1), [[-2.2 * sx, y, z + dz]])
        e.group("Moat", [[0, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y)


class SpringUp(Segment):
    """A spring at the foot of a wall too high to climb: its throw lands on top."""

    def __init__(self, height=3.6, run=5.0, bomb=False):
        self.height, self.run, self.bomb = height, run, bomb
        self.length = 3.0 + run
        self.rise = height

    def emit(self, e):
        z, y = e.z, e.y
        wz, top = _wall_from_floor(e, "Spring", self.height, self.run)
        name = "SpringBomb" if self.bomb else "Spring"
        e.prefab("Prefabs/Mechanisms/" + name, name, [0, y, wz - 1.2])
        e.climb_link("Spring", [1.8, y, wz - 0.7], [1.8, top, wz + 0.9], [1.8, top, wz])
        e.hint("Spring", [0, y, z + 0.2], [0, top, wz + 1.0], walk=True)
        e.group("Spring Top", [[0, top, wz + self.run - 1.2]])


class BossArena(Segment):
    """A walled arena with the rocket launcher on the way in: the brute patrols before its door
    and only the launcher hurts it; beaten, its door sinks. Until the boss is in the game, a
    marked spot and an open door."""

    def __init__(self, length=24.0, name="Iron Warden"):
        self.length, self.boss_name = length, name

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Arena", z, z + self.length, y, width=16)
        dz = z + self.length - 3
        # Walls beside the 6 m door, and down the arena's sides.
        for label, sx in (("L", -1), ("R", 1)):
            e.box("Arena Door Wall " + label, [sx * 5.5, y + 2.25, dz], [5, 4.5, 0.6], e.mat("Wall"))
            e.box("Arena Side " + label, [sx * 8.3, y + 2.25, z + self.length / 2], [0.6, 4.5, self.length],
                  e.mat("Wall"))
        e.box("Arena Lintel", [0, y + 4.35, dz], [6, 0.3, 0.6], e.mat("Trim"))
        bz = dz - 8
        if landed("Prefabs/Enemies/Boss"):
            # The weapon lies on the way in, so a player who starts here has it too.
            lock = e.record("States", e.room.rid + "_launcher", "StateDataZ", e.room.name + " launcher")
            e.world.item_creators.append(lock)
            e.world.items.add("Datas/Items/item_launcher")
            e.prefab("Prefabs/Items/ItemCreator", "Launcher", [0, y, z + 1.5],
                     components={"ItemCreatorZ": {"itemData": "Datas/Items/item_launcher", "lockData": lock}})
            data = e.record("Bosses", e.room.rid + "_boss", "BossDataZ", self.boss_name)
            e.prefab("Prefabs/Enemies/Boss", "Boss", [0, y, bz],
                     overrides={"Bot": {"components": {"BossZ": {"data": data, "nameBoss": self.boss_name}}}})
        else:
            # Where the boss will stand: a warning ring under a post.
            e.box("Boss Spot", [0, y + 0.03, bz], [3, 0.06, 3], "Materials/Warning", static=False,
                  collider=False, mesh="Primitives/Cylinder")
            e.box("Boss Spot Post", [0, y + 1.0, bz], [0.3, 2.0, 0.3], "Materials/Danger", static=False,
                  collider=False)
        e.group("Arena", [[-3, y, bz]])
        e.group("Arena Door", [[0, y, dz + 1.5]])


class Getaway(Segment):
    """The getaway car parked on the road before the end gate: it seats the player at its nose and,
    once its view has played, drives under the gate's arch (which offers to start the game over)
    and on through the final fence, whose breaking ends the game. Beside the road a small arch
    offers the same start over on foot. Must come right before the world's last End."""

    DRIVE = 14.0  # metres the car drives, from its parking spot to past the fence

    def __init__(self, length=9.0):
        self.length = length

    def emit(self, e):
        z, y = e.z, e.y
        if not e.room.is_last:
            raise WorldGenError("%s: the getaway car belongs in the world's last room" % e.room.name)
        e.floor("Car Road", z, z + self.length, y, material=e.mat("Trim"))
        # End puts the gate 5 m into its 8 m pad; the road runs on past it for the drive out.
        gz = z + self.length + 5.0
        e.floor("Road Out", gz + 3.0, gz + 10.0, y, material=e.mat("Trim"))
        e.box("Road Out Kerb", [0, y + 0.3, gz + 10.2], [WIDTH, 0.6, 0.4], "Materials/Warning")
        cz = z + self.length - 3.5
        self.car(e, y, cz)
        # A freed prisoner on a stand beside the road cheers once the plate before it is stepped on.
        fan, cheer = e.new_id(), e.new_id()
        e.box("Prisoner Stand", [2.2, y + 0.025, z + 3.0], [1.2, 0.05, 1.2], "Materials/Plate", static=False)
        e.add({"prefab": "Prefabs/Skins/skin_gold", "id": fan, "name": e.name("Freed Prisoner"),
               "position": r3([2.2, y + 1.05, z + 3.0]), "rotation": [0, 270, 0]})
        e.add({"id": cheer, "name": e.name("Prisoner Cheer"), "position": r3([2.2, y, z + 3.0]),
               "components": [{"$type": "AnimToggerZ", "animator": {"ref": fan}, "state": 4}]})
        e.prefab("Prefabs/Mechanisms/PressurePlate", "Cheer Plate", [0, y, z + 1.5],
                 components={"CollapseGroundZ": {"toggler": {"ref": cheer}}})
        self.start_over(e, y, z + 3.5)
        e.group("Car Road", [[-2.2, y, z + self.length - 1]])
        self.fence(e, y, gz + 2.5)

    def car(self, e, y, cz):
        """The car, its drive and the ignition at its seat."""
        car, points, a, b, toggler = (e.new_id() for _ in range(5))
        e.add({"id": points, "name": e.name("Car Drive"), "position": r3([0, y, cz]), "children": [
            {"id": a, "name": "A"}, {"id": b, "name": "B", "position": r3([0, 0, self.DRIVE])}]})
        # Its body is solid, short of the seat, and is what breaks the fence. Parked, it would bake
        # like the road's other boxes and the way would be planned round it; it drives off, so it
        # stays out of the bake and the way runs into it.
        e.add({"id": car, "name": e.name("Getaway Car"), "tag": "Car", "static": True, "position": r3([0, y, cz]),
               "components": [{"$type": "BoxCollider", "size": [2.0, 0.7, 3.4], "center": [0, 0.4, -0.4]},
                              {"$type": "DisableStaticZ"},
                              {"$type": "MoveObjectOnce", "timeMove": 4.0, "timeDelay": 3.0, "ease": "InSine",
                               "points": [{"ref": a}, {"ref": b}], "pointParent": {"ref": points}}],
               # Seated at its nose, low enough to pass under the gate's arch.
               "children": [{"prefab": "Prefabs/Enemies/EndCar", "name": "End Car",
                             "overrides": {"Body/Seat": {"position": [0, 1.2, 2.1]}}}]})
        # The seat taken, the car waits out its view (3 s) before it drives.
        e.add({"id": toggler, "name": e.name("Car Ignition Toggler"), "position": r3([0, y, cz]),
               "components": [{"$type": "ToggleMoveObject", "moveObject": {"ref": car}}]})
        # Only a seated player reaches the seat: the car's own trigger takes anyone coming on foot.
        e.box("Car Ignition", [0, y + 2.0, cz + 2.1], [1.2, 1.0, 1.2], None, static=False, trigger=True,
              components=[{"$type": "CollapseGroundZ", "autoRespawn": False, "toggler": {"ref": toggler}}])

    def start_over(self, e, y, sz):
        """A bay to the left of the road with a small arch like the end gate's: stepping in offers to
        start the game over."""
        bx = -(WIDTH / 2 + 2.0)
        e.floor("Start Over Bay", sz - 2.0, sz + 2.0, y, width=4.0, x=bx, material=e.mat("Accent"))
        e.box("Start Over", [bx - 0.3, y + 1.0, sz], [2.0, 2.0, 2.0], None, static=False, trigger=True,
              components=[{"$type": "TriggerRestartGame"}])
        e.box("Start Over Stripe", [bx - 0.3, y + 0.02, sz], [2.0, 0.04, 2.0], "Materials/Warning",
              static=False, collider=False)
        for label, dz in (("L", -1.3), ("R", 1.3)):
            e.box("Start Over Post " + label, [bx - 0.3, y + 1.25, sz + dz], [0.4, 2.5, 0.4], "Materials/EndGate")
        e.box("Start Over Top", [bx - 0.3, y + 2.7, sz], [0.4, 0.4, 3.0], "Materials/EndGate")

    def fence(self, e, y, fz):
        """The final fence across the road past the gate: the car breaks it and the game ends."""
        fence = e.new_id()
        boards, kids = [], [{"name": "Block", "position": [0, 0.8, 0],
                             "components": [{"$type": "BoxCollider", "size": [WIDTH, 1.6, 0.3]}]}]
        for k, x in enumerate((-2.0, 0.0, 2.0)):
            boards.append({"ref": fence, "path": "Board %d" % k})
            kids.append({"name": "Board %d" % k, "position": r3([x, 0.7, 0]), "scale": [1.8, 0.5, 0.15],
                         "components": [{"$type": "MeshRenderer", "mesh": "Primitives/Box",
                                         "materials": ["Materials/Warning"]},
                                        {"$type": "BoxCollider"},
                                        {"$type": "Rigidbody", "isKinematic": True, "mass": 5}]})
        e.add({"id": fence, "name": e.name("Final Fence"), "position": r3([0, y, fz]),
               "components": [{"$type": "BoxCollider", "isTrigger": True, "size": [WIDTH, 2.0, 1.0],
                               "center": [0, 1.0, -0.6]},
                              {"$type": "DoorTriggerZ", "Fences": boards,
                               "FenceCollider": {"ref": fence, "path": "Block"}}],
               "children": kids})


class Court(Segment):
    """A wide court with a police guard walking its guard points across the middle. Its watched
    area is 8 m deep and it waits 2 s before it chases: a runner along a side is through in
    1.4 s, one who stops is caught."""

    def __init__(self, length=14.0, patrol=1.8, coins=3):
        self.length, self.patrol, self.n = length, patrol, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Court", z, z + self.length, y, width=12)
        gz = z + self.length - 3
        e.prefab("Prefabs/Enemies/Guard", "Guard", [0, y, gz], overrides={
            "Points/P0": {"position": [-self.patrol, 0, 0]}, "Points/P1": {"position": [self.patrol, 0, 0]},
            "Bot": {"components": {"PoliceBotZ": {"TimeToCatch": 2}}},
            "Area": {"position": [0, 1.5, -2.5], "components": {"BoxCollider": {"size": [12, 3, 8]}}}})
        # Lamps at the corners: the court's bounds at night.
        for label, x in (("L", -5.6), ("R", 5.6)):
            e.box("Court Lamp " + label, [x, y + 1.2, gz], [0.3, 2.4, 0.3], e.mat("Trim"))
        e.group("Court", [[-5, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y, x=-5)


class Portcullis(Segment):
    """A gatehouse: the plates before it turn the winch wheel on its wall and raise the
    portcullis."""

    def __init__(self, length=7.0, coins=0):
        self.length, self.n = length, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Gatehouse Floor", z, z + self.length, y)
        gz = z + 4.5
        gate, wheel = e.new_id(), e.new_id()
        side_walls(e, "Gatehouse", gz - 0.5, gz + 0.5, y, 1.5, height=3.4)
        e.box("Gatehouse Lintel", [0, y + 3.0, gz], [3, 0.8, 1.0], e.mat("Wall"))
        e.add({"prefab": "Prefabs/Mechanisms/GroupGate", "id": gate, "name": e.name("Portcullis"),
               "position": r3([0, y, gz])})
        e.add({"prefab": "Prefabs/Mechanisms/Fan", "id": wheel, "name": e.name("Winch Wheel"),
               "position": r3([2.4, y + 0.9, gz - 0.6]), "rotation": [0, 180, 0]})
        e.prefab("Prefabs/Mechanisms/PressurePlate", "Winch Plate", [0, y, z + 1.0],
                 components={"CollapseGroundZ": {"toggler": {"ref": wheel}}})
        e.prefab("Prefabs/Mechanisms/PressurePlate", "Gatehouse Plate", [0, y, z + 2.7],
                 components={"CollapseGroundZ": {"toggler": {"ref": gate}}})
        e.group("Gatehouse", [[0, y, gz + 1.5]])
        # Lamps on the gatehouse walls, each lighting the arch; the screen's Lamps button puts them
        # out and lights them again.
        lamps = e.new_id()
        e.add({"id": lamps, "name": e.name("Gatehouse Lamps"), "position": r3([0, y + 3.7, gz]), "children": [
            {"name": "Lamp %s" % label, "position": [sx * 2.75, 0, 0], "children": [
                {"name": "Globe", "scale": [0.5, 0.5, 0.5], "components": [
                    {"$type": "MeshRenderer", "mesh": "Primitives/Sphere", "materials": [e.mat("Window")]}]},
                {"name": "Light", "position": [sx * -0.6, -0.4, -0.8], "components": [
                    {"$type": "Light", "type": "Point", "color": "#FFC060", "intensity": 2.2, "range": 7}]}]}
            for label, sx in (("L", -1), ("R", 1))]})
        # The button is the gatehouse's own: the threshold strip shows it (the inner toggler), the
        # strip past the gate hides it (the outer one), and a replay puts both back.
        scope, shown = e.new_id(), e.new_id()
        e.add({"id": scope, "name": e.name("Lamps Switch"), "components": [{"$type": "ActiveTogglerZ", "activeOnOpen": True}],
               "children": [{"id": shown, "name": "Shown", "active": False,
                             "components": [{"$type": "ActiveTogglerZ"}], "children": [
                   {"prefab": "Prefabs/Mechanisms/SwitchButton", "name": "Lamps Button",
                    "components": {"ButtonSwitchZ": {"target": {"ref": lamps}}},
                    # Under the boosters on the right: the rivals' ranking fills the left column.
                    "overrides": {"Button": {"components": {"RectTransform": {
                                      "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                      "anchoredPosition": [-28, -410], "sizeDelta": [140, 64]}}},
                                  "Button/Label": {"components": {"Text": {"text": "Lamps"}}}}}]}]})
        for what, at, toggler in (("In", z + 0.5, shown), ("Out", z + self.length - 0.5, scope)):
            e.box("Lamps Switch " + what, [0, y + 1.5, at], [WIDTH, 3, 1], None, static=False, trigger=True,
                  components=[{"$type": "CollapseGroundZ", "autoRespawn": False, "toggler": {"ref": toggler}}])


class ChainGate(Segment):
    """Pads in a chain: the lit one, stepped on, takes the wall ahead away and lights the next."""

    def __init__(self, pads=3, coins=0):
        self.pads = pads
        self.length = 3.0 * pads + 1.0

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Chain Floor", z, z + self.length, y)
        pad_ids = [e.new_id() for _ in range(self.pads)]
        wall_ids = [e.new_id() for _ in range(self.pads - 1)]
        for k, wid in enumerate(wall_ids):
            wz = z + 2.5 + 3.0 * k
            e.add({"prefab": "Prefabs/Mechanisms/ChainWall", "id": wid, "name": e.name("Chain Wall %d" % (k + 1)),
                   "position": r3([0, y, wz])})
            side_walls(e, "Chain %d" % (k + 1), wz - 0.2, wz + 0.2, y, 1.5, height=2.6)
        for k, pid in enumerate(pad_ids):
            comp = {}
            if k < len(wall_ids):
                comp = {"target": {"ref": wall_ids[k]}, "nextGround": {"ref": pad_ids[k + 1]}}
                if k == 0:
                    comp["defaultActive"] = True
            e.add({"prefab": "Prefabs/Mechanisms/ChainPad", "id": pid, "name": e.name("Chain Pad %d" % (k + 1)),
                   "position": r3([0, y, z + 1.0 + 3.0 * k]),
                   **({"components": {"DisableObjectGroundZ": comp}} if comp else {})})
        e.group("Chain", [[0, y, z + self.length - 0.5]])


class LavaGap(Segment):
    """A jump over a channel of embers: landing in it kills outright."""

    def __init__(self, gap=2.6, land=4.0, coins=2):
        self.gap, self.land, self.n = gap, land, coins
        self.length = gap + land

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Lava Landing", z + self.gap, z + self.length, y)
        e.box("Lava", [0, y - 1.75, z + self.gap / 2], [WIDTH + 2, 0.5, self.gap + 0.2], e.mat("Pit"),
              static=False, components=[{"$type": "DeadlyStreamZ"}])
        e.kill_floor(z - 1, z + self.gap + 1, y - 5)
        e.jump_link("Lava", [0, y, z - 0.6], [0, y, z + self.gap + 0.8], width=2.0)
        e.group("Lava Landing", [[0, y, z + self.gap + 1.6]], suicide=[e.suicide([0, y, z - 0.2])])
        if self.n:
            e.coin_arc(z - 0.5, z + self.gap + 0.5, y, y, self.n)


class Updraft(Segment):
    """A wall too high to climb with a vent at its foot: the column of air over the grate lifts
    whoever stands in it past the top, and a step forward lands there."""

    def __init__(self, height=5.0, run=5.0, force=40.0):
        self.height, self.run, self.force = height, run, force
        self.length = 3.0 + run
        self.rise = height

    def emit(self, e):
        z, y = e.z, e.y
        wz, top = _wall_from_floor(e, "Vent", self.height, self.run)
        e.box("Vent Grate", [0, y + 0.03, wz - 1.1], [2.0, 0.06, 2.0], e.mat("Trim"), collider=False)
        for k in range(4):
            e.box("Vent Slat %d" % (k + 1), [0, y + 0.07, wz - 1.85 + 0.5 * k], [2.0, 0.04, 0.12], e.mat("Accent"),
                  collider=False, static=False)
        # Forward of the volume points up: the push lifts, the column reaches a metre past the top.
        h = self.height + 1.0
        e.box("Vent Air", [0, y + h / 2, wz - 1.1], [2.0, 2.0, h], None, static=False, trigger=True,
              rotation=[-90, 0, 0], components=[{"$type": "EnvironmentForceZ", "constForce": self.force,
                                                  "removePlayerGravity": True}])
        e.climb_link("Vent", [1.8, y, wz - 0.7], [1.8, top, wz + 0.9], [1.8, top, wz])
        e.hint("Vent", [0, y, z + 0.2], [0, top, wz + 1.0], walk=True)
        e.group("Vent Top", [[0, top, wz + self.run - 1.2]])
        e.coins(wz - 1.1, wz - 1.0, 1, y + self.height / 2)


class ChestPair(Chest):
    """Two chests facing the way: the plain one holds the item, the one strapped in red with a
    lit fuse on its lid blows up under whoever opens it."""

    def __init__(self, length=7.0, item="item_fish", coins=2):
        super().__init__(length=length, item=item, x=2.0, coins=coins)

    def emit(self, e):
        super().emit(e)
        z, y = e.z, e.y
        data = e.record("Interacts", e.room.rid + "_trap_chest", "InteractDataZ", e.room.name + " trapped chest")
        e.world.save_datas.append(data)
        bomb = e.new_id()
        e.prefab("Prefabs/Items/Chest", "Trapped Chest", [-2.0, y, z + self.length / 2], rotation=[0, 180, 0],
                 components={"ChestZ": {"data": data, "insideItems": [{"ref": bomb}]}},
                 overrides={"Inside": {"active": False}},
                 children=[
                     {"id": bomb, "name": "Bomb Inside", "components": [
                         {"$type": "ChestBombItemZ", "boomEffect": "Prefabs/Mechanisms/Explosion"},
                         {"$type": "BoxCollider", "isTrigger": True, "size": [2.6, 2.4, 2.6], "center": [0, 0.8, 0]}]},
                     {"name": "Strap L", "position": [-0.45, 0.45, 0], "scale": [0.12, 0.84, 1.04], "components": [
                         {"$type": "MeshRenderer", "mesh": "Primitives/Box", "materials": ["Materials/Danger"]}]},
                     {"name": "Strap R", "position": [0.45, 0.45, 0], "scale": [0.12, 0.84, 1.04], "components": [
                         {"$type": "MeshRenderer", "mesh": "Primitives/Box", "materials": ["Materials/Danger"]}]},
                     {"name": "Fuse", "position": [0, 1.05, 0], "scale": [0.22, 0.22, 0.22], "components": [
                         {"$type": "MeshRenderer", "mesh": "Primitives/Sphere", "materials": ["Materials/FuseGlow"]}]}])


class SlideBridge(Segment):
    """A gap with a platform waiting off to the side: the plate on the near deck sends it across
    once, to stay as the bridge."""

    def __init__(self, gap=3.0, land=4.0, time_move=2.0):
        self.gap, self.land, self.time = gap, land, time_move
        self.length = 2.5 + gap + land

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Slide Deck", z, z + 2.5, y)
        e.floor("Slide Landing", z + 2.5 + self.gap, z + self.length, y)
        e.kill_floor(z + 1.5, z + 3.5 + self.gap, y - 4)
        bridge, toggler = e.new_id(), e.new_id()
        cz = z + 2.5 + self.gap / 2
        e.add({"prefab": "Prefabs/Mechanisms/OneWayPlatform", "id": bridge, "name": e.name("Slide Bridge"),
               "position": r3([4.5, y, cz]),
               "overrides": {"Points/B": {"position": [-4.5, 0, 0]},
                             "Platform": {"components": {"MoveObjectOnce": {"timeMove": self.time}}}}})
        e.add({"id": toggler, "name": e.name("Slide Toggler"), "position": r3([0, y, cz]),
               "components": [{"$type": "ToggleMoveObject", "moveObject": {"ref": bridge, "path": "Platform"}}]})
        e.prefab("Prefabs/Mechanisms/PressurePlate", "Slide Plate", [0, y, z + 1.0],
                 components={"CollapseGroundZ": {"toggler": {"ref": toggler}}})
        e.jump_link("Slide", [0, y, z + 1.8], [0, y, z + 3.3 + self.gap], bonus=1.0, width=2.0)
        e.group("Slide Landing", [[0, y, z + 2.5 + self.gap + 1.5]])


class GooBay(Segment):
    """A run past the goo boss, squatting in a bay beside it: it lobs a ball at where the player
    stands every two seconds, so keep moving."""

    def __init__(self, length=12.0, coins=3):
        self.length, self.n = length, coins

    def emit(self, e):
        z, y = e.z, e.y
        e.floor("Goo Run", z, z + self.length, y)
        bz = z + self.length / 2
        e.floor("Goo Bay", bz - 2.5, bz + 2.5, y + 0.5, width=4, x=WIDTH / 2 + 2, material=e.mat("Accent"))
        # It faces its -z at rest: turned a quarter, it faces the run, and its 12 m area lies over it.
        e.prefab("Prefabs/Enemies/GooBoss", "Goo Boss", [WIDTH / 2 + 2, y + 0.5, bz], rotation=[0, 90, 0])
        e.group("Goo Run", [[-1.5, y, z + self.length - 1]])
        if self.n:
            e.coins(z + 1, z + self.length - 1, self.n, y, x=-1.5)


class CrateBreaker(Segment):
    """Beside the run just laid, a bay where a plate sends a cart with a crate into the breaker:
    the crate bursts and a few coins rise out of the floor. Takes no length of the way."""

    def __init__(self, side=1, depth=4.0):
        self.side, self.depth = side, depth
        self.length = 0.0

    def emit(self, e):
        z, y, s = e.z, e.y, self.side
        zc = z - self.depth / 2
        e.floor("Breaker Bay", z - self.depth + 0.3, z - 0.3, y, width=7.0, x=s * (WIDTH / 2 + 3.5),
                material=e.mat("Accent"))
        cart, points, a, b, toggler = (e.new_id() for _ in range(5))
        e.add({"id": points, "name": e.name("Cart Points"), "position": r3([s * 5.2, y, zc]), "children": [
            {"id": a, "name": "A"}, {"id": b, "name": "B", "position": r3([s * 3.4, 0, 0])}]})
        e.add({"id": cart, "name": e.name("Crate Cart"), "position": r3([s * 5.2, y, zc]),
               "components": [{"$type": "MoveObjectOnce", "timeMove": 2.0, "timeDelay": 0.3, "ease": "InSine",
                               "points": [{"ref": a}, {"ref": b}], "pointParent": {"ref": points}}],
               "children": [
                   {"name": "Deck", "position": [0, 0.15, 0], "scale": [1.6, 0.3, 1.6], "components": [
                       {"$type": "MeshRenderer", "mesh": "Primitives/Box", "materials": [e.mat("Trim")]}]},
                   {"name": "Crate", "tag": "Breakable", "position": [0, 0.8, 0], "components": [
                       {"$type": "BoxCollider", "size": [1.0, 1.0, 1.0]}], "children": [
                       {"name": "Box", "scale": [1.0, 1.0, 1.0], "components": [
                           {"$type": "MeshRenderer", "mesh": "Primitives/Box", "materials": ["Materials/Crate"]}]},
                       {"name": "Band", "scale": [1.04, 0.16, 1.04], "components": [
                           {"$type": "MeshRenderer", "mesh": "Primitives/Box", "materials": ["Materials/Door"]}]}]}]})
        e.add({"id": toggler, "name": e.name("Cart Toggler"), "position": r3([s * 5.2, y, zc]),
               "components": [{"$type": "ToggleMoveObject", "moveObject": {"ref": cart}}]})
        e.prefab("Prefabs/Mechanisms/PressurePlate", "Cart Plate", [s * 3.9, y, zc],
                 components={"CollapseGroundZ": {"toggler": {"ref": toggler}}})
        # Coins on a riser below the floor, out of reach until the breaker lifts them.
        riser = e.new_id()
        e.add({"id": riser, "name": e.name("Coin Riser"), "position": r3([s * 7.0, y, zc + 1.1]),
               "components": [{"$type": "TransformTogglerZ", "main": {"ref": riser, "path": "Riser"},
                               "timeOpen": 0.8, "ease": "OutBack",
                               "closeConfig": {"Position": [0, -2.2, 0]}, "openConfig": {"Position": [0, 0, 0]},
                               "soundOpened": "Audio/coin.wav"}],
               "children": [{"name": "Riser", "position": [0, -2.2, 0], "children": [
                   {"prefab": "Prefabs/Pickups/Coin", "name": "Coin %d" % k, "position": r3([s * dx, 1.0, 0])}
                   for k, dx in enumerate((-0.9, 0.0, 0.9))]}]})
        # The breaker: jaws round the volume at the cart's stop.
        bx = s * 9.2
        e.box("Breaker", [bx, y + 0.9, zc], [0.8, 1.6, 1.6], None, static=False, trigger=True, components=[
            {"$type": "DestroyTrigger", "env": {"ref": riser}, "destructionEffect": "Prefabs/Mechanisms/Explosion",
             "explosionSound": "Audio/explosion.wav"}])
        for label, dz in (("L", -1.0), ("R", 1.0)):
            e.box("Breaker Jaw " + label, [bx, y + 1.0, zc + dz], [0.9, 2.0, 0.3], "Materials/Warning")
        e.box("Breaker Top", [bx, y + 2.1, zc], [0.9, 0.3, 2.3], "Materials/Warning")
