#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    vec2 extent;
    float blur;
    float radius;
};

void main()
{
    // The signed distance to the rounded rectangle that lies one blur inside the item.
    vec2 corner = abs(qt_TexCoord0 - 0.5) * extent - (extent / 2.0 - blur - radius);
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    float cover = 1.0 - smoothstep(-blur, blur, outside);
    fragColor = color * cover * cover * qt_Opacity;
}
