// A mesh, lit pixel by pixel.
// Switches: FIGURE, PICTURE, CUTOUT, UNLIT, WATER, LAMPS, CONES (some of the lamps are spots), SHADOWS, PROBE, FINE,
// SOFT, DEPTH_ONLY.
#include "_mesh.glsl"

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

uniform vec4 uSurfaces[32];  // patterns a metre, shine, tightness, whether green means grass

void main() {
    mat3x4 placement = Placement();
    vec3 fromEye = FromEye(placement);
    gl_Position = uViewProjection * vec4(fromEye, 1.0);
#ifdef PICTURE
    vUv = PictureCoordinates();
#endif

#ifndef DEPTH_ONLY
    vFromEye = vec4(fromEye, 0.0);
    vColor = aColor * aTint * MATERIAL_COLOR;
#ifndef UNLIT
    vNormal = normalize(vec4(aNormal, 0.0) * placement);
    float range = length(fromEye) + 0.0001;
    vLight = SteadyLight(vNormal, range, -dot(vNormal, fromEye) / range);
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
uniform vec4 uLamps[12];  // position and 1/range squared; light and cone offset; cone axis
uniform int uLampCount;

#ifdef DEPTH_ONLY

void main() {
#ifdef CUTOUT
    if (texture(uPicture, vUv).a < CUT_BELOW) discard;
#endif
}

#else

out vec4 oColor;

#ifndef UNLIT

float SunShare(vec3 normal) {
#ifdef SHADOWS
    vec3 at = InShadowMap(vFromEye.xyz, normal);
#ifdef SOFT
    vec3 a = vec3(vec2(0.8, 0.3) * uShadow[3].yz, 0.0);
    vec3 b = vec3(vec2(-0.3, 0.8) * uShadow[3].yz, 0.0);
    float share = 0.25 * (texture(uShadowMap, at + a) + texture(uShadowMap, at - a) + texture(uShadowMap, at + b) +
                          texture(uShadowMap, at - b));
#else
    float share = texture(uShadowMap, at);
#endif
    return WithinMap(at, share);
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
        float falloff = window * window / (1.0 + 4.0 * share);
#ifdef CONES
        falloff *= clamp(dot(toLamp, uLamps[i + 2].xyz) + uLamps[i + 1].w, 0.0, 1.0);
#endif
        vec3 arriving = uLamps[i + 1].rgb * falloff;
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
    vec3 light = vLight.rgb + sun * Sunlit(facing, toEye, vLight.w);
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
    result = mix(result, SkyIn(vec3(mirrored.x, abs(mirrored.y), mirrored.z)) * (0.15 + 0.55 * vLight.w), mirror);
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
    if (texel.a < CUT_BELOW) discard;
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
    vec3 shown = mix(color.rgb, FogColor(direction) * COVERS, FogOnMesh(range));
    oColor = vec4(shown, COVERS) * mix(1.0, color.a, BLENDED);
}

#endif
#endif
