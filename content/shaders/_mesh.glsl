// What the shaders of meshes share: the material, and placing and lighting a vertex.
#include "_view.glsl"

uniform vec4 uMaterial[4];
#define MATERIAL_COLOR uMaterial[0]
#define UV_SCALE uMaterial[1].xy
#define UV_OFFSET uMaterial[1].zw
#define GLOW uMaterial[2].x
#define REFLECTION uMaterial[2].y
#define TRANSLUCENCY uMaterial[2].z
#define FOGGED uMaterial[2].w
#define COVERS uMaterial[3].x  // 0 when its light is only added
#define PROJECTED uMaterial[3].y
#define BLENDED uMaterial[3].z
#define CUT_BELOW 0.42

uniform vec4 uShadow[4];  // three rows into the map; then a texel in metres, and in the map's own units

vec3 InShadowMap(vec3 fromEye, vec3 normal) {
    vec4 from = vec4(fromEye + (normal * 1.5 + TO_SUN) * uShadow[3].x, 1.0);
    return vec3(dot(uShadow[0], from), dot(uShadow[1], from), dot(uShadow[2], from));
}

// Beyond the map's edge the sun shines.
float WithinMap(vec3 at, float share) {
    vec2 offCentre = abs(at.xy - 0.5);
    return max(offCentre.x, offCentre.y) < 0.499 ? share : 1.0;
}

// The share of the sun that a surface takes, from the front or through it.
float Sunlit(float facing, vec3 toEye, float openness) {
    float through = max(-dot(toEye, TO_SUN), 0.0);
    float sunlit = max(facing, 0.0) + TRANSLUCENCY * (0.3 + 0.25 * abs(facing) + through * through * through);
    return sunlit * (0.55 + 0.45 * openness);
}

// People must read at 50 m against leaves: they take less of the fog, until it is about to close over them.
float FogOnMesh(float range) {
    float fog = FogAt(range);
#ifdef FIGURE
    fog *= fog;
#endif
    return fog * FOGGED;
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aLight;
layout(location = 5) in vec4 aTraits;  // surface, glow, sway
layout(location = 6) in vec4 aBones;   // first, second, weight of the second
layout(location = 7) in vec4 aRow0;
layout(location = 8) in vec4 aRow1;
layout(location = 9) in vec4 aRow2;
layout(location = 10) in vec4 aTint;
layout(location = 11) in vec4 aInstanceLight;

#ifdef FIGURE
uniform vec4 uBones[144];
#endif

vec2 Wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

mat3x4 Placement() {
#ifdef FIGURE
    ivec2 bone = ivec2(aBones.xy) * 3;
    float second = aBones.z / 255.0;
    return mat3x4(mix(uBones[bone.x], uBones[bone.y], second), mix(uBones[bone.x + 1], uBones[bone.y + 1], second),
                  mix(uBones[bone.x + 2], uBones[bone.y + 2], second));
#else
    return mat3x4(aRow0, aRow1, aRow2);
#endif
}

vec3 FromEye(mat3x4 placement) {
    vec3 fromEye = vec4(aPosition, 1.0) * placement;
#if !defined(FIGURE) && !defined(DEPTH_ONLY)
    vec2 ground = fromEye.xz + EYE.xz;
    vec2 gust = Wave(TIME * vec2(0.23, 0.37) + ground * 0.06 + ground.yx * vec2(0.11, 0.19));
    fromEye += vec3(gust.x, gust.x * gust.y * 0.4, gust.y * 0.6) * aTraits.z * WIND * (0.25 / 255.0);
    // What sways below the eye parts before it, as a fern does for a man walking through it, so that none fills the view.
    float across = length(fromEye.xz);
    float parting = max(1.0 - across / 2.2, 0.0) * clamp((-fromEye.y - 0.1) * 2.0, 0.0, 1.0) * min(aTraits.z / 32.0, 1.0);
    fromEye.xz += fromEye.xz / max(across, 0.05) * parting * 1.2;
    fromEye.y -= parting * parting * 0.8;
#endif
    return fromEye;
}

vec2 PictureCoordinates() {
    vec3 lean = abs(aNormal);
    vec2 planar = lean.y > max(lean.x, lean.z) ? aPosition.xz : lean.x > lean.z ? aPosition.zy : aPosition.xy;
    return mix(aUv, vec2(planar.x, -planar.y), PROJECTED) * UV_SCALE + UV_OFFSET;
}

// Ambient light, baked lamps, the goggles' lamp and glow; in w, how open the vertex lies to the sky. `facing` is how
// squarely the surface faces the eye.
vec4 SteadyLight(vec3 normal, float range, float facing) {
    float openness = aLight.a * aInstanceLight.a;
    vec3 lamps = (aLight.rgb * aLight.rgb + aInstanceLight.rgb * aInstanceLight.rgb) * 4.0 * BAKED_LIGHT;
    vec3 ambient = mix(AMBIENT_GROUND, AMBIENT_SKY, normal.y * 0.5 + 0.5) * (1.0 + 0.18 * dot(normal.xz, TO_SUN.zx));
#ifdef FIGURE
    ambient *= 1.0 + clamp(range * 0.04 - 0.3, 0.0, 1.4);  // and far ones are lifted out of the shade
#endif
    vec3 own = vec3((GLOW + aTraits.y / 255.0) * 2.2);
#ifdef FIGURE
    own += FIGURE_LIFT;
#endif
    // The goggles' lamp falls off with distance as a lamp does; lit at the vertices, it costs no pixel anything.
    float share = range * range * GOGGLE_LAMP_REACH;
    float window = max(1.0 - share, 0.0);
    own += GOGGLE_LAMP * (window * window / (1.0 + 4.0 * share)) * max(facing * 0.8 + 0.2, 0.0);
    return vec4(ambient * mix(0.12, 1.0, openness) + lamps + own, openness);
}

#endif
