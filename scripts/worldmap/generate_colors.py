#!/usr/bin/env python3
"""Writes the world map's built-in colour data from the project's own tables.

Reads libs/worldmap/data/blocks.tsv and biomes.tsv and writes, into
libs/worldmap/data/generated/: one colour document per first DataVersion
served (colors-<version>.json) and the two tables for worlds with numeric
block ids (colors.csv, biome_colors.csv). The library embeds those files.
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "libs" / "worldmap" / "data"
OUT = DATA / "generated"

# Documents with biome names, and from which version tints carry dry foliage.
NAMED_VERSIONS = [2834, 3080, 3207, 3940, 4536, 4764, 4883, 4998]
NUMERIC_VERSIONS = [1451, 1901, 2200, 2504, 2681]
DRY_FOLIAGE_FROM = 3940

# Block-state bits used by state-dependent colours.
STATES = {"half": {"lower": 12, "upper": 13}}
STATE_COLORS = {
    "minecraft:tall_seagrass": {"states": {"ACA=": "2d7504", "ABA=": "3b8b0e"}, "default": "3b8b0e"},
}


def rows(path):
    for line in path.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            yield line.split("\t")


def blocks():
    out = []
    for name, color, flags, since, legacy in rows(DATA / "blocks.tsv"):
        out.append({"name": name, "color": color, "flags": int(flags), "since": int(since),
                    "legacy": [] if legacy == "-" else legacy.split(",")})
    return out


def biomes():
    out = []
    for name, numeric, grass, foliage, water, dry in rows(DATA / "biomes.tsv"):
        out.append({"name": name, "id": None if numeric == "-" else int(numeric),
                    "tints": [grass, foliage, water, dry]})
    return out


def color_spec(block):
    if block["name"] in STATE_COLORS:
        return STATE_COLORS[block["name"]]
    if block["flags"] == 0:
        return block["color"]
    return {"color": block["color"], "properties": block["flags"]}


def document(version, numeric):
    colors = {b["name"]: color_spec(b) for b in blocks() if b["since"] <= version}
    tints = {}
    for biome in biomes():
        if numeric:
            if biome["id"] is not None:
                tints[str(biome["id"])] = biome["tints"][:3]
        else:
            tints[biome["name"]] = biome["tints"][:4 if version >= DRY_FOLIAGE_FROM else 3]
    return {"states": STATES, "colors": colors, "tints": tints}


def legacy_blocks():
    table = {}
    for block in blocks():
        for item in block["legacy"]:
            if ":" not in item:
                for data in range(16):
                    table.setdefault((int(item), data), block["color"])
    # Explicit id:data entries win over an id's default for all data values.
    for block in blocks():
        for item in block["legacy"]:
            if ":" in item:
                block_id, data = (int(part) for part in item.split(":"))
                table[(block_id, data)] = block["color"]
    return "".join(f"{i};{d};{c}\n" for (i, d), c in sorted(table.items()))


def legacy_biomes():
    lines = [(b["id"], b["tints"][:3]) for b in biomes() if b["id"] is not None]
    return "".join(f"{i};{';'.join(t)}\n" for i, t in sorted(lines))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for version in NAMED_VERSIONS + NUMERIC_VERSIONS:
        doc = document(version, version in NUMERIC_VERSIONS)
        (OUT / f"colors-{version}.json").write_text(json.dumps(doc, indent=1) + "\n")
    (OUT / "colors.csv").write_text(legacy_blocks())
    (OUT / "biome_colors.csv").write_text(legacy_biomes())


if __name__ == "__main__":
    main()
