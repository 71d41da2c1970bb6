"""Plays a fight in the real window from what the screen shows, with mouse and keys only.

The player's eyes are two things on the screen. The minimap, turned so that ahead is up, shows every soldier of the
Brigade within 42 m as a red dot: its bearing says which way to turn and its distance how tall he stands in the view.
The crosshair turns red while it rests on an enemy, and with autofire on the gun then fires by itself. So the fighter
turns onto the nearest dot and sweeps the sights over where the man must stand, from side to side and up and down in
rows of his height, and holds still, trigger held, as soon as the crosshair turns red. It remembers where the lock was
and sweeps there again when the man moves out of it, and tries another dot when one stays hidden behind something.

Up and down cannot be read off the screen, so the fighter counts its own mouse moves from a level view, which it finds
by looking down as far as the sights go and then up by that angle, and finds again when a sweep has found nothing.
With nobody near it walks towards the dots; it walks in on a man far off while sweeping, and steps about when one near
cannot be locked onto. It runs from the grenades whose marks it sees, throws its own at a group, backs away while hurt
until its wounds close, reloads between fights, keeps a vest on, switches to the pistol when the gun is dry, takes the
corner's video offer when short of rounds, health or vests and nobody is near, and gets up again by the last-chance
video.

The screen is read straight from the X server and the hands are the X server's test extension, both through ctypes.
"""

import ctypes
import ctypes.util
import math
import os
import random
import subprocess
import time

import numpy as np

DEG_PER_PX = 0.28                             # the desk's mouse look, across
DEG_PER_PX_UP = 0.224                         # and up and down
FIRING_SLOWDOWN = 2.8                         # the look turns slower while the gun fires
LOOK_LIMIT = 60                               # the sights go no further up or down than this
FOCAL = 360 / math.tan(math.radians(37.5))    # the camera's 75 degrees, top to bottom, in pixels
WIDTH, HEIGHT = 1280, 720
MAP_X, MAP_Y = 105.5, 103.5                   # the minimap's middle, where the arrow is
MAP_RIM, MAP_RANGE = 76, 42.0                 # its rim in pixels, and in metres
TRACE = open(os.environ["KORVANE_FIGHT_TRACE"], "a", buffering=1) if os.environ.get("KORVANE_FIGHT_TRACE") else None


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False)


# The X server: the screen, and a test mouse and keyboard.

_x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xtst.XTestFakeRelativeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p)]


_display = None


def _x():
    global _display
    if _display is None:
        _display = _x11.XOpenDisplay(os.environ["DISPLAY"].encode())
    return _display


def grab():
    """The screen, as rows of red, green and blue."""
    image = _x11.XGetImage(_x(), _x11.XDefaultRootWindow(_x()), 0, 0, WIDTH, HEIGHT, 0xFFFFFFFF, 2)
    pixels = ctypes.string_at(_XImage.from_address(image).data, WIDTH * HEIGHT * 4)
    _x11.XFree(_XImage.from_address(image).data)
    _x11.XFree(image)
    return np.frombuffer(pixels, np.uint8).reshape(HEIGHT, WIDTH, 4)[:, :, 2::-1].astype(np.int16)


def mouse_by(dx, dy):
    if dx or dy:
        _xtst.XTestFakeRelativeMotionEvent(_x(), int(dx), int(dy), 0)
        _x11.XFlush(_x())


def mouse_to(x, y):
    _xtst.XTestFakeMotionEvent(_x(), -1, int(x), int(y), 0)
    _x11.XFlush(_x())


def button(down):
    _xtst.XTestFakeButtonEvent(_x(), 1, int(down), 0)
    _x11.XFlush(_x())


def key(name, down):
    code = _x11.XKeysymToKeycode(_x(), _x11.XStringToKeysym(name.encode()))
    _xtst.XTestFakeKeyEvent(_x(), code, int(down), 0)
    _x11.XFlush(_x())


def tap(name):
    key(name, True)
    time.sleep(0.06)
    key(name, False)


