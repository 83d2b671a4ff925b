"""World 2, the frozen harbour: ice and water too cold to swim, the ferry, lifts and shuttles,
plate-worked gates and bridges, traps on the quays, a key for the cold store and a bomb for the
sea wall."""
from segments_world2 import (ChainLocks, Ferry, Floes, GustBridge, KeeperBridge, Lighthouse,
                             LobsterPier, SlideBridge, SluiceGates, SpringStack, TimedBridge)
from worldgen import (BombWall, Flat, Gap, Ice, KeyDoor, Ledge, Lift, MovingPlatform, PickupPoint, Pool, Room,
                      Start, Steps, Theme, TrapLane, World)


def decor(zend):
    """Icebergs out at sea on both sides, mooring posts along the quays and the open sea below."""
    out = []
    for k in range(int(zend // 30) + 2):
        for side in (-1, 1):
            tag = "%d%s" % (k, "LR"[side > 0])
            x, z = side * (24 + k % 5 * 3), k * 30.0 + 8 * side
            h = k * 0.5
            # A broad floe with a peak standing off its centre.
            out.append(("Berg " + tag, "Berg", [x, -12 + h, z], [22, 12, 16], "Primitives/Sphere"))
            out.append(("Berg Peak " + tag, "Ice", [x - side * 3, -5 + h + k % 3, z + 2], [7, 10 + k % 3 * 3, 6],
                        "Primitives/Sphere"))
            out.append(("Post " + tag, "Wood", [side * 9, -3 + h, z + 14], [0.5, 5, 0.5], "Primitives/Cylinder"))
    out.append(("Sea", "Sea", [0, -14, zend / 2], [400, 0.2, zend + 400], "Primitives/Box"))
    return out


class FrostTheme(Theme):
    """A cold sun in the sky, high enough to light the quays."""

    SUN = {"rotation": [48, 25, 0], "color": "#F4FAFF", "intensity": 1.2}

    def material_files(self):
        out = super().material_files()
        sky = out[self.material("Sky")]
        sky["colors"]["_SunColor"] = self.SUN["color"]
        sky["floats"] = {"_Exponent": 0.7, "_SunSize": 1.8, "_SunGlow": 0.3, "_HorizonFog": 0.35}
        return out


class FrostWorld(World):
    def settings(self):
        return dict(super().settings(), sun=self.theme.SUN)


THEME = FrostTheme("W2", ground="#CFDCE8", wall="#7F97AE", accent="#E8743B", trim="#F8FBFF",
                  pit="#143052", ice="#9ADDF0", water="#2F7FD0B0",
                  sky_top="#4A6FA8", sky_horizon="#DCE8F2", sky_bottom="#A8BCD0",
                  fog="#DCE8F2", ambient="#6A7888", light="#DDEBFF", light_intensity=0.4,
                  fog_start=35, fog_end=160, decor=decor,
                  music="Audio/music_frost.wav",
                  textures={"Ground": ("Snow", 4), "Wall": ("Stone", 3), "Wood": ("Wood", 2), "Ice": ("Ice", 3),
                            "Water": ("Water", 4), "Sea": ("Water", 6), "Berg": ("Snow", 8)})
THEME.colors.update({"Berg": "#F2F8FC", "Wood": "#8A6A4E", "Sea": "#1C4E78", "Lamp": "#FFE27A"})

ROOMS = [
    # The slipway: ice underfoot, a jump, the first swim and a ledge out of the water.
    Room("Harbour Slip", [Start(coins=2), Flat(4), Ice(10), Gap(2.4), Pool(8), Flat(3), Ledge(1.6), Flat(3)],
         speed_booster=False),
    # Step aboard and the ferry sails; the far dock ends at a ledge.
    Room("Ferry Crossing", [Start(), PickupPoint("speed"), Ferry(16), Ledge(1.8), Flat(3)]),
    # Up the crane's lift, over on the shuttle, the jetpack, a drop to the yard and the spring
    # up the container stack.
    Room("Crane Yard", [Start(), Lift(3.5), Flat(3), MovingPlatform(10.0, rise=1.0), PickupPoint("jetpack"),
                        Gap(2.6, rise=-1.0), Flat(3), SpringStack(3.6), Flat(3)]),
    # The cold store's door takes the key lying before it; bear traps and spikes behind.
    Room("Cold Store", [Start(), Flat(3), KeyDoor(), TrapLane(10, (("BearTrap", -1.4, 3.0), ("Spikes", -1.4, 7.0))),
                        Flat(2), Gap(2.6), Flat(3)]),
    # A lobster paces the pier; on the right of the net sheds a trap creature, loose planks over
    # spikes and a tar patch; a long jump up.
    Room("Lobster Pier", [Start(), LobsterPier(12),
                          TrapLane(13, (("TrapCreature", 1.6, 3.5), ("HiddenTrap", 1.4, 7.5),
                                        ("DeadlyGround", 1.5, 10.5))),
                          Flat(2), Gap(2.8, rise=0.4), Flat(3)]),
    # The sluice: plates open the gates and set the pump turning; a bridge down for four seconds;
    # the harbour's button lowers the last drawbridge, and the lock keeper cheers.
    Room("Sluice Gates", [Start(), SluiceGates(16), TimedBridge(3.0, 4.0), KeeperBridge(3.0),
                          Flat(3)]),
    # Floes on freezing water, thin ice and sinking slabs among them, then a bridge in the gale.
    Room("Floe Field", [Start(), Floes(("Floe", "Glass", "Collapse", "Glass", "Floe")), GustBridge(10),
                        Ledge(1.6), Flat(3)]),
    # The locks, the floe that slides into the gap, a bomb from the chest for the sea wall, the
    # steps up to the skin and the gate to world 3 under the lighthouse.
    Room("Sea Wall", [Start(), ChainLocks(2), SlideBridge(3.0), BombWall(14, chest=True, spot=6.0, height=3.0), Steps(2, 0.9, 2.5),
                      PickupPoint("skin_blue"), Flat(3), Lighthouse()]),
]

WORLD = FrostWorld(2, "World 2", THEME, ROOMS, gate="world_3",
              header="The frozen harbour: ice, freezing water, the ferry, lifts and shuttles, plate-worked\n"
                     "gates and bridges, traps on the quays, a key and a bomb.")
