#!/usr/bin/env python3
"""Writes the world map's built-in colour data from the project's own tables.

Reads, in libs/worldmap/data/: colors.tsv (the one colour table), block_names.txt
(the block names by the DataVersion that brought them), legacy_ids.tsv (the
numeric ids of old worlds and the names they stand for) and biomes.tsv. Writes,
into libs/worldmap/data/generated/: one colour document per first DataVersion
served (colors-<version>.json) and the two tables for worlds with numeric block
ids (colors.csv, biome_colors.csv). The library embeds those files.

Every name gets its colour by the rules in `Colors.resolve`; a name no rule
covers stops the script with the list of such names.
"""

import json
import pathlib
import sys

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
    "tall_seagrass": {"states": {"ACA=": "2d7504", "ABA=": "3b8b0e"}, "default": "3b8b0e"},
}

# Blocks the map looks through: drawn by nothing, so their colour does not matter.
LOOKED_THROUGH = {"air", "cave_air", "void_air", "barrier", "light", "structure_void"}

# Families whose members take the colour of their material: "<material><suffix>".
MATERIAL_SUFFIXES = ["_stairs", "_slab", "_wall", "_fence_gate", "_fence", "_door", "_trapdoor",
                     "_hanging_sign", "_sign", "_pressure_plate", "_button", "_shelf", "_carpet",
                     "_pane"]


def rows(path):
    for line in path.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            yield line.split("\t")


def mix(color, other, percent):
    a = int(color, 16)
    b = int(other, 16)
    out = 0
    for shift in (16, 8, 0):
        ca = (a >> shift) & 0xFF
        cb = (b >> shift) & 0xFF
        out |= (ca * (100 - percent) + cb * percent + 50) // 100 << shift
    return f"{out:06x}"


class Colors:
    def __init__(self, path):
        self.blocks = {}  # name -> (colour or "=other", tint)
        self.dyes = {}
        self.dyed = {}  # family -> (mix colour, percent)
        self.stages = []  # (prefix, block)
        for fields in rows(path):
            kind = fields[0]
            if kind == "block":
                tint = int(fields[3]) if len(fields) > 3 else 0
                self.blocks[fields[1]] = (fields[2], tint)
            elif kind == "dye":
                self.dyes[fields[1]] = fields[2]
            elif kind == "dyed":
                self.dyed[fields[1]] = (fields[2], int(fields[3]))
            elif kind == "stage":
                self.stages.append(("" if fields[1] == "-" else fields[1], fields[2]))
            else:
                raise SystemExit(f"colors.tsv: unknown line kind {kind!r}")

    def resolve(self, name):
        """The (colour, tint) of a name without namespace, or None."""
        if name in self.blocks:
            color, tint = self.blocks[name]
            if color.startswith("="):
                found = self.resolve(color[1:])
                return found and (found[0], tint or found[1])
            return color, tint
        for dye, color in self.dyes.items():
            family = name[len(dye) + 1:]
            if name.startswith(dye + "_") and family in self.dyed:
                other, percent = self.dyed[family]
                return mix(color, other, percent), 0
        if name.startswith("waxed_"):
            return self.resolve(name[len("waxed_"):])
        if name.startswith("deepslate_") and name.endswith("_ore"):
            ore = self.resolve(name[len("deepslate_"):])
            return ore and (mix(ore[0], self.blocks["deepslate"][0], 50), 0)
        stage = self.copper_stage(name)
        if stage:
            return stage
        for prefix in ("infested_", "potted_"):
            if name.startswith(prefix):
                return self.resolve(name[len(prefix):])
        if name.startswith("wall_"):
            return self.resolve(name[len("wall_"):])
        if "_wall_" in name:
            return self.resolve(name.replace("_wall_", "_", 1))
        if "coral" in name:
            if name.startswith("dead_"):
                return self.resolve("dead_coral")
            base = name.split("_coral")[0]
            return self.resolve(base + "_coral_block")
        for part, bark in (("_wood", "_log"), ("_hyphae", "_stem")):
            if name.endswith(part):
                return self.resolve(name[: -len(part)] + bark)
        for suffix in MATERIAL_SUFFIXES:
            if name.endswith(suffix):
                base = name[: -len(suffix)]
                for candidate in (base + "_planks", base + "s", base, base + "_block"):
                    if candidate in self.blocks:
                        return self.resolve(candidate)
        return None

    def copper_stage(self, name):
        """Copper blocks take the colour of their weathering stage."""
        for prefix, block in sorted(self.stages, key=lambda s: -len(s[0])):
            rest = name[len(prefix):] if name.startswith(prefix) else None
            if rest is None:
                continue
            if "copper" in rest or rest == "lightning_rod":
                return self.resolve(block)
        return None


