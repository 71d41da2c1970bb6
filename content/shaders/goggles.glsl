// What night-vision goggles make of the drawn picture: its brightness, eased through a curve with a soft shoulder
// onto the phosphor's green, paling where it is brightest, with the tube's grain and a rim that darkens.
#include "_view.glsl"

VARYING vec2 vAt;

#ifdef VERTEX

void main() {
    vAt = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vAt, 0.0, 1.0);
}

#else

uniform sampler2D uPicture;
out vec4 oColor;

void main() {
    vec3 drawn = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
    float level = sqrt(dot(drawn * drawn, vec3(0.3, 0.56, 0.14)));
    // Firmer in the middle, where the ground's shape is read; the drawn picture has already eased its highlights.
    level = mix(level, level * level * (3.0 - 2.0 * level), 0.6);

    vec3 chance = fract(vec3(floor(gl_FragCoord.xy * 0.5), floor(fract(TIME) * 24.0)) * 0.1031);
    chance += dot(chance, chance.zyx + 31.32);
    float grain = fract((chance.x + chance.y) * chance.z) - 0.5;
    float line = abs(fract(gl_FragCoord.y * 0.25) - 0.5) - 0.25;
    level = max(level + grain * mix(0.11, 0.04, level) + line * 0.03, 0.0);

    vec3 shown = mix(vec3(0.015, 0.04, 0.02), vec3(0.2, 0.96, 0.3), level);
    shown = mix(shown, vec3(0.8, 1.0, 0.76), smoothstep(0.78, 1.1, level) * 0.55);
    float rim = 1.0 - smoothstep(0.55, 1.35, length(vAt * vec2(1.0, 0.8)));
    oColor = vec4(shown * rim, 1.0);
}

#endif
