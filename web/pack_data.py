#!/usr/bin/env python3
"""Packs the game's data folder for the browser: squeezed, split by resolution and by when the
game needs it, under content-hashed names, so that a page downloads only what its profile draws
with, and what the splash needs first.

Every file goes into one group: "@2_1" and "@4_2" for the files of those resolutions, "base" for
the low-resolution files that have such a sibling, "common" for everything else (sounds, lanes,
files every resolution shares). Each group is split in two stages: "first" holds what the game
reads before the splash is touched (every sheet description, the splash's pictures), "later" the
rest, in the order the player meets it (the menu's sheets, the music and the effects, the
props, the story, the areas' roads). Each group's stage becomes one file
GROUP.STAGE.HASH.pack, the files laid end to end. index.json says where each file lies, its
size and its SHA-256, so the page can tell a missing or damaged download from a good one; for a
file of the later stage it also gives the file's head (a PNG's header with its size), which the
page writes in the file's place until the file itself arrives.

The PNGs are quantized to palettes by pngquant where its quality figure stays at QUALITY or more
(else the file stays as it is) and then recompressed losslessly by zopflipng; both results are
cached by the input's SHA-256 in CACHE_DIR, so a rebuild squeezes only what changed. A palette
gives every fully transparent pixel one transparent black, which would undo the edge colours the
sheet build bleeds into the transparent pixels around each sprite (filtering would then blend a
dark fringe into every scaled or turned sprite): the drawing tool ART_TOOL ("zibb_art rebleed")
bleeds them in again, into transparent palette entries of their own. Without it the PNGs keep
their full colours.

usage: pack_data.py DATA_DIR OUT_DIR CACHE_DIR [ART_TOOL]
"""
import base64
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SUFFIX = re.compile(r"@(2_1|4_2)(?=\.[^.]+$)")
# pngquant's quality (0 to 100) that a palette must reach, and its speed (1 slowest, 11 fastest):
# 4 reaches the quality on sheets where the faster settings give up. At 75 the densest sheets
# (the props, the solids) pass, at 40 dB PSNR or more, with no difference to be seen on the screen.
QUALITY = "75-100"
SPEED = "4"
# Bumped whenever the squeezing settings change, so the cache does not hand out older results.
SQUEEZE_VERSION = "4"
# The bytes of a PNG up to the end of its size in the header: what the game reads when it opens a
# sheet, long before it draws from it.
PNG_HEAD = 24

# What the game reads before the splash has been touched: all sheet descriptions (opened at
# start-up), the splash's picture, its hands, its caption, the backdrop behind it, the sheet of
# the notices that may show over it, Zibb's picture, and the lanes.
FIRST = re.compile(r"(\.json$)|^(splash|hands|bg|solids|text|zibb)(@[0-9_]+)?\.png$")
# The order of the later stage: what the player meets first comes first.
LATER_ORDER = ["select", "buttons", "clipboard", "progressmask", "alphas",
               "clickdown", "clickup", "track1", "ambience1", "narrative", "props", "level1"]


def group_of(name, names):
    m = SUFFIX.search(name)
    if m:
        return "@" + m.group(1)
    stem, ext = os.path.splitext(name)
    if stem + "@2_1" + ext in names or stem + "@4_2" + ext in names:
        return "base"
    return "common"


def stage_of(name):
    return "first" if FIRST.search(name) else "later"


def later_rank(name):
    stem = SUFFIX.sub("", os.path.splitext(name)[0])
    if stem in LATER_ORDER:
        return (LATER_ORDER.index(stem), name)
    # Sounds before the other areas' roads: a round plays them all; the roads come one by one.
    return (len(LATER_ORDER) + (1 if stem.startswith("level") else 0), name)


def have(tool):
    return shutil.which(tool) is not None