def block_names(path):
    """(name, first DataVersion) in the list's order."""
    out = []
    version = None
    for line in path.read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("@"):
            version = int(line[1:])
        else:
            out.append((line, version))
    return out


def biomes():
    out = []
    for name, numeric, grass, foliage, water, dry in rows(DATA / "biomes.tsv"):
        out.append({"name": name, "id": None if numeric == "-" else int(numeric),
                    "tints": [grass, foliage, water, dry]})
    return out


def color_spec(name, color, tint):
    if name in STATE_COLORS:
        return STATE_COLORS[name]
    if tint == 0:
        return color
    return {"color": color, "properties": tint}


def document(colors, names, version, until, numeric):
    spec = {}
    for name, since in names:
        if since < until:
            color, tint = colors.resolve(name)
            spec["minecraft:" + name] = color_spec(name, color, tint)
    tints = {}
    for biome in biomes():
        if numeric:
            if biome["id"] is not None:
                tints[str(biome["id"])] = biome["tints"][:3]
        else:
            tints[biome["name"]] = biome["tints"][:4 if version >= DRY_FOLIAGE_FROM else 3]
    return {"states": STATES, "colors": spec, "tints": tints}


def legacy_blocks(colors):
    lines = []
    for block_id, mode, names in rows(DATA / "legacy_ids.tsv"):
        names = names.split()
        for data in range(16):
            if data < len(names):
                name = names[data]
            else:
                name = names[data % len(names)] if mode == "repeat" else names[0]
            color, _ = colors.resolve(name)
            lines.append(f"{block_id};{data};{color}\n")
    return "".join(lines)


def legacy_biomes():
    lines = [(b["id"], b["tints"][:3]) for b in biomes() if b["id"] is not None]
    return "".join(f"{i};{';'.join(t)}\n" for i, t in sorted(lines))


def check(colors, names):
    wanted = [n for n, _ in names]
    for _, _, listed in rows(DATA / "legacy_ids.tsv"):
        wanted += listed.split()
    missing = sorted({n for n in wanted if colors.resolve(n) is None})
    if missing:
        raise SystemExit("no colour for: " + " ".join(missing))
    for name in set(wanted) - LOOKED_THROUGH:
        color = colors.resolve(name)[0].lower()
        # Black marks an empty pixel and white an unknown block on the map.
        if color in ("000000", "ffffff"):
            raise SystemExit(f"{name}: {color} cannot be told from no block")


def main():
    colors = Colors(DATA / "colors.tsv")
    names = block_names(DATA / "block_names.txt")
    check(colors, names)
    OUT.mkdir(parents=True, exist_ok=True)
    versions = sorted(NAMED_VERSIONS + NUMERIC_VERSIONS)
    for i, version in enumerate(versions):
        until = versions[i + 1] if i + 1 < len(versions) else sys.maxsize
        doc = document(colors, names, version, until, version in NUMERIC_VERSIONS)
        (OUT / f"colors-{version}.json").write_text(json.dumps(doc, indent=1) + "\n")
    (OUT / "colors.csv").write_text(legacy_blocks(colors))
    (OUT / "biome_colors.csv").write_text(legacy_biomes())


if __name__ == "__main__":
    main()
