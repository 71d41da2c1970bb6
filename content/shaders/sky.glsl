// One triangle over the whole view, behind everything. Switches: NIGHT, FINE.
#include "_view.glsl"

VARYING vec3 vDirection;

#ifdef VERTEX

uniform vec4 uLens[3];  // right, up and forward, as long as reaches the view's edge

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vDirection = uLens[0].xyz * corner.x + uLens[1].xyz * corner.y + uLens[2].xyz;
    gl_Position = vec4(corner, 0.999999, 1.0);
}

#else

uniform sampler2DArray uPatterns;
uniform vec4 uSky[3];
#define CLOUD_LIGHT uSky[0].rgb
#define COVER uSky[0].w
#define CLOUD_SHADE uSky[1].rgb
#define STARS uSky[1].w
#define DISC uSky[2].rgb
out vec4 oColor;

#ifdef NIGHT
float Stars(vec3 direction) {
    vec3 at = direction * 70.0;
    vec3 chance = fract(floor(at) * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float offCentre = length(fract(at) - 0.2 - 0.6 * chance);
    float strength = fract(chance.x * 37.0 + chance.y * 11.0);
    return max(1.0 - offCentre * 6.0, 0.0) * strength * strength * 1.7;
}
#endif

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    vec3 color = mix(Horizon(direction), ZENITH, Loftiness(direction));

    float offSun = length(direction - TO_SUN);
    vec2 overhead = direction.xz / (height + 0.22) * 0.17 + TIME * vec2(0.0016, 0.0007);
    vec4 cloud = texture(uPatterns, vec3(overhead, float(CLOUD_LAYER)));
#ifdef FINE
    float wisps = texture(uPatterns, vec3(overhead * 3.7 + TIME * 0.002, float(CLOUD_LAYER))).r;
#else
    float wisps = 0.5;
#endif

#ifdef NIGHT
    color += Stars(direction) * STARS * min(height * 4.0, 1.0);
    color += DISC * 0.3 / (1.0 + offSun * offSun * 60.0);
    vec3 face = (direction - TO_SUN) * 130.0;
    float seas = sin(face.x + 2.0 * sin(face.y * 0.8)) * sin(face.z * 0.9 + face.y * 1.3);
    color = mix(color, vec3(0.92, 0.95, 1.0) * (0.93 - 0.07 * seas), clamp((0.042 - offSun) * 500.0, 0.0, 1.0));
#else
    color += DISC * (0.22 / (1.0 + offSun * offSun * 14.0) + 0.75 / (1.0 + offSun * offSun * 420.0));
    color += clamp((0.026 - offSun) * 200.0, 0.0, 1.0) * DISC;
#endif

    float depth = cloud.r + (wisps - 0.5) * 0.22 - 0.78 + COVER * 0.62;
    float lit = clamp(0.95 - depth * 2.6 + dot(cloud.gb - 0.5, TO_SUN.xz) * 2.2, 0.0, 1.0);
    vec3 vapour = mix(CLOUD_SHADE, CLOUD_LIGHT, lit) + DISC * 0.3 / (1.0 + offSun * offSun * 20.0);
    color = mix(color, vapour, smoothstep(0.0, 0.13, depth) * smoothstep(0.02, 0.24, height) * 0.94);

    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    oColor = vec4(color + grain / 255.0, 1.0);
}

#endif
