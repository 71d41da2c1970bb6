// Every mesh. Switches: FIGURE, PICTURE, CUTOUT, UNLIT, WATER, LAMPS, SHADOWS, PROBE, FINE, SOFT, DEPTH_ONLY.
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

// Varyings are the dearest part of a triangle without a graphics card, so each variant has only those it reads.
#if !defined(DEPTH_ONLY)
VARYING vec4 vFromEye;  // w: grassiness
VARYING vec4 vColor;
#if !defined(UNLIT)
VARYING vec3 vNormal;
VARYING vec4 vLight;  // ambient and baked; w: openness
#if !defined(CUTOUT) && !defined(WATER)
#define PATTERN
VARYING vec3 vLocal;
flat VARYING vec4 vSurface;  // pattern layer, axis of projection, shine, tightness of the highlight
#endif
#endif
#endif
#ifdef PICTURE
VARYING vec2 vUv;
#endif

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

uniform vec4 uSurfaces[32];  // patterns a metre, shine, tightness, whether green means grass
#ifdef FIGURE
uniform vec4 uBones[144];
#endif

vec2 Wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main() {
#ifdef FIGURE
    ivec2 bone = ivec2(aBones.xy) * 3;
    float second = aBones.z / 255.0;
    mat3x4 rows = mat3x4(mix(uBones[bone.x], uBones[bone.y], second),
                         mix(uBones[bone.x + 1], uBones[bone.y + 1], second),
                         mix(uBones[bone.x + 2], uBones[bone.y + 2], second));
#else
    mat3x4 rows = mat3x4(aRow0, aRow1, aRow2);
#endif
    vec3 fromEye = vec4(aPosition, 1.0) * rows;
#if !defined(FIGURE) && !defined(DEPTH_ONLY)
    vec2 ground = fromEye.xz + EYE.xz;
    vec2 gust = Wave(TIME * vec2(0.23, 0.37) + ground * 0.06 + ground.yx * vec2(0.11, 0.19));
    fromEye += vec3(gust.x, gust.x * gust.y * 0.4, gust.y * 0.6) * aTraits.z * WIND * (0.25 / 255.0);
#endif
    gl_Position = uViewProjection * vec4(fromEye, 1.0);

#ifdef PICTURE
    vec3 lean = abs(aNormal);
    vec2 planar = lean.y > max(lean.x, lean.z) ? aPosition.xz : lean.x > lean.z ? aPosition.zy : aPosition.xy;
    vUv = mix(aUv, vec2(planar.x, -planar.y), PROJECTED) * UV_SCALE + UV_OFFSET;
#endif

#ifndef DEPTH_ONLY
    vFromEye = vec4(fromEye, 0.0);
    vColor = aColor * aTint * MATERIAL_COLOR;
#ifndef UNLIT
    vNormal = normalize(vec4(aNormal, 0.0) * rows);
    float openness = aLight.a * aInstanceLight.a;
    vec3 lamps = (aLight.rgb * aLight.rgb + aInstanceLight.rgb * aInstanceLight.rgb) * 4.0 * BAKED_LIGHT;
    vec3 ambient = mix(AMBIENT_GROUND, AMBIENT_SKY, vNormal.y * 0.5 + 0.5) * (1.0 + 0.18 * dot(vNormal.xz, TO_SUN.zx));
    vLight = vec4(ambient * mix(0.12, 1.0, openness) + lamps + (GLOW + aTraits.y / 255.0) * 2.2, openness);
#ifdef PATTERN
    vec4 surface = uSurfaces[int(aTraits.x)];
    vec3 tilt = abs(aNormal);
    vLocal = aPosition * surface.x;
    vSurface = vec4(aTraits.x, tilt.y > max(tilt.x, tilt.z) ? 0.0 : tilt.x > tilt.z ? 1.0 : 2.0, surface.yz);
    vFromEye.w = surface.w * ((aColor.g - aColor.r) * 14.0 + 0.6);
#endif
#endif
#endif
}

#else

