"""Plays a fight in the real window from what the screen shows: the minimap's red marks say where the enemies are,
the Brigade's orange caps where to look, and the crosshair turning red that the sights are on one. Mouse and keys only."""

import math
import random
import subprocess
import time

DEG_PER_PX = 0.28
MAP_X, MAP_Y, MAP_R = 106, 103, 86   # the minimap's centre and rim

def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False)

def grab():
    """The screen as (width, height, rgb bytes)."""
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True).stdout
    # P6\nW H\n255\n
    parts = raw.split(b"\n", 3)
    w, h = map(int, parts[1].split())
    return w, h, parts[3]

def px(img, x, y):
    w, h, data = img
    i = (y * w + x) * 3
    return data[i], data[i + 1], data[i + 2]

def enemies(img):
    """Bearings (degrees clockwise from ahead) and distances (0 centre, 1 rim) of red marks on the minimap."""
    found = []
    for y in range(MAP_Y - MAP_R, MAP_Y + MAP_R, 2):
        for x in range(MAP_X - MAP_R, MAP_X + MAP_R, 2):
            dx, dy = x - MAP_X, y - MAP_Y
            d = math.hypot(dx, dy)
            if d > MAP_R or d < 6:
                continue
            r, g, b = px(img, x, y)
            if r > 190 and g < 100 and b < 100:
                found.append((math.degrees(math.atan2(dx, -dy)), d / MAP_R))
    return found

def cluster(found):
    """The nearest group of marks, as its mean bearing and distance."""
    if not found:
        return None
    best = min(found, key=lambda f: f[1])
    group = [f for f in found if abs((f[0] - best[0] + 180) % 360 - 180) < 12]
    s = sum(math.sin(math.radians(f[0])) for f in group)
    c = sum(math.cos(math.radians(f[0])) for f in group)
    return math.degrees(math.atan2(s, c)), min(f[1] for f in group)

def minimap_sig(img):
    return bytes(px(img, MAP_X + dx, MAP_Y + dy)[1] for dx in range(-40, 41, 8) for dy in range(-40, 41, 8))

def sig_diff(a, b):
    return sum(abs(x - y) for x, y in zip(a, b)) / len(a)

FOCAL = 360 / math.tan(math.radians(37.5))   # the camera's 75 degrees, top to bottom

def hud(x, y):
    return (x < 260 and y < 200) or y < 70 or y > 630 or (x > 980 and y > 90) or (x < 260 and y > 260) \
        or (x > 700 and y > 400)

def movers(a, b, step=4):
    """Points of the picture that changed between two grabs taken while the view stood still."""
    w, h, da = a
    db = b[2]
    points = []
    for y in range(70, 630, step):
        row = y * w
        for x in range(0, w, step):
            if hud(x, y):
                continue
            i = (row + x) * 3
            if abs(da[i] - db[i]) + abs(da[i + 1] - db[i + 1]) + abs(da[i + 2] - db[i + 2]) > 70:
                points.append((x, y))
    return points

