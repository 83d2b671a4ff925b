"""World 3, the ember ruins: traps, items and doors, guards, creatures, boosters and the end."""
from worldgen import (Breakable, Chest, CreatureSpot, Flat, GuardArea, PickupPoint, Room, Start,
                      Theme, TogglerBridge, TrapLane, World)


def decor(zend):
    out = []
    for k in range(int(zend // 26) + 2):
        for side in (-1, 1):
            out.append(("Spire %d%s" % (k, "LR"[side > 0]), "Spire", [side * (15 + k % 4), -6, k * 26.0 + 5 * side],
                        [4, 22, 4], "Primitives/Cylinder"))
    return out


THEME = Theme("W3", ground="#8C6A55", wall="#5A4A44", accent="#D9663A", trim="#F2D0A0",
              pit="#FF5A1F", ice="#B8D8E8", water="#3A6FA8B0",
              sky_top="#3A2A4A", sky_horizon="#F0A070", sky_bottom="#6A4050",
              fog="#E8A880", ambient="#706058", light="#FFB080", decor=decor)
THEME.colors.update({"Spire": "#4A3A38"})

ROOMS = [
    Room("Ember 1", [Start(), TrapLane(10, (("Blade", 0.0, 5.0),))]),
    Room("Ember 2", [Start(), Breakable()]),
    Room("Ember 3", [Start(), Chest()]),
    Room("Ember 4", [Start(), GuardArea()]),
    Room("Ember 5", [Start(), CreatureSpot("Monkey")]),
    Room("Ember 6", [Start(), PickupPoint("jetpack")]),
    Room("Ember 7", [Start(), TogglerBridge(3.0, button=True)]),
    Room("Ember 8", [Start(), Flat(8)]),
]

WORLD = World(3, "World 3", THEME, ROOMS, gate="end")
