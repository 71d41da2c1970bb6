// What every shader knows of the camera and the atmosphere. Light is summed in squared colours, which is close
// enough to linear and costs one square root; fog and blending happen in the colours that the screen shows.

uniform mat4 uViewProjection;  // of positions relative to the eye
uniform vec4 uView[9];
#define EYE uView[0].xyz
#define TIME uView[0].w
#define TO_SUN uView[1].xyz
#define WIND uView[1].w
#define SUN_LIGHT uView[2].rgb
#define BAKED_LIGHT uView[2].w
#define AMBIENT_SKY uView[3].rgb
#define EXPOSURE uView[3].w
#define AMBIENT_GROUND uView[4].rgb
#define FIGURE_LIFT uView[4].w  // light that people give back to the goggles
#define FOG_COLOR uView[5].rgb
#define GOGGLE_LAMP uView[5].w  // the goggles' own lamp at the eye, while they are worn
#define FOG_START uView[6].x
#define FOG_PER_METRE uView[6].y
#define FOG_DENSITY uView[6].z
#define GOGGLE_LAMP_REACH uView[6].w  // one over its range squared
#define HAZE_COLOR uView[7].rgb
#define ZENITH uView[8].rgb
#define SKY_IN_FOG uView[8].w

// Of the two kinds of fog, the one that is not in use has a rate of 0.
float FogAt(float range) {
    float even = clamp((range - FOG_START) * FOG_PER_METRE, 0.0, 1.0);
    float clear = 1.0 - min(range * FOG_DENSITY * 0.125, 1.0);
    clear *= clear;
    clear *= clear;
    return 1.0 - (1.0 - even) * clear * clear;
}

vec3 Horizon(vec3 direction) {
    float towardsSun = max(dot(direction, TO_SUN) * 0.5 + 0.5, 0.0);
    towardsSun *= towardsSun;
    towardsSun *= towardsSun;
    return FOG_COLOR + HAZE_COLOR * towardsSun * towardsSun;
}

// The share of the zenith's colour in the sky.
float Loftiness(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    return 1.0 - low * low;
}

// Part of the way to the sky's own colour, so that far peaks stand blue against it and are not cut out of it.
vec3 FogColor(vec3 direction) {
    return mix(Horizon(direction), ZENITH, Loftiness(direction) * SKY_IN_FOG);
}

// A film-like curve with a toe and a long shoulder, then back to screen colours.
vec3 ToScreen(vec3 light) {
    vec3 x = light * EXPOSURE;
    return sqrt(min(x * (1.9 * x + 0.42) / (x * (1.8 * x + 0.95) + 0.36), 1.0));
}
