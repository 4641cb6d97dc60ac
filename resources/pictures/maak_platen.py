# Draws the four edition pictures (normal and wide, chess and draughts) and the two window icons
# with ImageMagick (Debian package imagemagick):
#   python3 maak_platen.py <folder>
import subprocess, sys, math, os
out = sys.argv[1]
os.makedirs("/tmp/pics", exist_ok=True)

def run(args):
    subprocess.run(args, check=True)

def board(n, size, light, dark, path, discs=None):
    sq = size / n
    cmds = []
    for r in range(n):
        for c in range(n):
            col = dark if (r + c) % 2 else light
            cmds += ["-fill", col, "-draw", f"rectangle {c*sq:.1f},{r*sq:.1f} {(c+1)*sq-0.01:.1f},{(r+1)*sq-0.01:.1f}"]
    if discs:
        for (r, c, fill, ring) in discs:
            cx, cy = (c + 0.5) * sq, (r + 0.5) * sq
            rad = sq * 0.40
            cmds += ["-fill", fill, "-stroke", ring, "-strokewidth", str(sq*0.05),
                     "-draw", f"circle {cx:.1f},{cy:.1f} {cx+rad:.1f},{cy:.1f}",
                     "-fill", "none", "-draw", f"circle {cx:.1f},{cy:.1f} {cx+rad*0.62:.1f},{cy:.1f}",
                     "-stroke", "none"]
    # frame
    run(["convert", "-size", f"{int(size)}x{int(size)}", "xc:none"] + cmds +
        ["-bordercolor", "#5a3a1e", "-border", str(int(size*0.035)), path])

def king(x, base, s, fill, stroke):
    c = []
    c += ["-fill", fill, "-stroke", stroke, "-strokewidth", str(max(2, s*0.025))]
    c += ["-draw", f"ellipse {x:.0f},{base:.0f} {s*0.42:.0f},{s*0.11:.0f} 0,360"]
    c += ["-draw", f"polygon {x-s*0.30:.0f},{base-s*0.05:.0f} {x+s*0.30:.0f},{base-s*0.05:.0f} {x+s*0.15:.0f},{base-s*0.75:.0f} {x-s*0.15:.0f},{base-s*0.75:.0f}"]
    c += ["-draw", f"ellipse {x:.0f},{base-s*0.80:.0f} {s*0.26:.0f},{s*0.09:.0f} 0,360"]
    c += ["-draw", f"polygon {x-s*0.20:.0f},{base-s*0.85:.0f} {x+s*0.20:.0f},{base-s*0.85:.0f} {x+s*0.26:.0f},{base-s*1.12:.0f} {x-s*0.26:.0f},{base-s*1.12:.0f}"]
    c += ["-draw", f"rectangle {x-s*0.035:.0f},{base-s*1.42:.0f} {x+s*0.035:.0f},{base-s*1.12:.0f}"]
    c += ["-draw", f"rectangle {x-s*0.12:.0f},{base-s*1.33:.0f} {x+s*0.12:.0f},{base-s*1.26:.0f}"]
    return c
def pawn(x, base, s, fill, stroke):
    c = ["-fill", fill, "-stroke", stroke, "-strokewidth", str(max(2, s*0.025))]
    c += ["-draw", f"ellipse {x:.0f},{base:.0f} {s*0.36:.0f},{s*0.10:.0f} 0,360"]
    c += ["-draw", f"polygon {x-s*0.26:.0f},{base-s*0.04:.0f} {x+s*0.26:.0f},{base-s*0.04:.0f} {x+s*0.10:.0f},{base-s*0.50:.0f} {x-s*0.10:.0f},{base-s*0.50:.0f}"]
    c += ["-draw", f"ellipse {x:.0f},{base-s*0.52:.0f} {s*0.20:.0f},{s*0.06:.0f} 0,360"]
    c += ["-draw", f"circle {x:.0f},{base-s*0.70:.0f} {x+s*0.17:.0f},{base-s*0.70:.0f}"]
    return c