def click(x, y):
    mouse_to(x, y)
    time.sleep(0.15)
    button(True)
    time.sleep(0.08)
    button(False)


# Eyes.

def share(img, box, test):
    x0, y0, x1, y1 = box
    part = img[y0:y1, x0:x1]
    return float(test(part[..., 0], part[..., 1], part[..., 2]).mean())


class Mark:
    """A soldier on the minimap: degrees clockwise from ahead, metres away, and whether he is past the rim."""

    def __init__(self, bearing, distance, rim):
        self.bearing, self.distance, self.rim = bearing, distance, rim

    def __repr__(self):
        return f"{self.bearing:+.0f}deg/{self.distance:.0f}m{' rim' if self.rim else ''}"


def marks(img):
    """The red dots of the minimap. Dots that overlap are told apart by their area."""
    x0, y0 = int(MAP_X - MAP_RIM - 8), int(MAP_Y - MAP_RIM - 8)
    part = img[y0:y0 + 2 * MAP_RIM + 16, x0:x0 + 2 * MAP_RIM + 16]
    r, g, b = part[..., 0], part[..., 1], part[..., 2]
    ys, xs = np.nonzero((r > 180) & (g < 110) & (b < 110))
    if len(xs) == 0:
        return []
    points = np.stack([xs + x0 - MAP_X, ys + y0 - MAP_Y], 1).astype(float)
    cells = {}
    for i, (x, y) in enumerate(points):
        cells.setdefault((int(x // 4), int(y // 4)), []).append(i)
    seen, found = set(), []
    for start in cells:
        if start in seen:
            continue
        stack, members = [start], []
        seen.add(start)
        while stack:
            cx, cy = stack.pop()
            members += cells[(cx, cy)]
            for near in ((cx + i, cy + j) for i in (-1, 0, 1) for j in (-1, 0, 1)):
                if near in cells and near not in seen:
                    seen.add(near)
                    stack.append(near)
        group = points[members]
        if len(group) < 12:
            continue
        # a dot is about 110 pixels; split a bigger patch into that many
        k = max(1, int(round(len(group) / 110)))
        centres = group[np.linspace(0, len(group) - 1, k).astype(int)]
        for _ in range(6):
            nearest = np.argmin(((group[:, None, :] - centres[None]) ** 2).sum(-1), 1)
            centres = np.array([group[nearest == j].mean(0) if (nearest == j).any() else centres[j]
                                for j in range(k)])
        for cx, cy in centres:
            d = math.hypot(cx, cy)
            found.append(Mark(math.degrees(math.atan2(cx, -cy)), d / MAP_RIM * MAP_RANGE, d > MAP_RIM - 5))
    return found


def locked(img):
    """The crosshair turns red over an enemy."""
    part = img[325:395, 605:675]
    r, g, b = part[..., 0], part[..., 1], part[..., 2]
    red = int(((r > g + 50) & (r > b + 50)).sum())
    blue = int(((b > r + 50) & (b > g + 30)).sum())
    return red > 10 and red > blue


def last_chance(img):
    gold = lambda r, g, b: (r > 200) & (g > 160) & (b < 90)
    button = share(img, (700, 455, 860, 505), gold) > 0.12 and share(img, (380, 455, 620, 505), gold) < 0.01
    return button and not playing(img)   # a man in yellow is no button: the panel dims the whole screen


def health(img):
    """The bar under the figure: green, and red when low."""
    lit = lambda r, g, b: (((g > 150) & (r < 150)) | ((r > 90) & (r > g + 35))) & (b < 120)
    return share(img, (412, 668, 648, 680), lit)


def armour(img):
    """The blue bar under the health bar."""
    return share(img, (412, 686, 648, 694), lambda r, g, b: (b > 180) & (b > r + 80))


def offer(img):
    """The button in the corner under the pause button that offers a video for what is short."""
    box = (1100, 102, 1254, 168)
    panel = share(img, box, lambda r, g, b: (abs(r - 38) < 8) & (abs(g - 41) < 8) & (abs(b - 39) < 8))
    gold = share(img, box, lambda r, g, b: (r > 170) & (g > 145) & (b < 75))
    return panel > 0.35 and gold > 0.03


def playing(img):
    """The fight's own screen, with no panel over it: the minimap's yellow rim is bright."""
    return share(img, (20, 95, 32, 112), lambda r, g, b: (r > 170) & (g > 150) & (b < 90)) > 0.3


def rounds(img):
    """How much of the magazine's row of pips is lit."""
    return share(img, (680, 684, 820, 696), lambda r, g, b: (r > 180) & (g > 150) & (b < 90))


def grenades(img, firing=False):
    """Where the grenades thrown at us are: the game draws a white grenade, ruled in black, with an orange arrow.
    The muzzle's flash is white and orange too, and the gun dark beside it: while it fires, its corner is left out."""
    half = img[::2, ::2]
    r, g, b = half[..., 0], half[..., 1], half[..., 2]
    white = (r > 235) & (g > 235) & (b > 235)
    dark = (r < 90) & (g < 90) & (b < 90)
    ruled = np.zeros_like(white)
    ruled[:, 1:] = (white[:, :-1] & dark[:, 1:]) | (dark[:, :-1] & white[:, 1:])
    cells = lambda mask: mask.reshape(45, 8, 80, 8).sum((1, 3))
    orange = cells((r > 200) & (r - g > 60) & (g > 110) & (b < 90))
    found = []
    for cy, cx in zip(*np.nonzero((cells(white) > 6) & (cells(ruled) > 2))):
        x, y = cx * 16 + 8, cy * 16 + 8
        flash = 600 < x < 830 and 400 < y < 560 or firing and 440 < x < 860 and y > 380
        if not hud(x, y) and not flash and orange[max(0, cy - 3):cy + 4, max(0, cx - 3):cx + 4].sum() >= 2:
            found.append((x, y))
    return found


def hud(x, y):
    """The controls and panels drawn over the view."""
    return (x < 260 and y < 200) or (x > 880 and y > 340) or (x < 260 and y > 460) or (x > 1090 and y < 180) \
        or (590 < x < 690 and 310 < y < 410) or (200 < x < 780 and y < 64) or (300 < x < 860 and y > 620) \
        or (260 < x < 1020 and (145 < y < 200 or 565 < y < 610)) or (700 < x < 840 and 290 < y < 330)  # notices


def sky(img):
    """How much of the middle of the view is sky, blue or cloud."""
    blue = lambda r, g, b: ((b > 200) & (b > r + 40) & (g > 150)) | ((r > 215) & (g > 215) & (b > 225))
    return share(img, (300, 250, 980, 470), blue)


def view_sample(img):
    return img[120:600:24, 80:1200:40, 1].copy()


# Hands.

class Body:
    """Keys held, and where the sights point: yaw moves still being paid out, and pitch counted from level."""

    LAG, EASE = 0.2, 0.2   # seconds before a mouse move shows on the screen, and how fast it is paid out

    def __init__(self):
        self.keys = set()
        self.firing = False
        self.pitch = 0.0   # degrees below level
        self.moves = []    # (when, degrees across)
        self.heading = 0.0  # degrees turned right since the start, counted from the moves
        self.levelled_at = 0.0

    def hold(self, name, on):
        if on and name not in self.keys:
            key(name, True)
            self.keys.add(name)
        elif not on and name in self.keys:
            key(name, False)
            self.keys.discard(name)

    def fire(self, on):
        if on != self.firing:
            button(on)
            self.firing = on

    def turn(self, yaw, pitch=0.0):
        """Right and down, in degrees; the sights stay within twenty degrees of level."""
        pitch = max(-20 - self.pitch, min(20 - self.pitch, pitch))
        slow = FIRING_SLOWDOWN if self.firing else 1
        dx = int(round(yaw / DEG_PER_PX * slow))
        dy = int(round(pitch / DEG_PER_PX_UP * slow))
        yaw, pitch = dx * DEG_PER_PX / slow, dy * DEG_PER_PX_UP / slow
        self.pitch += pitch
        if dx or dy:
            self.moves.append((time.time(), yaw, pitch))
            self.heading += yaw
        mouse_by(dx, dy)

    def unseen(self):
        """How much of the turns made, across and up and down, has not reached the screen yet."""
        now = time.time()
        self.moves = [m for m in self.moves if now - m[0] < 2]
        left = [1 if now - t < self.LAG else math.exp(-(now - t - self.LAG) / self.EASE) for t, _, _ in self.moves]
        return (sum(f * m[1] for f, m in zip(left, self.moves)), sum(f * m[2] for f, m in zip(left, self.moves)))

    def unseen_turn(self):
        return self.unseen()[0]

    def slowed(self):
        """The gun has begun to fire: what was left of the last moves turns the view only part of the way."""
        if self.firing:
            return
        across, down = self.unseen()
        self.pitch -= down * (1 - 1 / FIRING_SLOWDOWN)
        self.heading -= across * (1 - 1 / FIRING_SLOWDOWN)
        now = time.time()
        self.moves = [(now, 0.0, 0.0)]

    def level(self):
        """Looks down as far as the sights go, then back up by that much: the way to know where level is."""
        self.fire(False)
        for _ in range(3):
            # the look may not be live yet, just after a panel: then the view does not move, and it tries again
            if settle(lambda: mouse_by(0, int(1.5 * LOOK_LIMIT / DEG_PER_PX_UP))) > 3:
                break
        settle(lambda: mouse_by(0, -int(round(LOOK_LIMIT / DEG_PER_PX_UP))))
        if sky(grab()) > 0.3:
            # the middle of the view is all sky: a move went astray; once more
            settle(lambda: mouse_by(0, int(1.5 * LOOK_LIMIT / DEG_PER_PX_UP)))
            settle(lambda: mouse_by(0, -int(round(LOOK_LIMIT / DEG_PER_PX_UP))))
        self.pitch = 0.0
        self.moves = []
        self.levelled_at = time.time()

    def release(self):
        for name in list(self.keys):
            self.hold(name, False)
        self.fire(False)


def settle(move, longest=2.5):
    """Makes a move, and waits until the view has stopped turning; answers how much it changed."""
    first = view_sample(grab())
    move()
    start, last, still = time.time(), first, 0
    time.sleep(0.25)
    while time.time() - start < longest and still < 3:
        time.sleep(0.05)
        now = view_sample(grab())
        still = still + 1 if np.abs(now - last).mean() < 1.5 else 0
        last = now
    return float(np.abs(last - first).mean())


def angle_to(x, y):
    return math.degrees(math.atan((x - WIDTH / 2) / FOCAL)), math.degrees(math.atan((y - HEIGHT / 2) / FOCAL))


# The fight.

def wrap(angle):
    return (angle + 180) % 360 - 180


class Fighter:
    ENGAGE = 34        # metres: nearer than this, stand and sweep
    CLOSE = 9          # nearer than this, no need to step in
    APPROACH = 18      # further than this, walk in while sweeping
    ACROSS = 0.7       # seconds for the sights to go from side to side and back

    def __init__(self, log, picture):
        self.log, self.picture = log, picture
        self.body = Body()
        self.start = time.time()
        self.lock_at = -99.0          # when the crosshair was last red
        self.lock_pitch = 0.0         # where it was then
        self.lock_offset = 0.0        # how far the man stood from his dot, across, in degrees
        self.lock_bearing = None      # the dot he was
        self.hunting_since = None     # since when a near man has not been locked onto
        self.step, self.step_until, self.step_length = None, 0.0, 0.4
        self.armour_at = self.kit_at = self.reload_at = self.stuck_since = 0.0
        self.last_view = None
        self.locks = 0
        self.dry_since, self.offer_at, self.switched, self.thrown_at = None, 0.0, False, 0.0
        self.retreat_until = self.near_at = 0.0
        self.dodge, self.dodge_until, self.dodge_logged = None, 0.0, 0.0
        self.hidden = {}              # dots swept for a while with no lock: behind something
        self.swept = None             # the dot being swept, and since when
        self.row, self.row_way, self.swept_at = 0.0, 1, time.time()

    def target(self, found):
        """The dot to fight: the nearest, but the one just fought while he is still about as near."""
        near = [m for m in found if not m.rim]
        if not near:
            return None
        now = time.time()
        self.hidden = {k: until for k, until in self.hidden.items() if until > now}
        hidden = lambda m: any(abs(wrap(self.key_of(m)[0] - b)) < 12 and abs(m.distance - d) < 5 for b, d in self.hidden)
        best = min(near, key=lambda m: m.distance + abs(m.bearing) / 30 + (40 if hidden(m) else 0))
        if self.lock_bearing is not None and time.time() - self.lock_at < 2:
            same = min(near, key=lambda m: abs(wrap(m.bearing - self.lock_bearing)))
            if abs(wrap(same.bearing - self.lock_bearing)) < 15 and same.distance < best.distance + 6:
                return same
        return best

    def key_of(self, mark):
        """Where the dot is, as a bearing from where the fight began, and a distance."""
        return self.body.heading - self.body.unseen_turn() + mark.bearing, mark.distance

    def tick(self, img):
        body, now = self.body, time.time()
        t = now - self.start
        hp = health(img)
        found = marks(img)
        red = locked(img)
        mark = self.target(found)
        self.img = img
        self.near = [m for m in found if not m.rim and m.distance < self.ENGAGE]
        if TRACE:
            TRACE.write(f"{t:7.2f} red {int(red)} hp {hp:.2f} pitch {body.pitch:+5.1f} keys {''.join(sorted(body.keys))}"
                        f" fire {int(body.firing)} mark {mark} near {len(self.near)}\n")

        if armour(img) < 0.02 and now - self.armour_at > 6:
            # a new vest costs a little cash, and is worth far more
            self.armour_at = now
            tap("h")
        if hp < 0.45 and now - self.kit_at > 10:
            self.kit_at = now
            tap("k")   # the recovery kit, if the game offers one
        if hp < 0.45 and now > self.retreat_until + 10:
            self.retreat_until = now + 12
            self.log("hurt: backing away")
        if hp > 0.8:
            self.retreat_until = 0.0
        thrown = grenades(img, body.firing or now - self.lock_at < 0.5)
        if thrown:
            self.dodge_until = now + 2.2
            mean_x = sum(x for x, _ in thrown) / len(thrown)
            self.dodge = "d" if mean_x < WIDTH / 2 else "a"
            if now - self.dodge_logged > 3:
                self.dodge_logged = now
                self.log(f"grenades at {thrown}: running")
        pips = rounds(img)
        if (pips < 0.02 or pips < 0.3 and now - self.lock_at > 1) and now - self.reload_at > 4:
            self.reload_at = now
            tap("r")
        self.dry_since = (self.dry_since or now) if pips < 0.02 else None
        if self.dry_since and now - self.dry_since > 2.5 and not self.switched:
            self.switched = True
            self.log("out of rounds: the pistol")
            tap("q")
            self.dry_since = now
        # out of rounds, badly hurt, or out of vests and cash: the corner's offer, a short video, is what is needed
        need = ("rounds" if self.dry_since and now - self.dry_since > 5 else
                "health" if hp < 0.3 and now - self.kit_at > 2 else
                "a vest" if armour(img) < 0.02 and now - self.armour_at > 3 and hp < 0.7 else None)
        # the video does not stop the fight: only with nobody near, unless there is nothing to shoot with
        if any(m.distance < 22 for m in found if not m.rim):
            self.near_at = now
        safe = now - self.near_at > 3   # the minimap can be hidden for a frame by a blast
        if need and (safe or need == "rounds") and now - self.offer_at > 20 and offer(img):
            self.offer_at = now
            self.log(f"short of {need}: watching the offer's video")
            self.watch_offer()
            return 0.02

        if red:
            # the gun fires by itself: hold still
            if now - self.lock_at > 0.5:
                self.locks += 1
            if now - self.lock_at > 0.15:
                body.slowed()
            # the trigger too, for the frames where the lock flickers; the look is then always the slower one
            body.fire(True)
            self.lock_at = now
            self.lock_pitch = self.row = body.pitch
            if mark:
                self.lock_offset = max(-4, min(4, -(mark.bearing - body.unseen_turn())))
                self.lock_bearing = mark.bearing
            self.hunting_since = None
            self.step_length = 0.4
            self.walk(None)
            return 0.04

        if now - self.lock_at > 0.25:
            body.fire(False)
        group = [m for m in self.near if 6 < m.distance < 20 and abs(m.bearing) < 40]
        dry = self.dry_since and now - self.dry_since > 2
        if mark and now - self.thrown_at > 8 and (len(group) >= 3 or (dry and group)):
            # a grenade at a group, thrown a little above them
            bearing = sum(m.bearing for m in group) / len(group)
            spread = max(m.bearing for m in group) - min(m.bearing for m in group)
            if spread < 30:
                self.thrown_at = now
                self.log(f"a grenade at {group}")
                self.walk(None)
                body.turn(bearing - body.unseen_turn(), -8 - body.pitch)
                time.sleep(0.6)
                tap("g")
                time.sleep(0.8)
                return 0.02
        if mark and mark.distance < self.ENGAGE:
            if now - max(self.lock_at, body.levelled_at) > 6:
                # a whole sweep and nothing: perhaps the count of up and down has drifted
                self.walk(None)
                body.level()
                return 0.02
            return self.sweep(mark, hp, t)
        self.hunting_since = None
        # nobody near: walk towards the nearest dot past the rim, or look about
        far = min(found, key=lambda m: m.distance, default=None)
        level_at = -body.pitch
        if far:
            # dots past the rim jitter from frame to frame: turn only when well off, or a wall ahead would never
            # look still and the walk would push against it for ever
            body.turn(max(-30, min(30, 0.5 * far.bearing)) if abs(far.bearing) > 12 else 0, level_at)
            self.walk("w" if abs(far.bearing) < 40 else None, img)
        else:
            body.turn(8, level_at)
            self.walk("w", img)
        return 0.08

    def sweep(self, mark, hp, t):
        """Across the man's dot and up and down over where he can stand, quickly near and slowly far."""
        body, now = self.body, time.time()
        if self.hunting_since is None:
            self.hunting_since = now
        dt = min(0.2, now - self.swept_at)
        self.swept_at = now
        d = max(mark.distance, 3)
        tall = math.degrees(math.atan(1.7 / d))
        fresh = now - self.lock_at < 1.5
        if fresh:
            low, high = self.lock_pitch - 0.6 * tall, self.lock_pitch + 0.6 * tall
            width = 0.6 * max(1.0, math.degrees(math.atan(0.7 / d)))
        else:
            # from a man on higher ground to one well below, the eyes being above his chest
            low = -math.degrees(math.atan(2.0 / d)) - 2
            high = math.degrees(math.atan(3.5 / d)) + 1
            width = max(1.0, math.degrees(math.atan(0.7 / d)))
        # rows of a man's height, one each half of the side to side
        self.row += self.row_way * tall / (self.ACROSS / 2) * 0.8 * dt
        if self.row > high:
            self.row, self.row_way = high, -1
        elif self.row < low:
            self.row, self.row_way = low, 1
        phase = (t / self.ACROSS) % 1
        across = width * (4 * phase - 1 if phase < 0.5 else 3 - 4 * phase)
        offset = self.lock_offset if now - self.lock_at < 4 else 0
        error = wrap(mark.bearing - body.unseen_turn()) + offset + across
        yaw = max(-40, min(40, (0.6 if abs(error) < 20 else 0.8) * error))
        body.turn(yaw, max(-6, min(6, self.row - body.pitch)))
        if self.swept is None or abs(wrap(self.key_of(mark)[0] - self.swept[0])) > 12:
            self.swept = (self.key_of(mark)[0], now)
        if now - self.lock_at > 3 and now - self.swept[1] > 3 and len(self.near) > 1:
            # swept long enough with nothing: he is behind something; try another for a while
            self.hidden[self.key_of(mark)] = now + 5
            self.swept = None
        # badly hurt: back away; far: walk in, sweeping on the way; one who cannot be locked onto: step about
        hunting = now - self.hunting_since
        if mark.distance > self.APPROACH:
            self.walk("w", self.img)
        elif hunting > 3 and mark.distance > self.CLOSE:
            if now > self.step_until:
                self.step = random.choice(("a", "d", "w"))
                self.step_until = now + 1.2
            self.walk(self.step)
        elif hunting > 3:
            # near but out of sight, round a tree or a hut: a step one way or the other, further each time
            if now > self.step_until:
                self.step = "a" if self.step == "d" else "d"
                self.step_length = min(4.0, self.step_length + 0.8)
                self.step_until = now + self.step_length
            self.walk(self.step)
        else:
            self.walk(None)
        return 0.04

    def watch_offer(self):
        body = self.body
        body.release()
        tap("Tab")                  # the pointer, free to press a button
        time.sleep(0.5)
        click(1175, 135)
        time.sleep(7)               # the video counts down
        start = time.time()
        while time.time() - start < 10 and not playing(grab()):
            time.sleep(0.5)
        self.picture(f"{int(time.time() - self.start):03d}s-after-the-offer")
        tap("Tab")                  # and back to the look
        time.sleep(0.3)
        body.level()
        tap("h")                    # a vest, if the video brought one

    def walk(self, way, img=None):
        now = time.time()
        if now < self.dodge_until:
            for name in "wasd":
                self.body.hold(name, name in ("s", self.dodge))
            return
        if now < self.retreat_until and self.near:
            # hurt: back away from them, side to side, still facing them, until the wounds close
            if now > self.step_until:
                self.step = "a" if self.step == "d" else "d"
                self.step_until = now + 0.8
            for name in "wasd":
                self.body.hold(name, name in ("s", self.step))
            return
        for name in "wasd":
            self.body.hold(name, name == way)
        if way != "w" or img is None:
            self.stuck_since = None
            return
        # walking into a tree or a wall: the view stands still
        view = view_sample(img)
        if self.last_view is not None and np.abs(view - self.last_view).mean() < 2:
            self.stuck_since = self.stuck_since or time.time()
            if time.time() - self.stuck_since > 1.5:
                self.log("stuck: stepping aside")
                side = random.choice("ad")
                self.body.hold("w", False)
                self.body.hold(side, True)
                tap("space")
                time.sleep(0.9)
                self.body.hold(side, False)
                self.body.turn(random.choice((-50, 50)))
                self.stuck_since = None
        else:
            self.stuck_since = None
        self.last_view = view


def fight(seconds, done=lambda img: False, log=print, picture=lambda name: None):
    """Plays until `done` says the mission has ended, or for so many seconds. True when it ended."""
    fighter = Fighter(log, picture)
    body = fighter.body
    time.sleep(1.5)
    body.level()
    logged = -1
    try:
        while time.time() - fighter.start < seconds:
            img = grab()
            if done(img):
                return True
            if last_chance(img):
                body.release()
                log("down: watching the video to get up again")
                picture(f"{int(time.time() - fighter.start):03d}s-down")
                click(780, 480)
                time.sleep(3)
                while last_chance(grab()) and time.time() - fighter.start < seconds:
                    time.sleep(0.5)
                time.sleep(1)
                picture(f"{int(time.time() - fighter.start):03d}s-up")
                body.level()
                continue
            t = time.time() - fighter.start
            if int(t) // 5 != logged:
                logged = int(t) // 5
                if logged % 2 == 0:
                    picture(f"{int(t):03d}s")
                near = sorted(marks(img), key=lambda m: m.distance)[:4]
                log(f"{t:5.0f}s health {health(img):.2f} locks {fighter.locks} pitch {body.pitch:+.1f} dots {near}")
            time.sleep(fighter.tick(img))
    finally:
        body.release()
    return False
