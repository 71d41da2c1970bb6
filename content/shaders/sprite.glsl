// The interface, particles, ribbons and decals: colours come ready made. Switch: PICTURE.

VARYING vec4 vColor;
#ifdef PICTURE
VARYING vec2 vUv;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uMaterial[1];  // a gain for each channel

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor * uMaterial[0];
#ifdef PICTURE
    vUv = aUv;
#endif
}

#else

uniform sampler2D uPicture;
out vec4 oColor;

void main() {
#ifdef PICTURE
    oColor = texture(uPicture, vUv) * vColor;
#else
    oColor = vColor;
#endif
}

#endif