uniform sampler2D uPicture;
uniform sampler2DArray uPatterns;
uniform sampler2DShadow uShadowMap;
uniform samplerCube uProbe;
uniform vec4 uShadow[4];  // three rows into the map; then a texel in metres, and in the map's own units
uniform vec4 uLamps[12];  // position and 1/range squared; light and cone offset; cone axis
uniform int uLampCount;

#ifdef DEPTH_ONLY

void main() {
#ifdef CUTOUT
    if (texture(uPicture, vUv).a < 0.5) discard;
#endif
}

#else

out vec4 oColor;

#ifndef UNLIT

float SunShare(vec3 normal) {
#ifdef SHADOWS
    vec4 from = vec4(vFromEye.xyz + (normal * 1.5 + TO_SUN) * uShadow[3].x, 1.0);
    vec3 at = vec3(dot(uShadow[0], from), dot(uShadow[1], from), dot(uShadow[2], from));
#ifdef SOFT
    vec3 a = vec3(vec2(0.8, 0.3) * uShadow[3].yz, 0.0);
    vec3 b = vec3(vec2(-0.3, 0.8) * uShadow[3].yz, 0.0);
    float share = 0.25 * (texture(uShadowMap, at + a) + texture(uShadowMap, at - a) + texture(uShadowMap, at + b) +
                          texture(uShadowMap, at - b));
#else
    float share = texture(uShadowMap, at);
#endif
    vec2 offCentre = abs(at.xy - 0.5);
    return max(offCentre.x, offCentre.y) < 0.499 ? share : 1.0;
#else
    return vLight.w;
#endif
}

// The shape of a highlight, without a power function.
float Highlight(float cosine, float tightness) {
    float x = max(1.0 - (1.0 - cosine) * tightness * 0.25, 0.0);
    x *= x;
    return x * x;
}

vec3 SkyIn(vec3 direction) {
    vec3 sky = mix(FOG_COLOR, ZENITH, clamp(direction.y * 1.6, 0.0, 1.0));
    return mix(AMBIENT_GROUND * 0.5, sky * sky, clamp(direction.y * 5.0 + 0.8, 0.0, 1.0));
}

void AddLamps(vec3 normal, vec3 toEye, float tightness, inout vec3 light, inout vec3 gleam) {
    for (int i = 0; i < uLampCount * 3; i += 3) {
        vec3 toLamp = uLamps[i].xyz - vFromEye.xyz;
        float square = dot(toLamp, toLamp) + 0.0001;
        toLamp *= inversesqrt(square);
        float share = square * uLamps[i].w;
        float window = max(1.0 - share, 0.0);
        float cone = clamp(dot(toLamp, uLamps[i + 2].xyz) + uLamps[i + 1].w, 0.0, 1.0);
        vec3 arriving = uLamps[i + 1].rgb * (window * window / (1.0 + 4.0 * share) * cone);
        light += arriving * max(dot(normal, toLamp) * 0.8 + 0.2, 0.0);
#ifdef FINE
        gleam += arriving * Highlight(dot(normal, normalize(toLamp + toEye)), tightness);
#endif
    }
}

#ifdef WATER
vec3 Ripples() {
    const float kLayer = float(WAVE_LAYER);
    vec2 at = vFromEye.xz + EYE.xz + UV_OFFSET;
    vec2 slope = texture(uPatterns, vec3(at * 0.21 + TIME * vec2(0.021, 0.013), kLayer)).rg +
                 texture(uPatterns, vec3(at.yx * 0.083 - TIME * vec2(0.011, 0.017), kLayer)).gr - 1.0;
    return normalize(vec3(slope.x * 0.42, 1.0, slope.y * 0.42));
}
#endif

