#version 440
// Draws a picture in greys by its brightness, keeping its alpha: the tile pictures of a grey stage.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 picture = texture(source, qt_TexCoord0);
    float grey = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), picture.a) * qt_Opacity;
}
