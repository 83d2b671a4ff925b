"""World 1, the meadow: walking, jumping, ladders and ledges, and one door that needs its key."""
from worldgen import (Beam, Flat, Gap, KeyDoor, Ladder, Ledge, PickupPoint, Room, Start, Steps,
                      Theme, TogglerBridge, TrapLane, World)


def decor(zend):
    """Hills and trees well clear of the way on both sides."""
    out = []
    for k in range(int(zend // 24) + 2):
        z = k * 24.0
        for side in (-1, 1):
            tag = "%d%s" % (k, "LR"[side > 0])
            out.append(("Hill " + tag, "Hill", [side * (26 + (k * 7) % 9), -16 + (k % 3) + k * 0.8, z + 6 * side],
                        [26, 18, 26], "Primitives/Sphere"))
            tz = z + 10 + 6 * side
            out.append(("Tree Trunk " + tag, "Trunk", [side * 14, -3 + k * 0.9, tz], [0.7, 8, 0.7],
                        "Primitives/Cylinder"))
            out.append(("Tree Crown " + tag, "Leaves", [side * 14, 2 + k * 0.9, tz], [3.6, 3.6, 3.6],
                        "Primitives/Sphere"))
    return out


THEME = Theme("W1", ground="#B8E07A", wall="#E2D6C2", accent="#E8C15A", trim="#F4F0E6",
              pit="#6B2B2B", ice="#BDE8F2", water="#3A8FD8B0",
              sky_top="#3D7BE0", sky_horizon="#CFE8FA", sky_bottom="#A9C6DC",
              fog="#CFE8FA", ambient="#66707A", light="#FFE9C4", decor=decor, music="Audio/music.wav",
              textures={"Ground": ("Grass", 4), "Wall": ("Stone", 3), "Hill": ("Grass", 6),
                        "Trunk": ("Wood", 2), "Pit": ("Dirt", 3)})
THEME.colors.update({"Hill": "#5E9E4A", "Trunk": "#7A5634", "Leaves": "#3F8F3A"})

ROOMS = [
    # Walking: a long run, steps low enough to walk up.
    Room("Meadow Path", [Start(coins=2), Flat(8), Steps(3, 0.25, 2.0), Flat(6)]),
    # The first jumps, over short gaps; the speed booster waits beside the way.
    Room("Brook Hop", [Start(), PickupPoint("speed"), Gap(1.5), Flat(5), Gap(2.0)]),
    # Jumping up: steps of 0.8 m, then a jump that lands higher.
    Room("Hill Steps", [Start(), Steps(3, 0.8, 2.5), Flat(4), Gap(1.8, rise=0.5), Flat(4)]),
    # Ledges: walk into a wall and the hands take its edge.
    Room("Stone Ledges", [Start(), Ledge(1.4), Flat(4), PickupPoint("jetpack"), Ledge(1.9), Gap(2.0)]),
    # A wall too high: the ladder up it; a drop back down; the skin waits at the end.
    Room("Old Ladder", [Start(), Ladder(3.5), Flat(4), Gap(2.2, rise=-1.0), PickupPoint("skin_green"),
                        Ladder(4.0)]),
    # The key lies on the way; the door in the wall takes it.
    Room("Locked Gate", [Start(), Flat(4), KeyDoor(), Ledge(1.6), Flat(4)]),
    # A narrow beam, then a drawbridge the world's button lowers, then a climb.
    Room("Plank Walk", [Start(), Beam(8), Flat(4), TogglerBridge(3.0, button=True), Ledge(2.0)]),
    # Everything at once: spikes to walk round, gaps, steps and a last ladder to the gate.
    Room("Spike Field", [Start(), TrapLane(10, (("Spikes", 0.0, 5.0),)), Gap(2.4), Steps(2, 0.9, 2.5),
                         Gap(2.2, rise=0.5), PickupPoint("double_jump"), Ladder(4.0), Flat(4)]),
]

WORLD = World(1, "World 1", THEME, ROOMS, gate="world_2",
              header="The meadow: walking, jumping, ladders and ledges; one door needs its key.")
