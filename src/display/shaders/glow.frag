#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    vec4 edgeColor;
    vec2 centre;
    vec2 reach;
};

void main()
{
    vec2 offset = (qt_TexCoord0 - centre) / reach;
    vec4 light = mix(edgeColor, color, exp(-3.0 * dot(offset, offset)));
    // Half a step of noise hides the bands of so slow a gradient.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    fragColor = vec4(light.rgb + noise / 255.0 * light.a, light.a) * qt_Opacity;
}