def mover_target(points):
    """The biggest tight group of movers, as angles right and down from the crosshair."""
    if len(points) < 3 or len(points) > 900:
        return None
    best, best_n = None, 0
    for px_, py_ in points[:: max(1, len(points) // 80)]:
        group = [(x, y) for x, y in points if abs(x - px_) < 40 and abs(y - py_) < 60]
        if len(group) > best_n:
            best, best_n = group, len(group)
    if best_n < 3:
        return None
    cx = sum(x for x, _ in best) / best_n
    cy = sum(y for _, y in best) / best_n
    return math.degrees(math.atan((cx - 640) / FOCAL)), math.degrees(math.atan((cy - 360) / FOCAL)), best_n

def orange(r, g, b):
    """The Brigade's caps and belts."""
    return r > 140 and b < 60 and r - g > 45 and g - b > 40

def caps(img, step=2):
    """Angles right and down from the crosshair to the group of cap colour nearest to it."""
    w, h, data = img
    points = []
    for y in range(70, 630, step):
        row = y * w
        for x in range(0, w, step):
            if hud(x, y):
                continue
            i = (row + x) * 3
            if orange(data[i], data[i + 1], data[i + 2]):
                points.append((x, y))
    if not points or len(points) > 600:
        return None
    groups = []
    for x, y in points:
        for group in groups:
            if abs(group[0][0] - x) < 24 and abs(group[0][1] - y) < 40:
                group.append((x, y))
                break
        else:
            groups.append([(x, y)])
    groups = [g for g in groups if len(g) >= 2]
    if not groups:
        return None
    def centre(group):
        return sum(x for x, _ in group) / len(group), sum(y for _, y in group) / len(group)
    cx, cy = min((centre(g) for g in groups), key=lambda c: math.hypot(c[0] - 640, c[1] - 360))
    return math.degrees(math.atan((cx - 640) / FOCAL)), math.degrees(math.atan((cy + 4 - 360) / FOCAL))

def holding_pistol(img):
    silver = lambda r, g, b: r > 160 and g > 160 and b > 160 and abs(r - b) < 20
    return count(img, (800, 420, 960, 520), silver) > 150

class Body:
    def __init__(self):
        self.keys = set()
        self.firing = False
        self.aiming = False
        self.pitch_px = 0
    def aim(self, on):
        if on != self.aiming:
            xdo("mousedown" if on else "mouseup", 3); self.aiming = on
    def hold(self, key, on):
        if on and key not in self.keys:
            xdo("keydown", key); self.keys.add(key)
        elif not on and key in self.keys:
            xdo("keyup", key); self.keys.discard(key)
    def fire(self, on):
        if on != self.firing:
            xdo("mousedown" if on else "mouseup", 1); self.firing = on
    def turn(self, degrees, pitch_deg=0.0):
        # the sights stay within fifteen degrees of level
        limit = 15 / DEG_PER_PX
        dx = int(round(degrees / DEG_PER_PX))
        dy = int(round(pitch_deg / DEG_PER_PX))
        dy = int(max(-limit - self.pitch_px, min(limit - self.pitch_px, dy)))
        self.pitch_px += dy
        if dx or dy:
            xdo("mousemove_relative", "--", dx, dy)
    def release(self):
        for k in list(self.keys):
            self.hold(k, False)
        self.fire(False)
        self.aim(False)

def count(img, box, test):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2) if test(*px(img, x, y)))

def locked(img):
    """The crosshair turns red over an enemy."""
    red = count(img, (605, 325, 675, 395), lambda r, g, b: r > g + 50 and r > b + 50)
    blue = count(img, (605, 325, 675, 395), lambda r, g, b: b > r + 50 and b > g + 30)
    return red > 10 and red > blue

def last_chance(img):
    gold = lambda r, g, b: r > 200 and g > 160 and b < 90
    return count(img, (700, 455, 860, 505), gold) > 500 and count(img, (380, 455, 620, 505), gold) < 20

def health(img):
    return count(img, (412, 668, 648, 680), lambda r, g, b: g > 150 and r < 150 and b < 120) / 708