def squeeze_png(body, cache, art_tool):
    """The smallest of: the file as it is, its palette version with the edges bled again, either
    recompressed."""
    key = hashlib.sha256(SQUEEZE_VERSION.encode() + body).hexdigest()
    cached = os.path.join(cache, key + ".png")
    if os.path.exists(cached):
        with open(cached, "rb") as f:
            return f.read()
    best = body
    with tempfile.TemporaryDirectory(dir=cache) as tmp:
        src = os.path.join(tmp, "in.png")
        with open(src, "wb") as f:
            f.write(body)
        quant = os.path.join(tmp, "quant.png")
        if have("pngquant"):
            # Exit 99: the palette would fall short of the quality; the file keeps its colours.
            r = subprocess.run(["pngquant", "--quality=" + QUALITY, "--speed", SPEED, "--strip",
                                "--output", quant, "--", src],
                               env=dict(os.environ, OMP_NUM_THREADS="1"), capture_output=True)
            bled = os.path.join(tmp, "bled.png")
            if r.returncode == 0 and os.path.exists(quant) and art_tool:
                r = subprocess.run([art_tool, "rebleed", quant, bled], capture_output=True)
                if r.returncode != 0:
                    sys.exit("pack_data: " + (r.stderr.decode(errors="replace").strip() or "rebleed failed"))
            if os.path.exists(bled):
                with open(bled, "rb") as f:
                    q = f.read()
                if len(q) < len(best):
                    best = q
        if have("zopflipng"):
            mid = os.path.join(tmp, "mid.png")
            out = os.path.join(tmp, "out.png")
            with open(mid, "wb") as f:
                f.write(best)
            # One iteration without filters: palette images gain little from more, at many times
            # the time.
            r = subprocess.run(["zopflipng", "-y", "--iterations=1", "--filters=0", mid, out], capture_output=True)
            if r.returncode == 0 and os.path.exists(out):
                with open(out, "rb") as f:
                    z = f.read()
                if len(z) < len(best):
                    best = z
    part = cached + ".part"
    with open(part, "wb") as f:
        f.write(best)
    os.replace(part, cached)
    return best


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__.strip().splitlines()[-1])
    data, out, cache = sys.argv[1], sys.argv[2], sys.argv[3]
    art_tool = sys.argv[4] if len(sys.argv) == 5 and os.access(sys.argv[4], os.X_OK) else None
    if len(sys.argv) == 5 and not art_tool:
        sys.exit("pack_data: no drawing tool at " + sys.argv[4])
    names = sorted(n for n in os.listdir(data) if os.path.isfile(os.path.join(data, n)))
    if not names:
        sys.exit("pack_data: no data files in " + data)
    os.makedirs(out, exist_ok=True)
    os.makedirs(cache, exist_ok=True)

    def load(n):
        with open(os.path.join(data, n), "rb") as f:
            body = f.read()
        return squeeze_png(body, cache, art_tool) if n.endswith(".png") else body

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        bodies = dict(zip(names, pool.map(load, names)))

    packs = {}
    for n in names:
        packs.setdefault((group_of(n, set(names)), stage_of(n)), []).append(n)
    # Packs of earlier builds go: the folder holds this build's only.
    for old in os.listdir(out):
        if old.endswith((".pack", ".pack.gz", ".pack.br")):
            os.remove(os.path.join(out, old))
    index = {"packs": []}
    for (g, stage), members in sorted(packs.items(), key=lambda kv: (kv[0][1] != "first", kv[0][0])):
        if stage == "later":
            members.sort(key=later_rank)
        blob = bytearray()
        files = []
        for n in members:
            body = bodies[n]
            entry = {"name": n, "offset": len(blob), "size": len(body),
                     "sha256": hashlib.sha256(body).hexdigest()}
            if stage == "later":
                entry["head"] = base64.b64encode(body[:PNG_HEAD] if n.endswith(".png") else b"").decode()
            files.append(entry)
            blob += body
        digest = hashlib.sha256(blob).hexdigest()
        pack = "%s.%s.%s.pack" % (g, stage, digest[:10])
        tmp = os.path.join(out, pack + ".tmp")
        with open(tmp, "wb") as f:
            f.write(blob)
        os.replace(tmp, os.path.join(out, pack))
        index["packs"].append({"group": g, "stage": stage, "file": pack, "size": len(blob),
                               "sha256": digest, "files": files})
    tmp = os.path.join(out, "index.json.tmp")
    with open(tmp, "w") as f:
        json.dump(index, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(tmp, os.path.join(out, "index.json"))


if __name__ == "__main__":
    main()
