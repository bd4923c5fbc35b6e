#!/usr/bin/env python3
"""Writes the binary seeds of fuzz/corpus (a jar holding a jar, NBT documents), and the
seeds nested as deep as their readers go (fuzz/seeds/make_large_seeds.py writes the
ones at the size limits, which are too large to commit)."""
import gzip
import io
import pathlib
import struct
import zipfile

corpus = pathlib.Path(__file__).resolve().parent.parent / "corpus"


def jar(entries):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in entries:
            z.writestr(name, data)
    return out.getvalue()


inner = jar([("fabric.mod.json", '{"schemaVersion":1,"id":"inner","version":"1.0","name":"Inner"}')])
forge_inner = jar([("META-INF/mods.toml", 'modLoader="javafml"\nloaderVersion="[1,)"\nlicense="MIT"\n'
                    '[[mods]]\nmodId="nested"\nversion="2.0"\n')])
outer = jar([
    ("fabric.mod.json", '{"schemaVersion":1,"id":"outer","version":"1.0","name":"Outer",'
                        '"jars":[{"file":"META-INF/jars/inner.jar"}]}'),
    ("META-INF/jars/inner.jar", inner),
    ("META-INF/jarjar/metadata.json", '{"jars":[{"identifier":{"group":"org.example","artifact":"nested"},'
                                      '"version":{"range":"[2.0,)","artifactVersion":"2.0"},'
                                      '"path":"META-INF/jarjar/nested.jar","isObfuscated":false}]}'),
    ("META-INF/jarjar/nested.jar", forge_inner),
])
(corpus / "mod_file" / "embedded-jars.jar").write_bytes(outer)


def text(value):
    # Java's modified UTF-8: NUL as C0 80, characters beyond the BMP as surrogates.
    body = bytearray()
    for unit in struct.unpack(f">{len(value.encode('utf-16-be')) // 2}H", value.encode("utf-16-be")):
        if 0 < unit < 0x80:
            body.append(unit)
        elif unit < 0x800:
            body += bytes([0xC0 | unit >> 6, 0x80 | unit & 0x3F])
        else:
            body += bytes([0xE0 | unit >> 12, 0x80 | unit >> 6 & 0x3F, 0x80 | unit & 0x3F])
    return struct.pack(">H", len(body)) + bytes(body)


def named(tag, name, payload):
    return bytes([tag]) + text(name) + payload


def compound(name, *members):
    return named(10, name, b"".join(members) + b"\0")


level = compound("", compound(
    "Data",
    named(8, "LevelName", text("New World \u00e9\u0000\U0001F600")),
    named(3, "GameType", struct.pack(">i", 0)),
    named(4, "LastPlayed", struct.pack(">q", 1700000000000)),
    named(1, "hardcore", b"\0"),
    named(1, "allowCommands", b"\1"),
    named(3, "DataVersion", struct.pack(">i", 3955)),
    compound("Version", named(8, "Name", text("1.21.1")), named(1, "Snapshot", b"\0")),
    named(9, "ServerBrands", b"\x08" + struct.pack(">i", 1) + text("vanilla")),
    compound("Player", named(9, "Pos", b"\x06" + struct.pack(">i3d", 3, 0.5, 64.0, -0.5)),
             named(5, "XpP", struct.pack(">f", 0.25)), named(2, "Health", struct.pack(">h", 20))),
))
(corpus / "nbt" / "level.dat").write_bytes(gzip.compress(level, mtime=0))

every_tag = compound(
    "root",
    named(1, "byte", b"\x7f"), named(2, "short", struct.pack(">h", -2)),
    named(3, "int", struct.pack(">i", 3)), named(4, "long", struct.pack(">q", -4)),
    named(5, "float", struct.pack(">f", 5.5)), named(6, "double", struct.pack(">d", float("nan"))),
    named(7, "bytes", struct.pack(">i", 3) + b"\1\2\3"),
    named(8, "string", text("")),
    named(9, "empty list", b"\0" + struct.pack(">i", 0)),
    named(9, "lists", b"\x09" + struct.pack(">i", 2) + b"\x01" + struct.pack(">i", 1) + b"\x05" + b"\0\0\0\0\0"),
    named(9, "compounds", b"\x0a" + struct.pack(">i", 1) + named(3, "x", struct.pack(">i", 1)) + b"\0"),
    named(11, "ints", struct.pack(">ii", 1, -1)),
    named(12, "longs", struct.pack(">iq", 1, 1 << 40)),
)
(corpus / "nbt" / "every-tag.nbt").write_bytes(every_tag)

# Root compound, then 511 compounds each inside the last: the deepest the reader
# takes (one more is "nested too deeply").
depth = 511
deepest = b"\x0a\x00\x00" + b"\x0a\x00\x00" * depth + b"\x00" * (depth + 1)
(corpus / "nbt" / "deepest.nbt").write_bytes(deepest)

# A byte list that brings the document to the reader's 2^20 values, compressed
# (1 KB here, 1 MiB once inflated).
count = (1 << 20) - 1
most_values = (b"\x0a\x00\x00" + b"\x09\x00\x01b\x01" + struct.pack(">i", count)
               + bytes(count) + b"\x00")
(corpus / "nbt" / "most-values.nbt.gz").write_bytes(gzip.compress(most_values, mtime=0))

# JSON containers 128 deep, the records readers' limit (one more is refused).
json_depth = 128
(corpus / "accounts" / "deepest.json").write_text("[" * json_depth + "]" * json_depth)
(corpus / "update" / "deepest.json").write_text("[" * json_depth + "]" * json_depth)
(corpus / "version" / "deepest.json").write_text(
    '{"id":"deep","extra":' + "[" * (json_depth - 1) + "]" * (json_depth - 1) + "}")

# A TOML value with 256 values inside each other, the TOML reader's limit.
toml_depth = 256
for target, name in (("config", "deepest.toml"), ("instance", "deepest.toml")):
    (corpus / target / name).write_text("future_option = " + "[" * toml_depth + "]" * toml_depth + "\n")
