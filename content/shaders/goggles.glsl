// Multiplies the picture into what night-vision goggles show: green, grainy, and dark towards the rim.
#include "_view.glsl"

VARYING vec2 vAt;

#ifdef VERTEX

void main() {
    vAt = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vAt, 0.0, 1.0);
}

#else

out vec4 oColor;

void main() {
    vec3 chance = fract(vec3(floor(gl_FragCoord.xy * 0.5), floor(fract(TIME) * 24.0)) * 0.1031);
    chance += dot(chance, chance.zyx + 31.32);
    float grain = fract((chance.x + chance.y) * chance.z);
    float line = abs(fract(gl_FragCoord.y * 0.25) - 0.5);
    float rim = 1.0 - smoothstep(0.55, 1.35, length(vAt * vec2(1.0, 0.8)));
    oColor = vec4(vec3(0.3, 1.0, 0.3) * (0.8 + 0.14 * grain + 0.12 * line) * rim, 1.0);
}

#endif