def picture(edition, w, h, path):
    tmp = f"/tmp/pics/{edition}_board.png"
    n = 8 if edition == "tesmar" else 10
    size = 1000
    discs = None
    if edition == "dorvalen":
        # The starting position: twenty pieces a side on the dark squares of the four rows nearest
        # to each player; each player has a dark square in the corner on the left.
        discs = []
        for r in range(0, 4):
            for c in range(n):
                if (r + c) % 2: discs.append((r, c, "#2b211c", "#6b5443"))
        for r in range(6, 10):
            for c in range(n):
                if (r + c) % 2: discs.append((r, c, "#f3ead7", "#b9a888"))
    board(n, size, "#eddcb4", "#8a5a36", tmp, discs)
    full = size * 1.07
    # Board lies in the lower part, seen at an angle.
    bw_top, bw_bot = w * 0.34, w * 0.86
    top_y, bot_y = h * 0.60, h * 1.04
    cx = w / 2
    dst = [cx - bw_top/2, top_y, cx + bw_top/2, top_y, cx + bw_bot/2, bot_y, cx - bw_bot/2, bot_y]
    src = [0, 0, full, 0, full, full, 0, full]
    pts = " ".join(f"{src[i]:.1f},{src[i+1]:.1f} {dst[i]:.1f},{dst[i+1]:.1f}" for i in range(0, 8, 2))
    persp = f"/tmp/pics/{edition}_persp.png"
    run(["convert", tmp, "-virtual-pixel", "transparent", "-background", "none", "-mattecolor", "none",
         "-define", f"distort:viewport={w}x{h}+0+0",
         "-distort", "Perspective", pts, "+repage", persp])
    # Background: warm light sky fading to a deeper tone, a soft light behind the centre.
    bg = f"/tmp/pics/{edition}_bg.png"
    top, bottom = ("#f7f1e3", "#c9b48d") if edition == "tesmar" else ("#eef3f1", "#a9bdb5")
    run(["convert", "-size", f"{w}x{h}", f"gradient:{top}-{bottom}", bg])
    glow = f"/tmp/pics/{edition}_glow.png"
    run(["convert", "-size", f"{w}x{h}", "xc:none", "-fill", "rgba(255,255,255,0.55)",
         "-draw", f"ellipse {w/2:.0f},{h*0.38:.0f} {w*0.42:.0f},{h*0.30:.0f} 0,360", "-blur", f"0x{w/14:.0f}", glow])
    shadow = f"/tmp/pics/{edition}_shadow.png"
    sp = " ".join(f"{dst[i]+ (8 if i in (4,6) else 0):.0f},{dst[i+1]+14:.0f}" for i in range(0, 8, 2))
    run(["convert", "-size", f"{w}x{h}", "xc:none", "-fill", "rgba(40,25,10,0.45)",
         "-draw", f"polygon {sp}", "-blur", "0x14", shadow])
    layers = ["convert", bg, glow, "-composite", shadow, "-composite", persp, "-composite"]
    if edition == "tesmar":
        # Two standing pieces on the board: a white king and a black pawn.
        s = h * 0.22
        layers += king(w*0.44, h*0.86, s, "#f5efe2", "#6b5a44")
        layers += pawn(w*0.58, h*0.80, s*0.8, "#2a2522", "#0e0c0b")
    layers += ["-quality", "90", path]
    run(layers)

def icon(edition, path, size=256):
    """The window icon: the edition's piece on a square of its board."""
    m = size * 0.04
    cmds = ["convert", "-size", f"{size}x{size}", "xc:none",
            "-fill", "#8a5a36" if edition == "dorvalen" else "#eddcb4", "-stroke", "#5a3a1e",
            "-strokewidth", str(size * 0.04),
            "-draw", f"roundrectangle {m:.0f},{m:.0f} {size-m:.0f},{size-m:.0f} {size*0.12:.0f},{size*0.12:.0f}"]
    if edition == "tesmar":
        cmds += king(size * 0.5, size * 0.86, size * 0.52, "#2a2522", "#0e0c0b")
    else:
        # A king of draughts: two pieces stacked, seen slightly from the side.
        cx, rx, ry, dik = size * 0.5, size * 0.34, size * 0.16, size * 0.11
        for base in (size * 0.70, size * 0.70 - dik):
            cmds += ["-fill", "#d9ccb0", "-stroke", "#6b5a44", "-strokewidth", str(size * 0.02),
                     "-draw", f"ellipse {cx:.0f},{base:.0f} {rx:.0f},{ry:.0f} 0,180",
                     "-stroke", "none",
                     "-draw", f"rectangle {cx-rx:.0f},{base-dik:.0f} {cx+rx:.0f},{base:.0f}",
                     "-stroke", "#6b5a44",
                     "-draw", f"line {cx-rx:.0f},{base-dik:.0f} {cx-rx:.0f},{base:.0f}",
                     "-draw", f"line {cx+rx:.0f},{base-dik:.0f} {cx+rx:.0f},{base:.0f}",
                     "-fill", "#f3ead7",
                     "-draw", f"ellipse {cx:.0f},{base-dik:.0f} {rx:.0f},{ry:.0f} 0,360",
                     "-fill", "none",
                     "-draw", f"ellipse {cx:.0f},{base-dik:.0f} {rx*0.62:.0f},{ry*0.62:.0f} 0,360"]
    run(cmds + ["-stroke", "none", path])

for ed, name, wname in (("tesmar", "tesmar.jpg", "TesmarW.jpg"), ("dorvalen", "dorvalen.jpg", "DorvalenW.jpg")):
    picture(ed, 1024, 830, os.path.join(out, name))
    picture(ed, 1600, 880, os.path.join(out, wname))
    icon(ed, os.path.join(out, ed + "-icoon.png"))