def fight(seconds, done=lambda img: False, log=print):
    body = Body()
    start = time.time()
    last_sig, stuck_since, dodge_until, dodge_key = None, None, 0, "a"
    sweep = 0
    hiding_until, empty_since, kit_at, logged = 0, None, 0, -1
    time.sleep(2)
    if holding_pistol(grab()):
        time.sleep(1)
        if holding_pistol(grab()):
            xdo("key", "q"); time.sleep(1.2)
    sweep_at = 0.0   # degrees off the minimap's bearing
    scan_rows = [1.5, 3.5, 5.5, 0.0, -1.5]
    sweep_dir = 1
    try:
        while time.time() - start < seconds:
            img = grab()
            now = time.time()
            if done(img):
                return True
            if last_chance(img):
                body.release()
                log("down: watching the video to get up again")
                xdo("mousemove", 780, 480); time.sleep(0.3); xdo("click", 1); time.sleep(4)
                continue
            marks = enemies(img)
            inside = cluster([m for m in marks if m[1] < 0.86])
            rim = cluster([m for m in marks if m[1] >= 0.86])
            lock = locked(img)
            hp = health(img)
            pips = count(img, (680, 684, 820, 696), lambda r, g, b: r > 180 and g > 150 and b < 90)
            if pips == 0 and not lock:
                empty_since = empty_since or now
                if now - empty_since > 3:
                    log("out of rounds: the other gun")
                    xdo("key", "q")
                    empty_since = None
            else:
                empty_since = None
            if int(now - start) != logged:
                logged = int(now - start)
                log(f"{now - start:5.0f}s near {inside} far {rim} lock {lock} health {hp:.2f} pitch {body.pitch_px}")
            if now < dodge_until:
                continue
            body.hold(dodge_key, False)
            if now < hiding_until:
                if hp > 0.95:
                    hiding_until = 0
                continue
            if hp < 0.3 and now - kit_at > 20:
                kit_at = now
                xdo("key", "k")
                log("hurt badly: the recovery kit")
            if inside and hp < 0.55:
                log("hurt: backing off to get my breath")
                body.fire(False); body.aim(False); body.hold("w", False)
                body.hold("s", True); time.sleep(2.5); body.hold("s", False)
                hiding_until = now + 14
                continue
            level = max(-4, min(4, -body.pitch_px * DEG_PER_PX * 0.5))
            if lock:
                body.fire(True)
                body.aim(False)
                body.hold("w", False)
                body.hold("s", False)
                continue
            if inside:
                bearing, dist = inside
                seen = None
                cap = caps(img)
                if cap and abs(cap[0]) < 20 and abs(cap[1]) < 12 and (again := caps(grab())) \
                        and abs(again[0] - cap[0]) < 2 and abs(again[1] - cap[1]) < 2:
                    yaw, pitch = cap
                    log(f"cap at {yaw:+.1f} {pitch:+.1f}")
                    body.turn(yaw * 0.9, pitch * 0.9)
                    sweep_at += yaw
                    body.hold("w", False)
                    continue
                if abs(bearing + sweep_at) <= 30:
                    time.sleep(0.12)
                    seen = mover_target(movers(img, grab()))
                if seen:
                    yaw, pitch, n = seen
                    log(f"moving at {yaw:+.1f} {pitch:+.1f} ({n})")
                    body.turn(yaw, pitch)
                    sweep_at += yaw
                    time.sleep(0.1)
                    body.fire(locked(grab()))
                    time.sleep(0.25)
                elif abs(bearing + sweep_at) > 16:
                    body.turn(max(-45, min(45, bearing * 0.85)), level)
                    sweep_at = 0
                else:
                    step = 0.9 * sweep_dir
                    if abs(sweep_at + step) > 13:
                        sweep_dir = -sweep_dir
                        step = -step
                        sweep = (sweep + 1) % len(scan_rows)
                    sweep_at += step
                    # look down (positive) to the row of this pass
                    row_error = scan_rows[sweep] - body.pitch_px * DEG_PER_PX
                    body.turn(step, max(-2, min(2, row_error)))
                body.fire(False)
                body.aim(False)
                body.hold("s", dist < 0.18 and hp < 0.6)
                body.hold("w", dist > 0.45 and hp > 0.45 and abs(bearing) < 25)
            elif (cap := caps(img)) and abs(cap[0]) < 20 and abs(cap[1]) < 12:
                log(f"cap ahead at {cap[0]:+.1f} {cap[1]:+.1f}")
                body.hold("w", False)
                body.turn(cap[0] * 0.9, cap[1] * 0.9)
            elif rim:
                body.fire(False)
                body.aim(False)
                body.hold("s", False)
                bearing, _ = rim
                body.turn(max(-40, min(40, bearing * 0.8)), level)
                body.hold("w", abs(bearing) < 30 and hp > 0.5)
            else:
                body.fire(False)
                body.aim(False)
                body.hold("s", False)
                body.hold("w", True)
                body.turn(6, level)
            sig = minimap_sig(img)
            if "w" in body.keys and last_sig is not None and sig_diff(sig, last_sig) < 1.5:
                stuck_since = stuck_since or now
                if now - stuck_since > 2.5:
                    dodge_key = random.choice("ad")
                    dodge_until = now + 1.0
                    body.hold(dodge_key, True)
                    xdo("key", "space")
                    stuck_since = None
                    log("stuck: stepping aside", dodge_key)
            else:
                stuck_since = None
            last_sig = sig
    finally:
        body.release()
    return False

