#version 440
// Multiplies a picture by one colour: white leaves it, half-clear black makes a silhouette. The scene
// hands colours over with their alpha already multiplied in, as the picture comes.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 tint;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 picture = texture(source, qt_TexCoord0);
    fragColor = picture * tint * qt_Opacity;
}
