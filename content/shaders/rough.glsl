// Leaves, and whatever is far away. Their triangles are small and overlap many times, so they are lit and fogged at
// their corners, once in shade and once in sun, and a pixel only chooses. Switches: FIGURE, PICTURE, CUTOUT, SHADOWS.
#include "_mesh.glsl"

// The fog's share of the colour rides in the three fourth components.
VARYING vec4 vShaded;
VARYING vec4 vSunlit;
VARYING vec4 vInMap;
#ifdef PICTURE
VARYING vec2 vUv;
#endif

#ifdef VERTEX

void main() {
    mat3x4 placement = Placement();
    vec3 fromEye = FromEye(placement);
    gl_Position = uViewProjection * vec4(fromEye, 1.0);
#ifdef PICTURE
    vUv = PictureCoordinates();
#endif

    float range = length(fromEye) + 0.0001;
    vec3 direction = fromEye / range;
    vec3 normal = normalize(vec4(aNormal, 0.0) * placement);
    float facing = dot(normal, TO_SUN);
    vec4 steady = SteadyLight(normal, range, -dot(normal, direction));
    vec3 sun = SUN_LIGHT * Sunlit(facing, -direction, steady.w);
#ifndef SHADOWS
    sun *= steady.w;
#endif
    vec3 color = aColor.rgb * aTint.rgb * MATERIAL_COLOR.rgb;
    color *= color;
    float fog = FogOnMesh(range);
    vec3 mist = FogColor(direction) * fog;
    vShaded = vec4(ToScreen(color * steady.rgb) * (1.0 - fog), mist.r);
    vSunlit = vec4(ToScreen(color * (steady.rgb + sun)) * (1.0 - fog), mist.g);
    vInMap = vec4(InShadowMap(fromEye, normal * sign(facing)), mist.b);
}

#else

uniform sampler2D uPicture;
uniform sampler2DShadow uRoughShadowMap;
out vec4 oColor;

void main() {
#ifdef SHADOWS
    vec3 color = mix(vShaded.rgb, vSunlit.rgb, WithinMap(vInMap.xyz, texture(uRoughShadowMap, vInMap.xyz)));
#else
    vec3 color = vSunlit.rgb;
#endif
#ifdef PICTURE
    vec4 texel = texture(uPicture, vUv);
#ifdef CUTOUT
    if (texel.a < CUT_BELOW) discard;
#endif
    color *= texel.rgb / max(texel.a, 0.004);
#endif
    oColor = vec4(color + vec3(vShaded.w, vSunlit.w, vInMap.w), 1.0);
}

#endif
