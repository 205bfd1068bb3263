// A box blur, weighted toward its middle.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

uniform vec2 resolution;   // The texture's size in pixels.
uniform float blurRadius;  // In pixels.
uniform float sampleNum;   // Samples along each axis.

// Loops need a constant bound.
const int kMaxSamples = 16;

void main() {
    float samples = clamp(floor(sampleNum), 1.0, float(kMaxSamples));
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int row = 0; row < kMaxSamples; ++row) {
        if (float(row) >= samples) break;
        for (int column = 0; column < kMaxSamples; ++column) {
            if (float(column) >= samples) break;
            // From -1 to 1, short of both ends.
            vec2 place = (vec2(column, row) + 0.5) * 2.0 / samples - 1.0;
            float weight = (1.0 - abs(place.x)) * (1.0 - abs(place.y));
            sum += weight * texture2D(u_texture, v_texCoord + place * blurRadius / resolution);
            weights += weight;
        }
    }
    gl_FragColor = v_color * sum / weights;
}
