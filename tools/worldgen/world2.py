"""World 2, the frozen coast: water, ice, moving platforms and togglers."""
from worldgen import (Flat, Gap, Ice, Lift, MovingPlatform, Pool, Room, Start, Theme,
                      TogglerBridge, World)


def decor(zend):
    out = []
    for k in range(int(zend // 30) + 2):
        for side in (-1, 1):
            out.append(("Berg %d%s" % (k, "LR"[side > 0]), "Berg", [side * (18 + k % 5), -10, k * 30.0 + 8 * side],
                        [14, 18, 14], "Primitives/Sphere"))
    return out


THEME = Theme("W2", ground="#E6EEF5", wall="#8FA8BF", accent="#5FA8D3", trim="#FFFFFF",
              pit="#1E3A5C", ice="#9ADDF0", water="#2F7FD0B0",
              sky_top="#5A7FB8", sky_horizon="#E2ECF5", sky_bottom="#B8C8D8",
              fog="#E2ECF5", ambient="#6A7888", light="#DDEBFF", decor=decor)
THEME.colors.update({"Berg": "#F2F8FC"})

ROOMS = [
    Room("Frost 1", [Start(), Flat(8), Gap(2.0)]),
    Room("Frost 2", [Start(), Flat(4), Lift(3.0)]),
    Room("Frost 3", [Start(), MovingPlatform(10.0, rise=1.5)]),
    Room("Frost 4", [Start(), Ice(10)]),
    Room("Frost 5", [Start(), Pool(8)]),
    Room("Frost 6", [Start(), TogglerBridge(3.0, button=True)]),
    Room("Frost 7", [Start(), Flat(6), Gap(2.2)]),
    Room("Frost 8", [Start(), Flat(8)]),
]

WORLD = World(2, "World 2", THEME, ROOMS, gate="world_3")
