"""Plays a fight in the real window from what the screen shows, with mouse and keys only.

The Brigade's soldiers wear dark navy, a colour little else in the jungle has: the fighter finds them by it, turns
onto the nearest in one mouse move from the pixel offset, and fires in bursts while the sights are on him. With
nobody in view the minimap's red marks give the way. It reloads when the magazine is dry, takes the recovery kit and
backs off when hurt, throws a grenade at a group, and gets up again by the last-chance video.

The screen is read straight from the X server (libX11 through ctypes), in about a hundredth of a second.
"""

import ctypes
import ctypes.util
import math
import os
import random
import subprocess
import time

DEG_PER_PX = 0.28                             # the desk's mouse look, across
DEG_PER_PX_UP = DEG_PER_PX * 2.1 / 2.63       # and up and down
FIRING_SLOWDOWN = 2.8                         # the look turns slower while the gun fires
LOOK_LIMIT = 60                               # the sights go no further up or down than this
FOCAL = 360 / math.tan(math.radians(37.5))    # the camera's 75 degrees, top to bottom, in pixels
WIDTH, HEIGHT = 1280, 720
STRIDE = WIDTH * 4
MAP_X, MAP_Y, MAP_R = 106, 103, 86            # the minimap's centre and rim


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False)


# Eyes.

_x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XFree.argtypes = [ctypes.c_void_p]


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p)]


_display = None


def grab():
    """The screen, as rows of blue, green, red and a spare byte."""
    global _display
    if _display is None:
        _display = _x11.XOpenDisplay(os.environ["DISPLAY"].encode())
    image = _x11.XGetImage(_display, _x11.XDefaultRootWindow(_display), 0, 0, WIDTH, HEIGHT, 0xFFFFFFFF, 2)
    pixels = ctypes.string_at(_XImage.from_address(image).data, STRIDE * HEIGHT)
    _x11.XFree(_XImage.from_address(image).data)
    _x11.XFree(image)
    return pixels


def px(img, x, y):
    i = y * STRIDE + x * 4
    return img[i + 2], img[i + 1], img[i]


def count(img, box, test):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2) if test(*px(img, x, y)))


def hud(x, y):
    """The controls and panels drawn over the view."""
    return (x < 260 and y < 200) or (x > 700 and y > 360) or (x < 260 and y > 460) or (x > 1090 and y < 180) \
        or (605 < x < 675 and 325 < y < 395) or (200 < x < 780 and y < 64)


def navy(r, g, b):
    return r < 70 and g < 70 and b < 80 and b - r >= 7 and b >= g + 1


def orange(r, g, b):
    """The caps and belts some of them wear."""
    return r > 140 and b < 60 and r - g > 45 and g - b > 40


