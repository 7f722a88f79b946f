#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    mat4 colorMatrix;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    // The pixel is premultiplied, so its alpha scales the matrix's offsets just as it does the colour.
    vec4 pixel = texture(source, qt_TexCoord0);
    fragColor = vec4(clamp((colorMatrix * pixel).rgb, 0.0, pixel.a), pixel.a) * qt_Opacity;
}
