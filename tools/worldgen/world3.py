"""World 3, the night fortress: guards and bombers, turrets, creatures that carry and block, floors
that give way, a bomb wall, the boss and the getaway car to the end gate."""
import os

from segments_world3 import (CONTENT, BearPass, BirdLift, BomberYard, BossArena, ChainGate,
                             ChestPair, Court, CrateBreaker, CrumbleBridge, FaceGuardYard, Getaway, GooBay, LavaGap, LobsterMoat,
                             MonsterGate, Portcullis, SlideBridge, SpringUp, TurretRow, Updraft)
from worldgen import (Beam, BombWall, Breakable, Chest, CreatureSpot, Flat, Gap, Ice, Ladder, Ledge,
                      PickupPoint, Room, Start, Steps, Theme, TogglerBridge, TrapLane, World)


def decor(zend):
    """Dark towers with lit windows on both sides, well clear of the way."""
    out = []
    for k in range(int(zend // 30) + 2):
        for side in (-1, 1):
            tag = "%d%s" % (k, "LR"[side > 0])
            x, z = side * (18 + k % 3 * 2), k * 30.0 + 8 * side
            h = 26 + (k % 4) * 4
            out.append(("Tower " + tag, "Tower", [x, -10 + h / 2 + k * 0.6, z], [5, h, 5], "Primitives/Box"))
            out.append(("Tower Cap " + tag, "Roof", [x, -10 + h + 1.5 + k * 0.6, z], [6, 3, 6],
                        "Primitives/Cylinder"))
            out.append(("Tower Window " + tag, "Window", [x - side * 2.55, -10 + h - 4 + k * 0.6, z],
                        [0.1, 1.6, 1.0], "Primitives/Box"))
    if not textured():  # the sky draws its own moon then
        out.append(("Moon", "Moon", [-60, 70, zend + 160], [18, 18, 18], "Primitives/Sphere"))
    return out


class NightTheme(Theme):
    """Stone and brick surfaces from the texture generator once they are in content, and a moon
    where the sky draws its sun."""

    SURFACES = {"Ground": ("Stone", 3), "Wall": ("Brick", 2), "Accent": ("Hazard", 2), "Trim": ("Metal", 2),
                "Ice": ("Ice", 3), "Water": ("Water", 3), "Tower": ("Brick", 4), "Roof": ("Metal", 3)}

    def material_files(self):
        out = super().material_files()
        for key, (surface, tile) in self.SURFACES.items():
            texture = "Textures/Surfaces/%s.png" % surface
            if os.path.exists(os.path.join(CONTENT, texture)):
                out[self.material(key)].update({"mainTexture": texture, "floats": {"_TileSize": tile}})
        if textured():
            sky = out[self.material("Sky")]
            sky["colors"]["_SunColor"] = "#F4F0D8"
            sky["floats"] = {"_Exponent": 0.6, "_SunSize": 2.2, "_SunGlow": 0.5, "_HorizonFog": 0.35}
        return out


def textured():
    return os.path.exists(os.path.join(CONTENT, "Textures/Surfaces/Stone.png"))


class NightWorld(World):
    """Moonlight through the scene's sun once scenes take one."""

    def settings(self):
        out = super().settings()
        if textured():
            out["sun"] = {"rotation": [24, 210, 0], "color": "#B8C8FF", "intensity": 0.7}
        return out


THEME = NightTheme("W3", ground="#5C5E6E", wall="#3E3F52", accent="#C8A040", trim="#B8B8C8",
              pit="#7A1E2A", ice="#A8D0F0", water="#1E4A7AB0",
              sky_top="#070B1E", sky_horizon="#2A3A6A", sky_bottom="#10142A",
              fog="#1E2848", ambient="#505A80", light="#AFC4FF", light_intensity=0.45,
              fog_start=25, fog_end=120, decor=decor, music="Audio/music_ember.wav")
THEME.colors.update({"Tower": "#262838", "Roof": "#4A2A3A", "Window": "#FFD070", "Moon": "#F4F0D8"})

ROOMS = [
    # The moat and the gatehouse: lobsters in the water, a blade and a hidden spike slab, the
    # portcullis its plate raises (inside, the Lamps button lights the arch), a long jump.
    Room("Moat Gatehouse", [Start(), LobsterMoat(), Ledge(1.6),
                            TrapLane(12, (("Blade", 0.0, 4.0), ("HiddenTrap", 1.6, 8.5))),
                            Portcullis(), Gap(2.8), Flat(4)], speed_booster=False),
    # A police guard patrols the court; cross it before it has seen you long enough. Then the bomb
    # for the rock wall, a crate to kick, and one a cart takes to the breaker for coins.
    Room("Sentry Court", [Start(), Court(), Steps(2, 0.9, 2.5), Gap(2.6, rise=0.4),
                          BombWall(), Breakable(), Flat(4), CrateBreaker()]),
    # Bombers wait under their signs; a rampart beam, bear traps and burning flagstones, the world's
    # drawbridge.
    Room("Powder Store", [Start(), BomberYard(), Beam(7),
                          TrapLane(10, (("BearTrap", -1.4, 2.5), ("BearTrap", 1.4, 2.5),
                                        ("DeadlyGround", -1.5, 6.5))),
                          TogglerBridge(3.0, button=True), Flat(4)]),
    # A monkey pelting the walk with bananas; a wall no hand reaches, and the bird carries you up;
    # the goo boss lobbing from its bay, the chain of pads that opens the walls ahead.
    Room("Falcon Roost", [Start(), CreatureSpot("Monkey"), BirdLift(4.0), Gap(2.4), GooBay(), ChainGate()]),
    # A spring throws you up the tower; down in the cellar a chest with a fish beside a trapped
    # one, an ice floor and the polar bear in the corridor.
    Room("Bear Cellar", [Start(), SpringUp(3.6), PickupPoint("high_jump"), Gap(3.0, rise=-0.8),
                         ChestPair(item="item_fish"), Ice(10), BearPass(), Flat(4)]),
    # The cistern: the water monster's pool, floors that will not hold you, and the hungry monster
    # before its door.
    Room("Sunken Cistern", [Start(), CreatureSpot("WaterMonster", length=14), Ledge(1.8),
                            CrumbleBridge(("Glass", "Vanish", "Collapse")), Gap(2.6), MonsterGate(),
                            Flat(4)]),
    # The turret walk: weave between them, past a timed blade and the trap creature, over the embers;
    # a shield waits.
    Room("Turret Walk", [Start(), PickupPoint("shield"), TurretRow(),
                         TrapLane(10, (("TimedBlade", 0.0, 3.0), ("TrapCreature", 2.0, 7.0))),
                         LavaGap(2.8), Flat(4)]),
    # The watchtower: the guard shows its face and runs; climb the ladder before it catches you.
    # A chest of provisions on top; the vent's air lifts you up the keep.
    Room("Watchtower Chase", [Start(), FaceGuardYard(), Ladder(4.0), Flat(4), Chest(item="item_fish"),
                              Updraft(), PickupPoint("jetpack"), Flat(4)]),
    # The warden's hall: a shield to take into the fight, the boss before its door and the launcher
    # on the way in; the bridge its plate slides out, the spring-bomb stair and the getaway car that
    # drives out through the end gate and the final fence.
    Room("Warden Hall", [Start(), PickupPoint("shield"), BossArena(), SlideBridge(),
                         SpringUp(3.2, bomb=True), Gap(3.0, rise=-1.5), Flat(6), Getaway()]),
]

WORLD = NightWorld(3, "World 3", THEME, ROOMS, gate="end",
              header="The night fortress: guards, bombers and turrets, creatures, floors that give way,\n"
                     "the boss and the getaway car to the end gate.")
