// GLSL texts built into the program (ARB shader-object generation, no version
// line). Each declares the varyings normal and lightDir; the samplers are never
// set, so they read texture unit 0.
#include "resources/builtin_shaders.h"

// Toon lighting with a highlight: the texture coordinate passes through, the
// light direction is light 0's position, the normal goes to eye space.
const char* const vx_shaderVcellsVs =
    "varying vec3 normal;\n"
    "varying vec3 lightDir;\n"
    "void main()\n"
    "{\n"
    "\tgl_TexCoord[0] = gl_MultiTexCoord0;\n"
    "\tlightDir = normalize(vec3(gl_LightSource[0].position));\n"
    "\tnormal = normalize(gl_NormalMatrix * gl_Normal);\n"
    "\tgl_Position = ftransform();\n"
    "}\n";

// Facing surfaces get 0.1..0.751 of the texture; within about 21 degrees of
// the light the brightness jumps towards 3.268.
const char* const vx_shaderVcellsPs =
    "uniform sampler2D colorMap;\n"
    "varying vec3 normal;\n"
    "varying vec3 lightDir;\n"
    "void main()\n"
    "{\n"
    "\tfloat csillog = max(dot(lightDir, normalize(normal)), 0.0);\n"
    "\tif (csillog > 0.93)\n"
    "\t\tcsillog = 0.93 + (csillog - 0.93) * 33.4;\n"
    "\telse\n"
    "\t\tcsillog = 0.1 + csillog * 0.7;\n"
    "\tgl_FragColor = csillog * texture2D(colorMap, gl_TexCoord[0].st);\n"
    "}\n";

const char* const vx_shaderDofVs =
    "varying vec3 normal;\n"
    "varying vec3 lightDir;\n"
    "void main()\n"
    "{\n"
    "\tgl_TexCoord[0] = gl_MultiTexCoord0;\n"
    "\tgl_Position = ftransform();\n"
    "}\n";

// Nine samples 0.002 apart in texture coordinates, averaged.
const char* const vx_shaderDofPs =
    "uniform sampler2D colorMap;\n"
    "varying vec3 normal;\n"
    "varying vec3 lightDir;\n"
    "void main()\n"
    "{\n"
    "\tvec2 st = gl_TexCoord[0].st;\n"
    "\tvec4 sum = vec4(0.0);\n"
    "\tfor (int i = -1; i <= 1; i++)\n"
    "\t\tfor (int j = -1; j <= 1; j++)\n"
    "\t\t\tsum += texture2D(colorMap, st + vec2(float(i) * 0.0020, float(j) * 0.0020));\n"
    "\tgl_FragColor = sum / 9.0;\n"
    "}\n";
