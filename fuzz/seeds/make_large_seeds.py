#!/usr/bin/env python3
"""Writes the seeds at the readers' size limits, too large to commit.

    make_large_seeds.py DIR TARGET MAX_LEN

The seeds go to DIR/TARGET/; fuzz/run writes them afresh for every run and
replays each once before it fuzzes from the committed corpus (mutations of
megabyte seeds run a few a second). Each is built from the committed seeds
(fuzz/corpus/): one is exactly MAX_LEN bytes, the largest input of the run, so
that it is tried every run, and a reader whose own size limit lies below that
also gets a seed just short of its limit.
"""
import io
import pathlib
import struct
import sys
import zipfile

corpus = pathlib.Path(__file__).resolve().parent.parent / "corpus"
KIB = 1024
MIB = 1024 * KIB
# How far below its limit a seed just short of it stays.
SHORT = 64


def committed(target, name):
    return (corpus / target / name).read_bytes()


def padded(head, size, line):
    """`head`, then copies of `line` and a cut one: exactly `size` bytes (or `head` cut)."""
    room = size - len(head)
    if room <= 0:
        return head[:size]
    return head + line * (room // len(line)) + line[: room % len(line)]


def nbt(max_len):
    # The reader's 2^20 values exactly (one more is refused): a list of bytes
    # (the list and each byte count), then a byte array (one value) that fills
    # the document up to the largest input.
    count = (1 << 20) - 2
    values = b"\x09\x00\x01l\x01" + struct.pack(">i", count) + bytes(range(256)) * (count // 256)
    values += bytes(count % 256)
    head = b"\x0a\x00\x00" + values + b"\x07\x00\x01a"
    room = max_len - len(head) - 4 - 1
    if room < 0:
        return {}
    return {"most-values.nbt": head + struct.pack(">i", room) + b"\x5a" * room + b"\x00"}


def markdown(max_len):
    # Descriptions are cut at 1 MiB: a Markdown one (first byte odd) just short
    # of that, and an HTML one (even) past it; the next two bytes give a width of 801.
    md = committed("markdown", "readme-mod.md")[3:]
    html = committed("markdown", "platform-description.html")[3:]
    return {
        "longest-readme.md": padded(b"\x01\x03\x20", 3 + MIB - SHORT, md + b"\n\n"),
        "largest-platform.html": padded(b"\x00\x03\x20", max_len, html),
    }


def instance(max_len):
    # The instance list reads instance.toml up to 2000000 bytes: one just short
    # of that, and the largest input, which is past it.
    head = committed("instance", "full.toml")
    line = b"\n# " + b"notes " * 20
    return {"largest-listed.toml": padded(head, 2_000_000 - SHORT, line),
            "largest.toml": padded(head, max_len, line)}


def mod_file(max_len):
    # A jar that lists and holds more jars than one inspection opens (256),
    # with a stored entry that fills it up to the largest input.
    def jar(entries):
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
            for name, data in entries:
                z.writestr(zipfile.ZipInfo(name, (2024, 1, 1, 0, 0, 0)), data,
                           compress_type=zipfile.ZIP_DEFLATED)
        return out.getvalue()

    count = 300
    names = [f"META-INF/jars/inner-{k}.jar" for k in range(count)]
    listing = ",".join(f'{{"file":"{name}"}}' for name in names)
    entries = [("fabric.mod.json", '{"schemaVersion":1,"id":"outer","version":"1.0","jars":[' + listing + "]}")]
    for k, name in enumerate(names):
        entries.append((name, jar([("fabric.mod.json",
                                    f'{{"schemaVersion":1,"id":"inner{k}","version":"1.{k}"}}')])))

    def filled(size):
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w") as z:
            for name, data in entries:
                z.writestr(zipfile.ZipInfo(name, (2024, 1, 1, 0, 0, 0)), data,
                           compress_type=zipfile.ZIP_DEFLATED)
            z.writestr(zipfile.ZipInfo("assets/outer/filler.bin", (2024, 1, 1, 0, 0, 0)),
                       b"\x5a" * size, compress_type=zipfile.ZIP_STORED)
        return out.getvalue()

    # A stored entry adds its size to the archive's.
    fill = max_len - len(filled(0))
    return {"most-nested-jars.jar": filled(fill)} if fill >= 0 else {}


# Readers without a size limit of their own: a committed document that trailing
# whitespace or comments bring to the largest input.


def accounts(max_len):
    return {"largest-offline.json": padded(committed("accounts", "offline.json"), max_len, b" \n")}


def config(max_len):
    return {"largest-settings.toml": padded(committed("config", "settings.toml"), max_len,
                                            b"# " + b"comment " * 10 + b"\n")}


def update(max_len):
    return {"largest-answer.json": padded(committed("update", "answer.json"), max_len, b" \n")}


def version(max_len):
    return {"largest-natives.json": padded(committed("version", "legacy-natives.json"), max_len,
                                           b" \n")}


SEEDS = {"nbt": nbt, "markdown": markdown, "instance": instance, "mod_file": mod_file,
         "accounts": accounts, "config": config, "update": update, "version": version}


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    out, target, max_len = pathlib.Path(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    if target not in SEEDS:
        return
    (out / target).mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS[target](max_len).items():
        (out / target / name).write_bytes(data)


main()
