#!/usr/bin/env python3
"""Writes the save of a screenshot run: python3 save.py FILE ["KEY=VALUE KEY=VALUE..."]...

Each argument holds pairs split by spaces (so a text value holds none). KEY is a save key without the game's prefix; a VALUE of digits (or an expression of TODAY, the
day number of today's local date as the game stores it) is an int, anything else a text. The
player has signed in today already unless the pairs say otherwise, so the daily sign-in does not
open over the screen being shot.
"""
import datetime
import json
import os
import re
import sys

today = (datetime.date.today() - datetime.date(1970, 1, 1)).days
pairs = {"signInTimes": "1", "lastSignInDay": "TODAY"}
for item in " ".join(sys.argv[2:]).split():
    key, value = item.split("=", 1)
    pairs[key] = value

ints, strings = {}, {}
for key, value in pairs.items():
    if re.fullmatch(r"-?\d+", value):
        ints["Scrapfur_" + key] = int(value)
    elif re.fullmatch(r"TODAY([+-]\d+)?", value):
        ints["Scrapfur_" + key] = today + int(value[5:] or 0)
    else:
        strings["Scrapfur_" + key] = value

os.makedirs(os.path.dirname(os.path.abspath(sys.argv[1])), exist_ok=True)
with open(sys.argv[1], "w") as out:
    json.dump({"format": 1, "floats": {}, "ints": ints, "strings": strings}, out)