#ifdef PATTERN
vec3 Pattern() {
    vec2 at = vSurface.y < 0.5 ? vLocal.xz : vec2(vSurface.y < 1.5 ? vLocal.z : vLocal.x, -vLocal.y);
    vec4 fine = texture(uPatterns, vec3(at, vSurface.x));
    float grass = vFromEye.w;
#ifdef FINE
    // The same pattern, far larger and turned, hides where it repeats.
    vec4 broad = texture(uPatterns, vec3(at * mat2(0.071, 0.029, -0.029, 0.071), float(STAIN_LAYER)));
    float stained = vSurface.x > 0.5 ? 1.0 : 0.0;
    grass += grass != 0.0 ? (broad.a - 0.5) * 1.6 : 0.0;
    vec3 stain = mix(vec3(1.0), broad.rgb * 2.0, stained);
#else
    const vec3 stain = vec3(1.0);
#endif
    vec3 blades = fine.a * vec3(1.9, 2.0, 1.6) + (fine.a - 0.5) * vec3(0.5, 0.0, 0.0) + vec3(0.05, 0.0, 0.2);
    return mix(fine.rgb * 2.0, blades, clamp(grass, 0.0, 1.0)) * stain;
}
#endif

vec3 Lit(inout vec4 color, vec3 toEye) {
    vec3 normal = normalize(vNormal);
    float shine = 0.0;
    float tightness = 16.0;
#ifdef WATER
    normal = Ripples();
    shine = 1.0;
    tightness = 700.0;
#endif
#ifdef PATTERN
    vec3 pattern = Pattern();
    color.rgb *= pattern;
    shine = vSurface.z * pattern.g * pattern.g;
    tightness = vSurface.w;
#endif
    float facing = dot(normal, TO_SUN);
    vec3 sun = SUN_LIGHT * SunShare(normal * sign(facing));
    float through = max(-dot(toEye, TO_SUN), 0.0);
    float sunlit = max(facing, 0.0) + TRANSLUCENCY * (0.3 + 0.25 * abs(facing) + through * through * through);
    vec3 light = vLight.rgb + sun * sunlit * (0.55 + 0.45 * vLight.w);
    vec3 gleam = vec3(0.0);
#ifdef LAMPS
    AddLamps(normal, toEye, tightness, light, gleam);
#endif
    vec3 result = color.rgb * color.rgb * light;

#if defined(WATER) || (defined(FINE) && !defined(CUTOUT))
    float grazing = 1.0 - abs(dot(normal, toEye));
    grazing *= grazing;
    vec3 mirrored = reflect(-toEye, normal);
    gleam += sun * Highlight(dot(normal, normalize(TO_SUN + toEye)), tightness) * clamp(facing * 4.0, 0.0, 1.0);
    result += gleam * shine * (0.25 + tightness * 0.006);
#ifdef WATER
    float mirror = 0.06 + 0.6 * grazing * grazing;
    color.a = min(color.a * (1.0 + mirror), 1.0);
    result = mix(result, SkyIn(vec3(mirrored.x, abs(mirrored.y), mirrored.z)) * (0.35 + 0.65 * vLight.w), mirror);
#else
    result += SkyIn(mirrored) * shine * (0.045 + 0.3 * grazing * grazing) * vLight.w;
#endif
#ifdef PROBE
    vec3 around = texture(uProbe, mirrored).rgb;
    result = mix(result, around * around, REFLECTION * (0.5 + 0.5 * grazing));
#endif
#endif
    return ToScreen(result);
}

#endif

void main() {
    vec4 color = vColor;
#ifdef PICTURE
    vec4 texel = texture(uPicture, vUv);
#ifdef CUTOUT
    if (texel.a < 0.42) discard;
#else
    color.a *= texel.a;
#endif
    color.rgb *= texel.rgb / max(texel.a, 0.004);
#endif
    float range = length(vFromEye.xyz) + 0.0001;
    vec3 direction = vFromEye.xyz / range;
#ifndef UNLIT
    color.rgb = Lit(color, -direction);
#endif
    vec3 shown = mix(color.rgb, FogColor(direction) * COVERS, FogAt(range) * FOGGED);
    oColor = vec4(shown, COVERS) * mix(1.0, color.a, BLENDED);
}

#endif
#endif
