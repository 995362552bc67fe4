"""The 24 fighters: one animal and one palette each, keyed by the fighter table's `Res`.

fur, fur2   main coat and the lighter muzzle/belly
outfit      the clothing colour; `wear` picks the cut
hands, feet paws or gloves, feet or boots
ears, snout, tail, eyes   shapes drawn by heads.py, bodies.py and faces.py
extras      head details drawn on top (stripes, mask, mane, hat...)
"""
from dataclasses import dataclass, field


@dataclass(frozen=True)
class Animal:
    res: str
    fur: str
    fur2: str
    outfit: str
    wear: str
    ears: str
    snout: str
    tail: str
    eyes: str
    iris: str = "#3a2a22"
    ear_inner: str = "#f6b3bf"
    hands: str = ""
    feet: str = ""
    head_w: float = 31
    head_h: float = 28
    nose: str = "#3a2628"
    extras: tuple = field(default_factory=tuple)
    accent: str = "#f2c94c"  # buttons, buckles, trims

    @property
    def hand_color(self):
        return self.hands or self.fur

    @property
    def foot_color(self):
        return self.feet or self.fur


ANIMALS = [
    Animal("Fox", fur="#f0843a", fur2="#fff3e2", outfit="#4f8f3f", wear="vest", ears="pointy_tipped",
           snout="fox", tail="bushy_tip", eyes="dot", feet="#5a3426", hands="#5a3426",
           accent="#e8c15a"),
    Animal("Panda", fur="#f7f5f0", fur2="#f7f5f0", outfit="#d8413a", wear="scarf", ears="round_dark",
           snout="panda", tail="stub_dark", eyes="patch", hands="#2f2c33", feet="#2f2c33",
           extras=("panda_patches",), nose="#2f2c33"),
    Animal("Cat", fur="#3e3a4c", fur2="#f4f1f6", outfit="#f27aa8", wear="hoodie", ears="pointy",
           snout="cat", tail="long_curl", eyes="iris", iris="#9ad94a", ear_inner="#f49ab6",
           extras=("whiskers", "white_chin"), nose="#f27a9a", feet="#f4f1f6", hands="#f4f1f6"),
    Animal("Dog", fur="#d89a5c", fur2="#fbe8cc", outfit="#3f6fc4", wear="shirt", ears="floppy",
           snout="dog", tail="short_curl", eyes="dot", extras=("tongue", "collar"), feet="#8a5a34",
           accent="#e0433a"),
    Animal("Rabbit", fur="#f6f0ea", fur2="#ffffff", outfit="#9a78e0", wear="overalls", ears="long",
           snout="rabbit", tail="puff", eyes="dot", iris="#c8486a", ear_inner="#ff9fc0", head_w=30,
           extras=("blush",), nose="#f07898", feet="#c9bfd8"),
    Animal("Duck", fur="#ffd43e", fur2="#fff0a8", outfit="#2e5cb8", wear="sailor", ears="none",
           snout="duck_bill", tail="feathers", eyes="dot", feet="#f5932b", hands="#ffd43e",
           extras=("head_tuft",), head_w=30, head_h=28),
    Animal("Pig", fur="#f7a8b6", fur2="#ffc9d2", outfit="#35a99a", wear="overalls", ears="folded",
           snout="pig", tail="curly", eyes="dot", ear_inner="#f07f96", extras=("blush",),
           feet="#a8666f", head_w=32, head_h=27),
    Animal("Sheep", fur="#4a3c3e", fur2="#6a5a5a", outfit="#b8503a", wear="scarf", ears="side_dark",
           snout="sheep", tail="puff", eyes="dot", iris="#2a1c1c", hands="#4a3c3e", feet="#4a3c3e",
           extras=("wool",), head_w=24, head_h=26, nose="#2a1c1c", ear_inner="#8a7070"),
    Animal("Mouse", fur="#c7c2d6", fur2="#f3eef8", outfit="#f2c230", wear="shirt", ears="big_round",
           snout="mouse", tail="thin_pink", eyes="dot", ear_inner="#f7a6bb", extras=("whiskers", "blush"),
           nose="#f07f9a", head_w=29, head_h=26, feet="#f7a6bb", hands="#f7a6bb"),
    Animal("Penguin", fur="#2d344f", fur2="#fbfbff", outfit="#d8333f", wear="bowtie", ears="none",
           snout="beak_small", tail="stub_dark", eyes="shades", feet="#f5a030", hands="#2d344f",
           extras=("penguin_face",), head_w=30, head_h=29),
    Animal("Koala", fur="#a3a7b0", fur2="#e8e6ea", outfit="#f5ae88", wear="pyjamas", ears="fluffy",
           snout="koala", tail="none", eyes="sleepy", ear_inner="#f0e8ee", nose="#37333d",
           extras=("blush",), head_w=32),
    Animal("Raccoon", fur="#8d847e", fur2="#eeeae6", outfit="#2f2f3c", wear="stripes", ears="pointy",
           snout="raccoon", tail="ringed", eyes="dot", iris="#1c1a1c", ear_inner="#4a4444",
           extras=("bandit_mask", "beanie"), feet="#3a3538", hands="#3a3538"),
    Animal("Owl", fur="#7a5890", fur2="#e7d6ef", outfit="#3a2e52", wear="cloak", ears="tufts",
           snout="owl_beak", tail="feathers", eyes="owl", iris="#ffb31f", hands="#7a5890",
           feet="#f0b43a", extras=("owl_disc",), head_w=31, head_h=29),
    Animal("Frog", fur="#7ccd46", fur2="#e6f7a6", outfit="#e0453a", wear="bandana", ears="none",
           snout="frog", tail="none", eyes="frog", iris="#2a2a1a", head_w=33, head_h=24,
           extras=("frog_spots",), nose="#3f6b26"),
    Animal("Hippo", fur="#a88fc0", fur2="#d9c6e8", outfit="#7a5330", wear="suit", ears="tiny",
           snout="hippo", tail="stub", eyes="dot", ear_inner="#f0a6c0", extras=("mustache",),
           head_w=31, head_h=28, accent="#c8343c"),
    Animal("Tiger", fur="#f3f0ea", fur2="#ffffff", outfit="#5c6a38", wear="uniform", ears="round_tiger",
           snout="tiger", tail="striped", eyes="iris", iris="#4aa8e8", ear_inner="#3b3642",
           extras=("tiger_stripes", "general_cap"), feet="#3b3642", accent="#e6b422"),
    Animal("Lion", fur="#eab04c", fur2="#fbe3b0", outfit="#b8303a", wear="royal", ears="round",
           snout="lion", tail="tuft", eyes="dot", ear_inner="#b4652a", extras=("mane", "crown"),
           accent="#f5cf3a", head_w=29, head_h=27),
    Animal("PolarBear", fur="#eef3f8", fur2="#ffffff", outfit="#3aa6dc", wear="parka", ears="round",
           snout="bear", tail="stub", eyes="dot", ear_inner="#c9d8e6", nose="#2b3140",
           extras=("ice_shadow",), head_w=32, head_h=28, feet="#c9d8e6"),
    Animal("Gorilla", fur="#45404e", fur2="#a8968c", outfit="#e6b422", wear="tank", ears="side_small",
           snout="gorilla", tail="none", eyes="dot", ear_inner="#a8968c", extras=("brow",),
           nose="#2a2630", head_w=31, head_h=29, hands="#a8968c", feet="#a8968c", accent="#f7d35a"),
    Animal("Hedgehog", fur="#8a5a34", fur2="#f5dcb4", outfit="#3f9ddc", wear="shirt", ears="tiny",
           snout="hedgehog", tail="none", eyes="dot", ear_inner="#f5b3a8", extras=("spikes", "blush"),
           nose="#2a1c18", head_w=29, head_h=27, hands="#f5dcb4", feet="#f5dcb4"),
    Animal("Crocodile", fur="#3f8f6a", fur2="#dbe6a4", outfit="#2c3e74", wear="captain", ears="none",
           snout="croc", tail="croc", eyes="iris", iris="#f5d030", extras=("pirate_hat", "scales"),
           nose="#1f4a36", head_w=29, head_h=25, accent="#e6b422"),
    Animal("Wolf", fur="#66778f", fur2="#dde3ec", outfit="#3b2d2d", wear="jacket", ears="pointy",
           snout="wolf", tail="bushy", eyes="iris", iris="#f3a81c", ear_inner="#c6ccd8",
           extras=("scar",), feet="#2e2a30"),
    Animal("Eagle", fur="#6b4529", fur2="#f7f4ee", outfit="#9a6330", wear="aviator", ears="none",
           snout="eagle_beak", tail="feathers", eyes="iris", iris="#f0a020", hands="#6b4529",
           feet="#f3c030", extras=("eagle_head", "goggles"), head_w=29, head_h=27),
    Animal("Elephant", fur="#8fa3c6", fur2="#b9c8e0", outfit="#3c9a56", wear="suit", ears="elephant",
           snout="trunk", tail="tuft", eyes="dot", ear_inner="#f0b8c8", extras=("blush",),
           head_w=30, head_h=28, accent="#f5cf3a"),
]

BY_RES = {a.res: a for a in ANIMALS}