def soldiers(img, step=3):
    """Groups of the Brigade's navy and orange, biggest first, as (x to aim at, y to aim at, pixels, width, height)."""
    cell = 24
    cells = {}
    for y in range(66, 632, step):
        row = y * STRIDE
        for x in range(0, WIDTH, step):
            i = row + x * 4
            b, g, r = img[i], img[i + 1], img[i + 2]
            if (navy(r, g, b) or orange(r, g, b)) and not hud(x, y):
                cells.setdefault((x // cell, y // cell), []).append((x, y))
    seen, groups = set(), []
    for start in cells:
        if start in seen or len(cells[start]) < 2:
            continue
        stack, points = [start], []
        seen.add(start)
        while stack:
            cx, cy = stack.pop()
            points += cells[(cx, cy)]
            for near in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                if near in cells and near not in seen and len(cells[near]) >= 2:
                    seen.add(near)
                    stack.append(near)
        if len(points) < 4:
            continue
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        top, bottom = min(ys), max(ys)
        # the chest: a little below the top of the uniform, across its middle
        groups.append((sum(xs) / len(xs), top + (bottom - top) * 0.3, len(points), max(xs) - min(xs), bottom - top))
    groups.sort(key=lambda g: -g[2])
    return groups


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


def nearest_mark(found):
    if not found:
        return None
    best = min(found, key=lambda f: f[1])
    group = [f for f in found if abs((f[0] - best[0] + 180) % 360 - 180) < 12]
    s = sum(math.sin(math.radians(f[0])) for f in group)
    c = sum(math.cos(math.radians(f[0])) for f in group)
    return math.degrees(math.atan2(s, c)), min(f[1] for f in group), len(group)


def last_chance(img):
    gold = lambda r, g, b: r > 200 and g > 160 and b < 90
    return count(img, (700, 455, 860, 505), gold) > 500 and count(img, (380, 455, 620, 505), gold) < 20


def health(img):
    return count(img, (412, 668, 648, 680), lambda r, g, b: g > 150 and r < 150 and b < 120) / 708


def rounds(img):
    """The magazine's pips under the ammunition count."""
    return count(img, (680, 684, 820, 696), lambda r, g, b: r > 180 and g > 150 and b < 90)


def locked(img):
    """The crosshair turns red over an enemy."""
    red = count(img, (605, 325, 675, 395), lambda r, g, b: r > g + 50 and r > b + 50)
    blue = count(img, (605, 325, 675, 395), lambda r, g, b: b > r + 50 and b > g + 30)
    return red > 10 and red > blue


# Hands.

class Body:
    def __init__(self):
        self.keys = set()
        self.firing = False
        self.pitch = 0.0   # degrees below level

    def hold(self, key, on):
        if on and key not in self.keys:
            xdo("keydown", key)
            self.keys.add(key)
        elif not on and key in self.keys:
            xdo("keyup", key)
            self.keys.discard(key)

    def fire(self, on):
        if on != self.firing:
            xdo("mousedown" if on else "mouseup", 1)
            self.firing = on

    def turn(self, yaw_deg, pitch_deg=0.0):
        """Right and down; the sights stay within twelve degrees of level."""
        pitch_deg = max(-12 - self.pitch, min(12 - self.pitch, pitch_deg))
        slow = FIRING_SLOWDOWN if self.firing else 1
        dx = int(round(yaw_deg / DEG_PER_PX * slow))
        dy = int(round(pitch_deg / DEG_PER_PX_UP * slow))
        self.pitch += dy * DEG_PER_PX_UP / slow
        if dx or dy:
            xdo("mousemove_relative", "--", dx, dy)

    def level(self):
        """Looks down as far as the sights go, then back up to level: the way to know where level is."""
        self.fire(False)
        time.sleep(0.05)
        xdo("mousemove_relative", "--", 0, int(1.6 * LOOK_LIMIT / DEG_PER_PX_UP))
        time.sleep(0.3)   # the look pays a long move out over a few frames
        xdo("mousemove_relative", "--", 0, -int(round(LOOK_LIMIT / DEG_PER_PX_UP)))
        time.sleep(0.25)
        self.pitch = 0.0

    def release(self):
        for key in list(self.keys):
            self.hold(key, False)
        self.fire(False)


def angle_to(x, y):
    return math.degrees(math.atan((x - WIDTH / 2) / FOCAL)), math.degrees(math.atan((y - HEIGHT / 2) / FOCAL))


def fight(seconds, done=lambda img: False, log=print, picture=lambda name: None):
    """Plays until `done` says the mission has ended, or for so many seconds. True when it ended."""
    body = Body()
    start = time.time()
    kit_at = grenade_at = reload_at = hurt_until = logged = 0
    strafe, strafe_at = "a", 0
    search_turn = 25
    time.sleep(1.5)
    body.level()
    levelled_at = seen_at = time.time()
    full, last_view, still_since = 0, None, None
    try:
        while time.time() - start < seconds:
            img = grab()
            now = time.time()
            if done(img):
                return True
            if last_chance(img):
                body.release()
                log("down: watching the video to get up again")
                xdo("mousemove", 780, 480)
                time.sleep(0.3)
                xdo("click", 1)
                time.sleep(4)
                continue
            hp = health(img)
            # the Brigade stands on the ground: nothing far above or below level is one of them
            groups = [g for g in soldiers(img) if abs(body.pitch + angle_to(g[0], g[1])[1]) < 14]
            mark = nearest_mark(enemies(img))
            if int(now - start) // 5 != logged:
                logged = int(now - start) // 5
                if logged % 4 == 0:
                    picture(f"{int(now - start):03d}s")
                log(f"{now - start:5.0f}s health {hp:.2f} in view {len(groups)} nearest mark {mark}")

            pips = rounds(img)
            full = max(full, pips)
            if now - reload_at > 3 and (pips == 0 or (pips < full * 0.35 and now - seen_at > 0.5)):
                reload_at = now
                body.fire(False)
                xdo("key", "r")
            if hp < 0.35 and now - kit_at > 15:
                kit_at = now
                xdo("key", "k")
                log("hurt badly: the recovery kit")
                hurt_until = now + 3

            if groups:
                seen_at = now
                # the recoil lifts the sights a little with every shot: find level again now and then
                if now - levelled_at > 4:
                    body.level()
                    levelled_at = now
                    continue
                # the one nearest the sights, a big one before a speck
                x, y, n, w, h = min(groups, key=lambda g: math.hypot(g[0] - 640, g[1] - 360) - 4 * min(g[2], 40))
                yaw, pitch = angle_to(x, y)
                on = abs(x - 640) < max(10, w * 0.45) and abs(y - 360) < max(14, h * 0.45)
                body.hold("w", False)
                if sum(g[2] >= 12 for g in groups) >= 3 and now - grenade_at > 15 and abs(yaw) < 6:
                    grenade_at = now
                    body.turn(0, -3)
                    xdo("key", "g")
                    log("a group: a grenade")
                body.turn(yaw * (0.8 if on else 1.0), pitch * (0.8 if on else 1.0))
                body.fire(on or locked(img) or abs(yaw) < 2.5)
                # step from side to side while shooting, backwards while hurt
                if now - strafe_at > 0.9:
                    strafe_at = now
                    body.hold(strafe, False)
                    strafe = "d" if strafe == "a" else "a"
                    body.hold(strafe, True)
                body.hold("s", now < hurt_until or hp < 0.4)
                time.sleep(0.04 if on else 0.09)
                continue

            body.fire(locked(img))
            body.hold(strafe, False)
            body.hold("s", False)
            if now - levelled_at > 6 or (now - seen_at > 0.8 and now - levelled_at > 2):
                body.level()
                levelled_at = now
            # walking into a tree or a wall: the view stands still
            view = bytes(img[(y * WIDTH + x) * 4 + 1] for y in range(120, 600, 40) for x in range(80, 1200, 80))
            if "w" in body.keys and last_view and sum(abs(a - b) for a, b in zip(view, last_view)) < 2 * len(view):
                still_since = still_since or now
                if now - still_since > 1.5:
                    log("stuck: stepping aside")
                    side = random.choice("ad")
                    body.hold(side, True)
                    xdo("key", "space")
                    time.sleep(0.9)
                    body.hold(side, False)
                    body.turn(random.choice((-60, 60)))
                    still_since = None
            else:
                still_since = None
            last_view = view
            if mark:
                bearing, distance, _ = mark
                body.turn(max(-50, min(50, bearing)), 1.5 - body.pitch)
                body.hold("w", abs(bearing) < 30 and distance > 0.3 and hp > 0.4)
                time.sleep(0.12)
            else:
                body.hold("w", True)
                body.turn(search_turn * 0.3, 1.5 - body.pitch)
                if random.random() < 0.02:
                    search_turn = -search_turn
                time.sleep(0.1)
    finally:
        body.release()
    return False
